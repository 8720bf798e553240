#pragma once
#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio items, one of which is chosen; items are
// numbered from 0 in the order given.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    ChoiceGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int count() const { return int(m_items.size()); }
    QRadioButton *item(int i) const { return m_items.value(i); }
    // The checked item; -1 when none is.
    int index() const;
    // A value beyond the items checks the last item, one below them the first.
    // Emits nothing: only the user's click reports a choice.
    void setIndex(int i);

signals:
    // The user clicked item i.
    void chosen(int i);

private:
    QButtonGroup *m_group = nullptr;
    QList<QRadioButton *> m_items;
};
