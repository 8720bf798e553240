#include "reports/trbuy_sale_buy.h"

Trbuy_sale_buy::Trbuy_sale_buy(QWidget *parent) : PeriodListWindow(&AppState::ReportModeBuySale, parent)
{
    setObjectName(QStringLiteral("rbuy_sale_buy"));
    build(nullptr, nullptr);
}
