/*
 * Runs the creditor billing window: two lists, the second following the row selected in the first,
 * and a status edit for the purchases of one group. Data flows from LoadBillGroups (groups and
 * total) to DataSource1DataChange (payment record), readDocuments (purchases) and
 * DataSource2DataChange (the edit button). CreditorBillingStore does the reading and writing, and
 * the loading and saving steps turn its DbError into a message. m_period and RBillTotal belong to
 * the last processing, not to what the period boxes say now, since the boxes can be typed in
 * without a new read.
 */
#include "purchasing/tr_bill.h"

#include "common/choice_group.h"
#include "common/kelufunc.h"
#include "platform/clock.h"
#include "platform/list_grid.h"
#include "platform/named_widget.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"
#include "platform/wait_cursor.h"
#include "purchasing/trpbill1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

const QString kSaveFailed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
const QString kNoBillingKey = QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้..");
const QString kAmountMask = QStringLiteral("###,###,##0.00");

// The box is editable so that FormCreate can set, and the user can type, a value outside the
// items; NoInsert keeps such text out of the list.
QComboBox *periodBox(const char *name, const QStringList &items, QWidget *parent)
{
    auto *box = named<QComboBox>(name, parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

// Both ends are included and short numbers get leading zeros: (1, 12, 2) gives "01" to "12". With
// first above last the result is empty.
QStringList numbersFrom(int first, int last, int width)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    return out;
}

} // namespace

TR_Bill::TR_Bill(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("R_Bill"));
    buildControls();
}

void TR_Bill::buildControls()
{
    auto *outer = new QVBoxLayout(this);

    auto *tools = new QHBoxLayout;
    BitBtn4 = named<QPushButton>("BitBtn4", QStringLiteral("รายงานรับวางบิล / จ่ายเงิน"), this);
    SpeedButton2 = named<QPushButton>("SpeedButton2", QStringLiteral("ประมวลผล"), this);
    SpeedButton1 = named<QPushButton>("SpeedButton1", QStringLiteral("เลิก"), this);
    for (QPushButton *b : {BitBtn4, SpeedButton2, SpeedButton1})
        tools->addWidget(b);
    tools->addSpacing(20);
    tools->addWidget(new QLabel(QStringLiteral("ครบชำระเดือน"), this));
    ComboBox1 = periodBox("ComboBox1", numbersFrom(1, 12, 2), this);
    tools->addWidget(ComboBox1);
    tools->addWidget(new QLabel(QStringLiteral("พ.ศ."), this));
    ComboBox2 = periodBox("ComboBox2", numbersFrom(2539, 2555, 4), this);
    tools->addWidget(ComboBox2);
    tools->addStretch();
    outer->addLayout(tools);

    auto *lists = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("รายละเอียดการรับวางบิล"), this));
    // Each column is a field name, a caption and a number mask, {} meaning no mask.
    groupList = new RecordTableModel({{QStringLiteral("p_bill"), QStringLiteral("เลขที่บิล"), {}},
                                      {QStringLiteral("supplier_name"), QStringLiteral("ชื่อผู้ขาย"), {}},
                                      {QStringLiteral("s_total"), QStringLiteral("รวมเงิน"), kAmountMask}},
                                     this);
    DBGrid2 = makeListGrid(QStringLiteral("DBGrid2"), groupList, this);
    left->addWidget(DBGrid2, 1);
    auto *total = new QHBoxLayout;
    Label5 = named<QLabel>("Label5", QStringLiteral("ยอดรวมทั้งหมด"), this);
    Label6 = named<QLabel>("Label6", QString(), this);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->addWidget(Label5);
    total->addWidget(Label6, 1);
    left->addLayout(total);
    lists->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("รายละเอียดใบส่งของ"), this));
    documentList = new RecordTableModel({{QStringLiteral("inv_no"), QStringLiteral("เลขที่บิล"), {}},
                                         {QStringLiteral("inv_date"), QStringLiteral("วันที่บิล"), {}},
                                         {QStringLiteral("due_date"), QStringLiteral("วันครบชำระ"), {}},
                                         {QStringLiteral("sum_total"), QStringLiteral("รวม"), kAmountMask},
                                         {QStringLiteral("fg_ok"), QStringLiteral("สถานะ"), {}}},
                                        this);
    DBGrid1 = makeListGrid(QStringLiteral("DBGrid1"), documentList, this);
    right->addWidget(DBGrid1, 1);
    lists->addLayout(right, 1);
    outer->addLayout(lists, 1);

    auto *payment = new QGridLayout;
    // Each entry carries the address of a member pointer, so the loop can create the box and store
    // it in its member in one pass. The order here is also the order Enter follows in eventFilter.
    const struct { const char *caption; QLineEdit **box; const char *name; const char *after; } boxes[] = {
        {"เงินสด", &DBEdit4, "DBEdit4", "บาท"},  {"เช็ค ", &DBEdit6, "DBEdit6", "บาท"},
        {"ธนาคาร", &DBEdit5, "DBEdit5", ""},     {"สาขา", &DBEdit1, "DBEdit1", ""},
        {"เลขที่เช็ค", &DBEdit2, "DBEdit2", ""}, {"สั่งจ่ายวันที่", &DBEdit3, "DBEdit3", ""},
    };
    int row = 0;
    for (const auto &b : boxes) {
        *b.box = named<QLineEdit>(b.name, this);
        (*b.box)->setReadOnly(true);
        (*b.box)->installEventFilter(this);
        // Two entries share a grid row, each taking three columns for caption, box and unit. The
        // sixth entry has row = 5, so it lands in grid row 2 with its caption in column 3 and its
        // box in column 4.
        payment->addWidget(new QLabel(QString::fromUtf8(b.caption), this), row / 2, (row % 2) * 3);
        payment->addWidget(*b.box, row / 2, (row % 2) * 3 + 1);
        if (*b.after)
            payment->addWidget(new QLabel(QString::fromUtf8(b.after), this), row / 2, (row % 2) * 3 + 2);
        ++row;
    }
    auto *edit = new QHBoxLayout;
    edit->addLayout(payment, 1);
    RadioGroup1 = new ChoiceGroup(QStringLiteral(" สถานะเงิน "),
                                  {QStringLiteral("&0 : ยังไม่ดำเนินการ"), QStringLiteral("&1 : ได้รับเงินแล้ว"),
                                   QStringLiteral("&2 : รอเรียกเก็บ")},
                                  this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    edit->addWidget(RadioGroup1);
    auto *buttons = new QVBoxLayout;
    BitBtn1 = named<QPushButton>("BitBtn1", QStringLiteral("แก้ไข"), this);
    BitBtn3 = named<QPushButton>("BitBtn3", QStringLiteral("ยกเลิก"), this);
    BitBtn2 = named<QPushButton>("BitBtn2", QStringLiteral("บันทึก"), this);
    for (QPushButton *b : {BitBtn1, BitBtn3, BitBtn2})
        buttons->addWidget(b);
    edit->addLayout(buttons);
    outer->addLayout(edit);

    connect(SpeedButton2, &QPushButton::clicked, this, &TR_Bill::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TR_Bill::SpeedButton1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TR_Bill::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TR_Bill::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TR_Bill::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TR_Bill::BitBtn2Click);
    // activated comes from a choice made by the user and not from setEditText, so filling the
    // boxes in FormCreate starts no processing.
    connect(ComboBox1, &QComboBox::activated, this, &TR_Bill::ComboBox1Click);
    connect(ComboBox2, &QComboBox::activated, this, &TR_Bill::ComboBox2Click);
    // A grid has its selection model only once its model is set, so these two connections must
    // follow makeListGrid. Setting another model later would replace the selection model and leave
    // the lists unlinked.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TR_Bill::DataSource1DataChange);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TR_Bill::DataSource2DataChange);
}

void TR_Bill::FormCreate()
{
    // The text is cut by position: month at 3, year at 6. With "05/03/2545" the boxes show "03"
    // and "2545".
    const QString today = ThaiDateText(Clock::today());
    ComboBox1->setEditText(today.mid(3, 2));
    ComboBox2->setEditText(today.mid(6, 4));
    setWindowTitle(baseCaption());
    // BitBtn4 stays off until SpeedButton2Click has run, so there is no report before a first
    // processing; BitBtn1 waits for listed purchases.
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        b->setEnabled(false);
    RadioGroup1->setEnabled(false);
    Label6->setText(RBillTotal.grouped());
}

const DbRows &TR_Bill::groupRows() const { return groupList->rows(); }

const DbRows &TR_Bill::documentRows() const { return documentList->rows(); }

// With nothing selected the row number is -1, so DataSource1DataChange and readDocuments test
// isValid() before using the result.
DbRow TR_Bill::currentGroup() const { return groupList->row(DBGrid2->currentIndex().row()); }

DbRow TR_Bill::currentDocument() const { return documentList->row(DBGrid1->currentIndex().row()); }

QString TR_Bill::SupplierName(const QString &custNo)
{
    return CreditorBillingStore::supplierName(Database1, custNo);
}

// Setting m_processed makes every later choice of month or year reload the lists by itself, see
// ComboBox1Click.
void TR_Bill::SpeedButton2Click()
{
    m_processed = true;
    processWithCaption(QStringLiteral("  ....กำลังประมวลผล...."));
    BitBtn4->setEnabled(true);
}

void TR_Bill::ComboBox1Click()
{
    setWindowTitle(baseCaption());
    if (m_processed)
        processWithCaption(QStringLiteral("....กำลังประมวลผล...."));
}

void TR_Bill::ComboBox2Click() { ComboBox1Click(); }

// The caption is rebuilt from baseCaption() both times, so notices never pile up. It is put back
// after a failed read too, because LoadBillGroups handles DbError itself.
void TR_Bill::processWithCaption(const QString &notice)
{
    WaitCursor wait;
    setWindowTitle(baseCaption() + notice);
    LoadBillGroups();
    setWindowTitle(baseCaption());
}

void TR_Bill::LoadBillGroups()
{
    // LoadBillGroups is public and can run without processWithCaption, so it takes its own
    // WaitCursor.
    WaitCursor wait;
    m_period = CreditorBillingStore::periodKey(ComboBox2->currentText(), ComboBox1->currentText());
    RBillTotal = Money();
    DbRows groups;
    try {
        // If this throws, groups stays empty and the method goes on. The old list is then cleared
        // instead of standing under the new m_period.
        groups = CreditorBillingStore::groups(Database1, m_period);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    if (CreditorBillingStore::onlyAnEmptyKey(groups)) {
        prompts().info(kNoBillingKey);
        groups = DbRows();
    }
    // Summed only after the empty key has been dropped, and from the same rows the grid receives,
    // so list, label and report agree.
    RBillTotal = CreditorBillingStore::groupsTotal(groups);
    // With no rows there is no row change to signal, so the else branch calls the slot directly to
    // clear the purchases and the payment record of the previous group.
    groupList->setRows(groups);
    // The reset left no current row, so choosing the first is a change.
    if (groupList->rowCount() > 0)
        DBGrid2->setCurrentIndex(groupList->index(0, 0));
    else
        DataSource1DataChange();
    Label6->setText(RBillTotal.grouped());
}

// m_payment is emptied before the read, so neither a missing group nor a failed read leaves the
// record of the group selected before. The purchases are read even when the payment record fails.
void TR_Bill::DataSource1DataChange()
{
    const DbRow group = currentGroup();
    m_payment = DbRows();
    if (group.isValid()) {
        try {
            m_payment = CreditorBillingStore::paymentRecord(Database1, group.value(u"p_bill").toString());
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
    }
    readDocuments();
}

// Kept apart from DataSource1DataChange so that BitBtn2Click can refresh the purchases after a
// save without touching the group list or its selection.
void TR_Bill::readDocuments()
{
    const DbRow group = currentGroup();
    DbRows documents;
    if (group.isValid()) {
        try {
            documents = CreditorBillingStore::documents(Database1, CreditorBillingStore::groupOf(group));
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
    }
    documentList->setRows(documents);
    if (documentList->rowCount() > 0)
        DBGrid1->setCurrentIndex(documentList->index(0, 0));
    // Called directly because an empty list sends no row change, and BitBtn1 must then go off.
    // Running it a second time after a selection changes nothing.
    DataSource2DataChange();
}

void TR_Bill::DataSource2DataChange() { BitBtn1->setEnabled(documentList->rowCount() > 0); }

void TR_Bill::BitBtn1Click()
{
    RadioGroup1->setEnabled(true);
    // The choice starts from the status of the selected purchase. A null or non-numeric fg_ok
    // converts to 0, the first choice.
    RadioGroup1->setIndex(currentDocument().value(u"fg_ok").toInt());
    BitBtn1->setEnabled(false);
    BitBtn3->setEnabled(true);
    BitBtn2->setEnabled(true);
    DBEdit4->setFocus();
}

// Nothing is written before BitBtn2Click, so cancelling needs no database work; BitBtn1 comes back
// if purchases are listed.
void TR_Bill::BitBtn3Click()
{
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    DataSource2DataChange();
}

void TR_Bill::BitBtn2Click()
{
    // A negative index means no choice is made; the method then returns and the edit stays open.
    const int status = RadioGroup1->index();
    if (status < 0)
        return;
    QStringList numbers;
    // This refers to the model's own rows, which readDocuments replaces, so the numbers must be
    // collected before that call.
    const DbRows &documents = documentList->rows();
    const int number = documents.indexOf(u"inv_no");
    for (qsizetype r = 0; r < documents.size(); ++r)
        numbers << documents.value(r, number).toString();
    // The save names the group and each inv_no in the list, not just the selected purchase. On
    // failure the method returns before endEdit, which leaves the chosen status and the buttons
    // ready for another try.
    try {
        CreditorBillingStore::setStatus(Database1, CreditorBillingStore::groupOf(currentGroup()), numbers,
                                        status);
    } catch (const DbError &) {
        prompts().error(kSaveFailed);
        return;
    }
    // Saved: a list that cannot be read again now is not a failed save.
    readDocuments();
    endEdit();
}

void TR_Bill::endEdit()
{
    RadioGroup1->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    DataSource2DataChange();
}

// Each click makes a new report and keeps no pointer to it; the report reads this window's rows
// when it is generated.
void TR_Bill::BitBtn4Click() { (new TrPbill1(this))->preview(); }

void TR_Bill::SpeedButton1Click() { closeWindow(); }

bool TR_Bill::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The focus order of the payment boxes. For any other watched object indexOf gives -1 and
        // the key passes on to ChildWindow.
        const QList<QLineEdit *> chain{DBEdit4, DBEdit6, DBEdit5, DBEdit1, DBEdit2, DBEdit3};
        const qsizetype at = chain.indexOf(qobject_cast<QLineEdit *>(watched));
        if (at >= 0 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // From DBEdit1 at 3 the focus goes to DBEdit2 at 4. At DBEdit3, position 5, nothing
            // follows: the focus stays, but the key is still consumed.
            if (at + 1 < chain.size())
                chain.at(at + 1)->setFocus();
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}
