/*
 * Connects the two billing commands to their windows, one of them with a check of the user's
 * level.
 */
#include "app/menu_commands.h"

#include "app/menu_rights.h"
#include "app/tmain.h"
#include "common/app_state.h"
#include "common/child_window.h"
#include "documents/tp_bill2.h"
#include "purchasing/tr_bill.h"

#include <QAction>

void MenuCommands::connectBilling(TMAIN *main)
{
    if (QAction *a = main->action(QStringLiteral("mmpbill"))) {
        QObject::connect(a, &QAction::triggered, main, [] {
            // The level is read when the check runs, not when the menu is built. Levels 1 to 3
            // pass and level 4 does not.
            openChild<TP_Bill2>([] { return MenuRights::allows(QStringLiteral("mmpbill"), App.UserLevel); });
        });
    }
    // Creditor billing: a new window at each use, however many are open.
    if (QAction *a = main->action(QStringLiteral("mmrbill")))
        QObject::connect(a, &QAction::triggered, main, [] { openChild<TR_Bill>(); });
}
