/*
 * Triggers the settings commands of the main menu by action name and checks that each opens a
 * window of the expected class. Windows are closed after each command, and no prompt may have
 * appeared by the end.
 */
#include "app/taboutme.h"
#include "app/tdata_tools.h"
#include "app/tlan.h"
#include "app/tmain.h"
#include "app/tref_office_sql.h"
#include "app/tref_sys_sql.h"
#include "harness/window_test.h"

#include <QAction>
#include <QTemporaryDir>

#include <functional>

namespace {

using SettingsMenuTest = WindowTest;

TEST_F(SettingsMenuTest, EachCommandOpensItsWindow)
{
    QTemporaryDir programDir;
    TMAIN main(programDir.path());
    const QList<std::pair<const char *, std::function<bool()>>> commands = {
        {"mmdatatools", [] { return WindowHost::find<Tdata_tools>() != nullptr; }},
        {"mmlan", [] { return WindowHost::find<TLan>() != nullptr; }},
        {"mmref_office", [] { return WindowHost::find<TRef_Office_Sql>() != nullptr; }},
        {"mmref_sys", [] { return WindowHost::find<TRef_Sys_Sql>() != nullptr; }},
        {"TOLVEWORK1", [] { return WindowHost::find<TAboutMe>() != nullptr; }},
    };
    for (const auto &[name, opened] : commands) {
        SCOPED_TRACE(name);
        QAction *a = main.action(QLatin1String(name));
        ASSERT_NE(a, nullptr);
        // Without this check, a window that was open already could pass for the one the command
        // opens.
        EXPECT_FALSE(opened());
        a->setEnabled(true);
        a->trigger();
        EXPECT_TRUE(opened());
        closeAllWindows();
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

} // namespace
