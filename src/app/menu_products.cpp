#include "app/menu_commands.h"

#include "app/tmain.h"

void MenuCommands::connectProducts(TMAIN *)
{
}
