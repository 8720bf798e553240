/*
 * Creates the widgets page by page and ties their signals to the handlers. The constructor fixes
 * the order: the page frame and tool bar come first, then the main, search and partner pages that
 * sit on it, and last the supervisor panel. Within a page, widgets are made before the shared
 * connect functions receive the window, because those reach the widgets through its members.
 * Clicks and Enter keys arrive as signals, while focus changes and picture clicks need the event
 * filters installed here.
 */
#include "purchasing/tinstock.h"

#include "documents/tmobile_parts.h"
#include "platform/amount_delegate.h"
#include "registers/navigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The purchase window's widgets, built once; the handlers live beside.

using namespace MobileParts;

namespace {

// The mark is a plain 16 by 16 box without text. The parent owns it.
QFrame *makeMark(const QString &name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFixedSize(16, 16);
    f->setFrameShape(QFrame::Box);
    return f;
}

} // namespace

Tinstock::Tinstock(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("instock"));
    // The list model is made before any handler is connected, since moving between documents reads
    // it.
    m_billList = new QSqlQueryModel(this);
    buildPageFrame(this, [this] { buildToolBar(); });
    // list_cust is null until this call, and buildPartnerPage puts its controls on it.
    addPage(list_cust, "list_cust");
    buildMainPage();
    buildSearchPage();
    buildPartnerPage();
    makeSupervisorPanelFor(this);
}

void Tinstock::buildToolBar()
{
    // SpeedButton2 and SpeedButton5 are not created in this method, yet the loop below adds them,
    // so beginToolBar has to come before it.
    QHBoxLayout *h = beginToolBar(ToolBar1);
    SpeedButton1 = makeButton(QStringLiteral("เ&พิ่ม"), QStringLiteral("SpeedButton1"), ToolBar1);
    SpeedButton4 = makeButton(QStringLiteral("แ&ก้ไข"), QStringLiteral("SpeedButton4"), ToolBar1);
    SpeedButton3 = makeButton(QStringLiteral("ลบ"), QStringLiteral("SpeedButton3"), ToolBar1);
    SpeedButton6 = makeButton(QStringLiteral("ไ&ม่บันทึก"), QStringLiteral("SpeedButton6"), ToolBar1);
    Button88 = makeButton(QStringLiteral("บัน&ทึก"), QStringLiteral("Button88"), ToolBar1);
    SpeedButton9 = makeButton(QStringLiteral("นำเข้า"), QStringLiteral("SpeedButton9"), ToolBar1);
    SpeedButton10 = makeButton(QStringLiteral("------"), QStringLiteral("SpeedButton10"), ToolBar1);
    SpeedButton7 = makeButton(QStringLiteral("------"), QStringLiteral("SpeedButton7"), ToolBar1);
    DBNavigator1 = new Navigator(ToolBar1);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    refreshButton = new QToolButton(ToolBar1);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setText(QStringLiteral("↻"));
    // The order in this list is the order on the bar, whatever the order of creation above.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton2, SpeedButton5, SpeedButton1, SpeedButton4, SpeedButton3,
                                                       SpeedButton6, Button88, SpeedButton9, SpeedButton10, SpeedButton7,
                                                       DBNavigator1, refreshButton})
        h->addWidget(w);
    h->addStretch();

    // All buttons must exist by now: Qt only logs a warning when connecting a null sender, and the
    // button would do nothing.
    connectToolBar(this);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tinstock::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tinstock::SpeedButton3Click);
    // The navigator only signals a wish to move. The row itself is held in m_billRow and given
    // back to it through setPosition.
    connect(DBNavigator1, &Navigator::first, this, &Tinstock::firstDocument);
    connect(DBNavigator1, &Navigator::prior, this, &Tinstock::priorDocument);
    connect(DBNavigator1, &Navigator::next, this, &Tinstock::nextDocument);
    connect(DBNavigator1, &Navigator::last, this, &Tinstock::lastDocument);
    // Refreshing reads the list again and ends on the last document, not on the one shown before.
    connect(refreshButton, &QToolButton::clicked, this, &Tinstock::OpenDocumentList);
}

void Tinstock::buildMainPage()
{
    QVBoxLayout *v = mainPage;
    auto *body = new QHBoxLayout;
    auto *grid = new QGridLayout;
    int row = 0;
    Shape2 = makeMark(QStringLiteral("Shape2"), TabSheet1);
    // The mark takes grid row 0, so the document boxes start from row 1.
    grid->addWidget(Shape2, row++, 0);
    buildDocumentBoxes(TabSheet1, grid, row);
    buildPartyBoxes(TabSheet1, grid, row, QStringLiteral("Edit2"));
    custCodeBox->setToolTip(QStringLiteral("+ Enter เพิ่มผู้ขายใหม่"));
    body->addLayout(grid, 1);
    businessPicture = makeLabel(QString(), QStringLiteral("businessPicture"), TabSheet1);
    businessPicture->setMinimumSize(160, 120);
    // QLabel has no clicked signal, so a click on the picture has to be caught by the window's
    // event filter.
    businessPicture->installEventFilter(this);
    body->addWidget(businessPicture, 0, Qt::AlignTop);
    v->addLayout(body);

    v->addWidget(makeLineCommands(TabSheet1, QStringLiteral("รายการสินค้า")));
    Table4 = new QSqlQueryModel(this);
    DBGrid2 = makeGrid(QStringLiteral("DBGrid2"), Table4, TabSheet1);
    // The unit price and the line's amount.
    auto *amounts = new AmountDelegate(DBGrid2);
    DBGrid2->setItemDelegateForColumn(5, amounts);
    DBGrid2->setItemDelegateForColumn(7, amounts);
    v->addWidget(DBGrid2, 1);
    connectLineCommands(this);
    // buildLinePanel adds Panel8 to this same layout. Calling it here places the panel between the
    // line grid and the totals.
    buildLinePanel();
    v->addWidget(buildTotalsPanel(TabSheet1));
    connectHeaderBoxes(this);
    DBGrid2->installEventFilter(this);
}

void Tinstock::buildLinePanel()
{
    makeLinePanel(TabSheet1);
    makeLineEntryBoxes(this);
    // Edit1 and DBEdit19 are filled by the code from the stock and product figures, so typing in
    // them is blocked.
    Edit1->setReadOnly(true);
    DBEdit19->setReadOnly(true);
    makeDetailBoxes(QStringLiteral("หมายเลข / SN : "));
    // The label has to be made before layOutLineBoxes, which receives the pointer by value.
    stockLabel = makeLabel(QString(), QStringLiteral("stockLabel"), Panel8);
    makeLineEntryButtons(this);

    auto *g = new QGridLayout(Panel8);
    layOutLineBoxes(g, stockLabel, QStringLiteral("การรับประกัน"));
    g->addWidget(Button2, 3, 1);
    g->addWidget(Button1, 3, 2);
    g->addWidget(Panel19, 3, 3, 1, 3);
    g->addWidget(Button11, 3, 7);
    g->addWidget(RadioGroup1, 4, 0);
    g->addWidget(DBGrid3, 4, 1, 1, 8);
    mainPage->addWidget(Panel8);

    connectLineEntry(this);
    // The view signals a model index, but the handler needs just the row, as it looks up the code
    // from that.
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid3CellClick(i.row()); });
    connect(Edit8, &QLineEdit::returnPressed, this, &Tinstock::Edit8KeyPress);
    // Leaving Edit8 has no signal that fires for every loss of focus, so lineEvent watches for
    // FocusOut and stores the typed name.
    Edit8->installEventFilter(this);
}

void Tinstock::buildSearchPage()
{
    search = std::make_unique<DocumentSearchPage>(TabSheet2, 0);
    // Purchases have no account state and no room: every document of the
    // kind's head, by number, date or name.
    search->RadioGroup3->hide();
    search->fieldChoice->button(0)->setText(QStringLiteral("เลขใบสำคัญ"));
    // Field choice 3 and grid column 3 are hidden together, so the user cannot search by a column
    // that is not shown.
    search->fieldChoice->button(3)->hide();
    search->Button6->setText(QStringLiteral("กลับรายการหลัก"));
    search->model->setHeaderData(0, Qt::Horizontal, QStringLiteral("เลขใบสำคัญ"));
    search->DBGrid4->setColumnHidden(3, true);
    search->connectTo(this);
}

void Tinstock::buildPartnerPage()
{
    buildPartnerListPage(list_cust, this, 1);
    connectPartnerListPage(this);
}
