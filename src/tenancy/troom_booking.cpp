/*
 * Runs a room contract through its whole life in one window: listing, adding, editing, deleting,
 * closing and printing its notes. The pages sit in a tab widget without a visible tab bar, and the
 * buttons' slots switch between them. FormActivate reads App.BookingMode and offers either the
 * opening or the closing commands. The current row of the list names the contract to work on,
 * m_mode tells Button5Click whether to insert or update, and the writes go through ContractStore.
 * A chosen room reaches the entry page through roomBox and priceBox. The notes get their texts
 * through fields of App, which handOverNote has to fill before showNote runs.
 */
#include "tenancy/troom_booking.h"

#include "common/app_state.h"
#include "common/credit_terms.h"
#include "common/help_files.h"
#include "common/kelufunc.h"
#include "platform/clock.h"
#include "platform/db_failure.h"
#include "platform/list_grid.h"
#include "platform/model_search.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "platform/thai_date_edit.h"
#include "registers/register_boxes.h"
#include "tenancy/booking_list_layout.h"
#include "tenancy/contract_note.h"
#include "tenancy/contract_store.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiSubWindow>
#include <QSqlError>
#include <QSqlRecord>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// ShowContracts binds this in place of a room number and compares with <>, so that contracts of
// all other room numbers pass. It must never be the number of a real room, or that room would be
// missing from the full list.
const QString kAllRoomsSentinel = QStringLiteral("!rff14");
const QString kRoomTaken = QStringLiteral("ห้องนี้ทำสัญญาอยู่แล้วก่อน...");
const QString kSaveFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้....ลองอีกครั้ง");
const QString kNotActive = QStringLiteral("ห้องพักนี้ไม่ได้เปิดใช้งาน ไม่สามารถปิดได้ ... ");
const QString kUnpaid = QStringLiteral("มีบิลที่ยังไม่ได้ชำระเงิน  ไม่สามารถยกเลิกสัญญา - ปิดการใช้งานห้องพักนี้ได้ ... ");
// Shown when closing fails without a lasting cause; with one, Button15Click shows kSaveFailed and
// the cause instead.
const QString kLocked = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
const QString kHasBills = QStringLiteral("มีบิลที่อ้างถึงสัญญานี้อยู่ ไม่สามารถลบสัญญานี้ได้ ...");

// List columns, in grid order; the last two are kept out of sight.
enum ListColumn {
    // These numbers follow the select list in ShowContracts, so a column added there must be added
    // here at the same place. ColCustName and ColRemark, 12 and 13, must stay in the query
    // although hidden: printList prints the first and remarkView shows the second.
    ColBookId, ColRef, ColRoom, ColRoomName, ColPrice, ColUnit, ColDeposit, ColMemNo, ColMemName, ColBegin,
    ColEnd, ColFlag, ColCustName, ColRemark, ColCount
};

// Prices and deposits as the list shows them.
class ContractListModel : public QSqlQueryModel {
public:
    using QSqlQueryModel::QSqlQueryModel;
    // Changes how the two money columns look and leaves the stored values alone. index.data()
    // without a role also reads DisplayRole, so code that needs the plain number from these
    // columns has to ask for Qt::EditRole.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole && (index.column() == ColPrice || index.column() == ColDeposit)) {
            const QVariant v = QSqlQueryModel::data(index, role);
            return v.isNull() ? QVariant() : QVariant(QLocale(QLocale::English).toString(v.toDouble(), 'f', 2));
        }
        if (role == Qt::TextAlignmentRole && (index.column() == ColPrice || index.column() == ColDeposit))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QSqlQueryModel::data(index, role);
    }
};

// A number typed into a price box; group separators are allowed.
bool readAmount(const QString &text, double &value)
{
    QString t = text.trimmed();
    // All commas go, wherever they stand: "1,500.50" is read as 1500.50 and "1,5" as 15. A comma
    // is never a decimal mark.
    t.remove(QLatin1Char(','));
    return NumberFromText(t, value);
}

// Shown for editing: the shortest text that reads back as the stored value.
QString shortNumber(const QVariant &v) { return storedNumberText(v, QStringLiteral("0")); }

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

// Call this after setQuery: QSqlQueryModel refuses a header for a column it doesn't have yet.
// Columns past the end of the titles keep their names from the query, and the callers in this
// class hide those columns.
void setTitles(QSqlQueryModel *model, const QStringList &titles)
{
    for (int i = 0; i < titles.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, titles.at(i));
}

} // namespace

Troom_booking::Troom_booking(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("room_booking"));
    auto *outer = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // With no tabs to click, a page is left through its own buttons, so each page the code opens
    // needs a button that leads back to TabSheet1.
    PageControl1->tabBar()->hide();
    outer->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    find = new QWidget;
    find->setObjectName(QStringLiteral("find"));
    tab_blank = new QWidget;
    tab_blank->setObjectName(QStringLiteral("tab_blank"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet2, QStringLiteral("TabSheet2"));
    PageControl1->addTab(find, QStringLiteral("find"));
    PageControl1->addTab(tab_blank, QStringLiteral("tab_blank"));
    PageControl1->addTab(TabSheet3, QStringLiteral("TabSheet3"));

    // The page widgets have to exist before this point, because each builder hangs its layout and
    // boxes on one of them.
    buildListPage();
    buildEntryPage();
    buildFreePage();
    buildFindPage();
}

void Troom_booking::buildListPage()
{
    auto *v = new QVBoxLayout(TabSheet1);

    auto *choices = new QHBoxLayout;
    auto *displayGroup = new QGroupBox(QStringLiteral("  แสดง  "), TabSheet1);
    auto *dl = new QHBoxLayout(displayGroup);
    displayChoice = new QComboBox(displayGroup);
    displayChoice->setObjectName(QStringLiteral("displayChoice"));
    displayChoice->addItems({QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะห้อง")});
    dl->addWidget(displayChoice);
    choices->addWidget(displayGroup);

    auto *sortGroup = new QGroupBox(QStringLiteral("  จัดเรียงโดย   "), TabSheet1);
    auto *sl = new QHBoxLayout(sortGroup);
    sortChoice = new QComboBox(sortGroup);
    sortChoice->setObjectName(QStringLiteral("sortChoice"));
    sortChoice->addItems({QStringLiteral("เลขสัญญา"), QStringLiteral("เลขห้อง"), QStringLiteral("วันทำสัญญา"),
                          QStringLiteral("วันสิ้นสุดสัญญา"), QStringLiteral("ชื่อผู้ทำสัญญา")});
    sl->addWidget(sortChoice);
    choices->addWidget(sortGroup);

    roomFrame = new QGroupBox(TabSheet1);
    roomFrame->setObjectName(QStringLiteral("roomFrame"));
    auto *rl = new QHBoxLayout(roomFrame);
    roomLabel = new QLabel(QStringLiteral("ห้องที่ต้องการค้นหา"), roomFrame);
    roomBox = makeBox(QStringLiteral("roomBox"), roomFrame);
    roomBox->setMaxLength(10);
    roomSearchButton = makeButton(QStringLiteral("ค้นหา"), QStringLiteral("roomSearchButton"), roomFrame);
    rl->addWidget(roomLabel);
    rl->addWidget(roomBox);
    rl->addWidget(roomSearchButton);
    choices->addWidget(roomFrame);
    refreshButton = makeButton(QStringLiteral("ประมวลผล"), QStringLiteral("refreshButton"), TabSheet1);
    choices->addWidget(refreshButton);
    choices->addStretch();
    Image1 = new QToolButton(TabSheet1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QStringLiteral("?"));
    choices->addWidget(Image1);
    v->addLayout(choices);

    auto *commands = new QHBoxLayout;
    Button2 = makeButton(QStringLiteral("เพิ่มการทำสัญญา"), QStringLiteral("Button2"), TabSheet1);
    Button1 = makeButton(QStringLiteral("แก้ไข"), QStringLiteral("Button1"), TabSheet1);
    Button3 = makeButton(QStringLiteral("ลบ"), QStringLiteral("Button3"), TabSheet1);
    SpeedButton3 = makeButton(QStringLiteral("ยกเลิกสัญญา - ปิดการใช้งานห้องพัก"), QStringLiteral("SpeedButton3"), TabSheet1);
    freeRoomsButton = makeButton(QStringLiteral("ดูรายการห้องว่าง"), QStringLiteral("freeRoomsButton"), TabSheet1);
    noteButton = makeButton(QStringLiteral("พิมพ์ใบสัญญา - รับเงินประกัน"), QStringLiteral("noteButton"), TabSheet1);
    printListButton = makeButton(QStringLiteral("พิมพ์รายงาน"), QStringLiteral("printListButton"), TabSheet1);
    quitButton = makeButton(QStringLiteral("เลิก"), QStringLiteral("quitButton"), TabSheet1);
    for (QPushButton *b : {Button2, Button1, Button3, SpeedButton3, freeRoomsButton, noteButton, printListButton, quitButton})
        commands->addWidget(b);
    commands->addStretch();
    v->addLayout(commands);

    listModel = new ContractListModel(this);
    listGrid = makeListGrid(QStringLiteral("listGrid"), listModel, TabSheet1);
    v->addWidget(listGrid, 1);
    remarkView = new QPlainTextEdit(TabSheet1);
    remarkView->setObjectName(QStringLiteral("remarkView"));
    remarkView->setReadOnly(true);
    remarkView->setMaximumHeight(60);
    v->addWidget(remarkView);

    // The close panel.
    Panel5 = new QGroupBox(TabSheet1);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto *pl = new QGridLayout(Panel5);
    auto *conditionGroup = new QGroupBox(QStringLiteral("  สถานะห้องพัก  "), Panel5);
    auto *cl = new QHBoxLayout(conditionGroup);
    conditionChoice = new QComboBox(conditionGroup);
    conditionChoice->setObjectName(QStringLiteral("conditionChoice"));
    conditionChoice->addItems({QStringLiteral("สภาพปกติ"), QStringLiteral("เกิดความเสียหาย หักเงินประกัน")});
    cl->addWidget(conditionChoice);
    pl->addWidget(conditionGroup, 0, 0, 1, 3);
    claimLabel = new QLabel(QStringLiteral("จำนวนเงินที่ต้องชดใช้"), Panel5);
    claimBox = makeBox(QStringLiteral("claimBox"), Panel5);
    claimUnit = new QLabel(QStringLiteral("บาท"), Panel5);
    pl->addWidget(claimLabel, 1, 0);
    pl->addWidget(claimBox, 1, 1);
    pl->addWidget(claimUnit, 1, 2);
    closeBackButton = makeButton(QStringLiteral("กลับ ไม่ทำอะไร"), QStringLiteral("closeBackButton"), Panel5);
    Button15 = makeButton(QStringLiteral("กลับ ดำเนินการยกเลิกสัญญา"), QStringLiteral("Button15"), Panel5);
    pl->addWidget(closeBackButton, 2, 0);
    pl->addWidget(Button15, 2, 1, 1, 2);
    v->addWidget(Panel5);

    // A change of this choice lists again at once, also when code makes it. FormActivate blocks
    // the signal for that reason.
    connect(displayChoice, &QComboBox::currentIndexChanged, this, &Troom_booking::displayChanged);
    connect(refreshButton, &QPushButton::clicked, this, &Troom_booking::ShowContracts);
    // editingFinished comes on Enter and also when the focus leaves the box. The visibility test
    // keeps a box that is out of use from starting a listing.
    connect(roomBox, &QLineEdit::editingFinished, this, [this] {
        if (roomBox->isVisible())
            ShowContracts();
    });
    connect(roomSearchButton, &QPushButton::clicked, this, &Troom_booking::showRoomSearch);
    connect(Button2, &QPushButton::clicked, this, &Troom_booking::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Troom_booking::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &Troom_booking::Button3Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Troom_booking::SpeedButton3Click);
    connect(freeRoomsButton, &QPushButton::clicked, this, &Troom_booking::showFreeRooms);
    connect(noteButton, &QPushButton::clicked, this, &Troom_booking::printNote);
    connect(printListButton, &QPushButton::clicked, this, &Troom_booking::printList);
    connect(quitButton, &QPushButton::clicked, this, &Troom_booking::closeWindow);
    connect(Image1, &QToolButton::clicked, this, &Troom_booking::helpClick);
    connect(conditionChoice, &QComboBox::currentIndexChanged, this, &Troom_booking::conditionChanged);
    connect(claimBox, &QLineEdit::returnPressed, this, &Troom_booking::claimEntered);
    connect(closeBackButton, &QPushButton::clicked, this, &Troom_booking::closePanelBack);
    connect(Button15, &QPushButton::clicked, this, &Troom_booking::Button15Click);
}

void Troom_booking::buildEntryPage()
{
    auto *v = new QVBoxLayout(TabSheet2);
    auto *form = new QGridLayout;
    int row = 0;
    // Lays out caption and box in pairs: column 0 uses grid columns 0 and 1, column 1 uses 2 and
    // 3, and the row moves on after column 1. Calls must therefore alternate left and right; two
    // left ones in a row would land in the same cells.
    auto add = [&](const QString &caption, QWidget *w, int column = 0) {
        form->addWidget(new QLabel(caption, TabSheet2), row, column * 2);
        form->addWidget(w, row, column * 2 + 1);
        if (column == 1)
            ++row;
    };

    startDate = new ThaiDateEdit(TabSheet2);
    startDate->setObjectName(QStringLiteral("startDate"));
    endDate = new ThaiDateEdit(TabSheet2);
    endDate->setObjectName(QStringLiteral("endDate"));
    roomCodeBox = makeBox(QStringLiteral("roomCodeBox"), TabSheet2);
    roomCodeBox->setReadOnly(true);
    roomNameBox = makeBox(QStringLiteral("roomNameBox"), TabSheet2);
    roomNameBox->setReadOnly(true);
    priceBox = new QComboBox(TabSheet2);
    priceBox->setObjectName(QStringLiteral("priceBox"));
    priceBox->setEditable(true);
    // The box is editable so that a price outside the room's own list can be typed. NoInsert keeps
    // Enter from adding that text to the list.
    priceBox->setInsertPolicy(QComboBox::NoInsert);
    refBox = makeBox(QStringLiteral("refBox"), TabSheet2);
    refBox->setMaxLength(20);
    tenantCodeBox = makeBox(QStringLiteral("tenantCodeBox"), TabSheet2);
    // The code isn't typed by the user. It is "AUTO" for a new contract, the code of the customer
    // taken from Panel2, or the one stored with the contract being edited.
    tenantCodeBox->setReadOnly(true);
    pickButton = makeButton(QStringLiteral("ค้น"), QStringLiteral("pickButton"), TabSheet2);
    tenantNameBox = makeBox(QStringLiteral("tenantNameBox"), TabSheet2);
    tenantNameBox->setMaxLength(80);
    add1Box = makeBox(QStringLiteral("add1Box"), TabSheet2);
    add1Box->setMaxLength(50);
    add2Box = makeBox(QStringLiteral("add2Box"), TabSheet2);
    add2Box->setMaxLength(50);
    provinceBox = makeBox(QStringLiteral("provinceBox"), TabSheet2);
    provinceBox->setMaxLength(50);
    zipBox = makeBox(QStringLiteral("zipBox"), TabSheet2);
    zipBox->setMaxLength(5);
    telBox = makeBox(QStringLiteral("telBox"), TabSheet2);
    telBox->setMaxLength(25);
    faxBox = makeBox(QStringLiteral("faxBox"), TabSheet2);
    faxBox->setMaxLength(25);
    emailBox = makeBox(QStringLiteral("emailBox"), TabSheet2);
    emailBox->setMaxLength(100);
    unitBox = makeBox(QStringLiteral("unitBox"), TabSheet2);
    unitBox->setMaxLength(20);
    depositBox = makeBox(QStringLiteral("depositBox"), TabSheet2);
    creditTermBox = new QComboBox(TabSheet2);
    creditTermBox->setObjectName(QStringLiteral("creditTermBox"));
    creditTermBox->addItems(CreditTermTexts());
    stateChoice = new QComboBox(TabSheet2);
    stateChoice->setObjectName(QStringLiteral("stateChoice"));
    // The position equals the stored flag, 0 for "0" and 1 for "1". Button1Click and Button5Click
    // work with the index, so the two entries must keep this order.
    stateChoice->addItems({QStringLiteral("0 = ไม่จอง"), QStringLiteral("1 = จอง")});
    remarkBox = new QPlainTextEdit(TabSheet2);
    remarkBox->setObjectName(QStringLiteral("remarkBox"));
    remarkBox->setMaximumHeight(60);

    add(QStringLiteral("เลขที่ห้อง"), roomCodeBox);
    add(QStringLiteral("ชื่อห้อง"), roomNameBox, 1);
    add(QStringLiteral("อ้างถึงเอกสาร"), refBox);
    auto *codeRow = new QWidget(TabSheet2);
    auto *codeLayout = new QHBoxLayout(codeRow);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->addWidget(tenantCodeBox);
    codeLayout->addWidget(pickButton);
    add(QStringLiteral("รหัสลูกค้า"), codeRow, 1);
    add(QStringLiteral("ชื่อลูกค้า"), tenantNameBox);
    add(QStringLiteral("เครดิต"), creditTermBox, 1);
    add(QStringLiteral("ที่อยู่"), add1Box);
    add(QString(), add2Box, 1);
    add(QStringLiteral("จังหวัด"), provinceBox);
    add(QStringLiteral("รหัสไปรษณีย์"), zipBox, 1);
    add(QStringLiteral("โทร."), telBox);
    add(QStringLiteral("FAX"), faxBox, 1);
    add(QStringLiteral("Email"), emailBox);
    add(QStringLiteral("หน่วยนับระยะเวลาเช่า"), unitBox, 1);
    add(QStringLiteral("วันเริ่มสัญญา"), startDate);
    add(QStringLiteral("วันสิ้นสุดสัญญา"), endDate, 1);
    add(QStringLiteral("ราคา"), priceBox);
    add(QStringLiteral("เงินมัดจำ / เงินประกัน"), depositBox, 1);
    auto *stateGroup = new QGroupBox(QStringLiteral("   สถานะห้องพัก  "), TabSheet2);
    auto *stl = new QHBoxLayout(stateGroup);
    stl->addWidget(stateChoice);
    // The last add() call was a right-hand one, so row already points at an empty row.
    form->addWidget(stateGroup, row, 0, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("หมายเหตุ"), TabSheet2), row, 2);
    form->addWidget(remarkBox, row, 3);
    v->addLayout(form);

    // Save and cancel share one widget so that openTenantPick can hide both in one step. While the
    // tenant panel is open the contract can be neither saved nor left.
    saveBar = new QWidget(TabSheet2);
    saveBar->setObjectName(QStringLiteral("saveBar"));
    auto *bar = new QHBoxLayout(saveBar);
    Button5 = makeButton(QStringLiteral("บันทึก"), QStringLiteral("Button5"), saveBar);
    cancelButton = makeButton(QStringLiteral("ยกเลิก"), QStringLiteral("cancelButton"), saveBar);
    bar->addStretch();
    bar->addWidget(Button5);
    bar->addWidget(cancelButton);
    v->addWidget(saveBar);

    // The tenant pick panel.
    Panel2 = new QGroupBox(TabSheet2);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *pv = new QVBoxLayout(Panel2);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("ชื่อที่ต้องการค้นหา"), Panel2));
    customerSearchBox = makeBox(QStringLiteral("customerSearchBox"), Panel2);
    searchRow->addWidget(customerSearchBox);
    pv->addLayout(searchRow);
    customerModel = new QSqlQueryModel(this);
    customerGrid = makeListGrid(QStringLiteral("customerGrid"), customerModel, Panel2);
    pv->addWidget(customerGrid);
    auto *pickBar = new QHBoxLayout;
    pickOkButton = makeButton(QStringLiteral("ตกลง"), QStringLiteral("pickOkButton"), Panel2);
    pickCancelButton = makeButton(QStringLiteral("ยกเลิก"), QStringLiteral("pickCancelButton"), Panel2);
    pickBar->addStretch();
    pickBar->addWidget(pickOkButton);
    pickBar->addWidget(pickCancelButton);
    pv->addLayout(pickBar);
    v->addWidget(Panel2);
    Panel2->hide();

    connect(Button5, &QPushButton::clicked, this, &Troom_booking::Button5Click);
    connect(cancelButton, &QPushButton::clicked, this, &Troom_booking::cancelEntry);
    connect(pickButton, &QPushButton::clicked, this, &Troom_booking::openTenantPick);
    connect(customerSearchBox, &QLineEdit::returnPressed, this, &Troom_booking::findTenantByName);
    connect(pickOkButton, &QPushButton::clicked, this, &Troom_booking::takeTenant);
    connect(pickCancelButton, &QPushButton::clicked, this, &Troom_booking::cancelTenantPick);
    // activated comes just from a choice made by the user, so setRoomPrices can fill the box
    // without moving the focus.
    connect(priceBox, &QComboBox::activated, this, [this] { depositBox->setFocus(); });

    // Each box with a link in nextInEntry must be in this list too, or eventFilter never sees its
    // Enter key. startDate also needs it for the copy of its date to endDate.
    for (QWidget *w : std::initializer_list<QWidget *>{refBox, tenantCodeBox, tenantNameBox, add1Box, add2Box, provinceBox,
                                                      zipBox, telBox, faxBox, emailBox, unitBox, startDate, endDate,
                                                      priceBox, depositBox})
        w->installEventFilter(this);
    // Keys typed into an editable combo box go to its inner line edit, so the filter has to sit
    // there as well. nextInEntry turns that line edit back into priceBox.
    if (priceBox->lineEdit())
        priceBox->lineEdit()->installEventFilter(this);
}

void Troom_booking::buildFreePage()
{
    auto *v = new QVBoxLayout(tab_blank);
    freeLabel = new QLabel(tab_blank);
    freeLabel->setObjectName(QStringLiteral("freeLabel"));
    v->addWidget(freeLabel);
    freeModel = new QSqlQueryModel(this);
    freeGrid = makeListGrid(QStringLiteral("freeGrid"), freeModel, tab_blank);
    v->addWidget(freeGrid, 1);
    freeBackButton = makeButton(QStringLiteral("กลับ ใช้ข้อมูลนี้"), QStringLiteral("freeBackButton"), tab_blank);
    v->addWidget(freeBackButton);
    connect(freeBackButton, &QPushButton::clicked, this, &Troom_booking::useFreeRoom);
    // setCurrentIndex doesn't raise clicked, which is why showFreeRooms writes the same text
    // itself for the first row.
    connect(freeGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        freeLabel->setText(QStringLiteral("ห้องพักเลขที่   ") + freeModel->index(index.row(), 1).data().toString()
                           + QStringLiteral("  พร้อมทำสัญญาเข้าใช้งาน..."));
    });
}

void Troom_booking::buildFindPage()
{
    auto *v = new QVBoxLayout(find);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("ชื่อห้อง"), find));
    findNameBox = makeBox(QStringLiteral("findNameBox"), find);
    row->addWidget(findNameBox);
    v->addLayout(row);
    findModel = new QSqlQueryModel(this);
    findGrid = makeListGrid(QStringLiteral("findGrid"), findModel, find);
    v->addWidget(findGrid, 1);
    auto *bar = new QHBoxLayout;
    findBackButton = makeButton(QStringLiteral("กลับ ใช้ข้อมูลนี้"), QStringLiteral("findBackButton"), find);
    findCancelButton = makeButton(QStringLiteral("ยกเลิก"), QStringLiteral("findCancelButton"), find);
    bar->addStretch();
    bar->addWidget(findBackButton);
    bar->addWidget(findCancelButton);
    v->addLayout(bar);
    connect(findNameBox, &QLineEdit::returnPressed, this, &Troom_booking::findRoomByName);
    connect(findBackButton, &QPushButton::clicked, this, &Troom_booking::useFoundRoom);
    connect(findCancelButton, &QPushButton::clicked, this, &Troom_booking::cancelRoomSearch);
    // This just shows the clicked name. useFoundRoom goes by the current row of the grid and not
    // by the text in the box.
    connect(findGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        findNameBox->setText(findModel->index(index.row(), 2).data().toString());
    });
}

// --- activation and the list

void Troom_booking::FormActivate()
{
    // Inside an MDI area the frame around this window has to be moved; moving the window itself
    // would shift it within its frame.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(0, 0);

    PageControl1->setCurrentWidget(TabSheet1);
    Panel5->hide();

    // Kept as a number for later steps: printNote takes 0 as the cancellation note, and helpClick
    // chooses its video by it.
    m_openMode = App.BookingMode != QLatin1String("0") ? 1 : 0;
    App.BookingOpenMode = m_openMode;
    noteButton->setText(m_openMode == 1 ? QStringLiteral("พิมพ์ใบสัญญา - รับเงินประกัน")
                                        : QStringLiteral("พิมพ์ใบเลิกสัญญา - คืนเงินประกัน"));
    noteButton->setVisible(m_openMode == 1);
    freeRoomsButton->setVisible(m_openMode == 1);

    {
        // Without the blocker, going back from 1 to 0 would run ShowContracts through
        // displayChanged, before the sort order below is set. The one listing wanted is at the end
        // of this method.
        const QSignalBlocker quiet(displayChoice);
        displayChoice->setCurrentIndex(0);
    }
    // displayChanged normally hides these four. Its signal is blocked above, so it is done by hand
    // here.
    roomBox->hide();
    roomFrame->hide();
    roomLabel->hide();
    roomSearchButton->hide();

    const bool opening = App.BookingMode == QLatin1String("1");
    setWindowTitle(opening ? QStringLiteral(" เปิดการใช้งานห้องพัก") : QStringLiteral(" ปิดการใช้งานห้องพัก"));
    // Add, edit and delete belong to opening a room, and SpeedButton3 to closing one. The two sets
    // are never shown together.
    Button2->setVisible(opening);
    Button1->setVisible(opening);
    Button3->setVisible(opening);
    SpeedButton3->setVisible(!opening);

    // Sorts by room number to begin with. No slot is tied to sortChoice, so a new order takes
    // effect at the next ShowContracts, for example by refreshButton.
    sortChoice->setCurrentIndex(1);
    // Off until a listing finds a contract. ShowContracts returns early when its query fails, and
    // then nothing else would turn these buttons off.
    Button1->setEnabled(false);
    Button3->setEnabled(false);
    ShowContracts();
}

void Troom_booking::ShowContracts()
{
    // A column name can't be bound like a value, so the query text takes it from this fixed table.
    // The names follow the entries of sortChoice; a new entry there needs a name here and a higher
    // bound below.
    static const char *const orderColumns[] = {"h.book_id", "h.room_no", "h.book_beg", "h.book_end", "h.mem_name"};
    // A combo box with no choice gives -1. The bound turns that into 0, the contract number, and
    // keeps the index within the five names.
    const int sort = qBound(0, sortChoice->currentIndex(), 4);
    const bool oneRoom = displayChoice->currentIndex() == 1;
    QSqlQuery q(Database1.handle());
    // Room and customer names come from subqueries with LIMIT 1 and not from joins. A contract is
    // thus listed exactly once, even if its room or customer is missing or found twice. The query
    // takes just contracts with fg_book '1', in both window modes, so a closed contract leaves the
    // list at the next run.
    q.prepare(QStringLiteral("SELECT h.book_id, h.cont_ref, h.room_no,"
                             " (SELECT a.accessory_name FROM accessory a WHERE a.accessory_no = h.room_no LIMIT 1),"
                             " h.room_price, h.room_unit_count, h.book_earn, h.mem_no, h.mem_name, h.tbook_beg, h.tbook_end,"
                             " h.fg_book, (SELECT c.cust_name FROM customer c WHERE c.cust_no = h.mem_no LIMIT 1), h.book_rem"
                             " FROM h_booking_detail h WHERE %1 AND h.fg_book = '1' ORDER BY %2")
                  .arg(oneRoom ? QStringLiteral("h.room_no = :room") : QStringLiteral("h.room_no <> :room"),
                       QLatin1String(orderColumns[sort])));
    // Both forms of the condition use :room, so one bind serves them. For one room the typed text
    // must equal the room number; a part of it isn't enough.
    q.bindValue(QStringLiteral(":room"), oneRoom ? roomBox->text() : kAllRoomsSentinel);
    // On failure listModel hasn't been touched yet, so the rows of the last good listing stay in
    // the grid.
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return;
    }
    listModel->setQuery(std::move(q));
    // QSqlQueryModel may load a long result in portions. Fetching the rest now makes rowCount()
    // cover the whole list, which selectContract and printList depend on.
    while (listModel->canFetchMore())
        listModel->fetchMore();
    setTitles(listModel, {QStringLiteral("เลขสัญญา"), QStringLiteral("อ้างถึงเอกสาร"), QStringLiteral("เลขที่ห้อง"),
                          QStringLiteral("ชื่อห้อง"), QStringLiteral("ราคา"), QStringLiteral("หน่วย"),
                          QStringLiteral("มัดจำ"), QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า"),
                          QStringLiteral("เริ่ม"), QStringLiteral("สิ้นสุด"), QStringLiteral("#")});
    listGrid->setColumnHidden(ColCustName, true);
    listGrid->setColumnHidden(ColRemark, true);
    // This method runs many times for the same grid. UniqueConnection keeps the slot from being
    // attached again on each run; it works with a member function such as this one, but not with a
    // lambda.
    connect(listGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Troom_booking::currentContractChanged, Qt::UniqueConnection);
    if (listModel->rowCount() > 0)
        listGrid->setCurrentIndex(listModel->index(0, 0));
    // An empty list sets no current row and so sends no signal. The direct call then turns the
    // edit and delete buttons off and clears the remark.
    currentContractChanged();
}

void Troom_booking::currentContractChanged()
{
    const bool any = currentBookId() != 0;
    Button1->setEnabled(any);
    Button3->setEnabled(any);
    const int row = listGrid->currentIndex().row();
    // The remark is looked up just when a contract is current, so a row of -1 doesn't get as far
    // as the model.
    remarkView->setPlainText(any ? listModel->index(row, ColRemark).data().toString() : QString());
}

// Gives 0 when no contract is current. The callers take 0 as "nothing to do", so 0 can't serve as
// a contract number.
qint64 Troom_booking::currentBookId() const
{
    const QModelIndex current = listGrid->currentIndex();
    if (!current.isValid() || listModel->rowCount() == 0)
        return 0;
    return listModel->index(current.row(), ColBookId).data().toLongLong();
}

// Searches the rows now in the list. If the contract isn't among them, because it was closed or
// the list shows another room, the cursor stays where it is and the result is false.
bool Troom_booking::selectContract(qint64 bookId)
{
    for (int row = 0; row < listModel->rowCount(); ++row) {
        if (listModel->index(row, ColBookId).data().toLongLong() == bookId) {
            listGrid->setCurrentIndex(listModel->index(row, 0));
            return true;
        }
    }
    return false;
}

void Troom_booking::displayChanged(int index)
{
    const bool oneRoom = index == 1;
    roomFrame->setVisible(oneRoom);
    roomLabel->setVisible(oneRoom);
    roomBox->setVisible(oneRoom);
    roomSearchButton->setVisible(oneRoom);
    if (oneRoom) {
        // The one-room display begins without a room, so the listing below looks for an empty room
        // number until one is typed or found. clear() doesn't emit editingFinished, so it starts
        // no listing of its own.
        roomBox->clear();
        roomBox->setFocus();
    }
    ShowContracts();
}

// --- choosing a room

void Troom_booking::setRoomPrices(const QStringList &prices)
{
    // Replaces the prices of the room chosen before. useFreeRoom gives one price and useFoundRoom
    // five; Button2Click doesn't set a price itself, so a newly chosen room's prices reach the
    // entry page through here.
    priceBox->clear();
    priceBox->addItems(prices);
    // The first price is the proposal. With its text selected, the first key typed replaces it.
    priceBox->setCurrentIndex(prices.isEmpty() ? -1 : 0);
    if (priceBox->lineEdit())
        priceBox->lineEdit()->selectAll();
}

void Troom_booking::setTaxOfRoom(const QString &roomNo)
{
    // Cleared first, so that neither the early return nor a failing query leaves the rate of the
    // room before. With HaveVat "0" the rate stays 0 whatever the room register holds.
    m_roomTax = 0;
    if (App.HaveVat == QLatin1String("0"))
        return;
    m_roomTax = Database1.scalar(QStringLiteral("SELECT tax_rate FROM accessory WHERE accessory_no = :room"),
                                 {{QStringLiteral(":room"), roomNo}})
                    .toDouble();
}

void Troom_booking::showFreeRooms()
{
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT acc_index, accessory_no, accessory_name, acc_price1 FROM accessory"
                             " WHERE fg_use = :free ORDER BY acc_index"));
    q.bindValue(QStringLiteral(":free"), QStringLiteral("0"));
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return;
    }
    freeModel->setQuery(std::move(q));
    while (freeModel->canFetchMore())
        freeModel->fetchMore();
    setTitles(freeModel, {QString(), QStringLiteral("เลขห้อง"), QStringLiteral("ชื่อห้อง")});
    // Column 0 is there for the sort order, and column 3 is the price that useFreeRoom reads. Both
    // are hidden but must keep their places in the query.
    freeGrid->setColumnHidden(0, true);
    freeGrid->setColumnHidden(3, true);
    // Emptied first, so that no room from an earlier visit is announced when none is free now.
    freeLabel->clear();
    if (freeModel->rowCount() > 0) {
        // The cursor is set in column 1 because column 0 is hidden.
        freeGrid->setCurrentIndex(freeModel->index(0, 1));
        freeLabel->setText(QStringLiteral("ห้องพักเลขที่   ") + freeModel->index(0, 1).data().toString()
                           + QStringLiteral("  พร้อมทำสัญญาเข้าใช้งาน..."));
    }
    PageControl1->setCurrentWidget(tab_blank);
}

void Troom_booking::useFreeRoom()
{
    PageControl1->setCurrentWidget(TabSheet1);
    const int row = freeGrid->currentIndex().row();
    if (row >= 0 && row < freeModel->rowCount()) {
        // The room goes into roomBox even while that box is hidden, because Button2Click takes the
        // room for the new contract from there.
        roomBox->setText(freeModel->index(row, 1).data().toString());
        // This way offers acc_price1 alone, while the room search offers all five prices.
        setRoomPrices({shortNumber(freeModel->index(row, 3).data())});
    }
    const bool oneRoom = displayChoice->currentIndex() == 1;
    roomBox->setVisible(oneRoom);
}

void Troom_booking::showRoomSearch()
{
    QSqlQuery q(Database1.handle());
    if (!q.exec(QStringLiteral("SELECT acc_index, accessory_no, accessory_name, acc_price1, acc_price2, acc_price3,"
                               " acc_price4, acc_price5 FROM accessory ORDER BY acc_index"))) {
        prompts().error(q.lastError().text());
        return;
    }
    findModel->setQuery(std::move(q));
    // All rows are needed before the search by name, as findRoomByName looks just through what the
    // model has loaded.
    while (findModel->canFetchMore())
        findModel->fetchMore();
    setTitles(findModel, {QString(), QStringLiteral("เลขที่ห้อง"), QStringLiteral("ชื่อห้อง")});
    findGrid->setColumnHidden(0, true);
    // Columns 3 to 7 are acc_price1 to acc_price5. They are hidden here and read by the same
    // numbers in useFoundRoom.
    for (int c = 3; c <= 7; ++c)
        findGrid->setColumnHidden(c, true);
    if (findModel->rowCount() > 0)
        findGrid->setCurrentIndex(findModel->index(0, 1));
    PageControl1->setCurrentWidget(find);
    findNameBox->setFocus();
}

void Troom_booking::findRoomByName()
{
    const int row = FirstRowStartingWith(findModel, 2, findNameBox->text());
    // A name that isn't found changes nothing: the cursor and the typed text stay for another try.
    if (row < 0)
        return;
    findGrid->setCurrentIndex(findModel->index(row, 1));
    findNameBox->setText(findModel->index(row, 2).data().toString());
}

void Troom_booking::useFoundRoom()
{
    const int row = findGrid->currentIndex().row();
    // The page goes back to the list even when no room is current; in that case roomBox and the
    // prices keep what they had.
    PageControl1->setCurrentWidget(TabSheet1);
    if (row < 0 || row >= findModel->rowCount())
        return;
    roomBox->setText(findModel->index(row, 1).data().toString());
    QStringList prices;
    for (int c = 3; c <= 7; ++c)
        prices << shortNumber(findModel->index(row, c).data());
    setRoomPrices(prices);
    // The search is opened from the one-room display, so a new number in roomBox calls for a new
    // listing.
    ShowContracts();
}

void Troom_booking::cancelRoomSearch()
{
    PageControl1->setCurrentWidget(TabSheet1);
}

// --- add and edit

bool Troom_booking::CanContractRoom(const QString &roomNo) const
{
    // ContractStore reports a database failure by throwing DbError, and this wrapper and the two
    // below let it pass. Call them inside a try block, as the slots here do.
    return ContractStore::canContractRoom(Database1, roomNo);
}

bool Troom_booking::PeriodOverlaps(const QString &roomNo, const QDate &start, const QDate &end, qint64 exceptBookId) const
{
    return ContractStore::periodOverlaps(Database1, roomNo, start, end, exceptBookId);
}

QString Troom_booking::RoomNameOf(const QString &roomNo) const
{
    return ContractStore::roomName(Database1, roomNo);
}

void Troom_booking::Button2Click()
{
    const QString room = roomBox->text();
    bool free = false;
    QString name;
    try {
        // An early test, so that nobody fills in a form for a taken room. It doesn't replace the
        // one at saving: addContract can still answer RoomTaken, for instance when another user
        // was faster.
        free = CanContractRoom(room);
        if (free) {
            name = RoomNameOf(room);
            setTaxOfRoom(room);
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    if (!free) {
        prompts().info(kRoomTaken);
        return;
    }
    // Set after the lookups have succeeded. Until here an error or a taken room leaves the user on
    // the list page with nothing changed.
    m_mode = Mode::Add;
    PageControl1->setCurrentWidget(TabSheet2);
    Panel2->hide();
    saveBar->show();
    Button5->show();
    startDate->setDate(Clock::today());
    endDate->setDate(Clock::today());
    // No customer has been picked yet; takeTenant puts the picked customer's cust_com here.
    m_tenantCom = 0;
    roomCodeBox->setText(room);
    roomNameBox->setText(name);
    // Stands in for a code until the contract is saved. It goes to addContract as memNo, and the
    // code that comes back in the result takes its place in the box.
    tenantCodeBox->setText(QStringLiteral("AUTO"));
    for (QLineEdit *box : {refBox, tenantNameBox, add1Box, add2Box, provinceBox, zipBox, telBox, faxBox, emailBox, unitBox})
        box->clear();
    depositBox->setText(QStringLiteral("0"));
    creditTermBox->setCurrentIndex(0);
    remarkBox->clear();
    stateChoice->setCurrentIndex(1);
    for (QLineEdit *box : {tenantNameBox, add1Box, add2Box, provinceBox, zipBox, telBox, faxBox, emailBox, unitBox})
        box->setReadOnly(false);
    refBox->setFocus();
}

void Troom_booking::Button1Click()
{
    const qint64 id = currentBookId();
    if (id == 0)
        return;
    QVariantMap c;
    QString roomName;
    try {
        // The contract is read again from the database, as the list holds just some of its fields
        // and may be older than another user's change.
        c = ContractStore::contract(Database1, id);
        if (!c.isEmpty())
            roomName = RoomNameOf(c.value(QStringLiteral("room_no")).toString());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    // The contract was in the list but is no longer stored, so there is nothing to edit.
    if (c.isEmpty())
        return;
    auto text = [&c](const char *column) { return c.value(QLatin1String(column)).toString(); };
    m_mode = Mode::Edit;
    PageControl1->setCurrentWidget(TabSheet2);
    Panel2->hide();
    saveBar->show();
    Button5->show();
    startDate->setDate(QDate::fromString(text("book_beg"), Qt::ISODate));
    endDate->setDate(QDate::fromString(text("book_end"), Qt::ISODate));
    roomCodeBox->setText(text("room_no"));
    roomNameBox->setText(roomName);
    // The agreed price needn't be among the entries of the box, so it is set as text and not
    // chosen by index.
    priceBox->setEditText(shortNumber(c.value(QStringLiteral("room_price"))));
    // Keeps the rate stored with the contract. setTaxOfRoom isn't called here, since it would
    // bring in the room's present rate.
    m_roomTax = c.value(QStringLiteral("room_tax")).toDouble();
    refBox->setText(text("cont_ref"));
    tenantCodeBox->setText(text("mem_no"));
    tenantNameBox->setText(text("mem_name"));
    stateChoice->setCurrentIndex(text("fg_book") == QLatin1String("0") ? 0 : 1);
    add1Box->setText(text("mem_add1"));
    add2Box->setText(text("mem_add2"));
    provinceBox->setText(text("mem_add4"));
    zipBox->setText(text("mem_zip"));
    telBox->setText(text("mem_tel"));
    faxBox->setText(text("mem_fax"));
    emailBox->setText(text("mem_email"));
    unitBox->setText(text("room_unit_count"));
    depositBox->setText(shortNumber(c.value(QStringLiteral("book_earn"))));
    remarkBox->setPlainText(text("book_rem"));
    creditTermBox->setCurrentText(text("mem_cre"));
    for (QLineEdit *box : {tenantNameBox, add1Box, add2Box, provinceBox, zipBox, telBox, faxBox, emailBox, unitBox})
        box->setReadOnly(false);
    refBox->setFocus();
}

void Troom_booking::Button5Click()
{
    // m_mode is Browse unless Button2Click or Button1Click has opened an entry, so a stray click
    // can't write anything.
    if (m_mode == Mode::Browse)
        return;
    // Bad numbers are refused here, on the entry page, with the typed data kept.
    double price = 0;
    double deposit = 0;
    if (!readAmount(priceBox->currentText(), price)) {
        prompts().info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
        priceBox->setFocus();
        return;
    }
    if (!readAmount(depositBox->text(), deposit)) {
        prompts().info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
        depositBox->setFocus();
        return;
    }

    // When editing, the contract's own period must not count as an overlap with itself, so its
    // number is passed as the exception. A new contract has no number yet and passes 0.
    const qint64 editedId = m_mode == Mode::Edit ? currentBookId() : 0;
    ContractStore::ContractInput in;
    in.roomNo = roomCodeBox->text();
    in.contRef = refBox->text();
    in.roomPrice = price;
    in.bookEarn = deposit;
    in.roomTax = m_roomTax;
    in.memNo = tenantCodeBox->text();
    in.memName = tenantNameBox->text();
    in.memAdd1 = add1Box->text();
    in.memAdd2 = add2Box->text();
    in.memAdd4 = provinceBox->text();
    in.memZip = zipBox->text();
    in.memTel = telBox->text();
    in.memFax = faxBox->text();
    in.memEmail = emailBox->text();
    in.roomUnitCount = unitBox->text();
    in.memCre = creditTermBox->currentText();
    in.memCom = m_tenantCom;
    in.begin = startDate->date();
    in.end = endDate->date();
    in.remark = remarkBox->toPlainText();
    // A new contract is saved as active whatever stateChoice shows; the choice counts just when
    // editing.
    in.active = m_mode == Mode::Add || stateChoice->currentIndex() == 1;

    try {
        // An overlap is a question and not a refusal. It is asked just when an overlap is found,
        // and No returns to the entry page with the typed data and m_mode as they were, so the
        // dates can be changed and saved again.
        if (PeriodOverlaps(in.roomNo, in.begin, in.end, editedId)
            && !prompts().question(QStringLiteral("ห้องพักไม่ว่าง  มีการจองในวันที่กำหนดนี้อยู่แล้ว... ต้องการบันทึกข้อมูลหรือไม่ "))) {
            return;
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }

    // The store runs each write in its own transaction; boxes come after it.
    QString message;
    try {
        if (m_mode == Mode::Add) {
            const ContractStore::AddResult r = ContractStore::addContract(Database1, in);
            // RoomTaken means that the room was contracted after Button2Click tested it.
            if (r.outcome == ContractStore::Outcome::RoomTaken)
                message = kRoomTaken;
            else
                tenantCodeBox->setText(r.memNo);
        } else {
            switch (ContractStore::updateContract(Database1, editedId, in, Clock::today())) {
            case ContractStore::Outcome::Done:
                break;
            case ContractStore::Outcome::Unpaid:
                message = kUnpaid;
                break;
            default:
                message = kSaveFailed;
                break;
            }
        }
    } catch (const DbError &e) {
        message = DbFailure::withCause(kSaveFailed, e.lastingCause());
    }
    if (!message.isEmpty())
        prompts().info(message);
    backToList();
    ShowContracts();
}

void Troom_booking::backToList()
{
    listGrid->setStyleSheet(QString());
    // Back in Browse, Button5Click does nothing until the next add or edit.
    m_mode = Mode::Browse;
    PageControl1->setCurrentWidget(TabSheet1);
}

// Nothing is written before Button5Click, so leaving the page is enough. The list isn't read
// again, and its cursor stays on the same contract.
void Troom_booking::cancelEntry()
{
    backToList();
}

// --- tenant pick

void Troom_booking::openTenantPick()
{
    // Hidden before the query runs, so the error branch below has to show it again; otherwise the
    // entry page would be left without save and cancel.
    saveBar->hide();
    QSqlQuery q(Database1.handle());
    if (!q.exec(QStringLiteral("SELECT cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax,"
                               " cust_email, cust_cre, cust_com FROM customer ORDER BY cust_no"))) {
        prompts().error(q.lastError().text());
        saveBar->show();
        return;
    }
    customerModel->setQuery(std::move(q));
    while (customerModel->canFetchMore())
        customerModel->fetchMore();
    setTitles(customerModel, {QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า")});
    // Just the code and the name are shown. The hidden columns 2 to 10 carry the address, contact
    // and credit data for takeTenant.
    for (int c = 2; c < customerModel->columnCount(); ++c)
        customerGrid->setColumnHidden(c, true);
    if (customerModel->rowCount() > 0)
        customerGrid->setCurrentIndex(customerModel->index(0, 0));
    Panel2->show();
    customerSearchBox->clear();
    customerSearchBox->setFocus();
}

void Troom_booking::findTenantByName()
{
    const int row = FirstRowStartingWith(customerModel, 1, customerSearchBox->text());
    // With no match the cursor stays on the customer it was on, and takeTenant would take that
    // one.
    if (row < 0)
        return;
    customerGrid->setCurrentIndex(customerModel->index(row, 0));
    customerSearchBox->setText(customerModel->index(row, 1).data().toString());
}

void Troom_booking::takeTenant()
{
    const int row = customerGrid->currentIndex().row();
    if (row >= 0 && row < customerModel->rowCount()) {
        // The fixed numbers below follow the select list in openTenantPick: 4 is cust_add4, 9 is
        // cust_cre and 10 is cust_com. A column put in between there would shift the values into
        // the wrong boxes.
        auto at = [&](int column) { return customerModel->index(row, column).data().toString(); };
        tenantCodeBox->setText(at(0));
        tenantNameBox->setText(at(1));
        add1Box->setText(at(2));
        add2Box->setText(at(3));
        provinceBox->setText(at(4));
        zipBox->setText(at(5));
        telBox->setText(at(6));
        faxBox->setText(at(7));
        emailBox->setText(at(8));
        creditTermBox->setCurrentText(at(9));
        // cust_com has no box on the page, so it waits in this member until Button5Click puts it
        // into the contract.
        m_tenantCom = customerModel->index(row, 10).data().toDouble();
    }
    // Done without a chosen customer too: the panel closes and the boxes keep what was typed.
    Panel2->hide();
    saveBar->show();
}

void Troom_booking::cancelTenantPick()
{
    Panel2->hide();
    saveBar->show();
}

// --- delete

void Troom_booking::Button3Click()
{
    const qint64 id = currentBookId();
    if (id == 0)
        return;
    if (!prompts().question(QStringLiteral("ตรวจว่าห้องนี้ยังมีการใช้งานอยู่หรือไม่ ? ....   ต้องการลบข้อมูลนี้ ?"))) {
        prompts().info(QStringLiteral("ไม่ทำรายการลบข้อมูล ..."));
        return;
    }
    // The result is collected here and shown after the try block, so no message box waits inside
    // it. An empty message means that the contract was deleted.
    QString message;
    try {
        if (ContractStore::deleteContract(Database1, id) == ContractStore::Outcome::HasBills)
            message = kHasBills;
    } catch (const DbError &e) {
        message = DbFailure::withCause(QStringLiteral("ไม่สามารถลบรายการข้อมูลนี้ได้ ..."), e.lastingCause());
    }
    if (!message.isEmpty())
        prompts().info(message);
    m_mode = Mode::Browse;
    // Read again after a refusal or failure as well, so that the list shows what the database
    // holds now.
    ShowContracts();
}

// --- notes and the list printout

void Troom_booking::handOverNote(const QVariantMap &c)
{
    auto text = [&c](const char *column) { return c.value(QLatin1String(column)).toString(); };
    // The tenant's name on the note comes from the contract, but card number, address and contact
    // data come from the customer record as it is now. If that record is missing, an empty map
    // gives empty texts and the note still has its contract part.
    const QVariantMap cust = ContractStore::customer(Database1, text("mem_no"));
    auto custText = [&cust](const char *column) { return cust.value(QLatin1String(column)).toString(); };
    App.ContractMemNo = text("mem_no");
    App.ContractMemName = text("mem_name");
    App.ContractCustCard = custText("cust_card");
    App.ContractCustAdd1 = custText("cust_add1");
    App.ContractCustAdd2 = custText("cust_add2");
    App.ContractCustAdd4 = custText("cust_add4");
    App.ContractCustZip = custText("cust_zip");
    App.ContractCustTel = custText("cust_tel");
    App.ContractCustFax = custText("cust_fax");
    App.ContractCustEmail = custText("cust_email");
    App.ContractBookId = text("book_id");
    App.ContractBegin = ThaiDateText(QDate::fromString(text("book_beg"), Qt::ISODate));
    App.ContractRef = text("cont_ref");
    App.ContractEnd = ThaiDateText(QDate::fromString(text("book_end"), Qt::ISODate));
    // RoomNameOf can throw, as can the customer lookup above, and App is then filled just in part.
    // A caller that catches the error must not go on to showNote.
    App.ContractRoomName = RoomNameOf(text("room_no"));
    App.ContractUnitCount = text("room_unit_count");
    App.ContractRoomPrice = shortNumber(c.value(QStringLiteral("room_price")));
    App.ContractDeposit = shortNumber(c.value(QStringLiteral("book_earn")));
}

// Call handOverNote first: the layouts get no data as arguments, so the contract reaches them
// through App. The title is set before the layout is made for the same reason. Both layouts belong
// to qApp, so closing this window doesn't delete them.
void Troom_booking::showNote(bool cancellation)
{
    if (!cancellation) {
        App.ContractTitle = QStringLiteral("สัญญาเช่า");
        (new TrEarn_1(qApp))->preview();
    } else {
        App.ContractTitle = QStringLiteral("ยกเลิกสัญญา - คืนเงินประกัน");
        (new TrEarn_0(qApp))->preview();
    }
}

void Troom_booking::printNote()
{
    const qint64 id = currentBookId();
    if (id == 0)
        return;
    try {
        const QVariantMap c = ContractStore::contract(Database1, id);
        // The contract has gone since the list was read, so no note is shown; App keeps the texts
        // of the note before.
        if (c.isEmpty())
            return;
        handOverNote(c);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    // Reached just when App has been filled completely. The window opened for closing (0) prints
    // the cancellation note, otherwise the contract note.
    showNote(m_openMode == 0);
}

void Troom_booking::printList()
{
    // Prints the rows as listed, in the same order and with the same room filter, without another
    // query. A change made by another user since the last listing isn't in it.
    QList<QVariantMap> rows;
    for (int row = 0; row < listModel->rowCount(); ++row) {
        auto at = [&](int column) { return listModel->index(row, column).data(); };
        rows.append({{QStringLiteral("book_id"), at(ColBookId)},
                     {QStringLiteral("cont_ref"), at(ColRef)},
                     {QStringLiteral("room_name"), at(ColRoomName)},
                     {QStringLiteral("mem_no"), at(ColMemNo)},
                     {QStringLiteral("cust_name"), at(ColCustName)},
                     {QStringLiteral("tbook_beg"), at(ColBegin)},
                     {QStringLiteral("tbook_end"), at(ColEnd)},
                     {QStringLiteral("fg_book"), at(ColFlag)}});
    }
    // The rows are copied into plain maps above, so a new listing in this window can't change what
    // was handed to the layout. qApp owns the layout.
    auto *layout = new TrBookingList(qApp);
    layout->setRows(rows);
    layout->preview();
}

// --- the close road

void Troom_booking::SpeedButton3Click()
{
    const qint64 id = currentBookId();
    if (id == 0)
        return;
    // Opens the panel and resets the claim of an earlier close. Nothing is written yet;
    // Button15Click does the work.
    Panel5->show();
    claimBox->setText(QStringLiteral("0"));
    {
        // conditionChanged would also run here if the last close was for a damaged room, and would
        // move the focus. What it sets is set by hand below.
        const QSignalBlocker quiet(conditionChoice);
        conditionChoice->setCurrentIndex(0);
    }
    App.ContractDamaged = false;
    claimLabel->hide();
    claimBox->hide();
    claimUnit->hide();
    // The contract and its room are noted now, because the cursor in the list can move while the
    // panel is open. Button15Click closes the contract noted here and not the one then current.
    m_closeBookId = id;
    m_closeRoomNo = listModel->index(listGrid->currentIndex().row(), ColRoom).data().toString();
    App.ContractClaim = 0;
}

void Troom_booking::conditionChanged(int index)
{
    const bool damaged = index == 1;
    claimLabel->setVisible(damaged);
    claimBox->setVisible(damaged);
    claimUnit->setVisible(damaged);
    // Button15Click counts the claim just when this is true. An amount typed before going back to
    // the normal condition stays in the hidden box but has no effect.
    App.ContractDamaged = damaged;
    if (damaged)
        claimBox->setFocus();
    else
        conditionChoice->setFocus();
}

// Runs on Enter in the claim box and checks the amount early: a good one moves on to Button15, a
// bad one keeps the focus here. Button15Click reads the box again, so the amount also counts when
// the user clicks without pressing Enter.
void Troom_booking::claimEntered()
{
    double amount = 0;
    if (readAmount(claimBox->text(), amount)) {
        App.ContractClaim = amount;
        Button15->setFocus();
    } else {
        App.ContractClaim = 0;
        claimBox->setFocus();
    }
}

void Troom_booking::closePanelBack()
{
    // m_closeBookId stays set, but Button15 is hidden with the panel, and SpeedButton3Click notes
    // a contract anew before showing it again.
    Panel5->hide();
}

void Troom_booking::Button15Click()
{
    Panel5->hide();
    const qint64 id = m_closeBookId;
    if (id == 0)
        return;
    double amount = 0;
    // With the damaged condition chosen, "1,200" gives a claim of 1200; with the normal one it
    // gives 0 and the text isn't even read. This value goes to closeContract below.
    App.ContractClaim = (App.ContractDamaged && readAmount(claimBox->text(), amount)) ? amount : 0;

    QVariantMap c;
    try {
        // Read afresh, so that the note and the test of fg_book below use the contract's present
        // state and not that of the list.
        c = ContractStore::contract(Database1, id);
        if (!c.isEmpty())
            handOverNote(c);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    // The note is shown before any test, as the tenant signs it either way.
    if (!c.isEmpty())
        showNote(true);

    // The cursor may have moved since the panel was opened; this puts it back on the contract that
    // the messages below speak of.
    selectContract(id);
    // This also catches a contract that no longer exists: the empty map gives an empty text, which
    // isn't "1".
    if (c.value(QStringLiteral("fg_book")).toString() != QLatin1String("1")) {
        prompts().info(kNotActive);
        return;
    }
    try {
        // Tested before the question, so that the user isn't asked to confirm a close that can't
        // be done. closeContract can still answer Unpaid, as a bill may be written while the
        // question is open.
        if (ContractStore::hasUnpaidBills(Database1, m_closeRoomNo)) {
            prompts().info(kUnpaid);
            return;
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    if (!prompts().question(QStringLiteral("ยืนยันอีกครั้งว่า   ท่านต้องการยกเลิกสัญญา ปิดการใช้งานห้องพักนี้ "
                                           "เมื่อปิดแล้วไม่สามารถกลับมาแก้ไขข้อมูลไดีอีกแล้ว   ยืนยันปิดการใช้งานห้องพักนี้หรือไม่ ? "))) {
        prompts().info(QStringLiteral("ท่าน เลือกไม่ยกเลิกสัญญา..."));
        return;
    }

    ContractStore::Outcome outcome = ContractStore::Outcome::Done;
    bool failed = false;
    QString cause;
    try {
        outcome = ContractStore::closeContract(Database1, id, App.ContractClaim, Clock::today());
    } catch (const DbError &e) {
        failed = true;
        cause = e.lastingCause();
    }
    if (failed) {
        // "Wait and try again" is right for a lock, not for a lasting cause.
        prompts().info(cause.isEmpty() ? kLocked : DbFailure::withCause(kSaveFailed, cause));
        return;
    }
    switch (outcome) {
    case ContractStore::Outcome::Done:
        prompts().info(QStringLiteral("ปรับให้สิ้นสุดการจอง ใบสำคัญที่ : ") + QString::number(id));
        // The contract is closed, so its number is dropped; with 0 this method ends at its first
        // test.
        m_closeBookId = 0;
        // The closed contract no longer has fg_book "1", so the new listing leaves it out.
        ShowContracts();
        break;
    // The contract is still active and the list still right, so it isn't read again.
    case ContractStore::Outcome::Unpaid:
        prompts().info(kUnpaid);
        break;
    // The contract was active at the test above but not when closeContract came to write it. The
    // list is out of date and is read again.
    default:
        prompts().info(kNotActive);
        ShowContracts();
        break;
    }
}

// --- keys and help

QWidget *Troom_booking::nextInEntry(QObject *from) const
{
    // Keys in the price box arrive from its inner line edit, which isn't in the chain, so it is
    // replaced by the combo box that is.
    if (priceBox->lineEdit() && from == priceBox->lineEdit())
        from = priceBox;
    // The way Enter takes through the entry page, from refBox to Button5. It skips creditTermBox,
    // stateChoice and remarkBox, so Enter keeps its usual effect there and can start a new line in
    // the remark. The last link just puts the focus on Button5; it doesn't save.
    const QList<QPair<QObject *, QWidget *>> chain{
        {refBox, tenantNameBox}, {tenantCodeBox, tenantNameBox}, {tenantNameBox, add1Box}, {add1Box, add2Box},
        {add2Box, provinceBox}, {provinceBox, zipBox}, {zipBox, telBox}, {telBox, faxBox}, {faxBox, emailBox},
        {emailBox, unitBox}, {unitBox, startDate}, {startDate, endDate}, {endDate, priceBox}, {priceBox, depositBox},
        {depositBox, Button5},
    };
    for (const auto &link : chain) {
        if (link.first == from)
            return link.second;
    }
    // No link: eventFilter then passes the key on as usual.
    return nullptr;
}

bool Troom_booking::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The end date follows the start date while keys are pressed there, so endDate has to be
        // set after startDate. The filter sees a key before the box does, so it copies the date
        // shown before that key; the Enter that leaves the box copies the finished one.
        if (watched == startDate)
            endDate->setDate(startDate->date());
        // Key_Return is the main Enter key and Key_Enter the one on the number pad; both have to
        // move on.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (QWidget *next = nextInEntry(watched)) {
                next->setFocus();
                // Returning true stops the key here, so the box left behind doesn't act on Enter
                // as well.
                return true;
            }
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void Troom_booking::helpClick()
{
    Shell::current().open(HelpFiles::video(m_openMode == 1 ? QStringLiteral("room_open.mp4") : QStringLiteral("room_close.mp4")));
}
