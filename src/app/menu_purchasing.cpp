#include "app/menu_commands.h"

#include "app/menu_rights.h"
#include "app/window_factory.h"
#include "common/app_state.h"
#include "purchasing/tinstock.h"
#include "purchasing/tmove_order.h"

// The purchase window serves the purchase and the purchase-order commands;
// the purchase from an order its hidden command, for the levels that may
// buy into stock, since it writes purchases into stock.
void MenuCommands::connectPurchasing(TMAIN *)
{
    WindowFactory::provide<Tinstock>(QStringLiteral("Tinstock"));
    WindowFactory::provide(QStringLiteral("Tmove_order"),
                           {[]() -> ChildWindow * {
                                if (!MenuRights::allows(QStringLiteral("mminstock"), App.UserLevel))
                                    return nullptr;
                                return openChild<Tmove_order>();
                            },
                            [] { return static_cast<ChildWindow *>(WindowHost::find<Tmove_order>()); }});
}
