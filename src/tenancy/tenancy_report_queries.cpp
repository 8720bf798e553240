/*
 * Builds the SQL text and the bound values of the tenancy reports without running anything. Each
 * function returns a Statement whose map has one entry for each placeholder in its text, so the
 * two must be changed together. Dates, room codes and bill numbers travel as bound values; only
 * column names and conditions fixed in this code are put into the text. The helpers at the top
 * supply the date format, the sort order and the room condition.
 */
#include "tenancy/tenancy_report_queries.h"

#include <QStringList>

namespace TenancyReports {

namespace {

// Gives text such as 2024-03-05, where text order equals date order, so BETWEEN and >= work on it.
// An invalid date becomes an empty string.
QString iso(const QDate &d) { return d.toString(Qt::ISODate); }

// The order of a choice; the key comes last so that equal values keep one order.
QString orderBy(const QStringList &columns, int choice, const QString &key)
{
    // A choice outside the list falls back to the first column, so columns must not be empty. In
    // contracts, order 1 gives "h.room_no, h.book_id", order 0 gives just "h.book_id", and order 9
    // gives the same as 0.
    const QString column = columns.value(choice, columns.first());
    return column == key ? column : column + QStringLiteral(", ") + key;
}

// Both forms use :room, so the caller binds one value either way: the room's code or kAllRooms. A
// row whose column is NULL meets neither form and is left out even when every room is asked for.
QString roomCondition(const QString &column, bool oneRoom)
{
    return column + (oneRoom ? QStringLiteral(" = :room") : QStringLiteral(" <> :room"));
}

}  // namespace

Statement contracts(bool active, bool oneRoom, const QString &room, const QDate &from, const QDate &to, int order)
{
    // The LEFT JOIN keeps a contract whose room is not in accessory; its room_name is then NULL.
    // BETWEEN includes both end dates.
    return {QStringLiteral("SELECT h.book_id, h.room_no, h.mem_no, h.mem_name, a.accessory_name AS room_name,"
                           " h.room_price, h.book_beg, h.book_end, h.fg_book, h.book_earn, h.cont_claim"
                           " FROM h_booking_detail h LEFT JOIN accessory a ON a.accessory_no = h.room_no"
                           " WHERE h.fg_book = :flag AND h.book_beg BETWEEN :from AND :to AND %1 ORDER BY %2")
                .arg(roomCondition(QStringLiteral("h.room_no"), oneRoom),
                     orderBy({QStringLiteral("h.book_id"), QStringLiteral("h.room_no"), QStringLiteral("h.book_beg")},
                             order, QStringLiteral("h.book_id"))),
            {{QStringLiteral(":flag"), active ? QStringLiteral("1") : QStringLiteral("0")},
             {QStringLiteral(":from"), iso(from)},
             {QStringLiteral(":to"), iso(to)},
             {QStringLiteral(":room"), oneRoom ? room : kAllRooms}}};
}

// There is no upper date and no room filter: contracts flagged "1" that end on from itself are
// listed, as are those ending at any later time.
Statement expiringContracts(const QDate &from, int order)
{
    return {QStringLiteral("SELECT h.book_id, h.room_no, h.mem_no, h.mem_name, a.accessory_name AS room_name,"
                           " h.room_price, h.book_beg, h.book_end"
                           " FROM h_booking_detail h LEFT JOIN accessory a ON a.accessory_no = h.room_no"
                           " WHERE h.fg_book = :flag AND h.book_end >= :from ORDER BY %1")
                .arg(orderBy({QStringLiteral("h.book_id"), QStringLiteral("h.room_no"), QStringLiteral("h.book_beg"),
                              QStringLiteral("h.book_end")},
                             order, QStringLiteral("h.book_id"))),
            {{QStringLiteral(":flag"), QStringLiteral("1")}, {QStringLiteral(":from"), iso(from)}}};
}

Statement roomUsage(bool oneRoom, const QString &room, int state, const QDate &from, const QDate &to, int order)
{
    // The stay start is compared as a date whether the bill stored a date
    // or a date-time; the index on the same expression serves the range.
    const QString stateCondition = state == 2 ? QStringLiteral("i.fg_clear <> :state") : QStringLiteral("i.fg_clear = :state");
    const QString stateValue = state == 0 ? QStringLiteral("0") : state == 1 ? QStringLiteral("1") : QStringLiteral("2");
    // The inner join yields a row for each matching line of invoice1, so a bill with two room
    // lines appears twice and one without any is not listed. Since such rows share inv_no, l.auto
    // is added as the last sort key to keep their order fixed.
    return {QStringLiteral("SELECT i.inv_no, i.inv_date, i.cust_no, i.cust_name, i.accessory_no,"
                           " a.accessory_name AS room_name, i.accessory_price, i.time_begin, i.time_end, i.fg_clear"
                           " FROM invoice i JOIN invoice1 l ON l.inv_no = i.inv_no"
                           " LEFT JOIN accessory a ON a.accessory_no = i.accessory_no"
                           " WHERE date(i.time_begin) BETWEEN :from AND :to AND l.pro_type = 0 AND %1 AND %2"
                           " ORDER BY %3")
                .arg(roomCondition(QStringLiteral("i.accessory_no"), oneRoom), stateCondition,
                     orderBy({QStringLiteral("i.inv_no"), QStringLiteral("i.accessory_no"), QStringLiteral("i.time_begin")},
                             order, QStringLiteral("i.inv_no")) + QStringLiteral(", l.auto")),
            {{QStringLiteral(":from"), iso(from)},
             {QStringLiteral(":to"), iso(to)},
             {QStringLiteral(":room"), oneRoom ? room : kAllRooms},
             {QStringLiteral(":state"), stateValue}}};
}

Statement unpaidBills(int order)
{
    // Order 0 sorts by room and then by bill number, so several unpaid bills of one room stand
    // together in a steady order.
    return {QStringLiteral("SELECT accessory_no, inv_no, inv_date, sum_total FROM invoice WHERE fg_end = :unpaid"
                           " ORDER BY %1")
                .arg(orderBy({QStringLiteral("accessory_no"), QStringLiteral("inv_no")}, order, QStringLiteral("inv_no"))),
            {{QStringLiteral(":unpaid"), QStringLiteral("1")}}};
}

// Sorting by auto fixes the order of the lines; a number that matches no bill gives an empty
// result, not an error.
Statement billLines(const QString &invNo)
{
    return {QStringLiteral("SELECT pro_no, pro_name, pro_unit, attrib, total, pro_qty FROM invoice1 WHERE inv_no = :no"
                           " ORDER BY auto"),
            {{QStringLiteral(":no"), invNo}}};
}

}  // namespace TenancyReports
