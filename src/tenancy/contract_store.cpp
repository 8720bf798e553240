/*
 * Keeps the contract rows in h_booking_detail, the occupied flag of rooms in accessory and the
 * state of bills in invoice in step. Each write opens a transaction, tests the state it depends
 * on, changes the tables and commits last; a return before the commit leaves nothing changed, and
 * refusals come back as an Outcome. Closing a contract and ending it through an edit share
 * endContract, which shares freeRoom with deletion, so the rule for when a room becomes free
 * stands in one place.
 */
#include "tenancy/contract_store.h"

#include "common/customer_code.h"
#include "common/kelufunc.h"
#include "platform/db.h"

#include <QSqlRecord>

namespace ContractStore {

namespace {

// The same "1" marks an active contract in fg_book and an occupied room in fg_use.
const QString kActive = QStringLiteral("1");

// ISO text sorts in date order, which lets periodOverlaps compare dates as strings.
QString isoDate(const QDate &d) { return d.toString(Qt::ISODate); }

// Reads at most one row. Names are lower-cased so that lookups such as "fg_book" work whatever
// case the driver reports; no row gives an empty map, which the callers test as "not found".
QVariantMap rowOf(QSqlQuery &q)
{
    QVariantMap row;
    if (!q.next())
        return row;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        row.insert(r.fieldName(i).toLower(), r.value(i));
    return row;
}

// The values shared by the insert and the update.
QVariantMap contractParams(const ContractInput &in)
{
    // Each date is stored twice: book_beg and book_end as ISO text for comparing, tbook_beg and
    // tbook_end as Thai text. The keys must match the placeholders of both statements; fg_book is
    // left out because the insert sets it and only endContract changes it afterwards.
    return {
        {QStringLiteral(":room_no"), in.roomNo},
        {QStringLiteral(":cont_ref"), in.contRef},
        {QStringLiteral(":room_price"), in.roomPrice},
        {QStringLiteral(":book_earn"), in.bookEarn},
        {QStringLiteral(":room_tax"), in.roomTax},
        {QStringLiteral(":mem_no"), in.memNo},
        {QStringLiteral(":mem_name"), in.memName},
        {QStringLiteral(":mem_add1"), in.memAdd1},
        {QStringLiteral(":mem_add2"), in.memAdd2},
        {QStringLiteral(":mem_add4"), in.memAdd4},
        {QStringLiteral(":mem_zip"), in.memZip},
        {QStringLiteral(":mem_tel"), in.memTel},
        {QStringLiteral(":mem_fax"), in.memFax},
        {QStringLiteral(":mem_email"), in.memEmail},
        {QStringLiteral(":room_unit_count"), in.roomUnitCount},
        {QStringLiteral(":mem_cre"), in.memCre},
        {QStringLiteral(":mem_com"), in.memCom},
        {QStringLiteral(":book_beg"), isoDate(in.begin)},
        {QStringLiteral(":book_end"), isoDate(in.end)},
        {QStringLiteral(":tbook_beg"), ThaiDateText(in.begin)},
        {QStringLiteral(":tbook_end"), ThaiDateText(in.end)},
        {QStringLiteral(":book_rem"), in.remark},
    };
}

// Frees the room unless another active contract still holds it.
void freeRoom(const Db &db, const QString &roomNo, qint64 endedBookId)
{
    // The ending contract is left out by its id because endContract calls this while that row is
    // still active; without the exclusion it would keep its own room occupied. Any other active
    // contract of the room leaves the flag as it is.
    db.exec(QStringLiteral("UPDATE accessory SET fg_use = '0' WHERE accessory_no = :room AND NOT EXISTS"
                           " (SELECT 1 FROM h_booking_detail WHERE room_no = :room AND fg_book = :active AND book_id <> :id)"),
            {{QStringLiteral(":room"), roomNo}, {QStringLiteral(":active"), kActive}, {QStringLiteral(":id"), endedBookId}});
}

// The common end of a contract: the bills of the contract closed, the room
// freed, the release day and damage stored. The caller holds the
// transaction and has tested the state.
void endContract(const Db &db, qint64 bookId, const QString &roomNo, const QDate &today)
{
    // Touches the bills of this contract alone, although the unpaid test before it covers the
    // whole room. The damage amount is not written here: closeContract stores it afterwards.
    db.exec(QStringLiteral("UPDATE invoice SET fg_end = '0', fg_clear = '0' WHERE accessory_no = :room AND book_id = :id"),
            {{QStringLiteral(":room"), roomNo}, {QStringLiteral(":id"), bookId}});
    freeRoom(db, roomNo, bookId);
    db.exec(QStringLiteral("UPDATE h_booking_detail SET book_release = :today, fg_book = '0' WHERE book_id = :id"),
            {{QStringLiteral(":today"), isoDate(today)}, {QStringLiteral(":id"), bookId}});
}

} // namespace

// A room whose fg_use is null reads as an empty string and counts as free; a room that doesn't
// exist gives false. The answer can be out of date by the time of saving, so addContract tests the
// flag again.
bool canContractRoom(const Db &db, const QString &roomNo)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT fg_use FROM accessory WHERE accessory_no = :room"), {{QStringLiteral(":room"), roomNo}});
    return q.next() && q.value(0).toString() != kActive;
}

bool periodOverlaps(const Db &db, const QString &roomNo, const QDate &start, const QDate &end, qint64 exceptBookId)
{
    // Puts the two days in order, so that swapped start and end dates still describe the same
    // period.
    const QDate lo = qMin(start, end);
    const QDate hi = qMax(start, end);
    // Two periods meet when each starts no later than the other ends. The stored end is extended
    // by a day, so a contract ending on the 10th clashes with a start on the 11th but not with one
    // on the 12th. Passing the contract's own id keeps an edit from clashing with itself.
    return db.scalar(QStringLiteral("SELECT count(*) FROM h_booking_detail WHERE room_no = :room AND fg_book = :active"
                                    " AND book_id <> :self AND :lo <= date(book_end, '+1 day') AND :hi >= book_beg"),
                     {{QStringLiteral(":room"), roomNo},
                      {QStringLiteral(":active"), kActive},
                      {QStringLiteral(":self"), exceptBookId},
                      {QStringLiteral(":lo"), isoDate(lo)},
                      {QStringLiteral(":hi"), isoDate(hi)}})
               .toInt()
        > 0;
}

bool hasUnpaidBills(const Db &db, const QString &roomNo)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM invoice WHERE accessory_no = :room AND fg_end = '1'"),
                     {{QStringLiteral(":room"), roomNo}})
               .toInt()
        > 0;
}

bool customerExists(const Db &db, const QString &custNo)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM customer WHERE cust_no = :no"), {{QStringLiteral(":no"), custNo}}).toInt() > 0;
}

AddResult addContract(const Db &db, const ContractInput &in)
{
    AddResult result;
    Transaction tx(db);
    // Tests and takes the room in a single statement: of two workstations, the second finds the
    // flag set and changes no row. The IS NULL branch is needed because in SQL NULL <> '1' is not
    // true, which would refuse a room whose flag was never set. A missing room also changes no row
    // and is reported as RoomTaken.
    const int taken = db.execCount(QStringLiteral("UPDATE accessory SET fg_use = :active WHERE accessory_no = :room"
                                                  " AND (fg_use IS NULL OR fg_use <> :active)"),
                                   {{QStringLiteral(":active"), kActive}, {QStringLiteral(":room"), in.roomNo}});
    if (taken != 1) {
        result.outcome = Outcome::RoomTaken;
        return result;   // rolled back
    }
    // Works on a copy, since a new tenant gets another code and the contract row must carry that
    // code rather than the one passed in.
    ContractInput row = in;
    if (!customerExists(db, row.memNo)) {
        // The unknown code is dropped, not stored; the caller learns the new one from
        // result.memNo. Being in the same transaction, the customer row disappears too if the
        // contract insert fails.
        row.memNo = NextCustomerCode(db);
        row.memCom = 0;
        db.exec(QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip,"
                               " cust_tel, cust_fax, cust_email, cust_cre, cust_com, cust_disc, cust_group)"
                               " VALUES (:no, :name, :add1, :add2, :add4, :zip, :tel, :fax, :email, :cre, :com, 0, 'B')"),
                {{QStringLiteral(":no"), row.memNo},
                 {QStringLiteral(":name"), row.memName},
                 {QStringLiteral(":add1"), row.memAdd1},
                 {QStringLiteral(":add2"), row.memAdd2},
                 {QStringLiteral(":add4"), row.memAdd4},
                 {QStringLiteral(":zip"), row.memZip},
                 {QStringLiteral(":tel"), row.memTel},
                 {QStringLiteral(":fax"), row.memFax},
                 {QStringLiteral(":email"), row.memEmail},
                 {QStringLiteral(":cre"), row.memCre},
                 {QStringLiteral(":com"), row.memCom}});
        result.newTenant = true;
    }
    // A new contract is stored as active whatever in.active says.
    QSqlQuery q = db.exec(
        QStringLiteral("INSERT INTO h_booking_detail (room_no, cont_ref, room_price, book_earn, room_tax, mem_no, mem_name,"
                       " mem_add1, mem_add2, mem_add4, mem_zip, mem_tel, mem_fax, mem_email, room_unit_count, mem_cre,"
                       " mem_com, book_beg, book_end, tbook_beg, tbook_end, fg_book, book_rem)"
                       " VALUES (:room_no, :cont_ref, :room_price, :book_earn, :room_tax, :mem_no, :mem_name, :mem_add1,"
                       " :mem_add2, :mem_add4, :mem_zip, :mem_tel, :mem_fax, :mem_email, :room_unit_count, :mem_cre,"
                       " :mem_com, :book_beg, :book_end, :tbook_beg, :tbook_end, '1', :book_rem)"),
        contractParams(row));
    // Read straight after the insert, before another one could replace the last id.
    result.bookId = q.lastInsertId().toLongLong();
    result.memNo = row.memNo;
    tx.commit();
    return result;
}

Outcome updateContract(const Db &db, qint64 bookId, const ContractInput &in, const QDate &today)
{
    Transaction tx(db);
    const QVariantMap stored = contract(db, bookId);
    // Tested inside the transaction, so a contract ended elsewhere since the window loaded it is
    // refused instead of being overwritten.
    if (stored.isEmpty() || stored.value(QStringLiteral("fg_book")).toString() != kActive)
        return Outcome::NotActive;
    // The stored room, not the one in the input, is tested for unpaid bills and freed when the
    // contract ends.
    const QString room = stored.value(QStringLiteral("room_no")).toString();
    // Unpaid bills block only an edit that ends the contract; an ordinary edit goes through. The
    // test is by room, so an unpaid bill of an earlier contract blocks it too.
    if (!in.active && hasUnpaidBills(db, room))
        return Outcome::Unpaid;

    QVariantMap params = contractParams(in);
    // Replaces the value contractParams put under this key, so an edit stores 0 whatever in.memCom
    // holds.
    params.insert(QStringLiteral(":mem_com"), 0.0);
    params.insert(QStringLiteral(":id"), bookId);
    db.exec(QStringLiteral("UPDATE h_booking_detail SET room_no = :room_no, cont_ref = :cont_ref, room_price = :room_price,"
                           " book_earn = :book_earn, room_tax = :room_tax, mem_no = :mem_no, mem_name = :mem_name,"
                           " mem_add1 = :mem_add1, mem_add2 = :mem_add2, mem_add4 = :mem_add4, mem_zip = :mem_zip,"
                           " mem_tel = :mem_tel, mem_fax = :mem_fax, mem_email = :mem_email,"
                           " room_unit_count = :room_unit_count, mem_cre = :mem_cre, mem_com = :mem_com,"
                           " book_beg = :book_beg, book_end = :book_end, tbook_beg = :tbook_beg, tbook_end = :tbook_end,"
                           " book_rem = :book_rem WHERE book_id = :id"),
            params);
    // The update above leaves fg_book alone; the change of state is made here, in the same
    // transaction, so the edit and the end are stored together or not at all.
    if (!in.active)
        endContract(db, bookId, room, today);
    tx.commit();
    return Outcome::Done;
}

// Unlike an edit or a close, this accepts a contract that has already ended; NotActive here means
// there is no such row. One bill of the contract is enough to refuse, paid or not.
Outcome deleteContract(const Db &db, qint64 bookId)
{
    Transaction tx(db);
    // The row must be read before the delete, as freeRoom needs its room number afterwards.
    const QVariantMap stored = contract(db, bookId);
    if (stored.isEmpty())
        return Outcome::NotActive;
    if (db.scalar(QStringLiteral("SELECT count(*) FROM invoice WHERE book_id = :id"), {{QStringLiteral(":id"), bookId}}).toInt() > 0)
        return Outcome::HasBills;
    db.exec(QStringLiteral("DELETE FROM h_booking_detail WHERE book_id = :id"), {{QStringLiteral(":id"), bookId}});
    freeRoom(db, stored.value(QStringLiteral("room_no")).toString(), bookId);
    tx.commit();
    return Outcome::Done;
}

Outcome closeContract(const Db &db, qint64 bookId, double claim, const QDate &today)
{
    Transaction tx(db);
    const QVariantMap stored = contract(db, bookId);
    if (stored.isEmpty() || stored.value(QStringLiteral("fg_book")).toString() != kActive)
        return Outcome::NotActive;
    const QString room = stored.value(QStringLiteral("room_no")).toString();
    // Refuses before anything is written, so closing never marks an unpaid bill of the room as
    // closed.
    if (hasUnpaidBills(db, room))
        return Outcome::Unpaid;
    endContract(db, bookId, room, today);
    // The claim is stored as given, in the same transaction as the end of the contract.
    db.exec(QStringLiteral("UPDATE h_booking_detail SET cont_claim = :claim WHERE book_id = :id"),
            {{QStringLiteral(":claim"), claim}, {QStringLiteral(":id"), bookId}});
    tx.commit();
    return Outcome::Done;
}

// The writes call this inside their transaction to read the current state. It selects all columns,
// so a column added to the table appears in the map without a change here.
QVariantMap contract(const Db &db, qint64 bookId)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM h_booking_detail WHERE book_id = :id"), {{QStringLiteral(":id"), bookId}});
    return rowOf(q);
}

QVariantMap customer(const Db &db, const QString &custNo)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM customer WHERE cust_no = :no"), {{QStringLiteral(":no"), custNo}});
    return rowOf(q);
}

// An unknown room and a room with a null name both give an empty string, so this can't serve to
// test whether a room exists.
QString roomName(const Db &db, const QString &roomNo)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT accessory_name FROM accessory WHERE accessory_no = :room"),
                                 {{QStringLiteral(":room"), roomNo}});
    return v.isNull() ? QString() : v.toString();
}

}  // namespace ContractStore
