#pragma once
#include "reports/report_window.h"

#include "common/choice_group.h"
#include "common/stock_on_hand.h"

// The reorder-point report: the stock-tracked products whose quantity on
// hand, from the stock sums read when the window was made, is below their
// reorder level.
class TPoint : public ReportWindow {
    Q_OBJECT
public:
    explicit TPoint(QWidget *parent = nullptr);

    ChoiceGroup *RadioGroup1 = nullptr;   // "  จัดเรียงลำดับโดย  "
    QPushButton *SpeedButton1 = nullptr;  // "&รายงาน"
    QPushButton *SpeedButton2 = nullptr;  // "เ&ลิก"

    // The products the report lists, in the chosen order, each with
    // m_pro_total. Throws DbError.
    QList<QVariantMap> listedProducts() const;

public slots:
    void SpeedButton1Click();

protected:
    void FormCreate() override;
    void firstActivation() override;

private:
    StockSums m_sums;
};
