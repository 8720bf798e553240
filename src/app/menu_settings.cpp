/*
 * Connects the database tools, network, office, system settings and about commands, each to a
 * window of its own.
 */
#include "app/menu_commands.h"

#include "app/taboutme.h"
#include "app/tdata_tools.h"
#include "app/tlan.h"
#include "app/tmain.h"
#include "app/tref_office_sql.h"
#include "app/tref_sys_sql.h"

#include <QAction>

#include <functional>

void MenuCommands::connectSettings(TMAIN *main)
{
    // A command the menu does not (yet) hold is left out.
    auto link = [main](const char *name, std::function<void()> open) {
        // The main window is the context object, so the connection ends with it. The callable is
        // moved because link has no further use for its copy.
        if (QAction *a = main->action(QLatin1String(name)))
            QObject::connect(a, &QAction::triggered, main, std::move(open));
    };
    link("mmdatatools", [] { openChild<Tdata_tools>(); });
    link("mmlan", [] { openChild<TLan>(); });
    link("mmref_office", [] { openChild<TRef_Office_Sql>(); });
    link("mmref_sys", [] { openChild<TRef_Sys_Sql>(); });
    link("TOLVEWORK1", [] { openChild<TAboutMe>(); });
}
