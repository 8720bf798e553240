#include "reports/tpoint.h"

#include "platform/prompts.h"
#include "reports/product_list_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TPoint::TPoint(QWidget *parent) : ReportWindow(nullptr, parent)
{
    setObjectName(QStringLiteral("Point"));
    setWindowTitle(QStringLiteral(" รายงานสินค้าถึงจุดสั่งซื้อ"));
    withoutPeriod();
    RadioGroup1 = new ChoiceGroup(QStringLiteral("  จัดเรียงลำดับโดย  "),
                                  {QStringLiteral("รหัสสินค้า / อะไหล่"), QStringLiteral("ชื่อสินค้า / อะไหล่")}, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setIndex(0);
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("&รายงาน"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("เ&ลิก"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(RadioGroup1);
    v->addLayout(buttons);
    connect(SpeedButton1, &QPushButton::clicked, this, &TPoint::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &ReportWindow::closeWindow);
}

void TPoint::firstActivation() { placeAt(5, 5); }

void TPoint::FormCreate()
{
    try {
        m_sums.load(Database1);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

QList<QVariantMap> TPoint::listedProducts() const
{
    const DbRows rows = Database1.rows(
        QStringLiteral("SELECT pro_no, pro_name, pro_rorder, pro_total, cut_stock FROM product WHERE cut_stock = :cut"
                       " ORDER BY %1")
            .arg(RadioGroup1->index() == 1 ? QStringLiteral("pro_name") : QStringLiteral("pro_no")),
        {{QStringLiteral(":cut"), QStringLiteral("1")}});
    QList<QVariantMap> listed;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString code = rows.value(r, 0).toString();
        const double onHand = m_sums.onHand(code, rows.value(r, 3).toDouble(), rows.value(r, 4).toString());
        // A product at or above its level prints nothing, and takes no room.
        if (onHand < rows.value(r, 2).toDouble())
            listed.append({{QStringLiteral("pro_no"), code},
                           {QStringLiteral("pro_name"), rows.value(r, 1)},
                           {QStringLiteral("pro_rorder"), rows.value(r, 2)},
                           {QStringLiteral("m_pro_total"), onHand}});
    }
    return listed;
}

void TPoint::SpeedButton1Click()
{
    QList<QVariantMap> listed;
    try {
        BusyRun busy(this);
        listed = listedProducts();
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    ProductList::Design d{QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ")};
    d.footerRule = false;
    d.columns = {{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), 0, 35},
                 {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), 35, 90},
                 {QStringLiteral("pro_rorder"), QStringLiteral("จำนวนต่ำสุด"), 125, 35, {}, Qt::AlignRight},
                 {QStringLiteral("m_pro_total"), QStringLiteral("จำนวนที่มี"), 160, 35.9, QStringLiteral("###,###,##0.00"),
                  Qt::AlignRight}};
    auto *layout = new ProductList::Layout(d);
    layout->setRows(listed);
    layout->preview();
}
