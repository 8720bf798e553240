#pragma once

class TMAIN;

// The menu bar of the main window and the enabled state of its commands.
namespace MainMenu {
// Builds every menu and command (objectName = component name) and connects
// each command to what it opens.
void build(TMAIN *main);
// The state in which nobody is logged in, as the start-up leaves it.
void lockForNobody(TMAIN *main);
}
