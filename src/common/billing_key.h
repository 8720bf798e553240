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
