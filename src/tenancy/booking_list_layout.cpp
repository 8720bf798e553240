#include "tenancy/booking_list_layout.h"

TrBookingList::TrBookingList(QObject *parent) : Layout(parent)
{
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    setJobName(QStringLiteral("การทำสัญญาห้องพัก"));
    setDefaultFont({QStringLiteral("CordiaUPC"), 14});

    auto &head = title(14);
    head.text(QStringLiteral("title"), {0, 0, 195, 10}, QStringLiteral("การทำสัญญาห้องพัก")).centred().pt(18).bold();

    struct Column { const char *field; const char *heading; double x, w; };
    static const Column columns[] = {
        {"book_id", "เลขที่สัญญา", 0, 18},      {"cont_ref", "อ้างถึงเอกสาร", 18, 25},
        {"room_name", "ชื่อห้องพัก", 43, 30},    {"mem_no", "รหัสผู้ทำสัญญา", 73, 22},
        {"cust_name", "ชื่อผู้ทำสัญญา", 95, 46}, {"tbook_beg", "วันเริ่มทำสัญญา", 141, 22},
        {"tbook_end", "วันสิ้นสุด", 163, 22},      {"fg_book", "#", 185, 10},
    };
    auto &header = columnHeader(8);
    auto &line = detail(6);
    for (const Column &c : columns) {
        const QString field = QLatin1String(c.field);
        header.text(QStringLiteral("h_") + field, {c.x, 0, c.w, 7}, QString::fromUtf8(c.heading)).bold();
        line.field(field, {c.x, 0, c.w, 6}, field).pt(12);
    }
    header.line(QStringLiteral("rule"), {0, 7, 195, 1});
}
