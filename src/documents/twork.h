#pragma once
#include "common/child_window.h"
#include "common/document_numbers.h"
#include "common/document_totals.h"
#include "common/partner_pick.h"
#include "common/price_level.h"
#include "common/system_settings.h"
#include "documents/bill_in_hand.h"
#include "documents/document_pages.h"
#include "documents/document_search_page.h"
#include "documents/document_settings.h"
#include "documents/document_tool_bar.h"
#include "documents/document_store.h"
#include "documents/header_boxes.h"
#include "documents/line_entry_boxes.h"
#include "documents/partner_list_page.h"
#include "documents/supervisor_panel.h"
#include "documents/totals_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <memory>

class Navigator;
class ThaiDateEdit;

// The work window: bills the use of a device (a row of the room table,
// named by its acc_index) under document numbers of kind 1 (or 2 with VAT),
// optionally timed from the bill's first save, closed by an account close
// that frees the device and reopened when needed. It exists once; its
// hidden menu command opens it for new bills.
class Twork : public ChildWindow, public DocumentSettings, public BillInHand, public DocumentPages, public DocumentToolBar,
              public HeaderBoxes, public SupervisorPanel, public TotalsPanel, public LineEntryBoxes,
              public PartnerListPage {
    Q_OBJECT
public:
    explicit Twork(QWidget *parent = nullptr);

    // Tool bar (the frame, its pages and the common commands are shared).
    QPushButton *SpeedButton1 = nullptr;    // "เ&พิ่ม"
    QPushButton *SpeedButton3 = nullptr;    // "ลบ"
    QPushButton *Button12 = nullptr;        // "ปิดบัญชี"
    QPushButton *Button13 = nullptr;        // "ปรับสถานะ"
    QPushButton *Button20 = nullptr;        // "รับเงิน"
    QPushButton *Button23 = nullptr;        // "รับ&เงิน", no action
    Navigator *DBNavigator1 = nullptr;      // previous and next

    // The pages of its own.
    QWidget *list_cust = nullptr;   // customer list
    QWidget *statusPage = nullptr;  // reopen

    // Device box and markers (the header boxes are shared; the customer
    // code box is "Edit2").
    QLabel *Label63 = nullptr;              // "เลข" + ACCESSORY_NAME
    QComboBox *ComboBox2 = nullptr;         // device box
    QLabel *Label48 = nullptr;              // device name
    QFrame *Shape2 = nullptr;               // mode marker
    QFrame *Shape6 = nullptr;               // account marker

    // The inner pages: timing or brand.
    QTabWidget *PageControl2 = nullptr;
    QWidget *timingPage = nullptr;
    QWidget *brandPage = nullptr;
    QLabel *brandPicture = nullptr;
    ThaiDateEdit *DateTimePicker1 = nullptr;   // "วันที่ Check In"
    QTimeEdit *TimePicker1 = nullptr;
    ThaiDateEdit *DateTimePicker2 = nullptr;   // "วันที่ Check Out"
    QTimeEdit *TimePicker2 = nullptr;
    QPlainTextEdit *timingMemo = nullptr;      // "หมายเหตุ"
    // The minutes used and left; no control shows them.
    QWidget *minutesPanel = nullptr;
    QLineEdit *minutesUsedBox = nullptr;
    QLineEdit *minutesLeftBox = nullptr;

    // Lines and totals.
    QTableView *DBGrid5 = nullptr;            // under "รายการอุปกรณื"
    QTableView *DBGrid2 = nullptr;            // the line grid
    QSqlQueryModel *Table4 = nullptr;
    // The line commands and their marker are shared.
    // The line panel (the shared boxes and the detail labels are in
    // LineEntryBoxes; DBEdit17 is "หมายเลข / SN").
    QLabel *stockLabel = nullptr;
    QFrame *postingMarker = nullptr;  // how the line posts, shown when the product box is entered
    QLabel *postingLabel = nullptr;
    QLabel *productPicture = nullptr;
    QLabel *productPictureLabel = nullptr;
    QPushButton *Button21 = nullptr;  // "ห้องพัก"
    QGroupBox *presetPanel = nullptr;
    QPushButton *Button14 = nullptr;  // "ดู"
    QPushButton *Button22 = nullptr;  // "กลับ"
    QLineEdit *Edit24 = nullptr, *Edit25 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr;
    QString LineMode = QStringLiteral("normal");
    QString PostingMode = QStringLiteral("1");
    // The totals row is shared.

    // The supervisor log-in panel is shared.

    // Search page (shared with the document window).
    std::unique_ptr<DocumentSearchPage> search;

    // The customer list page is shared.

    // Status page.
    QLabel *statusLabel = nullptr;
    QPushButton *Button24 = nullptr;    // "กลับหน้าหลัก"

    // Cash page.
    QLineEdit *Edit22 = nullptr;        // amount
    QLineEdit *Edit21 = nullptr;        // received
    QLabel *changeLabel = nullptr;
    QPushButton *Button19 = nullptr;    // "จบการรับเงิน "
    QPushButton *Button18 = nullptr;    // "กลับหน้าหลัก"

    const PartnerRecord &customer() const { return m_customer; }

    void UpdateDueDate();

public slots:
    void SpeedButton2Click();   // quit
    void SpeedButton1Click();   // new bill
    void SpeedButton4Click();   // edit
    void SpeedButton6Click();   // abandon
    void Button88Click();       // save
    void Button12Click();       // account close
    void Button13Click();       // reopen
    void SpeedButton3Click();   // delete
    void Button10Click();       // customer register
    void Button24Click();       // back from the status page
    void Button20Click();       // cash page
    void Edit22KeyPress();      // Enter in the amount box
    void Edit21KeyPress();      // Enter in the received box
    void Button19Click();       // "จบการรับเงิน "
    void Button18Click();       // "กลับหน้าหลัก"
    // Supervisor log-in.
    void Button16Click();
    void Button17Click();
    void Button15Click();
    // Printing.
    void SpeedButton9Click();   // delivery note or tax invoice
    void SpeedButton10Click();  // receipt
    void SpeedButton7Click();   // document set
    void PrintOnSave(const QString &posPrint);
    void ComboBox1Click();      // credit term
    void ComboBox1KeyPress();   // Enter in the credit-term box
    void ComboBox2Click();      // device chosen
    void ComboBox2KeyPress();   // Enter in the device box
    void Edit2KeyPress();       // Enter in the customer code box
    void dateBoxExit();
    void salesChosen();
    // Search page.
    void SpeedButton5Click();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void Edit15KeyPress();
    void DBGrid4CellClick();
    void Button6Click();
    // Customer list page.
    void RadioGroup2Click();
    void Edit26KeyPress();
    void DBGrid1CellClick();
    void DBGrid1KeyPress();
    void Button7Click();
    void Button3Click();
    // Lines.
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void MaskEdit1KeyPress();
    void MaskEdit1Enter();
    void Edit5KeyPress();
    void Edit5Exit();           // leaving the quantity box
    void Edit8Enter();          // entering the name box
    void Button11Click();       // "Refresh": re-reads the product list
    void RadioGroup1Click();    // search by code or by name
    void DBGrid3CellClick(int row);
    void DBGrid3KeyPress();     // Enter on the product list
    void showProductPicture(const QString &code);
    void Button21Click();
    void Button2Click();
    void Button1Click();
    void Button14Click();
    void Timer2Timer();
    void Button22Click();
    // A click on a price preset box.
    void Edit24Click(QLineEdit *preset);
    // Bill list.
    void priorBill();
    void nextBill();

    void SetButtons(int state);
    void InitButtons();
    void SetMode(const QString &mode);
    void LockHeaderBoxes();
    void UnlockHeaderBoxes();

    void FillDeviceList(const QString &filter);
    QString DeviceName(const QString &device) const;
    void ListDeviceBills(const QString &device, const QString &filter);
    void ListBillsByAccount(const QString &filter);
    void ShowPickedBill(const QString &docNo);
    void Data_MasterDataChange();
    void ShowHeader();
    void ComputeTotals();
    // 0 account close, 1 save, 2 save keeping the account state.
    void SaveHeader(int how);
    void DeleteDocument();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool lineEvent(QObject *watched, QEvent *event);
    bool keepsDeviceOfChangedBill();
    // The reopen is offered to levels 1 to 3 working on existing bills.
    bool reopenOffered() const;
    void buildToolBar();
    void buildMainPage();
    void buildSearchPage();
    void buildCustomerPage();
    void buildStatusPage();
    void buildCashPage();
    void showKindCaptions();
    void fillSalesBox();
    QString deviceFilter() const;
    void showAccountMark(const QString &clearFlag);
    void showMinutes();
    void openLines(const QString &docNo);
    void setBillList(QSqlQuery &&q);
    void moveToBill(int row);
    void moveToNumber(const QString &docNo);
    void leaveEntry();
    bool takeCustomer(const QString &sql, const QString &value);
    void openCustomerList();
    QWidget *nextInChain(QObject *from) const;
    void buildLinePanel();
    void openLinePanel();
    void closeLinePanel();
    bool readProduct(const QString &code);
    void takeProduct(bool deviceLine);
    void showStockState(const QString &cutStock);
    bool saveLine();

    bool m_printShown[3] = {true, true, true};   // by kind: delivery, receipt, set

    QString m_shownDevice;   // the device of the bill shown
    PartnerRecord m_customer;

    // The line in hand, the product read last for it, and whether a
    // product was picked for it in this entry.
    DocumentStore::BillLine m_line;
    QSqlRecord m_product;
    bool m_productListRead = false;
    bool m_productPicked = false;
    bool m_deviceLine = false;
    QString m_ownCode;
    double m_qtyBefore = 0;
    // The changed line took its quantity off the stock (a device line did not).
    bool m_ownPosted = false;
    double m_onHand = 0;

    // The amount last accepted on the cash page and the bill it was taken for.
    double m_cash = 0;
    QString m_cashBill;
    bool m_cashPending = false;
};
