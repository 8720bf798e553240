#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class Db;
class DbRow;

// Every row of one statement, read whole into memory: each value as the
// file stores it (qlonglong, double, QString, QByteArray for a blob, a null
// QVariant for NULL). Lists read this way hold no statement open, so they
// keep no shared lock on the file against the other workstations. The
// values are kept packed (all texts in one buffer) and made into a QVariant
// when asked for, so a long list costs no allocation per value; copies
// share the rows.
class DbRows {
public:
    DbRows() = default;

    // Runs sql on db's own connection with its named ":x" values bound and
    // reads every row. Every parameter of the statement needs a value and
    // every value a parameter. Throws DbError with the engine's message.
    static DbRows read(const Db &db, const QString &sql, const QVariantMap &params = {});

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    int columnCount() const;
    // The column names as the statement gives them.
    const QStringList &names() const;
    // The column of a name, case-blind; -1 without one.
    int indexOf(QStringView name) const;

    // Invalid outside the rows.
    QVariant value(qsizetype row, int column) const;
    QVariant value(qsizetype row, QStringView name) const { return value(row, indexOf(name)); }
    DbRow row(qsizetype row) const;

    // The same columns and values: a list read again found no change.
    friend bool operator==(const DbRows &a, const DbRows &b) { return a.equals(b); }
    friend bool operator!=(const DbRows &a, const DbRows &b) { return !a.equals(b); }

    struct Data;

private:
    bool equals(const DbRows &other) const;
    std::shared_ptr<const Data> d;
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
