/*
 * Lays out the stock card once, in the constructor, from the values in Head and the field names of
 * the movement rows. The header texts are fixed at that point, while the page number and the
 * detail fields are filled in during printing. The opening balance belongs to the page header and
 * the running balance to the rows, which must bring it ready calculated. Header and detail share
 * their column edges, so a change to one has to be made in the other.
 */
#include "reports/stock_card_layout.h"

#include "common/kelufunc.h"
#include "platform/clock.h"

namespace {
// Shared by the opening balance and the three quantity columns so that their decimals line up: 0
// prints as 0.00 and 1234.5 as 1,234.50.
const QString kMask = QStringLiteral("###,###,##0.00");
}

StockCardLayout::StockCardLayout(const Head &h, QObject *parent) : report::Layout(parent)
{
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    // The usable width is the page less the left and right margins of 10 each: a letter page of
    // 215.9 leaves 195.9. If the margins change, the 20 has to change with them.
    const double w = page().size.width() - 20;
    setJobName(QStringLiteral("รายงานสินค้าและวัตถุดิบ"));
    setDefaultFont({QStringLiteral("EucrosiaUPC"), 14});

    // The lowest header items start at 71 and are 6 high, so they end at 77, just inside the 78
    // reserved here. Further lines need a greater height.
    auto &head = pageHeader(78);
    head.text(QStringLiteral("title"), {0, 0, w, 9}, QStringLiteral("รายงานสินค้าและวัตถุดิบ")).centred().pt(18).bold();
    head.text(QStringLiteral("today"), {w - 40, 0, 40, 6}, ThaiDateText(Clock::today())).right();
    // The date is read by position as day, month and year: "15/03/2545" gives month "03" and year
    // "2545". An empty text gives two blanks, since mid() past the end returns an empty string.
    head.text(QStringLiteral("month"), {0, 10, w, 6},
              QStringLiteral("เดือนภาษี  ") + h.firstDate.mid(3, 2) + QStringLiteral("    ปี  ") + h.firstDate.mid(6, 4))
        .centred();
    head.text(QStringLiteral("operator"), {0, 17, w, 6},
              QStringLiteral("ชื่อผู้ประกอบการ ..........................................................."));
    head.text(QStringLiteral("officeCaption"), {0, 23, 40, 6}, QStringLiteral("ชื่อสถานประกอบการ  "));
    head.text(QStringLiteral("officeName"), {40, 23, 100, 6}, h.officeName);
    head.text(QStringLiteral("taxIdCaption"), {140, 17, w - 140, 6}, QStringLiteral("เลขประจำตัวผู้เสียภาษี"));
    head.text(QStringLiteral("taxId"), {140, 23, w - 140, 6}, h.taxId);
    head.text(QStringLiteral("branchCaption"), {0, 29, 50, 6}, QStringLiteral("สำนักงานใหญ่     สาขาที่"));
    head.text(QStringLiteral("branch"), {50, 29, 20, 6}, QStringLiteral("0"));
    head.text(QStringLiteral("productCaption"), {0, 35, 35, 6}, QStringLiteral("ชื่อสินค้า/วัตถุดิบ"));
    head.text(QStringLiteral("productName"), {35, 35, 120, 6}, h.productName);
    head.text(QStringLiteral("kind"), {0, 41, 140, 6},
              QStringLiteral("ชนิด/ขนาด   .....................................        ปริมาณนับ    ................."));
    head.text(QStringLiteral("unit"), {140, 41, 40, 6}, h.unit);
    head.text(QStringLiteral("pageCaption"), {w - 36, 47, 15, 6}, QStringLiteral("หน้า")).right();
    // Worked out by a function because the number differs from page to page, unlike the other
    // header texts. The caption before it ends at w - 21, one unit to the left.
    head.computed(QStringLiteral("page"), {w - 20, 47, 20, 6}, [](const report::Context &c) { return QString::number(c.page); });

    head.line(QStringLiteral("rule1"), {0, 54, w, 1});
    head.text(QStringLiteral("h_inv_no"), {0, 56, 34, 12}, QStringLiteral("เลขใบสำคัญ")).bold();
    head.text(QStringLiteral("h_inv_date"), {34, 56, 26, 12}, QStringLiteral("วัน เดือน ปี")).bold();
    // Spans the three columns of 30 below it, from 60 to 150. The remarks start at 152, which
    // keeps them clear of the right-aligned balance.
    head.text(QStringLiteral("h_quantity"), {60, 56, 90, 6}, QStringLiteral("ปริมาณสินค้า วัตถุดิบ")).centred().bold();
    head.text(QStringLiteral("h_min"), {60, 62, 30, 6}, QStringLiteral("รับ")).right().bold();
    head.text(QStringLiteral("h_mout"), {90, 62, 30, 6}, QStringLiteral("จ่าย")).right().bold();
    head.text(QStringLiteral("h_mbalance"), {120, 62, 30, 6}, QStringLiteral("คงเหลือ")).right().bold();
    head.text(QStringLiteral("h_note"), {152, 56, w - 152, 12}, QStringLiteral("หมายเหตุ")).bold();
    head.line(QStringLiteral("rule2"), {0, 69, w, 1});
    // Stands in the page header, so the same opening amount is printed on every page. It sits at
    // 120 with a width of 30, directly above the running balance.
    head.text(QStringLiteral("openingDate"), {34, 71, 26, 6}, h.startDate);
    head.text(QStringLiteral("opening"), {120, 71, 30, 6}, report::formatNumber(h.opening, kMask)).right();
    head.text(QStringLiteral("openingNote"), {152, 71, w - 152, 6}, QStringLiteral("ยอดยกมา"));

    // The left edges and widths repeat those of the headings above. The balance is printed as the
    // row gives it; nothing is added up here.
    auto &line = detail(6);
    line.field(QStringLiteral("inv_no"), {0, 0, 34, 6}, QStringLiteral("inv_no"));
    line.field(QStringLiteral("inv_date"), {34, 0, 26, 6}, QStringLiteral("inv_date"));
    line.field(QStringLiteral("min"), {60, 0, 30, 6}, QStringLiteral("min"), kMask).right();
    line.field(QStringLiteral("mout"), {90, 0, 30, 6}, QStringLiteral("mout"), kMask).right();
    line.field(QStringLiteral("mbalance"), {120, 0, 30, 6}, QStringLiteral("mbalance"), kMask).right();
    line.field(QStringLiteral("cust_name"), {152, 0, w - 152, 6}, QStringLiteral("cust_name"));

    pageFooter(4).line(QStringLiteral("rule"), {0, 1, w, 1});
}
