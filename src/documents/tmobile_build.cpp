/*
 * Builds the widgets of the window's pages and connects their signals to the handlers. The
 * constructor fixes the order: the frame and tool bar come first, then the pages that put their
 * layouts and connections on them. Widgets get a Qt parent, which deletes them with the window.
 * Some connections test DocMode, so that the same box reacts differently while bills are browsed
 * and while one is entered.
 */
#include "documents/tmobile.h"

#include "common/credit_terms.h"
#include "common/help_files.h"
#include "documents/tmobile_parts.h"
#include "platform/password_box.h"
#include "platform/thai_date_edit.h"
#include "registers/navigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

// The window's widgets, built once; the handlers live beside.

using namespace MobileParts;


Tmobile::Tmobile(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("mobile"));
    m_billList = new QSqlQueryModel(this);
    // The tool bar is built by a callback from the shared frame. It has to be complete before
    // buildMainPage, which connects toolNavigator along with its own navigator.
    buildPageFrame(this, [this] { buildToolBar(); });
    // buildContractPage puts a layout on TabSheet3, so the page is added before that call.
    addPage(TabSheet3, "TabSheet3");
    addPage(cash, "cash");

    buildMainPage();
    buildSearchPage();
    buildContractPage();
    makeSupervisorPanelFor(this);
    buildLinePanel();
    buildPaymentPage();
}

void Tmobile::buildToolBar()
{
    QHBoxLayout *h = beginToolBar(ToolBar1);
    // An & in a caption makes the next letter the Alt shortcut, so moving it changes the key.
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
    // The list order is the order on the bar, from left to right. SpeedButton2 and SpeedButton5
    // are not made here and must exist by now.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton2, SpeedButton5, SpeedButton6, Button88, SpeedButton4,
                                                       SpeedButton9, SpeedButton10, SpeedButton7, Button12, Button20,
                                                       toolNavigator})
        h->addWidget(w);
    h->addStretch();

    // Comes last because a signal can only be connected once its button exists.
    connectToolBar(this);
}

void Tmobile::buildMainPage()
{
    QVBoxLayout *v = mainPage;

    auto *roomRow = new QHBoxLayout;
    roomLabel = makeLabel(QStringLiteral("เลข"), QStringLiteral("roomLabel"), TabSheet1);
    ComboBox2 = makeChoiceBox(QStringLiteral("ComboBox2"), TabSheet1);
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
    // The stretch takes the spare width, which pushes the help picture to the right edge.
    roomRow->addStretch();
    roomRow->addWidget(Image6);
    v->addLayout(roomRow);

    auto *body = new QHBoxLayout;
    auto *grid = new QGridLayout;
    int row = 0;
    // Captures row by reference: each call fills the current grid row and then steps on, so the
    // deposit line and the shared boxes count in one sequence.
    auto addRow = [&](QWidget *label, QWidget *box, QWidget *extra = nullptr) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
    };
    buildDocumentBoxes(TabSheet1, grid, row);
    depositLabel = makeLabel(QStringLiteral("มัดจำ (บาท)"), QStringLiteral("depositLabel"), TabSheet1);
    Edit19 = makeBox(QStringLiteral("Edit19"), TabSheet1);
    addRow(depositLabel, Edit19);
    // Hidden but not left out: ShowHeader still writes the bill's deposit into Edit19, and the
    // event filter is installed on it below.
    depositLabel->hide();
    Edit19->hide();
    buildPartyBoxes(TabSheet1, grid, row, QStringLiteral("custCodeBox"));
    // Stretch 1 gives the spare width to the header boxes; the stay page and picture beside them
    // keep their own.
    body->addLayout(grid, 1);

    PageControl2 = makeHiddenTabs(QStringLiteral("PageControl2"), TabSheet1);
    stayPage = addNamedPage(PageControl2, QStringLiteral("stayPage"));
    brandPicture = addBrandPage(PageControl2, brandPage);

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
    // An empty 16 by 16 frame used as a lamp: showPayMark paints it green, red or white and puts
    // the meaning in the label next to it. accountMark works the same way.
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
    // Captions that no code changes get no object name and no member; stayPage owns them.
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
    // The picture is stretched to the fixed 160 by 120 without keeping its proportions, so an 800
    // by 800 file appears flattened. The fixed size also keeps the layout still when a room has no
    // picture.
    roomPicture->setScaledContents(true);
    side->addWidget(roomPicture);
    body->addLayout(side);
    v->addLayout(body);

    // The three line buttons share one parent, so hiding or disabling it takes them all along.
    lineCommands = new QWidget(TabSheet1);
    lineCommands->setObjectName(QStringLiteral("lineCommands"));
    auto *lc = new QHBoxLayout(lineCommands);
    lc->setContentsMargins(0, 0, 0, 0);
    BitBtn1 = makeButton(QStringLiteral("เพิ่&มรายการในบิล"), QStringLiteral("BitBtn1"), lineCommands);
    BitBtn3 = makeButton(QStringLiteral("แก้ไ&ข"), QStringLiteral("BitBtn3"), lineCommands);
    BitBtn2 = makeButton(QStringLiteral("ลบ"), QStringLiteral("BitBtn2"), lineCommands);
    lc->addWidget(BitBtn1);
    lc->addWidget(BitBtn3);
    lc->addWidget(BitBtn2);
    lc->addStretch();
    v->addWidget(lineCommands);
    Table4 = makeLineListModel(this);
    DBGrid2 = makeGrid(QStringLiteral("DBGrid2"), Table4, TabSheet1);
    // Only the grid has a stretch factor here, so a taller window shows more lines.
    v->addWidget(DBGrid2, 1);

    v->addWidget(buildTotalsPanel(TabSheet1));

    connect(Button22, &QPushButton::clicked, this, &Tmobile::Button22Click);
    connect(Button23, &QPushButton::clicked, this, &Tmobile::Button23Click);
    connect(deleteBillButton, &QPushButton::clicked, this, &Tmobile::deleteBillClick);
    connect(Image6, &QToolButton::clicked, this, &Tmobile::Image6Click);
    // activated fires for a choice by the user, not when code changes the box, so Button6Click can
    // set the room without running ComboBox2Click.
    connect(ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Click(); });
    connectHeaderBoxes(this);
    // editTextChanged also fires when code fills the box, as when a bill is shown. The mode test
    // keeps browsing from counting as a choice of salesperson.
    connect(salesBox, &QComboBox::editTextChanged, this, [this](const QString &) {
        if (DocMode != kNormal)
            salesChosen();
    });
    // Both navigators drive the same slots, and moveToBill writes the position back to both, so
    // they stay in step whichever is clicked.
    for (Navigator *n : {toolNavigator, mainNavigator}) {
        connect(n, &Navigator::first, this, &Tmobile::firstBill);
        connect(n, &Navigator::prior, this, &Tmobile::priorBill);
        connect(n, &Navigator::next, this, &Tmobile::nextBill);
        connect(n, &Navigator::last, this, &Tmobile::lastBill);
    }
    // The stay dates are frozen while bills are browsed.
    for (ThaiDateEdit *picker : {startPicker, endPicker}) {
        connect(picker, &QDateEdit::dateChanged, this, [this, picker](const QDate &) {
            // A change stands while code is setting the dates or an entry is open; otherwise the
            // remembered date is put back.
            if (m_settingDates || DocMode != kNormal)
                return;
            // Putting the date back would emit dateChanged again and re-enter this handler. If the
            // 1st is remembered and the user picks the 5th, the box returns to the 1st with no
            // second signal.
            const QSignalBlocker quiet(picker);
            picker->setDate(picker == startPicker ? m_beginRemembered : m_endRemembered);
        });
    }
    // In an editable combo box the typing goes to the inner line edit, so it needs the filter as
    // well as the box. lineEdit() is null for a box that is not editable, so ComboBox2 must stay
    // editable.
    for (QObject *o : std::initializer_list<QObject *>{Edit19, startPicker, endPicker, ComboBox2, ComboBox2->lineEdit()})
        o->installEventFilter(this);
}

void Tmobile::buildSearchPage()
{
    // The search slots use this pointer without a null test, so the object is made before
    // connectTo lets any signal reach them.
    search = std::make_unique<DocumentSearchPage>(TabSheet2, 3);

    search->connectTo(this);
}

void Tmobile::buildContractPage()
{
    auto *v = new QVBoxLayout(TabSheet3);
    v->addWidget(makeLabel(QStringLiteral("รายละเอียดห้องพักที่ถูกจอง"), QStringLiteral("detailsCaption"), TabSheet3));
    detailsMemo = new QPlainTextEdit(TabSheet3);
    detailsMemo->setObjectName(QStringLiteral("detailsMemo"));
    // Read-only, since the text only informs; the user can still select and copy it.
    detailsMemo->setReadOnly(true);
    v->addWidget(detailsMemo, 1);
    auto *bar = new QHBoxLayout;
    // Two ways back: Button18 returns with the contract's data taken over, Button28 returns
    // without it.
    Button18 = makeButton(QStringLiteral("กลับหน้าหลักใช้ข้อมูลนี้"), QStringLiteral("Button18"), TabSheet3);
    Button28 = makeButton(QStringLiteral("กลับหน้าหลัก"), QStringLiteral("Button28"), TabSheet3);
    bar->addStretch();
    bar->addWidget(Button18);
    bar->addWidget(Button28);
    v->addLayout(bar);
    connect(Button18, &QPushButton::clicked, this, &Tmobile::Button18Click);
    connect(Button28, &QPushButton::clicked, this, &Tmobile::Button28Click);
}
