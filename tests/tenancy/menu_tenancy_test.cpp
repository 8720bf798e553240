#include "app/tcheck_head.h"
#include "app/tmain.h"
#include "harness/window_test.h"
#include "tenancy/tref_accessory.h"
#include "tenancy/troom_booking.h"

#include <QAction>
#include <QTemporaryDir>

namespace {

using TenancyMenuTest = WindowTest;

TEST_F(TenancyMenuTest, CommandsOpenTheirWindowsAndTheContractWindowsTakeTheirMode)
{
    QTemporaryDir programDir;
    TMAIN main(programDir.path());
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

} // namespace
