/*
 * Lists the document lines of one side, purchases or sales, for a period, and computes the totals
 * shown under the list and printed with it. RunReport() runs two queries, one for the lines and
 * one for the bill discounts, and derives m_totals from both; the panel and design() then read
 * m_totals. The side and the VAT setting choose the tables and the document kind, and virtual
 * methods let a derived window narrow or extend the queries and the columns. A derived constructor
 * has to call build() before anything touches the list or the panel.
 */
#include "reports/period_list_window.h"

#include "common/csv_export.h"
#include "platform/db.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "reports/report_totals.h"

#include <QHBoxLayout>

namespace {

// Subtracts in Money's own units, so no double comes in between.
Money minus(Money a, Money b) { return Money::fromUnits(a.units() - b.units()); }

}  // namespace

PeriodListWindow::PeriodListWindow(QString AppState::*handOverValue, QWidget *parent)
    : PeriodWindow(handOverValue, parent)
{
    // Provisional when a value is handed over: firstActivation() replaces it with the real side.
    // Without one, the window stays on sales.
    m_side = handOverValue ? 0 : 1;
}

void PeriodListWindow::build(QWidget *extra, QWidget *note)
{
    // The order must follow the Amount enum, whose values showTotals() and ApplyVatLayout() use as
    // positions in the panel.
    makeControls({{QStringLiteral("Label_total"), QStringLiteral("รวม")},
                  {QStringLiteral("Label_discount"), QStringLiteral("ส่วนลดรวม")},
                  {QStringLiteral("Label_after"), QStringLiteral("หลังหักส่วนลดรวม")},
                  {QStringLiteral("Label_vat"), QStringLiteral("ภาษี")},
                  {QStringLiteral("Label_net"), QStringLiteral("รวมสุทธิ")}});
    SpeedButton8 = addExportButton(QStringLiteral("SpeedButton8"), QStringLiteral("Export"));
    QHBoxLayout *own = nullptr;
    if (extra) {
        own = new QHBoxLayout;
        own->addWidget(extra);
    }
    // Needs the buttons and the panel made above. The party caption set through gridColumns()
    // still follows the provisional side and is corrected at the first activation.
    layOut(gridColumns(), own, SpeedButton8, note);
    connect(SpeedButton8, &QPushButton::clicked, this, &PeriodListWindow::SpeedButton8Click);
}

void PeriodListWindow::firstActivation()
{
    placeAt(1, 1);
    if (hasHandOver())
        m_side = handOver();
    setWindowTitle(title());
    // A derived window may have a grid without this column, in which case there is no caption to
    // change.
    const int party = Query1->columnOf(u"cust_no");
    if (party >= 0)
        Query1->setCaption(party, partyCaption());
    ApplyVatLayout();
    resetButtons();
}

QString PeriodListWindow::title() const
{
    return m_side == 0 ? QStringLiteral("รายการซื้อ-นำเข้า") : QStringLiteral("รายการขาย-จำหน่าย");
}

QString PeriodListWindow::partyCaption() const
{
    return m_side == 0 ? QStringLiteral("ผู้ขาย") : QStringLiteral("ลูกค้า");
}

QList<ReportListColumn> PeriodListWindow::gridColumns() const
{
    const QString amount = QStringLiteral("###,###,##0.00");
    return {
        {QStringLiteral("accessory_no"), QStringLiteral("ห้องพัก"), false},
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ")},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่")},
        {QStringLiteral("cust_no"), partyCaption()},
        {QStringLiteral("pro_name"), QStringLiteral("รายการสินค้า")},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวน")},
        {QStringLiteral("pro_unit"), QStringLiteral("หน่วยนับ"), false},
        {QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), true, amount},
        {QStringLiteral("discount"), QStringLiteral("ลด%"), false},
        {QStringLiteral("total_price"), QStringLiteral("รวม"), true, amount},
        {QStringLiteral("total_rate_vat"), QStringLiteral("มูลค่าภาษี"), true, amount},
        {QStringLiteral("total_vat"), QStringLiteral("รวมสุทธิ"), true, amount, {}, Qt::white, Qt::gray},
    };
}

// Returns the header table and puts the matching line table into *lines, so the two cannot come
// from different sides.
QString PeriodListWindow::tables(QString *lines) const
{
    *lines = m_side == 0 ? QStringLiteral("order1") : QStringLiteral("invoice1");
    return m_side == 0 ? QStringLiteral("order0") : QStringLiteral("invoice");
}

QString PeriodListWindow::kindDigit() const
{
    const bool vat = App.HaveVat != QLatin1String("0");
    if (m_side == 0)
        return vat ? QStringLiteral("4") : QStringLiteral("3");
    return vat ? QStringLiteral("2") : QStringLiteral("1");
}

QString PeriodListWindow::headerConditions(QVariantMap &params) const
{
    params.insert(QStringLiteral(":kind"), kindDigit());
    // The fifth character of the document number is its kind; substr counts from 1. Purchases
    // under the VAT system take numbers with a "4" there. Both queries use this condition, so the
    // list and the discounts cover the same kind.
    return QStringLiteral(" AND substr(h.inv_no, 5, 1) = :kind");
}

PeriodListWindow::Statement PeriodListWindow::listStatement() const
{
    QString lineTable;
    const QString headerTable = tables(&lineTable);
    Statement st{{}, periodParams()};
    const QString onHeader = headerConditions(st.params);
    const QString onLine = lineConditions(st.params);
    // All eight markers are filled in one arg() call, so a % inside an inserted piece is not taken
    // for another marker. Conditions follow one another directly and must bring their own leading
    // " AND". An order() override should keep the lines of a bill together, since the printed
    // group footers depend on it.
    st.sql = QStringLiteral("SELECT h.inv_no, h.inv_date, h.cust_no, h.cust_disc%1, %2 FROM %3 h"
                            " JOIN %4 l ON l.inv_no = h.inv_no WHERE %5%6%7 ORDER BY %8")
                 .arg(headerColumns(), QLatin1String(kLineColumns), headerTable, lineTable, periodCondition(), onHeader, onLine,
                      order());
    return st;
}

PeriodListWindow::Statement PeriodListWindow::discountStatement() const
{
    QString lineTable;
    const QString headerTable = tables(&lineTable);
    Statement st{{}, periodParams()};
    // Reads headers without joining the lines: a discount belongs to the bill, and a join would
    // repeat it, counting 50 on a bill of three lines as 150.
    st.sql = QStringLiteral("SELECT h.discount FROM %1 h WHERE %2%3").arg(headerTable, periodCondition(), headerConditions(st.params));
    if (discountOfListedBills()) {
        // EXISTS tests for a listed line while still giving one row a bill, and repeats the list's
        // line conditions so that both queries agree on what is listed.
        st.sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 l WHERE l.inv_no = h.inv_no%2)")
                      .arg(lineTable, lineConditions(st.params));
    }
    return st;
}

void PeriodListWindow::RunReport()
{
    // Nothing of the last run stays beside a new list, a failed one
    // included: the list is read anew or left empty.
    m_totals = PeriodList::Totals();
    m_totals.vatSystem = App.HaveVat != QLatin1String("0");
    showTotals();

    const Statement list = listStatement();
    // The totals were already zeroed and shown, so leaving here keeps an empty result beside the
    // failed list.
    if (!runList(list.sql, list.params)) {
        ApplyVatLayout();
        return;
    }
    Money d;
    try {
        // Lives inside the try block, so it is destroyed before the handler opens the error
        // prompt.
        BusyRun busy(this);
        const Statement discounts = discountStatement();
        const DbRows rows = Database1.rows(discounts.sql, discounts.params);
        for (qsizetype r = 0; r < rows.size(); ++r)
            d += Money::fromDouble(rows.value(r, 0).toDouble());
    } catch (const DbError &e) {
        // The list has loaded by now, but without its discounts the totals would be wrong, so its
        // rows go as well.
        Query1->clearRows();
        prompts().error(e.message());
        ApplyVatLayout();
        return;
    }
    Money t, v;
    const int net = Query1->fieldIndex(u"total_vat"), tax = Query1->fieldIndex(u"total_rate_vat");
    for (int r = 0; r < Query1->rowCount(); ++r) {
        t += Money::fromDouble(Query1->fieldValue(r, net).toDouble());
        v += Money::fromDouble(Query1->fieldValue(r, tax).toDouble());
    }
    // total_vat includes the tax, so the tax is taken off to get the amount before it. With t =
    // 1070, v = 70 and d = 50, beforeTax is 1000 and both afterDiscount and net are 1020.
    m_totals.beforeTax = minus(t, v);
    m_totals.discount = d;
    m_totals.afterDiscount = minus(t, d);
    m_totals.vat = v;
    m_totals.net = minus(t, d);
    showTotals();
    ApplyVatLayout();
}

void PeriodListWindow::showTotals()
{
    Panel_total->set(BeforeTax, m_totals.beforeTax);
    Panel_total->set(Discount, m_totals.discount);
    Panel_total->set(AfterDiscount, m_totals.afterDiscount);
    Panel_total->set(Vat, m_totals.vat);
    Panel_total->set(Net, m_totals.net);
}

void PeriodListWindow::ApplyVatLayout()
{
    const bool vat = App.HaveVat != QLatin1String("0");
    // Kept in step with the panel because the printed summary picks its rows by this flag. The
    // amounts themselves stay those of the last run.
    m_totals.vatSystem = vat;
    Panel_total->setShown(Discount, !vat);
    Panel_total->setShown(AfterDiscount, !vat);
    Panel_total->setShown(Vat, vat);
}

// The mode parameter is unnamed because one design serves both modes; the layout itself drops what
// summary mode leaves out.
PeriodList::Design PeriodListWindow::design(int layout, bool) const
{
    using PeriodList::Column;
    PeriodList::Design d;
    d.title = title();
    d.totals = m_totals;
    const auto [first, firstCaption] = firstColumn();
    d.footerKeys = {{firstCaption, first}, {QStringLiteral("วันที่"), QStringLiteral("inv_date")}};
    if (layout == 1) {
        // The three flags are number, summed and inSummaryMode; leaving out the last keeps it
        // true. Each x is the previous x plus its width, and the last column ends at 175 + 20.9 =
        // 195.9, the width of Letter less two margins of 10.
        d.columns = {
            {first, firstCaption, 0, 24, false, false, false},
            {QStringLiteral("inv_date"), QStringLiteral("วันที่"), 24, 20, false, false, false},
            {QStringLiteral("pro_name"), QStringLiteral("รายการ"), 44, 58, false, false, false},
            {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), 102, 16, true, true},
            {QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), 118, 20, true, true, false},
            {QStringLiteral("total_price"), QStringLiteral("รวม"), 138, 20, true, true},
            {QStringLiteral("total_rate_vat"), QStringLiteral("ภาษี"), 158, 17, true, true},
            {QStringLiteral("total_vat"), QStringLiteral("รวมสุทธิ"), 175, 20.9, true, true},
        };
        return d;
    }
    d.landscape = true;
    // Turns off the bill footers in detail mode only; summary mode prints them regardless.
    d.footerInDetailMode = false;
    // Turned paper gives 279.4 - 20 = 259.4, which is where the last column ends: 236 + 23.4.
    d.columns = {
        {first, firstCaption, 0, 26, false, false, false},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่"), 26, 22, false, false, false},
        {QStringLiteral("cust_no"), partyCaption(), 48, 28, false, false, false},
        {QStringLiteral("pro_name"), QStringLiteral("รายการ"), 76, 78, false, false, false},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), 154, 18, true, true},
        {QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), 172, 22, true, true},
        {QStringLiteral("total_price"), QStringLiteral("รวม"), 194, 22, true, true},
        {QStringLiteral("total_rate_vat"), QStringLiteral("ภาษี"), 216, 20, true, true},
        {QStringLiteral("total_vat"), QStringLiteral("รวมสุทธิ"), 236, 23.4, true, true},
    };
    return d;
}

void PeriodListWindow::SpeedButton8Click()
{
    CsvExport::Sheet sheet;
    sheet.banner = QStringLiteral("<Tolve Harlune 3.0>");
    sheet.reportName = exportReportName();
    sheet.header = QStringLiteral("ใบสำคัญ , วันที่ , รหัสลูกค้า , รหัสสินค้าค้า , ชื่อสินค้า , จำนวน , หน่วยนับ , เป็นเงิน ,"
                                  " ลด % , รวม , มูลค่าภาษี , รวมสุทธิ ");
    // Must keep the order of the twelve captions in the header above, since values are matched to
    // them by position alone.
    static const char16_t *const fields[] = {u"inv_no",  u"inv_date", u"cust_no",     u"pro_no",
                                             u"pro_name", u"pro_qty",  u"pro_unit",    u"tt_price",
                                             u"discount", u"total_price", u"total_rate_vat", u"total_vat"};
    sheet.rows.reserve(Query1->rowCount());
    for (int r = 0; r < Query1->rowCount(); ++r) {
        QStringList values;
        for (const char16_t *f : fields)
            values << generalNumber(Query1->value(r, QStringView(f)));
        sheet.rows.append(values);
    }
    // The walk leaves the list on its last row.
    if (Query1->rowCount() > 0)
        DBGrid1->setCurrentIndex(Query1->index(Query1->rowCount() - 1, 1));
    exportList(exportFile(), sheet);
}
