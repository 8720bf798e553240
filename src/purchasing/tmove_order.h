#pragma once
#include "common/child_window.h"
#include "common/partner_pick.h"
#include "documents/bill_in_hand.h"
#include "documents/document_pages.h"
#include "documents/document_search_page.h"
#include "documents/document_settings.h"
#include "documents/header_boxes.h"
#include "documents/partner_list_page.h"
#include "documents/totals_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <memory>
#include <vector>

class Navigator;

// Purchase from an order: a stored purchase order of the window's kind
// (TORD5 for purchases of kind 3, TORD6 for kind 4) is shown, and an import
// writes a new purchase into stock with a copy of each of its lines
// (OrderImport). The order itself stays as it is. It exists once.
class Tmove_order : public ChildWindow, public DocumentSettings, public BillInHand, public DocumentPages,
                    public HeaderBoxes, public TotalsPanel, public PartnerListPage {
    Q_OBJECT
public:
    explicit Tmove_order(QWidget *parent = nullptr);

    // Tool bar Panel2.
    QPushButton *SpeedButton5 = nullptr;   // search
    Navigator *DBNavigator1 = nullptr;     // over the source orders
    QToolButton *refreshButton = nullptr;  // the navigator's refresh
    QPushButton *Button88 = nullptr;       // "บัน&ทึก"
    QPushButton *SpeedButton6 = nullptr;   // "ไ&ม่บันทึก"
    QPushButton *SpeedButton2 = nullptr;   // "เ&ลิก"

    // Main page: the supplier and document blocks (the shared header boxes,
    // the supplier code box "Edit2"), the mode mark, the picture, the line
    // list and the totals bar.
    QFrame *Shape2 = nullptr;
    QLabel *businessPicture = nullptr;     // "business.jpg"
    QPushButton *Button11 = nullptr;       // "ดำเนินการนำเข้าข้อมูลจากใบสั่งซื้อ"
    QTableView *DBGrid2 = nullptr;
    QSqlQueryModel *orderLines = nullptr;

    // The order search page Inv_Seek and the supplier search page
    // fine_cust_mobile (its controls are shared).
    QWidget *Inv_Seek = nullptr;
    QWidget *fine_cust_mobile = nullptr;
    std::unique_ptr<DocumentSearchPage> search;
    QLabel *Label13 = nullptr;

    // The source list q_master: the orders of the kind's head.
    QSqlQueryModel *q_master() const { return m_billList; }
    const PartnerRecord &supplier() const { return m_partner; }
    QString staffNo() const { return m_staffNo; }

public slots:
    void SpeedButton2Click();   // close
    void SpeedButton5Click();   // order search
    void SpeedButton6Click();   // cancel the import
    void Button88Click();       // save the import
    void Button11Click();       // start an import
    // Source list.
    void firstOrder();
    void priorOrder();
    void nextOrder();
    void lastOrder();
    void ListSourceOrders();
    void Data_MasterDataChange();
    void ShowHeader();
    // Header entry.
    void Edit2KeyPress();
    void DBEdit1Exit();
    void ComboBox1Click();
    void ComboBox1KeyPress();
    void ComboBox3Click();
    void ComboBox3KeyPress();
    void DBGrid2KeyPress();
    void UpdateDueDate();
    QString StaffCodeOfName();
    // Supplier search page.
    void RadioGroup2Click();
    void Edit26KeyPress();
    void DBGrid1CellClick();
    void DBGrid1KeyPress();
    void Button7Click();
    void Button3Click();
    // Order search page.
    void RadioGroup3Click();
    void RadioGroup4Click();
    void Edit15KeyPress();
    void DBGrid4CellClick();
    void Button6Click();

    void RecalcTotals();
    // The new number, or false (shown) when none can be given.
    bool NewDocumentNumber();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void buildMainPage();
    void buildSearchPages();
    void SetMode(const QString &mode);
    void setToolBarState(bool importing);
    void moveToRow(int row);
    void openLines(const QString &orderNo);
    std::vector<QSqlRecord> lineRecords() const;
    void takeSupplier(const PartnerRecord &p);
    void missSupplier();
    void moveLineColumn();

    PartnerRecord m_partner;
    QString m_staffNo;
    QString m_firstNumber;   // typed for a head without purchases
};
