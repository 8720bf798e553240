#include "reports/trep_history_na.h"

#include "common/choice_group.h"

Trep_history_na::Trep_history_na(QWidget *parent)
    : HistoryWindow(true, {QStringLiteral("  ผู้ขาย  "), QStringLiteral("  ค้นหาชื่อลูกค้า")}, parent)
{
    setObjectName(QStringLiteral("rep_history_na"));
    setWindowTitle(QStringLiteral("ประวัติการซื้อ-ขายสินค้า (โดยชื่อลูกค้า)"));
    const QString amount = QStringLiteral("###,###,##0.00");
    build({
        {QStringLiteral("cust_name"), partnerCaption(false)},
        {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า")},
        {QStringLiteral("inv_no"), QStringLiteral("เลขที่ใบสำคัญ")},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่")},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวน")},
        {QStringLiteral("m_price"), QStringLiteral("ราคา"), true, amount},
        {QStringLiteral("cust_no"), QStringLiteral("cust_no"), false},
    });
}

QString Trep_history_na::title(bool sales)
{
    return sales ? QStringLiteral(" ประวัติการขาย (โดยชื่อลูกค้า)") : QStringLiteral(" ประวัติการซื้อ (โดยชื่อลูกค้า)");
}

void Trep_history_na::firstActivation()
{
    placeAt(1, 1);
    HistoryWindow::firstActivation();
}

QString Trep_history_na::runningTitle() const { return title(sales()) + QStringLiteral(" ...กำลังประมวลผล..."); }

void Trep_history_na::directionChanged()
{
    setWindowTitle(title(sales()));
    RadioGroup2->setTitle(sales() ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย"));
    GroupBox1->setTitle(sales() ? QStringLiteral("  ค้นหาชื่อลูกค้า") : QStringLiteral("  ค้นหาชื่อผู้ขาย"));
    HistoryWindow::directionChanged();
}

QString Trep_history_na::searchListSql() const
{
    return sales() ? QStringLiteral("SELECT cust_No, cust_Name FROM customer ORDER BY rowid")
                   : QStringLiteral("SELECT cust_No, cust_Name FROM supply ORDER BY rowid");
}

void Trep_history_na::searchEnter()
{
    HistoryWindow::searchEnter();
    choose(currentSearchRow());
}

void Trep_history_na::backClick()
{
    Panel1->hide();
    const int named = firstNamed(Edit2->text());
    choose(named >= 0 ? named : currentSearchRow());
}

ProductList::Design Trep_history_na::reportDesign() const
{
    ProductList::Design d;
    d.title = rowsTitle();
    d.subtitle = period();
    d.columns = {
        {QStringLiteral("cust_name"), partnerCaption(rowsAreSales()), 45},
        printed(QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), 50),
        printed(QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), 26),
        printed(QStringLiteral("inv_date"), QStringLiteral("วันที่"), 21),
        printed(QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), 24, true),
        printed(QStringLiteral("m_price"), QStringLiteral("ราคา"), 29.9, true),
    };
    ProductList::placeInRow(d.columns);
    d.totals = summaryTotals(d.columns);
    d.pageNumberInFooter = true;
    return d;
}
