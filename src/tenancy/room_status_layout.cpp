/*
 * Builds a Letter page with the caller's title, which also names the print job, over three room
 * columns that span 0 to 40, 40 to 140 and 140 to 195 and so fill the title's width without gaps.
 */
#include "tenancy/room_status_layout.h"

#include "platform/report/list_columns.h"

TrRoomStatus::TrRoomStatus(const QString &titleText, QObject *parent) : Layout(parent)
{
    setPage(report::PageSetup::letter());
    page().margins = QMarginsF(10, 10, 10, 10);
    setJobName(titleText);
    setDefaultFont({QStringLiteral("CordiaUPC"), 14});

    title(14).text(QStringLiteral("title"), {0, 0, 195, 10}, titleText).centred().pt(18).bold();

    report::addListColumns(*this,
                           {{QStringLiteral("accessory_no"), QStringLiteral("เลขที่ห้องพัก"), 0, 40},
                            {QStringLiteral("accessory_name"), QStringLiteral("ชื่อห้องพัก"), 40, 100},
                            {QStringLiteral("status"), QStringLiteral("สถานะห้องพัก"), 140, 55}},
                           195);
}
