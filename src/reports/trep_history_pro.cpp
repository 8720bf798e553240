#include "reports/trep_history_pro.h"

#include "common/choice_group.h"

Trep_history_pro::Trep_history_pro(QWidget *parent)
    : HistoryWindow(true, {QStringLiteral("  สินค้า  "), QStringLiteral("  ค้นหาชื่อสินค้า  ")}, parent)
{
    setObjectName(QStringLiteral("rep_history_pro"));
    const QString amount = QStringLiteral("###,###,##0.00");
    build({
        {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า")},
        {QStringLiteral("cust_name"), partnerCaption(false)},
        {QStringLiteral("inv_no"), QStringLiteral("เลขที่ใบสำคัญ")},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่")},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวน")},
        {QStringLiteral("m_price"), QStringLiteral("ราคา"), true, amount},
        {QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า")},
    });
}

QString Trep_history_pro::title(bool sales)
{
    return sales ? QStringLiteral(" ประวัติการขาย (โดยชื่อสินค้า)") : QStringLiteral(" ประวัติการซื้อ (โดยชื่อสินค้า)");
}

void Trep_history_pro::firstActivation()
{
    placeAt(0, 0);
    setWindowTitle(title(false));
    HistoryWindow::firstActivation();
}

QString Trep_history_pro::runningTitle() const
{
    return title(sales()) + QStringLiteral("  ") + QStringLiteral(" ...กำลังประมวลผล...");
}

void Trep_history_pro::directionChanged()
{
    setWindowTitle(title(sales()));
    HistoryWindow::directionChanged();
}

QString Trep_history_pro::searchListSql() const
{
    return RadioGroup1->index() == 0 ? QStringLiteral("SELECT pro_no, pro_name FROM product ORDER BY pro_no")
                                     : QStringLiteral("SELECT pro_no, pro_name FROM product ORDER BY pro_name");
}

void Trep_history_pro::searchByChanged()
{
    LoadProductList();
    HistoryWindow::searchByChanged();
}

void Trep_history_pro::backClick()
{
    Panel1->hide();
    choose(currentSearchRow());
    RunHistory();
}

ProductList::Design Trep_history_pro::reportDesign() const
{
    ProductList::Design d;
    d.title = rowsTitle();
    d.subtitle = d.title + period();
    d.columns = {
        printed(QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), 28),
        printed(QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), 62),
        printed(QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), 28),
        printed(QStringLiteral("inv_date"), QStringLiteral("วันที่"), 22),
        printed(QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), 24, true),
        printed(QStringLiteral("m_price"), QStringLiteral("ราคา"), 31.9, true),
    };
    ProductList::placeInRow(d.columns);
    d.totals = summaryTotals(d.columns);
    d.pageNumberInFooter = true;
    return d;
}
