#pragma once
#include "harness/window_test.h"

#include <QTemporaryDir>
#include <memory>

class TMAIN;

// WindowTest with the main window, started as the program starts it (a
// program folder whose app_path.txt names the test's data folder), so that
// a test opens its windows through their menu commands.
class MenuWindowTest : public WindowTest {
protected:
    MenuWindowTest();
    ~MenuWindowTest() override;
    void TearDown() override;

    // Made on first use.
    TMAIN &mainWindow();
    // Enables the command, as a login would, and triggers it.
    void trigger(const char *command);
    // Closes the windows and the main window; the next use starts it again.
    void closeMainWindow();
    // Triggers the command and returns the window of class T it opened
    // (a failure when it opened none).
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

    QTemporaryDir programDir;

private:
    std::unique_ptr<TMAIN> m_main;
};
