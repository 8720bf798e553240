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
#include "documents/supervisor_panel.h"
#include "documents/totals_panel.h"

#include <QButtonGroup>
#include <QSqlRecord>
#include <QTimer>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>

class Navigator;
class ThaiDateEdit;

// The stay, service and sales document window: bills rooms from their
// contracts and customers under document numbers of kind 1 (or 2 with VAT).
// It exists once; the menu opens it for new bills (entry mode "1") or for
// existing ones ("0").
class Tmobile : public ChildWindow, public PartnerReceiver, public DocumentSettings, public BillInHand,
                public DocumentPages, public DocumentToolBar, public HeaderBoxes, public SupervisorPanel,
                public TotalsPanel, public LineEntryBoxes {
    Q_OBJECT
public:
    explicit Tmobile(QWidget *parent = nullptr);

    // Tool bar (the frame, its pages and the common commands are shared).
    QPushButton *Button12 = nullptr;        // "ชำระเงิน"
    QPushButton *Button20 = nullptr;        // "ยกเลิกการชำระเงิน"
    Navigator *toolNavigator = nullptr;     // shown in the entry mode "0" only

    // The page of its own.
    QWidget *TabSheet3 = nullptr;   // contract details

    // Room box of the main page (the header boxes are shared).
    QLabel *roomLabel = nullptr;            // "เลข" + ACCESSORY_NAME
    QComboBox *ComboBox2 = nullptr;         // room box
    QPushButton *Button22 = nullptr;        // "R"
    QLabel *roomNameLabel = nullptr;
    QPushButton *Button23 = nullptr;        // "เพิ่มบิล การเข้าพัก"
    QPushButton *deleteBillButton = nullptr;   // "ลบบิล"
    QToolButton *Image6 = nullptr;          // help picture
    QLabel *depositLabel = nullptr;         // "มัดจำ (บาท)", hidden
    QLineEdit *Edit19 = nullptr;            // deposit, hidden
    QLabel *roomPicture = nullptr;
    Navigator *mainNavigator = nullptr;

    // The inner pages: stay or brand.
    QTabWidget *PageControl2 = nullptr;
    QWidget *stayPage = nullptr;
    QWidget *brandPage = nullptr;
    QLabel *brandPicture = nullptr;
    ThaiDateEdit *startPicker = nullptr;
    ThaiDateEdit *endPicker = nullptr;
    QPlainTextEdit *remarkBox = nullptr;
    QLabel *contractNoLabel = nullptr;
    QLabel *roomPriceLabel = nullptr;
    QFrame *payMark = nullptr;
    QLabel *payMarkLabel = nullptr;
    QFrame *accountMark = nullptr;
    QLabel *accountMarkLabel = nullptr;

    // Lines and totals.
    QTableView *DBGrid2 = nullptr;
    QSqlQueryModel *Table4 = nullptr;
    QWidget *lineCommands = nullptr;
    QPushButton *BitBtn1 = nullptr;   // "เพิ่&มรายการในบิล"
    QPushButton *BitBtn2 = nullptr;   // "ลบ"
    QPushButton *BitBtn3 = nullptr;   // "แก้ไ&ข"
    // The totals row is shared.

    // Line-entry panel (the shared boxes are in LineEntryBoxes).
    QGroupBox *RadioGroup5 = nullptr;     // line kind
    QButtonGroup *lineKindChoice = nullptr;
    QLabel *detailLabel = nullptr;
    QLabel *lineLogo1 = nullptr;          // "logo.bmp" of the data folder, at both ends of the panel's buttons
    QLabel *lineLogo2 = nullptr;
    QTabWidget *linePages = nullptr;
    QWidget *tab_room = nullptr;
    QWidget *tab_pub = nullptr;
    QWidget *tab_etc = nullptr;
    QLineEdit *Edit23 = nullptr;          // start reading
    QLineEdit *Edit24 = nullptr;          // end reading
    QPushButton *Button14 = nullptr;      // "คำนวณจำนวน"
    QPushButton *Button21 = nullptr;      // "บันทึกต่อท้าย"
    QPushButton *Button29 = nullptr;      // "บันทึกทับ"

    // Payment page.
    QLineEdit *Edit22 = nullptr;          // amount
    QLineEdit *Edit21 = nullptr;          // received
    QGroupBox *RadioGroup6 = nullptr;     // payment kind
    QButtonGroup *paymentChoice = nullptr;
    QLineEdit *Edit25 = nullptr;          // payment note
    QLabel *Label61 = nullptr;            // change
    QPushButton *Button19 = nullptr;      // "จบการรับเงิน "
    QPushButton *Button13 = nullptr;      // "กลับ ไม่ทำอะไร"
    QLabel *Image1 = nullptr;             // drawer picture
    QLabel *Label64 = nullptr;            // room
    QLabel *Label59 = nullptr;            // grand total text, hidden

    // The supervisor log-in panel is shared.

    // Search page.
    std::unique_ptr<DocumentSearchPage> search;

    // Contract details page.
    QPlainTextEdit *detailsMemo = nullptr;
    QPushButton *Button18 = nullptr;    // "กลับหน้าหลักใช้ข้อมูลนี้"
    QPushButton *Button28 = nullptr;    // "กลับหน้าหลัก"

    // The customer values a pick or a contract puts in.
    QString MobileCustNo, MobileCustName, MobileCustCard, MobileCustBirth;
    double MobileCustCom = 0;

    QString LineMode = QStringLiteral("normal");
    // The line being entered, and what it may take of its item.
    const DocumentStore::BillLine &line() const { return m_line; }
    double LineAvailableQty = 0;

    // Numbering state of the last save.
    QString NewDocumentNumber() const { return m_newNumber; }
    bool NumberValid() const { return m_numberValid; }

    void receiveCustomer(const PartnerRecord &p) override;
    void UpdateDueDate() override;

public slots:
    void SpeedButton2Click();   // quit
    void SpeedButton4Click();   // edit the bill
    void SpeedButton6Click();   // abandon the entry
    void Button88Click();       // save
    void Button23Click();       // new bill for the room
    void Button22Click();       // refill the room box
    void Button10Click();       // customer pick
    void Button18Click();       // contract taken
    void Button28Click();       // contract page left
    void deleteBillClick();     // "ลบบิล"
    void Image6Click();
    void ComboBox1Click();      // credit term chosen
    void ComboBox2Click();      // room chosen
    void dateBoxExit();
    void startPickerExit();
    void endPickerExit();
    void salesChosen();
    // Search page.
    void SpeedButton5Click();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void Edit15KeyPress();      // Enter
    void DBGrid4CellClick();
    void Button6Click();
    // Bill list.
    void priorBill();
    void nextBill();
    void firstBill();
    void lastBill();
    // Lines.
    void BitBtn1Click();        // add a line
    void BitBtn3Click();        // change the selected line
    void BitBtn2Click();        // delete the selected line
    void Button2Click();        // check and save the line
    void Button1Click();        // close the panel
    void MaskEdit1KeyPress();   // Enter
    void MaskEdit1Enter();
    void DBGrid3CellClick();
    void DBGrid3KeyPress();     // Enter
    void RadioGroup1Click();
    void Button11Click();
    void RadioGroup5Click();
    void Edit5KeyPress();       // Enter
    void Edit5Exit();
    void Timer2Timer();
    void Button14Click();
    void Edit23Exit();
    void Edit24Exit();
    void Button21Click();
    void Button29Click();
    // Payment and supervisor.
    void Button12Click();       // pay
    void Edit21KeyPress();      // Enter
    void Button19Click();       // finish
    void Button13Click();       // back
    void Button20Click();       // cancel payment
    void RadioGroup6Click();
    void Edit22KeyPress();      // Enter
    void Button16Click();       // log in
    void Button17Click();       // cancel
    void Button15Click();       // revoke
    // Printing (made by the layouts).
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton7Click();

    void SetButtons(int state);
    void InitButtons();
    void SetMode();
    void LockHeaderBoxes();
    void UnlockHeaderBoxes();

    void FillRoomList(const QString &useFlag);
    QString RoomName(const QString &roomNo) const;
    bool CheckRoomContract(const QString &roomNo);
    void ListRoomBills(const QString &roomNo);
    void ListRoomBillsAt(const QString &docNo);
    void Data_MasterDataChange();
    void ShowHeader();
    void ComputeTotals();
    void SaveHeader();
    void TakeNewNumber();
    void DeleteDocument();
    void RefreshSearchList();
    QString SaleNoByName(const QString &name) const;

    void StartLineEntry();
    void OpenLineEntry(const QString &mode);
    void PickListItem();
    QString LevelPrice(const QString &qtyText) const;
    bool SaveLine();
    void KickDrawer(const QString &port);

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void buildMainPage();
    void buildSearchPage();
    void buildContractPage();
    void buildLinePanel();
    void buildLinePages(QWidget *parent);
    void buildPaymentPage();
    void configureLineGrid();
    void rebuildPickList();
    bool readItem(const QString &code);
    void takeItem(bool fromList);
    void fillLineBoxes();
    void closeLineEntry();
    void setLineCommandsEnabled(bool on);
    void showLinePage(int kind);
    void setLineKind(int kind);
    int selectedLine() const;
    void showSavedTotals(const DocumentTotals &t);
    void showMeterQuantity();
    bool lineEvent(QObject *watched, QEvent *event);
    void restorePaymentChoice();
    int lineKind() const;
    void showKindCaptions();
    void fillSalesBox();
    QString roomFilter() const;
    void showSupervisorPanel(const QPoint &at);
    void showRoomPicture(const QString &roomNo, bool anyBill);
    void showPayMark(const QString &paidFlag);
    void showAccountMark(const QString &clearFlag);
    void setStayDates(const QDate &begin, const QDate &end);
    void openLines(const QString &docNo);
    void moveToBill(int row);
    void leaveEntry();
    void showContractParty(const QVariantMap &contract);
    void takeContractIntoHeader(const QVariantMap &contract);
    void clearCustomerBoxes();
    QWidget *nextInChain(QObject *from) const;

    QString m_timeBeg, m_timeEnd;

    QString m_shownRoom;        // the room of the bill shown
    QString m_fgBook;
    QString m_placeholderWarnedFor;   // the room last warned of a missing temp.jpg
    double m_roomTax = 0;
    QVariantMap m_checkedContract;   // the contract of the last booking check

    QDate m_beginRemembered, m_endRemembered;   // the stay dates in force
    QDate m_editBegin, m_editEnd;               // remembered when an edit starts
    bool m_settingDates = false;

    // The line panel: the line in hand, the item last read from public or
    // product, and whether the code box has had the focus in this window.
    DocumentStore::BillLine m_line;
    double m_qtyBefore = 0;
    QString m_ownCode;   // the item of the stored line being changed
    QSqlRecord m_item;
    bool m_codeBoxVisited = false;

    // Payment.
    double m_lastReceived = 0, m_lastChange = 0;

    // Numbering.
    QString m_lastCounterText, m_firstNumberText, m_newNumber;
    bool m_firstNumberFlag = false;
    bool m_numberValid = false;
    // The credit term was chosen in its box during this entry: only then
    // does a changed header write its paid flag.
    bool m_paidFlagChosen = false;
};
