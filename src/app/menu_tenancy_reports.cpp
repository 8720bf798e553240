/*
 * Ties five tenancy report commands of the main window to the child windows they open. Two
 * commands share one window and differ only in App.BookingReportMode, which is assigned before
 * openChild runs so that the new mode is already in place by then.
 */
#include "app/menu_commands.h"
#include "app/on_command.h"

#include "app/tmain.h"
#include "common/app_state.h"
#include "common/child_window.h"
#include "tenancy/trep_no_paid.h"
#include "tenancy/trep_room_status.h"
#include "tenancy/trepbooking_aspire.h"
#include "tenancy/trepbooking_lock.h"

#include <QAction>

using MenuCommands::onCommand;

void MenuCommands::connectTenancyReports(TMAIN *main)
{
    onCommand(main, "mmrep_booking_lock", [] {
        App.BookingReportMode = QStringLiteral("1");
        openChild<Trepbooking_lock>();
    });
    onCommand(main, "mmrep_ever_booking_lock", [] {
        App.BookingReportMode = QStringLiteral("0");
        openChild<Trepbooking_lock>();
    });
    onCommand(main, "mmroom_expire", [] { openChild<Trepbooking_aspire>(); });
    onCommand(main, "mm_rep_room_status", [] { openChild<Trep_room_status>(); });
    onCommand(main, "mmnopaid", [] { openChild<Trep_no_paid>(); });
}
