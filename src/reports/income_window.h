#pragma once
#include "reports/period_list_window.h"

#include "common/choice_group.h"

// The income windows: the paid sales lines of a period (fg_end "0") of one
// line kind, or of all, narrowed by the way the bill was paid, listed by
// room, bill and saving order. D sums the discounts of the listed bills,
// once each. They share "Report_Sale_Room.csv".
class IncomeWindow : public PeriodListWindow {
    Q_OBJECT
public:
    ChoiceGroup *RadioGroup1 = nullptr;   // "เงินสด", "เงินโอน", "บัตรเครดิต", "ทั้งหมด"

protected:
    // lineKind: the pro_type listed, -1 for every kind.
    IncomeWindow(QString AppState::*handOverValue, const QString &title, int lineKind, QWidget *parent);

    QString title() const override { return m_title; }
    QList<ReportListColumn> gridColumns() const override;
    QString headerColumns() const override { return QStringLiteral(", h.accessory_no"); }
    QString headerConditions(QVariantMap &params) const override;
    QString lineConditions(QVariantMap &params) const override;
    QString order() const override { return QStringLiteral("h.accessory_no, h.inv_no, l.auto"); }
    bool discountOfListedBills() const override { return true; }
    QPair<QString, QString> firstColumn() const override
    {
        return {QStringLiteral("accessory_no"), QStringLiteral("ห้องพัก")};
    }
    QString exportFile() const override { return QStringLiteral("Report_Sale_Room.csv"); }
    QString exportReportName() const override { return QStringLiteral("Report_Sale_Room .."); }

private:
    QString m_title;
    int m_lineKind;
};
