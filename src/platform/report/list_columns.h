#pragma once
#include <QList>
#include <QString>

namespace report {

class Layout;

// One column of a plain list layout.
struct ListColumn {
    QString field;     // the row's field, also the detail item's name
    QString heading;   // the column header item is named "h_" + field
    double x = 0, width = 0;
};

// The column header (8 mm, bold headings, a rule under them across
// ruleWidth) and the detail line (6 mm, the fields at 12 pt) of a plain
// list, one column after another.
void addListColumns(Layout &layout, const QList<ListColumn> &columns, double ruleWidth);

}  // namespace report
