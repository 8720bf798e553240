/*
 * Ranks products by quantity or value from the sales or the purchase lines, on screen and as a
 * report. One flag, m_sales, picks the table, the orders on offer and the wording. Choosing an
 * order or pressing the run button reads the list again and keeps its total; the report then
 * prints those rows and that total without another read.
 */
#include "reports/ranking_window.h"

#include "reports/product_list_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString kAmount = QStringLiteral("###,###,##0.00");
}

RankingWindow::RankingWindow(bool sales, QWidget *parent) : ReportWindow(nullptr, parent), m_sales(sales)
{
    // The statement has no date condition, so the pickers of the frame have no use here.
    withoutPeriod();
    // The captions stand in the order of kOrders in rankingSql(), which is indexed by the choice;
    // a new or moved order must change in both places.
    QStringList orders{QStringLiteral("จำนวนสินค้า"), QStringLiteral("มูลค่าสินค้า")};
    if (sales)
        orders << QStringLiteral("รหัสสินค้า") << QStringLiteral("ชื่อสินค้า");
    RadioGroup1 = new ChoiceGroup(QStringLiteral("  จัดเรียงลำดับโดย  "), orders, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    SpeedButton3 = makeButton(QStringLiteral("SpeedButton3"), QStringLiteral("ประมวลผล"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("รายงาน"));
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("เลิก"));
    // The field names are those rankingSql() selects, and the list must exist before the first
    // SpeedButton3Click() loads it.
    makeList({{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า")},
              {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า")},
              {QStringLiteral("s_qty"), sales ? QStringLiteral("จำนวนที่ขาย") : QStringLiteral("จำนวนที่ซื้อ"), true, kAmount},
              {QStringLiteral("s_price"), QStringLiteral("เป็นเงิน"), true, kAmount}});

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(SpeedButton3);
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(RadioGroup1);
    top->addLayout(buttons);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(DBGrid1, 1);

    connect(RadioGroup1, &ChoiceGroup::chosen, this, &RankingWindow::SpeedButton3Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &RankingWindow::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &RankingWindow::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &ReportWindow::closeWindow);
}

void RankingWindow::firstActivation() { placeAt(2, 15); }

void RankingWindow::FormCreate()
{
    // The window opens with the list read in the first order.
    RadioGroup1->setIndex(0);
    SpeedButton3Click();
}

QString RankingWindow::rankingSql() const
{
    static const char *const kOrders[] = {"s_qty DESC", "s_price DESC", "pro_no", "pro_name"};
    // A code stored under two names gives two rows. Code and name close every ordering, so equal
    // amounts come out in the same order each time; where the choice is already the code, the
    // repeat changes nothing.
    return QStringLiteral("SELECT pro_no, pro_name, count(pro_no) AS c_pro_no, sum(total) AS s_price,"
                          " sum(pro_qty) AS s_qty FROM %1 GROUP BY pro_no, pro_name ORDER BY %2, pro_no, pro_name")
        .arg(m_sales ? QStringLiteral("invoice1") : QStringLiteral("order1"),
             QLatin1String(kOrders[qBound(0, RadioGroup1->index(), RadioGroup1->count() - 1)]));
}

void RankingWindow::SpeedButton3Click()
{
    runList(rankingSql(), {});
    // Taken whether or not the read succeeded: a failed one leaves the list empty, so the total
    // becomes 0 and the report never pairs old money with new rows.
    m_total = listSum(u"s_price");
}

void RankingWindow::SpeedButton2Click()
{
    ProductList::Design d{m_sales ? QStringLiteral("รายงานขายสินค้า") : QStringLiteral("รายงานซื้อสินค้า")};
    d.printDate = true;
    d.pageNumberInFooter = true;
    d.runningNumber = true;
    // The columns start at 10, after the running number, and follow on without gaps: 10 + 35 = 45,
    // 45 + 80 = 125, 125 + 35 = 160, and 160 + 35.9 = 195.9, the full width of the layout.
    d.columns = {{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), 10, 35},
                 {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), 45, 80},
                 {QStringLiteral("s_qty"), m_sales ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ"), 125, 35,
                  kAmount, Qt::AlignRight},
                 {QStringLiteral("s_price"), QStringLiteral("รวมเงิน"), 160, 35.9, kAmount, Qt::AlignRight}};
    // The total shares the x and width of the s_price column, so its figures line up under the
    // amounts; the caption ends at 155, just before it.
    d.totals = {{QStringLiteral("sum_price"), QStringLiteral("รวม"), m_total.grouped(), 160, 35.9, 135, 20}};
    previewList(new ProductList::Layout(d));
}

TBest_Sale::TBest_Sale(QWidget *parent) : RankingWindow(true, parent)
{
    setObjectName(QStringLiteral("Best_Sale"));
    setWindowTitle(QStringLiteral(" สินค้าขายมาก"));
}

TBest_Buy::TBest_Buy(QWidget *parent) : RankingWindow(false, parent)
{
    setObjectName(QStringLiteral("Best_Buy"));
    setWindowTitle(QStringLiteral(" สินค้าที่ซื้อมาก"));
}
