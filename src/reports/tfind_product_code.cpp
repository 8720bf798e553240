/*
 * Searches the product register, shows each product with its quantity on hand and prints the list.
 * The chosen search mode picks a row of kModes, from which both the box's caption and the WHERE
 * part of the statement come. Search() is the one way to fill the list, whether started by a
 * choice, by Enter or by a double click. The quantity is not a database column but is calculated
 * for each row from m_sums, which is loaded when the window is first activated.
 */
#include "reports/tfind_product_code.h"

#include "common/money.h"
#include "platform/prompts.h"
#include "reports/product_list_layout.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The captions are UTF-8 bytes and must be read with fromUtf8(), while the column names are plain
// ASCII and go straight into the SQL text.
struct Mode {
    const char *caption;   // of the search box
    const char *column;    // compared with :mspr_no; none: every product
    bool part;             // the text inside wildcards
};
// The order is that of RadioGroup1's items, since the chosen index picks the row. A new mode needs
// an item there, a row here and a higher upper limit in both qBound() calls.
const Mode kModes[] = {
    {"ชื่อสินค้า ที่ต้องการค้นหา", "pro_name", false},
    {"ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา", "pro_name", true},
    {"รหัสสินค้า ที่ต้องการค้นหา", "pro_no", false},
    {"ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา", "pro_no", true},
    {"กลุ่มสินค้า ที่ต้องการค้นหา", "pro_group", true},
    {"สินค้าทั้งหมด", nullptr, false},
};

}  // namespace

Tfind_product_code::Tfind_product_code(QWidget *parent) : ReportWindow(nullptr, parent)
{
    setObjectName(QStringLiteral("find_product_code"));
    setWindowTitle(QStringLiteral(" ทะเบียนสินค้า"));
    withoutPeriod();
    RadioGroup1 = new ChoiceGroup(QStringLiteral(" ค้นหาโดย "),
                                  {QStringLiteral("1. ชื่อ"), QStringLiteral("2. ส่วนของชื่อ"), QStringLiteral("3. รหัส"),
                                   QStringLiteral("4. ส่วนของรหัส"), QStringLiteral("5. กลุ่ม"),
                                   QStringLiteral("6. ทั้งหมด")},
                                  this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The six choices in one row.
    delete RadioGroup1->layout();
    // A widget can hold only one layout, so the group's own had to go before this one is set.
    // Deleting a layout leaves its widgets alive, and the buttons can be added again.
    auto *row = new QHBoxLayout(RadioGroup1);
    for (int i = 0; i < RadioGroup1->count(); ++i)
        row->addWidget(RadioGroup1->item(i));
    RadioGroup2 = new ChoiceGroup(QStringLiteral(" จัด เรียงโดย  "), {QStringLiteral("ชื่อ"), QStringLiteral("รหัส")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    // Set before the signal is connected further down, so no search starts while the window is
    // still being built.
    RadioGroup2->setIndex(0);
    Label1 = new QLabel(QStringLiteral("ชื่อ ที่ต้องการค้นหา"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    SpeedButton8 = makeButton(QStringLiteral("SpeedButton8"), QStringLiteral("พิมพ์"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));

    const QString amount = QStringLiteral("###,###,##0.00");
    makeList({{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า")},
              {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า")},
              {QStringLiteral("m_pro_total"), QStringLiteral("จำนวนคงเหลือ"), true, amount},
              {QStringLiteral("pro_unit"), QStringLiteral("หน่วยนับ")},
              {QStringLiteral("pro_group"), QStringLiteral("กลุ่ม")}},
             QStringLiteral("DBGrid2"));
    // Both names refer to the same view; DBGrid2 is not a second list.
    DBGrid2 = DBGrid1;
    // Only stock-tracked products have a quantity here.
    Query1->addCalculated(QStringLiteral("m_pro_total"), [this](const DbRows &rows, qsizetype r) {
        // The numbers are positions in the SELECT of searchStatement(): 0 is pro_no, 4 pro_total
        // and 5 cut_stock. A product whose cut_stock is not "1" counts as 0.0, in the list and in
        // the printed sum.
        const QString cut = rows.value(r, 5).toString();
        return cut == QLatin1String("1") ? m_sums.onHand(rows.value(r, 0).toString(), rows.value(r, 4).toDouble(), cut)
                                          : 0.0;
    });

    auto *top = new QHBoxLayout;
    top->addWidget(RadioGroup1, 1);
    top->addWidget(RadioGroup2);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(Label1);
    searchRow->addWidget(Edit1, 1);
    searchRow->addWidget(SpeedButton8);
    searchRow->addWidget(SpeedButton2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(searchRow);
    v->addWidget(DBGrid2, 1);

    connect(RadioGroup1, &ChoiceGroup::chosen, this, &Tfind_product_code::RadioGroup1Click);
    connect(RadioGroup2, &ChoiceGroup::chosen, this, &Tfind_product_code::Search);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfind_product_code::Search);
    connect(DBGrid2, &QTableView::clicked, this, &Tfind_product_code::DBGrid2CellClick);
    connect(DBGrid2, &QTableView::doubleClicked, this, &Tfind_product_code::DBGrid2DblClick);
    connect(SpeedButton8, &QPushButton::clicked, this, &Tfind_product_code::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &ReportWindow::closeWindow);
}

// The print button is switched off after the index is set, because RadioGroup1Click() switches it
// on. If the stock sums cannot be loaded, the message is shown and the window stays open.
void Tfind_product_code::firstActivation()
{
    placeAt(15, 5);
    RadioGroup1->setIndex(0);
    SpeedButton8->setEnabled(false);
    Edit1->setFocus();
    BusyRun busy(this);
    try {
        m_sums.load(Database1);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

Tfind_product_code::Statement Tfind_product_code::searchStatement() const
{
    // The place of pro_no, pro_total and cut_stock is what m_pro_total reads.
    Statement s{QStringLiteral("SELECT pro_no, pro_name, pro_unit, pro_group, pro_total, cut_stock FROM product"), {}};
    // With nothing chosen the index is -1, which qBound() turns into 0, the search by name.
    const Mode &mode = kModes[qBound(0, RadioGroup1->index(), 5)];
    if (mode.column) {
        // In a "part" mode the text ab becomes %ab%, and an empty box becomes %%, which matches
        // every value that is not null. In the other modes the whole value must match, though a %
        // or _ typed in the box still works as a wildcard of LIKE. The last mode has no column and
        // so no WHERE.
        s.sql += QStringLiteral(" WHERE %1 LIKE :mspr_no").arg(QLatin1String(mode.column));
        const QString text = Edit1->text();
        s.params.insert(QStringLiteral(":mspr_no"), mode.part ? QLatin1Char('%') + text + QLatin1Char('%') : text);
    }
    // Only index 1 sorts by code; any other, no choice included, sorts by name.
    s.sql += RadioGroup2->index() == 1 ? QStringLiteral(" ORDER BY pro_no") : QStringLiteral(" ORDER BY pro_name");
    return s;
}

void Tfind_product_code::Search()
{
    const Statement s = searchStatement();
    runList(s.sql, s.params);
}

// The caption follows the mode passed in, but Search() asks RadioGroup1 for its index, so the
// group must already hold the new choice when it emits chosen.
void Tfind_product_code::RadioGroup1Click(int mode)
{
    Label1->setText(QString::fromUtf8(kModes[qBound(0, mode, 5)].caption));
    Search();
    SpeedButton8->setEnabled(true);
    Edit1->setFocus();
}

// Copies the clicked cell for a name or a group; any other cell, such as the quantity, gives the
// product code. The text is only put in the box, and the search waits for Enter.
void Tfind_product_code::DBGrid2CellClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString field = Query1->columns().at(index.column()).field;
    const QString copied = field == QLatin1String("pro_name") || field == QLatin1String("pro_group") ? field
                                                                                                      : QStringLiteral("pro_no");
    Edit1->setText(Query1->value(index.row(), copied).toString());
    Edit1->setFocus();
}

// The first click of a double click has already run DBGrid2CellClick(), so the text it copied is
// replaced here by the product name before the search. Without a valid index the current row is
// used, and with no current row nothing happens.
void Tfind_product_code::DBGrid2DblClick(const QModelIndex &index)
{
    const int row = index.isValid() ? index.row() : DBGrid2->currentIndex().row();
    if (row < 0)
        return;
    Edit1->setText(Query1->value(row, u"pro_name").toString());
    Search();
}

void Tfind_product_code::SpeedButton8Click()
{
    // Adds up the rows now listed, so the printed sum belongs to the last search and not to the
    // whole register.
    const Money total = listSum(u"m_pro_total");
    const QString amount = QStringLiteral("###,###,##0.00");
    ProductList::Design d{QStringLiteral("ทะเบียนสินค้า")};
    d.printDate = true;
    d.pageNumberInFooter = true;
    d.runningNumber = true;
    // The first column starts at 10, which leaves room on the left for the running number. The
    // last one ends at 172 + 23.9 = 195.9.
    d.columns = {{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), 10, 30},
                 {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), 40, 75},
                 {QStringLiteral("m_pro_total"), QStringLiteral("จำนวนคงเหลือ"), 115, 30, amount, Qt::AlignRight},
                 {QStringLiteral("pro_unit"), QStringLiteral("หน่วยนับ"), 147, 25, {}, Qt::AlignHCenter},
                 {QStringLiteral("pro_group"), QStringLiteral("กลุ่ม"), 172, 23.9, {}, Qt::AlignRight}};
    // The sum uses the same 115 and 30 as the quantity column, so it stands right below it; move
    // the two together.
    d.totals = {{QStringLiteral("sum_total"), QStringLiteral("รวม"), total.grouped(), 115, 30, 90, 20}};
    previewList(new ProductList::Layout(d));
}
