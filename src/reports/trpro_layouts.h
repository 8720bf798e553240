#pragma once
#include "common/money.h"
#include "platform/report/layout.h"

#include <QList>
#include <QVariantMap>

// The product report's three layouts, Letter portrait: 1 the list
// (QrPro1), 2 the list grouped by product (QrPro2), 3 the products alone
// (the grouped layout without its line heads, details and status legend).
// Rows carry inv_no, inv_date, pro_no, pro_name, pro_qty and price.
namespace TrProLayouts {

struct Data {
    QList<QVariantMap> rows;
    bool sales = false;
    QString from, to;           // the period's date texts
    QString groupField;         // layouts 2 and 3: pro_name or pro_no
    Money vat, amount;
};

report::Layout *make(int layout, const Data &data);

// A summary total: empty when 0, else with its sign.
QString totalText(Money m);

}  // namespace TrProLayouts
