/*
 * Builds a column of radio buttons whose group ids equal their list positions, so index, setIndex
 * and the chosen signal share one numbering.
 */
#include "common/choice_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

ChoiceGroup::ChoiceGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this))
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(6, 2, 6, 2);
    v->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setObjectName(QStringLiteral("item%1").arg(i));
        m_group->addButton(b, i);
        m_items << b;
        v->addWidget(b);
    }
    // idClicked does not fire on setChecked, which keeps setIndex silent.
    connect(m_group, &QButtonGroup::idClicked, this, &ChoiceGroup::chosen);
}

int ChoiceGroup::index() const { return m_group->checkedId(); }

void ChoiceGroup::setIndex(int i)
{
    // An empty group would give std::clamp an upper bound of -1, below its lower bound.
    if (m_items.isEmpty())
        return;
    m_items.at(std::clamp(i, 0, count() - 1))->setChecked(true);
}
