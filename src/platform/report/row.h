#pragma once
#include "platform/db_rows.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QSqlQuery;

namespace report {

// One row of a layout's data set. Field names are matched without regard to
// letter case, as the database does ("PRO_NO" finds "pro_no").
class Row {
public:
    Row() = default;
    Row(const QVariantMap &values);            // NOLINT: rows are built from maps freely
    Row(const QSqlRecord &record);             // NOLINT
    Row(QStringList names, QVariantList values) : m_names(std::move(names)), m_values(std::move(values)) {}

    QVariant value(const QString &field) const;   // invalid when absent
    QString text(const QString &field) const { return value(field).toString(); }
    double number(const QString &field) const { return value(field).toDouble(); }
    bool contains(const QString &field) const;
    bool isEmpty() const { return m_names.isEmpty(); }
    const QStringList &fieldNames() const { return m_names; }

    void set(const QString &field, const QVariant &value);

private:
    int indexOf(const QString &field) const;
    QStringList m_names;
    QVariantList m_values;
};

using Rows = QList<Row>;

// Every row of an executed query, from its first row on (a forward-only
// query that has not been moved yet is read from the start as well).
Rows rowsOf(QSqlQuery &query);
// Every row of a list read whole.
Rows rowsOf(const DbRows &rows);

}  // namespace report
