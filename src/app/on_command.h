#pragma once
#include "app/tmain.h"

#include <QAction>

namespace MenuCommands {
// Runs f whenever the main window's command called name is chosen.
template <class F> void onCommand(TMAIN *main, const char *name, F &&f)
{
    if (QAction *a = main->action(QLatin1String(name)))
        QObject::connect(a, &QAction::triggered, main, std::forward<F>(f));
}
}
