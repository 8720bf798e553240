/*
 * Builds the sales window's widgets and ties them to their handlers, without reading any data. The
 * header panel and the product bar go into ToolBar1 above the pages, the main, search, reprint and
 * cash content goes into the tab pages, and the status bar goes into the window's own layout. Each
 * build function stores its widgets in the members that the handlers later read and write.
 * connectHandlers uses those members as senders and filter targets, so it must run after all the
 * builders. The grid models belong to the window, while other widgets get the page or panel that
 * holds them as parent.
 */
#include "pos/tpos_sql.h"

#include "documents/tmobile_parts.h"
#include "platform/list_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace MobileParts;

namespace {

// Given to the money columns of two grids, PRICE in the sale's lines and sum_total in the reprint
// list. The other columns pass an empty mask.
const QString kMoneyMask = QStringLiteral("###,###,##0.00");

// The object name is more than a label: the style sheet in buildCashPage finds its frame by it.
// The parent owns the frame.
QFrame *makePanel(const QString &name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// A caption and the figure beside it, in row.
QLabel *addFigure(QHBoxLayout *row, QWidget *parent, const QString &caption, const QString &name)
{
    // The caption never changes, so no pointer to it is kept; the figure is returned because later
    // code writes the values into it.
    row->addWidget(new QLabel(caption, parent));
    QLabel *figure = makeLabel(QString(), name, parent);
    row->addWidget(figure);
    return figure;
}

// The "search by" choice of a search page, by name at first.
QGroupBox *makeSearchChoice(const QString &caption, const QString &name, const QStringList &items, QButtonGroup *&group,
                            QWidget *parent)
{
    // group is a reference to the caller's member, which makeRadioGroup fills here; setChoice
    // needs it, so it has to come second. Callers must list the code first and the name second,
    // because id 1 is read as "by name" elsewhere.
    QGroupBox *box = makeRadioGroup(caption, name, items, group, parent);
    setChoice(group, 1);
    return box;
}

} // namespace

// Stacks two strips in ToolBar1: the customer boxes with the large total on the right, and below
// them the product bar. Being outside the tabs, both stay in place when a page is turned.
void Tpos_sql::buildHeader()
{
    auto *v = new QVBoxLayout(ToolBar1);
    v->setContentsMargins(0, 0, 0, 0);
    auto *header = new QWidget(ToolBar1);
    header->setObjectName(QStringLiteral("headerPanel"));
    auto *h = new QHBoxLayout(header);
    auto *boxes = new QGridLayout;
    h->addLayout(boxes, 1);
    Edit1 = makeBox(QStringLiteral("Edit1"), header);
    // The limit also cuts text put in with setText, not just typed text, so it must not be shorter
    // than the longest customer code.
    Edit1->setMaxLength(5);
    Button4 = makeButton(QStringLiteral("ค้นหา"), QStringLiteral("Button4"), header);
    Edit2 = makeBox(QStringLiteral("Edit2"), header);
    Edit3 = makeBox(QStringLiteral("Edit3"), header);
    Edit8 = makeBox(QStringLiteral("Edit8"), header);
    Button1 = makeButton(QStringLiteral("พิมพ์ใบสำคัญ"), QStringLiteral("Button1"), header);
    boxes->addWidget(new QLabel(QStringLiteral("รหัสลูกค้า"), header), 0, 0);
    boxes->addWidget(Edit1, 0, 1);
    boxes->addWidget(Button4, 0, 2);
    boxes->addWidget(Button1, 0, 3);
    boxes->addWidget(new QLabel(QStringLiteral("ชื่อลูกค้า"), header), 1, 0);
    // Name and address boxes span three columns, which lines them up under the code box and its
    // two buttons in row 0.
    boxes->addWidget(Edit2, 1, 1, 1, 3);
    boxes->addWidget(new QLabel(QStringLiteral("ที่อยู่"), header), 2, 0);
    boxes->addWidget(Edit3, 2, 1, 1, 3);
    boxes->addWidget(Edit8, 3, 1, 1, 3);

    Panel2 = makePanel(QStringLiteral("Panel2"), header);
    auto *totals = new QVBoxLayout(Panel2);
    Label1 = makeLabel(QStringLiteral("0.00"), QStringLiteral("Label1"), Panel2);
    // Starts from the label's own font, so the family follows the application and just size and
    // weight differ.
    QFont big = Label1->font();
    big.setPointSize(28);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for a sale of millions in the large figure.
    Label1->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("999,999.99")));
    Label17 = makeLabel(QStringLiteral("# 0"), QStringLiteral("Label17"), Panel2);
    totals->addWidget(Label1);
    totals->addWidget(Label17);
    h->addWidget(Panel2);
    v->addWidget(header);

    productBar = new QWidget(ToolBar1);
    productBar->setObjectName(QStringLiteral("productBar"));
    auto *p = new QHBoxLayout(productBar);
    Edit4 = makeBox(QStringLiteral("Edit4"), productBar);
    // Codes picked from the search page or a quick button also pass through this box by setText,
    // and AddLine reads the code back from it, so this limit holds for them too.
    Edit4->setMaxLength(13);
    // Wide enough for the 13 characters allowed, plus one digit's width for the frame and cursor.
    Edit4->setMinimumWidth(Edit4->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
    Button8 = makeButton(QStringLiteral("ค้นหา"), QStringLiteral("Button8"), productBar);
    Label25 = makeLabel(QStringLiteral("  * ,  /  ,  -  ,  + "), QStringLiteral("Label25"), productBar);
    Label25->setToolTip(QStringLiteral("อ่านวิธีการใช้ได้ที่คู่มือการใช้งาน"));
    qtyLabel = makeLabel(QStringLiteral("จำนวน"), QStringLiteral("qtyLabel"), productBar);
    Edit5 = makeBox(QStringLiteral("Edit5"), productBar);
    discountLabel = makeLabel(QStringLiteral("ส่วนลด %"), QStringLiteral("discountLabel"), productBar);
    Edit7 = makeBox(QStringLiteral("Edit7"), productBar);
    employeeLabel = makeLabel(QStringLiteral("พนักงาน"), QStringLiteral("employeeLabel"), productBar);
    Edit9 = makeBox(QStringLiteral("Edit9"), productBar);
    Button10 = makeButton(QStringLiteral("จบการขาย"), QStringLiteral("Button10"), productBar);
    p->addWidget(new QLabel(QStringLiteral("รหัสสินค้า"), productBar));
    // The element type is spelled out because the list mixes line edits, buttons and labels, from
    // which no common type can be deduced. The list order is the order from left to right.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit4, Button8, Label25, qtyLabel, Edit5, discountLabel, Edit7,
                                                       employeeLabel, Edit9, Button10})
        p->addWidget(w);
    // The quantity box stays hidden until '*' is pressed in the code box. AddLine reads its text
    // even while it is hidden, so hiding it does not switch the quantity off.
    qtyLabel->hide();
    Edit5->hide();
    employeeLabel->hide();
    // The employee box cannot be typed into, and its caption is hidden.
    Edit9->setEnabled(false);
    v->addWidget(productBar);
}

// Puts the quick buttons on the left and the sale's lines on the right. The right column has the
// stretch, so extra width goes to the line grid.
void Tpos_sql::buildMainPage()
{
    TabSheet1->setObjectName(QStringLiteral("main"));
    auto *row = new QHBoxLayout;
    mainPage->addLayout(row, 1);

    quickTabs = new QTabWidget(TabSheet1);
    quickTabs->setObjectName(QStringLiteral("quickTabs"));
    for (int tab = 0; tab < 2; ++tab) {
        // Made without a parent; addTab below takes the page over, and with it the buttons.
        auto *page = new QWidget;
        auto *grid = new QGridLayout(page);
        for (int i = 0; i < 10; ++i) {
            // Numbers run from 1 to 20 across both tabs. On the second tab (tab 1) with i = 3, n
            // is 14: the button is named Image14, is kept in Image[13] and sits in row 1, column
            // 1.
            const int n = tab * 10 + i + 1;
            QPushButton *b = makeButton(QString(), QStringLiteral("Image%1").arg(n), page);
            b->setFixedSize(90, 70);
            // Four pixels smaller than the button each way, which leaves an edge of two pixels
            // around the picture. The buttons have no caption; LoadQuickButtons gives them their
            // icons.
            b->setIconSize(QSize(86, 66));
            Image[n - 1] = b;
            grid->addWidget(b, i / 2, i % 2);
        }
        quickTabs->addTab(page, QString::number(tab + 1));
    }
    row->addWidget(quickTabs);

    auto *right = new QVBoxLayout;
    row->addLayout(right, 1);
    Panel6 = makePanel(QStringLiteral("Panel6"), TabSheet1);
    auto *d = new QHBoxLayout(Panel6);
    d->addWidget(new QLabel(QStringLiteral("ลดเงินสด"), Panel6));
    DBEdit1 = makeBox(QStringLiteral("DBEdit1"), Panel6);
    d->addWidget(DBEdit1);
    d->addWidget(new QLabel(QStringLiteral("บาท"), Panel6));
    // Hidden at first. It sits above the line grid in the same column, so showing it pushes the
    // grid down instead of covering it.
    Panel6->hide();
    right->addWidget(Panel6);

    // The query in refreshLines also fetches the field auto, which has no column here. It stays in
    // the row's record, where DBGrid1KeyPress reads it to know which line to delete.
    lines = new RecordTableModel({{QStringLiteral("PRO_NO"), QStringLiteral("รหัสสินค้า"), {}},
                                  {QStringLiteral("PRO_NAME"), QStringLiteral("ชื่อสินค้า"), {}},
                                  {QStringLiteral("PRO_QTY"), QStringLiteral("จำนวน"), {}},
                                  {QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยเรียก"), {}},
                                  {QStringLiteral("UNIT_PRICE"), QStringLiteral("ราคา"), {}},
                                  {QStringLiteral("DISCOUNT"), QStringLiteral("ลด%"), {}},
                                  {QStringLiteral("PRICE"), QStringLiteral("เป็นเงิน"), kMoneyMask}},
                                 this);
    DBGrid1 = makeListGrid(QStringLiteral("DBGrid1"), lines, TabSheet1);
    right->addWidget(DBGrid1, 1);
}

// The panel is a child of the window and not of a page, so credit, due date, tax and sum can be
// seen whichever page is open.
void Tpos_sql::buildStatusBar()
{
    Panel8 = makePanel(QStringLiteral("Panel8"), this);
    auto *s = new QHBoxLayout(Panel8);
    creditLabel = addFigure(s, Panel8, QStringLiteral("เครดิต"), QStringLiteral("creditLabel"));
    dueDateLabel = addFigure(s, Panel8, QStringLiteral("วันครบชำระ"), QStringLiteral("dueDateLabel"));
    taxLabel = addFigure(s, Panel8, QStringLiteral("ภาษี"), QStringLiteral("taxLabel"));
    // The '&' makes the letter after it the button's Alt shortcut. The button also serves as
    // caption for the discount figure, which is why that label is not made with addFigure.
    Button7 = makeButton(QStringLiteral("ลดเงิน&สด"), QStringLiteral("Button7"), Panel8);
    s->addWidget(Button7);
    cashDiscountLabel = makeLabel(QString(), QStringLiteral("cashDiscountLabel"), Panel8);
    s->addWidget(cashDiscountLabel);
    sumLabel = addFigure(s, Panel8, QStringLiteral("รวมเงิน"), QStringLiteral("sumLabel"));
    // Needs the window to have a layout already; without one, layout() is null and this call would
    // crash.
    layout()->addWidget(Panel8);
}

void Tpos_sql::buildProductPage()
{
    TabSheet2->setObjectName(QStringLiteral("find_product"));
    auto *v = new QVBoxLayout(TabSheet2);
    auto *top = new QHBoxLayout;
    // Id 0 searches by code and id 1 by name. The same numbers serve as column numbers in
    // productList.
    RadioGroup1 = makeSearchChoice(QStringLiteral("ค้นหาโดย"), QStringLiteral("RadioGroup1"),
                                   {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")}, productChoice, TabSheet2);
    top->addWidget(RadioGroup1);
    productSearchLabel = makeLabel(QStringLiteral("ชื่อสินค้า "), QStringLiteral("productSearchLabel"), TabSheet2);
    top->addWidget(productSearchLabel);
    MaskEdit1 = makeBox(QStringLiteral("MaskEdit1"), TabSheet2);
    top->addWidget(MaskEdit1, 1);
    v->addLayout(top);
    auto *middle = new QHBoxLayout;
    // Column order matters: the handlers take column 0 as the code and column 1 as the name, by
    // number. Moving a column would make them read the wrong field.
    productList = new RecordTableModel({{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
                                        {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}}},
                                       this);
    DBGrid5 = makeListGrid(QStringLiteral("DBGrid5"), productList, TabSheet2);
    middle->addWidget(DBGrid5, 1);
    auto *pictureColumn = new QVBoxLayout;
    pictureName = makeLabel(QString(), QStringLiteral("pictureName"), TabSheet2);
    productPicture = makeLabel(QString(), QStringLiteral("productPicture"), TabSheet2);
    productPicture->setFixedSize(120, 120);
    // Stretches a picture to fill the fixed square, so one that is not square is shown distorted
    // rather than cut.
    productPicture->setScaledContents(true);
    pictureColumn->addWidget(pictureName);
    pictureColumn->addWidget(productPicture);
    pictureColumn->addStretch();
    middle->addLayout(pictureColumn);
    v->addLayout(middle, 1);
    auto *buttons = new QHBoxLayout;
    Button5 = makeButton(QStringLiteral("กลับ"), QStringLiteral("Button5"), TabSheet2);
    Button6 = makeButton(QStringLiteral("ยกเลิก"), QStringLiteral("Button6"), TabSheet2);
    Button13 = makeButton(QStringLiteral("Refresh"), QStringLiteral("Button13"), TabSheet2);
    for (QWidget *b : {Button5, Button6, Button13})
        buttons->addWidget(b);
    v->addLayout(buttons);
}

void Tpos_sql::buildCustomerPage()
{
    // find_cust is null until addPage sets it, so this has to come before the layout and the
    // widgets that take it as parent.
    addPage(find_cust, "find_cust");
    auto *v = new QVBoxLayout(find_cust);
    RadioGroup2 = makeSearchChoice(QStringLiteral("  ค้นหาโดย  "), QStringLiteral("RadioGroup2"),
                                   {QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า")}, custChoice, find_cust);
    v->addWidget(RadioGroup2);
    custSearchLabel = makeLabel(QStringLiteral("ค้นหาโดยชื่อลูกค้า"), QStringLiteral("custSearchLabel"), find_cust);
    v->addWidget(custSearchLabel);
    Edit10 = makeBox(QStringLiteral("Edit10"), find_cust);
    v->addWidget(Edit10);
    // Code first and name second, the same order as the two search choices above.
    custList = new RecordTableModel({{QStringLiteral("cust_no"), QStringLiteral("รหัส"), {}},
                                     {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า"), {}}},
                                    this);
    DBGrid3 = makeListGrid(QStringLiteral("DBGrid3"), custList, find_cust);
    v->addWidget(DBGrid3, 1);
    Button9 = makeButton(QStringLiteral("ปิด"), QStringLiteral("Button9"), find_cust);
    v->addWidget(Button9);
}

void Tpos_sql::buildPrintPage()
{
    addPage(print, "print");
    auto *v = new QVBoxLayout(print);
    // Tells the clerk that after a power cut, a paper jam or printer trouble during printing, the
    // voucher can be looked up and printed again here.
    v->addWidget(new QLabel(QStringLiteral("ในกรณีที่ขณะพิมพ์ใบสำคัญแล้วเกิดปัญหา เช่นไฟดับ กระดาษติดขัด หรือเครื่องพิมพ์มีปัญหา  "), print));
    v->addWidget(new QLabel(QStringLiteral("สามารถค้นใบสำคัญที่ต้องการ แล้วสั่งพิมพ์ได้ที่นี่"), print));
    printList = new RecordTableModel({{QStringLiteral("inv_no"), QStringLiteral("เลขที่ใบสำคัญ"), {}},
                                      {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
                                      {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า"), {}},
                                      {QStringLiteral("sum_total"), QStringLiteral("จำนวนเงิน"), kMoneyMask}},
                                     this);
    // Rows are chosen here by mouse click: connectHandlers gives this grid a click handler but no
    // key filter.
    DBGrid2 = makeListGrid(QStringLiteral("DBGrid2"), printList, print);
    v->addWidget(DBGrid2, 1);
    auto *buttons = new QHBoxLayout;
    Button2 = makeButton(QStringLiteral("พิมพ์ ใบสำคัญนี้"), QStringLiteral("Button2"), print);
    Button3 = makeButton(QStringLiteral("ปิด หน้านี้"), QStringLiteral("Button3"), print);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    v->addLayout(buttons);
}

// Lays out the sum, the money received and the change below each other, in large type that can be
// read across a counter.
void Tpos_sql::buildCashPage()
{
    addPage(cash, "cash");
    auto *v = new QVBoxLayout(cash);
    Button11 = makeButton(QStringLiteral("<--- กลับ"), QStringLiteral("Button11"), cash);
    v->addWidget(Button11, 0, Qt::AlignLeft);
    cashOfficeLabel = makeLabel(QString(), QStringLiteral("cashOfficeLabel"), cash);
    cashOfficeLabel->setAlignment(Qt::AlignCenter);
    v->addWidget(cashOfficeLabel);
    auto *box = makePanel(QStringLiteral("cashBox"), cash);
    // The selector names the one frame. Labels are frames as well, so a rule for every QFrame
    // would draw a border around each figure inside the box.
    box->setStyleSheet(QStringLiteral("#cashBox { border: 2px solid gray; border-radius: 12px; }"));
    auto *g = new QGridLayout(box);
    QFont big = font();
    big.setPointSize(22);
    big.setBold(true);
    // showTotals writes this label each time along with those in the header and the status bar, so
    // this page must be built before the first totals are shown.
    cashSumLabel = makeLabel(QStringLiteral("0.00"), QStringLiteral("cashSumLabel"), box);
    Edit6 = makeBox(QStringLiteral("Edit6"), box);
    changeLabel = makeLabel(QString(), QStringLiteral("changeLabel"), box);
    for (QWidget *w : std::initializer_list<QWidget *>{cashSumLabel, Edit6, changeLabel}) {
        w->setFont(big);
    }
    g->addWidget(new QLabel(QStringLiteral("รวมเงิน"), box), 0, 0);
    g->addWidget(cashSumLabel, 0, 1, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("รับเงิน"), box), 1, 0);
    g->addWidget(Edit6, 1, 1);
    // Fills row 2 over both columns, dividing the sum and the money received from the change under
    // them.
    auto *rule = new QFrame(box);
    rule->setFrameShape(QFrame::HLine);
    g->addWidget(rule, 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("เงินทอน"), box), 3, 0);
    g->addWidget(changeLabel, 3, 1, Qt::AlignRight);
    v->addWidget(box);
    Button12 = makeButton(QStringLiteral("   ขอบคุณทุกท่านที่ใช้บริการ"), QStringLiteral("Button12"), cash);
    v->addWidget(Button12);
    v->addStretch();
}

// Must run once, after all builders. The widgets are null before that, and a second run would
// connect every button twice, so that one press of a quick button would add two lines.
void Tpos_sql::connectHandlers()
{
    connect(Button4, &QPushButton::clicked, this, &Tpos_sql::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &Tpos_sql::Button1Click);
    connect(Button8, &QPushButton::clicked, this, &Tpos_sql::Button8Click);
    connect(Button10, &QPushButton::clicked, this, &Tpos_sql::Button10Click);
    connect(Button7, &QPushButton::clicked, this, &Tpos_sql::Button7Click);
    connect(Button5, &QPushButton::clicked, this, &Tpos_sql::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Tpos_sql::Button6Click);
    connect(Button13, &QPushButton::clicked, this, &Tpos_sql::Button13Click);
    connect(Button9, &QPushButton::clicked, this, &Tpos_sql::Button9Click);
    connect(Button2, &QPushButton::clicked, this, &Tpos_sql::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tpos_sql::Button3Click);
    connect(Button11, &QPushButton::clicked, this, &Tpos_sql::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &Tpos_sql::Button12Click);
    // idClicked comes from the user's click and not from a choice set in code, so when
    // Button8Click resets the choice, the list is not loaded twice.
    connect(productChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(custChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup2Click(); });
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex &) { DBGrid3CellClick(); });
    // The clicked index is dropped, because DBGrid5CellClick asks the grid for its current row.
    // That lets DBGrid5KeyPress call the same handler without a click.
    connect(DBGrid5, &QTableView::clicked, this, [this](const QModelIndex &) { DBGrid5CellClick(); });
    connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &) { DBGrid2CellClick(); });
    for (int i = 0; i < 20; ++i)
        connect(Image[i], &QPushButton::clicked, this, [this, i] { QuickAdd(i + 1); });
    // None of the KeyPress handlers is connected above. These widgets instead pass their events to
    // eventFilter before handling them, so a new box with special keys has to be added to this
    // list.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit4, Edit5, Edit7, Edit6, DBEdit1, Edit10, MaskEdit1, DBGrid1,
                                                       DBGrid3, DBGrid5})
        w->installEventFilter(this);
}
