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

// The frame's columns with the room shown after the customer.
QList<ReportListColumn> IncomeWindow::gridColumns() const
{
    QList<ReportListColumn> columns = PeriodListWindow::gridColumns();
    ReportListColumn room = columns.takeFirst();
    room.shown = true;
    columns.insert(3, room);
    columns[4].caption = QStringLiteral("รายการ");
    return columns;
}

QString IncomeWindow::headerConditions(QVariantMap &params) const
{
    // The unary + keeps the engine off the unpaid-bills index, so that the
    // period is read through the date key whatever the years stored.
    QString where = PeriodListWindow::headerConditions(params) + QStringLiteral(" AND +h.fg_end = :paid");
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
