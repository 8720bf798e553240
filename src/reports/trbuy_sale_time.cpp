#include "reports/trbuy_sale_time.h"

#include "common/kelufunc.h"

Trbuy_sale_time::Trbuy_sale_time(QWidget *parent)
    : SalesFilterWindow(&AppState::ReportModeByTime,
                        {QStringLiteral("รายการขาย-จำหน่าย ตามวันที่และเวลา"),
                         {QStringLiteral("กำหนดเวลา"), QStringLiteral("เวลาทั้งหมด")},
                         QStringLiteral("เวลาเริ่มต้น"), QStringLiteral("เวลาสิ้นสุด"),
                         QStringLiteral("inv_time"), QStringLiteral("เวลา"),
                         QStringLiteral("รายงานการขายตามวันที่และเวลา"), QStringLiteral("รายงานสรุปการขายตามวันที่และเวลา")},
                        parent)
{
    setObjectName(QStringLiteral("rbuy_sale_time"));
    build();
}

// Typed times are padded as stored ones are, so "8:00:00" compares as
// "08:00:00".
QString Trbuy_sale_time::condition(int item, QVariantMap &params) const
{
    if (item != 0)
        return {};
    params.insert(QStringLiteral(":begin"), PadTimeText(Edit1->text()));
    params.insert(QStringLiteral(":end"), PadTimeText(Edit2->text()));
    return QStringLiteral(" AND h.inv_time >= :begin AND h.inv_time <= :end");
}

void Trbuy_sale_time::takeFromRow(int row)
{
    const QString time = Query1->value(row, u"inv_time").toString();
    Edit1->setText(time);
    Edit2->setText(time);
}
