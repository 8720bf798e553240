/*
 * Lays out the counter slip once in the constructor and fills it in at print time in prepare().
 * The declare methods place named items in a top band, a line band and a summary band, measured
 * from the strip width so that one layout serves both papers. prepare() then finds those items by
 * name and sets their text from the document's header row, the settings and the two cash figures
 * held since construction. The item lines are not filled there: their fields name the columns they
 * show.
 */
#include "pos/pos_slip.h"

#include "common/app_state.h"
#include "common/money.h"
#include "platform/clock.h"
#include "platform/files.h"

using report::FontSpec;

namespace {

// Captions and names print in kText through the default font; line amounts and summary figures
// switch to kFigures.
const FontSpec kText{QStringLiteral("EucrosiaUPC"), 12};
const FontSpec kFigures{QStringLiteral("CordiaUPC"), 12};
const QString kLineMask = QStringLiteral("###,###,##0.00");
const QString kClosing = QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >");
constexpr double kRow = 5.0;

// Indexed by int(variant), so the order has to follow the Variant enum: Detail25 is 0 and Sum is
// 3.
const char *const kClassNames[] = {"tPos_Slip_Detail25", "tPos_Slip_Sum25", "tPos_Slip_Detail", "tPos_Slip_Sum"};

// Header sums and cash figures go through Money for their grouping, while the line amounts are
// formatted by kLineMask.
QString figure(double v) { return Money::fromDouble(v).grouped(); }

} // namespace

// threeInch() reads m_variant inside the initialiser list, which works because m_variant is
// declared before m_strip. The cash received and the change are copied here, so a later change to
// App does not reach a slip already built.
PosSlip::PosSlip(const PrintRequest &request, Variant variant, QObject *parent)
    : DocumentLayout(request, QLatin1String(kClassNames[int(variant)]), parent), m_variant(variant),
      m_strip(threeInch() ? kStrip3 : kStrip25), m_cashIn(App.PosCashIn), m_change(App.PosChange)
{
    setDefaultFont(kText);
    // The detailed slip needs 10 mm more for its column captions, which end at 28.5 + 5 = 33.5;
    // without them the last item is the rule ending at 27.5.
    declareTop(detailed() ? title(43.0) : pageHeader(33.0));
    if (detailed())
        declareLines();
    declareSummary();
}

void PosSlip::declareTop(report::Band &h)
{
    const double w = m_strip;
    h.image(QStringLiteral("logo"), {0, 0, 12.7, 12.7});
    h.text(QStringLiteral("number"), {w - 32, 0, 32, kRow}, {}).right();
    h.text(QStringLiteral("date"), {w - 32, kRow, 32, kRow}, {}).right();
    if (detailed())
        h.text(QStringLiteral("time"), {w - 32, 2 * kRow, 32, kRow}, {}).right();
    h.text(QStringLiteral("ofName"), {0, 13.5, w, kRow}, {});
    h.line(QStringLiteral("rule1"), {0, 19.0, w, 1.0});
    h.text(QStringLiteral("capCustomer"), {0, 20.5, 10, kRow}, QStringLiteral("ลูกค้า"));
    h.text(QStringLiteral("custName"), {10.5, 20.5, w - 10.5, kRow}, {});
    h.line(QStringLiteral("rule2"), {0, 26.5, w, 1.0});
    if (!detailed())
        return;
    h.text(QStringLiteral("colQty"), {0, 28.5, 9, kRow}, QStringLiteral("จำนวน"));
    // The name column gets what the other two leave: on the 48.3 strip it is 18.3 wide and runs
    // from 9.5 to 27.8, half a millimetre short of the amount at 28.3. declareLines() repeats
    // these boxes, so change both together.
    h.text(QStringLiteral("colName"), {9.5, 28.5, w - 30, kRow}, QStringLiteral("รายการ"));
    h.text(QStringLiteral("colAmount"), {w - 20, 28.5, 20, kRow}, QStringLiteral("จำนวนเงิน")).right();
}

void PosSlip::declareLines()
{
    const double w = m_strip;
    auto &d = detail(kRow);
    d.field(QStringLiteral("qty"), {0, 0, 9, kRow}, QStringLiteral("PRO_QTY"));
    d.field(QStringLiteral("name"), {9.5, 0, w - 30, kRow}, QStringLiteral("PRO_NAME"));
    d.field(QStringLiteral("amount"), {w - 20, 0, 20, kRow}, QStringLiteral("PRICE"), kLineMask).right().withFont(kFigures);
}

void PosSlip::declareSummary()
{
    const double w = m_strip;
    struct Row {
        const char *caption, *captionText, *figureName;
    };
    const std::vector<Row> rows = detailed() ? std::vector<Row>{{"capTotal", "รวมเงิน", "total"},
                                                                {"capSecond", "ส่วนลด", "second"},
                                                                {"capSum", "เป็นเงิน", "sumTotal"},
                                                                {"capCashIn", "รับมา", "cashIn"},
                                                                {"capChange", "เงินทอน", "change"}}
                                             : std::vector<Row>{{"capSum", "รวมเงิน", "sumTotal"},
                                                                {"capCashIn", "รับมา", "cashIn"},
                                                                {"capChange", "เงินทอน", "change"}};
    // One row more than the table, for the closing text. Five rows give 2 + 5 × 6 = 32, and the
    // closing line then runs from 26.5 to 31.5.
    auto &s = summary(2.0 + kRow * double(rows.size() + 1));
    s.line(QStringLiteral("summaryRule"), {0, 0, w, 1.0});
    double y = 1.5;
    for (const Row &r : rows) {
        // The captions are Thai and need decoding as UTF-8; the item names are plain ASCII.
        s.text(QLatin1String(r.caption), {0, y, 20, kRow}, QString::fromUtf8(r.captionText));
        s.text(QLatin1String(r.figureName), {w - 28, y, 28, kRow}, {}).right().withFont(kFigures);
        y += kRow;
    }
    s.text(QStringLiteral("closing"), {0, y, w, kRow}, kClosing).centred();
}

void PosSlip::prepare()
{
    const DocumentData &d = data();
    report::PageSetup page = report::PageSetup::letter();
    // Only the 3-inch papers take their margins from the settings.
    if (threeInch())
        page.margins = QMarginsF(d.settings.number(QStringLiteral("PRN_LEFT")), d.settings.number(QStringLiteral("PRN_TOP")), 0, 0);
    setPage(page);

    item(QStringLiteral("logo"))->imagePath = Files::join(App.AppPath, QStringLiteral("logo.bmp"));
    show({"logo"}, setting(QStringLiteral("LINE4")) == QLatin1String("1"));
    setText("ofName", setting(QStringLiteral("OF_NAME")));

    const report::Row &h = d.header;
    setText("number", h.text(QStringLiteral("INV_NO")));
    setText("date", h.text(QStringLiteral("INV_DATE")));
    setText("time", Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    setText("custName", h.text(QStringLiteral("CUST_NAME")));

    // A sale of the flat-rate kind has its cash discount; a VAT sale its tax.
    const bool flatRate = h.text(QStringLiteral("INV_NO")).mid(4, 1) == QLatin1String("1");
    // The fifth character of the number decides, since mid() counts from 0: ABCD1007 prints
    // DISCOUNT, ABCD2007 prints TAX. A number shorter than five characters counts as a VAT sale.
    // This replaces the caption set in declareSummary().
    setText("capSecond", flatRate ? QStringLiteral("ส่วนลด") : QStringLiteral("ภาษี"));
    setText("second", figure(h.number(flatRate ? QStringLiteral("DISCOUNT") : QStringLiteral("TAX"))));
    setText("total", figure(h.number(QStringLiteral("TOTAL"))));
    setText("sumTotal", figure(h.number(QStringLiteral("SUM_TOTAL"))));
    setText("cashIn", figure(m_cashIn));
    setText("change", figure(m_change));
}
