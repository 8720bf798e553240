/*
 * Builds the SQL of creditor billing and runs it through Db. A month's key selects the groups,
 * groupOf turns a listed row back into a key and supplier, and that pair selects the purchases to
 * show or to mark. Listing and marking share one condition text, so what can be marked follows
 * what is listed.
 */
#include "purchasing/creditor_billing_store.h"

#include "common/billing_key.h"
#include "documents/billing_store.h"
#include "platform/db.h"


namespace {

// The credit purchases of the period; :mBegin and :mEnd both hold it, so
// the test is an equality on the key's first four characters.
QString periodCondition()
{
    // A row whose cust_cre is NULL drops out as well, since comparing NULL yields no true result.
    return QStringLiteral("(%1) BETWEEN :mBegin AND :mEnd AND cust_cre <> 'สด'").arg(QLatin1String(kBillingPeriodSql));
}

// A group's credit purchases; a NULL fg_bill counts as not 1. Its key
// holds its period.
QString groupCondition()
{
    return QStringLiteral("p_bill = :p_bill AND cust_no = :cust_no AND cust_cre <> 'สด' AND ifnull(fg_bill, 0) <> 1");
}

} // namespace

QString CreditorBillingStore::periodKey(const QString &yearText, const QString &monthText)
{
    // Never a null text: that would be bound as NULL, which no key equals.
    return QStringLiteral("%1%2").arg(yearText.mid(2, 2), monthText);
}

QString CreditorBillingStore::groupsStatement()
{
    // total() gives 0.0 where sum() would give NULL. The supplier name is a subquery and not a
    // join, so a group whose supplier is not registered still gets its row.
    return QStringLiteral("SELECT p_bill, cust_no, total(sum_total) AS s_total,"
                          " ifnull((SELECT s.cust_name FROM supply s WHERE s.cust_no = o.cust_no), '') AS supplier_name"
                          " FROM order0 o WHERE %1 GROUP BY p_bill, cust_no ORDER BY p_bill, cust_no")
        .arg(periodCondition());
}

QString CreditorBillingStore::documentsStatement()
{
    return QStringLiteral("SELECT * FROM order0 WHERE %1 ORDER BY inv_no").arg(groupCondition());
}

QVariantMap CreditorBillingStore::parameters(const QString &period)
{
    // Both ends of the BETWEEN take the same key, which narrows the range to one month.
    return {{QStringLiteral(":mBegin"), period}, {QStringLiteral(":mEnd"), period}};
}

QVariantMap CreditorBillingStore::parameters(const Group &group)
{
    return {{QStringLiteral(":p_bill"), group.billingKey}, {QStringLiteral(":cust_no"), group.custNo}};
}

DbRows CreditorBillingStore::groups(const Db &db, const QString &period)
{
    return db.rows(groupsStatement(), parameters(period));
}

Money CreditorBillingStore::groupsTotal(const DbRows &groups)
{
    // Each double becomes Money before it is added, so binary fractions do not pile up over the
    // rows.
    Money total;
    const int column = groups.indexOf(u"s_total");
    for (qsizetype r = 0; r < groups.size(); ++r)
        total += Money::fromDouble(groups.value(r, column).toDouble());
    return total;
}

bool CreditorBillingStore::onlyAnEmptyKey(const DbRows &groups)
{
    // A NULL key reads as empty text too. An empty key listed beside other groups gives false.
    return groups.size() == 1 && groups.value(0, u"p_bill").toString().isEmpty();
}

CreditorBillingStore::Group CreditorBillingStore::groupOf(const DbRow &groupRow)
{
    return {groupRow.value(u"p_bill").toString(), groupRow.value(u"cust_no").toString()};
}

DbRows CreditorBillingStore::documents(const Db &db, const Group &group)
{
    return db.rows(documentsStatement(), parameters(group));
}

QString CreditorBillingStore::paymentStatement()
{
    // With several records under one key, the one with the lowest AUTO is taken.
    return QStringLiteral("SELECT * FROM pbill WHERE P_BILL = :p_bill ORDER BY AUTO LIMIT 1");
}

DbRows CreditorBillingStore::paymentRecord(const Db &db, const QString &billingKey)
{
    return db.rows(paymentStatement(), {{QStringLiteral(":p_bill"), billingKey}});
}

QString CreditorBillingStore::supplierName(const Db &db, const QString &custNo)
{
    return db.scalar(QStringLiteral("SELECT cust_name FROM supply WHERE cust_no = :cust_no"),
                     {{QStringLiteral(":cust_no"), custNo}})
        .toString();
}

int CreditorBillingStore::setStatus(const Db &db, const Group &group, const QStringList &numbers, int status)
{
    // Repeating the group's condition in the write leaves out a purchase that has become cash or
    // got fg_bill 1 since it was listed.
    const BillingStore::ListedRows rows{QStringLiteral("order0"), QStringLiteral("inv_no"), groupCondition(), parameters(group)};
    return BillingStore::setStatusOfListed(db, rows, numbers, QStringLiteral("fg_ok"), status);
}
