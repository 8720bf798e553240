/*
 * Builds the shared history window, runs its query and shows, totals and prints the rows. The
 * user's choices in the groups and m_chosen feed QueryHistory, which combines them with the Source
 * a derived window supplies; RunHistory loads the result into Query1, and SumHistory then totals
 * that list. A derived window has to call build before anything touches Query1's columns or the
 * totals. group1 holds the direction chosen now, while m_rowsSales remembers the direction of the
 * last run, and the two can differ until the next run.
 */
#include "reports/history_window.h"

#include "common/billing_key.h"
#include "common/choice_group.h"
#include "platform/db.h"
#include "platform/list_grid.h"
#include "platform/model_search.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "reports/report_totals.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kNotFound = QStringLiteral("ไม่พบข้อมูลที่ค้นหา...");
const QString kSumMask = QStringLiteral("##,###,##0.00");

}  // namespace

// Each group gets its index before it is connected, so no handler runs while the window is half
// built. No pure virtual is called here either, because the derived part does not exist yet; the
// search list waits for firstActivation.
HistoryWindow::HistoryWindow(bool withDirection, const Captions &captions, QWidget *parent)
    : ReportWindow(nullptr, parent)
{
    Label_from->setText(QStringLiteral("ช่วงเวลาเริ่มต้น"));
    Label_to->setText(QStringLiteral("สิ้นสุด"));
    periodOfThisMonth();
    followMonthEnd();
    if (withDirection) {
        group1 = new ChoiceGroup(QStringLiteral("  สินค้าที่..... "), {QStringLiteral("ซื้อ"), QStringLiteral("ขาย")}, this);
        group1->setObjectName(QStringLiteral("group1"));
        group1->setIndex(0);
        connect(group1, &ChoiceGroup::chosen, this, [this] { directionChanged(); });
    }
    // Without a direction group the window lists sales only, which matches sales().
    m_rowsSales = !withDirection;
    RadioGroup2 = new ChoiceGroup(captions.scope, {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะราย")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setIndex(0);
    connect(RadioGroup2, &ChoiceGroup::chosen, this, &HistoryWindow::scopeChosen);
    GroupBox1 = new QGroupBox(captions.nameBox, this);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button2 = new QPushButton(QStringLiteral("ค้นหา"), GroupBox1);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *nameRow = new QHBoxLayout(GroupBox1);
    nameRow->addWidget(Edit1, 1);
    nameRow->addWidget(Button2);
    RadioGroup3 = new ChoiceGroup(QStringLiteral(" เรียงลำดับโดย "),
                                  {QStringLiteral("วันที่"), QStringLiteral("เลขใบสำคัญ"), QStringLiteral("จำนวน"),
                                   QStringLiteral("ราคา")},
                                  this);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setIndex(ByDate);
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("ประมวลผล"));
    SpeedButton4 = makeButton(QStringLiteral("SpeedButton4"), QStringLiteral("รายงาน"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    SearchList = new ReportListModel(QStringList{QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, this);
    SearchGrid = makeListGrid(QStringLiteral("DBGrid1"), SearchList, Panel1);
    RadioGroup1 = new ChoiceGroup(QStringLiteral("  โดย    "), {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, Panel1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setIndex(1);
    Edit2 = new QLineEdit(Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Button1 = new QPushButton(QStringLiteral("กลับ"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto *panel = new QVBoxLayout(Panel1);
    auto *panelTop = new QHBoxLayout;
    panelTop->addWidget(RadioGroup1);
    panelTop->addWidget(Edit2, 1);
    panelTop->addWidget(Button1);
    panel->addLayout(panelTop);
    panel->addWidget(SearchGrid, 1);
    Panel1->hide();

    connect(SpeedButton1, &QPushButton::clicked, this, &HistoryWindow::RunHistory);
    connect(SpeedButton4, &QPushButton::clicked, this, &HistoryWindow::SpeedButton4Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &HistoryWindow::SpeedButton2Click);
    // Choosing an order runs the query again at once, since the sorting is done in its ORDER BY.
    connect(RadioGroup3, &ChoiceGroup::chosen, this, [this] {
        SpeedButton4->setEnabled(true);
        RunHistory();
    });
    // The panel lies over the history grid in the same layout cell, so it is raised as well as
    // shown.
    connect(Button2, &QPushButton::clicked, this, [this] {
        Edit2->clear();
        Panel1->show();
        Panel1->raise();
        Edit2->setFocus();
    });
    connect(RadioGroup1, &ChoiceGroup::chosen, this, [this] { searchByChanged(); });
    // The click copies the code or the name, whichever RadioGroup1 searches by. It only fills the
    // search box; the item becomes the chosen one through choose.
    connect(SearchGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        Edit2->setText(SearchList->stored(index.row(), RadioGroup1->index() == 0 ? 0 : 1).toString());
    });
    connect(Button1, &QPushButton::clicked, this, [this] { backClick(); });
    connect(Edit1, &QLineEdit::returnPressed, this, &HistoryWindow::nameEnter);
    connect(Edit2, &QLineEdit::returnPressed, this, [this] { searchEnter(); });
}

// Call it once: it installs the window's layout, and a widget takes only one.
void HistoryWindow::build(QList<ReportListColumn> columns)
{
    makeList(std::move(columns), QStringLiteral("DBGrid4"));
    // DBGrid4 is a second name for the frame's grid, not another widget, and can be set only after
    // makeList.
    DBGrid4 = DBGrid1;
    // m_price is a plain copy of the line's total under its own field name, the one that
    // SumHistory and the printed total use.
    Query1->addCalculated(QStringLiteral("m_price"), {QStringLiteral("total")}, [](const double *in) { return in[0]; });
    Panel_total = new ReportTotals(this);
    Panel_total->add(QStringLiteral("Label_qty"), QStringLiteral("จำนวน / หน่วย :"));
    Panel_total->add(QStringLiteral("Label_amount"), QStringLiteral("รวมเงิน"));
    // One entry for each of Quantity and Amount, in enum order, because setTotal writes by index.
    m_totals = {Money(), Money()};

    QGridLayout *period = periodGrid();
    auto *top = new QHBoxLayout;
    top->addLayout(period);
    if (group1)
        top->addWidget(group1);
    top->addWidget(RadioGroup2);
    top->addWidget(GroupBox1, 1);
    top->addWidget(RadioGroup3);
    for (QPushButton *b : {SpeedButton1, SpeedButton4, SpeedButton2})
        top->addWidget(b);
    auto *lists = new QGridLayout;
    // Both go in cell 0, 0, so the search panel covers the grid when shown instead of shrinking
    // it.
    lists->addWidget(DBGrid4, 0, 0);
    lists->addWidget(Panel1, 0, 0);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(lists, 1);
    v->addWidget(Panel_total);
}

void HistoryWindow::firstActivation()
{
    RadioGroup3->setIndex(ByDate);
    Panel1->hide();
    SpeedButton4->setEnabled(false);
    Button2->setEnabled(false);
    Edit1->setReadOnly(false);
    // The first load happens here because searchListSql belongs to the derived window, which is
    // complete by now.
    loadSearchList();
}

// Index 1 is "ขาย". No choice (-1) counts as purchases, and a window without the group as sales.
bool HistoryWindow::sales() const { return group1 ? group1->index() == 1 : true; }

void HistoryWindow::scopeChosen(int i)
{
    const bool one = i == 1;
    Edit1->setReadOnly(!one);
    Button2->setEnabled(one);
}

void HistoryWindow::directionChanged()
{
    // A window may list no partner column; columnOf then gives a negative index and the caption is
    // left alone.
    const int partner = Query1->columnOf(u"cust_name");
    if (partner >= 0)
        Query1->setCaption(partner, partnerCaption(sales()));
    // The search statement may depend on the direction, so the list is read again. The history
    // rows stay as they are until the next run.
    loadSearchList();
    SpeedButton4->setEnabled(true);
}

void HistoryWindow::loadSearchList()
{
    try {
        SearchList->load(Database1, searchListSql(), {});
    } catch (const DbError &e) {
        // A failed load is reported and goes no further, so the window stays usable.
        prompts().error(e.message());
    }
}

void HistoryWindow::searchByChanged() { Edit2->setFocus(); }

// Falls back to row 0 when nothing is selected, and gives -1 only for an empty list. choose
// ignores -1, so the result can be passed straight to it.
int HistoryWindow::currentSearchRow() const
{
    const int r = SearchGrid->currentIndex().row();
    return r >= 0 ? r : (SearchList->rowCount() > 0 ? 0 : -1);
}

// Moves the selection to the first match without choosing it. When nothing matches, the selection
// stays where it was.
void HistoryWindow::searchEnter()
{
    const int r = FirstRowStartingWith(SearchList, RadioGroup1->index() == 0 ? 0 : 1, Edit2->text());
    if (r >= 0)
        SearchGrid->setCurrentIndex(SearchList->index(r, 0));
}

int HistoryWindow::firstNamed(const QString &text) const { return FirstRowStartingWith(SearchList, 1, text); }

// Edit1 takes the name from column 1, while m_chosen takes the column the derived window compares
// on. The text shown and the key queried can therefore differ, for example a name and its product
// code.
void HistoryWindow::choose(int row)
{
    if (row < 0)
        return;
    SearchGrid->setCurrentIndex(SearchList->index(row, 0));
    Edit1->setText(SearchList->stored(row, 1).toString());
    m_chosen = SearchList->stored(row, chosenColumn()).toString();
}

// A text that no name begins with finds nothing, and nothing runs.
void HistoryWindow::nameEnter()
{
    // An empty box counts as not found without a search.
    const int r = Edit1->text().isEmpty() ? -1 : firstNamed(Edit1->text());
    if (r < 0) {
        prompts().info(kNotFound);
        return;
    }
    choose(r);
    RunHistory();
}

HistoryWindow::Source HistoryWindow::stockLines(const QString &itemColumn) const
{
    // Lines whose code is not a product's (rooms, utilities) drop out by the join.
    return {QStringLiteral("p.pro_no, p.pro_name, l.pro_qty, l.price, l.total, l.tax_rate, l.auto, h.inv_no,"
                           " h.inv_date, h.cust_disc, h.cust_name, h.cust_no"),
            QStringLiteral(" JOIN product p ON p.pro_no = +l.pro_no"),
            sales() ? QStringLiteral(" AND l.stk_post = 1 AND substr(h.inv_no, 5, 1) IN ('1', '2')")
                    : QStringLiteral(" AND l.stk_post = 2 AND substr(h.inv_no, 5, 1) IN ('3', '4')"),
            itemColumn};
}

ReportQuery HistoryWindow::QueryHistory() const
{
    // source() follows the same direction as the table names picked below, so the conditions and
    // the tables agree.
    const Source s = source();
    const bool sale = sales();
    ReportQuery q;
    q.params = periodParams();
    QString where = QStringLiteral("(%1) BETWEEN :from AND :to").arg(QLatin1String(kInvDateSortableSql)) + s.conditions;
    if (RadioGroup2->index() == 1) {
        where += QStringLiteral(" AND %1 = :item").arg(s.itemColumn);
        // The key is bound, so a quote in a name stays data. It is m_chosen and not the text of
        // Edit1, so typing alone does not change the item until Enter chooses it.
        q.params.insert(QStringLiteral(":item"), m_chosen);
    }
    // In the order of enum Sort and of the captions in RadioGroup3; the three must change
    // together.
    static const char *const orders[] = {"FInv_Date", "h.inv_no", "l.pro_qty", "l.price"};
    // No choice (-1) becomes 0 and sorts by date, while 3 sorts by price. Equal values then follow
    // the document number and the line's saving order.
    const int sort = qBound(0, RadioGroup3->index(), 3);
    // The period's documents first, then their lines by number, whatever
    // item is chosen: a run costs its period, not the item's whole history.
    q.sql = QStringLiteral("SELECT %1, (%2) AS FInv_Date FROM %3 h CROSS JOIN %4 l ON l.inv_no = h.inv_no%5 WHERE %6"
                           " ORDER BY %7, h.inv_no, l.auto")
                .arg(s.columns, QLatin1String(kInvDateSortableSql),
                     sale ? QStringLiteral("invoice") : QStringLiteral("order0"),
                     sale ? QStringLiteral("invoice1") : QStringLiteral("order1"), s.joins, where,
                     QLatin1String(orders[sort]));
    return q;
}

void HistoryWindow::RunHistory()
{
    // Read once before the run, so that m_rowsSales records the direction the query was built for.
    const bool sale = sales();
    bool ran = false;
    SpeedButton1->hide();
    {
        // The inner block ends the busy caption before a message can open and before the final
        // title is set below.
        BusyRun caption(this, runningTitle());
        ran = runList(QueryHistory());
    }
    m_rowsSales = sale;
    // Only a run that succeeded reports an empty result; a failed one does not claim that nothing
    // was found.
    if (ran && Query1->rowCount() == 0)
        prompts().info(kNotFound);
    // Runs for an empty list as well, so the totals of the previous run do not stay on show.
    SumHistory();
    if (Query1->rowCount() > 0)
        DBGrid4->setCurrentIndex(Query1->index(0, 0));
    setWindowTitle(processedTitle());
    SpeedButton1->show();
    SpeedButton4->setEnabled(true);
}

void HistoryWindow::SumHistory()
{
    setTotal(Quantity, listSum(u"pro_qty"));
    setTotal(Amount, listSum(u"m_price"));
}

// The index must already exist in m_totals and in Panel_total. build makes two, so a window with a
// total of its own has to extend both first.
void HistoryWindow::setTotal(int i, Money amount)
{
    m_totals[i] = amount;
    Panel_total->set(i, amount);
}

QString HistoryWindow::period() const
{
    return QStringLiteral(" ระหว่างวันที่ ") + Picker1->thaiText() + QStringLiteral(" ถึงวันที่ ") + Picker2->thaiText();
}

// A total prints as it shows below the grid, a negative one with its sign.
QString HistoryWindow::summed(Money amount) { return report::formatNumber(amount.toDouble(), kSumMask); }

// Follows the rows listed, not group1, so changing the direction without a run does not mislabel
// the printout.
QString HistoryWindow::rowsTitle() const
{
    return m_rowsSales ? QStringLiteral(" ประวัติการขาย") : QStringLiteral(" ประวัติการซื้อ");
}

ProductList::Column HistoryWindow::printed(const QString &field, const QString &caption, double width, bool amount)
{
    return {field, caption, 0, width, amount ? QStringLiteral("###,###,##0.00") : QString(),
            amount ? Qt::AlignRight : Qt::AlignLeft};
}

// Takes the stored totals instead of summing again, so the printed figures equal those below the
// grid. Only the quantity carries the caption "รวม", which serves for both.
QList<ProductList::Total> HistoryWindow::summaryTotals(const QList<ProductList::Column> &columns) const
{
    return {ProductList::totalUnder(columns, QStringLiteral("pro_qty"), QStringLiteral("s_pro_qty"), summed(total(Quantity)),
                                    QStringLiteral("รวม")),
            ProductList::totalUnder(columns, QStringLiteral("m_price"), QStringLiteral("s_m_price"), summed(total(Amount)))};
}

// The design is built anew on each click, so the printout takes the titles and totals that stand
// at that moment.
void HistoryWindow::SpeedButton4Click() { previewList(new ProductList::Layout(reportDesign())); }
