#pragma once
#include "common/child_window.h"
#include "common/money.h"
#include "documents/billing_store.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

class RecordTableModel;
class ThaiDateEdit;

// Debtor billing and collection: the bills due in a range with one
// collection status, grouped by billing key; the status of a whole group
// is changed at once, and the group prints as a billing note, a receipt
// and, over all groups, the billing report. Several may be open, each with
// its own lists and totals.
class TP_Bill2 : public ChildWindow {
    Q_OBJECT
public:
    // saveRight: whether the current login may change a status (the menu
    // command's right), asked at each save; without one nothing is saved.
    explicit TP_Bill2(std::function<bool()> saveRight = {}, QWidget *parent = nullptr);

    static QString baseCaption() { return QStringLiteral("การวางบิล / เก็บเงิน  "); }

    ThaiDateEdit *Picker1 = nullptr;    // "ครบชำระวันที่"
    ThaiDateEdit *Picker2 = nullptr;    // "ถึงวันที่"
    QGroupBox *RadioGroup2 = nullptr;   // the filter
    QButtonGroup *filterButtons = nullptr;
    QPushButton *SpeedButton2 = nullptr;   // "ประมวลผล"
    QPushButton *SpeedButton6 = nullptr;   // "ใบวางบิล"
    QPushButton *SpeedButton5 = nullptr;   // "ใบเสร็จ"
    QPushButton *BitBtn4 = nullptr;        // "รายงาน"
    QPushButton *SpeedButton1 = nullptr;   // "เลิก"
    QPushButton *Button1 = nullptr;        // "จัดทำบิล", hidden

    QTableView *DBGrid2 = nullptr;   // the groups
    QTableView *DBGrid1 = nullptr;   // the selected group's bills
    RecordTableModel *Query0 = nullptr;      // group list
    RecordTableModel *billList = nullptr;    // the selected group's bills
    QLabel *Label5 = nullptr, *Label6 = nullptr;   // "ยอดรวมทั้งหมด", PBillListTotal
    QLabel *Label17 = nullptr;                     // "ใบส่งของ"
    QWidget *Panel1 = nullptr;
    QLabel *Label4 = nullptr, *Label1 = nullptr;   // "รวมเงิน", PBillTotal

    QLabel *Label18 = nullptr;   // "บันทึกการรับเงิน"
    QWidget *Panel4 = nullptr;
    QLineEdit *DBEdit1 = nullptr;   // cash
    QLineEdit *DBEdit2 = nullptr;   // cheque
    QLineEdit *DBEdit3 = nullptr;   // bank
    QLineEdit *DBEdit4 = nullptr;   // branch
    QLineEdit *DBEdit5 = nullptr;   // cheque number
    QLineEdit *DBEdit6 = nullptr;   // cheque date
    QGroupBox *RadioGroup3 = nullptr;   // "สถานะเงิน"
    QButtonGroup *statusButtons = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "แก้ไข"
    QPushButton *BitBtn2 = nullptr;   // "บันทึก"
    QPushButton *BitBtn3 = nullptr;   // "ยกเลิก"

    // What the billing papers read while they are drawn.
    Money PBillTotal;        // the selected group, each bill in cents
    Money PBillListTotal;    // every bill listed for the range
    QString PBillAmountText; // set by the billing note and the receipt
    QString PBillCustAddress;

    // The lists as last read (empty while closed).
    const DbRows &groupRows() const;
    const DbRows &billRows() const;
    const BillingStore::WholeList &wholeList() const { return m_whole; }
    DbRow currentGroup() const;
    DbRow currentBill() const;
    // The range of the last listing.
    const BillingStore::Range &range() const { return m_range; }

    // The group total the grid and the report show for a listed group.
    double GroupTotal(int groupRow) const;

public slots:
    void SpeedButton2Click();
    void RadioGroup2Click();
    void Picker1CloseUp();
    void Picker1DblClick();
    void DataSource4DataChange();
    void DataSource2DataChange();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void SpeedButton6Click();
    void SpeedButton5Click();
    void BitBtn4Click();
    void SpeedButton1Click();

protected:
    void FormCreate() override;
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ListBillingGroups(const QString &processingCaption);
    void readBillList();
    void closeLists();
    void endEdit();
    void buildControls();

    std::function<bool()> m_saveRight;
    BillingStore::Range m_range;
    BillingStore::WholeList m_whole;
};
