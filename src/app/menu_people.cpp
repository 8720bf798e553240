/*
 * Connects the register commands for customers, suppliers and employees and two printouts to the
 * windows or report they open.
 */
#include "app/menu_commands.h"
#include "app/on_command.h"

#include "app/tmain.h"
#include "common/app_state.h"
#include "common/child_window.h"
#include "registers/tcust_lbl.h"
#include "registers/tref_cust_sql.h"
#include "registers/tref_sale_sql.h"
#include "registers/tref_supply_sql.h"
#include "registers/trep_sale.h"

#include <QAction>

using MenuCommands::onCommand;

void MenuCommands::connectPeople(TMAIN *main)
{
    onCommand(main, "mmref_cust", [] {
        // App is shared by the whole program, so the mode is set at each use, and before the
        // window is made, to replace whatever was left there.
        App.CustPickMode = QStringLiteral("0");
        openChild<TRef_Cust_Sql>();
    });
    onCommand(main, "mmref_supply", [] { openChild<TRef_Supply_Sql>(); });
    onCommand(main, "mmref_person", [] { openChild<TRef_Sale_Sql>(); });
    onCommand(main, "N20", [] { (new TrepSale)->preview(); });
    onCommand(main, "N24", [] { openChild<TCustLBL>(); });
}
