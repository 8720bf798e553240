#pragma once
#include "common/money.h"
#include "platform/db_rows.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class Db;

// The reads and the one write of creditor billing over the purchases of
// `order0`: the credit purchases falling due in one month grouped by
// billing key (p_bill) and supplier, a group's purchases, the group's
// payment record, and the status (fg_ok) of a group's purchases. Shows no
// box; throws DbError.
namespace CreditorBillingStore {

// The period of the month and year boxes: the year's characters 3 and 4,
// then the month's text ("2550" and "07" give "5007").
QString periodKey(const QString &yearText, const QString &monthText);

// One group of the list: its key and its supplier code (suppliers whose
// codes were cut to the same key are groups of their own).
struct Group {
    QString billingKey;
    QString custNo;
};

// One row per key and supplier among the credit purchases (cust_cre not
// "สด") of the period, by key: p_bill, cust_no, s_total (the sum of
// sum_total, fg_bill 1 counted too) and supplier_name (cust_name of the
// supplier, empty without one).
DbRows groups(const Db &db, const QString &period);
// The groups' totals, each taken to four decimals, added.
Money groupsTotal(const DbRows &groups);
// True when the listing is the single row of an empty key, which the
// window reports instead of listing.
bool onlyAnEmptyKey(const DbRows &groups);

// The group of a listed row.
Group groupOf(const DbRow &groupRow);

// The group's credit purchases (cust_cre not "สด") with fg_bill not 1:
// every column, by inv_no.
DbRows documents(const Db &db, const Group &group);

// The group's payment record in pbill: every column; empty when none.
DbRows paymentRecord(const Db &db, const QString &billingKey);

// The name of the supplier of a code; empty without one.
QString supplierName(const Db &db, const QString &custNo);

// Sets fg_ok to status on the purchases of numbers (the list the user saw)
// that still meet the group's conditions, in one transaction, by the rule
// of every billing window (BillingStore::setStatusOfListed). Returns how
// many changed.
int setStatus(const Db &db, const Group &group, const QStringList &numbers, int status);

// The listings' statements and the values they are bound to, for a
// yardstick that runs them elsewhere.
QString groupsStatement();
QString documentsStatement();
QString paymentStatement();   // bound to :p_bill
QVariantMap parameters(const QString &period);
QVariantMap parameters(const Group &group);

}  // namespace CreditorBillingStore
