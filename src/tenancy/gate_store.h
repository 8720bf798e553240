#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

class Db;

// The gate's reads of the customer register and the contracts, and its one
// write: a row of the gate log in_out per accepted pass. Moments are stored
// as ISO date-time texts ("2024-01-10T08:30:00"), which sort as they read.
namespace GateStore {

// The moment as stored.
QString momentText(const QDateTime &moment);
// A stored moment's date and its time as "HH:mm:ss"; read straight from the
// text's digits, since a list of passes reads one per row.
struct MomentParts {
    QDate date;
    QString time;
};
MomentParts partsOf(const QString &text);

struct Contract {
    bool found = false;
    QString memNo, roomNo;
};
// The member's active contract, the newest when there are several.
// Throws DbError.
Contract activeContract(const Db &db, const QString &memNo);

struct Member {
    QString custNo, custName, custCard;
};
// The customer of code whose stored gate-password hash verifies password;
// an empty stored password never does. At the entry gate (entry true) the
// customer must also hold an active contract. Throws DbError.
std::optional<Member> checkMember(const Db &db, const QString &code, const QString &password, bool entry);

struct Pass {
    QString custNo, custName, roomNo;
    QDateTime moment;
    bool in = true;   // time_in and fg_in_out "1"; else time_out and "0"
};
// Logs an accepted pass and returns its AUTO_NO. Throws DbError.
qint64 logPass(const Db &db, const Pass &pass);

}  // namespace GateStore
