#pragma once
#include "reports/income_window.h"

// The income from rooms: the paid bills' room lines.
class Trep_sale_room : public IncomeWindow {
    Q_OBJECT
public:
    explicit Trep_sale_room(QWidget *parent = nullptr);
};
