/*
 * Lets the user choose customers by one of several orderings and previews them as labels or as a
 * list. Two query models take turns in one grid: m_choices holds the values to pick from,
 * m_selection the customers that match. Choosing an ordering rereads the first; the search
 * commands read the edit boxes and rebuild the second, which the two print commands turn into
 * report rows. m_choiceRow keeps the place in the choice list while the grid shows the selection.
 */
#include "registers/tcust_lbl.h"

#include "platform/prompts.h"
#include "platform/report/row.h"
#include "registers/customer_list_layouts.h"
#include "platform/list_grid.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("รายงานลูกค้า  ");

struct OrderingRule {
    const char *item;
    const char *choiceSql;      // the list the user picks from
    const char *column;         // the customer column the selection compares
    bool prefix;                // a like comparison on the end box, else a range
};

// Indexed by the Ordering enum, so the entries must keep its order: ByProvince is 2 and gives the
// cust_add4 entry. The column text is put into the SQL as it stands, so it has to remain a
// constant from this table.
const OrderingRule kRules[] = {
    {"รหัสลูกค้า", "Select Cust_No,Cust_Name from Customer order by Cust_No", "cust_no", false},
    {"ชื่อลูกค้า", "Select Cust_No,Cust_Name from Customer order by Cust_Name", "cust_name", true},
    {"จังหวัด", "Select Distinct Cust_Add4 from Customer order by Cust_Add4", "cust_add4", true},
    {"-----", "Select Distinct Cust_Add5 from Customer order by Cust_Add5", "cust_add5", false},
    {"เกรด", "Select Distinct Cust_Group from Customer order by Cust_Group", "cust_group", true},
};

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // In a dialog an auto-default button would answer the return key, which Edit2 uses for its own
    // search.
    b->setAutoDefault(false);
    return b;
}

// QSqlQueryModel loads rows in batches when the driver reports no result size. Without this loop
// rowCount() would give just the rows loaded so far, and the last choice, the selection count and
// the printed rows would fall short.
void fetchAll(QSqlQueryModel *model)
{
    while (model->canFetchMore())
        model->fetchMore();
}

}  // namespace

TCustLBL::TCustLBL(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("TCustLBL"));
    setWindowTitle(kCaption);
    m_choices = new QSqlQueryModel(this);
    m_selection = new QSqlQueryModel(this);

    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    outer->addLayout(top);

    RadioGroup1 = new QGroupBox(QStringLiteral("เรียงลำดับโดย"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *choices = new QVBoxLayout(RadioGroup1);
    m_orderGroup = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        orderButtons[i] = new QRadioButton(QString::fromUtf8(kRules[i].item), RadioGroup1);
        orderButtons[i]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The filter sees the focus arrive, which no clicked signal tells when the user tabs into
        // the group.
        orderButtons[i]->installEventFilter(this);
        // The id equals the kRules index, so ordering() can cast checkedId() straight to the enum.
        m_orderGroup->addButton(orderButtons[i], i);
        choices->addWidget(orderButtons[i]);
    }
    // Sets the mark without reading anything; the first list is read in FormActivate().
    orderButtons[ByCode]->setChecked(true);
    top->addWidget(RadioGroup1);

    auto *boxes = new QGridLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Button1 = makeButton(this, "Button1", QStringLiteral("เริ่มต้น"));
    Button2 = makeButton(this, "Button2", QStringLiteral("สิ้นสุด"));
    boxes->addWidget(Edit1, 0, 0);
    boxes->addWidget(Button1, 0, 1);
    boxes->addWidget(Edit2, 1, 0);
    boxes->addWidget(Button2, 1, 1);
    top->addLayout(boxes, 1);

    auto *commands = new QVBoxLayout;
    Button3 = makeButton(this, "Button3", QStringLiteral("สร้างรายงาน"));
    Button4 = makeButton(this, "Button4", QStringLiteral("แสดงข้อมูลทั้งหมด"));
    Button5 = makeButton(this, "Button5", QStringLiteral("แสดงเฉพาะข้อมูลที่เลือก"));
    Button6 = makeButton(this, "Button6", QStringLiteral("พิมพ์ป้ายชื่อลูกค้า"));
    Button7 = makeButton(this, "Button7", QStringLiteral("รายงาน"));
    Button8 = makeButton(this, "Button8", QStringLiteral("เ&ลิก"));
    for (QPushButton *b : {Button3, Button4, Button5, Button6, Button7, Button8})
        commands->addWidget(b);
    top->addLayout(commands);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    listCells(DBGrid1);
    outer->addWidget(DBGrid1, 1);

    connect(m_orderGroup, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, &TCustLBL::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TCustLBL::Button2Click);
    connect(Edit2, &QLineEdit::returnPressed, this, &TCustLBL::Edit2Enter);
    connect(DBGrid1, &QTableView::clicked, this, &TCustLBL::DBGrid1CellClick);
    connect(Button3, &QPushButton::clicked, this, &TCustLBL::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TCustLBL::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TCustLBL::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TCustLBL::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TCustLBL::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TCustLBL::Button8Click);
}

// The models are child objects and still exist here, as QObject deletes its children after this
// body. If FormClose() ran before, m_released makes this call return at once.
TCustLBL::~TCustLBL() { FormClose(); }

void TCustLBL::FormActivate()
{
    readChoiceList();
    showChoiceList();
}

void TCustLBL::FormClose()
{
    // A model cleared once holds a query without a driver, which Qt cannot
    // clear again.
    if (m_released)
        return;
    m_released = true;
    m_choices->clear();
    m_selection->clear();
}

TCustLBL::Ordering TCustLBL::ordering() const
{
    // checkedId() is -1 when no button is checked; that counts as the code ordering, so the result
    // can always index kRules.
    const int id = m_orderGroup->checkedId();
    return id < 0 ? ByCode : Ordering(id);
}

void TCustLBL::setOrdering(Ordering ordering)
{
    // setChecked() does not emit idClicked, so the work of a click is called by hand.
    orderButtons[ordering]->setChecked(true);
    RadioGroup1Click();
}

bool TCustLBL::isPrefixOrdering() const { return kRules[ordering()].prefix; }

// The grid's model pointer is the one record of which list is on show; there is no separate flag
// to keep in step.
bool TCustLBL::showsChoiceList() const { return DBGrid1->model() == m_choices; }

int TCustLBL::selectionCount() const { return m_selection->rowCount(); }

int TCustLBL::choiceCount() const { return m_choices->rowCount(); }

QString TCustLBL::selectionText(int row, const QString &column) const
{
    // A column name the record lacks gives an invalid QVariant and so an empty text.
    return m_selection->record(row).value(column).toString();
}

void TCustLBL::readChoiceList()
{
    QSqlQuery q(Database1.handle());
    if (!q.exec(QString::fromUtf8(kRules[ordering()].choiceSql))) {
        prompts().error(q.lastError().text());
        return;
    }
    m_choices->setQuery(std::move(q));
    fetchAll(m_choices);
    // The remembered row belonged to the list just replaced.
    m_choiceRow = 0;
}

// Turns the ordering's rule and the edit boxes into the customer query. With ByName and "ab" in
// Edit2 it asks for cust_name LIKE 'ab%'. With ByCode and the ends "0020" and "0005" it swaps them
// and asks for cust_no BETWEEN '0005' AND '0020'. A null column never falls inside a BETWEEN, so
// the range orderings pass over such customers. Callers save the choice row first and show the
// result afterwards.
void TCustLBL::buildSelection()
{
    const OrderingRule &rule = kRules[ordering()];
    const QString column = QLatin1String(rule.column);
    QVariantMap params;
    QString where;
    if (rule.prefix) {
        // A customer without the value counts as an empty text, so an empty
        // search text takes everyone.
        where = QStringLiteral("ifnull(%1, '') LIKE :mText").arg(column);
        params.insert(QStringLiteral(":mText"), Edit2->text() + QLatin1Char('%'));
    } else {
        // Either end may be typed first; the engine's text order decides.
        QString low = Edit1->text(), high = Edit2->text();
        // BETWEEN finds nothing when its first value is the greater. The comparison is on UTF-8
        // bytes because QString compares UTF-16 units, which sorts characters beyond the basic
        // plane differently.
        if (low.toUtf8() > high.toUtf8())
            std::swap(low, high);
        where = QStringLiteral("%1 BETWEEN :mBegin AND :mEnd").arg(column);
        params.insert(QStringLiteral(":mBegin"), low);
        params.insert(QStringLiteral(":mEnd"), high);
    }
    // The grid's model needs a query that can move back.
    QSqlQuery q(Database1.handle());
    // Column names cannot be bound, so they are written into the text; what the user typed goes in
    // as bound values.
    q.prepare(QStringLiteral("SELECT * FROM customer WHERE %1 ORDER BY %2").arg(where, column));
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return;
    }
    m_selection->setQuery(std::move(q));
    fetchAll(m_selection);
}

// Relies on buildSelection() having fetched the whole result, since rowCount() counts loaded rows
// only.
report::Rows TCustLBL::selectedRows() const
{
    report::Rows rows;
    for (int i = 0; i < m_selection->rowCount(); ++i)
        rows << report::Row(m_selection->record(i));
    return rows;
}

void TCustLBL::showChoiceList()
{
    DBGrid1->setModel(m_choices);
    // A changed model leaves the view without a current row, so the remembered one is set again,
    // held within the list: row 12 in a list of 5 becomes row 4. An empty list gets no current
    // row.
    if (m_choices->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_choices->index(std::min(m_choiceRow, m_choices->rowCount() - 1), 0));
}

void TCustLBL::showSelection() { DBGrid1->setModel(m_selection); }

// While the choice list is on show the grid's current row counts. With the selection on show the
// grid's index belongs to other data, so the remembered row is used.
int TCustLBL::choiceRow() const
{
    if (showsChoiceList() && DBGrid1->currentIndex().isValid())
        return DBGrid1->currentIndex().row();
    return m_choiceRow;
}

QString TCustLBL::choiceValue(int row) const
{
    // The code and name orderings list code and name; the others one column.
    const int column = ordering() == ByName ? 1 : 0;
    return m_choices->record(row).value(column).toString();
}

// The prefix orderings search by Edit2 alone, so Edit1 and Button1 are disabled and Button2 is
// renamed to a search. The boxes are emptied because their values came from the previous
// ordering's column.
void TCustLBL::RadioGroup1Click()
{
    setWindowTitle(kCaption + QStringLiteral("แสดงข้อมูลทั้งหมด"));
    Edit1->clear();
    Edit2->clear();
    readChoiceList();
    showChoiceList();
    const bool range = !isPrefixOrdering();
    Edit1->setEnabled(range);
    Button1->setEnabled(range);
    Button2->setText(range ? QStringLiteral("สิ้นสุด") : QStringLiteral("ค้นหา"));
    if (!range)
        Edit2->setFocus();
}

void TCustLBL::Button1Click()
{
    const int row = choiceRow();
    // On an empty list choiceRow() can still give the remembered 0, so the row is checked against
    // the count.
    if (row >= 0 && row < m_choices->rowCount())
        Edit1->setText(choiceValue(row));
}

void TCustLBL::Button2Click()
{
    // Read before showSelection(), because changing the grid's model drops its current row. The
    // box is filled before buildSelection(), which reads it.
    const int row = choiceRow();
    if (row >= 0 && row < m_choices->rowCount())
        Edit2->setText(choiceValue(row));
    m_choiceRow = row;
    buildSelection();
    showSelection();
    setWindowTitle(kCaption);
}

// Searches with the text as typed, where Button2Click() first overwrites Edit2 with the current
// choice.
void TCustLBL::Edit2Enter()
{
    m_choiceRow = choiceRow();
    buildSelection();
    showSelection();
    setWindowTitle(kCaption + QStringLiteral("แสดงเฉพาะข้อมูลที่เลือก"));
}

void TCustLBL::DBGrid1CellClick(const QModelIndex &index)
{
    // In the range orderings a click cannot tell which end it means, so there the two buttons take
    // the values.
    if (!index.isValid() || !isPrefixOrdering())
        return;
    if (showsChoiceList()) {
        m_choiceRow = index.row();
        Edit2->setText(choiceValue(index.row()));
    } else {
        // The selection holds whole customer rows, so the value is taken by the ordering's column,
        // such as cust_name for ByName.
        Edit2->setText(selectionText(index.row(), QLatin1String(kRules[ordering()].column)));
    }
}

void TCustLBL::Button3Click()
{
    m_choiceRow = choiceRow();
    buildSelection();
    showSelection();
}

void TCustLBL::Button4Click()
{
    showChoiceList();
    setWindowTitle(kCaption);
    // This clears both boxes and rereads the list, so the ends can be filled only afterwards. The
    // list is then sorted by code, and its first and last rows span the whole register. The
    // selection is not rebuilt here; a later search command reads these ends.
    setOrdering(ByCode);
    if (m_choices->rowCount() > 0) {
        Edit1->setText(choiceValue(0));
        Edit2->setText(choiceValue(m_choices->rowCount() - 1));
    }
    m_choiceRow = 0;
    showChoiceList();
}

void TCustLBL::Button5Click()
{
    m_choiceRow = choiceRow();
    buildSelection();
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty()) {
        prompts().warning(QStringLiteral("ยังไม่กำหนดค่า..."));
        return;
    }
    showSelection();
    setWindowTitle(kCaption);
}

void TCustLBL::Button6Click()
{
    // Prints what the last buildSelection() left in m_selection, whichever list the grid shows.
    // Before a first search the model is empty and the user gets the warning.
    if (m_selection->rowCount() == 0) {
        prompts().warning(QStringLiteral("ไม่พบข้อมูล"));
        return;
    }
    (new TrCustLabels(selectedRows()))->preview();
}

void TCustLBL::Button7Click()
{
    if (m_selection->rowCount() == 0) {
        prompts().warning(QStringLiteral("ไม่พบข้อมูล"));
        return;
    }
    (new TrCustList(selectedRows()))->preview();
}

void TCustLBL::Button8Click() { closeWindow(); }

bool TCustLBL::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the ordering choice brings its list back into the grid.
    if (event->type() == QEvent::FocusIn) {
        for (QRadioButton *b : orderButtons) {
            if (watched == b) {
                showChoiceList();
                break;
            }
        }
    }
    // The focus event is only watched here and goes on to the base class, so the button still
    // handles it.
    return ChildWindow::eventFilter(watched, event);
}
