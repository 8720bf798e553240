#pragma once
#include "common/child_window.h"
#include "common/document_totals.h"
#include "common/partner_pick.h"
#include "documents/document_pages.h"
#include "documents/document_settings.h"
#include "platform/record_table_model.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <array>

// The counter sales window: a keyboard-driven cash counter that sells to one
// customer at a time. A sale starts from the customer, whose confirmation
// stores the header under the next number of the sales series; every line
// is stored at once with the header's new totals; the cash page takes the
// money, opens the drawer and prints the sale. It exists once. The pages
// main (TabSheet1), find_product (TabSheet2), find_cust, print and cash
// turn under hidden tabs.
class Tpos_sql : public ChildWindow, public DocumentSettings, public DocumentPages {
    Q_OBJECT
public:
    explicit Tpos_sql(QWidget *parent = nullptr);

    // Header panel (in the frame's tool bar, over the pages).
    QLineEdit *Edit1 = nullptr;     // customer code
    QPushButton *Button4 = nullptr; // "ค้นหา"
    QLineEdit *Edit2 = nullptr;     // name
    QLineEdit *Edit3 = nullptr;     // address
    QLineEdit *Edit8 = nullptr;     // second address line
    QPushButton *Button1 = nullptr; // "พิมพ์ใบสำคัญ"
    QFrame *Panel2 = nullptr;       // total panel
    QLabel *Label1 = nullptr;       // sum total, large
    QLabel *Label17 = nullptr;      // line counter
    // Product bar.
    QWidget *productBar = nullptr;
    QLineEdit *Edit4 = nullptr;     // product code
    QPushButton *Button8 = nullptr; // "ค้นหา"
    QLabel *Label25 = nullptr;      // key hint
    QLabel *qtyLabel = nullptr;
    QLineEdit *Edit5 = nullptr;     // quantity
    QLabel *discountLabel = nullptr;
    QLineEdit *Edit7 = nullptr;     // line discount
    QLabel *employeeLabel = nullptr;
    QLineEdit *Edit9 = nullptr;     // employee
    QPushButton *Button10 = nullptr; // "จบการขาย"

    // Main page: quick buttons, line grid, cash-discount panel.
    QTabWidget *quickTabs = nullptr;
    std::array<QPushButton *, 20> Image{};   // Image1 to Image20
    QTableView *DBGrid1 = nullptr;
    RecordTableModel *lines = nullptr;
    QFrame *Panel6 = nullptr;
    QLineEdit *DBEdit1 = nullptr;   // cash discount

    // Status bar.
    QFrame *Panel8 = nullptr;
    QLabel *creditLabel = nullptr;
    QLabel *dueDateLabel = nullptr;
    QLabel *taxLabel = nullptr;
    QPushButton *Button7 = nullptr; // "ลดเงิน&สด"
    QLabel *cashDiscountLabel = nullptr;
    QLabel *sumLabel = nullptr;

    // Product search page.
    QGroupBox *RadioGroup1 = nullptr;
    QButtonGroup *productChoice = nullptr;
    QLabel *productSearchLabel = nullptr;
    QLineEdit *MaskEdit1 = nullptr;
    QTableView *DBGrid5 = nullptr;
    RecordTableModel *productList = nullptr;
    QLabel *pictureName = nullptr;
    QLabel *productPicture = nullptr;
    QPushButton *Button5 = nullptr;  // "กลับ"
    QPushButton *Button6 = nullptr;  // "ยกเลิก"
    QPushButton *Button13 = nullptr; // "Refresh"

    // Customer search page.
    QWidget *find_cust = nullptr;
    QGroupBox *RadioGroup2 = nullptr;
    QButtonGroup *custChoice = nullptr;
    QLabel *custSearchLabel = nullptr;
    QLineEdit *Edit10 = nullptr;
    QTableView *DBGrid3 = nullptr;
    RecordTableModel *custList = nullptr;
    QPushButton *Button9 = nullptr;  // "ปิด"

    // Reprint page.
    QWidget *print = nullptr;
    QTableView *DBGrid2 = nullptr;
    RecordTableModel *printList = nullptr;
    QPushButton *Button2 = nullptr;  // "พิมพ์ ใบสำคัญนี้"
    QPushButton *Button3 = nullptr;  // "ปิด หน้านี้"

    // Cash page (DocumentPages::cash).
    QLabel *cashOfficeLabel = nullptr;
    QLabel *cashSumLabel = nullptr;
    QLineEdit *Edit6 = nullptr;      // received
    QLabel *changeLabel = nullptr;
    QPushButton *Button12 = nullptr; // "   ขอบคุณทุกท่านที่ใช้บริการ"
    QPushButton *Button11 = nullptr; // "<--- กลับ"

    const QString &currentSale() const { return m_saleNo; }
    int lineCounter() const { return m_lineCount; }
    const DocumentTotals &totals() const { return m_totals; }
    // Cash received and change in ten-thousandths.
    qint64 cashReceived() const { return m_cashIn; }
    qint64 cashChange() const { return m_change; }

public slots:
    // Customer step.
    void Edit1KeyPress();
    void Edit1CtrlC();
    void Button4Click();
    void RadioGroup2Click();
    void Edit10KeyPress();
    void DBGrid3CellClick();
    void DBGrid3KeyPress();
    void Button9Click();
    void SaveHeader();
    void CloseSaleData();
    void ResetScreen();
    // Lines.
    void Edit4KeyPress(QChar key);
    void Edit5KeyPress();
    void Edit7KeyPress();
    void AddLine();
    void DBGrid1KeyPress(QChar key);
    void ComputeTotals();
    void QuickAdd(int number);
    void Button8Click();
    void RadioGroup1Click();
    void MaskEdit1KeyPress();
    void DBGrid5CellClick();
    void DBGrid5KeyPress();
    void Button5Click();
    void Button6Click();
    void Button13Click();
    // Payment and printing.
    void Button7Click();
    void DBEdit1KeyPress();
    void Button10Click();
    void Edit6KeyPress();
    void OpenCashDrawer();
    void Button11Click();
    void Button12Click();
    void FinishSale();
    void PrintSale();
    void Button1Click();
    void DBGrid2CellClick();
    void Button2Click();
    void Button3Click();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader();
    void buildMainPage();
    void buildStatusBar();
    void buildProductPage();
    void buildCustomerPage();
    void buildPrintPage();
    void buildCashPage();
    void connectHandlers();
    void LoadQuickButtons();
    void showKind();
    void clearCustomer();
    void closeCustomerStep();
    bool takeCustomer(const QString &code);
    void openCustomerList();
    void openProductList();
    void showProductPicture(int row);
    bool findProduct(const QString &code);
    void refreshLines();
    void showTotals();
    void openCashPage(bool byPlusKey);
    void setQuickButtonsEnabled(bool on);
    // Sales are written under a login only; otherwise says so.
    bool loggedIn() const;
    QString NextSaleNumber(bool &ok);
    // Enter in a search box: the first row of grid whose column begins with
    // the box's text is chosen and its text put into the box; -1 for none.
    static int locate(QTableView *grid, int column, QLineEdit *box);

    QString m_saleNo;
    int m_lineCount = 0;
    DocumentTotals m_totals;
    PartnerRecord m_customer;
    QString m_saleDate, m_dueDate;
    QSqlRecord m_product;
    int m_printAction = 0;
    QString m_checkStock;
    int m_drawerPort = 0;
    QString m_officeName;
    qint64 m_cashIn = 0;
    qint64 m_change = 0;
    double m_cashDiscount = 0;   // the discount the stored header holds
};
