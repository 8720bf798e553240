#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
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

    void setRecords(QList<QSqlRecord> records);
    void clear() { setRecords({}); }
    const QList<QSqlRecord> &records() const { return m_records; }
    // The row's record; an empty record outside the rows.
    QSqlRecord record(int row) const { return m_records.value(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Column> m_columns;
    QList<QSqlRecord> m_records;
};
