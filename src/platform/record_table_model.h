#pragma once
#include <QAbstractTableModel>
#include "platform/db_rows.h"

#include <QList>
#include <QString>

// A read-only grid model over rows read whole beforehand, so no statement
// stays open on the connection (an open read would hold the file's shared
// lock against the other workstations). Each column shows one field, an
// amount through its number mask (see report::formatNumber).
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;
        QString mask;   // empty: the value as it is
    };

    explicit RecordTableModel(QList<Column> columns, QObject *parent = nullptr);

    void setRows(DbRows rows);
    void clear() { setRows({}); }
    const DbRows &rows() const { return m_rows; }
    // The row (no values outside the rows).
    DbRow row(int row) const { return m_rows.row(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column's title changed (horizontal, display role only).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role = Qt::EditRole) override;

private:
    QList<Column> m_columns;
    QList<int> m_fieldColumns;   // each column's place among the rows' columns
    DbRows m_rows;
};
