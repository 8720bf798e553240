/*
 * Builds rows of named values from maps, database records and whole result lists, and finds values
 * by field name. Names and values lie in two parallel lists where one index serves both, so every
 * change must keep them equally long.
 */
#include "platform/report/row.h"

#include <QSqlQuery>

namespace report {

Row::Row(const QVariantMap &values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        m_names.append(it.key());
        m_values.append(it.value());
    }
}

Row::Row(const QSqlRecord &record)
{
    const int n = record.count();
    m_names.reserve(n);
    m_values.reserve(n);
    for (int i = 0; i < n; ++i) {
        m_names.append(record.fieldName(i));
        m_values.append(record.value(i));
    }
}

int Row::indexOf(const QString &field) const
{
    // Layouts mostly spell a field as its data does: that match is a plain
    // comparison, the case-blind one only the fallback.
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names.at(i) == field)
            return i;
    // Reached only when no name matches exactly: with fields "No" and "NO", asking for "no" gives
    // the first.
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Row::value(const QString &field) const
{
    const int i = indexOf(field);
    return i < 0 ? QVariant() : m_values.at(i);
}

bool Row::contains(const QString &field) const { return indexOf(field) >= 0; }

// Replacing keeps the name as first spelled: setting "PRO_NO" on a row with "pro_no" changes only
// the value.
void Row::set(const QString &field, const QVariant &value)
{
    const int i = indexOf(field);
    if (i < 0) {
        m_names.append(field);
        m_values.append(value);
    } else {
        m_values[i] = value;
    }
}

Rows rowsOf(QSqlQuery &query)
{
    Rows out;
    if (!query.isActive() || !query.isSelect())
        return out;
    // Nothing has been read yet, so next() alone reaches the first row, which a forward-only query
    // allows too.
    if (query.at() == QSql::BeforeFirstRow) {
        while (query.next())
            out.append(Row(query.record()));
    } else if (!query.isForwardOnly()) {
        // Goes back to the start, so rows the caller has already stepped over are included.
        if (query.first()) {
            do
                out.append(Row(query.record()));
            while (query.next());
        }
    } else if (query.isValid()) {
        // A forward-only query cannot go back: the list starts with the row it stands on, which is
        // taken before next() moves off it.
        do
            out.append(Row(query.record()));
        while (query.next());
    }
    return out;
}

Rows rowsOf(const DbRows &rows)
{
    Rows out;
    out.reserve(rows.size());
    const int columns = rows.columnCount();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QVariantList values;
        values.reserve(columns);
        for (int c = 0; c < columns; ++c)
            values.append(rows.value(r, c));
        out.append(Row(rows.names(), std::move(values)));
    }
    return out;
}

}  // namespace report
