/*
 * Connects the product, utility and price level registers and the product import, all through one
 * template that takes the window type.
 */
#include "app/menu_commands.h"

#include "app/tmain.h"
#include "registers/tmove_part.h"
#include "registers/tref_part_sql.h"
#include "registers/tref_public.h"
#include "registers/tref_scale.h"

#include <QAction>

namespace {
// T cannot be deduced and must be named in the call. A name the menu does not hold is skipped.
template <class T> void openOn(TMAIN *main, const char *name)
{
    if (QAction *a = main->action(QLatin1String(name)))
        QObject::connect(a, &QAction::triggered, main, [] { openChild<T>(); });
}
}

void MenuCommands::connectProducts(TMAIN *main)
{
    openOn<TRef_Part_Sql>(main, "mmref_product");
    openOn<TRef_Public>(main, "mmref_public");
    openOn<Tref_scale>(main, "llll1");   // the menu keeps it hidden
    openOn<Tmove_part>(main, "mmmove");
}
