#pragma once
// The list a register shows: every row of its list query, read whole at
// once (so no statement stays open to hold a lock against the other
// workstations on the shared file) and kept packed as read. A save puts its
// one row in place instead of reading the list again: rows written since
// the read are held apart, and the list's order says which row stands where.
#include "platform/db_rows.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

class RegisterList : public QAbstractTableModel {
    Q_OBJECT
public:
    using Values = QList<QVariant>;

    explicit RegisterList(QObject *parent = nullptr);

    // Every row read, replacing what the list held.
    void read(const DbRows &rows);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role = Qt::EditRole) override;

    // The column called name (without regard to case, as the database names
    // columns), or -1.
    int columnOf(const QString &name) const;
    QVariant value(int row, int column) const;
    // One row with its column names; empty out of range.
    QSqlRecord record(int row) const;
    // The values of the first of rows (the columns of the list), false when
    // there is none.
    static bool valuesOf(const DbRows &rows, Values &values);

    // The row whose column equals text without regard to case (prefix:
    // begins with text, with regard to case); -1 when none. sorted says the
    // list is in the database's order of that column, so an exact code or a
    // beginning is found by halving. firstRows (when not -1) looks through
    // that many rows only.
    int find(int column, const QString &text, bool prefix, bool sorted, int firstRows = -1) const;
    // Where a row with key in column goes in a list in the database's order
    // of that column; -1 when a row with an equal key holds the place (the
    // database orders equal keys its own way).
    int placeFor(int column, const QVariant &key) const;

    void replaceRow(int row, const Values &values);
    void insertRowAt(int row, const Values &values);
    void removeRowAt(int row);

    // The database's order of two values of one column: NULL, then numbers,
    // then texts by their UTF-8 bytes.
    static int compareStored(const QVariant &a, const QVariant &b);

private:
    int lowerBound(int column, const QVariant &key) const;

    QStringList m_names;
    DbRows m_read;              // the rows as read
    QList<int> m_order;         // a row of m_read, or ~n for m_written[n]
    QList<Values> m_written;
    QHash<int, QVariant> m_headers;
};
