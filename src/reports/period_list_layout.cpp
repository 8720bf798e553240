/*
 * Turns a period list design into a printed layout, in detail or summary mode. The constructor
 * makes the bands and one group on inv_no, whose footer carries the sums of a bill, and ends the
 * list with either ready-made period totals or sums taken while printing. Sums are registered by
 * field name and read back by the same name when a footer prints. The printing time is filled in
 * later, by beforeGeneration().
 */
#include "reports/period_list_layout.h"

#include "common/kelufunc.h"
#include "platform/clock.h"

namespace PeriodList {

namespace {
QString mask() { return QLatin1String(kPrintMask); }
}

Layout::Layout(const Design &design, const QString &mode, QObject *parent) : report::Layout(parent)
{
    // Any mode other than "2" prints as detail.
    m_summary = mode == QLatin1String("2");
    const report::PageSetup letter = report::PageSetup::letter();
    setPage(design.landscape ? letter.turned() : letter);
    page().margins = QMarginsF(10, 10, 10, 10);
    m_width = page().size.width() - 20;
    const QString title = m_summary && !design.summaryTitle.isEmpty() ? design.summaryTitle : design.title;
    setJobName(title);
    setDefaultFont({QStringLiteral("CordiaUPC"), 14});

    auto &head = pageHeader(18);
    head.text(QStringLiteral("title"), {0, 0, m_width, 10}, title).centred().pt(18).bold();
    head.text(QStringLiteral("printDate"), {m_width - 60, 10, 60, 7}, QString()).right();

    const bool captions = !m_summary || design.captionsInSummaryMode;
    auto &header = columnHeader(8);
    auto &line = detail(6);
    line.enabled = !m_summary;
    // A footer closes a run of equal inv_no, so the rows must arrive with the lines of one bill
    // together; otherwise a bill gets several footers with partial sums.
    m_bills = &addGroup(QStringLiteral("bill"), QStringLiteral("inv_no"));
    auto &foot = m_bills->footer(m_summary ? 7 : 6);
    foot.enabled = m_summary || design.footerInDetailMode;
    double firstSum = m_width;
    for (const Column &c : design.columns) {
        // A column that is not kept loses its caption and its bill sum in summary mode. Its detail
        // field is still made, on a band that is switched off there.
        const bool kept = !m_summary || c.inSummaryMode;
        if (captions && kept) {
            auto &caption = header.text(QStringLiteral("h_") + c.field, {c.x, 0, c.width, 7}, c.caption).bold();
            if (c.number)
                caption.right();
        }
        auto &value = line.field(c.field, {c.x, 0, c.width, 6}, c.field, c.number ? mask() : QString());
        if (c.number)
            value.right();
        if (c.summed && kept) {
            firstSum = qMin(firstSum, c.x);
            m_bills->addSum(c.field, c.field);
            // The lambda runs at print time, long after this loop, so it holds its own copy of the
            // field name instead of a reference to c.
            foot.computed(QStringLiteral("f_") + c.field, {c.x, 0, c.width, 6}, [this, f = c.field](const report::Context &) {
                return report::formatNumber(m_bills->sum(f), mask());
            }).right();
        }
    }
    header.line(QStringLiteral("rule"), {0, 7, m_width, 1});
    foot.text(QStringLiteral("f_caption"), {qMax(0.0, firstSum - 12), 0, 12, 6}, QStringLiteral("รวม ")).right();
    if (m_summary) {
        // The bill's key fields in the place of the first columns.
        double x = 0;
        int i = 0;
        for (const auto &[caption, field] : design.footerKeys) {
            // Key i borrows the width of column i, with 22 as the least; past the last column
            // value() gives width 0, so 22 applies. With widths 24 and 20 the first field spans 18
            // to 42, the second caption starts at 44 and its field spans 62 to 84.
            const double w = design.columns.value(i).width;
            foot.text(QStringLiteral("fk_caption_") + field, {x, 0, 18, 6}, caption);
            foot.field(QStringLiteral("fk_") + field, {x + 18, 0, qMax(w, 22.0), 6}, field);
            x += 18 + qMax(w, 22.0) + 2;
            ++i;
        }
    }
    if (design.periodTotals)
        addPeriodTotals(design.totals);
    else
        addListSums(design);

    auto &pageFoot = pageFooter(8);
    pageFoot.text(QStringLiteral("pageCaption"), {m_width - 36, 1, 15, 6}, QStringLiteral("หน้า")).right();
    pageFoot.computed(QStringLiteral("page"), {m_width - 20, 1, 20, 6},
                      [](const report::Context &c) { return QString::number(c.page); });
}

void Layout::addPeriodTotals(const Totals &totals)
{
    struct Shown { const char *name; const char *caption; Money value; bool shown; };
    const Shown values[] = {
        {"sumTotal", "รวม", totals.beforeTax, true},
        {"sumDiscount", "ส่วนลดรวม", totals.discount, !totals.vatSystem},
        {"sumAfterDiscount", "หลังส่วนลดรวม", totals.afterDiscount, !totals.vatSystem},
        {"sumVat", "ภาษี", totals.vat, totals.vatSystem},
        {"sumNet", "รวมสุทธิ", totals.net, true},
    };
    // Room for all five rows to begin with; the height is cut to the rows really shown at the end.
    // Under the VAT system three rows stand at 2, 9 and 16, which leaves a height of 25.
    auto &band = summary(8 + 7 * 5);
    band.line(QStringLiteral("rule"), {0, 0, m_width, 1});
    double y = 2;
    for (const Shown &v : values) {
        if (!v.shown)
            continue;
        const QString name = QLatin1String(v.name);
        band.text(name + QStringLiteral("Caption"), {m_width - 80, y, 40, 7}, QString::fromUtf8(v.caption)).bold();
        band.text(name, {m_width - 40, y, 40, 7}, v.value.grouped()).right().bold();
        y += 7;
    }
    band.height = y + 2;
}

void Layout::addListSums(const Design &design)
{
    auto &band = summary(10);
    band.line(QStringLiteral("rule"), {0, 0, m_width, 1});
    double firstSum = m_width;
    for (const Column &c : design.columns) {
        if (!c.summed)
            continue;
        // Affects the closing band alone; whether a bill's footer shows tt_price in summary mode
        // depends on the column's inSummaryMode, which is not consulted here.
        if (m_summary && c.field == QLatin1String("tt_price") && !design.ttPriceSumInSummaryMode)
            continue;
        firstSum = qMin(firstSum, c.x);
        // This sum belongs to the layout and is separate from the one of the same name in the bill
        // group.
        addSum(c.field, c.field);
        band.computed(QStringLiteral("s_") + c.field, {c.x, 2, c.width, 7}, [this, f = c.field](const report::Context &) {
            return report::formatNumber(sum(f), mask());
        }).right().bold();
    }
    band.text(QStringLiteral("s_caption"), {qMax(0.0, firstSum - 25), 2, 25, 7}, QStringLiteral("รวมทั้งสิ้น")).bold();
}

void Layout::beforeGeneration()
{
    const QDateTime now = Clock::now();
    // The constructor leaves this text empty so that the time printed is that of the generation,
    // not of the layout's making.
    if (report::Item *date = item(QStringLiteral("printDate")))
        date->text = ThaiDateText(now.date()) + QLatin1Char(' ') + now.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace PeriodList
