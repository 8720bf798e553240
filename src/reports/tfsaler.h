#pragma once
#include "common/money.h"
#include "reports/report_window.h"

#include <QComboBox>
#include <QGroupBox>

class ChoiceGroup;
class ReportTotals;

// Employee sales and commission: the bills of a period by their date or
// their due date, for every salesperson or one, each with the commission at
// its salesperson's rate as the employee register holds it now.
class TfSaleR : public ReportWindow {
    Q_OBJECT
public:
    enum Basis { ByServiceDate, ByDueDate };
    enum Total { Sales, Commission };

    explicit TfSaleR(QWidget *parent = nullptr);

    ChoiceGroup *RadioGroup2 = nullptr;  // " เลือกตาม"
    ChoiceGroup *RadioGroup1 = nullptr;  // " แสดง "
    QGroupBox *GroupBox1 = nullptr;      // " ชื่อพนักงานต้องการให้แสดง "
    QComboBox *ComboBox1 = nullptr;
    QPushButton *SpeedButton3 = nullptr; // "&ประมวลผล"
    QPushButton *SpeedButton2 = nullptr; // "&รายงาน"
    QPushButton *SpeedButton1 = nullptr; // "เ&ลิก"
    ReportTotals *Panel_total = nullptr;

    bool unprocessed() const { return m_unprocessed; }
    bool found() const { return m_found; }
    Money total(int i) const { return i == Sales ? m_sales : m_commission; }

    // The bills of the period on the chosen basis; for one employee those
    // under the box's name.
    ReportQuery billsQuery(bool oneEmployee) const;

public slots:
    void SpeedButton3Click();
    void SpeedButton2Click();
    void SpeedButton1Click() { closeWindow(); }
    void RunCommission();

protected:
    void firstActivation() override;

private:
    void basisChosen();
    void scopeChosen(int i);
    void showTotals();
    QString dateKey() const;
    QString basisCaption() const;

    bool m_unprocessed = true;
    bool m_found = false;
    Money m_sales, m_commission;
};
