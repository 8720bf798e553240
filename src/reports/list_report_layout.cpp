/*
 * Builds a printed list from a Design, all within the constructor. The page and its header come
 * first, then one pass over the columns fills the caption band and the detail line and records
 * where each column stands. The totals follow, for the summary and the page footer alike, through
 * addTotals. That method reads m_columnAt and m_width, so it has to run after the column pass.
 */
#include "reports/list_report_layout.h"

namespace ListReport {

namespace {
constexpr double kLine = 6;
}

Layout::Layout(const Design &design, QObject *parent) : report::Layout(parent), m_design(design)
{
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    // The 20 is the left and right margins of the line above, 10 each; change them together.
    m_width = page().size.width() - 20;
    setJobName(design.title.trimmed());
    setDefaultFont({design.font, 14});

    // Three head lines and a page number give 12 + 6 * 4 = 36, and the lines, starting at 11, end
    // at 35.
    auto &head = pageHeader(12 + kLine * (design.headLines.size() + (design.pageInHeader ? 1 : 0)));
    head.text(QStringLiteral("title"), {0, 0, m_width, 10}, design.title).centred().pt(18).bold();
    double y = 11;
    int i = 0;
    for (const auto &[caption, value] : design.headLines) {
        const QString n = QString::number(i++);
        head.text(QStringLiteral("headCaption") + n, {0, y, value.isEmpty() ? m_width : 50, kLine}, caption);
        if (!value.isEmpty())
            head.text(QStringLiteral("headValue") + n, {50, y, m_width - 50, kLine}, value);
        y += kLine;
    }
    if (design.pageInHeader) {
        head.text(QStringLiteral("pageCaption"), {m_width - 36, y, 15, kLine}, QStringLiteral("หน้า")).right();
        head.computed(QStringLiteral("page"), {m_width - 20, y, 20, kLine},
                      [](const report::Context &c) { return QString::number(c.page); });
    }

    auto &header = columnHeader(8);
    auto &line = detail(kLine);
    double x = 0;
    for (const Column &c : design.columns) {
        m_columnAt.insert(c.field, {x, c.width});
        auto &caption = header.text(QStringLiteral("h_") + c.field, {x, 0, c.width, 7}, c.caption).bold();
        auto &value = c.text.isEmpty() ? line.field(c.field, {x, 0, c.width, kLine}, c.field, c.number ? design.mask : QString())
                                       : line.text(c.field, {x, 0, c.width, kLine}, c.text);
        if (c.number) {
            caption.right();
            value.right();
        }
        x += c.width;
    }
    header.line(QStringLiteral("rule"), {0, 7, m_width, 1});

    if (!design.summary.isEmpty())
        addTotals(summary(), design.summary, QStringLiteral("s_"));
    auto &foot = pageFooter(kLine + 2);
    if (!design.footer.isEmpty())
        addTotals(foot, design.footer, QStringLiteral("f_"));
    if (!design.pageInHeader) {
        // Read after addTotals, which may have raised the height and kept a line free at the
        // bottom for the page number.
        const double at = foot.height - kLine;
        foot.text(QStringLiteral("pageCaption"), {m_width - 36, at, 15, kLine}, QStringLiteral("หน้า")).right();
        foot.computed(QStringLiteral("page"), {m_width - 20, at, 20, kLine},
                      [](const report::Context &c) { return QString::number(c.page); });
    }
}

void Layout::addTotals(report::Band &band, const Totals &totals, const QString &prefix)
{
    band.line(prefix + QStringLiteral("rule"), {0, 0, m_width, 1});
    double first = m_width;
    for (auto it = totals.underColumn.cbegin(); it != totals.underColumn.cend(); ++it) {
        // Keys have to be fields of the design's columns: value() gives x 0 and width 0 for an
        // unknown one, and first would drop to 0 as well.
        const auto [x, w] = m_columnAt.value(it.key());
        first = qMin(first, x);
        band.text(prefix + it.key(), {x, 2, w, kLine}, it.value()).right().bold();
    }
    if (!totals.caption.isEmpty())
        band.text(prefix + QStringLiteral("caption"), {qMax(0.0, first - 25), 2, 25, kLine}, totals.caption).bold();
    double y = totals.underColumn.isEmpty() && totals.caption.isEmpty() ? 2 : 2 + kLine;
    int i = 0;
    for (const auto &[caption, value] : totals.lines) {
        const QString n = QString::number(i++);
        band.text(prefix + QStringLiteral("lineCaption") + n, {0, y, 60, kLine}, caption).bold();
        band.text(prefix + QStringLiteral("lineValue") + n, {60, y, 40, kLine}, value).right().bold();
        y += kLine;
    }
    // A page footer with column totals and two lines reaches y = 2 + 6 + 12 = 20, so it needs 22,
    // or 28 with the page number, which then starts at 22.
    band.height = qMax(band.height, y + 2 + (prefix == QLatin1String("f_") && !m_design.pageInHeader ? kLine : 0));
}

}  // namespace ListReport
