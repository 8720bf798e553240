/*
 * Lays out and fills the full-page document. The constructor declares three bands of named items,
 * and prepare() later puts the figures, addresses and titles into them by those names. Visibility
 * is decided in layers, titles first, then stationery, then the document set, and each later layer
 * overrides the one before. beforeRow() resizes the line band for the row about to print. The
 * first-column choice, fixed at construction, also selects fonts, a quantity total and one
 * exception in the titles.
 */
#include "layouts/tprndo8.h"

#include "common/app_state.h"

using report::FontSpec;

namespace {

const FontSpec kText{QStringLiteral("EucrosiaUPC"), 14};
const FontSpec kFigure{QStringLiteral("CordiaUPC"), 14};
// Windows colour values hold blue in the high byte and red in the low one: 8421440 is 0x808040, so
// the conversion gives red 64, green 128, blue 128.
const QColor kBox = QColor::fromRgb(report::rgbFromWindowsColor(TPrnDO8::kBoxColour));

// These lists are the groups that applyStationery() and applyDocumentSet() switch together. The
// strings are lookup keys and must match the item names used in the declare methods.
const char *const kHeaderCaptions[] = {"capCustNo", "capCustName", "capAddress", "capRef", "capDate",
                                       "capNo",     "capSale",     "capTerm",    "capDue"};
const char *const kColumnTitles[] = {"colCode", "colName", "colQty", "colUnit", "colPrice", "colDisc", "colAmount"};
const char *const kTotalsCaptions[] = {"capSum", "taxCaption", "capDiscount", "capAfter", "capGrand"};
const char *const kSignatureLines[] = {"sigLine1", "sigLine2", "sigLine3", "sigLine4"};
const char *const kFrames[] = {"box1", "box2", "vrule", "footRule", "totalBox"};

// The item names of one of the lists above.
template <std::size_t N> QList<const char *> names(const char *const (&list)[N])
{
    // N is deduced from the array, so a list can grow without a count to maintain. Just the
    // pointers are copied, which is fine because they point to string literals.
    return QList<const char *>(list, list + N);
}

} // namespace

TPrnDO8::TPrnDO8(const PrintRequest &request, QObject *parent) : TPrnDO8(request, FirstColumn::ProductCode, parent) {}

// m_firstColumn has to be set before declare() runs, because the header, line and footer
// declarations all branch on it. The object name passed to the base follows the same choice.
TPrnDO8::TPrnDO8(const PrintRequest &request, FirstColumn firstColumn, QObject *parent)
    : DocumentLayout(request,
                     firstColumn == FirstColumn::ProductCode ? QStringLiteral("TPrnDO8") : QStringLiteral("TPrnDO9"), parent),
      m_firstColumn(firstColumn)
{
    setDefaultFont(kText);
    declare();
}

void TPrnDO8::declare()
{
    declarePageHeader();
    declareLines();
    declarePageFooter();
}

void TPrnDO8::declarePageHeader()
{
    // The lowest item, box2, ends at 77.8 + 12.4 = 90.2, just inside the band height of 91.0.
    auto &h = pageHeader(91.0);
    h.image(QStringLiteral("logo"), {3.4, 4.5, 15.9, 15.9});
    h.text(QStringLiteral("title"), {59.0, 2.4, 82.8, 7.0}, QStringLiteral("ใบส่งของชั่วคราว")).centred().pt(18).bold();
    h.text(QStringLiteral("subtitle"), {59.0, 9.0, 82.8, 5.0}, {}).centred().pt(12);
    h.text(QStringLiteral("room"), {150.0, 2.4, 47.1, 7.0}, {}).right().pt(18).bold();
    h.text(QStringLiteral("ofName"), {22.2, 14.6, 180.0, 7.5}, {}).pt(18);
    h.text(QStringLiteral("ofAddress"), {2.6, 22.8, 200.0, 6.0}, {});
    h.text(QStringLiteral("ofContact"), {2.6, 28.6, 200.0, 6.0}, {});
    h.text(QStringLiteral("taxLine"), {2.6, 34.7, 200.0, 5.0}, {}).pt(12);

    h.box(QStringLiteral("box1"), {1.6, 40.2, 202.4, 32.8}, kBox);
    // The item is 2 wide and starts 1 to the left, so its middle lies on x = 133.9, the divide
    // between the customer and document halves of box1.
    h.line(QStringLiteral("vrule"), {133.9 - 1, 40.2, 2, 32.8}, report::LineDirection::Vertical).inColor(kBox);
    struct Pair {
        const char *caption, *text, *value;
        double x, y, captionWidth, valueWidth;
    };
    // Each value starts where its caption ends, for example 3.5 + 20 = 23.5 for custNo. Rows are
    // 6.2 apart, and the left half skips the row at 60.1 for the second address line.
    const Pair pairs[] = {
        {"capCustNo", "รหัสลูกค้า", "custNo", 3.5, 41.5, 20, 108},
        {"capCustName", "ชื่อลูกค้า", "custName", 3.5, 47.7, 20, 108},
        {"capAddress", "ที่อยู่", "custAdd1", 3.5, 53.9, 20, 108},
        {"capRef", "อ้างถึง", "ref", 3.5, 66.3, 20, 108},
        {"capDate", "วันที่", "date", 135.5, 41.5, 27, 40},
        {"capNo", "เลขที่", "number", 135.5, 47.7, 27, 40},
        {"capSale", "พนักงานขาย", "saleNo", 135.5, 53.9, 27, 40},
        {"capTerm", "กำหนดชำระเงิน", "term", 135.5, 60.1, 27, 40},
        {"capDue", "วันครบกำหนด", "dueDate", 135.5, 66.3, 27, 40},
    };
    for (const Pair &p : pairs) {
        h.text(QLatin1String(p.caption), {p.x, p.y, p.captionWidth, 6.0}, QString::fromUtf8(p.text)).bold();
        h.text(QLatin1String(p.value), {p.x + p.captionWidth, p.y, p.valueWidth, 6.0}, {});
    }
    // The second address line has no caption, so it is declared apart from the table, at the 23.5
    // where the other left-hand values begin.
    h.text(QStringLiteral("custAdd2"), {23.5, 60.1, 108, 6.0}, {});

    h.box(QStringLiteral("box2"), {1.6, 77.8, 202.4, 12.4}, kBox);
    const bool numbered = m_firstColumn == FirstColumn::RowNumber;
    struct Title {
        const char *name, *text;
        double x, w;
        Qt::Alignment align;
    };
    // The x and width of each title equal those of its field in declareLines(); a column has to be
    // moved in both places to stay aligned.
    const Title titles[] = {
        {"colCode", numbered ? "ลำดับที่" : "รหัสสินค้า", 1.1, 30.7, Qt::AlignHCenter},
        {"colName", "รายการ", 32.3, 77.8, Qt::AlignHCenter},
        {"colQty", "จำนวน", 110.6, 18.3, Qt::AlignHCenter},
        {"colUnit", "หน่วย", 130.2, 16.9, Qt::AlignHCenter},
        {"colPrice", "ราคา/หน่วย", 148.2, 19.6, Qt::AlignHCenter},
        {"colDisc", "ลด%", 170.4, 7.4, Qt::AlignHCenter},
        {"colAmount", "จำนวนเงิน", 180.4, 21.7, Qt::AlignHCenter},
    };
    for (const Title &t : titles)
        h.text(QLatin1String(t.name), {t.x, 81.0, t.w, 6.0}, QString::fromUtf8(t.text)).bold().align(t.align | Qt::AlignTop);
}

void TPrnDO8::declareLines()
{
    // Row-number pages print their figures in the text face.
    const FontSpec figure = m_firstColumn == FirstColumn::RowNumber ? kText : kFigure;
    // 6.6 is the height of a row without attribute lines; beforeRow() sets the height anew for
    // each row.
    auto &d = detail(6.6);
    // Both branches declare an item called "code" in the same place. Only its source differs: the
    // PRO_NO column, or the row number that the report context supplies.
    if (m_firstColumn == FirstColumn::ProductCode)
        d.field(QStringLiteral("code"), {1.1, 0, 30.7, 6.0}, QStringLiteral("PRO_NO")).centred();
    else
        d.computed(QStringLiteral("code"), {1.1, 0, 30.7, 6.0},
                   [](const report::Context &c) { return QString::number(c.rowNumber); })
            .centred();
    d.field(QStringLiteral("name"), {32.3, 0, 77.8, 6.0}, QStringLiteral("PRO_NAME"));
    d.field(QStringLiteral("qty"), {110.6, 0, 18.3, 6.0}, QStringLiteral("PRO_QTY"), QStringLiteral("###,###,##0.00"))
        .centred().withFont(figure);
    d.field(QStringLiteral("unit"), {130.2, 0, 16.9, 6.0}, QStringLiteral("PRO_UNIT")).centred();
    d.field(QStringLiteral("unitPrice"), {148.2, 0, 19.6, 6.0}, QStringLiteral("UNIT_PRICE"),
            QStringLiteral("##,###,##0.00"))
        .right().withFont(figure);
    d.field(QStringLiteral("lineDiscount"), {170.4, 0, 7.4, 6.0}, QStringLiteral("DISCOUNT")).centred().withFont(figure);
    d.field(QStringLiteral("amount"), {180.4, 0, 21.7, 6.0}, QStringLiteral("PRICE"), QStringLiteral("###,###,##0.00"))
        .right().withFont(figure);
    // The two attribute lines lie below the 6.6 of a plain row, the second one entirely and the
    // first from 5.8 on, so they need the taller band that beforeRow() gives them.
    d.field(QStringLiteral("attrib1"), {32.3, 5.8, 77.8, 6.0}, QStringLiteral("ATTRIB"));
    d.field(QStringLiteral("attrib2"), {32.3, 11.6, 77.8, 6.0}, QStringLiteral("ATTRIB2"));
}

void TPrnDO8::declarePageFooter()
{
    const bool numbered = m_firstColumn == FirstColumn::RowNumber;
    const FontSpec figure = numbered ? kText : kFigure;
    auto &f = pageFooter(81.8);
    f.line(QStringLiteral("footRule"), {1.6, 0, 202.4, 1.0}).inColor(kBox);

    // This is the designed wording; applyTitles() replaces it for the kinds that carry their own
    // statement.
    f.text(QStringLiteral("statement"), {2.6, 2.0, 110, 6.0}, QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"));
    declarePaymentBlock(f, 2.6, 8.5);

    // The numbered page alone totals the quantities. addSum() registers PRO_QTY under the key
    // "qty", which the lambda reads back through sum(), so the two keys must agree. The 'g' format
    // with 15 digits drops trailing zeros: 3 prints as 3 and 2.50 as 2.5.
    if (numbered) {
        f.text(QStringLiteral("capQty"), {98.0, 2.0, 18, 6.0}, QStringLiteral("รวมจำนวน")).bold();
        f.computed(QStringLiteral("qtySum"), {116.0, 2.0, 14, 6.0}, [this](const report::Context &) {
            return QString::number(sum(QStringLiteral("qty")), 'g', 15);
        }).right();
        f.text(QStringLiteral("capQtyUnit"), {131.0, 2.0, 10, 6.0}, QStringLiteral("หน่วย")).bold();
        addSum(QStringLiteral("qty"), QStringLiteral("PRO_QTY"));
    }

    const FontSpec caption = kText.withSize(16).asBold();
    f.text(QStringLiteral("capSum"), {142.0, 2.0, 35.0, 7.0}, QStringLiteral("รวมเงิน ")).withFont(caption).right();
    f.text(QStringLiteral("sum"), {177.0, 2.0, 25.7, 7.0}, {}).right().withFont(figure);
    f.text(QStringLiteral("capDiscount"), {142.0, 9.0, 35.0, 7.0}, QStringLiteral("ส่วนลด")).withFont(caption).right();
    f.text(QStringLiteral("discount"), {177.0, 9.0, 25.7, 7.0}, {}).right().withFont(figure);
    f.text(QStringLiteral("capAfter"), {132.0, 16.0, 45.0, 7.0}, QStringLiteral("ราคาหลังหักส่วนลด")).withFont(caption).right();
    f.text(QStringLiteral("afterDiscount"), {177.0, 16.0, 25.7, 7.0}, {}).right().withFont(figure);
    f.text(QStringLiteral("taxCaption"), {142.0, 23.0, 20.0, 7.0}, QStringLiteral("ภาษี")).withFont(caption).right();
    f.text(QStringLiteral("taxRate"), {162.5, 23.0, 8.0, 7.0}, {})
        .right().withFont(numbered ? FontSpec{QStringLiteral("JasmineUPC"), 14} : kFigure);
    // The percent sign starts hidden. applyTitles() shows it for Tax::Vat, and where that method
    // returns early it stays as declared here.
    f.text(QStringLiteral("taxSign"), {171.0, 23.0, 5.0, 7.0}, QStringLiteral("%")).withFont(caption).hidden();
    f.text(QStringLiteral("vat"), {177.0, 23.0, 25.7, 7.0}, {}).right().withFont(figure);

    f.box(QStringLiteral("totalBox"), {1.6, 39.2, 201.9, 9.5}, kBox);
    f.text(QStringLiteral("words"), {3.5, 40.6, 125.0, 7.0}, {}).italic();
    f.text(QStringLiteral("capGrand"), {130.0, 40.6, 46.0, 7.0}, QStringLiteral("รวมเงินทั้งสิ้น")).withFont(caption).right();
    f.text(QStringLiteral("grandTotal"), {177.0, 40.6, 25.7, 7.0}, {}).right().withFont(figure.asBold());

    struct Signature {
        const char *caption, *text, *line;
        double x;
    };
    // sigLine3 belongs to the collector, which applyTitles() switches separately from the other
    // three signatures; reordering the line names would hide the wrong line.
    const Signature signatures[] = {
        {"capReceiver", "ผู้รับของ", "sigLine1", 5.3},
        {"capSender", "ผู้ส่งของ", "sigLine2", 55.6},
        {"capCollector", "ผู้รับเงิน", "sigLine3", 107.2},
        {"capManager", "ผู้จัดการ", "sigLine4", 158.5},
    };
    for (const Signature &s : signatures) {
        f.line(QLatin1String(s.line), {s.x, 66.0, 42.0, 1.0});
        f.text(QLatin1String(s.caption), {s.x, 68.0, 42.0, 6.0}, QString::fromUtf8(s.text)).centred();
    }
}

// Fills the declared items from the request, the document data and the settings. The calls that
// change visibility depend on their order, while the plain setText() calls do not.
void TPrnDO8::prepare()
{
    const PrintRequest &r = request();
    const DocumentData &d = data();

    setLetterPage(printCopy());

    // The file name is appended without a separator, so AppPath has to end in one.
    item(QStringLiteral("logo"))->imagePath = App.AppPath + QStringLiteral("logo.bmp");

    const DocumentFigures figures = DocumentFigures::of(d, r.kind);
    // The tax amount is printed for kinds 2 and 4 and left blank for the others. This is
    // independent of the tax rate and percent sign, which applyTitles() controls.
    const bool vatKind = r.kind == 2 || r.kind == 4;
    setText("sum", FigureText(figures.sum));
    // A discount of zero or less prints as an empty field rather than 0.00, while the sum after
    // discount is printed regardless.
    setText("discount", figures.discount > 0 ? FigureText(figures.discount) : QString());
    setText("afterDiscount", FigureText(figures.afterDiscount));
    setText("vat", vatKind ? FigureText(figures.vat) : QString());
    setText("grandTotal", FigureText(figures.grandTotal));
    // The words are made from the same grandTotal as the figure, so the two cannot disagree.
    setText("words", AmountInWords(figures.grandTotal));

    setText("room", RoomLabel(accessoryName(), r.roomNo));
    setText("number", DocumentNumberLabel(r.docNo));

    // Titles must come before stationery. For kind 2, sub-kind 2, applyTitles() shows the percent
    // sign and all signature lines; with LINE1 "0" applyStationery() then hides them, and in the
    // reverse order they would reappear.
    applyTitles(r.kind, r.subKind);
    applyStationery(setting(QStringLiteral("LINE1")));
    // Runs last so that sub-kind 0 loses its frames, titles and captions even when LINE1 is "1"
    // and applyStationery() has just shown them.
    if (r.subKind == 0)
        applyDocumentSet();

    // Only the exact value "0" turns the logo off; an empty or different setting shows it.
    const bool logo = setting(QStringLiteral("LINE4")) != QLatin1String("0");
    show({"logo"}, logo);
    // With the logo, which ends at 3.4 + 15.9 = 19.3, the office name starts at 22.2. Without it
    // the name moves to 2.6, in line with the address below; moveLeft() keeps the width.
    item(QStringLiteral("ofName"))->rect.moveLeft(logo ? 22.2 : 2.6);
    setText("ofName", setting(QStringLiteral("OF_NAME")));
    setText("ofAddress", OfficeAddressLine(d));
    setText("ofContact", OfficeContactLine(d));
    setText("taxLine", TaxIdLine(d));

    const report::Row &h = d.header;
    setText("custNo", h.text(QStringLiteral("CUST_NO")));
    setText("custName", h.text(QStringLiteral("CUST_NAME")));
    setText("custAdd1", PartnerAddressLine1(d.partner));
    setText("custAdd2", PartnerAddressLine2(d.partner));
    setText("ref", h.text(QStringLiteral("REF_ORDER")));
    setText("saleNo", h.text(QStringLiteral("SALE_NO")));
    setText("term", h.text(QStringLiteral("CUST_CRE")));
    setText("dueDate", h.text(QStringLiteral("DUE_DATE")));
    // Without a header row the rate stays empty instead of printing a misleading 0. Otherwise 7
    // prints as 7 and 7.5 as 7.5.
    setText("taxRate", h.isEmpty() ? QString() : QString::number(h.number(QStringLiteral("TAX_RATE")), 'g', 15));

    setText("date", DocumentDateLabel(r.subKind, h));
    // This setting covers the two date values; their captions follow the stationery groups
    // instead.
    const bool dates = setting(QStringLiteral("HIDE_DATE")) != QLatin1String("0");
    show({"date", "dueDate"}, dates);
}

// Picks one Row for the kind and sub-kind and then applies it item by item. In a Row, nullptr
// leaves the designed text alone, whereas an empty string clears it.
void TPrnDO8::applyTitles(int kind, int subKind)
{
    // The numbered page keeps its designed texts for sub-kind 3.
    if (m_firstColumn == FirstColumn::RowNumber && subKind == 3)
        return;
    // Empty hides both the rate and the percent sign, RateOnly shows the rate alone, and Vat shows
    // both.
    enum class Tax { Empty, Vat, RateOnly };
    struct Row {
        const char *title, *subtitle;   // nullptr: as designed
        bool subtitleShown;
        const char *taxCaption;          // nullptr: as designed
        Tax tax;
        bool signatures, signatureLines, collector, collectorLine, payment;
        const char *statement;           // nullptr: as designed
    };
    static const char *const kGot = "** ได้รับสินค้าตามรายการข้างบนนี้แล้ว";
    // Any pair not matched below keeps this row, for instance every sub-kind of kind 3: the
    // delivery title, a cleared subtitle, the rate without its sign, and all signatures and
    // payment items shown.
    Row row{"ใบส่งของชั่วคราว", "", true, nullptr, Tax::RateOnly, true, true, true, true, true, nullptr};
    if (kind == 1 && subKind == 1)
        row = {"ใบแจ้งหนี้", "", true, "", Tax::Empty, true, true, false, false, false, kGot};
    else if (kind == 1 && subKind == 2)
        row = {"ใบเสร็จรับเงิน", "RECEIPT", true, "", Tax::Empty, true, true, true, true, true, kGot};
    else if (kind == 1 && subKind == 3)
        row = {"ใบคืนเงินมัดจำ-เงินประกัน", "", true, "", Tax::Empty, true, true, true, true, true, kGot};
    else if (kind == 1 && subKind == 0)
        row = {nullptr, nullptr, false, nullptr, Tax::RateOnly, true, false, true, false, true, nullptr};
    else if (kind == 2 && subKind == 0)
        row = {"", nullptr, false, "ภาษี [VAT]", Tax::RateOnly, false, false, false, false, false, nullptr};
    else if (kind == 2 && subKind == 1)
        row = {"ใบแจ้งหนี้", "", true, "ภาษี [VAT]", Tax::Vat, true, true, false, false, false, kGot};
    else if (kind == 2 && subKind == 2)
        row = {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", true, "ภาษี [VAT]", Tax::Vat, true, true, true, true,
               true, kGot};
    else if (kind == 2 && subKind == 3)
        row = {"ใบลดหนี้/ใบกำกับภาษี", "", true, "ภาษี [VAT]", Tax::Vat, true, true, true, true, true, kGot};

    // For kind 2, sub-kind 1 the row sets the invoice title, clears the subtitle, shows rate and
    // percent sign, and keeps three signatures while dropping the collector and the payment items.
    if (row.title)
        setText("title", QString::fromUtf8(row.title));
    if (row.subtitle)
        setText("subtitle", QString::fromUtf8(row.subtitle));
    show({"subtitle"}, row.subtitleShown);
    if (row.taxCaption)
        setText("taxCaption", QString::fromUtf8(row.taxCaption));
    show({"taxSign"}, row.tax == Tax::Vat);
    show({"taxRate"}, row.tax != Tax::Empty);
    if (row.statement)
        setText("statement", QString::fromUtf8(row.statement));
    // Captions and lines have separate flags because kind 1, sub-kind 0 prints the signature
    // captions without the lines above them.
    show({"statement", "capReceiver", "capSender", "capManager"}, row.signatures);
    show({"sigLine1", "sigLine2", "sigLine4"}, row.signatureLines);
    show({"capCollector"}, row.collector);
    show({"sigLine3"}, row.collectorLine);
    show({"payTitle", "payNote", "payCash", "payCard", "payCardLine", "payCheque"}, row.payment);
}

void TPrnDO8::applyStationery(const QString &line1)
{
    // Any other value, including an empty one, leaves the visibility as applyTitles() set it.
    if (line1 != QLatin1String("0") && line1 != QLatin1String("1"))
        return;
    const bool plain = line1 == QLatin1String("1");
    show(names(kFrames), plain);
    show(names(kHeaderCaptions), plain);
    show(names(kColumnTitles), plain);
    show(names(kTotalsCaptions), plain);
    show({"title", "subtitle", "ofName", "ofAddress", "ofContact"}, true);
    // With "1" the percent sign and signature lines are deliberately not shown here: that would
    // undo applyTitles(), which hides sigLine3 on an invoice, for example. With "0" they go along
    // with the frames and captions.
    if (!plain) {
        show({"taxSign"}, false);
        show(names(kSignatureLines), false);
    }
}

// Leaves the office lines and the filled-in values on an otherwise bare page. The signature
// captions are not touched, so they stay as applyTitles() chose.
void TPrnDO8::applyDocumentSet()
{
    show(names(kFrames), false);
    show({"title", "subtitle"}, false);
    show(names(kHeaderCaptions), false);
    show(names(kColumnTitles), false);
    show(names(kTotalsCaptions), false);
    show(names(kSignatureLines), false);
    show({"ofName", "ofAddress", "ofContact"}, true);
}

void TPrnDO8::beforeRow(const report::Row &row)
{
    const bool second = !row.text(QStringLiteral("ATTRIB2")).isEmpty();
    // A second attribute forces the first line open even if ATTRIB is empty, because attrib2 has a
    // fixed place at 11.6 and does not move up.
    const bool first = second || !row.text(QStringLiteral("ATTRIB")).isEmpty();
    report::Band &d = *detailBand();
    // The heights clear the lowest visible line: attrib1 ends at 5.8 + 6.0 = 11.8 within 13.5, and
    // attrib2 at 11.6 + 6.0 = 17.6 within 18.3. The band is reused, so height and both flags are
    // set for every row, or one row's state would carry into the next.
    d.height = second ? 18.3 : first ? 13.5 : 6.6;
    d[QStringLiteral("attrib1")].visible = first;
    d[QStringLiteral("attrib2")].visible = second;
}
