#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class TMAIN;

// Who may use which menu command: the enabled flags that each login event
// sets. Commands no event names keep the state the menu declares, so they
// are usable whenever their menu is.
namespace MenuRights {
enum class Event {
    StartUp,       // nobody logged in yet
    Login,         // a login with a level of 1 to 5
    FailedLogin,   // level 0: wrong name or password, or no valid level
    Logout,
};

struct Change {
    QString name;   // component name of a menu or command
    bool enabled;
};

// The flags event sets, in order; level counts for Login only.
QList<Change> changes(Event event, int level = 0);
// The commands a login sets by the user's level.
QStringList levelDependent();
// Whether a login of level enables the level-dependent command name.
bool allows(const QString &name, int level);
}

// The menu side of logging in and out. The login window calls these; they
// act on the main window when there is one (window tests have none).
namespace MenuState {
void apply(TMAIN *main, MenuRights::Event event, int level = 0);
// level 1 to 5 unlocks by the level; 0 is a failed login.
void login(int level);
void logout();
}
