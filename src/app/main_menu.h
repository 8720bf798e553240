#pragma once
#include <QString>

class TMAIN;

// The menu bar of the main window and the enabled state of its commands.
namespace MainMenu {
// Builds every menu and command (objectName = component name; a submenu's
// QMenu and its menuAction carry the name) and connects each command to
// what it opens.
void build(TMAIN *main);
// The state in which nobody is logged in, as the start-up leaves it.
void lockForNobody(TMAIN *main);
// Whether a user can choose the command now: it is visible and enabled, and
// so is every menu it sits in.
bool isUsable(TMAIN *main, const QString &name);
// The single-instance document windows (window_factory.h).
void connectSingleWindows(TMAIN *main);
}
