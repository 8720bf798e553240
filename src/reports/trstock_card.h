#pragma once
#include "reports/report_window.h"

#include <QComboBox>

class ReportTotals;

// The stock card of one product over a period: every purchase line (kinds
// "3"/"4", received) and bill line (kinds "1"/"2", issued) of the product
// whatever its posting, with running balances, the opening balance from
// the lines before the start and the closing balance; printed as the goods
// and raw-materials report.
class TrStock_Card : public ReportWindow {
    Q_OBJECT
public:
    explicit TrStock_Card(QWidget *parent = nullptr);
    ~TrStock_Card() override;

    QComboBox *ComboBox1 = nullptr;      // "เลือกรหัสสินค้าที่ต้องการ"
    QPushButton *SpeedButton1 = nullptr; // "ประมวลผล"
    QPushButton *SpeedButton5 = nullptr; // "ดู"
    QPushButton *SpeedButton3 = nullptr; // "พิมพ์"
    QPushButton *SpeedButton2 = nullptr; // "เลิก"
    ReportTotals *Panel_total = nullptr; // "ยอดยกมา", "ยอดคงเหลือ"
    enum Balance { Opening, Closing };

    // The setting PACK as read when the window was made.
    const QString &StockCardPack() const { return m_pack; }
    double openingBalance() const { return m_openingIn - m_openingOut; }
    double closingBalance() const { return m_closing; }
    double periodReceived() const { return m_periodIn; }
    double periodIssued() const { return m_periodOut; }

    // The statements of a processing: the opening quantities by kind before
    // fromKey, and the period's movement rows into the scratch table.
    static ReportQuery openingQuery(const QString &code, const QString &fromKey);
    static ReportQuery periodInsert(const QString &code, const QString &fromKey, const QString &toKey);
    static QString listingSql();
    static QString scratchTableSql();

public slots:
    void SpeedButton1Click();
    void SpeedButton5Click();
    void SpeedButton3Click();
    void SpeedButton2Click() { closeWindow(); }
    void BuildStockCard();

protected:
    void FormCreate() override;
    void FormClose() override;

private:
    void FillProductList();
    report::Layout *card() const;
    void dropScratch() const;
    void showBalances();

    QString m_pack;
    double m_openingIn = 0, m_openingOut = 0, m_periodIn = 0, m_periodOut = 0, m_closing = 0;
    double m_running = 0;   // the balance so far while the rows are read
    bool m_processedOnce = false;
};
