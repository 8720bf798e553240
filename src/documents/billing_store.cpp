/*
 * Builds and runs the billing statements on invoice. All of them share rangeCondition() and the
 * values from parameters(), so groups, whole list, bills and status update agree on which bills
 * are in range. A caller makes a Range, lists the groups, reads the bills of one key, and passes
 * the inv_no values it showed to setStatus(), which repeats the conditions of bills(). Only
 * setStatusOfListed() writes.
 */
#include "documents/billing_store.h"

#include "common/billing_key.h"
#include "platform/db.h"

namespace {

// The conditions every listing of a range shares; :mBegin, :mEnd, :mFg_Ok.
QString rangeCondition()
{
    // BETWEEN compares texts, so the bounds and the due date expression must both put the year
    // first; with the day first, 31/05 would sort after 01/06.
    return QStringLiteral("(%1) BETWEEN :mBegin AND :mEnd AND fg_ok = :mFg_Ok").arg(QLatin1String(kDueDateSortableSql));
}

// IS: bills stored without a key (NULL) are a group of their own.
const char *const kGroupBills = " AND p_bill IS :pbill AND ifnull(fg_bill, 0) <> 1";

} // namespace

BillingStore::Range BillingStore::rangeOf(const QString &fromDate, const QString &toDate, int status)
{
    return {SortableDate(fromDate), SortableDate(toDate), status};
}

// HAVING is there to bring in max(); without it cust_name could come from any bill of the key.
// total() gives 0 where sum() would give NULL.
QString BillingStore::groupsStatement()
{
    // A query with exactly one max() takes its bare columns (cust_name, and
    // cust_no for the order) from the row that holds it: the latest bill.
    return QStringLiteral("SELECT p_bill, cust_name,"
                          " total(CASE WHEN ifnull(fg_bill, 0) <> 1 THEN sum_total END) AS group_total"
                          " FROM invoice WHERE %1 GROUP BY p_bill HAVING max(inv_no) IS NOT NULL"
                          " ORDER BY cust_no, p_bill")
        .arg(rangeCondition());
}

QString BillingStore::wholeListStatement()
{
    return QStringLiteral("SELECT p_bill, sum_total FROM invoice WHERE %1 ORDER BY cust_no, inv_no")
        .arg(rangeCondition());
}

QString BillingStore::billsStatement()
{
    return QStringLiteral("SELECT * FROM invoice WHERE %1%2 ORDER BY inv_no").arg(rangeCondition(), QLatin1String(kGroupBills));
}

QVariantMap BillingStore::parameters(const Range &range)
{
    return {{QStringLiteral(":mBegin"), range.begin},
            {QStringLiteral(":mEnd"), range.end},
            {QStringLiteral(":mFg_Ok"), range.status}};
}

QVariantMap BillingStore::parameters(const Range &range, const QString &billingKey)
{
    QVariantMap p = parameters(range);
    p.insert(QStringLiteral(":pbill"), billingKey);
    return p;
}

DbRows BillingStore::groups(const Db &db, const Range &range) { return db.rows(groupsStatement(), parameters(range)); }

BillingStore::WholeList BillingStore::wholeList(const Db &db, const Range &range)
{
    WholeList list;
    const DbRows rows = db.rows(wholeListStatement(), parameters(range));
    list.count = int(rows.size());
    if (list.count > 0)
        list.firstKey = rows.value(0, 0).toString();
    // Each bill becomes cents before adding, so binary fractions do not build up: 0.10 and 0.20
    // add as 10 + 20 = 30.
    for (qsizetype r = 0; r < rows.size(); ++r)
        list.total += Money::centsOf(rows.value(r, 1).toDouble());
    return list;
}

DbRows BillingStore::bills(const Db &db, const Range &range, const QString &billingKey)
{
    return db.rows(billsStatement(), parameters(range, billingKey));
}

Money BillingStore::billsTotal(const DbRows &bills)
{
    Money total;
    // Found by name because bills() selects every column, in the table's own order.
    const int sum = bills.indexOf(u"sum_total");
    for (qsizetype r = 0; r < bills.size(); ++r)
        total += Money::centsOf(bills.value(r, sum).toDouble());
    return total;
}

int BillingStore::setStatusOfListed(const Db &db, const ListedRows &rows, const QStringList &listed,
                                    const QString &statusColumn, int status)
{
    // Table and column names cannot be bound, so they go in as text and must come from code, not
    // from user input. The brackets keep the key test in force even if the conditions contain an
    // OR.
    const QString update = QStringLiteral("UPDATE %1 SET %2 = :status WHERE %3 = :listedKey AND (%4)")
                               .arg(rows.table, statusColumn, rows.keyColumn, rows.conditions);
    QVariantMap p = rows.parameters;
    p.insert(QStringLiteral(":status"), status);
    // An update that throws leaves before commit(), so a partly changed list is not committed.
    Transaction t(db);
    int changed = 0;
    for (const QString &key : listed) {
        p.insert(QStringLiteral(":listedKey"), key);
        // Counts rows really changed. When setStatus() moves bills from 0 to 1, a key listed twice
        // counts once, as its row no longer meets fg_ok = 0.
        changed += db.execCount(update, p);
    }
    t.commit();
    return changed;
}

int BillingStore::setStatus(const Db &db, const Range &range, const QString &billingKey, const QStringList &listed, int status)
{
    const ListedRows rows{QStringLiteral("invoice"), QStringLiteral("inv_no"),
                          rangeCondition() + QLatin1String(kGroupBills), parameters(range, billingKey)};
    return setStatusOfListed(db, rows, listed, QStringLiteral("fg_ok"), status);
}

QString BillingStore::customerAddress(const Db &db, const QString &custNo)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT cust_add1, cust_add2, cust_add4, cust_zip FROM customer"
                                         " WHERE cust_no = :cust_no"),
                          {{QStringLiteral("cust_no"), custNo}});
    if (!q.next())
        return {};
    QString address = q.value(0).toString();
    // Empty parts add no blank: 12, an empty cust_add2, Town and 10110 give "12 Town 10110".
    for (int i = 1; i < 4; ++i) {
        const QString part = q.value(i).toString();
        if (!part.isEmpty())
            address += QLatin1Char(' ') + part;
    }
    return address;
}
