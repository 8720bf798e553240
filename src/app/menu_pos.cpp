#include "app/menu_commands.h"

#include "app/tmain.h"
#include "app/window_factory.h"
#include "pos/tprint_barcode.h"
#include "pos/tpos_sql.h"

#include <QAction>

void MenuCommands::connectPos(TMAIN *main)
{
    // The counter sales window serves its single-instance command.
    WindowFactory::provide<Tpos_sql>(QStringLiteral("Tpos_sql"));
    // A new label window at each use.
    if (QAction *a = main->action(QStringLiteral("mmprint_barcode")))
        QObject::connect(a, &QAction::triggered, main, [] { openChild<Tprint_barcode>(); });
}
