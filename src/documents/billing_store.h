#pragma once
#include "common/money.h"
#include "platform/db_rows.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class Db;

// The reads and the one write of debtor billing over the bills of
// `invoice`: billing groups by their key (p_bill) among the bills due in a
// range with one collection status (fg_ok), their bills, and the status
// change of a whole group. Shows no box; throws DbError.
namespace BillingStore {

// Bills due from begin to end, both included, compared as yyyymmdd texts,
// whose fg_ok is status. A status of -1 (no filter chosen) matches nothing.
struct Range {
    QString begin, end;   // yyyymmdd
    int status = -1;
};
// The range of two date texts (day/month/Buddhist year).
Range rangeOf(const QString &fromDate, const QString &toDate, int status);

// One row per billing key: p_bill, and cust_name of the key's latest bill
// (highest inv_no), so a customer renamed between bills is one group;
// group_total, the sum of sum_total over the key's bills with fg_bill not
// 1 (0 when there are none). Ordered by the latest bill's cust_no.
DbRows groups(const Db &db, const Range &range);

// Every bill of the range (fg_bill not looked at), ordered by cust_no, as
// the window uses it: how many, the first one's key, and the total with
// each bill in cents.
struct WholeList {
    int count = 0;
    QString firstKey;
    Money total;
};
WholeList wholeList(const Db &db, const Range &range);

// The bills of one group with fg_bill not 1: every column, by inv_no.
// A null key is the group of the bills stored without one.
DbRows bills(const Db &db, const Range &range, const QString &billingKey);

// The total of bills read by bills(), each bill's sum_total in cents.
Money billsTotal(const DbRows &bills);

// The status save of a billing window, the rule every such window keeps:
// it changes exactly the rows the user saw in the list on screen (listed,
// their keys) that still meet the list's own conditions when it runs, each
// tested by its update inside one transaction. A row another workstation
// saved meanwhile that would now be listed is not touched; nor is a listed
// row changed meanwhile so that it no longer meets the conditions.
struct ListedRows {
    QString table;          // e.g. invoice
    QString keyColumn;      // e.g. inv_no, bound as :listedKey
    QString conditions;     // the list's WHERE, over parameters
    QVariantMap parameters;
};
// Sets statusColumn := status on those rows; how many changed.
int setStatusOfListed(const Db &db, const ListedRows &rows, const QStringList &listed, const QString &statusColumn,
                      int status);

// Sets fg_ok of the group's bills listed on screen (their inv_no) to
// status: setStatusOfListed under the conditions of bills(). Returns how
// many changed.
int setStatus(const Db &db, const Range &range, const QString &billingKey, const QStringList &listed, int status);

// The statements of the listings above and the values they are bound to,
// for a yardstick that runs them elsewhere.
QString groupsStatement();
QString wholeListStatement();
QString billsStatement();
QVariantMap parameters(const Range &range);
QVariantMap parameters(const Range &range, const QString &billingKey);   // billsStatement

// The address line of a customer: cust_add1, then cust_add2, cust_add4 and
// cust_zip each after one blank when not empty; empty without the row.
QString customerAddress(const Db &db, const QString &custNo);

}  // namespace BillingStore
