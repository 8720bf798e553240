#include "tenancy/room_status_layout.h"

TrRoomStatus::TrRoomStatus(const QString &titleText, QObject *parent) : Layout(parent)
{
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    setJobName(titleText);
    setDefaultFont({QStringLiteral("CordiaUPC"), 14});

    title(14).text(QStringLiteral("title"), {0, 0, 195, 10}, titleText).centred().pt(18).bold();

    struct Column { const char *field; const char *heading; double x, w; };
    static const Column columns[] = {
        {"accessory_no", "เลขที่ห้องพัก", 0, 40},
        {"accessory_name", "ชื่อห้องพัก", 40, 100},
        {"status", "สถานะห้องพัก", 140, 55},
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
