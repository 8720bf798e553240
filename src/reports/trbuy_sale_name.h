#pragma once
#include "reports/sales_filter_window.h"

// The sales lines of a period by employee code, by the start of an
// employee's name, or of everyone.
class Trbuy_sale_name : public SalesFilterWindow {
    Q_OBJECT
public:
    explicit Trbuy_sale_name(QWidget *parent = nullptr);

protected:
    QString condition(int item, QVariantMap &params) const override;
    void takeFromRow(int row) override;
};
