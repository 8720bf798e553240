#pragma once
#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A radio group of the settings window: its value is the index of the
// checked item written as one decimal digit ("0" is the first item).
class SettingsChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    SettingsChoiceGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int count() const { return int(m_items.size()); }
    QRadioButton *item(int i) const { return m_items.value(i); }
    // The checked item; -1 when none is.
    int index() const;
    // A value beyond the items checks the last item, one below them the first.
    void setIndex(int i);
    QString value() const { return QString::number(index()); }

private:
    QButtonGroup *m_group = nullptr;
    QList<QRadioButton *> m_items;
};
