#pragma once
#include "reports/income_window.h"

// The income from goods and services: the paid bills' goods lines.
class Trep_sale_sale : public IncomeWindow {
    Q_OBJECT
public:
    explicit Trep_sale_sale(QWidget *parent = nullptr);
};
