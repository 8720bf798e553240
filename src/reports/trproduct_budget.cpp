/*
 * Lists the purchase and sales sums of the products and prints them as a margin report.
 * SpeedButton3Click runs marginSql into the list, where two calculated columns add balance and
 * difference, and then keeps the column sums in m_totals. SpeedButton2Click builds the printed
 * layout from those kept sums, so its totals belong to the last processing and not to a sort order
 * chosen since.
 */
#include "reports/trproduct_budget.h"

#include "common/system_settings.h"
#include "platform/prompts.h"
#include "reports/product_list_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString kAmount = QStringLiteral("###,###,##0.00");
const QString kQuantity = QStringLiteral("##,###,##0.00");
}

TRproduct_Budget::TRproduct_Budget(QWidget *parent) : ReportWindow(nullptr, parent)
{
    setObjectName(QStringLiteral("Rproduct_Budget"));
    setWindowTitle(QStringLiteral("ราคาเฉลี่ยซื้อ - ขาย"));
    // The statement has no date condition and runs without parameters, so the window needs no
    // period fields.
    withoutPeriod();
    RadioGroup2 = new ChoiceGroup(QStringLiteral("  เรียงลำดับโดย  "), {QStringLiteral("ชื่อ"), QStringLiteral("รหัส")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    // Index 0 is the order by name; marginSql tests only for index 1, the order by code.
    RadioGroup2->setIndex(0);
    SpeedButton3 = makeButton(QStringLiteral("SpeedButton3"), QStringLiteral("&ประมวลผล"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("&รายงาน"));
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("เ&ลิก"));
    Label6 = new QLabel(QStringLiteral("รวม"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label8 = new QLabel(QStringLiteral("0"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label7 = new QLabel(QStringLiteral("รายการ"), this);
    Label7->setObjectName(QStringLiteral("Label7"));

    // The names must match the aliases in marginSql, because the values are found by name. The
    // exceptions are balance and average, which the statement does not return; the calculations
    // below supply them.
    makeList({{QStringLiteral("pro_no"), QStringLiteral("รหัส")},
              {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า")},
              {QStringLiteral("in"), QStringLiteral("นำเข้า"), true, kAmount},
              {QStringLiteral("out"), QStringLiteral("จำหน่าย"), true, kAmount},
              {QStringLiteral("balance"), QStringLiteral("คงเหลือ"), true, kAmount},
              {QStringLiteral("aver_in"), QStringLiteral("ทุนรวม"), true, kAmount},
              {QStringLiteral("aver_out"), QStringLiteral("จำหน่ายรวม"), true, kAmount},
              {QStringLiteral("average"), QStringLiteral("ส่วนต่าง"), true, kAmount}});
    // The values arrive in the order of the input names, so v[0] is received and v[1] issued. With
    // 10 received and 4 issued the balance is 6; with nothing received it is 0 whatever was
    // issued, not a negative number.
    Query1->addCalculated(QStringLiteral("balance"), {QStringLiteral("in"), QStringLiteral("out")},
                          [](const double *v) { return v[0] > 0 ? v[0] - v[1] : 0.0; });
    // Sales value less purchase value: 100 bought and 130 sold gives 30, and more bought than sold
    // gives a negative figure.
    Query1->addCalculated(QStringLiteral("average"), {QStringLiteral("aver_in"), QStringLiteral("aver_out")},
                          [](const double *v) { return v[1] - v[0]; });

    auto *bar = new QHBoxLayout;
    bar->addWidget(RadioGroup2);
    bar->addWidget(SpeedButton3);
    bar->addWidget(SpeedButton2);
    bar->addWidget(SpeedButton1);
    bar->addStretch();
    bar->addWidget(Label6);
    bar->addWidget(Label8);
    bar->addWidget(Label7);
    auto *v = new QVBoxLayout(this);
    v->addLayout(bar);
    v->addWidget(DBGrid1, 1);

    connect(SpeedButton3, &QPushButton::clicked, this, &TRproduct_Budget::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TRproduct_Budget::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &ReportWindow::closeWindow);
}

void TRproduct_Budget::firstActivation() { placeAt(1, 1); }

// Each side is grouped by pro_no before it is joined, so it adds at most one row per code. Joining
// the raw lines instead would multiply them: 3 purchase lines and 2 sales lines would make 6 rows
// and inflate both sums. The left joins keep products without posted lines, and coalesce turns
// their missing sums into 0. The alias in is quoted because it is an SQL keyword. Only one of two
// fixed column names goes into the ORDER BY.
QString TRproduct_Budget::marginSql() const
{
    // Each side's lines summed once by code, not two statements a product.
    return QStringLiteral(
               "SELECT p.pro_no, p.pro_name, p.cut_stock, coalesce(b.qty, 0) AS \"in\", coalesce(s.qty, 0) AS out,"
               " coalesce(b.amount, 0) AS aver_in, coalesce(s.amount, 0) AS aver_out FROM product p"
               " LEFT JOIN (SELECT pro_no, sum(pro_qty) AS qty, sum(total) AS amount FROM order1 WHERE stk_post = 2"
               " GROUP BY pro_no) b ON b.pro_no = p.pro_no"
               " LEFT JOIN (SELECT pro_no, sum(pro_qty) AS qty, sum(total) AS amount FROM invoice1 WHERE stk_post = 1"
               " GROUP BY pro_no) s ON s.pro_no = p.pro_no ORDER BY %1")
        .arg(RadioGroup2->index() == 1 ? QStringLiteral("p.pro_no") : QStringLiteral("p.pro_name"));
}

void TRproduct_Budget::SpeedButton3Click()
{
    runList(marginSql(), {});
    // The sums are taken from the listed rows, so this must follow runList. The values fill Totals
    // by position: in, out, averIn, averOut.
    m_totals = {listSum(u"in"), listSum(u"out"), listSum(u"aver_in"), listSum(u"aver_out")};
    Label8->setText(QString::number(Query1->rowCount()));
}

void TRproduct_Budget::SpeedButton2Click()
{
    // The office name is read before anything is built, so a failed read ends with the message and
    // leaves no layout behind.
    QString office;
    try {
        office = SystemSettings::read(Database1).text(QStringLiteral("OF_NAME"));
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    ProductList::Design d{QStringLiteral("วิเคราะห์สินค้า"), office, 18};
    d.pageNumberInHeader = true;
    // The mask is held by reference; it may only be bound to strings that outlive the array, as
    // the two constants above do.
    struct Place { const char *field; const char *caption; double x; const QString &mask; };
    const Place places[] = {{"in", "นำเข้า", 62, kQuantity},      {"out", "จำหน่าย", 84, kQuantity},
                            {"balance", "คงเหลือ", 106, kQuantity}, {"aver_in", "ทุนรวม", 128, kAmount},
                            {"aver_out", "ขายรวม", 150, kAmount},   {"average", "ส่วนต่าง", 172, kAmount}};
    // The two text columns end at 22 + 40 = 62, where the first number column starts. The six
    // number columns then follow in steps of their width, 22, up to 172.
    d.columns = {{QStringLiteral("pro_no"), QStringLiteral("รหัส"), 0, 22},
                 {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), 22, 40}};
    for (const Place &p : places)
        d.columns.append({QString::fromUtf8(p.field), QString::fromUtf8(p.caption), p.x, 22, p.mask, Qt::AlignRight});
    // Under the quantities their sums, the balance as received less issued;
    // at the right the values with their captions.
    const Money values[] = {m_totals.in, m_totals.out, m_totals.in - m_totals.out};
    // The values are matched to the first three places by index, so in, out and balance must stay
    // at the head of that array. The names become sum_in, sum_out and sum_balance; 1000 received
    // and 400 issued print 600 under the balance.
    for (int i = 0; i < 3; ++i)
        d.totals.append({QStringLiteral("sum_") + QString::fromUtf8(places[i].field), {}, values[i].grouped(),
                         places[i].x, 22});
    // The caption occupies 128 to 150 and the value starts at 150. The last number grows by 7 from
    // one total to the next: 2, 9, 16.
    d.totals.append({QStringLiteral("sum_aver_in"), QStringLiteral("ทุนรวม"), m_totals.averIn.grouped(), 150, 22, 128, 22, 2});
    d.totals.append({QStringLiteral("sum_aver_out"), QStringLiteral("ขายรวม"), m_totals.averOut.grouped(), 150, 22, 128, 22, 9});
    // The margin stands one column further right, with its value under the difference column at
    // 172.
    d.totals.append({QStringLiteral("sum_average"), QStringLiteral("ส่วนต่าง"), m_totals.margin().grouped(), 172, 23.9, 150, 22, 16});
    previewList(new ProductList::Layout(d));
}
