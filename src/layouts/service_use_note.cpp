/*
 * Builds the roll-paper note in two stages. The constructor declares the bands once, choosing band
 * kinds and heights by variant, and leaves the document's values empty; prepare() then sets the
 * page and fills the items by name from the request, the settings and the loaded document. The
 * unsummed variants print detail rows, the summed ones a group footer per product. A
 * ServiceUseNoteWindow creates the note, holds it and goes away with it.
 */
#include "layouts/service_use_note.h"

#include "common/app_state.h"

#include <QCoreApplication>

using report::FontSpec;

namespace {

const FontSpec kText{QStringLiteral("CordiaUPC"), 11, true};
const QString kMoney = QStringLiteral("##,###,##0.00");
const QString kNotTaxInvoice = QStringLiteral("*** ไม่ใช่ใบกำกับภาษี");

// The strip the note is printed in, from the band's left edge.
constexpr double kLeft = 6.1;
// 55.8 is the right edge, so the strip is 49.7 wide.
constexpr double kStrip = 55.8 - kLeft;

// A rule across the strip at y.
QRectF ruleAt(double y) { return {kLeft, y - 0.5, kStrip, 1.0}; }

// Rows merge on their product code; a row without one stands alone.
QVariant productKey(const report::Row &row)
{
    // The prefix keeps a row without a code apart from real codes: AUTO 12 gives a control
    // character followed by 12, which does not match a product coded 12. A code made only of
    // blanks counts as none.
    const QString code = row.text(QStringLiteral("PRO_NO"));
    if (code.trimmed().isEmpty())
        return QStringLiteral("\x01%1").arg(row.text(QStringLiteral("AUTO")));
    return code;
}

// Up to 15 significant digits without trailing zeros: 3.0 gives 3 and 2.5 gives 2.5.
QString plainNumber(double v) { return QString::number(v, 'g', 15); }

// By variant: the holding window's class and its inner layout's name.
const char *const kWindowNames[] = {"TrWork_Detail", "TrWork_Page", "TrWork_Detail_Sum", "TrWork_Page_Sum"};
// Like kWindowNames and totalsHeights, indexed by Variant, so a new variant needs an entry in each
// at the same position.
const char *const kLayoutNames[] = {"QrWork_Detail", "QrWork_Page", "QrWork_Detail_Sum", "QrWork_Page_Sum"};

} // namespace

ServiceUseNote::ServiceUseNote(const PrintRequest &request, Variant variant, QObject *parent)
    : DocumentLayout(request, QLatin1String(kLayoutNames[int(variant)]), parent), m_variant(variant)
{
    setDefaultFont(kText);
    const bool detail = variant == Variant::Detail || variant == Variant::DetailSum;
    const double headerHeight = detail ? 41.5 : 42.6;
    // Only DetailSum repeats its header on every page; the other three declare it as the title
    // band.
    declareHeader(variant == Variant::DetailSum ? pageHeader(headerHeight) : title(headerHeight));
    if (summed())
        declareSummedLines();
    else
        declareLines();
    static const double totalsHeights[] = {31.2, 33.1, 31.5, 42.9};
    const double totalsHeight = totalsHeights[int(variant)];
    declareTotals(totalsOnEveryPage() ? pageFooter(totalsHeight) : summary(totalsHeight));
}

DocumentTables ServiceUseNote::tables() const
{
    DocumentTables t = DocumentTables::sales();
    // Sorting by pro_no brings the rows of one product together for the byProduct group; auto
    // settles the order of rows within a code.
    if (summed())
        t.lineOrder = QStringLiteral("pro_no, auto");
    return t;
}

void ServiceUseNote::declareHeader(report::Band &h)
{
    h.image(QStringLiteral("logo"), {6.3, 0.5, 7.7, 7.7});
    h.text(QStringLiteral("title"), {16.4, 1.1, 28.8, 4.5}, {}).centred();
    h.text(QStringLiteral("room"), {46.8, 1.1, 8.7, 4.5}, {}).centred();
    // declareTotals() places this item under the opposite condition, so each variant has exactly
    // one item of this name and prepare() can clear it without asking which band holds it.
    if (!totalsOnEveryPage())
        h.text(QStringLiteral("notTaxInvoice"), {16.4, 4.8, 27.6, 4.0}, kNotTaxInvoice).right();
    h.text(QStringLiteral("capNumber"), {kLeft, 9.0, 3.7, 4.5}, QStringLiteral("#"));
    h.text(QStringLiteral("number"), {9.8, 8.7, 27.8, 4.5}, {});
    h.text(QStringLiteral("date"), {37.6, 8.7, 18.0, 4.5}, {}).right();
    h.text(QStringLiteral("ofName"), {kLeft, 14.3, 49.7, 4.5}, {});
    h.text(QStringLiteral("ofTel"), {kLeft, 18.8, 49.7, 4.5}, {});
    h.text(QStringLiteral("taxLine"), {6.3, 23.5, 48.9, 4.5}, {});
    h.text(QStringLiteral("capCustomer"), {6.3, 28.0, 9.6, 4.5}, QStringLiteral("ลูกค้า"));
    h.text(QStringLiteral("custName"), {15.9, 28.0, 39.9, 4.5}, {});
    h.line(QStringLiteral("rule1"), ruleAt(32.3));
    h.text(QStringLiteral("colQty"), {6.6, 35.2, 5.0, 4.5}, QStringLiteral("*"));
    h.text(QStringLiteral("colName"), {12.7, 35.2, 29.9, 4.5}, QStringLiteral("รายการ"));
    h.text(QStringLiteral("colAmount"), {40.0, 35.2, 15.0, 4.5}, QStringLiteral("จำนวนเงิน")).right();
    h.line(QStringLiteral("rule2"), ruleAt(40.5));
}

void ServiceUseNote::declareLines()
{
    auto &d = detail(5.6);
    d.field(QStringLiteral("qty"), {6.6, 0, 5.0, 4.5}, QStringLiteral("PRO_QTY"));
    d.field(QStringLiteral("name"), {12.2, 0, 30.4, 4.5}, QStringLiteral("PRO_NAME"));
    d.field(QStringLiteral("amount"), {42.6, 0, 12.4, 4.5}, QStringLiteral("TOTAL"), kMoney).right();
}

void ServiceUseNote::declareSummedLines()
{
    // With the detail band off, the group footer is the printed line: two rows of one product with
    // quantities 2 and 3 and prices 100 and 150 print as 5 and 250.00.
    detail(5.6).enabled = false;
    auto &g = addGroup(QStringLiteral("byProduct"), productKey);
    g.addSum(QStringLiteral("qty"), QStringLiteral("PRO_QTY"));
    g.addSum(QStringLiteral("amount"), QStringLiteral("PRICE"));
    auto &f = g.footer(5.6);
    // The closures run when the footer prints, after this method has returned. They refer to the
    // group itself, not to the local name, so the group must live as long as the band.
    f.computed(QStringLiteral("qty"), {6.6, 0, 5.0, 4.5},
               [&g](const report::Context &) { return plainNumber(g.sum(QStringLiteral("qty"))); });
    f.field(QStringLiteral("name"), {12.2, 0, 30.4, 4.5}, QStringLiteral("PRO_NAME"));
    f.computed(QStringLiteral("amount"), {42.6, 0, 12.4, 4.5}, [&g](const report::Context &) {
         return report::formatNumber(g.sum(QStringLiteral("amount")), kMoney);
     }).right();
}

void ServiceUseNote::declareTotals(report::Band &t)
{
    t.line(QStringLiteral("totalsRule"), ruleAt(0.5));
    const FontSpec figure = kText.withSize(12);
    struct Row {
        const char *caption, *text, *figure;
        double y;
    };
    const Row rows[] = {{"capSum", "รวมเงิน", "sum", 1.9},
                        {"capDiscount", "ส่วนลด", "discount", 6.6},
                        {"capGrand", "เป็นเงิน", "grandTotal", 11.1}};
    for (const Row &r : rows) {
        t.text(QLatin1String(r.caption), {12.3, r.y, 20.0, 4.5}, QString::fromUtf8(r.text)).right();
        t.text(QLatin1String(r.figure), {32.8, r.y, 22.0, 4.8}, {}).right().withFont(figure);
    }
    t.line(QStringLiteral("totalsRule2"), ruleAt(17.2));
    if (totalsOnEveryPage())
        t.text(QStringLiteral("notTaxInvoice"), {6.6, 18.8, 48.2, 3.8}, kNotTaxInvoice)
            .withFont({QStringLiteral("EucrosiaUPC"), 9, false, true});
    t.text(QStringLiteral("capStaff"), {6.6, 24.3, 10.0, 3.8}, QStringLiteral("เจ้าหน้าที่")).pt(9);
    t.text(QStringLiteral("saleNo"), {34.8, 24.3, 20.0, 3.8}, {}).right().pt(9).bold(false);
    t.line(QStringLiteral("staffLine"), {16.7, 26.8, 16.1, 1.0});
}

void ServiceUseNote::prepare()
{
    const PrintRequest &r = request();
    const DocumentData &d = data();

    report::PageSetup page = report::PageSetup::custom(kWidth, kHeight);
    // The two vertical margins add up to 12.5, so PRN_TOP shifts the print without changing the
    // usable height: 4 at the top leaves 8.5 at the bottom.
    const double top = d.settings.number(QStringLiteral("PRN_TOP"));
    page.margins = QMarginsF(d.settings.number(QStringLiteral("PRN_LEFT")), top, 0, 12.5 - top);
    page.copies = printCopy();
    setPage(page);

    item(QStringLiteral("logo"))->imagePath = App.AppPath + QStringLiteral("logo.bmp");
    show({"logo"}, setting(QStringLiteral("LINE4")) != QLatin1String("0"));

    setText("room", QStringLiteral("#") + r.roomNo);
    QString title;
    // Other kinds and sub-kinds print with an empty title.
    if (r.kind == 1 || r.kind == 2) {
        if (r.subKind == 1)
            title = QStringLiteral("ใบแจ้งหนี้");
        else if (r.subKind == 2)
            title = QStringLiteral("ใบเสร็จรับเงิน");
    }
    setText("title", title);

    setText("ofName", setting(QStringLiteral("OF_NAME")));
    const QString tel = setting(QStringLiteral("OF_TEL"));
    setText("ofTel", tel.isEmpty() ? QString() : QStringLiteral("Tel.") + tel.trimmed());
    setText("taxLine", TaxIdLine(d));
    setText("custName", d.partner.text(QStringLiteral("CUST_NAME")));
    // Kind 1 prints without the not-a-tax-invoice line; other kinds keep it.
    if (r.kind == 1)
        setText("notTaxInvoice", QString());

    const report::Row &h = d.header;
    setText("number", h.text(QStringLiteral("INV_NO")));
    setText("date", h.text(QStringLiteral("INV_DATE")));
    setText("saleNo", h.text(QStringLiteral("SALE_NO")));

    const DocumentFigures figures = DocumentFigures::of(d, r.kind);
    setText("sum", FigureText(figures.sum));
    // A zero or negative discount prints as a plain 0.
    setText("discount", figures.discount > 0 ? FigureText(figures.discount) : QStringLiteral("0"));
    setText("grandTotal", FigureText(figures.grandTotal));
}

// Without a parent the application owns the window. hold() can run in the initialiser list because
// the LayoutWindow base is already built; it makes the note a child of the window, so m_note does
// not own it.
ServiceUseNoteWindow::ServiceUseNoteWindow(const PrintRequest &request, ServiceUseNote::Variant variant,
                                           QObject *parent)
    : LayoutWindow(QStringLiteral(" ใบใช้บริการ"), parent ? parent : QCoreApplication::instance()),
      m_note(hold(new ServiceUseNote(request, variant)))
{
    setObjectName(QLatin1String(kWindowNames[int(variant)]));
}
