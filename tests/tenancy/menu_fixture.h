#pragma once
#include "app/tmain.h"
#include "harness/menu_window_test.h"

// The main window started before the test sets its own values in App (the
// start-up copies stay as the test leaves them), and the window a menu
// command opened.
class TenancyWindowTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        mainWindow();
    }
    template <class T> T *fromMenu(const char *command)
    {
        const QList<ChildWindow *> before = WindowHost::openWindows();
        trigger(command);
        for (ChildWindow *w : WindowHost::openWindows()) {
            if (!before.contains(w))
                if (auto *t = qobject_cast<T *>(w))
                    return t;
        }
        ADD_FAILURE() << command << " opened no window";
        return nullptr;
    }
};
