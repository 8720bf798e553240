#pragma once
#include "common/child_window.h"
#include "common/money.h"
#include "purchasing/creditor_billing_store.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

class ChoiceGroup;
class RecordTableModel;

// Creditor billing: the credit purchases falling due in one month, grouped
// by billing key and supplier; the status of a whole group's purchases is
// changed at once, and the month's groups print as a report. Several may
// be open, each with its own lists and total.
class TR_Bill : public ChildWindow {
    Q_OBJECT
public:
    explicit TR_Bill(QWidget *parent = nullptr);

    static QString baseCaption() { return QStringLiteral("การรับวางบิล / จ่ายเงิน  "); }

    QPushButton *BitBtn4 = nullptr;       // "รายงานรับวางบิล / จ่ายเงิน"
    QPushButton *SpeedButton2 = nullptr;  // "ประมวลผล"
    QPushButton *SpeedButton1 = nullptr;  // "เลิก"
    QComboBox *ComboBox1 = nullptr;       // due month, "01" to "12"
    QComboBox *ComboBox2 = nullptr;       // Buddhist year

    QTableView *DBGrid2 = nullptr;        // the groups
    QTableView *DBGrid1 = nullptr;        // the selected group's purchases
    RecordTableModel *groupList = nullptr;
    RecordTableModel *documentList = nullptr;
    QLabel *Label5 = nullptr;             // "ยอดรวมทั้งหมด"
    QLabel *Label6 = nullptr;             // RBillTotal

    // The payment panel, after the pbill columns it would show: it takes no
    // typing, Enter only moves along it.
    QLineEdit *DBEdit4 = nullptr;   // M_PRICE, cash
    QLineEdit *DBEdit6 = nullptr;   // C_PRICE, cheque
    QLineEdit *DBEdit5 = nullptr;   // BANK
    QLineEdit *DBEdit1 = nullptr;   // BRANCH
    QLineEdit *DBEdit2 = nullptr;   // CHE_NO, cheque number
    QLineEdit *DBEdit3 = nullptr;   // C_DATE, cheque date
    ChoiceGroup *RadioGroup1 = nullptr;   // " สถานะเงิน ", the BillingStatus by position
    QPushButton *BitBtn1 = nullptr;   // "แก้ไข"
    QPushButton *BitBtn3 = nullptr;   // "ยกเลิก"
    QPushButton *BitBtn2 = nullptr;   // "บันทึก"

    // The sum of the listed groups' totals, each to four decimals.
    Money RBillTotal;

    // The period of the last processing, and what it listed.
    const QString &period() const { return m_period; }
    const DbRows &groupRows() const;
    const DbRows &documentRows() const;
    DbRow currentGroup() const;
    DbRow currentDocument() const;
    // The selected group's payment record (no rows without one).
    const DbRows &paymentRecord() const { return m_payment; }

    // Reads the groups of the period in the boxes, their total, and the
    // first group's purchases and payment record.
    void LoadBillGroups();
    QString SupplierName(const QString &custNo);

public slots:
    void SpeedButton2Click();
    void ComboBox1Click();
    void ComboBox2Click();
    void DataSource1DataChange();   // the group list moved
    void DataSource2DataChange();   // the document list moved or changed
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void SpeedButton1Click();

protected:
    void FormCreate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void processWithCaption(const QString &notice);
    void readDocuments();
    void endEdit();

    bool m_processed = false;
    QString m_period;
    DbRows m_payment;
};
