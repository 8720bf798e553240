/*
 * Lays out and fills three billing papers. Each constructor declares its bands and named items
 * once, mostly with empty texts where data goes; beforeGeneration() then fills those items by
 * name, so a name must be the same in both places. The shared base supplies the head, bill list
 * and total used by the note and the receipt, while the report declares its own. Rows and totals
 * come from the window and the office lines from the paper's own connection; when the window has
 * gone, the rows are empty.
 */
#include "documents/billing_papers.h"

#include "common/app_state.h"
#include "common/billing_key.h"
#include "common/kelufunc.h"
#include "common/office_lines.h"
#include "common/system_settings.h"
#include "documents/tp_bill2.h"

#include <QApplication>

namespace {

const report::FontSpec kText{QStringLiteral("CordiaUPC"), 14};
const report::FontSpec kTitle{QStringLiteral("CordiaUPC"), 22, true};
const QString kDetailMask = QStringLiteral("##,###,##0.00");
constexpr double kWidth = 195.9;   // Letter less 10 mm each side

// The item is used without a test, so the paper's constructor must have declared it under exactly
// this name.
void setText(report::Layout &layout, const char *item, const QString &text)
{
    layout.item(QLatin1String(item))->text = text;
}

// A caption and the line to write on beside it.
void handLine(report::Band &band, const char *name, const QRectF &rect, const QString &caption, double captionWidth)
{
    // The caption takes the left part and the dotted line the rest, near the bottom of the row.
    // The pay date, {0, 20, 90, 7} with a caption width of 25, gets a line from x 25, 65 wide, at
    // y 25.
    band.text(QLatin1String(name), {rect.x(), rect.y(), captionWidth, rect.height()}, caption);
    band.dottedLine(QLatin1String(name) + QStringLiteral("Line"),
                    {rect.x() + captionWidth, rect.y() + rect.height() - 2, rect.width() - captionWidth, 2});
}

// Takes an area 60 wide and 9 high: the rule to sign on, then the caption centred below it. At y
// 38 it ends at 47, inside the note's footer of 50.
void signature(report::Band &band, const char *name, double x, double y, const QString &caption)
{
    band.line(QLatin1String(name) + QStringLiteral("Line"), {x, y, 60, 2});
    band.text(QLatin1String(name), {x, y + 2, 60, 7}, caption).centred();
}

} // namespace

// Layout is given the application, not the window, and the window is held in a QPointer that turns
// null once it is destroyed. Code that fills a paper must therefore test window() before using it.
BillingPaper::BillingPaper(TP_Bill2 *window) : Layout(qApp), m_window(window)
{
    setPage(report::PageSetup::letter());
    // kWidth depends on these side margins: 215.9 - 10 - 10 = 195.9. Change them together.
    page().margins = QMarginsF(10, 10, 10, 10);
    setDefaultFont(kText);
}

// The office items and billNo stay empty here and are filled before drawing. From y 35 to 49 the
// head uses only the part right of x 135, so a paper places its customer items to the left of
// that.
void BillingPaper::declareHead(report::Band &band, const QString &title, const QString &dateLine)
{
    band.text(QStringLiteral("title"), {0, 0, kWidth, 11}, title).centred().withFont(kTitle);
    band.text(QStringLiteral("ofName"), {0, 11, kWidth, 8}, QString()).centred().pt(18).bold();
    band.text(QStringLiteral("ofAddress"), {0, 19, kWidth, 6.5}, QString()).centred();
    band.text(QStringLiteral("ofContact"), {0, 25.5, kWidth, 6.5}, QString()).centred();
    band.text(QStringLiteral("capNo"), {135, 35, 20, 7}, QStringLiteral("เลขที่"));
    band.text(QStringLiteral("billNo"), {155, 35, 41, 7}, QString()).bold();
    band.text(QStringLiteral("capDate"), {135, 42, 20, 7}, QStringLiteral("วันที่   "));
    band.text(QStringLiteral("dateLine"), {155, 42, 41, 7}, dateLine);
}

SystemSettings BillingPaper::fillOfficeLines()
{
    // The connection is opened at the first drawing and kept in the paper, so a later drawing
    // reuses it. A failed opening becomes a DbError, which leaves beforeGeneration() before rows
    // or totals are set.
    if (!m_db.isOpen()) {
        QString error;
        if (!m_db.openReadOnly(App.DbFileName, &error))
            throw DbError(error);
    }
    const SystemSettings settings = SystemSettings::read(m_db);
    const OfficeLines lines = OfficeLines::of(settings);
    setText(*this, "ofName", lines.name);
    setText(*this, "ofAddress", lines.address);
    setText(*this, "ofContact", lines.contact);
    // Only the billing note declares fromName. The receipt shares this method without having the
    // item, so it is looked up and tested instead of going through setText().
    if (report::Item *from = item(QStringLiteral("fromName")))
        from->text = lines.name;
    return settings;
}

// Takes two rows of 7 from y. With y 2 they end at 16, above the payment and signature lines of
// both footers.
void BillingPaper::declareTotal(report::Band &band, double y)
{
    band.text(QStringLiteral("capTotal"), {110, y, 25, 7}, QStringLiteral("รวมเงิน")).bold();
    band.text(QStringLiteral("total"), {135, y, 45, 7}, QString()).right().bold();
    band.text(QStringLiteral("capBaht"), {182, y, 14, 7}, QStringLiteral("บาท")).bold();
    band.text(QStringLiteral("words"), {60, y + 7, kWidth - 60, 7}, QString()).right();
}

void BillingPaper::fillTotal()
{
    TP_Bill2 *w = window();
    const Money total = w ? w->PBillTotal : Money();
    const QString amountText = total.plain();
    // Filling the paper also writes to the window: its amount text is replaced whenever a note or
    // receipt is drawn. The words below are made from the same text, so the two agree.
    if (w)
        w->PBillAmountText = amountText;
    setText(*this, "total", total.grouped());
    setText(*this, "words", QLatin1Char('<') + ThaiBahtText(amountText) + QLatin1Char('>'));
}

// The titles and the detail line repeat the same x positions and widths, so a column must be moved
// in both. The field names must match the columns of the window's bill rows.
void BillingPaper::declareBillList(const QString &numberTitle)
{
    auto &c = columnHeader(9);
    c.line(QStringLiteral("topRule"), {0, 0, kWidth, 1});
    c.text(QStringLiteral("colNo"), {0, 1, 12, 7}, QStringLiteral("ที่")).right();
    c.text(QStringLiteral("colInvNo"), {16, 1, 44, 7}, numberTitle);
    c.text(QStringLiteral("colDate"), {62, 1, 35, 7}, QStringLiteral("วันที่สั่งซื้อ"));
    c.text(QStringLiteral("colDue"), {102, 1, 35, 7}, QStringLiteral("กำหนดชำระ"));
    c.text(QStringLiteral("colAmount"), {146, 1, 50, 7}, QStringLiteral("เป็นเงิน")).right();
    c.line(QStringLiteral("bottomRule"), {0, 8, kWidth, 1});

    auto &line = detail(7);
    // The running number is taken from the print position, so it follows the order of the rows and
    // needs no column of its own.
    line.computed(QStringLiteral("count"), {0, 0, 12, 7}, [](const report::Context &ctx) {
        return QString::number(ctx.rowNumber);
    }).right();
    line.field(QStringLiteral("inv_no"), {16, 0, 44, 7}, QStringLiteral("inv_no"));
    line.field(QStringLiteral("inv_date"), {62, 0, 35, 7}, QStringLiteral("inv_date"));
    line.field(QStringLiteral("due_date"), {102, 0, 35, 7}, QStringLiteral("due_date"));
    line.field(QStringLiteral("sum_total"), {146, 0, 50, 7}, QStringLiteral("sum_total"), kDetailMask).right();
}

// Turns the current group's p_bill into its printed form. The note and the receipt use the result
// both on the paper and in the job name.
QString BillingPaper::billingNumber() const
{
    const TP_Bill2 *w = window();
    return w ? BillingNumber(w->currentGroup().value(QStringLiteral("p_bill")).toString()) : QString();
}

// --- the billing note

TprnBill1::TprnBill1(TP_Bill2 *window) : BillingPaper(window)
{
    setObjectName(QStringLiteral("prnBill1"));

    // The last text row starts at 65 and ends at 72, so a further row needs a taller band.
    auto &h = pageHeader(75);
    declareHead(h, QStringLiteral("ใบวางบิล"), QStringLiteral("______________________"));
    h.text(QStringLiteral("capCust"), {0, 35, 25, 7}, QStringLiteral("ชื่อลูกค้า"));
    h.text(QStringLiteral("custName"), {25, 35, 105, 7}, QString());
    h.text(QStringLiteral("capAddress"), {0, 42, 25, 7}, QStringLiteral("ที่อยู่"));
    h.text(QStringLiteral("capTel"), {0, 49, 25, 7}, QStringLiteral("โทร."));
    h.text(QStringLiteral("capFrom"), {0, 58, 30, 7}, QStringLiteral("ได้รับบิลจาก"));
    h.text(QStringLiteral("fromName"), {30, 58, 120, 7}, QString());
    h.text(QStringLiteral("capAsFollows"), {0, 65, 120, 7}, QStringLiteral("เพื่อเตรียมเบิกจ่าย  ดังนี้"));

    declareBillList(QStringLiteral("เลขที่ใบส่งของ"));

    auto &f = pageFooter(50);
    f.line(QStringLiteral("rule"), {0, 0, kWidth, 1});
    declareTotal(f, 2);
    handLine(f, "capPayDate", {0, 20, 90, 7}, QStringLiteral("นัดชำระวันที่"), 25);
    signature(f, "capBilledBy", 10, 38, QStringLiteral("ผู้วางบิล"));
    signature(f, "capReceivedBy", 120, 38, QStringLiteral("ผู้รับบิล"));
}

void TprnBill1::beforeGeneration()
{
    // Comes first because it may throw; the rows and texts are then left as they were.
    fillOfficeLines();
    const TP_Bill2 *w = window();
    setRows(w ? report::rowsOf(w->billRows()) : report::Rows());
    setText(*this, "billNo", billingNumber());
    setJobName(QStringLiteral("ใบวางบิล ") + billingNumber());
    // The name is taken from the current group's row, whereas the receipt takes it from the
    // current bill.
    setText(*this, "custName", w ? w->currentGroup().value(QStringLiteral("cust_name")).toString() : QString());
    fillTotal();
}

// --- the receipt

TReceipt::TReceipt(TP_Bill2 *window) : BillingPaper(window)
{
    setObjectName(QStringLiteral("Receipt"));

    auto &h = pageHeader(68);
    declareHead(h, QStringLiteral("ใบเสร็จรับเงิน"), QStringLiteral("________________________"));
    h.text(QStringLiteral("capFrom"), {0, 35, 30, 7}, QStringLiteral("ได้รับเงินจาก"));
    h.text(QStringLiteral("custName"), {30, 35, 100, 7}, QString());
    h.text(QStringLiteral("capAddress"), {0, 42, 30, 7}, QStringLiteral("ที่อยู่"));
    // Two rows high, from 42 to 56, so a long address can wrap and still end above the next
    // caption at 58.
    h.text(QStringLiteral("custAddress"), {30, 42, 100, 14}, QString()).wrap();
    h.text(QStringLiteral("capAsFollows"), {0, 58, 130, 7}, QStringLiteral("ตามใบส่งของ / ใบกำกับภาษี  ดังนี้"));

    declareBillList(QStringLiteral("เลขที่ใบส่งของ/ใบกำกับภาษี"));

    auto &f = pageFooter(82);
    f.line(QStringLiteral("rule"), {0, 0, kWidth, 1});
    declareTotal(f, 2);
    // The captions start 1.5 above their boxes to share a centre line: a box of 4 at y 20 and a
    // text of 7 at y 18.5 are both centred on 22. The cheque and card rows keep the same offset.
    f.box(QStringLiteral("cashBox"), {0, 20, 4, 4});
    f.text(QStringLiteral("capCash"), {6, 18.5, 25, 7}, QStringLiteral("เงินสด"));
    f.box(QStringLiteral("chequeBox"), {0, 28, 4, 4});
    handLine(f, "capCheque", {6, 26.5, 80, 7}, QStringLiteral("เช็ค / ดราฟท์     เลขที่"), 38);
    handLine(f, "capBank", {90, 26.5, 55, 7}, QStringLiteral("ธนาคาร"), 15);
    handLine(f, "capBranch", {148, 26.5, 48, 7}, QStringLiteral("สาขา"), 12);
    f.box(QStringLiteral("cardBox"), {0, 36, 4, 4});
    f.text(QStringLiteral("capCard"), {6, 34.5, 25, 7}, QStringLiteral("บัตรเครดิต"));
    handLine(f, "capDated", {90, 34.5, 55, 7}, QStringLiteral("ลงวันที่"), 15);
    handLine(f, "capAmount", {6, 42.5, 80, 7}, QStringLiteral("จำนวนเงิน"), 20);
    f.text(QStringLiteral("capAmountBaht"), {88, 42.5, 12, 7}, QStringLiteral("บาท"));
    signature(f, "capReceiver", 10, 58, QStringLiteral("ผู้รับเงิน"));
    signature(f, "capManager", 120, 58, QStringLiteral("ผู้จัดการ"));
    // Starts below the signatures, which end at 58 + 9 = 67, and itself ends at 77 within the
    // footer of 82.
    f.text(QStringLiteral("chequeNote"), {0, 70, kWidth, 7},
           QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว"))
        .pt(12);
}

void TReceipt::beforeGeneration()
{
    const SystemSettings settings = fillOfficeLines();
    // Replaces the base class's margins of 10 with the left and top settings, which is why the
    // settings row must be read first. It is read again at each drawing, and an empty settings
    // table gives 0 for both. The item positions and kWidth do not change with it.
    page().margins = QMarginsF(settings.number(QStringLiteral("PRN_LEFT")), settings.number(QStringLiteral("PRN_TOP")), 0, 0);
    const TP_Bill2 *w = window();
    setRows(w ? report::rowsOf(w->billRows()) : report::Rows());
    setText(*this, "billNo", billingNumber());
    setJobName(QStringLiteral("ใบเสร็จรับเงิน ") + billingNumber());
    setText(*this, "custName", w ? w->currentBill().value(QStringLiteral("cust_name")).toString() : QString());
    // The address is the text the window holds at this moment, not a column of the bill, so the
    // window must have set it before the receipt is drawn.
    setText(*this, "custAddress", w ? w->PBillCustAddress : QString());
    fillTotal();
}

// --- the billing report

TrBillRE::TrBillRE(TP_Bill2 *window) : BillingPaper(window)
{
    setObjectName(QStringLiteral("rBillRE"));
    setJobName(QStringLiteral("รายงานการ วางบิล"));

    // This paper has its own head without office lines, so it never calls fillOfficeLines() and
    // its connection stays unopened.
    auto &h = pageHeader(22);
    h.text(QStringLiteral("title"), {0, 0, kWidth, 11}, QStringLiteral("รายงานการ วางบิล")).centred().withFont(kTitle);
    h.text(QStringLiteral("month"), {0, 12, kWidth, 8}, QString()).centred().pt(16).bold();

    auto &c = columnHeader(9);
    c.line(QStringLiteral("topRule"), {0, 0, kWidth, 1});
    c.text(QStringLiteral("colNo"), {0, 1, 12, 7}, QStringLiteral("ที่")).right();
    c.text(QStringLiteral("colKey"), {16, 1, 40, 7}, QStringLiteral("เลขใบวางบิล"));
    c.text(QStringLiteral("colName"), {60, 1, 90, 7}, QStringLiteral("ชื่อลูกค้า"));
    c.text(QStringLiteral("colAmount"), {150, 1, 46, 7}, QStringLiteral("จำนวนเงิน")).right();
    c.line(QStringLiteral("bottomRule"), {0, 8, kWidth, 1});

    auto &line = detail(7);
    line.computed(QStringLiteral("count"), {0, 0, 12, 7}, [](const report::Context &ctx) {
        return QString::number(ctx.rowNumber);
    }).right();
    line.field(QStringLiteral("p_bill"), {16, 0, 40, 7}, QStringLiteral("p_bill"));
    line.field(QStringLiteral("cust_name"), {60, 0, 90, 7}, QStringLiteral("cust_name"));
    line.field(QStringLiteral("group_total"), {150, 0, 46, 7}, QStringLiteral("group_total"), kDetailMask).right();

    auto &s = summary(10);
    s.line(QStringLiteral("rule"), {100, 0, 96, 1});
    s.text(QStringLiteral("capSum"), {100, 1.5, 45, 7}, QStringLiteral("รวมเป็นเงิน")).bold();
    // Ends at x 196 like the amount column above (150 + 46 and 146 + 50), so the right-aligned
    // figures line up.
    s.text(QStringLiteral("sum"), {146, 1.5, 50, 7}, QString()).right().bold();

    auto &f = pageFooter(9);
    f.text(QStringLiteral("capPage"), {160, 1, 12, 7}, QStringLiteral("หน้า")).right();
    f.computed(QStringLiteral("page"), {174, 1, 22, 7}, [](const report::Context &ctx) {
        return QString::number(ctx.page);
    });
}

QString TrBillRE::monthName(const QString &billingKey)
{
    // Eleven names are enough, since December is what remains after the loop.
    static const char *const names[] = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน",
                                        "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน"};
    // Characters 1-2 are the year and 3-4 the month. A key starting with 6805 gives 05, which
    // matches at i = 4, the fifth name.
    const QString month = billingKey.mid(2, 2);
    for (int i = 0; i < 11; ++i) {
        if (month == QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')))
            return QString::fromUtf8(names[i]);
    }
    // Reached by 12, but also by an empty key, such as the one used when the window has gone.
    return QStringLiteral("ธันวาคม");
}

void TrBillRE::beforeGeneration()
{
    const TP_Bill2 *w = window();
    const QString firstKey = w ? w->wholeList().firstKey : QString();
    // The heading rests on the first key alone, whatever months the other rows belong to. The key
    // has two year digits, so 25 is put before them: 68 prints as 2568.
    setText(*this, "month", QStringLiteral("เดือน ") + monthName(firstKey) + QStringLiteral(" พ.ศ. 25") + firstKey.left(2));
    setRows(w ? report::rowsOf(w->groupRows()) : report::Rows());
    // Taken from the window's list total, not added up from the rows printed above it.
    setText(*this, "sum", (w ? w->PBillListTotal : Money()).grouped());
}
