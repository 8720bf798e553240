#pragma once
#include <QList>
#include <QString>
#include <QVariantMap>

// One row a new database file carries. The table and column names are ours,
// never typed by a user, so they may be written into the statement.
struct ShippedRow {
    QString table;
    QVariantMap values;
};

// Every shipped row, in insertion order.
QList<ShippedRow> shippedRows(const QString &adminPasswordHash);
// The settings row alone (used by tests that need a fresh one).
QVariantMap shippedSettingsRow();
