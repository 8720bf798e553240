/*
 * Connects the report commands to their windows. Some windows are preceded by a mode written to
 * the shared App state, which is how the choice of command reaches them; the others are opened
 * without one. A mode must be written before openChild, or the window could start with the value
 * of an earlier command.
 */
#include "app/menu_commands.h"
#include "app/on_command.h"

#include "common/app_state.h"
#include "common/child_window.h"
#include "reports/ranking_window.h"
#include "reports/tax_window.h"
#include "reports/tfind_product_code.h"
#include "reports/tfsaler.h"
#include "reports/tpoint.h"
#include "reports/trbuy_sale_attrib.h"
#include "reports/trbuy_sale_buy.h"
#include "reports/trbuy_sale_name.h"
#include "reports/trbuy_sale_room.h"
#include "reports/trbuy_sale_time.h"
#include "reports/trep_com_cust.h"
#include "reports/trep_history_na.h"
#include "reports/trep_history_pro.h"
#include "reports/trep_profit_graph.h"
#include "reports/trep_sale_all.h"
#include "reports/trep_sale_basic.h"
#include "reports/trep_sale_room.h"
#include "reports/trep_sale_sale.h"
#include "reports/trpro.h"
#include "reports/trproduct_budget.h"
#include "reports/trstock_card.h"

using MenuCommands::onCommand;

// Every use of a report command opens another window.
void MenuCommands::connectReports(TMAIN *main)
{
    onCommand(main, "N29", [] {
        // N29 and N33 write the same field, 0 for the purchase list and 1 for sales by room. Each
        // sets it anew, so using N33 and then N29 does not leave 1 behind.
        App.ReportModeBuySale = QStringLiteral("0");
        openChild<Trbuy_sale_buy>();
    });
    onCommand(main, "N33", [] {
        App.ReportModeBuySale = QStringLiteral("1");
        openChild<Trbuy_sale_room>();
    });
    onCommand(main, "N51", [] {
        App.ReportModeByTime = QStringLiteral("1");
        openChild<Trbuy_sale_time>();
    });
    onCommand(main, "N55", [] {
        App.ReportModeByName = QStringLiteral("1");
        openChild<Trbuy_sale_name>();
    });
    onCommand(main, "N1", [] {
        App.ReportModeByAttrib = QStringLiteral("1");
        openChild<Trbuy_sale_attrib>();
    });
    onCommand(main, "mmincome", [] {
        // mmincome and N31 share this field and the value 1; what differs between them is the
        // window type.
        App.ReportModeIncome = QStringLiteral("1");
        openChild<Trep_sale_room>();
    });
    onCommand(main, "N31", [] {
        App.ReportModeIncome = QStringLiteral("1");
        openChild<Trep_sale_all>();
    });
    onCommand(main, "N14", [] { openChild<Trep_sale_sale>(); });
    onCommand(main, "N15", [] { openChild<Trep_sale_basic>(); });
    // The two tax types differ by one letter: TsTax goes with the sales tax entry N34, TbTax with
    // the purchase tax entry N32.
    onCommand(main, "N34", [] { openChild<TsTax>(); });
    onCommand(main, "N32", [] { openChild<TbTax>(); });
    onCommand(main, "mmStockCard", [] { openChild<TrStock_Card>(); });
    onCommand(main, "mmanalysis", [] { openChild<Trep_history_pro>(); });
    onCommand(main, "mmhistory", [] { openChild<Trep_history_na>(); });
    // Items the main window keeps hidden and disabled.
    onCommand(main, "mmsalecom", [] { openChild<TfSaleR>(); });
    onCommand(main, "mm_customer_com", [] { openChild<Trep_com_cust>(); });
    onCommand(main, "N52", [] { openChild<Tfind_product_code>(); });
    onCommand(main, "N41", [] { openChild<TPoint>(); });
    // N10 is the entry for goods sold most and N9 for goods bought most, so these two types must
    // not be swapped.
    onCommand(main, "N10", [] { openChild<TBest_Sale>(); });
    onCommand(main, "N9", [] { openChild<TBest_Buy>(); });
    onCommand(main, "mmbalance", [] { openChild<TRproduct_Budget>(); });
    onCommand(main, "mmd_c", [] { openChild<TRep_profit_Graph>(); });
    // Kept hidden and disabled by the main window.
    onCommand(main, "N39", [] { openChild<TrPro>(); });
}
