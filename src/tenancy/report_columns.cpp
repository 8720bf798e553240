/*
 * Gives reports a common page setup, title and column arrangement. addReportColumns() walks one
 * list of columns and puts a field in the detail line and, where there is one, a heading above it,
 * both from the same position.
 */
#include "tenancy/report_columns.h"

#include <vector>

void addReportColumns(report::Layout &layout, std::initializer_list<ReportColumn> columns, double ruleWidth)
{
    auto &header = layout.columnHeader(8);
    auto &line = layout.detail(6);
    // The loop looks ahead by index, which an initializer_list does not offer.
    const std::vector<ReportColumn> list(columns);
    for (size_t i = 0; i < list.size(); ++i) {
        const ReportColumn &c = list[i];
        const QString field = QLatin1String(c.field);
        auto &value = line.field(field, {c.x, 0, c.width, 6}, field, c.mask ? QLatin1String(c.mask) : QString()).pt(12);
        if (c.mask)
            value.right();
        if (!*c.heading)
            continue;
        // A heading spans the columns after it that have none of their own.
        double width = c.width;
        // With widths 20, 30 and 25 and headings "A", "" and "B", the heading "A" gets 20+30=50
        // and stops at "B". Empty headings at the start of the list are covered by none.
        for (size_t j = i + 1; j < list.size() && !*list[j].heading; ++j)
            width += list[j].width;
        auto &heading = header.text(QStringLiteral("h_") + field, {c.x, 0, width, 7}, QString::fromUtf8(c.heading)).bold();
        if (c.mask)
            heading.right();
    }
    header.line(QStringLiteral("rule"), {0, 7, ruleWidth, 1});
}

void setUpReportPage(report::Layout &layout, const QString &jobName)
{
    layout.setPage(report::PageSetup::letter());
    layout.page().margins = QMarginsF(10, 10, 10, 10);
    layout.setJobName(jobName);
    layout.setDefaultFont({QStringLiteral("CordiaUPC"), 14});
}

void addReportTitle(report::Band &band, const QString &title)
{
    band.text(QStringLiteral("title"), {0, 0, kReportWidth, 10}, title).centred().pt(18).bold();
}
