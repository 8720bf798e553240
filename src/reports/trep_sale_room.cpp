#include "reports/trep_sale_room.h"

Trep_sale_room::Trep_sale_room(QWidget *parent) : IncomeWindow(&AppState::ReportModeIncome, QStringLiteral("รายได้จากห้องพัก"), 0, parent)
{
    setObjectName(QStringLiteral("rep_sale_room"));
    build(RadioGroup1, nullptr);
}
