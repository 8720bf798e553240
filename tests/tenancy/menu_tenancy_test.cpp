/*
 * Triggers the tenancy commands of the main window and checks which windows open and which mode
 * each command leaves in App. The first test builds its own main window and closes the children
 * between steps; the second uses the fixture's main window and lets windows pile up, because there
 * each command has to open a new one.
 */
#include "app/tcheck_head.h"
#include "app/tmain.h"
#include "harness/window_test.h"
#include "menu_fixture.h"
#include "tenancy/tcheck_group.h"
#include "tenancy/tgate_in.h"
#include "tenancy/tr_in_out.h"
#include "tenancy/tref_accessory.h"
#include "tenancy/troom_booking.h"
#include "tenancy/ttable_status.h"

#include <QAction>
#include <QTemporaryDir>

namespace {

using TenancyMenuTest = WindowTest;

TEST_F(TenancyMenuTest, CommandsOpenTheirWindowsAndTheContractWindowsTakeTheirMode)
{
    QTemporaryDir programDir;
    TMAIN main(programDir.path());
    // The action is enabled first because QAction::trigger does nothing on a disabled one. The
    // fatal check leaves just this lambda, so a missing action fails the test while the later
    // steps still run.
    auto trigger = [&main](const char *name) {
        QAction *a = main.action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->setEnabled(true);
        a->trigger();
    };

    trigger("mmCheck_Head");
    EXPECT_NE(WindowHost::find<Tcheck_head>(), nullptr);
    trigger("mmref_room");
    EXPECT_NE(WindowHost::find<TRef_Accessory>(), nullptr);
    // Opening and closing a room use the same window class, so windows are closed between steps;
    // otherwise find could return the earlier one.
    closeAllWindows();

    trigger("mmbooking");
    Troom_booking *opening = WindowHost::find<Troom_booking>();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(App.BookingMode, QStringLiteral("1"));
    EXPECT_EQ(opening->windowTitle(), QStringLiteral(" เปิดการใช้งานห้องพัก"));
    closeAllWindows();

    trigger("mmcheck_out");
    Troom_booking *closing = WindowHost::find<Troom_booking>();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(App.BookingMode, QStringLiteral("0"));
    EXPECT_EQ(closing->windowTitle(), QStringLiteral(" ปิดการใช้งานห้องพัก"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

using BoardAndGateMenuTest = TenancyWindowTest;

TEST_F(BoardAndGateMenuTest, CommandsOpenANewWindowEachTime)
{
    // Compares the meta objects themselves, so only windows of exactly this class count, not
    // derived ones.
    auto windowsOf = [](const QMetaObject &meta) {
        int n = 0;
        for (ChildWindow *w : WindowHost::openWindows())
            n += w->metaObject() == &meta ? 1 : 0;
        return n;
    };

    const std::pair<const char *, const char *> boards[] = {{"mmroom_no_use", "0"}, {"mmroom_use", "1"}, {"mmroom_all", "2"}};
    for (const auto &[command, filter] : boards) {
        trigger(command);
        EXPECT_EQ(App.RoomStatusFilter, QLatin1String(filter));
    }
    trigger("mmroom_all");
    // Three commands in the loop and one repeat make four boards.
    EXPECT_EQ(windowsOf(TTable_Status::staticMetaObject), 4);

    trigger("mmgate_in");
    EXPECT_EQ(App.GateDirection, 1);
    trigger("mmgate_out");
    EXPECT_EQ(App.GateDirection, 0);
    trigger("mmgate_in");
    EXPECT_EQ(windowsOf(Tgate_in::staticMetaObject), 3);
    int entries = 0;
    for (ChildWindow *w : WindowHost::openWindows())
        if (auto *g = qobject_cast<Tgate_in *>(w))
            entries += g->tag();
    // The tag is 1 for an entry window and 0 for an exit window: 1 + 0 + 1 = 2, so each window
    // keeps its own direction although App.GateDirection is shared.
    EXPECT_EQ(entries, 2);

    trigger("mmrep_gate");
    trigger("mmrep_gate");
    EXPECT_EQ(windowsOf(Tr_in_out::staticMetaObject), 2);

    QAction *group = mainWindow().action(QStringLiteral("mmgroup"));
    ASSERT_NE(group, nullptr);
    // The menu entry is hidden, yet its command still opens the window.
    EXPECT_FALSE(group->isVisible());
    trigger("mmgroup");
    EXPECT_EQ(windowsOf(Tcheck_group::staticMetaObject), 1);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

} // namespace
