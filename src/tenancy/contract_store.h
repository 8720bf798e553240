#pragma once
#include <QDate>
#include <QString>
#include <QVariantMap>

class Db;

// The writes and tests of tenancy contracts (h_booking_detail) and the room
// use flag they keep. Every write that depends on a state tests that state
// inside its own write transaction, so two workstations cannot both win;
// none of them shows a box.
namespace ContractStore {

// The values a contract is saved with.
struct ContractInput {
    QString roomNo, contRef;
    double roomPrice = 0, bookEarn = 0, roomTax = 0;
    QString memNo, memName, memAdd1, memAdd2, memAdd4, memZip, memTel, memFax, memEmail;
    QString roomUnitCount, memCre;
    double memCom = 0;
    QDate begin, end;
    QString remark;
    bool active = true;   // fg_book "1"; an edit may end the contract with false
};

enum class Outcome {
    Done,
    RoomTaken,    // the room has an active contract already (or no such room)
    NotActive,    // the contract was ended (or removed) meanwhile
    Unpaid,       // an unpaid bill of the room exists
    HasBills,     // bills refer to the contract
};

struct AddResult {
    Outcome outcome = Outcome::Done;
    qint64 bookId = 0;
    QString memNo;          // the tenant code stored
    bool newTenant = false; // a customer row was added
};

// The room exists and its fg_use is not "1".
bool canContractRoom(const Db &db, const QString &roomNo);
// An active contract of the room, other than exceptBookId, whose period
// extended by the day after its end meets [start, end] (in either order).
bool periodOverlaps(const Db &db, const QString &roomNo, const QDate &start, const QDate &end, qint64 exceptBookId = 0);
// Bills of the room still to be paid (fg_end "1"), of any contract.
bool hasUnpaidBills(const Db &db, const QString &roomNo);
bool customerExists(const Db &db, const QString &custNo);

// Adds a contract and marks its room occupied, when the room is still not
// occupied. A tenant code with no customer row makes a new customer under
// the next customer code (group "B", discount 0). Throws DbError.
AddResult addContract(const Db &db, const ContractInput &in);

// Changes an active contract; its room and tenant row stay as they are.
// With in.active false the contract ends as on the close road: refused
// while a bill of the room is unpaid, released today, its bills closed and
// the room freed when no other active contract holds it. Throws DbError.
Outcome updateContract(const Db &db, qint64 bookId, const ContractInput &in, const QDate &today);

// Removes a contract that no bill refers to, and frees its room when no
// other active contract holds it. Throws DbError.
Outcome deleteContract(const Db &db, qint64 bookId);

// Ends an active contract: refused while a bill of the room is unpaid;
// closes the accounts of the contract's bills, frees the room (when no
// other active contract holds it), and stores the release day and the
// damage amount. Throws DbError.
Outcome closeContract(const Db &db, qint64 bookId, double claim, const QDate &today);

// The contract row (empty map when there is none); column names lower case.
QVariantMap contract(const Db &db, qint64 bookId);
// The customer row of a code (empty map when there is none); names lower case.
QVariantMap customer(const Db &db, const QString &custNo);
QString roomName(const Db &db, const QString &roomNo);

}  // namespace ContractStore
