#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class Db;
class DbRow;

// Every row of one statement, read whole into memory: each value as the
// file stores it (qlonglong, double, QString, QByteArray for a blob, a null
// QVariant for NULL). Lists read this way hold no statement open, so they
// keep no shared lock on the file against the other workstations.
class DbRows {
public:
    DbRows() = default;

    // Runs sql on db's own connection with its named ":x" values bound and
    // reads every row. Every parameter of the statement needs a value and
    // every value a parameter. Throws DbError with the engine's message.
    static DbRows read(const Db &db, const QString &sql, const QVariantMap &params = {});

    qsizetype size() const { return m_columns ? m_values.size() / m_columns : 0; }
    bool isEmpty() const { return m_values.isEmpty(); }
    int columnCount() const { return int(m_names.size()); }
    // The column names as the statement gives them.
    const QStringList &names() const { return m_names; }
    // The column of a name, case-blind; -1 without one.
    int indexOf(QStringView name) const;

    // Invalid outside the rows.
    QVariant value(qsizetype row, int column) const;
    QVariant value(qsizetype row, QStringView name) const { return value(row, indexOf(name)); }
    DbRow row(qsizetype row) const;

private:
    QStringList m_names;
    int m_columns = 0;
    QList<QVariant> m_values;   // row by row
};

// One row of a DbRows. It shares the rows it came from (a copy costs
// nothing), so it stays valid when a model is given other rows.
class DbRow {
public:
    DbRow() = default;
    DbRow(DbRows rows, qsizetype row) : m_rows(std::move(rows)), m_row(row) {}
    bool isValid() const { return m_row >= 0 && m_row < m_rows.size(); }
    QVariant value(int column) const { return m_rows.value(m_row, column); }
    // By the column's name, case-blind; invalid without such a column.
    QVariant value(QStringView name) const { return m_rows.value(m_row, name); }

private:
    DbRows m_rows;
    qsizetype m_row = -1;
};

inline DbRow DbRows::row(qsizetype row) const { return DbRow(*this, row); }
