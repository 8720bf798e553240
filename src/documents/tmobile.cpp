#include "documents/tmobile.h"

#include "common/app_state.h"
#include "common/billing_key.h"
#include "common/credit_terms.h"
#include "common/help_files.h"
#include "common/kelufunc.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/model_search.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "platform/thai_date_edit.h"
#include "platform/wait_cursor.h"
#include "registers/navigator.h"
#include "registers/tref_cust_sql.h"
#include "tenancy/contract_store.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlRecord>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

const QString kNormal = QStringLiteral("normal");
const QString kAdd = QStringLiteral("add");
const QString kEdit = QStringLiteral("edit");
const QString kCash = QStringLiteral("สด");
const QString kSaveLocked = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
const QString kSaveRefused = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
const QString kDeleteLocked = QStringLiteral("ไม่สามารถดำเนินการในขณะนี้ได้ อาจมี USER อื่นกำลัง Lock ข้อมูลอยู่ กรุณาลองใหม่...");
const QString kHasLines = QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");

QPushButton *makeButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLineEdit *makeBox(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QLabel *makeLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QTableView *makeGrid(const QString &name, QSqlQueryModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}

// The radio group of the platform: a framed column of choices by index.
QGroupBox *makeRadioGroup(const QString &caption, const QString &name, const QStringList &items, QButtonGroup *&group,
                          QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto *v = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items.at(i), box);
        r->setObjectName(name + QString::number(i));
        group->addButton(r, i);
        v->addWidget(r);
    }
    return box;
}

void setChoice(QButtonGroup *group, int index)
{
    if (QAbstractButton *b = group->button(index))
        b->setChecked(true);
}

QString amountText(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }

// A stored number shown for editing reads back as the same value.
QString editText(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

void paint(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

QDate isoDate(const QString &text) { return QDate::fromString(text.left(10), Qt::ISODate); }

} // namespace

Tmobile::Tmobile(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("mobile"));
    m_billList = new QSqlQueryModel(this);
    auto *outer = new QVBoxLayout(this);
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    outer->addWidget(ToolBar1);
    buildToolBar();

    loadingPanel = makeLabel(QStringLiteral("กำลัง Load ข้อมูล ..."), QStringLiteral("loadingPanel"), this);
    outer->addWidget(loadingPanel);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->tabBar()->hide();
    outer->addWidget(PageControl1, 1);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    cash = new QWidget;
    cash->setObjectName(QStringLiteral("cash"));
    PageControl1->addTab(TabSheet1, QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet2, QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet3, QStringLiteral("TabSheet3"));
    PageControl1->addTab(cash, QStringLiteral("cash"));

    buildMainPage();
    buildSearchPage();
    buildContractPage();
    buildSupervisorPanel();
}

void Tmobile::buildToolBar()
{
    auto *h = new QHBoxLayout(ToolBar1);
    h->setContentsMargins(0, 0, 0, 0);
    SpeedButton2 = makeButton(QStringLiteral("เ&ลิก"), QStringLiteral("SpeedButton2"), ToolBar1);
    SpeedButton5 = makeButton(QStringLiteral("ค้นหา"), QStringLiteral("SpeedButton5"), ToolBar1);
    SpeedButton6 = makeButton(QStringLiteral("ไ&ม่บันทึก"), QStringLiteral("SpeedButton6"), ToolBar1);
    Button88 = makeButton(QStringLiteral("บัน&ทึก"), QStringLiteral("Button88"), ToolBar1);
    SpeedButton4 = makeButton(QStringLiteral("แ&ก้ไขบิล"), QStringLiteral("SpeedButton4"), ToolBar1);
    SpeedButton9 = makeButton(QStringLiteral("ใบแจ้งหนี้"), QStringLiteral("SpeedButton9"), ToolBar1);
    SpeedButton10 = makeButton(QStringLiteral("ใบเสร็จ"), QStringLiteral("SpeedButton10"), ToolBar1);
    SpeedButton7 = makeButton(QStringLiteral("------"), QStringLiteral("SpeedButton7"), ToolBar1);
    Button12 = makeButton(QStringLiteral("ชำระเงิน"), QStringLiteral("Button12"), ToolBar1);
    Button20 = makeButton(QStringLiteral("ยกเลิกการชำระเงิน"), QStringLiteral("Button20"), ToolBar1);
    toolNavigator = new Navigator(ToolBar1);
    toolNavigator->setObjectName(QStringLiteral("toolNavigator"));
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton2, SpeedButton5, SpeedButton6, Button88, SpeedButton4,
                                                       SpeedButton9, SpeedButton10, SpeedButton7, Button12, Button20,
                                                       toolNavigator})
        h->addWidget(w);
    h->addStretch();

    connect(SpeedButton2, &QPushButton::clicked, this, &Tmobile::SpeedButton2Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tmobile::SpeedButton5Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &Tmobile::SpeedButton6Click);
    connect(Button88, &QPushButton::clicked, this, &Tmobile::Button88Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tmobile::SpeedButton4Click);
    connect(SpeedButton9, &QPushButton::clicked, this, &Tmobile::SpeedButton9Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &Tmobile::SpeedButton10Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &Tmobile::SpeedButton7Click);
}

void Tmobile::buildMainPage()
{
    auto *v = new QVBoxLayout(TabSheet1);

    auto *roomRow = new QHBoxLayout;
    roomLabel = makeLabel(QStringLiteral("เลข"), QStringLiteral("roomLabel"), TabSheet1);
    ComboBox2 = new QComboBox(TabSheet1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setMinimumWidth(120);
    Button22 = makeButton(QStringLiteral("R"), QStringLiteral("Button22"), TabSheet1);
    Button22->setToolTip(QStringLiteral("Refreh"));
    roomNameLabel = makeLabel(QString(), QStringLiteral("roomNameLabel"), TabSheet1);
    Button23 = makeButton(QStringLiteral("เพิ่มบิล การเข้าพัก"), QStringLiteral("Button23"), TabSheet1);
    deleteBillButton = makeButton(QStringLiteral("ลบบิล"), QStringLiteral("deleteBillButton"), TabSheet1);
    Image6 = HelpFiles::makePicture(TabSheet1, QStringLiteral("Image6"));
    mainNavigator = new Navigator(TabSheet1);
    mainNavigator->setObjectName(QStringLiteral("mainNavigator"));
    for (QWidget *w : std::initializer_list<QWidget *>{roomLabel, ComboBox2, Button22, roomNameLabel, Button23,
                                                       deleteBillButton, mainNavigator})
        roomRow->addWidget(w);
    roomRow->addStretch();
    roomRow->addWidget(Image6);
    v->addLayout(roomRow);

    auto *body = new QHBoxLayout;
    auto *grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](QWidget *label, QWidget *box, QWidget *extra = nullptr) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
    };
    numberBox = makeBox(QStringLiteral("numberBox"), TabSheet1);
    numberBox->setMaxLength(11);
    dateBox = makeBox(QStringLiteral("dateBox"), TabSheet1);
    dateBox->setMaxLength(10);
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(CreditTermTexts());
    dueDateBox = makeBox(QStringLiteral("dueDateBox"), TabSheet1);
    dueDateBox->setReadOnly(true);
    employeeLabel = makeLabel(QStringLiteral("พนักงานขาย"), QStringLiteral("employeeLabel"), TabSheet1);
    salesBox = new QComboBox(TabSheet1);
    salesBox->setObjectName(QStringLiteral("salesBox"));
    salesBox->setEditable(true);
    salesBox->setInsertPolicy(QComboBox::NoInsert);
    refBox = makeBox(QStringLiteral("refBox"), TabSheet1);
    refBox->setMaxLength(40);
    discountLabel = makeLabel(QStringLiteral("ส่วนลดรวม (บาท)"), QStringLiteral("discountLabel"), TabSheet1);
    DBEdit6 = makeBox(QStringLiteral("DBEdit6"), TabSheet1);
    depositLabel = makeLabel(QStringLiteral("มัดจำ (บาท)"), QStringLiteral("depositLabel"), TabSheet1);
    Edit19 = makeBox(QStringLiteral("Edit19"), TabSheet1);
    addRow(makeLabel(QStringLiteral("เลขที่"), QString(), TabSheet1), numberBox);
    addRow(makeLabel(QStringLiteral("วันที่"), QString(), TabSheet1), dateBox);
    addRow(makeLabel(QStringLiteral("กำหนดชำระ"), QString(), TabSheet1), ComboBox1);
    addRow(makeLabel(QStringLiteral("ครบกำหนด"), QString(), TabSheet1), dueDateBox);
    addRow(employeeLabel, salesBox);
    addRow(makeLabel(QStringLiteral("อ้างถึง"), QString(), TabSheet1), refBox);
    addRow(discountLabel, DBEdit6);
    addRow(depositLabel, Edit19);
    depositLabel->hide();
    Edit19->hide();

    partyCodeLabel = makeLabel(QStringLiteral("รหัสลูกค้า"), QStringLiteral("partyCodeLabel"), TabSheet1);
    partyNameLabel = makeLabel(QStringLiteral("ชื่อลูกค้า"), QStringLiteral("partyNameLabel"), TabSheet1);
    custCodeBox = makeBox(QStringLiteral("custCodeBox"), TabSheet1);
    custCodeBox->setMaxLength(13);
    Button10 = makeButton(QStringLiteral("เพิ่ม"), QStringLiteral("Button10"), TabSheet1);
    custNameBox = makeBox(QStringLiteral("custNameBox"), TabSheet1);
    add1Box = makeBox(QStringLiteral("add1Box"), TabSheet1);
    add2Box = makeBox(QStringLiteral("add2Box"), TabSheet1);
    provinceBox = makeBox(QStringLiteral("provinceBox"), TabSheet1);
    zipBox = makeBox(QStringLiteral("zipBox"), TabSheet1);
    telBox = makeBox(QStringLiteral("telBox"), TabSheet1);
    faxBox = makeBox(QStringLiteral("faxBox"), TabSheet1);
    addRow(partyCodeLabel, custCodeBox, Button10);
    addRow(partyNameLabel, custNameBox);
    addRow(makeLabel(QStringLiteral("ที่อยู่"), QString(), TabSheet1), add1Box);
    addRow(makeLabel(QString(), QString(), TabSheet1), add2Box);
    addRow(makeLabel(QStringLiteral("จังหวัด"), QString(), TabSheet1), provinceBox);
    addRow(makeLabel(QStringLiteral("รหัสไปรษณีย์"), QString(), TabSheet1), zipBox);
    addRow(makeLabel(QStringLiteral("โทร"), QString(), TabSheet1), telBox);
    addRow(makeLabel(QStringLiteral("แฟกซ์"), QString(), TabSheet1), faxBox);
    body->addLayout(grid, 1);

    PageControl2 = new QTabWidget(TabSheet1);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->tabBar()->hide();
    stayPage = new QWidget;
    stayPage->setObjectName(QStringLiteral("stayPage"));
    brandPage = new QWidget;
    brandPage->setObjectName(QStringLiteral("brandPage"));
    PageControl2->addTab(stayPage, QStringLiteral("stayPage"));
    PageControl2->addTab(brandPage, QStringLiteral("brandPage"));
    auto *bl = new QVBoxLayout(brandPage);
    brandPicture = makeLabel(QString(), QStringLiteral("brandPicture"), brandPage);
    bl->addWidget(brandPicture);

    auto *sl = new QGridLayout(stayPage);
    startPicker = new ThaiDateEdit(stayPage);
    startPicker->setObjectName(QStringLiteral("startPicker"));
    endPicker = new ThaiDateEdit(stayPage);
    endPicker->setObjectName(QStringLiteral("endPicker"));
    remarkBox = new QPlainTextEdit(stayPage);
    remarkBox->setObjectName(QStringLiteral("remarkBox"));
    remarkBox->setMaximumHeight(60);
    contractNoLabel = makeLabel(QString(), QStringLiteral("contractNoLabel"), stayPage);
    roomPriceLabel = makeLabel(QString(), QStringLiteral("roomPriceLabel"), stayPage);
    payMark = new QFrame(stayPage);
    payMark->setObjectName(QStringLiteral("payMark"));
    payMark->setFixedSize(16, 16);
    payMark->setFrameShape(QFrame::Box);
    payMark->setToolTip(QStringLiteral("ถ้ายังไม่ได้ชำระเงิน ไม่สามารถยกเลิกการใช้งานห้องพักนี้ได้..."));
    payMarkLabel = makeLabel(QString(), QStringLiteral("payMarkLabel"), stayPage);
    accountMark = new QFrame(stayPage);
    accountMark->setObjectName(QStringLiteral("accountMark"));
    accountMark->setFixedSize(16, 16);
    accountMark->setFrameShape(QFrame::Box);
    accountMarkLabel = makeLabel(QString(), QStringLiteral("accountMarkLabel"), stayPage);
    sl->addWidget(makeLabel(QStringLiteral("ตั้งแต่วันที่"), QString(), stayPage), 0, 0);
    sl->addWidget(startPicker, 0, 1);
    sl->addWidget(makeLabel(QStringLiteral("ถึงวันที่"), QString(), stayPage), 1, 0);
    sl->addWidget(endPicker, 1, 1);
    sl->addWidget(makeLabel(QStringLiteral("เลขที่สัญญา"), QString(), stayPage), 2, 0);
    sl->addWidget(contractNoLabel, 2, 1);
    sl->addWidget(makeLabel(QStringLiteral("ค่าห้อง"), QString(), stayPage), 3, 0);
    sl->addWidget(roomPriceLabel, 3, 1);
    sl->addWidget(payMark, 4, 0);
    sl->addWidget(payMarkLabel, 4, 1);
    sl->addWidget(accountMark, 5, 0);
    sl->addWidget(accountMarkLabel, 5, 1);
    sl->addWidget(makeLabel(QStringLiteral("หมายเหตุ"), QString(), stayPage), 6, 0);
    sl->addWidget(remarkBox, 6, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(PageControl2);
    roomPicture = makeLabel(QString(), QStringLiteral("roomPicture"), TabSheet1);
    roomPicture->setFixedSize(160, 120);
    roomPicture->setScaledContents(true);
    side->addWidget(roomPicture);
    body->addLayout(side);
    v->addLayout(body);

    lineCommands = new QWidget(TabSheet1);
    lineCommands->setObjectName(QStringLiteral("lineCommands"));
    auto *lc = new QHBoxLayout(lineCommands);
    lc->setContentsMargins(0, 0, 0, 0);
    BitBtn1 = makeButton(QStringLiteral("เพิ่&มรายการในบิล"), QStringLiteral("BitBtn1"), lineCommands);
    BitBtn2 = makeButton(QStringLiteral("แก้ไ&ข"), QStringLiteral("BitBtn2"), lineCommands);
    BitBtn3 = makeButton(QStringLiteral("ลบ"), QStringLiteral("BitBtn3"), lineCommands);
    lc->addWidget(BitBtn1);
    lc->addWidget(BitBtn2);
    lc->addWidget(BitBtn3);
    lc->addStretch();
    v->addWidget(lineCommands);
    Table4 = new QSqlQueryModel(this);
    DBGrid2 = makeGrid(QStringLiteral("DBGrid2"), Table4, TabSheet1);
    v->addWidget(DBGrid2, 1);

    grandTotalPanel = new QWidget(TabSheet1);
    grandTotalPanel->setObjectName(QStringLiteral("grandTotalPanel"));
    auto *tl = new QHBoxLayout(grandTotalPanel);
    Label55 = makeLabel(QStringLiteral("0.00"), QStringLiteral("Label55"), grandTotalPanel);
    discountTotalCaption = makeLabel(QStringLiteral("ลดรวม"), QStringLiteral("discountTotalCaption"), grandTotalPanel);
    Label19 = makeLabel(QStringLiteral("0.00"), QStringLiteral("Label19"), grandTotalPanel);
    taxCaption = makeLabel(QStringLiteral("ภาษี"), QStringLiteral("taxCaption"), grandTotalPanel);
    Label16 = makeLabel(QStringLiteral("0.00"), QStringLiteral("Label16"), grandTotalPanel);
    taxUnit = makeLabel(QStringLiteral("บาท"), QStringLiteral("taxUnit"), grandTotalPanel);
    Panel3 = makeLabel(QStringLiteral("0.00"), QStringLiteral("Panel3"), grandTotalPanel);
    tl->addStretch();
    tl->addWidget(makeLabel(QStringLiteral("รวม"), QString(), grandTotalPanel));
    tl->addWidget(Label55);
    tl->addWidget(discountTotalCaption);
    tl->addWidget(Label19);
    tl->addWidget(taxCaption);
    tl->addWidget(Label16);
    tl->addWidget(taxUnit);
    tl->addWidget(makeLabel(QStringLiteral("รวมสุทธิ"), QString(), grandTotalPanel));
    tl->addWidget(Panel3);
    v->addWidget(grandTotalPanel);

    connect(Button22, &QPushButton::clicked, this, &Tmobile::Button22Click);
    connect(Button23, &QPushButton::clicked, this, &Tmobile::Button23Click);
    connect(deleteBillButton, &QPushButton::clicked, this, &Tmobile::deleteBillClick);
    connect(Button10, &QPushButton::clicked, this, &Tmobile::Button10Click);
    connect(Image6, &QToolButton::clicked, this, &Tmobile::Image6Click);
    connect(ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Click(); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Click(); });
    connect(salesBox, &QComboBox::activated, this, [this](int) { salesChosen(); });
    connect(salesBox, &QComboBox::editTextChanged, this, [this](const QString &) {
        if (DocMode != kNormal)
            salesChosen();
    });
    for (Navigator *n : {toolNavigator, mainNavigator}) {
        connect(n, &Navigator::first, this, &Tmobile::firstBill);
        connect(n, &Navigator::prior, this, &Tmobile::priorBill);
        connect(n, &Navigator::next, this, &Tmobile::nextBill);
        connect(n, &Navigator::last, this, &Tmobile::lastBill);
    }
    // The stay dates are frozen while bills are browsed.
    for (ThaiDateEdit *picker : {startPicker, endPicker}) {
        connect(picker, &QDateEdit::dateChanged, this, [this, picker](const QDate &) {
            if (m_settingDates || DocMode != kNormal)
                return;
            const QSignalBlocker quiet(picker);
            picker->setDate(picker == startPicker ? m_beginRemembered : m_endRemembered);
        });
    }
    for (QObject *o : std::initializer_list<QObject *>{numberBox, dateBox, ComboBox1, dueDateBox, salesBox, refBox,
                                                       DBEdit6, Edit19, custCodeBox, custNameBox, add1Box, add2Box,
                                                       provinceBox, zipBox, telBox, startPicker, endPicker, ComboBox2})
        o->installEventFilter(this);
    for (QWidget *w : {ComboBox1->lineEdit(), salesBox->lineEdit(), ComboBox2->lineEdit()})
        w->installEventFilter(this);
}

void Tmobile::buildSearchPage()
{
    auto *v = new QVBoxLayout(TabSheet2);
    auto *choices = new QHBoxLayout;
    RadioGroup3 = makeRadioGroup(QStringLiteral("  ค้นหาโดย  "), QStringLiteral("RadioGroup3"),
                                 {QStringLiteral("ปิดบัญชีแล้ว"), QStringLiteral("ยังไม่ปิดบัญชี"), QStringLiteral("ทั้งหมด")},
                                 accountChoice, TabSheet2);
    RadioGroup4 = makeRadioGroup(QStringLiteral("  ค้นหาโดย  "), QStringLiteral("RadioGroup4"),
                                 {QStringLiteral("ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ"), QStringLiteral("หมายเลข")},
                                 fieldChoice, TabSheet2);
    setChoice(fieldChoice, 3);
    setChoice(accountChoice, 1);
    choices->addWidget(RadioGroup3);
    choices->addWidget(RadioGroup4);
    auto *boxColumn = new QVBoxLayout;
    searchLabel = makeLabel(QStringLiteral("ค้นหาหมายเลข"), QStringLiteral("searchLabel"), TabSheet2);
    Edit15 = makeBox(QStringLiteral("Edit15"), TabSheet2);
    boxColumn->addWidget(searchLabel);
    boxColumn->addWidget(Edit15);
    boxColumn->addStretch();
    choices->addLayout(boxColumn, 1);
    v->addLayout(choices);
    searchModel = new QSqlQueryModel(this);
    DBGrid4 = makeGrid(QStringLiteral("DBGrid4"), searchModel, TabSheet2);
    v->addWidget(DBGrid4, 1);
    Button6 = makeButton(QStringLiteral("กลับ"), QStringLiteral("Button6"), TabSheet2);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(Button6);
    v->addLayout(bar);

    connect(accountChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup3Click(); });
    connect(fieldChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup4Click(); });
    connect(Edit15, &QLineEdit::returnPressed, this, &Tmobile::Edit15KeyPress);
    connect(DBGrid4, &QTableView::clicked, this, [this](const QModelIndex &) { DBGrid4CellClick(); });
    connect(Button6, &QPushButton::clicked, this, &Tmobile::Button6Click);
    DBGrid4->installEventFilter(this);
}

void Tmobile::buildContractPage()
{
    auto *v = new QVBoxLayout(TabSheet3);
    v->addWidget(makeLabel(QStringLiteral("รายละเอียดห้องพักที่ถูกจอง"), QStringLiteral("detailsCaption"), TabSheet3));
    detailsMemo = new QPlainTextEdit(TabSheet3);
    detailsMemo->setObjectName(QStringLiteral("detailsMemo"));
    detailsMemo->setReadOnly(true);
    v->addWidget(detailsMemo, 1);
    auto *bar = new QHBoxLayout;
    Button18 = makeButton(QStringLiteral("กลับหน้าหลักใช้ข้อมูลนี้"), QStringLiteral("Button18"), TabSheet3);
    Button28 = makeButton(QStringLiteral("กลับหน้าหลัก"), QStringLiteral("Button28"), TabSheet3);
    bar->addStretch();
    bar->addWidget(Button18);
    bar->addWidget(Button28);
    v->addLayout(bar);
    connect(Button18, &QPushButton::clicked, this, &Tmobile::Button18Click);
    connect(Button28, &QPushButton::clicked, this, &Tmobile::Button28Click);
}

void Tmobile::buildSupervisorPanel()
{
    // Floats over the window where the guarded commands place it.
    Panel20 = new QGroupBox(this);
    Panel20->setObjectName(QStringLiteral("Panel20"));
    paint(Panel20, Qt::red);
    auto *g = new QGridLayout(Panel20);
    Edit16 = makeBox(QStringLiteral("Edit16"), Panel20);
    Edit16->setEchoMode(QLineEdit::Password);
    Edit20 = makeBox(QStringLiteral("Edit20"), Panel20);
    Edit20->setEchoMode(QLineEdit::Password);
    Button16 = makeButton(QStringLiteral("เข้าใช้งาน"), QStringLiteral("Button16"), Panel20);
    Button17 = makeButton(QStringLiteral("เลิก"), QStringLiteral("Button17"), Panel20);
    Button15 = makeButton(QStringLiteral("อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."),
                          QStringLiteral("Button15"), Panel20);
    g->addWidget(makeLabel(QStringLiteral("ชื่อผู้ใช้งาน"), QString(), Panel20), 0, 0);
    g->addWidget(Edit16, 0, 1);
    g->addWidget(makeLabel(QStringLiteral("รหัสผ่าน"), QString(), Panel20), 1, 0);
    g->addWidget(Edit20, 1, 1);
    g->addWidget(Button16, 2, 0);
    g->addWidget(Button17, 2, 1);
    g->addWidget(Button15, 3, 0, 1, 2);
    Button15->hide();
    Panel20->adjustSize();
    Panel20->hide();
}

// --- creation, activation, close

void Tmobile::FormCreate()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(2, 1);
    ToolBar1->hide();
    PageControl1->hide();
}

void Tmobile::FormActivate()
{
    WaitCursor wait;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(2, 1);
    m_entryMode = App.DocEntryMode;
    PageControl1->setCurrentWidget(TabSheet1);
    ToolBar1->show();
    Panel20->hide();
    LockHeaderBoxes();

    m_kind = App.DocKind;
    DocMode = kNormal;
    SetMode();
    m_supervisorUnlock = false;

    setStayDates(Clock::today(), Clock::today());
    contractNoLabel->clear();
    remarkBox->clear();

    try {
        m_settings = SystemSettings::read(Database1);
        m_prefixes = DocumentNumbers::readPrefixes(Database1);
        m_thresholds = PriceThresholds::read(Database1);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    m_typeVat = m_settings.text(QStringLiteral("TYPE_VAT"));
    m_timeBeg = m_settings.text(QStringLiteral("TIME_BEG"));
    m_timeEnd = m_settings.text(QStringLiteral("TIME_END"));
    App.AccessoryName = m_settings.text(QStringLiteral("ACCESSORY_NAME"));
    App.PrintCopy = m_settings.integer(QStringLiteral("PRINT_COPY"));

    roomLabel->setText(QStringLiteral("เลข") + App.AccessoryName);
    accountMark->setVisible(m_entryMode == QLatin1String("0"));
    accountMarkLabel->setVisible(m_entryMode == QLatin1String("0"));
    PageControl2->setCurrentWidget(m_settings.text(QStringLiteral("TIMMER")) != QLatin1String("0") ? stayPage : brandPage);

    const QString haveVat = m_settings.text(QStringLiteral("HAVE_VAT"));
    if (m_kind % 2 == 1 && m_kind >= 1 && m_kind <= 7 && haveVat == QLatin1String("1"))
        m_kind += 1;
    App.DocKind = m_kind;
    m_head = DocumentNumbers::headOf(m_kind == 1 ? 1 : 2, m_prefixes);

    App.MobileIsOpen = true;
    brandPicture->setPixmap(QPixmap(Files::join(App.AppPath, QStringLiteral("brand.jpg"))));

    showKindCaptions();
    InitButtons();
    grandTotalPanel->show();
    ComboBox1->setEditText(QStringLiteral("    "));

    fillSalesBox();
    FillRoomList(roomFilter());

    contractNoLabel->clear();
    roomPriceLabel->clear();
    Button23->setEnabled(m_entryMode == QLatin1String("1"));
    deleteBillButton->setVisible(App.UserLevel <= 3);
    SpeedButton4->setEnabled(m_hasDoc);
    ComboBox1->setEditText(m_hasDoc ? m_header.custCre : QStringLiteral("    "));

    PageControl1->show();
    loadingPanel->hide();
    ComboBox2->setFocus();
}

void Tmobile::FormClose()
{
    App.MobileIsOpen = false;
}

void Tmobile::SpeedButton2Click() { closeWindow(); }

void Tmobile::showKindCaptions()
{
    struct Captions {
        const char *title, *code, *name, *invoice, *receipt, *set;
    };
    static const Captions kCaptions[] = {
        {" การเข้าพัก - บริการ ", "รหัสลูกค้า", "ชื่อลูกค้า", "ใบแจ้งหนี้", "ใบเสร็จ", "------"},
        {" การเข้าพัก - บริการ ", "รหัสลูกค้า", "ชื่อลูกค้า", "ใบแจ้งหนี้", "ใบเสร็จ/กำกับ", "เอกสารชุด"},
        {"ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------", "------"},
        {"ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------", "------"},
        {"ใบสั่งซื้อสินค้า", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------", "------"},
        {"ใบสั่งซื้อสินค้า", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------", "------"},
        {"ใบเสนอราคา", "รหัสผู้ซื้อ", "ชื่อผู้ซื้อ", "ใบเสนอราคา", "------", "------"},
        {"ใบเสนอราคา", "รหัสผู้ซื้อ", "ชื่อผู้ซื้อ", "ใบเสนอราคา", "------", "------"},
    };
    const int k = qBound(1, m_kind, 8);
    const Captions &c = kCaptions[k - 1];
    setWindowTitle(QString::fromUtf8(c.title));
    partyCodeLabel->setText(QString::fromUtf8(c.code));
    partyNameLabel->setText(QString::fromUtf8(c.name));
    SpeedButton9->setText(QString::fromUtf8(c.invoice));
    SpeedButton10->setText(QString::fromUtf8(c.receipt));
    SpeedButton7->setText(QString::fromUtf8(c.set));
    employeeLabel->setText(k <= 2 ? QStringLiteral("พนักงานขาย") : QStringLiteral("พนักงาน"));

    const bool allPrints = k <= 3;
    SpeedButton9->setVisible(k != 4);
    SpeedButton10->setVisible(allPrints);
    SpeedButton7->setVisible(allPrints);
    const bool discountShown = k % 2 == 1;
    discountLabel->setVisible(discountShown);
    DBEdit6->setVisible(discountShown);
    discountTotalCaption->setVisible(discountShown);
    Label19->setVisible(discountShown);
}

void Tmobile::fillSalesBox()
{
    const QSignalBlocker quiet(salesBox);
    salesBox->clear();
    try {
        QSqlQuery q = Database1.exec(QStringLiteral("SELECT sale_name FROM sale ORDER BY rowid"));
        while (q.next())
            salesBox->addItem(q.value(0).toString());
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    salesBox->setCurrentIndex(salesBox->count() > 0 ? 0 : -1);
}

QString Tmobile::roomFilter() const
{
    return m_entryMode == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("-");
}

bool Tmobile::MayChangeDocs() const
{
    return (App.UserLevel >= 1 && App.UserLevel <= 3) || m_supervisorUnlock;
}

void Tmobile::Image6Click()
{
    if (m_kind != 1 && m_kind != 2)
        return;
    Shell::current().open(HelpFiles::video(m_entryMode == QLatin1String("1") ? QStringLiteral("bill_new.mp4")
                                                                             : QStringLiteral("bill_edit.mp4")));
}

// --- modes and buttons

void Tmobile::SetButtons(int state)
{
    m_buttonState = state;
    const bool entry = state == 1;
    SpeedButton6->setEnabled(entry);
    Button88->setEnabled(entry);
    Button10->setEnabled(entry);
    for (QPushButton *b : {deleteBillButton, SpeedButton4, SpeedButton2, SpeedButton5, Button12, Button20})
        b->setEnabled(!entry);
    if (entry)
        lineCommands->hide();
    setPrintStates();
}

// The print commands of the button state, by the window's own kind.
void Tmobile::setPrintStates()
{
    bool invoice = false, receipt = false, set = false;
    if (m_buttonState == 0) {
        invoice = receipt = m_kind != 3 && m_kind != 4;
        set = m_kind == 2;
    } else if (m_buttonState != 1) {
        invoice = true;
        receipt = m_kind <= 2;
        set = m_kind == 2;
    }
    SpeedButton9->setEnabled(invoice);
    SpeedButton10->setEnabled(receipt);
    SpeedButton7->setEnabled(set);
}

void Tmobile::InitButtons()
{
    m_buttonState = 0;
    SpeedButton2->setEnabled(true);
    SpeedButton5->setEnabled(true);
    setPrintStates();
    for (QPushButton *b : {SpeedButton6, Button88, Button10, deleteBillButton, SpeedButton4})
        b->setEnabled(false);
}

void Tmobile::SetMode()
{
    paint(ComboBox2, DocMode == kAdd ? QColor(Qt::white) : QColor(Qt::yellow));
}

void Tmobile::LockHeaderBoxes()
{
    for (QLineEdit *b : {custCodeBox, custNameBox, add1Box, add2Box, provinceBox, zipBox, telBox, faxBox, dateBox,
                         numberBox, refBox, dueDateBox, DBEdit6})
        b->setReadOnly(true);
}

void Tmobile::UnlockHeaderBoxes()
{
    for (QLineEdit *b : {custCodeBox, dateBox, refBox, DBEdit6})
        b->setReadOnly(false);
    numberBox->setReadOnly(true);
    dueDateBox->setReadOnly(true);
}

void Tmobile::setStayDates(const QDate &begin, const QDate &end)
{
    m_settingDates = true;
    startPicker->setDate(begin.isValid() ? begin : Clock::today());
    endPicker->setDate(end.isValid() ? end : Clock::today());
    m_beginRemembered = startPicker->date();
    m_endRemembered = endPicker->date();
    m_settingDates = false;
}

void Tmobile::SpeedButton4Click()
{
    if (billCount() == 0 || !m_hasDoc) {
        prompts().info(QStringLiteral("ไม่มีรายการให้แก้ไข..."));
        return;
    }
    if (!MayChangeDocs()) {
        showSupervisorPanel();
        ComboBox2->setFocus();
        return;
    }
    SetButtons(1);
    startPicker->setEnabled(true);
    endPicker->setEnabled(true);
    m_editBegin = startPicker->date();
    m_editEnd = endPicker->date();
    DocMode = kEdit;
    SetMode();
    UnlockHeaderBoxes();
    ComboBox2->setEnabled(false);
    dateBox->setReadOnly(false);
    numberBox->setReadOnly(true);
    custCodeBox->setFocus();
}

void Tmobile::showSupervisorPanel()
{
    Panel20->move(170, 298);
    Edit16->clear();
    Edit20->clear();
    Panel20->show();
    Panel20->raise();
    Edit16->setFocus();
}

void Tmobile::showMainPage()
{
    PageControl1->setCurrentWidget(TabSheet1);
    ToolBar1->show();
}

// Back to browsing after a save or an abandoned entry.
void Tmobile::leaveEntry()
{
    DocMode = kNormal;
    LockHeaderBoxes();
    ComboBox2->setEnabled(true);
    Button10->setEnabled(false);
    lineCommands->show();
    SetMode();
    showMainPage();
}

void Tmobile::SpeedButton6Click()
{
    const bool wasEdit = DocMode == kEdit;
    leaveEntry();
    SetButtons(4);
    if (m_kind == 2)
        SpeedButton10->setEnabled(true);
    FillRoomList(roomFilter());
    // The bill shown before the entry, as it is stored.
    if (m_hasDoc && !m_currentDocNo.isEmpty()) {
        ComboBox2->setEditText(m_shownRoom);
        ListRoomBillsAt(m_currentDocNo);
    } else {
        ShowHeader();
    }
    if (wasEdit)
        setStayDates(m_editBegin, m_editEnd);
    ComboBox2->setFocus();
}

// --- rooms and contracts

void Tmobile::FillRoomList(const QString &useFlag)
{
    QString where;
    if (useFlag == QLatin1String("0") || useFlag == QLatin1String("1"))
        where = QStringLiteral("fg_use = :flag");
    else
        where = QStringLiteral("(fg_use IS NULL OR fg_use <> :flag)");
    const QString flag = where.startsWith(QLatin1String("fg_use =")) ? useFlag : QStringLiteral("2");
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->clear();
    roomNameLabel->clear();
    try {
        QSqlQuery q = Database1.exec(QStringLiteral("SELECT accessory_no, accessory_name FROM accessory WHERE %1 ORDER BY acc_index").arg(where),
                                     {{QStringLiteral(":flag"), flag}});
        while (q.next())
            ComboBox2->addItem(q.value(0).toString(), q.value(1).toString());
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    if (ComboBox2->count() > 0) {
        ComboBox2->setCurrentIndex(0);
        roomNameLabel->setText(ComboBox2->itemData(0).toString());
    } else {
        ComboBox2->setEditText(QString());
    }
}

QString Tmobile::RoomName(const QString &roomNo) const
{
    const QVariant v = Database1.scalar(QStringLiteral("SELECT accessory_name FROM accessory WHERE accessory_no = :room"),
                                        {{QStringLiteral(":room"), roomNo}});
    return v.isNull() ? QString() : v.toString();
}

void Tmobile::Button22Click() { FillRoomList(roomFilter()); }

void Tmobile::ComboBox2Click()
{
    const QString room = ComboBox2->currentText().trimmed();
    try {
        roomNameLabel->setText(RoomName(room));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    ListRoomBills(room);
}

void Tmobile::clearCustomerBoxes()
{
    for (QLineEdit *b : {custCodeBox, custNameBox, add1Box, add2Box, provinceBox, zipBox, telBox, faxBox})
        b->clear();
}

void Tmobile::Button23Click()
{
    const QString room = ComboBox2->currentText().trimmed();
    QVariantMap contract;
    QVariantMap tenant;
    try {
        contract = DocumentStore::activeContract(Database1, room, Clock::today());
        if (!contract.isEmpty()) {
            QSqlQuery q = Database1.exec(QStringLiteral("SELECT cust_card, cust_birth, cust_com FROM customer WHERE cust_no = :no"),
                                         {{QStringLiteral(":no"), contract.value(QStringLiteral("mem_no"))}});
            if (q.next())
                tenant = {{QStringLiteral("card"), q.value(0)}, {QStringLiteral("birth"), q.value(1)}, {QStringLiteral("com"), q.value(2)}};
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }

    DocMode = kAdd;
    SetMode();
    salesBox->setEditText(QString());
    UnlockHeaderBoxes();
    SetButtons(1);
    for (QLineEdit *b : {numberBox, dateBox, refBox, dueDateBox})
        b->clear();
    DBEdit6->setText(QStringLiteral("0"));
    Edit19->setText(QStringLiteral("0"));

    // A new bill starts from nothing of the bill shown before.
    m_header = DocumentStore::BillHeader{};
    m_header.accessoryNo = room;
    const auto c = [&contract](const char *column) { return contract.value(QLatin1String(column)).toString(); };
    m_header.bookId = contract.value(QStringLiteral("book_id")).toLongLong();
    m_header.accessoryPrice = contract.value(QStringLiteral("room_price")).toDouble();
    m_fgBook = c("fg_book");
    m_roomTax = contract.value(QStringLiteral("room_tax")).toDouble();
    custCodeBox->setText(c("mem_no"));
    custNameBox->setText(c("mem_name"));
    add1Box->setText(c("mem_add1"));
    add2Box->setText(c("mem_add2"));
    provinceBox->setText(c("mem_add4"));
    zipBox->setText(c("mem_zip"));
    telBox->setText(c("mem_tel"));
    faxBox->setText(c("mem_fax"));
    MobileCustNo = c("mem_no");
    MobileCustName = c("mem_name");
    MobileCustCard = tenant.value(QStringLiteral("card")).toString();
    MobileCustBirth = tenant.value(QStringLiteral("birth")).toString();
    MobileCustCom = tenant.value(QStringLiteral("com")).toDouble();
    contractNoLabel->setText(contract.isEmpty() ? QString() : c("book_id"));
    roomPriceLabel->setText(contract.isEmpty() ? QString() : editText(m_header.accessoryPrice));
    ComboBox1->setEditText(c("mem_cre"));
    m_header.timeBegin = c("book_beg");
    m_header.timeEnd = c("book_end");
    setStayDates(isoDate(m_header.timeBegin), isoDate(m_header.timeEnd));
    startPicker->setEnabled(true);
    endPicker->setEnabled(true);

    m_header.fgTime = QStringLiteral("1");
    m_header.fgEnd = QStringLiteral("1");
    remarkBox->clear();
    showPayMark(m_header.fgEnd);

    const QString temp = TempDocumentNumber();
    m_header.invDate = ThaiDateText(Clock::today());
    numberBox->setText(temp);
    dateBox->setText(m_header.invDate);
    salesBox->setEditText(App.WorkSaleName);

    openLines(temp);
    m_header.custDisc = 0;
    m_header.taxRate = m_kind == 2 ? 7 : 0;
    for (QLabel *l : {Label19, Label55, Label16, Panel3})
        l->clear();
    m_totals = DocumentTotals{};

    dateBox->setReadOnly(false);
    numberBox->setReadOnly(true);
    m_header.invNo = temp;
    m_header.invType = QString::number(m_kind);
    m_header.fgOk = 0;
    m_header.timer = m_settings.text(QStringLiteral("TIMMER"));
    SpeedButton10->setEnabled(false);
    ComboBox2->setFocus();
}

QString Tmobile::TempDocumentNumber()
{
    QRandomGenerator random(QRandomGenerator::global()->generate());
    return DocumentNumbers::tempNumber(random);
}

bool Tmobile::CheckRoomContract(const QString &roomNo)
{
    QVariantMap contract;
    try {
        contract = DocumentStore::activeContract(Database1, roomNo, Clock::today());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    if (contract.isEmpty()) {
        contractNoLabel->setText(QString::number(m_header.bookId));
        prompts().info(QStringLiteral("ห้องพักนี้ ยังไม่ได้ทำสัญญา..."));
        ComboBox2->setFocus();
        m_checkedContract.clear();
        return false;
    }
    m_checkedContract = contract;
    const auto c = [&contract](const char *column) { return contract.value(QLatin1String(column)).toString(); };
    // Only a new bill takes the room's contract; a stored bill keeps its own.
    if (DocMode == kAdd) {
        m_header.bookId = contract.value(QStringLiteral("book_id")).toLongLong();
        m_header.accessoryPrice = contract.value(QStringLiteral("room_price")).toDouble();
        m_fgBook = c("fg_book");
        contractNoLabel->setText(c("book_id"));
        roomPriceLabel->setText(editText(m_header.accessoryPrice));
    }
    const QLocale locale;
    const auto shortDate = [&](const char *column) {
        return locale.toString(isoDate(c(column)), QLocale::ShortFormat);
    };
    detailsMemo->clear();
    detailsMemo->setPlainText(QStringLiteral("ห้องพักนี้ถูกจอง ") + QStringLiteral(" ใบจองเลขที่ = ") + c("book_id") + QLatin1Char('\n')
                              + QStringLiteral("โดย รหัสลูกค้า : ") + c("mem_no") + QStringLiteral("  ชื่อลูกค้า : ") + c("mem_name")
                              + QStringLiteral("    ตั้งแต่วันที่ ") + shortDate("book_beg") + QStringLiteral(" ถึงวันที่ ")
                              + shortDate("book_end") + QStringLiteral("\n\n\n") + QStringLiteral("หมายเหตุ   ") + c("book_rem"));
    ToolBar1->hide();
    PageControl1->setCurrentWidget(TabSheet3);
    return true;
}

void Tmobile::takeContractIntoHeader(const QVariantMap &contract)
{
    const auto c = [&contract](const char *column) { return contract.value(QLatin1String(column)).toString(); };
    custCodeBox->setText(c("mem_no"));
    custNameBox->setText(c("mem_name"));
    add1Box->setText(c("mem_add1"));
    add2Box->setText(c("mem_add2"));
    provinceBox->setText(c("mem_add4"));
    zipBox->setText(c("mem_zip"));
    telBox->setText(c("mem_tel"));
    faxBox->setText(c("mem_fax"));
    setStayDates(isoDate(c("book_beg")), isoDate(c("book_end")));
    ComboBox1->setEditText(c("mem_cre"));
    DBEdit6->setText(QStringLiteral("0"));
    MobileCustNo = c("mem_no");
    MobileCustName = c("mem_name");
    // The tenant's own particulars go with the tenant.
    MobileCustCard.clear();
    MobileCustBirth.clear();
    MobileCustCom = 0;
    try {
        QSqlQuery q = Database1.exec(QStringLiteral("SELECT cust_card, cust_birth, cust_com FROM customer WHERE cust_no = :no"),
                                     {{QStringLiteral(":no"), MobileCustNo}});
        if (q.next()) {
            MobileCustCard = q.value(0).toString();
            MobileCustBirth = q.value(1).toString();
            MobileCustCom = q.value(2).toDouble();
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    refBox->setText(c("book_id"));
    UpdateDueDate();
}

void Tmobile::Button18Click()
{
    showMainPage();
    if ((DocMode == kAdd || DocMode == kEdit) && !m_checkedContract.isEmpty())
        takeContractIntoHeader(m_checkedContract);
}

void Tmobile::Button28Click()
{
    showMainPage();
    if (DocMode == kAdd || DocMode == kEdit) {
        clearCustomerBoxes();
        DBEdit6->setText(QStringLiteral("0"));
        ComboBox1->setEditText(kCash);
    }
}

void Tmobile::startPickerExit()
{
    m_settingDates = DocMode != kNormal;
    endPicker->setDate(startPicker->date());
    m_settingDates = false;
    if (DocMode == kNormal)
        m_endRemembered = endPicker->date();
    endPicker->setFocus();
}

void Tmobile::endPickerExit()
{
    if (DocMode == kAdd || DocMode == kEdit)
        CheckRoomContract(ComboBox2->currentText().trimmed());
}

// --- the header save

void Tmobile::UpdateDueDate()
{
    QString due = m_header.dueDate;
    CreditDueDate(m_header.invDate, ComboBox1->currentText(), due);
    m_header.dueDate = due;
    dueDateBox->setText(due);
}

void Tmobile::ComboBox1Click()
{
    if ((DocMode == kAdd || DocMode == kEdit) && !custCodeBox->text().isEmpty()) {
        UpdateDueDate();
        m_header.fgEnd = ComboBox1->currentText() == kCash ? QStringLiteral("0") : QStringLiteral("1");
        showPayMark(m_header.fgEnd);
    }
    dueDateBox->setFocus();
}

void Tmobile::dateBoxExit()
{
    if (DocMode != kAdd && DocMode != kEdit)
        return;
    m_header.invDate = dateBox->text();
    UpdateDueDate();
}

void Tmobile::salesChosen()
{
    m_header.saleName = salesBox->currentText();
    try {
        m_header.saleNo = SaleNoByName(m_header.saleName);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

QString Tmobile::SaleNoByName(const QString &name) const { return DocumentStore::saleNoByName(Database1, name); }

void Tmobile::Button88Click()
{
    CheckRoomContract(ComboBox2->currentText().trimmed());
    SaveHeader();
}

void Tmobile::SaveHeader()
{
    const QString room = ComboBox2->currentText().trimmed();
    if (!IsThaiDate(dateBox->text())) {
        prompts().info(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
        return;
    }
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        prompts().info(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."));
        return;
    }
    if (salesBox->currentText().isEmpty()) {
        prompts().info(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."));
        return;
    }
    showMainPage();
    bool refused = false;
    if (!IsCreditTerm(ComboBox1->currentText())) {
        prompts().info(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"));
        ComboBox1->setFocus();
        refused = true;
    }
    if (custCodeBox->text().trimmed().isEmpty()) {
        prompts().info(QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "));
        refused = true;
    }
    if (refused)
        return;

    const bool adding = DocMode == kAdd;
    if (adding) {
        TakeNewNumber();
        numberBox->setText(m_newNumber);
    } else {
        m_numberValid = true;
    }
    for (QLineEdit *box : {DBEdit6, Edit19}) {
        if (!IsNumberText(box->text())) {
            box->setFocus();
            return;
        }
    }
    ComputeTotals();
    if (!m_numberValid) {
        prompts().info(kSaveRefused);
        return;
    }

    DocumentStore::BillHeader h = m_header;
    h.accessoryNo = room;
    h.custNo = custCodeBox->text();
    h.custName = custNameBox->text();
    h.custCard = MobileCustCard;
    h.custBirth = MobileCustBirth;
    h.custCom = MobileCustCom;
    h.saleName = salesBox->currentText();
    try {
        h.saleNo = SaleNoByName(h.saleName);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    h.refOrder = refBox->text();
    // A stored bill under the term it was billed with keeps its collection
    // state; a new term starts it again.
    if (!adding && ComboBox1->currentText() == m_header.custCre)
        h.fgOk = m_header.fgOk;
    else
        h.fgOk = ComboBox1->currentText() == kCash ? 1 : 0;
    h.custDisc = DBEdit6->text().trimmed().toDouble();
    h.custCre = ComboBox1->currentText();
    h.earn = Edit19->text().trimmed().toDouble();
    h.setTotals(m_totals);
    h.fgBill = 0;
    h.timeBegin = startPicker->date().toString(Qt::ISODate);
    h.timeEnd = endPicker->date().toString(Qt::ISODate);
    h.rem = remarkBox->toPlainText();
    m_header.invDate = dateBox->text();
    UpdateDueDate();
    h.invDate = m_header.invDate;
    h.dueDate = m_header.dueDate;
    h.pBill = BillingKey(h.dueDate, h.custNo);

    QString number = h.invNo;
    try {
        if (adding) {
            const DocumentStore::SaveResult r = DocumentStore::saveNewBill(
                Database1, m_kind, DocumentNumbers::headOf(m_kind, m_prefixes), h, m_firstNumberFlag ? m_firstNumberText : QString());
            if (r.outcome != DocumentStore::Outcome::Done) {
                prompts().info(kSaveRefused);
                return;
            }
            number = r.number;
        } else if (DocumentStore::saveBill(Database1, h.invNo, h) != DocumentStore::Outcome::Done) {
            prompts().info(kSaveLocked);
            return;
        }
    } catch (const DbError &) {
        prompts().info(kSaveLocked);
        return;
    }

    SetButtons(5);
    if (m_kind == 2)
        SpeedButton10->setEnabled(true);
    leaveEntry();
    numberBox->setFocus();
    m_currentDocNo = number;
    {
        const QSignalBlocker quiet(ComboBox2);
        ComboBox2->setEditText(room);
    }
    ListRoomBillsAt(number);
    try {
        roomNameLabel->setText(RoomName(room));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

// Asked before the save's transaction, since it may show the first-number
// box; the save itself takes the number from the counter it reads.
void Tmobile::TakeNewNumber()
{
    const DocumentNumbers::NewNumber n = DocumentNumbers::takeNewNumber(Database1, m_kind, m_prefixes);
    m_lastCounterText = n.lastCounterText;
    m_firstNumberText = n.firstNumberText;
    m_firstNumberFlag = n.firstNumber;
    m_newNumber = n.number;
    m_numberValid = n.valid;
}

void Tmobile::ComputeTotals()
{
    const bool entering = DocMode == kAdd || DocMode == kEdit;
    const double discount = entering ? DBEdit6->text().trimmed().toDouble() : m_header.custDisc;
    const double deposit = entering ? Edit19->text().trimmed().toDouble() : m_header.earn;
    try {
        m_totals = DocumentTotals::compute(DocumentStore::totalsLines(Database1, m_header.invNo), m_kind, m_typeVat, discount, deposit);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    if (DocMode == kNormal)
        showAmounts(m_header.total, m_header.discount, m_header.tax, m_header.sumTotal);
    else
        showAmounts(m_totals.total, m_totals.discount, m_totals.tax, m_totals.sumTotal);
}

void Tmobile::showAmounts(double total, double discount, double tax, double sumTotal)
{
    Label55->setText(amountText(total));
    Label19->setText(amountText(discount));
    Label16->setText(amountText(tax));
    Panel3->setText(amountText(sumTotal));
}

// --- the delete

void Tmobile::deleteBillClick() { DeleteDocument(); }

void Tmobile::DeleteDocument()
{
    if (billCount() == 0 || !m_hasDoc) {
        prompts().info(QStringLiteral("ไม่มีรายการให้ลบ..."));
        return;
    }
    if (!MayChangeDocs()) {
        showSupervisorPanel();
        return;
    }
    if (!prompts().question(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ")))
        return;
    const QString number = m_header.invNo;
    try {
        if (DocumentStore::lineCount(Database1, number) > 0) {
            prompts().info(kHasLines);
            return;
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    if (!prompts().question(QStringLiteral("ยืนยันการลบใบสำคัญ .. ")))
        return;
    const QString room = m_header.accessoryNo;
    DocumentStore::Outcome outcome;
    try {
        WaitCursor wait;
        outcome = DocumentStore::deleteBill(Database1, number, m_prefixes);
    } catch (const DbError &) {
        prompts().info(kDeleteLocked);
        return;
    }
    if (outcome == DocumentStore::Outcome::HasLines) {
        prompts().info(kHasLines);
        return;
    }
    SetButtons(4);
    FillRoomList(roomFilter());
    {
        const QSignalBlocker quiet(ComboBox2);
        ComboBox2->setEditText(room);
    }
    ListRoomBills(room);
}

// --- the bill list and the bill shown

int Tmobile::billCount() const { return m_billList->rowCount(); }

void Tmobile::ListRoomBills(const QString &roomNo)
{
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT inv_no, inv_date, cust_name, fg_end FROM invoice"
                             " WHERE accessory_no = :room AND substr(inv_no, 1, 5) = :head ORDER BY inv_no"));
    q.bindValue(QStringLiteral(":room"), roomNo);
    q.bindValue(QStringLiteral(":head"), m_head);
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return;
    }
    m_billList->setQuery(std::move(q));
    while (m_billList->canFetchMore())
        m_billList->fetchMore();
    const int count = billCount();
    showRoomPicture(roomNo, count > 0);
    if (count == 0)
        ComboBox2->setFocus();
    else
        custCodeBox->setFocus();
    moveToBill(count - 1);
}

void Tmobile::ListRoomBillsAt(const QString &docNoText)
{
    const QString docNo = docNoText;   // listing moves the current number
    const QString room = ComboBox2->currentText().trimmed();
    ListRoomBills(room);
    for (int row = 0; row < billCount(); ++row) {
        if (m_billList->index(row, 0).data().toString().compare(docNo, Qt::CaseInsensitive) == 0) {
            moveToBill(row);
            return;
        }
    }
}

void Tmobile::showRoomPicture(const QString &roomNo, bool anyBill)
{
    const QString folder = Files::join(App.AppPath, QStringLiteral("picture"));
    const QString file = roomNo + QStringLiteral(".jpg");
    QPixmap picture;
    // A room code is joined onto the folder only when it names a plain file.
    if (anyBill && Files::isPlainName(file))
        picture.load(Files::join(folder, file));
    if (picture.isNull() && !picture.load(Files::join(folder, QStringLiteral("temp.jpg"))) && !anyBill)
        prompts().info(QStringLiteral("ต้องมี แฟ้มรูปภาพ ชื่อ temp.jpg อยู่ใน  Folder Picture... "));
    roomPicture->setPixmap(picture);
}

void Tmobile::moveToBill(int row)
{
    m_billRow = billCount() == 0 ? -1 : qBound(0, row, billCount() - 1);
    for (Navigator *n : {toolNavigator, mainNavigator})
        n->setPosition(m_billRow, billCount());
    Data_MasterDataChange();
}

void Tmobile::firstBill() { moveToBill(0); }
void Tmobile::priorBill() { moveToBill(m_billRow - 1); }
void Tmobile::nextBill() { moveToBill(m_billRow + 1); }
void Tmobile::lastBill() { moveToBill(billCount() - 1); }

void Tmobile::openLines(const QString &docNo)
{
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT * FROM invoice1 WHERE inv_no = :no ORDER BY pro_type, auto"));
    q.bindValue(QStringLiteral(":no"), docNo);
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return;
    }
    Table4->setQuery(std::move(q));
    while (Table4->canFetchMore())
        Table4->fetchMore();
}

void Tmobile::showPayMark(const QString &paidFlag)
{
    if (paidFlag == QLatin1String("0")) {
        paint(payMark, Qt::green);
        payMarkLabel->setText(QStringLiteral("ชำระเงินแล้ว"));
    } else if (paidFlag == QLatin1String("1")) {
        paint(payMark, Qt::red);
        payMarkLabel->setText(QStringLiteral("ยังไม่ชำระเงิน"));
    } else {
        paint(payMark, Qt::white);
        payMarkLabel->setText(QStringLiteral("ยังไม่ระบุ"));
    }
}

void Tmobile::showAccountMark(const QString &clearFlag)
{
    if (clearFlag == QLatin1String("0")) {
        paint(accountMark, Qt::green);
        accountMarkLabel->setText(QStringLiteral("ปิดบัญชีแล้ว"));
    } else if (clearFlag == QLatin1String("1")) {
        paint(accountMark, Qt::red);
        accountMarkLabel->setText(QStringLiteral("ยังไม่ปิดบัญชี"));
    } else {
        paint(accountMark, Qt::white);
        accountMarkLabel->setText(QStringLiteral("ไม่ระบุ"));
    }
}

void Tmobile::Data_MasterDataChange()
{
    if (DocMode != kNormal)
        return;
    const bool any = billCount() > 0;
    deleteBillButton->setEnabled(any);
    SpeedButton4->setEnabled(any);

    const QString number = any ? m_billList->index(m_billRow, 0).data().toString() : QString();
    bool found = false;
    try {
        m_header = any ? DocumentStore::bill(Database1, number, &found) : DocumentStore::BillHeader{};
    } catch (const DbError &e) {
        prompts().error(e.message());
        m_header = DocumentStore::BillHeader{};
    }
    m_hasDoc = found;
    toolNavigator->setVisible(m_entryMode == QLatin1String("0") && m_hasDoc);
    numberBox->setText(m_header.invNo);
    showPayMark(m_header.fgEnd);
    showAccountMark(m_header.fgClear);
    openLines(numberBox->text());
    if (m_entryMode == QLatin1String("1") && Table4->rowCount() > 0)
        DBGrid2->setCurrentIndex(Table4->index(Table4->rowCount() - 1, 0));

    // The bill keeps its own customer and contract; the registers give the
    // particulars stored with them now.
    clearCustomerBoxes();
    MobileCustNo = m_header.custNo;
    MobileCustName = m_header.custName;
    MobileCustCard = m_header.custCard;
    MobileCustBirth = m_header.custBirth;
    MobileCustCom = m_header.custCom;
    m_fgBook.clear();
    m_roomTax = 0;
    contractNoLabel->clear();
    roomPriceLabel->clear();
    if (m_hasDoc) {
        try {
            QSqlQuery s = Database1.exec(QStringLiteral("SELECT sale_no, sale_name FROM sale WHERE sale_no = :no"),
                                         {{QStringLiteral(":no"), m_header.saleNo}});
            if (s.next()) {
                m_header.saleNo = s.value(0).toString();
                m_header.saleName = s.value(1).toString();
            }
            const QVariantMap cust = ContractStore::customer(Database1, m_header.custNo);
            if (!cust.isEmpty()) {
                MobileCustCard = cust.value(QStringLiteral("cust_card")).toString();
                MobileCustBirth = cust.value(QStringLiteral("cust_birth")).toString();
            }
            custCodeBox->setText(m_header.custNo);
            custNameBox->setText(m_header.custName);
            add1Box->setText(cust.value(QStringLiteral("cust_add1")).toString());
            add2Box->setText(cust.value(QStringLiteral("cust_add2")).toString());
            provinceBox->setText(cust.value(QStringLiteral("cust_add4")).toString());
            zipBox->setText(cust.value(QStringLiteral("cust_zip")).toString());
            telBox->setText(cust.value(QStringLiteral("cust_tel")).toString());
            faxBox->setText(cust.value(QStringLiteral("cust_fax")).toString());
            const QVariantMap contract = ContractStore::contract(Database1, m_header.bookId);
            m_fgBook = contract.value(QStringLiteral("fg_book")).toString();
            m_roomTax = contract.value(QStringLiteral("room_tax")).toDouble();
            roomNameLabel->setText(RoomName(m_header.accessoryNo));
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
        contractNoLabel->setText(QString::number(m_header.bookId));
        roomPriceLabel->setText(editText(m_header.accessoryPrice));
        m_shownRoom = m_header.accessoryNo;
    }
    ComputeTotals();
    ShowHeader();

    const bool vat = KindCarriesVat(m_kind);
    for (QLabel *l : {taxCaption, Label16, taxUnit})
        l->setVisible(vat);
    showAmounts(m_header.total, m_header.discount, m_header.tax, m_header.sumTotal);

    m_currentDocNo = m_header.invNo;
    App.PrintDocNo = m_currentDocNo;
    // Receipts and document sets are printed for paid bills only.
    const bool paid = m_header.fgEnd == QLatin1String("0");
    setPrintStates();
    SpeedButton10->setEnabled(paid && SpeedButton10->isEnabled());
    SpeedButton7->setEnabled(paid && SpeedButton7->isEnabled());
}

void Tmobile::ShowHeader()
{
    if (m_hasDoc) {
        const QSignalBlocker quiet(ComboBox2);
        ComboBox2->setEditText(m_header.accessoryNo);
        App.PrintRoomNo = m_header.accessoryNo;
    } else {
        App.PrintRoomNo.clear();
    }
    numberBox->setText(m_header.invNo);
    dateBox->setText(m_header.invDate);
    DBEdit6->setText(editText(m_header.custDisc));
    ComboBox1->setEditText(m_header.custCre);
    Edit19->setText(editText(m_header.earn));
    {
        const QSignalBlocker quiet(salesBox);
        salesBox->setEditText(m_header.saleName);
    }
    dueDateBox->setText(m_header.dueDate);
    refBox->setText(m_header.refOrder);
    if (m_hasDoc)
        setStayDates(isoDate(m_header.timeBegin), isoDate(m_header.timeEnd));
    remarkBox->setPlainText(m_header.rem);
}

// --- the customer pick

void Tmobile::Button10Click()
{
    salesBox->setFocus();
    TRef_Cust_Sql::pickFor(this);
}

void Tmobile::receiveCustomer(const PartnerRecord &p)
{
    MobileCustNo = p.code;
    MobileCustName = p.name;
    MobileCustBirth = p.birth;
    MobileCustCard = p.card;
    MobileCustCom = p.commission;
    custCodeBox->setText(p.code);
    custNameBox->setText(p.name);
    add1Box->setText(p.add1);
    add2Box->setText(p.add2);
    provinceBox->setText(p.add4);
    zipBox->setText(p.zip);
    telBox->setText(p.tel);
    faxBox->setText(p.fax);
    ComboBox1->setEditText(p.credit);
    DBEdit6->setText(editText(p.discount));
}

// --- the search page

void Tmobile::SpeedButton5Click()
{
    ToolBar1->hide();
    PageControl1->setCurrentWidget(TabSheet2);
    const bool newBills = m_entryMode == QLatin1String("1");
    setChoice(accountChoice, newBills ? 1 : 0);
    RadioGroup3->setEnabled(!newBills);
    RefreshSearchList();
}

void Tmobile::RadioGroup3Click() { RefreshSearchList(); }

void Tmobile::RadioGroup4Click() { RefreshSearchList(); }

void Tmobile::RefreshSearchList()
{
    // One fixed statement for each choice: nothing typed reaches the SQL.
    static const char *const kAccount[] = {"fg_clear = '0'", "fg_clear = '1'", "(fg_clear IS NULL OR fg_clear <> '3')"};
    static const char *const kOrder[] = {"inv_no", "inv_date", "cust_name", "accessory_no, cust_name"};
    static const char *const kCaptions[] = {"ค้นหาเลขใบสำคัญ", "ค้นหาวันที่ใบสำคัญ", "ค้นหาชื่อลูกค้า", "ค้นหาหมายเลข"};
    const int account = qBound(0, accountChoice->checkedId(), 2);
    const int field = qBound(0, fieldChoice->checkedId(), 3);
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT inv_no, inv_date, cust_name, accessory_no FROM invoice"
                             " WHERE substr(inv_no, 1, 5) = :head AND %1 ORDER BY %2")
                  .arg(QLatin1String(kAccount[account]), QLatin1String(kOrder[field])));
    q.bindValue(QStringLiteral(":head"), m_head);
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return;
    }
    searchModel->setQuery(std::move(q));
    while (searchModel->canFetchMore())
        searchModel->fetchMore();
    const QStringList titles{QStringLiteral("ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ"), QStringLiteral("หมายเลข")};
    for (int i = 0; i < titles.size(); ++i)
        searchModel->setHeaderData(i, Qt::Horizontal, titles.at(i));
    if (searchModel->rowCount() > 0)
        DBGrid4->setCurrentIndex(searchModel->index(0, field));
    searchLabel->setText(QString::fromUtf8(kCaptions[field]));
    Edit15->clear();
    Edit15->setFocus();
}

void Tmobile::Edit15KeyPress()
{
    const int field = qBound(0, fieldChoice->checkedId(), 3);
    const int row = FirstRowStartingWith(searchModel, field, Edit15->text());
    if (row < 0)
        return;
    DBGrid4->setCurrentIndex(searchModel->index(row, field));
    Edit15->setText(searchModel->index(row, field).data().toString());
    DBGrid4->setFocus();
}

void Tmobile::DBGrid4CellClick()
{
    const int row = DBGrid4->currentIndex().row();
    if (row < 0)
        return;
    Edit15->setText(searchModel->index(row, qBound(0, fieldChoice->checkedId(), 3)).data().toString());
}

void Tmobile::Button6Click()
{
    const int row = DBGrid4->currentIndex().row();
    showMainPage();
    if (row >= 0 && row < searchModel->rowCount()) {
        const QString number = searchModel->index(row, 0).data().toString();
        Edit15->setText(number);
        {
            const QSignalBlocker quiet(ComboBox2);
            ComboBox2->setEditText(searchModel->index(row, 3).data().toString());
        }
        ListRoomBillsAt(number);
    }
    searchModel->clear();
}

// --- keys

QWidget *Tmobile::nextInChain(QObject *from) const
{
    const bool entering = DocMode == kAdd || DocMode == kEdit;
    const std::pair<QObject *, QWidget *> chain[] = {
        {numberBox, dateBox},       {dateBox, ComboBox1},       {dueDateBox, salesBox},
        {refBox, DBEdit6},          {custCodeBox, custNameBox}, {custNameBox, add1Box},
        {add1Box, add2Box},         {add2Box, provinceBox},     {provinceBox, zipBox},
        {zipBox, telBox},           {telBox, faxBox},           {startPicker, endPicker},
    };
    for (const auto &link : chain) {
        if (link.first == from)
            return link.second;
    }
    if (from == DBEdit6 || from == Edit19)
        return entering ? static_cast<QWidget *>(Button88) : DBEdit6;
    if (from == endPicker && DocMode == kAdd)
        return Button23;
    return nullptr;
}

bool Tmobile::eventFilter(QObject *watched, QEvent *event)
{
    QObject *box = watched;
    if (watched == ComboBox1->lineEdit())
        box = ComboBox1;
    else if (watched == salesBox->lineEdit())
        box = salesBox;
    else if (watched == ComboBox2->lineEdit())
        box = ComboBox2;
    else if (auto *w = qobject_cast<QWidget *>(watched); w && (w->parentWidget() == startPicker || w->parentWidget() == endPicker))
        box = w->parentWidget();

    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return ChildWindow::eventFilter(watched, event);
        if (box == ComboBox2) {
            ComboBox2Click();
            return true;
        }
        if (box == ComboBox1) {
            ComboBox1Click();
            return true;
        }
        if (box == salesBox) {
            salesChosen();
            refBox->setFocus();
            return true;
        }
        if (box == DBGrid4) {
            Button6->setFocus();
            return true;
        }
        if (QWidget *next = nextInChain(box)) {
            next->setFocus();
            return true;
        }
        return ChildWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn && DocMode == kNormal) {
        if (box == ComboBox1)
            dueDateBox->setFocus();
        else if (box == salesBox)
            refBox->setFocus();
    }
    if (event->type() == QEvent::FocusIn && DocMode != kNormal && box == salesBox)
        paint(salesBox, Qt::yellow);
    if (event->type() == QEvent::FocusOut) {
        if (box == salesBox)
            paint(salesBox, Qt::white);
        else if (box == dateBox)
            dateBoxExit();
        else if (box == startPicker && watched == startPicker)
            startPickerExit();
        else if (box == endPicker && watched == endPicker)
            endPickerExit();
    }
    return ChildWindow::eventFilter(watched, event);
}
