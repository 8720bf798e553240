/*
 * Provides a row of four buttons for moving through records and turns off those that lead nowhere.
 * The position comes in through setPosition, so the owner has to call it after every move or
 * change in the number of records.
 */
#include "registers/navigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
QToolButton *navButton(QWidget *parent, const char *name, const QString &text, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}
}

Navigator::Navigator(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    firstButton = navButton(this, "navFirst", QStringLiteral("|<"), QStringLiteral("First"));
    priorButton = navButton(this, "navPrior", QStringLiteral("<"), QStringLiteral("Prior"));
    nextButton = navButton(this, "navNext", QStringLiteral(">"), QStringLiteral("Next"));
    lastButton = navButton(this, "navLast", QStringLiteral(">|"), QStringLiteral("Last"));
    for (QToolButton *b : {firstButton, priorButton, nextButton, lastButton})
        row->addWidget(b);
    connect(firstButton, &QToolButton::clicked, this, &Navigator::first);
    connect(priorButton, &QToolButton::clicked, this, &Navigator::prior);
    connect(nextButton, &QToolButton::clicked, this, &Navigator::next);
    connect(lastButton, &QToolButton::clicked, this, &Navigator::last);
    refreshButtons();
}

// row counts from zero. A count of 0 turns all four buttons off, whatever the row.
void Navigator::setPosition(int row, int count)
{
    m_row = row;
    m_count = count;
    refreshButtons();
}

// Works the button states out again when the whole widget is switched on or off. Qt keeps child
// widgets disabled while their parent is, so refreshButtons need not check for that.
void Navigator::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange)
        refreshButtons();
    QWidget::changeEvent(e);
}

void Navigator::refreshButtons()
{
    const bool canBack = m_count > 0 && m_row > 0;
    // The last row is m_count - 1: with 5 records, row 4 allows only first and prior, row 0 only
    // next and last. A single record allows neither direction.
    const bool canForward = m_count > 0 && m_row < m_count - 1;
    firstButton->setEnabled(canBack);
    priorButton->setEnabled(canBack);
    nextButton->setEnabled(canForward);
    lastButton->setEnabled(canForward);
}
