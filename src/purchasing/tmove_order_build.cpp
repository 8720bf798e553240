/*
 * Builds the widget tree of the window and wires its signals to the handlers. The constructor
 * makes the page frame first, and the tool bar is filled from a callback inside that step; the
 * main page and the search pages follow, since they are placed on sheets that must already exist.
 * Enabled states, kind labels, list contents and the mode colour are left to FormActivate, so a
 * window that was only constructed is not ready for use.
 */
#include "purchasing/tmove_order.h"

#include "documents/tmobile_parts.h"
#include "registers/navigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The purchase-from-order window's widgets, built once; the handlers live
// beside.

using namespace MobileParts;

Tmove_order::Tmove_order(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("move_order"));
    setWindowTitle(QStringLiteral("  นำเข้าข้อมูลจากใบสั่งซื้อ"));
    // Given the window as parent, so Qt deletes it along with the window. It has no query until
    // ListSourceOrders runs.
    m_billList = new QSqlQueryModel(this);
    // buildToolBar uses ToolBar1 as parent, so it can run only once the frame has created that
    // bar; hence the callback instead of a call afterwards.
    buildPageFrame(this, [this] { buildToolBar(); });
    ToolBar1->setObjectName(QStringLiteral("Panel2"));
    // Another name for the frame's second sheet, not a new widget. It has to be set before
    // buildSearchPages, which puts the order search on it.
    Inv_Seek = TabSheet2;
    Inv_Seek->setObjectName(QStringLiteral("Inv_Seek"));
    addPage(fine_cust_mobile, "fine_cust_mobile");
    buildMainPage();
    buildSearchPages();
}

void Tmove_order::buildToolBar()
{
    auto *h = new QHBoxLayout(ToolBar1);
    h->setContentsMargins(0, 0, 0, 0);
    SpeedButton5 = makeButton(QStringLiteral("ค้นหา"), QStringLiteral("SpeedButton5"), ToolBar1);
    SpeedButton5->setToolTip(QStringLiteral("ค้นหา"));
    DBNavigator1 = new Navigator(ToolBar1);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    refreshButton = new QToolButton(ToolBar1);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setText(QStringLiteral("↻"));
    Button88 = makeButton(QStringLiteral("บัน&ทึก"), QStringLiteral("Button88"), ToolBar1);
    SpeedButton6 = makeButton(QStringLiteral("ไ&ม่บันทึก"), QStringLiteral("SpeedButton6"), ToolBar1);
    SpeedButton2 = makeButton(QStringLiteral("เ&ลิก"), QStringLiteral("SpeedButton2"), ToolBar1);
    // This list fixes the order from left to right; the stretch after it takes the spare width, so
    // the buttons stay together at the left.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton5, DBNavigator1, refreshButton, Button88, SpeedButton6, SpeedButton2})
        h->addWidget(w);
    h->addStretch();

    connect(SpeedButton5, &QPushButton::clicked, this, &Tmove_order::SpeedButton5Click);
    connect(Button88, &QPushButton::clicked, this, &Tmove_order::Button88Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &Tmove_order::SpeedButton6Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tmove_order::SpeedButton2Click);
    connect(DBNavigator1, &Navigator::first, this, &Tmove_order::firstOrder);
    connect(DBNavigator1, &Navigator::prior, this, &Tmove_order::priorOrder);
    connect(DBNavigator1, &Navigator::next, this, &Tmove_order::nextOrder);
    connect(DBNavigator1, &Navigator::last, this, &Tmove_order::lastOrder);
    // Reloads the whole list and therefore ends on the last order, not on the one shown before.
    connect(refreshButton, &QToolButton::clicked, this, &Tmove_order::ListSourceOrders);
}

void Tmove_order::buildMainPage()
{
    auto *body = new QHBoxLayout;
    auto *supplierBlock = new QGridLayout;
    int row = 0;
    buildPartyBoxes(TabSheet1, supplierBlock, row, QStringLiteral("Edit2"));
    // No supplier is entered or picked from the register here.
    Button10->hide();
    // The code box is still a way to a supplier: Edit2KeyPress looks up a typed code and opens the
    // search page for an empty one.
    custCodeBox->setToolTip(QStringLiteral("ใส่รหัสลูกค้าที่ทราบ หรือ Enter (ว่าง)  สำหรับค้นหา   หรือ กด + แล้วตามด้วย Enter"
                                           " เพิ่มข้อมูลลูกค้าใหม่"));
    businessPicture = makeLabel(QString(), QStringLiteral("businessPicture"), TabSheet1);
    // FormActivate loads the picture; the minimum size holds its place when there is none.
    businessPicture->setMinimumSize(160, 120);
    supplierBlock->addWidget(businessPicture, row, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    body->addLayout(supplierBlock, 1);

    auto *documentBlock = new QGridLayout;
    row = 0;
    Shape2 = new QFrame(TabSheet1);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    // A small square whose colour SetMode changes: blue during an import, yellow otherwise.
    Shape2->setFixedSize(16, 16);
    Shape2->setFrameShape(QFrame::Box);
    documentBlock->addWidget(Shape2, row++, 0);
    buildDocumentBoxes(TabSheet1, documentBlock, row);
    // The empty item after the terms.
    ComboBox1->addItem(QString());
    Button11 = makeButton(QStringLiteral("ดำเนินการนำเข้าข้อมูลจากใบสั่งซื้อ"), QStringLiteral("Button11"), TabSheet1);
    documentBlock->addWidget(Button11, row++, 0, 1, 2);
    body->addLayout(documentBlock, 1);
    mainPage->addLayout(body);

    orderLines = new QSqlQueryModel(this);
    // The model has no columns yet, so titles and hidden columns are set in openLines after each
    // query.
    DBGrid2 = makeGrid(QStringLiteral("DBGrid2"), orderLines, TabSheet1);
    // The only stretch on this page's own items, so extra height goes to the lines.
    mainPage->addWidget(DBGrid2, 1);
    mainPage->addWidget(buildTotalsPanel(TabSheet1));

    connect(Button11, &QPushButton::clicked, this, &Tmove_order::Button11Click);
    // activated fires for a choice by the user, not for text set from code, so filling the box in
    // FormActivate or takeSupplier does not run the handler.
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Click(); });
    connect(salesBox, &QComboBox::activated, this, [this](int) { ComboBox3Click(); });
    // The line edits are listed beside their combo boxes because typing in an editable box goes to
    // its line edit. Both boxes must be editable, or lineEdit() gives null, and the loop must
    // follow the creation of everything it names.
    for (QObject *o : std::initializer_list<QObject *>{numberBox, dateBox, ComboBox1, dueDateBox, salesBox, refBox, DBEdit6,
                                                       custCodeBox, custNameBox, add1Box, add2Box, provinceBox, zipBox,
                                                       telBox, faxBox, ComboBox1->lineEdit(), salesBox->lineEdit(), DBGrid2})
        o->installEventFilter(this);
}

void Tmove_order::buildSearchPages()
{
    search = std::make_unique<DocumentSearchPage>(Inv_Seek, 0);
    // Orders have no account state and no room: every order of the head,
    // by number, date or name.
    search->withoutAccountOrRoom();
    // A borrowed pointer: the label comes from the search page object, so Label13 is not to be
    // deleted here.
    Label13 = search->searchLabel;
    Label13->setText(QStringLiteral("ข้อมูลที่ค้นหา"));
    search->connectTo(this);

    buildPartnerListPage(fine_cust_mobile, this, 1);
    connectPartnerListPage(this);
}
