#pragma once
#include <QString>
#include <QStringList>

// The value sets of the settings record's choice columns, with the captions
// the system settings window shows (the first item is "0").
struct SettingsValueSet {
    QString column;
    QString groupCaption;
    QStringList items;
};

const QList<SettingsValueSet> &settingsValueSets();
// The set of one column, or nullptr.
const SettingsValueSet *settingsValueSet(const QString &column);

// The layout choices of stay, service and sales documents (LINE5, "0" to "9")
// and of counter sales (LINE6, "0" to "8").
const QStringList &documentLayoutCaptions();
const QStringList &posLayoutCaptions();
