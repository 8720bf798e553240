/*
 * Lays out two printed reports: a room usage history for a period and a list of unpaid bills. Each
 * constructor sets up the page and adds bands whose items are bound by field name to the rows.
 * Texts that do not come from the rows, such as the period and the unpaid total, are passed to the
 * constructors, while the print date is filled in just before generation.
 */
#include "tenancy/room_report_layouts.h"

#include "common/kelufunc.h"
#include "platform/clock.h"
#include "tenancy/report_columns.h"

// fromText and toText are printed as given, so the caller has to format the dates; nothing here
// parses or checks them.
TrepRoomUsageReport::TrepRoomUsageReport(const QString &fromText, const QString &toText, QObject *parent)
    : Layout(parent)
{
    setUpReportPage(*this, QStringLiteral("รายงานการใช้ห้องพัก"));
    auto &head = pageHeader(18);
    addReportTitle(head, QStringLiteral("รายงานการใช้ห้องพัก"));
    head.text(QStringLiteral("period"), {0, 10, kReportWidth, 7},
              QStringLiteral("ตั้งแต่วันที่ ") + fromText + QStringLiteral("     ถึงวันที่ ") + toText)
        .centred();
    // Each entry gives the field, its heading, the left edge and the width. The price column ends
    // at 124 + 22 = 146 and the start date begins at 149, which leaves a gap of 3 between them.
    addReportColumns(*this,
                     {{"inv_no", "เลขใบสำคัญ", 0, 24},
                      {"inv_date", "วันที่", 24, 20},
                      {"cust_no", "รหัสลูกค้า", 44, 18},
                      {"cust_name", "ชื่อลูกค้า", 62, 44},
                      {"accessory_no", "เลขห้องพัก", 106, 18},
                      {"accessory_price", "ราคา", 124, 22, kAmountMask},
                      {"time_begin_text", "วันเริ่ม", 149, 23},
                      {"time_end_text", "วันสิ้นสุด", 172, 23.9}},
                     kReportWidth);
}

TrepNoPaidReport::TrepNoPaidReport(double unpaidTotal, QObject *parent) : Layout(parent)
{
    setUpReportPage(*this, QStringLiteral("ห้องพักที่ยังไม่ชำระเงิน"));
    auto &head = title(12);
    head.text(QStringLiteral("title"), {0, 0, 150, 10}, QStringLiteral(" ห้องพักที่ยังไม่ชำระเงิน")).pt(18).bold();
    // Created without text; beforeGeneration looks the item up by this name, so a rename has to be
    // made in both places.
    head.text(QStringLiteral("printDate"), {150, 2, kReportWidth - 150, 7}, QString()).right();

    auto &header = columnHeader(8);
    auto &line = detail(8);
    struct Heading { const char *name; const char *text; double x, w; };
    static const Heading headings[] = {
        {"h_no", "ที่", 0, 10},           {"h_room", "เลขที่ห้อง", 10, 22}, {"h_inv_no", "เลขใบสำคัญ", 32, 26},
        {"h_date", "วันที่", 58, 22},       {"h_sum", "จำนวนรวมเงิน", 80, 28}, {"h_rem", "หมายเหตุ", 112, 60},
        {"h_printed", "พิมพ์บิลแล้ว", 174, 21.9},
    };
    for (const Heading &h : headings)
        header.text(QLatin1String(h.name), {h.x, 0, h.w, 7}, QString::fromUtf8(h.text)).bold();
    // Looked up by name, so this must follow the loop that creates the headings. It matches the
    // right-aligned sum_total, which has the same span of 80 to 108.
    header.item(QStringLiteral("h_sum"))->right();
    header.line(QStringLiteral("rule"), {0, 7, kReportWidth, 1});

    line.computed(QStringLiteral("no"), {0, 0, 10, 6}, [](const report::Context &c) { return QString::number(c.rowNumber); });
    line.field(QStringLiteral("accessory_no"), {10, 0, 22, 6}, QStringLiteral("accessory_no"));
    line.field(QStringLiteral("inv_no"), {32, 0, 26, 6}, QStringLiteral("inv_no"));
    line.field(QStringLiteral("inv_date"), {58, 0, 22, 6}, QStringLiteral("inv_date"));
    line.field(QStringLiteral("sum_total"), {80, 0, 28, 6}, QStringLiteral("sum_total"), QLatin1String(kAmountMask)).right();
    line.dottedLine(QStringLiteral("remark"), {112, 4, 60, 2});
    line.box(QStringLiteral("printed"), {180, 1, 5, 5});

    auto &total = summary(10);
    total.line(QStringLiteral("rule"), {0, 0, kReportWidth, 1});
    total.text(QStringLiteral("sumCaption"), {58, 2, 22, 7}, QStringLiteral("รวม")).bold();
    // The total comes from the caller and is not added up from the rows, so it has to cover the
    // same bills as the list.
    total.text(QStringLiteral("sum"), {80, 2, 28, 7}, report::formatNumber(unpaidTotal, QLatin1String(kAmountMask)))
        .right()
        .bold();

    auto &foot = pageFooter(8);
    foot.text(QStringLiteral("pageCaption"), {160, 1, 15, 6}, QStringLiteral("หน้า")).right();
    foot.computed(QStringLiteral("page"), {176, 1, 19.9, 6}, [](const report::Context &c) { return QString::number(c.page); });
}

void TrepNoPaidReport::beforeGeneration()
{
    // The date is read when generation starts, not when the layout is built, so a layout kept past
    // midnight prints the later day.
    if (report::Item *date = item(QStringLiteral("printDate")))
        date->text = ThaiDateText(Clock::today());
}
