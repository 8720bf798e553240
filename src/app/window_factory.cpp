/*
 * Keeps a table from window name to a pair of open and find functions, so a menu command can reach
 * a window class by name alone. A name must be provided before openSingle is called for it;
 * otherwise that call returns nullptr and leaves the opening values unset.
 */
#include "app/window_factory.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
QHash<QString, WindowFactory::Provider> &providers()
{
    // Built on first use, so a provide call made during static initialisation finds it ready.
    static QHash<QString, WindowFactory::Provider> map;
    return map;
}
}

void WindowFactory::restore(ChildWindow *w)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget())) {
        frame->showNormal();
        if (QMdiArea *area = frame->mdiArea())
            area->setActiveSubWindow(frame);
        return;
    }
    w->showNormal();
    w->raise();
}

void WindowFactory::provide(const QString &windowName, Provider provider)
{
    providers().insert(windowName, std::move(provider));
}

void WindowFactory::withdraw(const QString &windowName) { providers().remove(windowName); }

bool WindowFactory::isProvided(const QString &windowName) { return providers().contains(windowName); }

ChildWindow *WindowFactory::openSingle(const QString &windowName, bool isOpen,
                                       const std::function<void()> &setOpeningValues)
{
    const auto it = providers().constFind(windowName);
    if (it == providers().constEnd())
        return nullptr;
    // A flag left set by a window that is gone must not lock the command.
    if (isOpen) {
        if (ChildWindow *w = it->find()) {
            restore(w);
            return w;
        }
    }
    // Runs before open(), because the new window may read these values while it is being made.
    if (setOpeningValues)
        setOpeningValues();
    return it->open();
}
