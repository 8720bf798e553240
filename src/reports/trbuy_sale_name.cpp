#include "reports/trbuy_sale_name.h"

Trbuy_sale_name::Trbuy_sale_name(QWidget *parent)
    : SalesFilterWindow(&AppState::ReportModeByName,
                        {QStringLiteral("รายการขาย-จำหน่าย ตามวันที่และพนักงาน"),
                         {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), QStringLiteral("ทั้งหมด")},
                         QStringLiteral("ข้อมูลที่ต้องการค้นหา"), QString(), QStringLiteral("sale_no"),
                         QStringLiteral("พนักงาน"), QStringLiteral("รายงานการขายตามวันที่และพนักงาน"),
                         QStringLiteral("รายงานสรุปการขายตามวันที่และพนักงาน")},
                        parent)
{
    setObjectName(QStringLiteral("rbuy_sale_name"));
    build();
}

QString Trbuy_sale_name::condition(int item, QVariantMap &params) const
{
    if (item == 0) {
        params.insert(QStringLiteral(":sale"), Edit1->text());
        return QStringLiteral(" AND h.sale_no = :sale");
    }
    if (item == 1) {
        // The names that begin with the text: a "%" or "_" typed is a
        // character of the name, not a wildcard.
        QString start = Edit1->text();
        start.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('%'), QLatin1String("\\%"))
            .replace(QLatin1Char('_'), QLatin1String("\\_"));
        params.insert(QStringLiteral(":sale"), start + QLatin1Char('%'));
        return QStringLiteral(" AND h.sale_name LIKE :sale ESCAPE '\\'");
    }
    return {};
}

void Trbuy_sale_name::takeFromRow(int row)
{
    const int item = RadioGroup1->index();
    if (item == 0)
        Edit1->setText(Query1->value(row, u"sale_no").toString());
    else if (item == 1)
        Edit1->setText(Query1->value(row, u"sale_name").toString());
}
