#pragma once
#include "common/child_window.h"

#include <QString>
#include <functional>

// How menu commands open their windows. A command sets the opening values
// in App, then either opens a new window on every use (openNew<T>()), or,
// for the single-instance document windows, brings back the one that is
// open instead of making a second.
//
// The single-instance commands are wired to a window class by name
// (menu_single_windows.cpp). The subsystem that builds such a window hands
// its class over once, from its own menu_<area>.cpp connect function:
//     WindowFactory::provide<Tmobile>(QStringLiteral("Tmobile"));
// Until then the command does nothing.
namespace WindowFactory {

// A new window of T, made, connected, shown and activated.
template <class T> T *openNew() { return openChild<T>(); }

// Brings a window back to its normal state (out of minimised or maximised)
// and to the front.
void restore(ChildWindow *w);

struct Provider {
    std::function<ChildWindow *()> open;   // a new window
    std::function<ChildWindow *()> find;   // the open one, or nullptr
};
void provide(const QString &windowName, Provider provider);
template <class T> void provide(const QString &windowName)
{
    provide(windowName, Provider{[] { return static_cast<ChildWindow *>(openChild<T>()); },
                                 [] { return static_cast<ChildWindow *>(WindowHost::find<T>()); }});
}
// Forgets a provided class (tests that provide a stand-in window).
void withdraw(const QString &windowName);
bool isProvided(const QString &windowName);

// The single-instance road. isOpen is the window's own open flag: when it
// is set and the window is there, the window is restored and nothing else
// changes (its mode and document stay); otherwise setOpeningValues runs and
// a new window opens. nullptr when windowName is not provided.
ChildWindow *openSingle(const QString &windowName, bool isOpen, const std::function<void()> &setOpeningValues);

} // namespace WindowFactory
