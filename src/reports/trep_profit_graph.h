#pragma once
#include "reports/report_window.h"

#include "common/money.h"

#include <QChartView>
#include <QPieSeries>

// Income and expense: the bills' and the purchases' totals of a date range,
// their difference, and a flat pie of the two.
class TRep_profit_Graph : public ReportWindow {
    Q_OBJECT
public:
    explicit TRep_profit_Graph(QWidget *parent = nullptr);

    QPushButton *SpeedButton3 = nullptr;   // "&ประมวลผล"
    QPushButton *SpeedButton1 = nullptr;   // "เ&ลิก"
    QLabel *Label7 = nullptr;              // "รายการซื้อ": the purchase total
    QLabel *Label6 = nullptr;              // "รายการขาย": the sales total
    QLabel *Label8 = nullptr;              // "กำไร - ขาดทุน"
    QChartView *Chart1 = nullptr;
    QPieSeries *Series1 = nullptr;

    Money purchaseTotal() const { return m_buy; }
    Money salesTotal() const { return m_sale; }
    // The sum of sum_total over table's rows in the period.
    static QString totalSql(const QString &table);

public slots:
    void SpeedButton3Click();
    void Picker1Click();
    void Picker1CloseUp();

protected:
    void firstActivation() override;

private:
    Money sumOf(const QString &table) const;

    Money m_buy, m_sale;
};
