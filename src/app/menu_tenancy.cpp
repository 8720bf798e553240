/*
 * Connects numbering, rooms, contracts, the status board and the gate. Where several commands
 * share a window type, a value in App set just before opening tells them apart.
 */
#include "app/menu_commands.h"
#include "app/on_command.h"

#include "app/tcheck_head.h"
#include "app/tmain.h"
#include "common/app_state.h"
#include "common/child_window.h"
#include "tenancy/tcheck_group.h"
#include "tenancy/tgate_in.h"
#include "tenancy/tr_in_out.h"
#include "tenancy/tref_accessory.h"
#include "tenancy/troom_booking.h"
#include "tenancy/ttable_status.h"

#include <QAction>

using MenuCommands::onCommand;

void MenuCommands::connectTenancy(TMAIN *main)
{
    onCommand(main, "mmCheck_Head", [] { openChild<Tcheck_head>(); });
    onCommand(main, "mmref_room", [] { openChild<TRef_Accessory>(); });
    onCommand(main, "mmbooking", [] {
        // Opening and closing a contract use the same window: 1 goes with mmbooking, 0 with
        // mmcheck_out.
        App.BookingMode = QStringLiteral("1");
        openChild<Troom_booking>();
    });
    onCommand(main, "mmcheck_out", [] {
        App.BookingMode = QStringLiteral("0");
        openChild<Troom_booking>();
    });
    // The first element spells out std::pair so that the braces after it take the same type. Each
    // handler keeps its own copy of filter; mmroom_use, for one, sets 1.
    for (const auto &[name, filter] : {std::pair{"mmroom_no_use", "0"}, {"mmroom_use", "1"}, {"mmroom_all", "2"}}) {
        onCommand(main, name, [filter] {
            App.RoomStatusFilter = QLatin1String(filter);
            openChild<TTable_Status>();
        });
    }
    onCommand(main, "mmgroup", [] { openChild<Tcheck_group>(); });
    onCommand(main, "mmgate_in", [] {
        // One window serves both directions, 1 for in and 0 for out.
        App.GateDirection = 1;
        openChild<Tgate_in>();
    });
    onCommand(main, "mmgate_out", [] {
        App.GateDirection = 0;
        openChild<Tgate_in>();
    });
    onCommand(main, "mmrep_gate", [] { openChild<Tr_in_out>(); });
}
