#pragma once
#include "common/money.h"
#include "reports/report_window.h"

#include <QComboBox>
#include <QPushButton>

// The monthly tax report of one side: the VAT documents of a month (sales:
// invoice kind "2"; purchases: order0 kind "4") with their amounts before
// tax and their VAT, the two sums and their total in Money, and the printed
// reference copy with the month's totals on every page.
class ReportTotals;

class TaxWindow : public ReportWindow {
    Q_OBJECT
public:
    QComboBox *ComboBox1 = nullptr;      // month "01" to "12"
    QComboBox *ComboBox2 = nullptr;      // Buddhist year "2539" to "2555"
    QPushButton *SpeedButton2 = nullptr; // "ประมวลผล"
    QPushButton *BitBtn4 = nullptr;      // "รายงาน"
    QPushButton *SpeedButton1 = nullptr; // "เลิก"
    // "ยอดรวมทั้งหมด" the grand total; "รวม" the sum of total, then of tax.
    ReportTotals *Panel_total = nullptr;
    enum Sum { Grand, Total, Tax };

    Money sumTotal() const { return m_total; }
    Money sumTax() const { return m_tax; }
    Money grandTotal() const { return m_total + m_tax; }

    // The month's documents as the boxes' texts give it.
    ReportQuery monthQuery() const;

public slots:
    void SpeedButton2Click();
    void BitBtn4Click();
    void SpeedButton1Click() { closeWindow(); }
    void RunTax();

protected:
    struct Side {
        QString caption, monthCaption, headers, kind, firstColumn, reportTitle;
    };
    TaxWindow(const Side &side, QWidget *parent);

private:
    void showSums();

    Side m_side;
    Money m_total, m_tax;
    bool m_processedOnce = false;
};

// The sales tax report.
class TsTax : public TaxWindow {
    Q_OBJECT
public:
    explicit TsTax(QWidget *parent = nullptr);
};

// The purchase tax report.
class TbTax : public TaxWindow {
    Q_OBJECT
public:
    explicit TbTax(QWidget *parent = nullptr);
};
