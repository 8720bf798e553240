#pragma once
#include "common/money.h"
#include "platform/report/layout.h"

#include <QList>
#include <QPair>
#include <QString>

// The printed period lists, detail ("1") or summary ("2") on Letter paper,
// layout 2 landscape: a page header with the title and the printing date
// and time, column captions, a detail line a row, a group footer after each
// run of rows of one bill with that run's sums, the summary band and a page
// footer with the page number. Every amount and quantity prints
// "##,###,##0.00". A window describes its layout once as a design.
namespace PeriodList {

inline const char *const kPrintMask = "##,###,##0.00";

struct Column {
    QString field = {};
    QString caption = {};
    double x = 0, width = 0;
    bool number = false;        // printed through the mask, right-aligned
    bool summed = false;        // summed in the group footer (and the band)
    bool inSummaryMode = true;  // caption and sum still print in summary mode
};

// The five period totals as the totals panel shows them; the VAT system
// leaves out the discount and after-discount values, else the tax.
struct Totals {
    Money beforeTax, discount, afterDiscount, vat, net;
    bool vatSystem = false;
};

struct Design {
    QString title;               // detail mode
    QString summaryTitle;        // summary mode; empty: the same title
    bool landscape = false;
    QList<Column> columns;
    // In summary mode the group footer names its bill: captions with fields.
    QList<QPair<QString, QString>> footerKeys;
    bool footerInDetailMode = true;
    bool captionsInSummaryMode = true;   // false: no column captions at all
    // The period frame's summary band (the five totals); otherwise the
    // lighter lists' "รวมทั้งสิ้น" with the sums of the summed columns
    // (tt_price in detail mode only when ttPriceSumInSummaryMode is false).
    bool periodTotals = true;
    Totals totals;
    bool ttPriceSumInSummaryMode = true;
};

class Layout : public report::Layout {
    Q_OBJECT
public:
    // mode: "1" detail, "2" summary.
    Layout(const Design &design, const QString &mode, QObject *parent = nullptr);

    bool summaryMode() const { return m_summary; }
    // The group footer of the bills, for a window's own lines.
    report::Group &bills() const { return *m_bills; }
    double width() const { return m_width; }

protected:
    void beforeGeneration() override;

private:
    void addPeriodTotals(const Totals &totals);
    void addListSums(const Design &design);

    bool m_summary = false;
    double m_width = 0;
    report::Group *m_bills = nullptr;
};

}  // namespace PeriodList
