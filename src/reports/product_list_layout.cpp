#include "reports/product_list_layout.h"

#include "common/kelufunc.h"
#include "platform/clock.h"

namespace ProductList {

namespace {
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

Layout::Layout(const Design &design, QObject *parent) : report::Layout(parent), m_printDate(design.printDate)
{
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    setJobName(design.title);
    setDefaultFont({kData, 14});

    auto &head = pageHeader(design.subtitle.isEmpty() ? 18 : 26);
    head.text(QStringLiteral("title"), {0, 0, kWidth, 10}, design.title).centred().withFont({kCaptions, 18, true});
    if (!design.subtitle.isEmpty())
        head.text(QStringLiteral("subtitle"), {0, 10, kWidth, 8}, design.subtitle)
            .centred()
            .withFont({kCaptions, design.subtitlePt});
    const double rightY = design.subtitle.isEmpty() ? 10 : 18;
    if (design.printDate)
        head.text(QStringLiteral("printDate"), {kWidth - 60, rightY, 60, 7}, QString()).right();
    if (design.pageNumberInHeader)
        addPageNumber(head, rightY);

    auto &header = columnHeader(9);
    header.line(QStringLiteral("ruleAbove"), {0, 0, kWidth, 1});
    auto &line = detail(6);
    if (design.runningNumber) {
        header.text(QStringLiteral("h_no"), {0, 1, 10, 7}, QStringLiteral("ที่")).withFont({kCaptions, 14});
        line.computed(QStringLiteral("no"), {0, 0, 10, 6},
                      [](const report::Context &c) { return QString::number(c.rowNumber); });
    }
    for (const Column &c : design.columns) {
        header.text(QStringLiteral("h_") + c.field, {c.x, 1, c.width, 7}, c.caption)
            .align(c.alignment | Qt::AlignTop)
            .withFont({kCaptions, 14});
        line.field(c.field, {c.x, 0, c.width, 6}, c.field, c.mask).align(c.alignment | Qt::AlignTop);
    }
    header.line(QStringLiteral("ruleBelow"), {0, 8, kWidth, 1});

    if (!design.totals.isEmpty()) {
        double bottom = 0;
        for (const Total &t : design.totals)
            bottom = qMax(bottom, t.y + 7);
        auto &sum = summary(bottom + 1);
        sum.line(QStringLiteral("sumAbove"), {0, 0, kWidth, 1});
        for (const Total &t : design.totals) {
            if (!t.caption.isEmpty())
                sum.text(QStringLiteral("c_") + t.name, {t.captionX, t.y, t.captionWidth, 6}, t.caption)
                    .withFont({kCaptions, 14});
            sum.text(t.name, {t.x, t.y, t.width, 6}, t.text).right();
        }
        sum.line(QStringLiteral("sumBelow"), {0, bottom, kWidth, 1});
    }

    auto &foot = pageFooter(8);
    if (design.footerRule)
        foot.line(QStringLiteral("footRule"), {0, 0, kWidth, 1});
    if (!design.footerNote.isEmpty())
        foot.text(QStringLiteral("footerNote"), {0, 1, 140, 6}, design.footerNote).withFont({kCaptions, 14});
    if (design.pageNumberInFooter)
        addPageNumber(foot, 1);
}

void Layout::beforeGeneration()
{
    if (m_printDate)
        if (report::Item *date = item(QStringLiteral("printDate")))
            date->text = ThaiDateText(Clock::today());
}

}  // namespace ProductList
