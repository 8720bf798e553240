#include "app/menu_commands.h"

#include "app/window_factory.h"
#include "pos/tpos_sql.h"

// The counter sales window serves its single-instance command.
void MenuCommands::connectPos(TMAIN *)
{
    WindowFactory::provide<Tpos_sql>(QStringLiteral("Tpos_sql"));
}
