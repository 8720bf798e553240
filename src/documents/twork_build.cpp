/*
 * Builds the work window's widgets and connects them to its slots. The constructor makes the page
 * frame with its tool bar first, then the extra pages, and then runs one builder for each page,
 * which creates the widgets, lays them out and wires them. Common boxes, panels and commands come
 * from the shared base classes, and the builders here add the window's own around them. Both line
 * grids look at one model, Table4, which stays empty until a bill's lines are read. Widgets that
 * need key or focus handling get the window as their event filter.
 */
#include "documents/twork.h"

#include "documents/tmobile_parts.h"
#include "platform/thai_date_edit.h"
#include "registers/navigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

// The work window's widgets, built once; the handlers live beside.

using namespace MobileParts;

namespace {

// The two line grids show the same columns; the last three are hidden.
void setLineColumns(QTableView *grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Counted from 0, columns 8 to 10 are warn_date, attrib2 and attrib in the query that
    // openLines runs. The two have to change together.
    for (int column = 8; column < 11; ++column)
        grid->setColumnHidden(column, true);
}

} // namespace

Twork::Twork(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("work"));
    // One model serves every bill listing, since setBillList puts each query into it. The window
    // is its parent and deletes it.
    m_billList = new QSqlQueryModel(this);
    buildPageFrame(this, [this] { buildToolBar(); });
    // The page pointers start out null and are filled here, so these calls must stay ahead of the
    // builders below, which use the pages as parents for their widgets.
    addPage(list_cust, "list_cust");
    addPage(statusPage, "statusPage");
    addPage(cash, "cash");

    buildMainPage();
    buildSearchPage();
    buildCustomerPage();
    buildStatusPage();
    buildCashPage();
    makeSupervisorPanelFor(this);
}

void Twork::buildToolBar()
{
    QHBoxLayout *h = beginToolBar(ToolBar1);
    // An ampersand in a caption marks the letter after it as the Alt shortcut, here Alt with พ;
    // the captions without one have no shortcut.
    SpeedButton1 = makeButton(QStringLiteral("เ&พิ่ม"), QStringLiteral("SpeedButton1"), ToolBar1);
    SpeedButton4 = makeButton(QStringLiteral("แ&ก้ไข"), QStringLiteral("SpeedButton4"), ToolBar1);
    SpeedButton6 = makeButton(QStringLiteral("ไ&ม่บันทึก"), QStringLiteral("SpeedButton6"), ToolBar1);
    Button88 = makeButton(QStringLiteral("บัน&ทึก / เริ่มจับเวลา"), QStringLiteral("Button88"), ToolBar1);
    SpeedButton3 = makeButton(QStringLiteral("ลบ"), QStringLiteral("SpeedButton3"), ToolBar1);
    SpeedButton9 = makeButton(QStringLiteral("ใบส่งของ"), QStringLiteral("SpeedButton9"), ToolBar1);
    SpeedButton10 = makeButton(QStringLiteral("ใบเสร็จ"), QStringLiteral("SpeedButton10"), ToolBar1);
    SpeedButton7 = makeButton(QStringLiteral("เอกสาร&ชุด"), QStringLiteral("SpeedButton7"), ToolBar1);
    Button12 = makeButton(QStringLiteral("ปิดบัญชี"), QStringLiteral("Button12"), ToolBar1);
    Button13 = makeButton(QStringLiteral("ปรับสถานะ"), QStringLiteral("Button13"), ToolBar1);
    Button20 = makeButton(QStringLiteral("รับเงิน"), QStringLiteral("Button20"), ToolBar1);
    Button23 = makeButton(QStringLiteral("รับ&เงิน"), QStringLiteral("Button23"), ToolBar1);
    DBNavigator1 = new Navigator(ToolBar1);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    // Only the prior and next signals are connected below, so the first and last buttons would do
    // nothing if they were shown.
    DBNavigator1->firstButton->hide();
    DBNavigator1->lastButton->hide();
    // This list sets the order on the bar, whatever the order of creation. SpeedButton2 and
    // SpeedButton5 are not made in this method; the shared tool bar code must have made them by
    // now.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton2, SpeedButton5, SpeedButton1, SpeedButton4, SpeedButton6,
                                                       Button88, SpeedButton3, SpeedButton9, SpeedButton10, SpeedButton7,
                                                       Button12, Button13, Button20, Button23, DBNavigator1})
        h->addWidget(w);
    h->addStretch();

    // The shared commands are wired by connectToolBar and the window's own follow here. Button20
    // sits on this bar too but is connected in buildMainPage, so connecting it here as well would
    // run its slot twice for one click.
    connectToolBar(this);
    connect(SpeedButton1, &QPushButton::clicked, this, &Twork::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Twork::SpeedButton3Click);
    connect(Button12, &QPushButton::clicked, this, &Twork::Button12Click);
    connect(Button13, &QPushButton::clicked, this, &Twork::Button13Click);
    connect(DBNavigator1, &Navigator::prior, this, &Twork::priorBill);
    connect(DBNavigator1, &Navigator::next, this, &Twork::nextBill);
}

void Twork::buildMainPage()
{
    // Rows are added from top to bottom: the device row, the header boxes beside the timing or
    // brand page, the two line grids with their commands, and the totals.
    QVBoxLayout *v = mainPage;

    auto *deviceRow = new QHBoxLayout;
    Label63 = makeLabel(QStringLiteral("เลข"), QStringLiteral("Label63"), TabSheet1);
    ComboBox2 = makeChoiceBox(QStringLiteral("ComboBox2"), TabSheet1);
    ComboBox2->setMinimumWidth(120);
    Label48 = makeLabel(QString(), QStringLiteral("Label48"), TabSheet1);
    Shape2 = makeShape(QStringLiteral("Shape2"), TabSheet1);
    Shape6 = makeShape(QStringLiteral("Shape6"), TabSheet1);
    for (QWidget *w : std::initializer_list<QWidget *>{Shape2, Label63, ComboBox2, Label48, Shape6})
        deviceRow->addWidget(w);
    deviceRow->addStretch();
    v->addLayout(deviceRow);

    auto *body = new QHBoxLayout;
    auto *grid = new QGridLayout;
    // Both shared builders work on the same grid and row counter, so the customer boxes carry on
    // below the document boxes instead of covering them.
    int row = 0;
    buildDocumentBoxes(TabSheet1, grid, row);
    // The caption can be set only after buildDocumentBoxes, which makes the label.
    refLabel->setText(QStringLiteral("อ้างถึงใบสั่งซื้อ"));
    buildPartyBoxes(TabSheet1, grid, row, QStringLiteral("Edit2"));
    custCodeBox->setToolTip(QStringLiteral("+ Enter เพิ่มลูกค้าใหม่"));
    body->addLayout(grid, 1);

    // The tabs are hidden from the user, so the choice between the timing page and the brand page
    // is left to code.
    PageControl2 = makeHiddenTabs(QStringLiteral("PageControl2"), TabSheet1);
    timingPage = addNamedPage(PageControl2, QStringLiteral("timingPage"));
    brandPicture = addBrandPage(PageControl2, brandPage);
    auto *tl = new QGridLayout(timingPage);
    DateTimePicker1 = new ThaiDateEdit(timingPage);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    TimePicker1 = new QTimeEdit(timingPage);
    TimePicker1->setObjectName(QStringLiteral("TimePicker1"));
    DateTimePicker2 = new ThaiDateEdit(timingPage);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    TimePicker2 = new QTimeEdit(timingPage);
    TimePicker2->setObjectName(QStringLiteral("TimePicker2"));
    timingMemo = new QPlainTextEdit(timingPage);
    timingMemo->setObjectName(QStringLiteral("timingMemo"));
    timingMemo->setMaximumHeight(60);
    tl->addWidget(makeLabel(QStringLiteral("วันที่ Check In"), QString(), timingPage), 0, 0);
    tl->addWidget(DateTimePicker1, 0, 1);
    tl->addWidget(TimePicker1, 0, 2);
    tl->addWidget(makeLabel(QStringLiteral("วันที่ Check Out"), QString(), timingPage), 1, 0);
    tl->addWidget(DateTimePicker2, 1, 1);
    tl->addWidget(TimePicker2, 1, 2);
    tl->addWidget(makeLabel(QStringLiteral("หมายเหตุ"), QString(), timingPage), 2, 0);
    tl->addWidget(timingMemo, 2, 1, 1, 2);
    // showMinutes writes to these boxes whenever a bill is shown, so they have to exist although
    // they stay hidden. The panel is in no layout; if it were shown, it would lie over the other
    // widgets of the page.
    minutesPanel = new QWidget(TabSheet1);
    minutesPanel->setObjectName(QStringLiteral("minutesPanel"));
    auto *ml = new QHBoxLayout(minutesPanel);
    minutesUsedBox = makeBox(QStringLiteral("minutesUsedBox"), minutesPanel);
    minutesLeftBox = makeBox(QStringLiteral("minutesLeftBox"), minutesPanel);
    ml->addWidget(minutesUsedBox);
    ml->addWidget(minutesLeftBox);
    minutesPanel->hide();
    body->addWidget(PageControl2);
    v->addLayout(body);

    // The first grid and its three buttons do nothing but show the lines.
    auto *deviceLines = new QHBoxLayout;
    deviceLines->addWidget(makeLabel(QStringLiteral("รายการอุปกรณื"), QStringLiteral("deviceLinesLabel"), TabSheet1));
    for (const char *caption : {"เพิ่&ม", "แก้ไ&ข", "ลบ"})
        deviceLines->addWidget(makeButton(QString::fromUtf8(caption), QString(), TabSheet1));
    deviceLines->addStretch();
    v->addLayout(deviceLines);
    // The model is made before the grids that take it. As both share it, one query in openLines
    // refreshes the two together.
    Table4 = new QSqlQueryModel(this);
    DBGrid5 = makeGrid(QStringLiteral("DBGrid5"), Table4, TabSheet1);
    v->addWidget(DBGrid5, 1);

    v->addWidget(makeLineCommands(TabSheet1, QStringLiteral("รายการสินค้า/บริการ")));
    DBGrid2 = makeGrid(QStringLiteral("DBGrid2"), Table4, TabSheet1);
    v->addWidget(DBGrid2, 1);
    // Runs after makeLineCommands, because the command buttons must exist before they can be
    // connected.
    connectLineCommands(this);
    buildLinePanel();

    v->addWidget(buildTotalsPanel(TabSheet1));

    // activated fires only when the user picks an entry. Filling the box or setting its text from
    // code, as the bill display does, therefore does not start another listing.
    connect(ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Click(); });
    connectHeaderBoxes(this);
    connect(Button20, &QPushButton::clicked, this, &Twork::Button20Click);
    // A filter sees only the events of the object it is installed on, and a combo box and its line
    // edit are two objects, so both are listed. lineEdit() is null for a box that is not editable,
    // so ComboBox2 has to stay editable for this loop.
    for (QObject *o : std::initializer_list<QObject *>{ComboBox2, ComboBox2->lineEdit(), DateTimePicker1, TimePicker1,
                                                       DateTimePicker2, TimePicker2, DBGrid5, DBGrid2})
        o->installEventFilter(this);
    setLineColumns(DBGrid5);
    setLineColumns(DBGrid2);
}

void Twork::buildSearchPage()
{
    // The unique_ptr owns the search page object. The search slots use it without a null check, so
    // it must be made before any of them can run.
    search = std::make_unique<DocumentSearchPage>(TabSheet2, 0);
    search->connectTo(this);
}

void Twork::buildCustomerPage()
{
    // Fills the page that the constructor added, then connects it; the connection needs the
    // finished widgets.
    buildPartnerListPage(list_cust, this, 0);
    connectPartnerListPage(this);
}

void Twork::buildStatusPage()
{
    auto *v = new QVBoxLayout(statusPage);
    statusLabel = makeLabel(QStringLiteral("ปรับสถานะ"), QStringLiteral("statusLabel"), statusPage);
    v->addWidget(statusLabel);
    // The stretch takes the spare height, which keeps the label at the top and the way back at the
    // bottom.
    v->addStretch();
    Button24 = makeButton(QStringLiteral("กลับหน้าหลัก"), QStringLiteral("Button24"), statusPage);
    v->addWidget(Button24);
    connect(Button24, &QPushButton::clicked, this, &Twork::Button24Click);
}

void Twork::buildCashPage()
{
    auto *g = new QGridLayout(cash);
    // Qt's default Tab order follows creation, so the keyboard goes from the amount to the
    // received sum and then to the two buttons. Reordering these lines changes that path.
    Edit22 = makeBox(QStringLiteral("Edit22"), cash);
    Edit21 = makeBox(QStringLiteral("Edit21"), cash);
    changeLabel = makeLabel(QStringLiteral("0"), QStringLiteral("changeLabel"), cash);
    Button19 = makeButton(QStringLiteral("จบการรับเงิน "), QStringLiteral("Button19"), cash);
    Button18 = makeButton(QStringLiteral("กลับหน้าหลัก"), QStringLiteral("Button18"), cash);
    g->addWidget(makeLabel(QStringLiteral("จำนวนเงิน"), QString(), cash), 0, 0);
    g->addWidget(Edit22, 0, 1);
    g->addWidget(makeLabel(QStringLiteral("รับเงิน"), QString(), cash), 1, 0);
    g->addWidget(Edit21, 1, 1);
    g->addWidget(makeLabel(QStringLiteral("เงินทอน"), QString(), cash), 2, 0);
    g->addWidget(changeLabel, 2, 1);
    g->addWidget(Button19, 3, 0);
    g->addWidget(Button18, 3, 1);
    // The content fills rows 0 to 3. The empty row 4 takes the spare height, so the boxes stay
    // together at the top.
    g->setRowStretch(4, 1);
    // No signal of these two boxes is connected here; their keys reach the window through its
    // event filter.
    Edit22->installEventFilter(this);
    Edit21->installEventFilter(this);
    connect(Button19, &QPushButton::clicked, this, &Twork::Button19Click);
    connect(Button18, &QPushButton::clicked, this, &Twork::Button18Click);
}
