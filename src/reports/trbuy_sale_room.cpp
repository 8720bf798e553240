#include "reports/trbuy_sale_room.h"

#include "platform/db.h"
#include "platform/prompts.h"

#include <QGroupBox>
#include <QVBoxLayout>

Trbuy_sale_room::Trbuy_sale_room(QWidget *parent) : PeriodListWindow(&AppState::ReportModeBuySale, parent)
{
    setObjectName(QStringLiteral("rbuy_sale_room"));
    auto *box = new QGroupBox(QStringLiteral("ต้องการดู ห้องพัก"), this);
    ComboBox2 = new QComboBox(box);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    auto *v = new QVBoxLayout(box);
    v->addWidget(ComboBox2);
    build(box, nullptr);
}

void Trbuy_sale_room::firstActivation()
{
    PeriodListWindow::firstActivation();
    ComboBox2->addItem(QStringLiteral("ทั้งหมด"));
    try {
        const DbRows rooms = Database1.rows(QStringLiteral(
            "SELECT DISTINCT accessory_no FROM invoice WHERE accessory_no IS NOT NULL ORDER BY accessory_no"));
        for (qsizetype r = 0; r < rooms.size(); ++r)
            ComboBox2->addItem(rooms.value(r, 0).toString());
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    ComboBox2->setCurrentIndex(0);
}

QList<ReportListColumn> Trbuy_sale_room::gridColumns() const
{
    QList<ReportListColumn> columns = PeriodListWindow::gridColumns();
    columns[0].shown = true;
    return columns;
}

QString Trbuy_sale_room::headerConditions(QVariantMap &params) const
{
    QString where = PeriodListWindow::headerConditions(params);
    // The first item lists every room; another one, or a typed text, is the room.
    const bool all = ComboBox2->currentIndex() == 0 && ComboBox2->currentText() == ComboBox2->itemText(0);
    if (!all) {
        where += QStringLiteral(" AND h.accessory_no = :room");
        params.insert(QStringLiteral(":room"), ComboBox2->currentText());
    }
    return where;
}
