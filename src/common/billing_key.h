#pragma once
#include <QString>

// The billing group of a credit bill (invoice.p_bill): the two last digits
// of the due date's Buddhist year, the due month, then the customer code,
// so "05/08/2568" and "0000123" give "68080000123". The due date is the
// day/month/Buddhist-year text the bill stores.
QString BillingKey(const QString &dueDate, const QString &custNo);

// The billing number printed from a key: "68-08-" and the key from its
// sixth character on, so the first character of the customer code is left
// out ("68080000125" prints as "68-08-000125").
QString BillingNumber(const QString &billingKey);

// The due date of a bill (invoice.due_date, day/month/Buddhist year) as the
// text yyyymmdd, which orders and compares as the dates do. The billing
// windows compare ranges on it, and an index is built on this very
// expression, so statements must spell it exactly so.
inline constexpr const char *kDueDateSortableSql =
    "substr(due_date, 7, 4) || substr(due_date, 4, 2) || substr(due_date, 1, 2)";
// The document date (inv_date) as the same key: the report windows select a
// period on it, through an index on this very expression in invoice and
// order0.
inline constexpr const char *kInvDateSortableSql =
    "substr(inv_date, 7, 4) || substr(inv_date, 4, 2) || substr(inv_date, 1, 2)";
// The same for a date text in C++.
QString SortableDate(const QString &thaiDate);
