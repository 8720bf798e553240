/*
 * Sets up a Letter page with a centred title and one table of contract rows. The constructor does
 * all the work; the rows bind to the columns by field name.
 */
#include "tenancy/booking_list_layout.h"

#include "platform/report/list_columns.h"

TrBookingList::TrBookingList(QObject *parent) : Layout(parent)
{
    // Letter is 215.9 mm wide, so two side margins of 10 leave 195.9, just enough for the 195 used
    // below.
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    setJobName(QStringLiteral("การทำสัญญาห้องพัก"));
    setDefaultFont({QStringLiteral("CordiaUPC"), 14});

    auto &head = title(14);
    head.text(QStringLiteral("title"), {0, 0, 195, 10}, QStringLiteral("การทำสัญญาห้องพัก")).centred().pt(18).bold();

    // Each column gives field, heading, left edge and width. Each left edge is the sum of the
    // widths before it, 18 + 25 = 43 for room_name, and the last ends at 185 + 10 = 195.
    report::addListColumns(*this,
                           {{QStringLiteral("book_id"), QStringLiteral("เลขที่สัญญา"), 0, 18},
                            {QStringLiteral("cont_ref"), QStringLiteral("อ้างถึงเอกสาร"), 18, 25},
                            {QStringLiteral("room_name"), QStringLiteral("ชื่อห้องพัก"), 43, 30},
                            {QStringLiteral("mem_no"), QStringLiteral("รหัสผู้ทำสัญญา"), 73, 22},
                            {QStringLiteral("cust_name"), QStringLiteral("ชื่อผู้ทำสัญญา"), 95, 46},
                            {QStringLiteral("tbook_beg"), QStringLiteral("วันเริ่มทำสัญญา"), 141, 22},
                            {QStringLiteral("tbook_end"), QStringLiteral("วันสิ้นสุด"), 163, 22},
                            {QStringLiteral("fg_book"), QStringLiteral("#"), 185, 10}},
                           195);
}
