#pragma once
#include "reports/report_window.h"

#include "common/choice_group.h"
#include "common/money.h"

// The product margin: for every product the posted quantities received and
// issued, the balance, the purchase and sales values and their difference,
// worked out once a processing by grouped sums; the totals in Money.
class TRproduct_Budget : public ReportWindow {
    Q_OBJECT
public:
    explicit TRproduct_Budget(QWidget *parent = nullptr);

    ChoiceGroup *RadioGroup2 = nullptr;   // "  เรียงลำดับโดย  "
    QPushButton *SpeedButton3 = nullptr;  // "&ประมวลผล"
    QPushButton *SpeedButton2 = nullptr;  // "&รายงาน"
    QPushButton *SpeedButton1 = nullptr;  // "เ&ลิก"
    QLabel *Label6 = nullptr;             // "รวม"
    QLabel *Label8 = nullptr;             // the number of products listed
    QLabel *Label7 = nullptr;             // "รายการ"

    struct Totals {
        Money in, out, averIn, averOut;
        Money margin() const { return averOut - averIn; }
    };
    const Totals &totals() const { return m_totals; }
    QString marginSql() const;

public slots:
    void SpeedButton3Click();
    void SpeedButton2Click();

protected:
    void firstActivation() override;

private:
    Totals m_totals;
};
