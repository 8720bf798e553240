/*
 * Defines two printed contract lists that share one page and title set-up and differ in their
 * columns. Rows reach the columns by field name, so a column needs a field of that name in the
 * rows.
 */
#include "tenancy/contract_report_layouts.h"

#include "tenancy/report_columns.h"

namespace {
// Both reports pass the same text as job name and as printed title.
void setUp(report::Layout &layout, const QString &title)
{
    setUpReportPage(layout, title);
    addReportTitle(layout.title(14), title);
}
}

TrepBookingLockReport::TrepBookingLockReport(QObject *parent) : Layout(parent)
{
    setUp(*this, QStringLiteral("รายงานการทำสัญญาห้องพัก"));
    // Left edges are running sums of the widths; the last column ends at 178 + 17.9 = 195.9. The
    // three money columns carry the amount mask.
    addReportColumns(*this,
                     {{"book_id", "เลขที่จอง", 0, 15},
                      {"book_beg_text", "วันเริ่มจอง", 15, 19},
                      {"book_end_text", "วันสิ้นสุด", 34, 18},
                      {"mem_no", "รหัสผู้จอง", 52, 18},
                      {"mem_name", "ชื่อผู้จอง", 70, 36},
                      {"room_no", "เลขห้อง", 106, 13},
                      {"room_name", "ชื่อห้อง", 119, 24},
                      {"room_price", "ราคา", 143, 18, kAmountMask},
                      {"book_earn", "มัดจำ", 161, 17, kAmountMask},
                      {"cont_claim", "ค่าปรับ", 178, 17.9, kAmountMask}},
                     kReportWidth);
}

TrepBookingAspireReport::TrepBookingAspireReport(QObject *parent) : Layout(parent)
{
    setUp(*this, QStringLiteral("รายงานห้องพักที่กำลังจะสิ้นสุดสัญญา"));
    // The heading over mem_no names both code and tenant, so mem_name has an empty heading and
    // starts right where mem_no ends, at 74 + 18 = 92. room_name starts at 162, 2 after the price
    // ends.
    addReportColumns(*this,
                     {{"book_id", "เลขสัญญา", 0, 15},
                      {"book_beg_text", "วันเริ่ม", 15, 22},
                      {"book_end_text", "วันสิ้นสุด", 37, 22},
                      {"room_no", "เลขห้อง", 59, 15},
                      {"mem_no", "รหัส - ชื่อผู้ทำสัญญา", 74, 18},
                      {"mem_name", "", 92, 44},
                      {"room_price", "ราคา", 136, 24, kAmountMask},
                      {"room_name", "ชื่อห้อง", 162, 33.9}},
                     kReportWidth);
}
