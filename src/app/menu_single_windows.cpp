/*
 * Connects the commands whose document window may exist only once, driven by a table. Each row
 * names the window, the App flag that tells whether it is open and the values to set for opening
 * it.
 */
#include "app/main_menu.h"

#include "app/tmain.h"
#include "app/window_factory.h"
#include "common/app_state.h"
#include "platform/prompts.h"

#include <QAction>

namespace {
// The document windows that exist once. A command whose window is open only
// brings it back; the purchase-order command refuses instead.
struct SingleCommand {
    const char *command;
    const char *window;
    // A pointer to the member and not its value, so that the flag is read at the moment of the
    // click.
    bool AppState::*isOpen;
    void (*setOpeningValues)();
    bool refuseWhenOpen;
};

// Rows may share a window and its flag. mminstock and mmorder both use Tinstock, with DocKind 3
// and 5: with a purchase open, mmorder refuses, while mminstock brings the window back.
const SingleCommand kCommands[] = {
    {"mminstock", "Tinstock", &AppState::InstockIsOpen, [] { App.DocKind = 3; }, false},
    {"mmin_from_order", "Tmove_order", &AppState::MoveOrderIsOpen, [] { App.DocKind = 3; }, false},
    {"mmoutstock", "Tmobile", &AppState::MobileIsOpen,
     [] {
         App.DocEntryMode = QStringLiteral("1");
         App.DocKind = 1;
     },
     false},
    {"mm", "Twork", &AppState::WorkIsOpen,
     [] {
         App.DocEntryMode = QStringLiteral("1");
         App.DocKind = 1;
     },
     false},
    {"mmedit", "Tmobile", &AppState::MobileIsOpen,
     [] {
         App.DocEntryMode = QStringLiteral("0");
         App.DocKind = 1;
     },
     false},
    {"mmorder", "Tinstock", &AppState::InstockIsOpen, [] { App.DocKind = 5; }, true},
    {"mmpos", "Tpos_sql", &AppState::PosIsOpen, [] { App.DocKind = 1; }, false},
};
}

void MainMenu::connectSingleWindows(TMAIN *main)
{
    for (const SingleCommand &c : kCommands) {
        QAction *a = main->action(QLatin1String(c.command));
        if (!a)
            continue;
        QObject::connect(a, &QAction::triggered, main, [c] {
            const bool open = App.*(c.isOpen);
            if (open && c.refuseWhenOpen) {
                prompts().info(QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น"));
                return;
            }
            // The setter is handed over and not called here, together with the open flag, so
            // DocKind is not changed ahead of that call.
            WindowFactory::openSingle(QLatin1String(c.window), open, c.setOpeningValues);
        });
    }
}
