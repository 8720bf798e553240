#include "reports/trep_sale_sale.h"

Trep_sale_sale::Trep_sale_sale(QWidget *parent) : IncomeWindow(nullptr, QStringLiteral("รายได้จากการขายสินค้า"), 2, parent)
{
    setObjectName(QStringLiteral("rep_sale_sale"));
    build(RadioGroup1, nullptr);
}
