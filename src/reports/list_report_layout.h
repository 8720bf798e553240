#pragma once
#include "platform/report/layout.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The plain printed lists of the analysis reports on Letter paper, portrait:
// a page header with the title and the lines under it, the column captions
// on every page, a detail line a row, and totals either once at the end
// (summary) or on every page (page footer); the page number in the page
// header or the page footer. Amounts print through one mask.
namespace ListReport {

struct Column {
    QString field = {};
    QString caption = {};
    double width = 0;
    bool number = false;   // printed through the mask, right-aligned
    QString text = {};     // a fixed text on every line in place of a field
};

// Totals as texts: a caption left of the first column that carries one,
// texts under columns (by field) and captioned lines at the left.
struct Totals {
    QString caption = {};
    QHash<QString, QString> underColumn = {};
    QList<QPair<QString, QString>> lines = {};
    bool isEmpty() const { return caption.isEmpty() && underColumn.isEmpty() && lines.isEmpty(); }
};

struct Design {
    QString title;
    // Under the title: a caption and its value, one line each.
    QList<QPair<QString, QString>> headLines;
    bool pageInHeader = false;
    QString font = QStringLiteral("EucrosiaUPC");
    QString mask = QStringLiteral("###,###,##0.00");
    QList<Column> columns;
    Totals summary;   // once, after the last row
    Totals footer;    // on every page
};

class Layout : public report::Layout {
    Q_OBJECT
public:
    explicit Layout(const Design &design, QObject *parent = nullptr);

private:
    void addTotals(report::Band &band, const Totals &totals, const QString &prefix);

    Design m_design;
    QHash<QString, QPair<double, double>> m_columnAt;   // field: x, width
    double m_width = 0;
};

}  // namespace ListReport
