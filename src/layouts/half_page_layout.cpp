/*
 * Lays out a half-page document in three variants: lines by product code, lines by row number, or
 * lines merged by product. The constructor declares the named items with their places and fixed
 * captions before any data exists. When the base class has loaded the document, prepare sets the
 * page, fills the items by name and decides which are visible. The names tie the two stages
 * together, since setText and show silently skip a name they do not find. The visibility steps
 * overwrite one another, so their order in prepare is part of the result.
 */
#include "layouts/half_page_layout.h"

#include "common/app_state.h"

using report::FontSpec;

namespace {

const FontSpec kText{QStringLiteral("EucrosiaUPC"), 14};
// Derived from kText, so it must stay below it: constants in one file are initialised from top to
// bottom.
const FontSpec kLine = kText.withSize(12);

// Switched by the stationery and document-set switches.
const QList<const char *> kFrames{"rule1", "rule2", "rule3", "vrule", "staffLine", "customerLine"};
// capDiscount, capNet and taxCaption are listed here too, but applyTaxAndDiscount has the last
// word on them.
const QList<const char *> kCaptions{"capNo",     "capDate",   "capCust",   "capAddress", "capTerm",
                                    "capDue",    "colFirst",  "colName",   "colQty",     "colUnit",
                                    "colPrice",  "colDisc",   "colAmount", "capSum",     "capDiscount",
                                    "capNet",    "taxCaption", "capGrand"};
const QList<const char *> kOffice{"ofName", "ofAddress", "ofContact"};
const QList<const char *> kSignatureCaptions{"capStaff", "capCustomer"};

// Indexed by the numeric value of Member, so the order must follow that enumeration and a new
// member needs an entry here.
const char *const kClassNames[] = {"TPrnDO4s", "TPrnDO9s", "TPrnDO9sSUM"};

// Fifteen significant digits without trailing zeros: 3.0 gives "3", and 0.1 + 0.2 gives "0.3".
// Tiny binary differences therefore do not split a merge key.
QString plainNumber(double v) { return QString::number(v, 'g', 15); }

// Rows merge on code, unit price and discount; a row without a code never.
QVariant summedKey(const report::Row &row)
{
    const QString code = row.text(QStringLiteral("PRO_NO"));
    // AUTO stands in for the missing code, and the leading control character keeps such a key
    // apart from the product keys.
    if (code.trimmed().isEmpty())
        return QStringLiteral("\x01%1").arg(row.text(QStringLiteral("AUTO")));
    // The separator keeps neighbouring parts from running together: code "A1" with price 2 and
    // code "A" with price 12 would otherwise both begin "A12".
    return QStringList{code, plainNumber(row.number(QStringLiteral("UNIT_PRICE"))),
                       plainNumber(row.number(QStringLiteral("DISCOUNT")))}
        .join(QChar(0x1f));
}

QString nameWithAttribute(const report::Row &row)
{
    return row.text(QStringLiteral("PRO_NAME")) + QLatin1Char(' ') + row.text(QStringLiteral("ATTRIB"));
}

} // namespace

// A default font applies to what is declared after it, so the font calls must stay between the
// bands they serve. The summed variant puts its heading in the title band, the others in the page
// header.
HalfPageLayout::HalfPageLayout(const PrintRequest &request, Member member, QObject *parent)
    : DocumentLayout(request, QLatin1String(kClassNames[int(member)]), parent), m_member(member)
{
    setDefaultFont(kText);
    declareHeader(member == Member::Summed ? title(42.6) : pageHeader(42.6));
    setDefaultFont(kLine);   // the lines print in 12 pt
    if (member == Member::Summed)
        declareSummedLines();
    else
        declareLines();
    // Back to 14 pt, or the footer would take the smaller font of the lines.
    setDefaultFont(kText);
    declareFooter();
}

DocumentTables HalfPageLayout::tables() const
{
    // Must agree with summedKey: rows merge only where they are neighbours, so the summed variant
    // needs its lines sorted by code, price and discount.
    return m_member == Member::Summed ? DocumentTables::salesByProduct() : DocumentTables::sales();
}

// Items declared with an empty text are filled in prepare. The positions of the column captions
// match those of the fields in declareLines and declareSummedLines, so move them together.
void HalfPageLayout::declareHeader(report::Band &h)
{
    h.image(QStringLiteral("logo"), {3.2, 2.6, 11.6, 11.6});
    h.text(QStringLiteral("ofName"), {16.7, 0.5, 140.0, 6.0}, {}).pt(14).bold();
    h.text(QStringLiteral("ofAddress"), {16.7, 6.1, 140.0, 5.0}, {});
    h.text(QStringLiteral("ofContact"), {16.7, 10.8, 140.0, 5.0}, {}).pt(12);
    // This text remains for any kind and sub-kind that applyTitles does not handle.
    h.text(QStringLiteral("title"), {160.1, 0.5, 41.5, 6.5}, QStringLiteral("ใบส่งของชั่วคราว")).right().pt(14).bold().italic();
    h.text(QStringLiteral("capNo"), {160.1, 7.9, 11.3, 5.5}, QStringLiteral("เลขที่"));
    h.text(QStringLiteral("number"), {171.4, 7.9, 30.2, 5.5}, {});
    h.text(QStringLiteral("capDate"), {160.1, 13.8, 11.3, 5.5}, QStringLiteral("วันที่"));
    h.text(QStringLiteral("date"), {171.4, 13.8, 30.2, 5.5}, {});
    h.text(QStringLiteral("taxLine"), {2.9, 15.3, 140.0, 5.0}, {}).pt(12);
    h.line(QStringLiteral("rule1"), {0, 20.0, 202.0, 1.0});
    h.text(QStringLiteral("capCust"), {2.9, 21.2, 13.5, 5.5}, QStringLiteral("ชื่อลูกค้า"));
    h.text(QStringLiteral("custName"), {16.4, 21.2, 133.0, 5.5}, {});
    h.text(QStringLiteral("capAddress"), {2.9, 27.8, 8.5, 5.5}, QStringLiteral("ที่อยู่"));
    h.text(QStringLiteral("custAddress"), {11.4, 27.8, 138.0, 5.5}, {}).pt(12);
    h.line(QStringLiteral("vrule"), {149.5, 20.5, 1.0, 13.5}, report::LineDirection::Vertical);
    h.text(QStringLiteral("capTerm"), {151.5, 21.2, 24.0, 5.5}, QStringLiteral("กำหนดชำระเงิน"));
    h.text(QStringLiteral("term"), {176.0, 21.2, 25.6, 5.5}, {});
    h.text(QStringLiteral("capDue"), {151.5, 27.8, 24.0, 5.5}, QStringLiteral("วันครบกำหนด"));
    h.text(QStringLiteral("dueDate"), {176.0, 27.8, 25.6, 5.5}, {});
    h.line(QStringLiteral("rule2"), {0, 33.5, 202.0, 1.0});
    // The first column holds a running number in this variant and the product code in the other
    // two.
    const bool numbered = m_member == Member::RowNumber;
    h.text(QStringLiteral("colFirst"), {1.1, 35.2, 14.5, 5.5}, numbered ? QStringLiteral("ลำดับ") : QStringLiteral("รหัส")).centred();
    h.text(QStringLiteral("colName"), {16.1, 35.2, 87.0, 5.5}, QStringLiteral("รายการ")).centred();
    h.text(QStringLiteral("colQty"), {104.5, 35.2, 20.0, 5.5}, QStringLiteral("จำนวน")).centred();
    h.text(QStringLiteral("colUnit"), {125.9, 35.2, 17.5, 5.5}, QStringLiteral("หน่วย")).centred();
    h.text(QStringLiteral("colPrice"), {144.7, 35.2, 19.5, 5.5}, QStringLiteral("ราคา/หน่วย")).centred();
    h.text(QStringLiteral("colDisc"), {165.6, 35.2, 10.5, 5.5}, QStringLiteral("ลด%")).centred();
    h.text(QStringLiteral("colAmount"), {177.0, 35.2, 23.3, 5.5}, QStringLiteral("จำนวนเงิน")).centred();
    h.line(QStringLiteral("rule3"), {0, 41.0, 202.0, 1.0});
}

void HalfPageLayout::declareLines()
{
    // The product code variant sets its figures in another typeface and uses a slightly lower
    // line, 4.5 instead of 4.8.
    const bool codes = m_member == Member::ProductCode;
    const FontSpec figure = codes ? FontSpec{QStringLiteral("CordiaUPC"), 12} : kLine;
    auto &d = detail(codes ? 4.5 : 4.8);
    if (codes)
        d.field(QStringLiteral("first"), {1.1, 0, 14.5, 4.5}, QStringLiteral("PRO_NO"));
    else
        d.computed(QStringLiteral("first"), {1.1, 0, 14.5, 4.5},
                   [](const report::Context &c) { return QString::number(c.rowNumber); })
            .centred();
    d.computed(QStringLiteral("name"), {16.1, 0, 87.0, 4.5},
               [](const report::Context &c) { return nameWithAttribute(c.row); });
    d.field(QStringLiteral("qty"), {104.5, 0, 20.0, 4.5}, QStringLiteral("PRO_QTY"), QStringLiteral("###,###,##0.00"))
        .centred().withFont(figure);
    d.field(QStringLiteral("unit"), {125.9, 0, 17.5, 4.5}, QStringLiteral("PRO_UNIT")).centred();
    d.field(QStringLiteral("unitPrice"), {144.7, 0, 19.5, 4.5}, QStringLiteral("UNIT_PRICE"),
            QStringLiteral("##,###,##0.00"))
        .right().withFont(figure);
    d.field(QStringLiteral("lineDiscount"), {165.6, 0, 10.5, 4.5}, QStringLiteral("DISCOUNT")).centred().withFont(figure);
    d.field(QStringLiteral("amount"), {177.0, 0, 23.3, 4.5}, QStringLiteral("PRICE"), QStringLiteral("###,###,##0.00"))
        .right().withFont(figure);
}

void HalfPageLayout::declareSummedLines()
{
    // Single rows are not printed; the group footer below prints one line for each run of rows
    // with the same key.
    detail(4.5).enabled = false;
    auto &g = addGroup(QStringLiteral("byProduct"), summedKey);
    g.addSum(QStringLiteral("qty"), QStringLiteral("PRO_QTY"));
    g.addSum(QStringLiteral("amount"), QStringLiteral("PRICE"));
    auto &f = g.footer(4.5);
    const FontSpec sum = kLine.withSize(11).asBold();
    // Code, unit price and discount are parts of the key, so they hold for the whole group.
    // Quantity and amount differ from row to row and must come from the sums.
    f.field(QStringLiteral("first"), {1.1, 0, 14.5, 4.5}, QStringLiteral("PRO_NO"));
    f.computed(QStringLiteral("name"), {16.1, 0, 87.0, 4.5},
               [](const report::Context &c) { return nameWithAttribute(c.row); });
    // The function runs when the footer prints, not now, so it captures the group by reference and
    // reads the finished sum. The group must therefore stay at the same address while the layout
    // can print. plainNumber shows a quantity of 3 as "3", not "3.00".
    f.computed(QStringLiteral("qty"), {104.5, 0, 20.0, 4.5},
               [&g](const report::Context &) { return plainNumber(g.sum(QStringLiteral("qty"))); })
        .right().withFont(sum);
    f.field(QStringLiteral("unit"), {125.9, 0, 17.5, 4.5}, QStringLiteral("PRO_UNIT")).centred();
    f.field(QStringLiteral("unitPrice"), {144.7, 0, 19.5, 4.5}, QStringLiteral("UNIT_PRICE"),
            QStringLiteral("##,###,##0.00"))
        .right();
    f.field(QStringLiteral("lineDiscount"), {165.6, 0, 10.5, 4.5}, QStringLiteral("DISCOUNT")).centred();
    f.computed(QStringLiteral("amount"), {177.0, 0, 23.3, 4.5},
               [&g](const report::Context &) {
                   return report::formatNumber(g.sum(QStringLiteral("amount")), QStringLiteral("##,###,##0.00"));
               })
        .right().withFont(sum);
}

void HalfPageLayout::declareFooter()
{
    auto &f = pageFooter(m_member == Member::RowNumber ? 25.1 : 24.9);
    f.text(QStringLiteral("capSum"), {2.0, 0.5, 9.4, 5.5}, QStringLiteral("รวม"));
    f.text(QStringLiteral("sum"), {11.4, 0.5, 28.0, 5.5}, {});
    f.text(QStringLiteral("capDiscount"), {40.0, 0.5, 9.7, 5.5}, QStringLiteral("ส่วนลด"));
    f.text(QStringLiteral("discount"), {49.7, 0.5, 26.0, 5.5}, {});
    // Hidden from the start, and hidden again in applyTaxAndDiscount because applySwitches can
    // show capNet along with the other captions.
    f.text(QStringLiteral("capNet"), {76.7, 0.5, 15.6, 5.5}, QStringLiteral("ราคาสุทธิ")).hidden();
    f.text(QStringLiteral("afterDiscount"), {92.3, 0.5, 31.0, 5.5}, {}).hidden();
    f.text(QStringLiteral("taxCaption"), {124.6, 0.5, 13.0, 5.5}, QStringLiteral("ภาษี"));
    f.text(QStringLiteral("taxRate"), {137.6, 0.5, 5.4, 5.5}, {}).right();
    f.text(QStringLiteral("taxSign"), {143.0, 0.5, 3.0, 5.5}, QStringLiteral("%"));
    f.text(QStringLiteral("vat"), {146.0, 0.5, 12.8, 5.5}, {}).right();
    f.text(QStringLiteral("capGrand"), {159.5, 0.5, 17.5, 5.5}, QStringLiteral("รวมทั้งสิ้น"));
    f.text(QStringLiteral("grandTotal"), {177.3, 0.5, 23.0, 5.5}, {}).right().bold();
    f.text(QStringLiteral("words"), {11.6, 7.0, 189.7, 5.5}, {}).centred();
    f.text(QStringLiteral("room"), {3.4, 14.6, 80.0, 6.5}, {}).pt(14).bold();
    f.text(QStringLiteral("capStaff"), {95.0, 17.5, 16.0, 5.5}, QStringLiteral("เจ้าหน้าที่"));
    f.line(QStringLiteral("staffLine"), {111.0, 20.5, 35.0, 1.0});
    f.text(QStringLiteral("capCustomer"), {150.0, 17.5, 10.0, 5.5}, QStringLiteral("ลูกค้า"));
    f.line(QStringLiteral("customerLine"), {160.0, 20.5, 40.0, 1.0});
}

// Runs after the document is loaded. Texts can be set in any order, but applySwitches must come
// before applyTaxAndDiscount, which narrows what the switches have shown.
void HalfPageLayout::prepare()
{
    const PrintRequest &r = request();
    const DocumentData &d = data();
    const QString line1 = setting(QStringLiteral("LINE1"));

    // The sheet is forced in inches first, then the margins in millimetres.
    report::PageSetup page = report::PageSetup::custom(kWidth, kHeight);
    const double top = d.settings.number(QStringLiteral("PRN_TOP"));
    // The bottom margin makes up the rest of 22, so the printable height stays the same: PRN_TOP 6
    // leaves 16 below.
    page.margins = QMarginsF(d.settings.number(QStringLiteral("PRN_LEFT")), top, 5.08, 22 - top);
    page.copies = printCopy();
    setPage(page);
    // The file name is appended directly, so AppPath has to end with a separator. The item is used
    // without a check and relies on declareHeader having created it.
    item(QStringLiteral("logo"))->imagePath = App.AppPath + QStringLiteral("logo.bmp");

    setText("room", RoomLabel(accessoryName(), r.roomNo));
    applyTitles(r.kind, r.subKind);
    applySwitches(line1, r.subKind);
    // The default highestKind of 4 applies, so all four kinds are counted.
    const DocumentFigures figures = DocumentFigures::of(d, r.kind);
    applyTaxAndDiscount(r.kind, r.subKind, line1, figures);

    // Only "0" turns the logo off; an empty or missing setting leaves it on.
    const bool logo = setting(QStringLiteral("LINE4")) != QLatin1String("0");
    show({"logo"}, logo);
    // Without the logo the office lines move left from 16.7 to 2.9, in line with the tax line.
    // Both positions are set explicitly, so the result does not depend on an earlier run.
    for (const char *name : kOffice)
        item(QLatin1String(name))->rect.moveLeft(logo ? 16.7 : 2.9);
    setText("ofName", setting(QStringLiteral("OF_NAME")));
    setText("ofAddress", OfficeAddressLine(d));
    setText("ofContact", OfficeContactLine(d, QStringLiteral("Tel. ")));
    setText("taxLine", TaxIdLine(d));

    const report::Row &h = d.header;
    setText("number", DocumentNumberLabel(r.docNo));
    setText("date", DocumentDateLabel(r.subKind, h));
    // Both dates print unless the setting is exactly "0".
    show({"date", "dueDate"}, setting(QStringLiteral("HIDE_DATE")) != QLatin1String("0"));
    setText("custName", h.text(QStringLiteral("CUST_NAME")));
    // The address comes from the partner table, whereas the name above it comes from the document
    // header.
    setText("custAddress", PartnerAddressOneLine(d.partner, false));
    setText("term", h.text(QStringLiteral("CUST_CRE")));
    setText("dueDate", h.text(QStringLiteral("DUE_DATE")));
    // Without a header the rate stays blank instead of printing as 0. Whether it shows at all was
    // decided in applyTaxAndDiscount.
    setText("taxRate", h.isEmpty() ? QString() : plainNumber(h.number(QStringLiteral("TAX_RATE"))));

    setText("sum", FigureText(figures.sum));
    setText("afterDiscount", FigureText(figures.afterDiscount));
    setText("grandTotal", FigureText(figures.grandTotal));
    setText("words", AmountInWords(figures.grandTotal));
}

// Chooses the title, the tax caption and the caption before the partner's name. It sets texts
// only; applySwitches and applyTaxAndDiscount decide whether they are visible.
void HalfPageLayout::applyTitles(int kind, int subKind)
{
    const QString vat = QStringLiteral("ภาษี [VAT]");
    // The two titles for sub-kind 3 exist only in the product code variant; elsewhere that
    // sub-kind keeps the designed texts.
    const bool credits = m_member == Member::ProductCode;
    // Null and empty differ: null means no case matched and nothing is changed, while "" clears
    // the title, as for kind 2 with sub-kind 0.
    const char *title = nullptr;
    QString tax;
    bool vatCaption = false;
    if (kind == 1 && subKind == 1)
        title = "ใบแจ้งหนี้";
    else if (kind == 1 && subKind == 2)
        title = "ใบเสร็จรับเงิน";
    else if (kind == 1 && subKind == 3 && credits)
        title = "ใบคืนเงินมัดจำ-เงินประกัน";
    else if (kind == 2 && subKind == 0)
        title = "", vatCaption = true;
    else if (kind == 2 && subKind == 1)
        title = "ใบแจ้งหนี้", vatCaption = true;
    else if (kind == 2 && subKind == 2)
        title = "ใบเสร็จรับเงิน/ใบกำกับภาษี", vatCaption = true;
    else if (kind == 2 && subKind == 3 && credits)
        title = "ใบลดหนี้/ใบกำกับภาษี", vatCaption = true;
    else if (kind == 3 || kind == 4) {
        // Kinds 3 and 4 take this title whatever the sub-kind, and the partner is captioned as the
        // seller instead of the customer.
        setText("title", QStringLiteral("ใบสั่งซื้อ"));
        setText("taxCaption", kind == 4 ? vat : QString());
        setText("capCust", QStringLiteral("ผู้ขาย"));
        return;
    }
    if (!title)
        return;   // the designed texts stay
    setText("title", QString::fromUtf8(title));
    setText("taxCaption", vatCaption ? vat : QString());
    setText("capCust", QStringLiteral("ชื่อลูกค้า"));
}

// LINE1 "0" removes rules and captions but keeps title, office lines and signature captions, while
// "1" shows them all. Any other value leaves the visibility as it was.
void HalfPageLayout::applySwitches(const QString &line1, int subKind)
{
    if (line1 == QLatin1String("0")) {
        show(kFrames, false);
        show(kCaptions, false);
        show({"title"}, true);
        show(kOffice, true);
        show(kSignatureCaptions, true);
    } else if (line1 == QLatin1String("1")) {
        show(kFrames, true);
        show(kCaptions, true);
        show({"title"}, true);
        show(kOffice, true);
        show(kSignatureCaptions, true);
    }
    // Comes after the LINE1 cases so that it overrides them: sub-kind 0 loses title, rules and
    // captions under every setting and keeps only the office lines of these groups.
    if (subKind == 0) {
        show(kFrames, false);
        show(kCaptions, false);
        show({"title", "taxSign"}, false);
        show(kSignatureCaptions, false);
        show(kOffice, true);
    }
}

void HalfPageLayout::applyTaxAndDiscount(int kind, int subKind, const QString &line1, const DocumentFigures &figures)
{
    // Repeats the conditions under which applySwitches hides captions. Without it, the show calls
    // below would bring single captions back onto a page that prints none.
    const bool captions = subKind != 0 && line1 != QLatin1String("0");
    if (kind == 2 || kind == 4) {
        setText("vat", FigureText(figures.vat));
        show({"taxCaption", "taxSign"}, captions);
        // The rate is a value, not a caption, so it prints even where its caption and percent sign
        // are hidden.
        show({"taxRate"}, true);
    } else {
        // Cleared as well as hidden captions, so that kinds without VAT print no 0.00 in the tax
        // field.
        setText("vat", QString());
        show({"taxCaption", "taxSign", "taxRate"}, false);
    }

    const report::Row &h = data().header;
    // Either header column above zero makes the discount print, but the amount itself comes from
    // the computed figures. With both at zero the field stays blank and its caption is hidden.
    const bool discounted = h.number(QStringLiteral("CUST_DISC")) > 0 || h.number(QStringLiteral("DISCOUNT")) > 0;
    setText("discount", discounted ? FigureText(figures.discount) : QString());
    show({"capDiscount"}, discounted && captions);
    show({"capNet", "afterDiscount"}, false);
}
