#pragma once
#include "reports/period_list_window.h"

#include <QComboBox>

// The sales lines of a period for every room or one, with "Report_Sale.csv".
class Trbuy_sale_room : public PeriodListWindow {
    Q_OBJECT
public:
    explicit Trbuy_sale_room(QWidget *parent = nullptr);

    QComboBox *ComboBox2 = nullptr;   // "ต้องการดู ห้องพัก": "ทั้งหมด", then the rooms

protected:
    void firstActivation() override;
    QList<ReportListColumn> gridColumns() const override;
    QString headerColumns() const override { return QStringLiteral(", h.accessory_no"); }
    QString headerConditions(QVariantMap &params) const override;
    QString order() const override { return QStringLiteral("h.accessory_no, h.inv_no, l.auto"); }
    QPair<QString, QString> firstColumn() const override
    {
        return {QStringLiteral("accessory_no"), QStringLiteral("ห้องพัก")};
    }
    QString exportFile() const override { return QStringLiteral("Report_Sale.csv"); }
    QString exportReportName() const override { return QStringLiteral("Report_Sale .."); }
};
