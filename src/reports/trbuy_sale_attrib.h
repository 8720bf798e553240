#pragma once
#include "reports/sales_filter_window.h"

// The sales lines of a period with one detail text, or all; "รายงาน 1" only.
class Trbuy_sale_attrib : public SalesFilterWindow {
    Q_OBJECT
public:
    explicit Trbuy_sale_attrib(QWidget *parent = nullptr);

protected:
    QList<ReportListColumn> gridColumns() const override;
    QString condition(int item, QVariantMap &params) const override;
    void takeFromRow(int row) override;
};
