#include "reports/trep_com_cust.h"

#include "common/choice_group.h"
#include "reports/report_totals.h"

Trep_com_cust::Trep_com_cust(QWidget *parent)
    : HistoryWindow(false, {QStringLiteral("  ผู้ขาย  "), QStringLiteral("  ค้นหาชื่อลูกค้า")}, parent)
{
    setObjectName(QStringLiteral("rep_com_cust"));
    setWindowTitle(QStringLiteral(" ค่านายหน้า "));
    const QString amount = QStringLiteral("###,###,##0.00");
    build({
        {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า")},
        {QStringLiteral("inv_no"), QStringLiteral("เลขที่ใบสำคัญ")},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่")},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวน")},
        {QStringLiteral("m_price"), QStringLiteral("ราคา"), true, amount},
        {QStringLiteral("cust_com"), QStringLiteral("%")},
        {QStringLiteral("m_com"), QStringLiteral("ค่านายหน้า"), true, amount},
    });
    Query1->addCalculated(QStringLiteral("m_com"), {QStringLiteral("total"), QStringLiteral("cust_com")},
                          [](const double *in) { return in[0] * in[1] / 100; });
    Panel_total->add(QStringLiteral("Label_com"), QStringLiteral("รวมค่านายหน้า"));
    m_totals << Money();
    // Enter in the list hands over to "กลับ".
    connect(SearchGrid, &QTableView::activated, this, [this] { Button1->setFocus(); });
}

void Trep_com_cust::firstActivation()
{
    placeAt(1, 1);
    HistoryWindow::firstActivation();
}

HistoryWindow::Source Trep_com_cust::source() const
{
    return {QStringLiteral("a.accessory_no, a.accessory_name, l.pro_qty, l.price, l.total, l.tax_rate, l.auto, h.inv_no,"
                           " h.inv_date, h.time_begin, h.time_end, h.cust_name, h.cust_no, h.cust_disc, h.cust_com"),
            QStringLiteral(" JOIN accessory a ON a.accessory_no = +l.pro_no"), QStringLiteral(" AND h.cust_com > 0"),
            QStringLiteral("h.cust_name")};
}

QString Trep_com_cust::searchListSql() const
{
    return RadioGroup1->index() == 0 ? QStringLiteral("SELECT DISTINCT cust_No, cust_name FROM customer ORDER BY cust_No")
                                     : QStringLiteral("SELECT DISTINCT cust_No, cust_name FROM customer ORDER BY cust_name");
}

void Trep_com_cust::searchEnter()
{
    HistoryWindow::searchEnter();
    choose(currentSearchRow());
    if (RadioGroup1->index() == 1)
        SearchGrid->setFocus();
    else
        Button1->setFocus();
}

void Trep_com_cust::backClick()
{
    Panel1->hide();
    const int named = firstNamed(Edit2->text());
    choose(named >= 0 ? named : currentSearchRow());
    RunHistory();
}

void Trep_com_cust::SumCommission()
{
    HistoryWindow::SumHistory();
    setTotal(Commission, listSum(u"m_com"));
}

ProductList::Design Trep_com_cust::reportDesign() const
{
    ProductList::Design d;
    d.title = QStringLiteral(" รายงานค่านายหน้า ");
    d.subtitle = period();
    d.columns = {
        printed(QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า"), 36),
        printed(QStringLiteral("accessory_name"), QStringLiteral("ชื่อห้องพัก"), 28),
        printed(QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), 24),
        printed(QStringLiteral("inv_date"), QStringLiteral("วันที่"), 20),
        printed(QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), 20, true),
        printed(QStringLiteral("m_price"), QStringLiteral("ราคา"), 26, true),
        printed(QStringLiteral("cust_com"), QStringLiteral("%"), 15.9, true),
        printed(QStringLiteral("m_com"), QStringLiteral("ค่านายหน้า"), 26, true),
    };
    ProductList::placeInRow(d.columns);
    d.totals = summaryTotals(d.columns);
    d.pageNumberInFooter = true;
    d.totals << ProductList::totalUnder(d.columns, QStringLiteral("m_com"), QStringLiteral("s_m_com"), summed(total(Commission)));
    return d;
}
