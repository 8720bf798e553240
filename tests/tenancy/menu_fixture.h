#pragma once
#include "app/tmain.h"
#include "harness/window_test.h"

#include <QAction>
#include <QTemporaryDir>
#include <memory>

// A main window whose menu commands open the windows, as the user does.
class MenuWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow = std::make_unique<TMAIN>(programDir.path());
    }
    void TearDown() override
    {
        closeAllWindows();
        mainWindow.reset();
        WindowTest::TearDown();
    }
    // Runs the command and returns the window of T it opened.
    template <class T> T *fromMenu(const char *command)
    {
        QAction *a = mainWindow->action(QLatin1String(command));
        EXPECT_NE(a, nullptr) << command;
        if (!a)
            return nullptr;
        const QList<ChildWindow *> before = WindowHost::openWindows();
        a->setEnabled(true);
        a->trigger();
        for (ChildWindow *w : WindowHost::openWindows()) {
            if (!before.contains(w))
                if (auto *t = qobject_cast<T *>(w))
                    return t;
        }
        ADD_FAILURE() << command << " opened no window";
        return nullptr;
    }

    QTemporaryDir programDir;
    std::unique_ptr<TMAIN> mainWindow;
};
