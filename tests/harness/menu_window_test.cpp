/*
 * Starts the main window only when a test first asks for it, from a program folder holding a
 * freshly written app_path.txt, and destroys it before the base fixture closes the database and
 * resets App.
 */
#include "harness/menu_window_test.h"

#include "app/tmain.h"

#include <QAction>
#include <QFile>

MenuWindowTest::MenuWindowTest() = default;
MenuWindowTest::~MenuWindowTest() = default;

void MenuWindowTest::TearDown()
{
    closeMainWindow();
    WindowTest::TearDown();
}

TMAIN &MenuWindowTest::mainWindow()
{
    if (!m_main) {
        EXPECT_TRUE(programDir.isValid());
        QFile f(programDir.path() + QStringLiteral("/app_path.txt"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dataFolder().toUtf8());
        f.close();
        m_main = std::make_unique<TMAIN>(programDir.path());
        EXPECT_TRUE(m_main->FormCreate());
    }
    return *m_main;
}

void MenuWindowTest::trigger(const char *command)
{
    QAction *a = mainWindow().action(QLatin1String(command));
    ASSERT_NE(a, nullptr) << command;
    a->setEnabled(true);
    a->trigger();
}

void MenuWindowTest::closeMainWindow()
{
    // Child windows go first, so they close while the main window still exists.
    closeAllWindows();
    m_main.reset();
}
