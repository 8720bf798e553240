#include "app/menu_commands.h"
#include "app/on_command.h"

#include "common/app_state.h"
#include "common/child_window.h"
#include "reports/trbuy_sale_buy.h"

using MenuCommands::onCommand;

// Every use of a report command opens another window.
void MenuCommands::connectReports(TMAIN *main)
{
    onCommand(main, "N29", [] {
        App.ReportModeBuySale = QStringLiteral("0");
        openChild<Trbuy_sale_buy>();
    });
}
