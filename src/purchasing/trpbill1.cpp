/*
 * Lays out the billing report and fills it from the window that opened it. The constructor fixes
 * the bands and leaves the items "period" and "sum" blank; beforeGeneration finds them by name and
 * sets them together with the rows. Those names must therefore stay the same in both places.
 */
#include "purchasing/trpbill1.h"

#include "common/billing_key.h"
#include "purchasing/tr_bill.h"

#include <QApplication>

namespace {

constexpr double kWidth = 205.74;   // Letter less 5.08 mm each side
const QString kLineMask = QStringLiteral("###,###,###.00");
const QString kTotalMask = QStringLiteral("##,###,##0.00");

} // namespace

// The parent is the application and not the window, so closing the window does not delete the
// report. That is why m_window is a QPointer: it turns null when the window is destroyed.
TrPbill1::TrPbill1(TR_Bill *window) : Layout(qApp), m_window(window)
{
    setObjectName(QStringLiteral("rPbill1"));
    setJobName(QStringLiteral("รายงานรับ วางบิล"));
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(5.08, 9.906, 5.08, 9.906);
    setDefaultFont({QStringLiteral("EucrosiaUPC"), 14});

    auto &h = pageHeader(20);
    h.text(QStringLiteral("title"), {0, 0, kWidth, 10}, QStringLiteral("รายงานรับ วางบิล")).centred().pt(18).bold();
    h.text(QStringLiteral("period"), {0, 11, kWidth, 7}, QString()).centred();

    auto &c = columnHeader(9);
    c.text(QStringLiteral("colNo"), {0, 1, 12, 7}, QStringLiteral("ที่")).right().bold();
    c.text(QStringLiteral("colKey"), {18, 1, 40, 7}, QStringLiteral("เลขใบวางบิล")).bold();
    c.text(QStringLiteral("colName"), {62, 1, 95, 7}, QStringLiteral("ชื่อผู้ขาย")).bold();
    c.text(QStringLiteral("colAmount"), {160, 1, 45.74, 7}, QStringLiteral("จำนวนเงิน")).right().bold();
    c.line(QStringLiteral("headRule"), {0, 8, kWidth, 1});

    auto &line = detail(7);
    line.computed(QStringLiteral("count"), {0, 0, 12, 7}, [](const report::Context &ctx) {
        return QString::number(ctx.rowNumber);
    }).right();
    line.field(QStringLiteral("p_bill"), {18, 0, 40, 7}, QStringLiteral("p_bill"));
    line.field(QStringLiteral("supplier_name"), {62, 0, 95, 7}, QStringLiteral("supplier_name"));
    // The last column ends at the right edge: 160 + 45.74 = 205.74, which is kWidth. A change of
    // margins means changing these widths too.
    line.field(QStringLiteral("s_total"), {160, 0, 45.74, 7}, QStringLiteral("s_total"), kLineMask).right();

    auto &s = summary(11);
    s.line(QStringLiteral("topRule"), {100, 0, kWidth - 100, 1});
    s.text(QStringLiteral("capSum"), {100, 1.5, 45, 7}, QStringLiteral("รวมเป็นเงิน")).bold();
    s.text(QStringLiteral("sum"), {145, 1.5, kWidth - 145, 7}, QString()).right().bold();
    s.line(QStringLiteral("bottomRule"), {100, 9, kWidth - 100, 1});

    auto &f = pageFooter(9);
    f.line(QStringLiteral("footRule"), {0, 0, kWidth, 1});
    f.text(QStringLiteral("capPage"), {170, 1, 12, 7}, QStringLiteral("หน้า")).right();
    f.computed(QStringLiteral("page"), {184, 1, 21.74, 7}, [](const report::Context &ctx) {
        return QString::number(ctx.page);
    });
}

void TrPbill1::beforeGeneration()
{
    // May be null if the window has gone; the report then gets no rows and a total of zero.
    const TR_Bill *w = m_window.data();
    // The month of the group under the cursor; of the processed period when
    // nothing is listed.
    QString key;
    if (w)
        key = w->currentGroup().isValid() ? w->currentGroup().value(u"p_bill").toString() : w->period();
    // The first two characters of the key are the year within the century, and 25 is put before
    // them: a key starting with "45" prints as 2545.
    item(QStringLiteral("period"))->text =
        QStringLiteral("เดือน ") + BillingMonthName(key) + QStringLiteral(" พ.ศ. 25") + key.left(2);
    // The rows are taken here and not in the constructor, so the report shows the list as it is at
    // generation.
    setRows(w ? report::rowsOf(w->groupRows()) : report::Rows());
    // The total comes from the window instead of being added up again, so it is the amount behind
    // Label6.
    item(QStringLiteral("sum"))->text = report::formatNumber(w ? w->RBillTotal.toDouble() : 0.0, kTotalMask);
}
