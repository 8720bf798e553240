#include "app/menu_commands.h"

#include "app/window_factory.h"
#include "documents/tmobile.h"
#include "documents/twork.h"

// The stay, service and sales document window serves the single-instance
// commands for new and for existing bills; the work window its hidden one.
void MenuCommands::connectDocuments(TMAIN *)
{
    WindowFactory::provide<Tmobile>(QStringLiteral("Tmobile"));
    WindowFactory::provide<Twork>(QStringLiteral("Twork"));
}
