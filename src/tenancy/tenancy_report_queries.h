#pragma once
#include <QDate>
#include <QString>
#include <QVariantMap>

// The statements of the contract, room usage and unpaid-room reports, with
// their values to bind. The windows run them; the benchmark runs the same
// text beside them.
namespace TenancyReports {

struct Statement {
    QString sql;
    QVariantMap params;
};

// No room code equals it, so "every room" is one more condition of the same
// statement.
inline const QString kAllRooms = QStringLiteral("!rff14");

// Contracts whose start lies in [from, to], of one room or of all (room
// empty with oneRoom lists nothing). active: fg_book "1", else "0".
// order: 0 contract number, 1 room, 2 start date. Columns: book_id, room_no,
// mem_no, mem_name, room_name, room_price, book_beg, book_end, fg_book,
// book_earn, cont_claim.
Statement contracts(bool active, bool oneRoom, const QString &room, const QDate &from, const QDate &to, int order);

// Active contracts ending on or after from. order: 0 contract number,
// 1 room, 2 start date, 3 end date. Columns: book_id, room_no, mem_no,
// mem_name, room_name, room_price, book_beg, book_end.
Statement expiringContracts(const QDate &from, int order);

// One row per room line (pro_type 0) of a bill whose stay began in
// [from, to]. state: 0 account closed (fg_clear "0"), 1 in use ("1"),
// 2 all (fg_clear not "2"). order: 0 bill number, 1 room, 2 stay start.
// Columns: inv_no, inv_date, cust_no, cust_name, accessory_no, room_name,
// accessory_price, time_begin, time_end, fg_clear.
Statement roomUsage(bool oneRoom, const QString &room, int state, const QDate &from, const QDate &to, int order);

// Every unpaid bill (fg_end "1"), of any kind. order: 0 room, 1 bill
// number. Columns: accessory_no, inv_no, inv_date, sum_total.
Statement unpaidBills(int order);

// The lines of one bill in their order. Columns: pro_no, pro_name, pro_unit,
// attrib, total, pro_qty.
Statement billLines(const QString &invNo);

}  // namespace TenancyReports
