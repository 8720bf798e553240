/*
 * Reads customers and contracts for the gate and writes accepted passes to in_out. checkMember()
 * decides whether a code and password may pass, asking activeContract() as well at the entry.
 * logPass() stores the moment through momentText(), and partsOf() takes such a text apart again,
 * so the two must keep to one format.
 */
#include "tenancy/gate_store.h"

#include "platform/db.h"
#include "platform/password_hash.h"

namespace GateStore {

QString momentText(const QDateTime &moment) { return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

MomentParts partsOf(const QString &text)
{
    const QStringView t(text);
    // The length and the five separators identify the form momentText() writes.
    // "2024-01-10T08:30:00" has 19 characters, with its date numbers at 0, 5 and 8 and its time
    // from 11, which gives 10 January 2024 and "08:30:00".
    const bool stored = t.size() == 19 && t[4] == u'-' && t[7] == u'-' && t[10] == u'T' && t[13] == u':'
                        && t[16] == u':';
    if (stored)
        return {QDate(t.mid(0, 4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt()), text.mid(11, 8)};
    // Anything else an older version may have left.
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    return {moment.date(), moment.time().toString(QStringLiteral("HH:mm:ss"))};
}

Contract activeContract(const Db &db, const QString &memNo)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT mem_no, room_no FROM h_booking_detail"
                                         " WHERE mem_no = :mem AND fg_book = '1' ORDER BY book_id DESC LIMIT 1"),
                          {{QStringLiteral(":mem"), memNo}});
    if (!q.next())
        return {};
    return {true, q.value(0).toString(), q.value(1).toString()};
}

std::optional<Member> checkMember(const Db &db, const QString &code, const QString &password, bool entry)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT cust_no, cust_name, cust_pass, cust_card FROM customer"
                                         " WHERE cust_no = :code LIMIT 1"),
                          {{QStringLiteral(":code"), code}});
    if (!q.next())
        return std::nullopt;
    const QString stored = q.value(2).toString();
    // An unknown code, an empty or wrong password and a missing contract all end in the same
    // nullopt, so the caller cannot tell them apart.
    if (stored.isEmpty() || password.isEmpty() || !PasswordHash::verify(stored, password))
        return std::nullopt;
    Member m{q.value(0).toString(), q.value(1).toString(), q.value(3).toString()};
    // The contract is asked for at the entry alone: a customer whose contract is no longer active
    // can still pass out.
    if (entry && !activeContract(db, m.custNo).found)
        return std::nullopt;
    return m;
}

qint64 logPass(const Db &db, const Pass &pass)
{
    const QString momentColumn = pass.in ? QStringLiteral("time_in") : QStringLiteral("time_out");
    // A column name cannot be a bound value, so it is put in by arg() from the two literals above;
    // the values themselves are bound. The other time column is left out of the row.
    QSqlQuery q = db.exec(QStringLiteral("INSERT INTO in_out (gate_id, access_no, cust_no, cust_name, room_no, %1,"
                                         " fg_in_out, status) VALUES ('1', '', :cust, :name, :room, :moment, :flag, '1')")
                              .arg(momentColumn),
                          {{QStringLiteral(":cust"), pass.custNo},
                           {QStringLiteral(":name"), pass.custName},
                           {QStringLiteral(":room"), pass.roomNo},
                           {QStringLiteral(":moment"), momentText(pass.moment)},
                           {QStringLiteral(":flag"), pass.in ? QStringLiteral("1") : QStringLiteral("0")}});
    return q.lastInsertId().toLongLong();
}

}  // namespace GateStore
