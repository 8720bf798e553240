/*
 * Lays out a full-page sales document whose first column is either the product code or the row
 * number. The constructor declares the page header, the detail line and the page footer with their
 * captions and empty values; prepare() later addresses those items by name to fill and switch
 * them. Within prepare(), applyTitles() first settles titles, signatures and the payment block,
 * then LINE1 and the document set switch frames and captions. Item names link the declaring and
 * the filling methods, so a renamed item must also change in the name lists and setText() calls.
 */
#include "layouts/tprndo2.h"

#include "common/app_state.h"

using report::FontSpec;

namespace {

const FontSpec kText{QStringLiteral("EucrosiaUPC"), 14};
const FontSpec kFigure{QStringLiteral("CordiaUPC"), 14};
const FontSpec kEnglish{QStringLiteral("EucrosiaUPC"), 10};

// Every Thai and English caption of the header, the column titles and the
// totals captions: what the stationery and document-set switches hide.
const QList<const char *> kCaptions{
    "capCust", "capCustEn", "capAddress", "capAddressEn", "capCustNo", "capCustNoEn", "capNo", "capDate",
    "capRef", "capRefEn", "capTerm", "capTermEn", "capDue", "capDueEn", "capTaxRate", "capTaxRateEn",
    "capCustDisc", "capCustDiscEn", "capSale", "capSaleEn", "col1", "col1En", "col2", "col2En", "col3", "col3En",
    "col4", "col4En", "col5", "col5En", "col6", "col6En", "col7", "col7En", "capSum", "capDiscount", "capAfter",
    "capVat", "capGrand"};
// Signature lines and the payment block are not listed here; applyTitles() switches them by
// document kind, independently of the stationery setting.
const QList<const char *> kFrames{"box1", "box2", "box3", "footRule", "totalBox"};

} // namespace

TPrnDO2::TPrnDO2(const PrintRequest &request, QObject *parent) : TPrnDO2(request, FirstColumn::ProductCode, parent) {}

// The layout's name follows the column: TPrnDO2 for product codes, TPrnDO1 for row numbers.
TPrnDO2::TPrnDO2(const PrintRequest &request, FirstColumn firstColumn, QObject *parent)
    : DocumentLayout(request,
                     firstColumn == FirstColumn::ProductCode ? QStringLiteral("TPrnDO2") : QStringLiteral("TPrnDO1"), parent),
      m_firstColumn(firstColumn)
{
    setDefaultFont(kText);
    // The declaring methods read m_firstColumn, which the initialiser list has already set, and
    // run once per layout.
    declarePageHeader();
    declareLine();
    declarePageFooter();
}

namespace {
// A Thai caption with its English caption under it.
void captionPair(report::Band &b, const char *name, double x, double y, double w, const char *thai, const char *english,
                 Qt::Alignment align = Qt::AlignLeft)
{
    // The English item takes the Thai item's name plus En, so capCust also creates capCustEn; a
    // list that switches a caption must name both.
    const QString n = QLatin1String(name);
    b.text(n, {x, y, w, 5.5}, QString::fromUtf8(thai)).bold().align(align | Qt::AlignTop);
    b.text(n + QStringLiteral("En"), {x, y + 5.0, w, 4.5}, QString::fromUtf8(english)).withFont(kEnglish).align(align | Qt::AlignTop);
}
} // namespace

void TPrnDO2::declarePageHeader()
{
    auto &h = pageHeader(103.2);
    h.image(QStringLiteral("logo"), {3.4, 4.5, 15.9, 15.9});
    h.text(QStringLiteral("room"), {30.4, 2.4, 80.0, 7.0}, {}).pt(18).bold();
    // This text stays for the pairs of kind and sub-kind that applyTitles() does not list.
    h.text(QStringLiteral("title"), {59.0, 2.4, 82.8, 7.0}, QStringLiteral("ใบส่งของชั่วคราว")).centred().pt(18).bold();
    h.text(QStringLiteral("subtitle"), {59.0, 9.0, 82.8, 5.0}, {}).centred().pt(12);
    h.text(QStringLiteral("ofName"), {29.9, 14.6, 170.0, 7.5}, {}).pt(18);
    h.text(QStringLiteral("ofAddress"), {2.6, 22.8, 200.0, 6.0}, {});
    h.text(QStringLiteral("ofContact"), {2.6, 28.6, 200.0, 6.0}, {});
    h.text(QStringLiteral("taxLine"), {2.6, 34.7, 200.0, 5.0}, {}).pt(12);

    h.box(QStringLiteral("box1"), {1.6, 40.2, 202.4, 30.0});
    captionPair(h, "capCust", 3.5, 41.0, 30, "ลูกค้า", "CUSTOMER  NAME");
    h.text(QStringLiteral("custName"), {34.0, 41.0, 110.0, 6.0}, {});
    captionPair(h, "capAddress", 3.5, 50.5, 30, "ที่อยู่", "ADDRESS");
    h.text(QStringLiteral("custAddress"), {34.0, 50.5, 110.0, 6.0}, {});
    captionPair(h, "capCustNo", 3.5, 60.0, 30, "รหัสลูกค้า", "CUSTOMER NO.");
    h.text(QStringLiteral("custNo"), {34.0, 60.0, 60.0, 6.0}, {});
    h.text(QStringLiteral("capNo"), {146.0, 41.0, 18.0, 6.0}, QStringLiteral("เลขที่")).bold();
    h.text(QStringLiteral("number"), {164.0, 41.0, 38.0, 6.0}, {});
    h.text(QStringLiteral("capDate"), {146.0, 50.5, 18.0, 6.0}, QStringLiteral("วันที่")).bold();
    h.text(QStringLiteral("date"), {164.0, 50.5, 38.0, 6.0}, {});

    // The header row: reference, term, due date, tax rate, discount, salesman.
    h.box(QStringLiteral("box2"), {1.6, 71.2, 202.4, 17.0});
    struct Column {
        const char *caption, *thai, *english, *value;
    };
    const Column columns[] = {
        {"capRef", "เลขที่ใบสั่งลูกค้า", "PURCHASE ORDER NO.", "ref"},
        {"capTerm", "เงื่อนไขการชำระเงิน", "TERMS", "term"},
        {"capDue", "วันครบกำหนด", "DUE DATE", "dueDate"},
        {"capTaxRate", "อัตราภาษี", "TAX RATE", "taxRate"},
        {"capCustDisc", "ส่วนลด", "Discount", "custDisc"},
        {"capSale", "พนักงานขาย", "SALESMAN", "saleNo"},
    };
    // Six columns of 33.7 make 202.2, just inside the 202.4 of box2; the last one starts at 170.1.
    double x = 1.6;
    for (const Column &c : columns) {
        captionPair(h, c.caption, x, 71.8, 33.7, c.thai, c.english, Qt::AlignHCenter);
        h.text(QLatin1String(c.value), {x, 82.0, 33.7, 6.0}, {}).centred();
        x += 33.7;
    }

    h.box(QStringLiteral("box3"), {1.6, 89.4, 202.4, 12.4});
    const bool numbered = m_firstColumn == FirstColumn::RowNumber;
    // The x positions and widths of these seven columns are repeated in declareLine(): col5 and
    // unitPrice both sit at 144.0 and are 22.0 wide. Change both places together, or the figures
    // leave their headings.
    captionPair(h, "col1", 1.1, 90.0, 25.0, numbered ? "ที่" : "รหัสสินค้า", numbered ? "NO." : "PRODUCT_CODE", Qt::AlignHCenter);
    captionPair(h, "col2", 27.0, 90.0, 18.0, "จำนวน", "QUANTITY", Qt::AlignHCenter);
    captionPair(h, "col3", 46.0, 90.0, 16.0, "หน่วย", "UNIT", Qt::AlignHCenter);
    captionPair(h, "col4", 63.0, 90.0, 80.0, "รายการ", "DESCRIPTION", Qt::AlignHCenter);
    captionPair(h, "col5", 144.0, 90.0, 22.0, "ราคา/หน่วย", "UNIT PRICE", Qt::AlignHCenter);
    captionPair(h, "col6", 167.0, 90.0, 10.0, "ลด %", "DISCOUNT", Qt::AlignHCenter);
    captionPair(h, "col7", 178.0, 90.0, 24.0, "จำนวนเงิน", "AMOUNT", Qt::AlignHCenter);
}

void TPrnDO2::declareLine()
{
    auto &d = detail(6.1);
    // Both branches create an item named code in the same place, so the column differs only in its
    // content.
    if (m_firstColumn == FirstColumn::ProductCode)
        d.field(QStringLiteral("code"), {1.1, 0, 25.0, 6.0}, QStringLiteral("PRO_NO")).centred();
    else
        d.computed(QStringLiteral("code"), {1.1, 0, 25.0, 6.0},
                   [](const report::Context &c) { return QString::number(c.rowNumber); })
            .centred();
    d.field(QStringLiteral("qty"), {27.0, 0, 18.0, 6.0}, QStringLiteral("PRO_QTY"), QStringLiteral("###,###,##0.00"))
        .centred().withFont(kFigure);
    d.field(QStringLiteral("unit"), {46.0, 0, 16.0, 6.0}, QStringLiteral("PRO_UNIT")).centred();
    // Computed because two columns share the item; a row with an empty ATTRIB prints its name
    // followed by one blank.
    d.computed(QStringLiteral("name"), {63.0, 0, 80.0, 6.0}, [](const report::Context &c) {
        return c.row.text(QStringLiteral("PRO_NAME")) + QLatin1Char(' ') + c.row.text(QStringLiteral("ATTRIB"));
    });
    d.field(QStringLiteral("unitPrice"), {144.0, 0, 22.0, 6.0}, QStringLiteral("UNIT_PRICE"),
            QStringLiteral("##,###,##0.00"))
        .right().withFont(kFigure);
    d.field(QStringLiteral("lineDiscount"), {167.0, 0, 10.0, 6.0}, QStringLiteral("DISCOUNT")).centred().withFont(kFigure);
    d.field(QStringLiteral("amount"), {178.0, 0, 24.0, 6.0}, QStringLiteral("PRICE"), QStringLiteral("###,###,##0.00"))
        .right().withFont(kFigure);
}

void TPrnDO2::declarePageFooter()
{
    auto &f = pageFooter(81.0);
    f.line(QStringLiteral("footRule"), {1.6, 0, 202.4, 1.0});
    declarePaymentBlock(f, 2.6, 2.0);

    const FontSpec caption = kText.withSize(14).asBold();
    struct Total {
        const char *caption, *text, *value;
        double y;
    };
    const Total totals[] = {
        {"capSum", "รวม  [ SUB TOTAL ]", "sum", 2.0},
        {"capDiscount", "ส่วนลด  [ DISCOUNT ]", "discount", 9.0},
        {"capAfter", "ราคาหลังหักส่วนลด", "afterDiscount", 16.0},
        {"capVat", "ภาษี  [ VAT ]", "vat", 23.0},
    };
    // Captions end at 177.0, where the figures begin (130.0 + 47.0); the grand total keeps the
    // same edge with 124.0 + 53.0.
    for (const Total &t : totals) {
        f.text(QLatin1String(t.caption), {130.0, t.y, 47.0, 7.0}, QString::fromUtf8(t.text)).withFont(caption).right();
        f.text(QLatin1String(t.value), {177.0, t.y, 25.7, 7.0}, {}).right().withFont(kFigure);
    }
    f.box(QStringLiteral("totalBox"), {1.6, 39.2, 201.9, 9.5});
    f.text(QStringLiteral("words"), {3.5, 40.6, 120.0, 7.0}, {}).italic();
    f.text(QStringLiteral("capGrand"), {124.0, 40.6, 53.0, 7.0}, QStringLiteral("รวมเงิน  [ GRAND TOTAL ]")).withFont(caption).right();
    f.text(QStringLiteral("grandTotal"), {177.0, 40.6, 25.7, 7.0}, {}).right().withFont(kFigure.asBold());

    struct Signature {
        const char *caption, *thai, *english, *line;
        double x;
    };
    const Signature signatures[] = {
        {"capReceiver", "ผู้รับของ", "RECEIVER", "sigLine1", 5.3},
        {"capSender", "ผู้ส่งของ", "SENDER", "sigLine2", 75.0},
        {"capCollector", "ผู้รับเงิน", "COLLECTION", "sigLine3", 145.0},
    };
    // Each place gets a line, a Thai caption and an English one named with En, the three names
    // that applyTitles() shows or hides together.
    for (const Signature &s : signatures) {
        f.line(QLatin1String(s.line), {s.x, 64.0, 50.0, 1.0});
        const QString n = QLatin1String(s.caption);
        f.text(n, {s.x, 66.0, 50.0, 5.5}, QString::fromUtf8(s.thai)).centred();
        f.text(n + QStringLiteral("En"), {s.x, 71.0, 50.0, 4.5}, QString::fromUtf8(s.english)).withFont(kEnglish).centred();
    }
}

void TPrnDO2::prepare()
{
    const PrintRequest &r = request();
    const DocumentData &d = data();
    setLetterPage(1);
    item(QStringLiteral("logo"))->imagePath = App.AppPath + QStringLiteral("logo.bmp");

    // The amounts and the words below come from this one set of figures, so the words agree with
    // the printed grand total.
    const DocumentFigures figures = DocumentFigures::of(d, r.kind);
    setText("sum", FigureText(figures.sum));
    setText("discount", FigureText(figures.discount));
    setText("afterDiscount", FigureText(figures.afterDiscount));
    setText("vat", FigureText(figures.vat));
    setText("grandTotal", FigureText(figures.grandTotal));
    setText("words", AmountInWords(figures.grandTotal));
    setText("room", RoomLabel(accessoryName(), r.roomNo));

    // Must precede the LINE1 switch, which may show kCaptions again. The tax captions stay blank
    // through that, since applyTitles() empties their texts rather than hiding them.
    applyTitles(r.kind, r.subKind);
    const QString line1 = setting(QStringLiteral("LINE1"));
    // Other values of LINE1, empty included, leave frames and captions as they stand.
    if (line1 == QLatin1String("0") || line1 == QLatin1String("1")) {
        show(kFrames, line1 == QLatin1String("1"));
        show(kCaptions, line1 == QLatin1String("1"));
    }
    // The document set hides them even when LINE1 is "1", so this has to come after the switch
    // above.
    if (r.subKind == 0) {
        show(kFrames, false);
        show(kCaptions, false);
    }
    // The title can be visible and still print nothing: kind 2 with sub-kind 0 gives it an empty
    // text.
    show({"title", "subtitle", "ofName", "ofAddress", "ofContact"}, true);

    const bool logo = setting(QStringLiteral("LINE4")) != QLatin1String("0");
    show({"logo"}, logo);
    // Without the logo the name moves left into its space. moveLeft() keeps the width of 170.0 and
    // sets an absolute position, so a second run gives the same result.
    item(QStringLiteral("ofName"))->rect.moveLeft(logo ? 29.9 : 10.3);
    setText("ofName", setting(QStringLiteral("OF_NAME")));
    setText("ofAddress", OfficeAddressLine(d));
    setText("ofContact", OfficeContactLine(d));
    setText("taxLine", TaxIdLine(d));

    const report::Row &h = d.header;
    // An empty header gives an empty text instead of a 0 that would read as a real rate; otherwise
    // 7.0 prints as 7 and 7.5 as 7.5.
    auto plain = [&h](const char *column) {
        return h.isEmpty() ? QString() : QString::number(h.number(QLatin1String(column)), 'g', 15);
    };
    setText("number", h.text(QStringLiteral("INV_NO")));
    setText("date", h.text(QStringLiteral("INV_DATE")));
    // Name and number come from the document's header row, the address from the partner record.
    setText("custName", h.text(QStringLiteral("CUST_NAME")));
    setText("custNo", h.text(QStringLiteral("CUST_NO")));
    setText("custAddress", PartnerAddressOneLine(d.partner, true));
    setText("ref", h.text(QStringLiteral("REF_ORDER")));
    setText("term", h.text(QStringLiteral("CUST_CRE")));
    setText("dueDate", h.text(QStringLiteral("DUE_DATE")));
    setText("taxRate", plain("TAX_RATE"));
    setText("custDisc", plain("CUST_DISC"));
    setText("saleNo", h.text(QStringLiteral("SALE_NO")));
    // The value "0" hides both dates; any other value, empty included, shows them.
    show({"date", "dueDate"}, setting(QStringLiteral("HIDE_DATE")) != QLatin1String("0"));
}

void TPrnDO2::applyTitles(int kind, int subKind)
{
    struct Row {
        const char *title, *english;
        bool tax, receiverAndSender, collector, payment;
    };
    // Left unset until a branch fills it, so the last branch must return before the row is read.
    // The flags follow the order of the struct: kind 1 with sub-kind 2 has no tax but has both the
    // collector's signature and the payment block.
    Row row;
    if (kind == 1 && subKind == 1)
        row = {"ใบส่งของชั่วคราว", "TEMP DELIVERY ORDER", false, true, false, false};
    else if (kind == 1 && subKind == 2)
        row = {"ใบเสร็จรับเงิน", "RECEIPT", false, true, true, true};
    else if (kind == 2 && subKind == 0)
        row = {"", "", true, true, true, false};
    else if (kind == 2 && subKind == 1)
        row = {"ใบส่งสินค้าและใบกำกับภาษี", "TAX INVOICE", true, true, false, false};
    else if (kind == 2 && subKind == 2)
        row = {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", true, true, true, true};
    else
        return;   // the designed texts stay
    setText("title", QString::fromUtf8(row.title));
    setText("subtitle", QString::fromUtf8(row.english));
    // Without tax the tax captions print empty and the rate and VAT not at all.
    if (!row.tax)
        for (const char *name : {"capTaxRate", "capTaxRateEn", "capVat"})
            setText(name, QString());
    // Hiding is enough for the values, as no later switch in prepare() lists taxRate or vat; the
    // text that prepare() gives taxRate afterwards stays unseen.
    show({"taxRate", "vat"}, row.tax);
    show({"capReceiver", "capReceiverEn", "sigLine1", "capSender", "capSenderEn", "sigLine2"}, row.receiverAndSender);
    show({"capCollector", "capCollectorEn", "sigLine3"}, row.collector);
    show({"payTitle", "payNote", "payCash", "payCard", "payCardLine", "payCheque"}, row.payment);
    // The document set keeps the three signature lines, shown by its row, and empties only the
    // captions under them.
    if (kind == 2 && subKind == 0)
        for (const char *name : {"capReceiver", "capReceiverEn", "capSender", "capSenderEn", "capCollector", "capCollectorEn"})
            setText(name, QString());
}
