#include "reports/trep_sale_basic.h"

Trep_sale_basic::Trep_sale_basic(QWidget *parent) : IncomeWindow(nullptr, QStringLiteral("รายได้จากค่าสาธารณูปโภค"), 1, parent)
{
    setObjectName(QStringLiteral("rep_sale_basic"));
    build(RadioGroup1, nullptr);
}
