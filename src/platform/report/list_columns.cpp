/*
 * Puts each column's heading and field at the same x and width in two bands, so values line up
 * under their headings.
 */
#include "platform/report/list_columns.h"

#include "platform/report/layout.h"

namespace report {

void addListColumns(Layout &layout, const QList<ListColumn> &columns, double ruleWidth)
{
    Band &header = layout.columnHeader(8);
    Band &line = layout.detail(6);
    for (const ListColumn &c : columns) {
        header.text(QStringLiteral("h_") + c.field, {c.x, 0, c.width, 7}, c.heading).bold();
        line.field(c.field, {c.x, 0, c.width, 6}, c.field).pt(12);
    }
    // Headings end at 7 mm, leaving the band's last millimetre.
    header.line(QStringLiteral("rule"), {0, 7, ruleWidth, 1});
}

}  // namespace report
