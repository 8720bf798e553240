#pragma once
#include "common/child_window.h"
#include "common/partner_pick.h"
#include "documents/bill_in_hand.h"
#include "documents/document_pages.h"
#include "documents/document_search_page.h"
#include "documents/document_settings.h"
#include "documents/document_store.h"
#include "documents/document_tool_bar.h"
#include "documents/header_boxes.h"
#include "documents/line_entry_boxes.h"
#include "documents/partner_list_page.h"
#include "documents/supervisor_panel.h"
#include "documents/totals_panel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <memory>

class Navigator;

// The purchase window: documents of one kind (PurchaseKinds), chosen when
// it opens: purchases into stock (3, or 4 under the VAT system) and
// purchase orders (5 or 6) from the menu; sales bills (1, 2) and
// quotations (7, 8) work the same way. It exists once; the header and its
// lines are written through PurchaseStore.
class Tinstock : public ChildWindow, public DocumentSettings, public BillInHand, public DocumentPages, public DocumentToolBar,
                 public HeaderBoxes, public SupervisorPanel, public TotalsPanel, public LineEntryBoxes,
                 public PartnerListPage, public PartnerReceiver {
    Q_OBJECT
public:
    explicit Tinstock(QWidget *parent = nullptr);

    // Tool bar (the frame and the common commands are shared).
    QPushButton *SpeedButton1 = nullptr;   // "เพิ่ม"
    QPushButton *SpeedButton3 = nullptr;   // "ลบ"
    Navigator *DBNavigator1 = nullptr;
    QToolButton *refreshButton = nullptr;  // the navigator's refresh

    // Header: the shared boxes (the partner code box is "Edit2"), the mode
    // mark and the picture.
    QFrame *Shape2 = nullptr;
    QLabel *businessPicture = nullptr;     // "business.jpg"; a click opens the help video

    // Lines.
    QTableView *DBGrid2 = nullptr;
    QSqlQueryModel *Table4 = nullptr;
    // The line commands and their mark are shared.
    QLabel *stockLabel = nullptr;     // the stock mark's text
    QString LineMode = QStringLiteral("normal");

    // Search page (shared with the document windows).
    std::unique_ptr<DocumentSearchPage> search;

    // Partner search page (its controls are shared).
    QWidget *list_cust = nullptr;

    // The partner of the document in hand, as the registers hand it back.
    QString InstockSupplyNo, InstockSupplyName, InstockSupplyCard, InstockSupplyBirth;

    // Whether the new number was given and valid (NewDocumentNumber).
    DocumentNumbers::NewNumber newNumber() const { return m_newNumber; }

    void UpdateDueDate() override;
    void receiveSupplier(const PartnerRecord &p) override;
    void receiveCustomer(const PartnerRecord &p) override;

public slots:
    // Tool bar.
    void SpeedButton1Click();   // add
    void SpeedButton4Click();   // edit
    void SpeedButton6Click();   // cancel
    void Button88Click();       // save
    void SpeedButton3Click();   // delete
    void SpeedButton2Click();   // quit
    void SpeedButton5Click();   // search
    void SpeedButton9Click();   // print
    void SpeedButton10Click();  // receipt: no action
    void SpeedButton7Click();   // document set: no action
    void businessPictureClick();
    // Header.
    void Button10Click();       // the partner register
    void ComboBox1Click();      // credit term
    void ComboBox1KeyPress();
    void Edit2KeyPress();       // Enter in the partner code box
    void dateBoxExit();
    void salesChosen();
    // Partner search page.
    void RadioGroup2Click();
    void Edit26KeyPress();
    void DBGrid1CellClick();
    void DBGrid1KeyPress();
    void Button7Click();
    void Button3Click();
    // Search page.
    void RadioGroup3Click();
    void RadioGroup4Click();
    void Edit15KeyPress();
    void DBGrid4CellClick();
    void Button6Click();
    // Lines.
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void MaskEdit1KeyPress();
    void MaskEdit1Enter();
    void Edit5KeyPress();
    void Edit5Exit();
    void Edit8KeyPress();
    void Edit8Exit();
    void Button11Click();
    void RadioGroup1Click();
    void DBGrid3CellClick(int row);
    void DBGrid3KeyPress();
    void Button2Click();
    void Button1Click();
    void Timer2Timer();
    // Supervisor unlock.
    void Button16Click();
    void Button17Click();
    void Button15Click();
    // Document list.
    void firstDocument();
    void priorDocument();
    void nextDocument();
    void lastDocument();

    void NewDocumentNumber();
    void RecalcTotals();
    void SetButtons(int state);
    void SetMode(const QString &mode);
    void OpenDocumentList();
    void ShowDocument();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void buildMainPage();
    void buildLinePanel();
    void buildSearchPage();
    void buildPartnerPage();
    void showKindCaptions();
    bool mayWriteNow() const;
    void leaveEntry();
    void moveToRow(int row);
    void moveToNumber(const QString &docNo);
    void openLines(const QString &docNo);
    bool readPartner(const QString &condition, const QString &value, PartnerRecord &p);
    void takePartner(const PartnerRecord &p, bool pickPage);
    void showPartnerValues(const PartnerRecord &p);
    void openPartnerPage();
    void openPartnerList();
    QWidget *nextInChain(QObject *from) const;
    bool lineEvent(QObject *watched, QEvent *event);
    void openLinePanel();
    void closeLinePanel();
    bool readProduct(const QString &code);
    void takeProduct();
    void takeFreeTextLine();
    void showStockMark(const QString &cutStock);
    bool mayChangeLines();
    bool saveLine();

    DocumentNumbers::NewNumber m_newNumber;
    PartnerRecord m_partner;
    // The line in hand and the product read for it.
    DocumentStore::BillLine m_line;
    QSqlRecord m_product;
    bool m_productListRead = false;
    double m_onHand = 0;       // H
    // The login under which a supervisor unlocked the lines.
    int m_unlockLevel = -1;
    QString m_unlockSaleNo;
};
