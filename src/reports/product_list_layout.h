#pragma once
#include "platform/report/layout.h"

#include <QList>
#include <QString>

// The printed product lists (the product register, the reorder point, the
// rankings and the margin) on Letter paper, portrait: a page header with the
// title (18 pt), an optional line under it, the printing date or the page
// number at the right, the column captions between rules, a detail line a
// row (an optional running number first), a summary band between two rules
// with the totals the window worked out, and a page footer. Data print in
// CordiaUPC, captions in EucrosiaUPC, 14 pt.
namespace ProductList {

struct Column {
    QString field = {};
    QString caption = {};
    double x = 0, width = 0;
    QString mask = {};          // a number mask; empty: the value as stored
    Qt::Alignment alignment = Qt::AlignLeft;
    QString text = {};          // a fixed text on every line in place of a field
};

// Sets each column's x just after the one before it, from 0.
void placeInRow(QList<Column> &columns);
// The column of field, or nullptr.
const Column *columnOf(const QList<Column> &columns, const QString &field);

// A text of the summary band, named name (the caption as "c_" + name).
struct Total {
    QString name = {};
    QString caption = {};
    QString text = {};
    double x = 0, width = 0;
    double captionX = 0, captionWidth = 0;
    double y = 2;                         // from the band's top
};

struct Design {
    QString title = {};
    QString subtitle = {};                // a line under the title, if any
    double subtitlePt = 14;
    bool printDate = false;               // the printing date at the right
    bool pageNumberInHeader = false;      // "หน้า" and the page in the header
    bool pageNumberInFooter = false;      // the same in the footer
    bool runningNumber = false;           // "ที่" and the row's number first
    bool footerRule = true;               // false: an empty page footer
    QString footerNote = {};              // a line of text in the page footer
    QList<Column> columns = {};
    QList<Total> totals = {};                // none: no summary band
    // Under the title (and the subtitle): a caption and its value, a line
    // each, named "headCaption" and "headValue" with the line's number.
    QList<QPair<QString, QString>> headLines = {};
    QList<Total> footerTotals = {};          // on every page, in the page footer
};

// A total named name printed under field's column, with caption (if any)
// just left of it.
Total totalUnder(const QList<Column> &columns, const QString &field, const QString &name, const QString &text,
                 const QString &caption = {}, double y = 2);

class Layout : public report::Layout {
    Q_OBJECT
public:
    explicit Layout(const Design &design, QObject *parent = nullptr);

protected:
    void beforeGeneration() override;

private:
    bool m_printDate = false;
};

}  // namespace ProductList
