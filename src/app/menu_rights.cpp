/*
 * Decides which menus and commands are enabled after start-up, login, failed login and logout.
 * MenuRights::changes turns an event into a plain list of names and flags without touching a
 * window, and MenuState::apply carries that list out on the actions. The level rules sit in one
 * table, read both by changes and by allows, so the menu and a direct question about a right
 * agree.
 */
#include "app/menu_rights.h"

#include "app/tmain.h"

#include <QAction>

namespace {
// One bit for each level, so a set of levels is a sum: level(3) is 8, and L1to3 is 2 + 4 + 8 = 14.
constexpr unsigned level(int n) { return 1u << n; }
constexpr unsigned L1to5 = level(1) | level(2) | level(3) | level(4) | level(5);
constexpr unsigned L1to4 = level(1) | level(2) | level(3) | level(4);
constexpr unsigned L1to3 = level(1) | level(2) | level(3);
constexpr unsigned L1to2 = level(1) | level(2);
// Level 5 is in and level 4 is not: the mask is 2 + 4 + 8 + 32 = 46, and 46 & 16 is 0.
constexpr unsigned CashLevels = level(1) | level(2) | level(3) | level(5);

struct Right {
    const char *command;
    unsigned levels;
};

// The commands a login sets by level; every level not named disables them.
constexpr Right kRights[] = {
    {"mmCheck_Head", L1to5},
    {"mmoutstock", L1to5},

    {"mminstock", L1to4},
    {"mmref_cust", L1to4},
    {"mmref_public", L1to4},
    {"mmref_product", L1to4},
    {"mmref_supply", L1to4},
    {"mmref_person", L1to4},

    {"mmcash", CashLevels},

    {"mmedit", L1to3},
    {"mmorder", L1to3},
    {"mmpbill", L1to3},
    {"mmrbill", L1to3},
    {"mmgate_in", L1to3},
    {"mmgate_out", L1to3},
    {"mmrep_gate", L1to3},
    {"mmref_office", L1to3},
    {"mmref_sys", L1to3},
    {"mmprint_barcode", L1to3},
    {"mmlan", L1to3},

    {"mmrep_instock", L1to2},
    {"mmrep_outstock", L1to2},
    {"mmincome", L1to2},
    {"mmnopaid", L1to2},
    {"mmroom_expire", L1to2},
    {"mmrep_booking_lock", L1to2},
    {"mmrep_ever_booking_lock", L1to2},
    {"mm_rep_room_status", L1to2},
    {"mmrep_cust", L1to2},
    {"mmrep_product", L1to2},
    {"mmrep_person", L1to2},
    {"mmd_c", L1to2},
    {"mmStockCard", L1to2},
    {"mmbalance", L1to2},
    {"mmanalysis", L1to2},
    {"mmhistory", L1to2},

    // The product import replaces every product: administrators only.
    {"mmmove", level(1)},
};

// The main menus a login opens.
constexpr const char *kMainMenus[] = {"mmlogin", "mmroom", "mmback", "mmaccessory", "mmref", "mmreport", "mmtools"};

// Nobody logged in: at start-up and after a logout.
constexpr const char *kNobody[] = {"mmCheck_Head", "mmlan", "mmroom", "mmback", "mmaccessory",
                                   "mmref", "mmreport", "mmtools", "mmmove"};

// A failed login also locks the database tools, and no login opens them
// again: only the next start does.
constexpr const char *kFailedOpens[] = {"mmlogin", "mmabout"};
constexpr const char *kFailedLocks[] = {
    "mmCheck_Head", "mmback", "mmlan", "mminstock", "mmin_from_order", "mmoutstock", "mmedit",
    "mmorder", "mmquotation", "mmpbill", "mmrbill", "mmcash", "mmdatatools", "mmroom",
    "mmaccessory", "mmfront", "mmref", "mmreport", "mmtools", "mmmove"};

// A template taking the list by reference, because the name arrays differ in length and a pointer
// would lose it.
template <class List> void append(QList<MenuRights::Change> &out, const List &names, bool enabled)
{
    for (const char *name : names)
        out.append({QLatin1String(name), enabled});
}
}

QList<MenuRights::Change> MenuRights::changes(Event event, int userLevel)
{
    QList<Change> out;
    switch (event) {
    case Event::StartUp:
    case Event::Logout:
        append(out, kNobody, false);
        break;
    case Event::Login:
        append(out, kMainMenus, true);
        // Denied commands are listed too, with false. A login at level 3 after one at level 1
        // therefore takes mmmove away again.
        for (const Right &r : kRights)
            out.append({QLatin1String(r.command), allows(QLatin1String(r.command), userLevel)});
        break;
    case Event::FailedLogin:
        append(out, kFailedOpens, true);
        append(out, kFailedLocks, false);
        break;
    }
    return out;
}

QStringList MenuRights::levelDependent()
{
    QStringList names;
    for (const Right &r : kRights)
        names << QLatin1String(r.command);
    return names;
}

bool MenuRights::allows(const QString &name, int userLevel)
{
    // Keeps the shift in level() within range as well, since a negative or very large count is
    // undefined.
    if (userLevel < 1 || userLevel > 5)
        return false;
    for (const Right &r : kRights) {
        if (name == QLatin1String(r.command))
            return (r.levels & level(userLevel)) != 0;
    }
    // False here means only that the table does not name the command. mmbooking gets false even at
    // level 1, yet it is usable whenever its menu is.
    return false;
}

void MenuState::apply(TMAIN *main, MenuRights::Event event, int userLevel)
{
    if (!main)
        return;
    for (const MenuRights::Change &c : MenuRights::changes(event, userLevel)) {
        // Names without an action are passed over, so the lists may be applied to a menu that
        // lacks some of them.
        if (QAction *a = main->action(c.name))
            a->setEnabled(c.enabled);
    }
}

void MenuState::login(int userLevel)
{
    // Not only 0 but any level outside 1 to 5 counts as a failed login.
    if (userLevel >= 1 && userLevel <= 5)
        apply(TMAIN::current(), MenuRights::Event::Login, userLevel);
    else
        apply(TMAIN::current(), MenuRights::Event::FailedLogin);
}

void MenuState::logout()
{
    // Flags set by level, such as that of mmcash, stay as they were; the closed menu above them
    // keeps them out of reach until the next login sets them again.
    apply(TMAIN::current(), MenuRights::Event::Logout);
}
