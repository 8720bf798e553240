#pragma once
#include "reports/period_list_window.h"

// The purchase list: the purchase lines of a period, their totals, the two
// layouts and "Report_Buy.csv".
class Trbuy_sale_buy : public PeriodListWindow {
    Q_OBJECT
public:
    explicit Trbuy_sale_buy(QWidget *parent = nullptr);
};
