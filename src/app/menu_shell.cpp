/*
 * Connects login, the help and product pages, the Thai text hint and exit, through one helper that
 * skips names the menu lacks.
 */
#include "app/menu_commands.h"

#include "app/tmain.h"
#include "app/tpasswd_full.h"
#include "app/window_factory.h"
#include "common/help_files.h"
#include "platform/prompts.h"
#include "platform/shell.h"

#include <QAction>

namespace {
void onTrigger(TMAIN *main, const char *name, std::function<void()> what)
{
    if (QAction *a = main->action(QLatin1String(name)))
        QObject::connect(a, &QAction::triggered, main, std::move(what));
}
}

void MenuCommands::connectShell(TMAIN *main)
{
    onTrigger(main, "mmlogin1", [] { WindowFactory::openNew<Tpasswd_full>(); });
    // The page is asked for at each click, not while the menu is built.
    onTrigger(main, "Serv", [] { Shell::current().open(HelpFiles::productPage()); });
    onTrigger(main, "N28", [] { Shell::current().open(HelpFiles::overviewVideo()); });
    onTrigger(main, "N19", [] { Shell::current().open(HelpFiles::bookIndex()); });
    onTrigger(main, "CannotReadTHAI1", [] {
        prompts().info(QStringLiteral(
            "If Thai text cannot be read, see the \"Technic\" menu of the Roomvarn help on our web site."));
    });
    // Capturing main is sound because it is also the context object: once it is destroyed the
    // connection is gone.
    onTrigger(main, "EXIT1", [main] { main->EXIT1Click(); });
}
