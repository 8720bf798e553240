/*
 * Connects N44 so that each use opens a Tprint_recieve window, provided the menu holds that
 * command.
 */
#include "app/menu_commands.h"

#include "app/tmain.h"
#include "common/child_window.h"
#include "documents/tprint_recieve.h"

#include <QAction>

void MenuCommands::connectBatchPrint(TMAIN *main)
{
    if (QAction *a = main->action(QStringLiteral("N44")))
        QObject::connect(a, &QAction::triggered, main, [] { openChild<Tprint_recieve>(); });
}
