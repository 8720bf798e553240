#include "app/menu_commands.h"

#include "app/window_factory.h"
#include "purchasing/tinstock.h"

// The purchase window serves the purchase and the purchase-order commands.
void MenuCommands::connectPurchasing(TMAIN *)
{
    WindowFactory::provide<Tinstock>(QStringLiteral("Tinstock"));
}
