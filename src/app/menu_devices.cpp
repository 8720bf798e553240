#include "app/menu_commands.h"

#include "app/tmain.h"
#include "app/tpoke.h"

#include <QAction>

void MenuCommands::connectDevices(TMAIN *main)
{
    // The drawer command sits in two menus; both open the same window.
    for (const char *name : {"mmcash", "N21"})
        if (QAction *a = main->action(QLatin1String(name)))
            QObject::connect(a, &QAction::triggered, main, [] { openTPoke(); });
}
