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
};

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
};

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
