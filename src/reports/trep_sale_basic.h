#pragma once
#include "reports/income_window.h"

// The income from utilities: the paid bills' utility lines.
class Trep_sale_basic : public IncomeWindow {
    Q_OBJECT
public:
    explicit Trep_sale_basic(QWidget *parent = nullptr);
};
