/*
 * Shows a row of captioned amounts, kept in two parallel lists so that the number add() returns
 * finds both the caption and its value.
 */
#include "reports/report_totals.h"

#include "platform/report/number_mask.h"

#include <QHBoxLayout>

ReportTotals::ReportTotals(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_total"));
    setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(this);
    // The stretch comes first, which pushes the amounts to the right end.
    row->addStretch();
}

int ReportTotals::add(const QString &name, const QString &caption)
{
    auto *c = new QLabel(caption, this);
    c->setObjectName(name + QStringLiteral("Caption"));
    auto *v = new QLabel(Money().grouped(), this);
    v->setObjectName(name);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("999,999,999.00")));
    v->setFrameShape(QFrame::Panel);
    v->setFrameShadow(QFrame::Sunken);
    // The cast relies on the constructor having set a QHBoxLayout.
    auto *row = static_cast<QHBoxLayout *>(layout());
    row->addWidget(c);
    row->addWidget(v);
    m_captions << c;
    m_values << v;
    return int(m_values.size()) - 1;
}

// The number must come from add(). A mask set later leaves amounts already shown as they are.
void ReportTotals::set(int i, Money amount)
{
    m_values.at(i)->setText(m_mask.isEmpty() ? amount.grouped() : report::formatNumber(amount.toDouble(), m_mask));
}

// The zeros are written without the panel's mask.
void ReportTotals::reset()
{
    for (QLabel *v : std::as_const(m_values))
        v->setText(Money().grouped());
}

void ReportTotals::setShown(int i, bool shown)
{
    m_captions.at(i)->setVisible(shown);
    m_values.at(i)->setVisible(shown);
}
