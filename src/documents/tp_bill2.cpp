/*
 * Lists billing groups for a date range and status filter, shows the bills of the chosen group and
 * changes their status. ListBillingGroups fixes the range in m_range, and a new current group runs
 * DataSource4DataChange, readBillList and DataSource2DataChange in turn. The later reads and the
 * save use m_range too, so they follow the last processed range and not what the pickers show now.
 * BitBtn1Click opens an edit, which BitBtn2Click saves and BitBtn3Click drops; an enabled BitBtn2
 * is the sign that an edit is open.
 */
#include "documents/tp_bill2.h"

#include "common/kelufunc.h"
#include "documents/billing_papers.h"
#include "platform/clock.h"
#include "platform/list_grid.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"
#include "platform/thai_date_edit.h"
#include "platform/wait_cursor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kSaveFailed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
const QString kNoBillingKey = QStringLiteral("ไม่พบข้อมูลการวางบิลนี้..");
const QString kAmountMask = QStringLiteral("###,###,##0.00");
// Buddhist Era years run 543 ahead of the Gregorian years QDate gives, so 2024 becomes 2567.
constexpr int kEraOffset = 543;

QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel *makeLabel(const QString &caption, const char *name, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A radio group of three captions in one row; nothing checked.
QGroupBox *makeRadioGroup(const QString &caption, const char *name, const QStringList &items, QButtonGroup *&buttons,
                          QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    auto *row = new QHBoxLayout(box);
    // The group belongs to the box, so the pointer handed back through buttons is good for as long
    // as the box lives.
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items.at(i), box);
        r->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        // The position serves as the button's id, so checkedId gives 0 for the first caption and
        // -1 while nothing is checked.
        buttons->addButton(r, i);
        row->addWidget(r);
    }
    return box;
}

} // namespace

// An empty saveRight is accepted here; BitBtn2Click then refuses to save, as it does when the
// function answers false.
TP_Bill2::TP_Bill2(std::function<bool()> saveRight, QWidget *parent)
    : ChildWindow(parent), m_saveRight(std::move(saveRight))
{
    setObjectName(QStringLiteral("P_Bill2"));
    buildControls();
}

void TP_Bill2::buildControls()
{
    auto *outer = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ครบชำระวันที่"), this));
    Picker1 = new ThaiDateEdit(this);
    Picker1->setObjectName(QStringLiteral("Picker1"));
    top->addWidget(Picker1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this));
    Picker2 = new ThaiDateEdit(this);
    Picker2->setObjectName(QStringLiteral("Picker2"));
    top->addWidget(Picker2);
    RadioGroup2 = makeRadioGroup(QStringLiteral(" กรองข้อมูลเฉพาะที่ "), "RadioGroup2",
                                 {QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("ได้รับเงินแล้ว"), QStringLiteral("รอเรียกเก็บ")},
                                 filterButtons, this);
    top->addWidget(RadioGroup2);
    SpeedButton2 = makeButton(QStringLiteral("ประมวลผล"), "SpeedButton2", this);
    SpeedButton6 = makeButton(QStringLiteral("ใบวางบิล"), "SpeedButton6", this);
    SpeedButton5 = makeButton(QStringLiteral("ใบเสร็จ"), "SpeedButton5", this);
    BitBtn4 = makeButton(QStringLiteral("รายงาน"), "BitBtn4", this);
    SpeedButton1 = makeButton(QStringLiteral("เลิก"), "SpeedButton1", this);
    for (QPushButton *b : {SpeedButton2, SpeedButton6, SpeedButton5, BitBtn4, SpeedButton1})
        top->addWidget(b);
    top->addStretch();
    outer->addLayout(top);

    auto *lists = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    Query0 = new RecordTableModel({{QStringLiteral("p_bill"), QStringLiteral("เลขใบวางบิล"), {}},
                                   {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า"), {}},
                                   {QStringLiteral("group_total"), QStringLiteral("รวมเงิน"), kAmountMask}},
                                  this);
    DBGrid2 = makeListGrid(QStringLiteral("DBGrid2"), Query0, this);
    left->addWidget(DBGrid2, 1);
    auto *listTotal = new QHBoxLayout;
    Label5 = makeLabel(QStringLiteral("ยอดรวมทั้งหมด"), "Label5", this);
    Label6 = makeLabel(QString(), "Label6", this);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    listTotal->addWidget(Label5);
    listTotal->addWidget(Label6, 1);
    left->addLayout(listTotal);
    lists->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    Label17 = makeLabel(QStringLiteral("ใบส่งของ"), "Label17", this);
    right->addWidget(Label17);
    billList = new RecordTableModel({{QStringLiteral("inv_no"), QStringLiteral("เลขที่ใบสำคัญ"), {}},
                                     {QStringLiteral("inv_date"), QStringLiteral("วันที่"), {}},
                                     {QStringLiteral("due_date"), QStringLiteral("วันครบชำระ"), {}},
                                     {QStringLiteral("sum_total"), QStringLiteral("รวมเงิน"), kAmountMask},
                                     {QStringLiteral("fg_ok"), QStringLiteral("สถานะ"), {}}},
                                    this);
    DBGrid1 = makeListGrid(QStringLiteral("DBGrid1"), billList, this);
    right->addWidget(DBGrid1, 1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *panel1 = new QHBoxLayout(Panel1);
    Label4 = makeLabel(QStringLiteral("รวมเงิน"), "Label4", Panel1);
    Label1 = makeLabel(QString(), "Label1", Panel1);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel1->addWidget(Label4);
    panel1->addWidget(Label1, 1);
    right->addWidget(Panel1);
    lists->addLayout(right, 1);
    outer->addLayout(lists, 1);

    Label18 = makeLabel(QStringLiteral("บันทึกการรับเงิน"), "Label18", this);
    outer->addWidget(Label18);
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *payment = new QGridLayout(Panel4);
    // An entry holds the address of a member pointer, so the loop can create the box and set the
    // member in one go. eventFilter relies on these members when it builds its chain.
    const struct { const char *caption; QLineEdit **box; const char *name; } boxes[] = {
        {"เงินสด", &DBEdit1, "DBEdit1"}, {"เช็ค ", &DBEdit2, "DBEdit2"},         {"ธนาคาร", &DBEdit3, "DBEdit3"},
        {"สาขา", &DBEdit4, "DBEdit4"},   {"เลขที่เช็ค", &DBEdit5, "DBEdit5"}, {"สั่งจ่ายวันที่", &DBEdit6, "DBEdit6"},
    };
    int i = 0;
    for (const auto &b : boxes) {
        *b.box = new QLineEdit(Panel4);
        (*b.box)->setObjectName(QLatin1String(b.name));
        (*b.box)->installEventFilter(this);
        // Three pairs to a row, caption left of its box: entry 4 goes to row 1 with the caption in
        // column 2 and the box in column 3. The captions are narrow literals, hence fromUtf8.
        payment->addWidget(new QLabel(QString::fromUtf8(b.caption), Panel4), i / 3, (i % 3) * 2);
        payment->addWidget(*b.box, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    outer->addWidget(Panel4);

    auto *status = new QHBoxLayout;
    RadioGroup3 = makeRadioGroup(QStringLiteral("สถานะเงิน"), "RadioGroup3",
                                 {QStringLiteral("&0 : ยังไม่ดำเนินการ"), QStringLiteral("&1 : ได้รับเงินแล้ว"),
                                  QStringLiteral("&2 : รอเรียกเก็บ")},
                                 statusButtons, this);
    status->addWidget(RadioGroup3);
    BitBtn1 = makeButton(QStringLiteral("แก้ไข"), "BitBtn1", this);
    BitBtn2 = makeButton(QStringLiteral("บันทึก"), "BitBtn2", this);
    BitBtn3 = makeButton(QStringLiteral("ยกเลิก"), "BitBtn3", this);
    Button1 = makeButton(QStringLiteral("จัดทำบิล"), "Button1", this);
    Button1->hide();
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, Button1})
        status->addWidget(b);
    status->addStretch();
    outer->addLayout(status);

    connect(SpeedButton2, &QPushButton::clicked, this, &TP_Bill2::SpeedButton2Click);
    // Reacts to user clicks; checking a filter button from code would not read the list again.
    connect(filterButtons, &QButtonGroup::idClicked, this, &TP_Bill2::RadioGroup2Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TP_Bill2::SpeedButton6Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TP_Bill2::SpeedButton5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TP_Bill2::BitBtn4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TP_Bill2::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TP_Bill2::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TP_Bill2::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TP_Bill2::BitBtn3Click);
    // The selection model is taken after makeListGrid has given the grid its model. Setting
    // another model on the view later would bring a new selection model, and this connection would
    // no longer serve the grid.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TP_Bill2::DataSource4DataChange);

    // The calendar closing, or a double click in the box, ends the range
    // with the first date's month.
    connect(Picker1, &ThaiDateEdit::calendarClosed, this, &TP_Bill2::Picker1CloseUp);
    connect(Picker1, &ThaiDateEdit::doubleClicked, this, &TP_Bill2::Picker1DblClick);
}

void TP_Bill2::FormCreate()
{
    const QDate today = Clock::today();
    // The range starts as the current month. On a day in March 2024 both calls get month 3 and
    // year 2567.
    Picker1->setThaiText(MonthStartText(today.month(), today.year() + kEraOffset));
    Picker2->setThaiText(MonthEndText(today.month(), today.year() + kEraOffset));
    setWindowTitle(baseCaption());
    // Nothing is listed yet, so the papers and the edit are off. BitBtn2 in particular must start
    // disabled, because DataSource2DataChange takes it as enabled to mean an open edit.
    for (QPushButton *b : {SpeedButton5, SpeedButton6, BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        b->setEnabled(false);
    SpeedButton1->setEnabled(true);
    Label6->setText(PBillListTotal.grouped());
    Label1->setText(PBillTotal.grouped());
}

// The status choice is locked until BitBtn1Click opens an edit.
void TP_Bill2::FormActivate() { RadioGroup3->setEnabled(false); }

const DbRows &TP_Bill2::groupRows() const { return Query0->rows(); }

const DbRows &TP_Bill2::billRows() const { return billList->rows(); }

// Without a current row the grid's index is invalid, and -1 goes to the model as the row.
DbRow TP_Bill2::currentGroup() const { return Query0->row(DBGrid2->currentIndex().row()); }

DbRow TP_Bill2::currentBill() const { return billList->row(DBGrid1->currentIndex().row()); }

double TP_Bill2::GroupTotal(int groupRow) const
{
    return Query0->row(groupRow).value(u"group_total").toDouble();
}

void TP_Bill2::SpeedButton2Click() { ListBillingGroups(QStringLiteral("  ....กำลังประมวลผล....")); }

void TP_Bill2::RadioGroup2Click()
{
    // A filter click reads the list at once, but not before the window has been activated.
    if (wasActivated())
        ListBillingGroups(QStringLiteral("....กำลังประมวลผล...."));
}

// Reads the groups and brings the rest of the window in line. With groups found, choosing the
// first row runs DataSource4DataChange through the selection signal; with none it is called
// directly, so the totals and the bill list are refreshed either way. A database error is caught
// here, so the title loses its processing text in that case too.
void TP_Bill2::ListBillingGroups(const QString &processingCaption)
{
    WaitCursor wait;
    setWindowTitle(baseCaption() + processingCaption);
    // Kept for the later reads and the save. With no filter chosen, checkedId passes -1.
    m_range = BillingStore::rangeOf(Picker1->thaiText(), Picker2->thaiText(), filterButtons->checkedId());
    try {
        Query0->setRows(BillingStore::groups(Database1, m_range));
    } catch (const DbError &e) {
        // Groups of an earlier range must not stay on screen beside the new m_range.
        Query0->clear();
        prompts().error(e.message());
    }
    // The reset left no current row, so choosing the first is a change.
    if (Query0->rowCount() > 0)
        DBGrid2->setCurrentIndex(Query0->index(0, 0));
    else
        DataSource4DataChange();
    setWindowTitle(baseCaption());
}

// Runs for a change of group as well as for an empty list. It reads the figures of the whole range
// again, then the bills of the current group.
void TP_Bill2::DataSource4DataChange()
{
    try {
        m_whole = BillingStore::wholeList(Database1, m_range);
    } catch (const DbError &e) {
        closeLists();
        prompts().error(e.message());
        return;
    }
    // A single row without a key counts as no billing found and closes the lists. A count of 0 is
    // no such case: it goes on quietly and shows its total.
    if (m_whole.count == 1 && m_whole.firstKey.isEmpty()) {
        prompts().info(kNoBillingKey);
        closeLists();
        return;
    }
    PBillListTotal = m_whole.total;
    Label6->setText(PBillListTotal.grouped());
    readBillList();
}

// Also called after a save, to show the statuses as they are now stored.
void TP_Bill2::readBillList()
{
    try {
        billList->setRows(
            BillingStore::bills(Database1, m_range, currentGroup().value(QStringLiteral("p_bill")).toString()));
    } catch (const DbError &e) {
        // After a failed read the old bills would belong to another group or status, so the list
        // is emptied.
        billList->clear();
        prompts().error(e.message());
    }
    // BitBtn1Click and SpeedButton5Click read the current bill, so a row is chosen as soon as
    // there is one.
    if (billList->rowCount() > 0)
        DBGrid1->setCurrentIndex(billList->index(0, 0));
    // No signal of DBGrid1 leads here, so the total and the buttons are refreshed by this call,
    // after a failed read too.
    DataSource2DataChange();
}

// Empties the bills and the totals but leaves the group list in Query0 alone. m_whole is reset
// before DataSource2DataChange runs, since that method reads its count to set BitBtn4.
void TP_Bill2::closeLists()
{
    m_whole = {};
    billList->clear();
    PBillListTotal = Money();
    Label6->setText(PBillListTotal.grouped());
    DataSource2DataChange();
}

void TP_Bill2::DataSource2DataChange()
{
    // Added up from the rows on screen, so the total matches the list even if the stored bills
    // have changed since.
    PBillTotal = BillingStore::billsTotal(billList->rows());
    Label1->setText(PBillTotal.grouped());
    const bool hasBills = billList->rowCount() > 0;
    SpeedButton6->setEnabled(hasBills);
    SpeedButton5->setEnabled(hasBills);
    // Depends on the whole range and not on the bills of the current group, unlike the two buttons
    // above.
    BitBtn4->setEnabled(m_whole.count > 0);
    // While an edit is open BitBtn1 stays off, even when the user moves to another group and its
    // bills are read.
    BitBtn1->setEnabled(hasBills && !BitBtn2->isEnabled());
}

void TP_Bill2::BitBtn1Click()
{
    RadioGroup3->setEnabled(true);
    // The choice starts from the status of the current bill. A 1 checks button 1; a null, or a
    // number without a button such as 7, leaves nothing checked.
    const QVariant status = currentBill().value(QStringLiteral("fg_ok"));
    if (QAbstractButton *b = status.isNull() ? nullptr : statusButtons->button(status.toInt())) {
        b->setChecked(true);
    } else if (QAbstractButton *checked = statusButtons->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment. Otherwise the status of an earlier edit would stay checked and
        // could be saved by mistake.
        statusButtons->setExclusive(false);
        checked->setChecked(false);
        statusButtons->setExclusive(true);
    }
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(true);
    BitBtn3->setEnabled(true);
    // Start of the Enter chain in eventFilter, which ends at BitBtn2.
    DBEdit1->setFocus();
}

void TP_Bill2::BitBtn2Click()
{
    // -1 means no status was chosen: nothing is saved, no message appears and the edit stays open.
    const int status = statusButtons->checkedId();
    if (status < 0)
        return;
    // The right is the login's at this moment: a logout since the window
    // opened takes it away.
    if (!m_saveRight || !m_saveRight()) {
        prompts().error(kSaveFailed);
        return;
    }
    // Exactly the bills on screen: one saved meanwhile at another
    // workstation was never seen, so it keeps its status.
    QStringList listed;
    const DbRows &bills = billRows();
    // The column is looked up once, ahead of the loop over the rows.
    const int number = bills.indexOf(u"inv_no");
    for (qsizetype r = 0; r < bills.size(); ++r)
        listed << bills.value(r, number).toString();
    try {
        // The one chosen status is handed over for all listed numbers, not just for the bill
        // selected in DBGrid1.
        BillingStore::setStatus(Database1, m_range, currentGroup().value(QStringLiteral("p_bill")).toString(), listed, status);
    } catch (const DbError &) {
        // The edit stays open with its choice, so the user can press save again.
        prompts().error(kSaveFailed);
        return;
    }
    // Closing the edit first turns BitBtn2 off, so the refresh inside readBillList can set BitBtn1
    // by the bills just read.
    endEdit();
    readBillList();
}

// Nothing has been written, so there is nothing to undo. The checked status stays visible but
// locked, and the next BitBtn1Click sets it anew.
void TP_Bill2::BitBtn3Click() { endEdit(); }

void TP_Bill2::endEdit()
{
    RadioGroup3->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    // Editing can start again when there are bills to edit.
    BitBtn1->setEnabled(billList->rowCount() > 0);
}

void TP_Bill2::SpeedButton6Click() { (new TprnBill1(this))->preview(); }

void TP_Bill2::SpeedButton5Click()
{
    // The address is read before the receipt is created; if that fails, the error is shown and no
    // receipt opens.
    try {
        PBillCustAddress = BillingStore::customerAddress(Database1, currentBill().value(QStringLiteral("cust_no")).toString());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    (new TReceipt(this))->preview();
}

void TP_Bill2::BitBtn4Click() { (new TrBillRE(this))->preview(); }

void TP_Bill2::SpeedButton1Click() { closeWindow(); }

void TP_Bill2::Picker1CloseUp()
{
    // Overwrites whatever Picker2 held: a first date of 10 February 2024 passes month 2 and year
    // 2567. The lists stay as they are until the range is processed again.
    const QDate d = Picker1->date();
    Picker2->setThaiText(MonthEndText(d.month(), d.year() + kEraOffset));
}

void TP_Bill2::Picker1DblClick() { Picker1CloseUp(); }

// Makes Enter walk through the payment boxes. Other keys, and objects outside the chain, go on to
// the base class.
bool TP_Bill2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QList<QLineEdit *> chain{DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6};
        // An object that is no line edit casts to null, which is not in the chain, so at becomes
        // -1.
        const qsizetype at = chain.indexOf(qobject_cast<QLineEdit *>(watched));
        if (at >= 0 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // From DBEdit3, at 2, the focus moves to DBEdit4. From DBEdit6, at 5, there is no next
            // box and it goes to BitBtn2.
            if (at + 1 < chain.size())
                chain.at(at + 1)->setFocus();
            else
                BitBtn2->setFocus();
            // The key is used up here, so the box itself does not see it and sends no
            // returnPressed.
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}
