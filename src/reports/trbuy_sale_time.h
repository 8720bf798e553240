#pragma once
#include "reports/sales_filter_window.h"

// The sales lines of a period at a time of day or at any time.
class Trbuy_sale_time : public SalesFilterWindow {
    Q_OBJECT
public:
    explicit Trbuy_sale_time(QWidget *parent = nullptr);

protected:
    QString condition(int item, QVariantMap &params) const override;
    void takeFromRow(int row) override;
};
