/*
 * Triggers the product commands of the main menu by action name and checks that each opens a
 * window of the expected class. A second use must add a second window, and closing all windows
 * after each command lets the next count start from none.
 */
#include "app/tmain.h"
#include "harness/window_test.h"
#include "registers/tref_part_sql.h"
#include "registers/tref_public.h"
#include "registers/tref_scale.h"

#include <QAction>
#include <QTemporaryDir>

#include <functional>

namespace {

using ProductsMenuTest = WindowTest;

TEST_F(ProductsMenuTest, EachCommandOpensANewWindowOfItsRegister)
{
    QTemporaryDir programDir;
    TMAIN main(programDir.path());
    const QList<std::pair<const char *, std::function<bool()>>> commands = {
        {"mmref_product", [] { return WindowHost::find<TRef_Part_Sql>() != nullptr; }},
        {"mmref_public", [] { return WindowHost::find<TRef_Public>() != nullptr; }},
        {"llll1", [] { return WindowHost::find<Tref_scale>() != nullptr; }},
    };
    for (const auto &[name, opened] : commands) {
        QAction *a = main.action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        SCOPED_TRACE(name);
        // A disabled QAction ignores trigger, and this test is not about who may use the command.
        a->setEnabled(true);
        a->trigger();
        EXPECT_TRUE(opened());
        a->trigger();   // every use makes a window of its own
        EXPECT_EQ(WindowHost::openWindows().count(), 2);
        closeAllWindows();
    }
    EXPECT_FALSE(main.action("llll1")->isVisible());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

} // namespace
