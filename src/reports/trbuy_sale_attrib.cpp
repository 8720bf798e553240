#include "reports/trbuy_sale_attrib.h"

Trbuy_sale_attrib::Trbuy_sale_attrib(QWidget *parent)
    : SalesFilterWindow(&AppState::ReportModeByAttrib,
                        {QStringLiteral("รายการขาย-จำหน่าย ตามรายละเอียด"),
                         {QStringLiteral("เฉพาะรายละเอียด"), QStringLiteral("ทั้งหมด")},
                         QStringLiteral("ข้อมูลที่ต้องการค้นหา"), QString(), QStringLiteral("attrib"),
                         QStringLiteral("รายละเอียด"), QStringLiteral("รายการขาย-จำหน่าย ตามรายละเอียด"), QString(), false},
                        parent)
{
    setObjectName(QStringLiteral("rbuy_sale_attrib"));
    build();
}

QList<ReportListColumn> Trbuy_sale_attrib::gridColumns() const
{
    QList<ReportListColumn> columns = SalesFilterWindow::gridColumns();
    for (ReportListColumn &c : columns) {
        if (c.field == QLatin1String("inv_time") || c.field == QLatin1String("sale_no"))
            c.shown = false;
    }
    const int name = int(std::find_if(columns.begin(), columns.end(),
                                      [](const ReportListColumn &c) { return c.field == QLatin1String("pro_name"); })
                         - columns.begin());
    columns.insert(name + 1, {QStringLiteral("attrib"), QStringLiteral("รายละเอียด")});
    return columns;
}

QString Trbuy_sale_attrib::condition(int item, QVariantMap &params) const
{
    if (item != 0)
        return {};
    params.insert(QStringLiteral(":attrib"), Edit1->text());
    return QStringLiteral(" AND l.attrib = :attrib");
}

void Trbuy_sale_attrib::takeFromRow(int row) { Edit1->setText(Query1->value(row, u"attrib").toString()); }
