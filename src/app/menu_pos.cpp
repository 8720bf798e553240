#include "app/menu_commands.h"

#include "app/tmain.h"
#include "pos/tprint_barcode.h"

#include <QAction>

void MenuCommands::connectPos(TMAIN *main)
{
    // A new label window at each use.
    if (QAction *a = main->action(QStringLiteral("mmprint_barcode")))
        QObject::connect(a, &QAction::triggered, main, [] { openChild<Tprint_barcode>(); });
}
