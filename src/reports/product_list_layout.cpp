/*
 * Builds the printed page of a product list from a Design: headings, column captions, rows, totals
 * and footer. A window fixes the positions of its columns and totals first, because the
 * constructor takes them as given and sets up the bands in one go. What is known only at printing
 * time comes later: page and row numbers from functions that get the report's context, the date
 * from beforeGeneration().
 */
#include "reports/product_list_layout.h"

#include "common/kelufunc.h"
#include "platform/clock.h"

namespace ProductList {

namespace {
// Letter paper is 215.9 mm wide; less the 10 mm margins set in the constructor on either side,
// 195.9 is left to print on.
constexpr double kWidth = 195.9;
const QString kData = QStringLiteral("CordiaUPC");
const QString kCaptions = QStringLiteral("EucrosiaUPC");

void addPageNumber(report::Band &band, double y)
{
    band.text(QStringLiteral("pageCaption"), {kWidth - 36, y, 15, 6}, QStringLiteral("หน้า"))
        .right()
        .withFont({kCaptions, 14});
    band.computed(QStringLiteral("page"), {kWidth - 20, y, 20, 6},
                  [](const report::Context &c) { return QString::number(c.page); })
        .right();
}
}  // namespace

// Any x already set is overwritten: widths 10, 35 and 80 give x 0, 10 and 45.
void placeInRow(QList<Column> &columns)
{
    double x = 0;
    for (Column &c : columns) {
        c.x = x;
        x += c.width;
    }
}

// The first match wins. The pointer goes into the caller's list, so it holds only until that list
// is changed or gone.
const Column *columnOf(const QList<Column> &columns, const QString &field)
{
    for (const Column &c : columns)
        if (c.field == field)
            return &c;
    return nullptr;
}

// A column at x 160 gets its caption at 135, 25 wide, ending where the column starts. Under a
// column nearer the left edge than 25 the caption starts at 0. An unknown field gives a total of
// no width at x 0.
Total totalUnder(const QList<Column> &columns, const QString &field, const QString &name, const QString &text,
                 const QString &caption, double y)
{
    const Column *c = columnOf(columns, field);
    const double x = c ? c->x : 0, w = c ? c->width : 0;
    return {name, caption, text, x, w, qMax(0.0, x - 25), 25, y};
}

namespace {
// Totals in a band, each text right-aligned, its caption before it.
void addTotals(report::Band &band, const QList<Total> &totals)
{
    for (const Total &t : totals) {
        if (!t.caption.isEmpty())
            band.text(QStringLiteral("c_") + t.name, {t.captionX, t.y, t.captionWidth, 6}, t.caption)
                .withFont({kCaptions, 14});
        band.text(t.name, {t.x, t.y, t.width, 6}, t.text).right();
    }
}
// Each total needs 7 from its y: 6 for the text and 1 to spare. At the default y of 2 the bottom
// is 9, so the lower rule goes at 9 in a band 10 high. No totals give 0.
double bottomOf(const QList<Total> &totals)
{
    double bottom = 0;
    for (const Total &t : totals)
        bottom = qMax(bottom, t.y + 7);
    return bottom;
}
}  // namespace

Layout::Layout(const Design &design, QObject *parent) : report::Layout(parent), m_printDate(design.printDate)
{
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    setJobName(design.title);
    setDefaultFont({kData, 14});

    // The title takes the first 10 and a subtitle 8 more, so the head lines start at 10 or 18.
    // With a subtitle and two head lines the band is 18 + 8 + 12 = 38 high.
    const double linesAt = design.subtitle.isEmpty() ? 10 : 18;
    auto &head = pageHeader(linesAt + 8 + 6 * design.headLines.size());
    head.text(QStringLiteral("title"), {0, 0, kWidth, 10}, design.title).centred().withFont({kCaptions, 18, true});
    if (!design.subtitle.isEmpty())
        head.text(QStringLiteral("subtitle"), {0, 10, kWidth, 8}, design.subtitle)
            .centred()
            .withFont({kCaptions, design.subtitlePt});
    const double rightY = design.subtitle.isEmpty() ? 10 : 18;
    // The item is made empty here; beforeGeneration() finds it by this name and fills it in.
    if (design.printDate)
        head.text(QStringLiteral("printDate"), {kWidth - 60, rightY, 60, 7}, QString()).right();
    if (design.pageNumberInHeader)
        addPageNumber(head, rightY);
    for (int i = 0; i < design.headLines.size(); ++i) {
        const auto &[caption, value] = design.headLines.at(i);
        const double y = linesAt + 6 * i;
        // A caption without a value runs across the line but stops 40 short of the right edge, as
        // a value does, which leaves room for the page number there.
        head.text(QStringLiteral("headCaption%1").arg(i), {0, y, value.isEmpty() ? kWidth - 40 : 50, 6}, caption)
            .withFont({kCaptions, 14});
        if (!value.isEmpty())
            head.text(QStringLiteral("headValue%1").arg(i), {50, y, kWidth - 90, 6}, value);
    }

    auto &header = columnHeader(9);
    header.line(QStringLiteral("ruleAbove"), {0, 0, kWidth, 1});
    auto &line = detail(6);
    // The number fills the first 10 of the row and the columns are not shifted for it, so a design
    // that turns it on starts its columns at 10.
    if (design.runningNumber) {
        header.text(QStringLiteral("h_no"), {0, 1, 10, 7}, QStringLiteral("ที่")).withFont({kCaptions, 14});
        line.computed(QStringLiteral("no"), {0, 0, 10, 6},
                      [](const report::Context &c) { return QString::number(c.rowNumber); });
    }
    for (const Column &c : design.columns) {
        header.text(QStringLiteral("h_") + c.field, {c.x, 1, c.width, 7}, c.caption)
            .align(c.alignment | Qt::AlignTop)
            .withFont({kCaptions, 14});
        if (c.text.isEmpty())
            line.field(c.field, {c.x, 0, c.width, 6}, c.field, c.mask).align(c.alignment | Qt::AlignTop);
        else
            line.text(c.field, {c.x, 0, c.width, 6}, c.text).align(c.alignment | Qt::AlignTop);
    }
    header.line(QStringLiteral("ruleBelow"), {0, 8, kWidth, 1});

    if (!design.totals.isEmpty()) {
        const double bottom = bottomOf(design.totals);
        auto &sum = summary(bottom + 1);
        sum.line(QStringLiteral("sumAbove"), {0, 0, kWidth, 1});
        addTotals(sum, design.totals);
        sum.line(QStringLiteral("sumBelow"), {0, bottom, kWidth, 1});
    }

    // At least 8 high, so that the note and the page number, 6 high from 1, fit when there are no
    // footer totals.
    auto &foot = pageFooter(qMax(8.0, bottomOf(design.footerTotals) + 1));
    addTotals(foot, design.footerTotals);
    if (design.footerRule)
        foot.line(QStringLiteral("footRule"), {0, 0, kWidth, 1});
    if (!design.footerNote.isEmpty())
        foot.text(QStringLiteral("footerNote"), {0, 1, 140, 6}, design.footerNote).withFont({kCaptions, 14});
    if (design.pageNumberInFooter)
        addPageNumber(foot, 1);
}

// The date is taken as the report is generated, not when the layout was made.
void Layout::beforeGeneration()
{
    if (m_printDate)
        if (report::Item *date = item(QStringLiteral("printDate")))
            date->text = ThaiDateText(Clock::today());
}

}  // namespace ProductList
