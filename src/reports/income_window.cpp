#include "reports/income_window.h"

#include "common/choice_group.h"

#include <QGridLayout>
#include <QRadioButton>

IncomeWindow::IncomeWindow(QString AppState::*handOverValue, const QString &title, int lineKind, QWidget *parent)
    : PeriodListWindow(handOverValue, parent), m_title(title), m_lineKind(lineKind)
{
    RadioGroup1 = new ChoiceGroup(QStringLiteral("  การจ่ายเงิน  "),
                                  {QStringLiteral("เงินสด"), QStringLiteral("เงินโอน"), QStringLiteral("บัตรเครดิต"),
                                   QStringLiteral("ทั้งหมด")},
                                  this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // In two columns, filled down each.
    delete RadioGroup1->layout();
    auto *columns = new QGridLayout(RadioGroup1);
    columns->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < RadioGroup1->count(); ++i)
        columns->addWidget(RadioGroup1->item(i), i % 2, i / 2);
}

QList<ReportListColumn> IncomeWindow::gridColumns() const
{
    const QString amount = QStringLiteral("###,###,##0.00");
    return {
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ")},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่")},
        {QStringLiteral("cust_no"), QStringLiteral("ลูกค้า")},
        {QStringLiteral("accessory_no"), QStringLiteral("ห้องพัก")},
        {QStringLiteral("pro_name"), QStringLiteral("รายการ")},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวน")},
        {QStringLiteral("pro_unit"), QStringLiteral("หน่วยนับ"), false},
        {QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), true, amount},
        {QStringLiteral("discount"), QStringLiteral("ลด%"), false},
        {QStringLiteral("total_price"), QStringLiteral("รวม"), true, amount},
        {QStringLiteral("total_rate_vat"), QStringLiteral("มูลค่าภาษี"), true, amount},
        {QStringLiteral("total_vat"), QStringLiteral("รวมสุทธิ"), true, amount, {}, Qt::white, Qt::gray},
    };
}

QString IncomeWindow::headerConditions(QVariantMap &params) const
{
    QString where = PeriodListWindow::headerConditions(params) + QStringLiteral(" AND h.fg_end = :paid");
    params.insert(QStringLiteral(":paid"), QStringLiteral("0"));
    // "ทั้งหมด", or no choice, leaves the payment out.
    const int pay = RadioGroup1->index();
    if (pay >= 0 && pay <= 2) {
        where += QStringLiteral(" AND h.fg_type_price = :pay");
        params.insert(QStringLiteral(":pay"), QString::number(pay));
    }
    return where;
}

QString IncomeWindow::lineConditions(QVariantMap &params) const
{
    if (m_lineKind < 0)
        return {};
    params.insert(QStringLiteral(":type"), m_lineKind);
    return QStringLiteral(" AND l.pro_type = :type");
}
