#pragma once
#include "reports/report_window.h"

#include "common/choice_group.h"
#include "common/money.h"

// Best sellers and most bought: the lines of one side (sales: invoice1,
// purchases: order1) of every document, date and kind, one row per code
// and name as the lines carry them, in the chosen order (ties by code,
// then name), with their total value for the report.
class RankingWindow : public ReportWindow {
    Q_OBJECT
public:
    ChoiceGroup *RadioGroup1 = nullptr;   // "  จัดเรียงลำดับโดย  "
    QPushButton *SpeedButton3 = nullptr;  // "ประมวลผล"
    QPushButton *SpeedButton2 = nullptr;  // "รายงาน"
    QPushButton *SpeedButton1 = nullptr;  // "เลิก"

    // The sum of s_price over the rows last read.
    Money rankingTotal() const { return m_total; }
    QString rankingSql() const;

public slots:
    void SpeedButton3Click();
    void SpeedButton2Click();

protected:
    // sales: invoice1 with the four orders, else order1 with the first two.
    RankingWindow(bool sales, QWidget *parent);
    void FormCreate() override;
    void firstActivation() override;

private:
    bool m_sales;
    Money m_total;
};

class TBest_Sale : public RankingWindow {
    Q_OBJECT
public:
    explicit TBest_Sale(QWidget *parent = nullptr);
};

class TBest_Buy : public RankingWindow {
    Q_OBJECT
public:
    explicit TBest_Buy(QWidget *parent = nullptr);
};
