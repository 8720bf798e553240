#pragma once
#include "platform/db_rows.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantMap>

class Db;

// The list of a report window: every row of one query, read once, forward,
// into memory when it runs, and shown read-only with its amount and date
// columns as the program shows them. The rows keep their stored values for
// the totals and the printout.
class ReportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Show { Amount, StoredDate };

    // titles: the column headings, kept whatever the query.
    explicit ReportListModel(const QStringList &titles, QObject *parent = nullptr);

    // How a column is shown: an amount as "###,###,##0.00", a stored ISO
    // date as the date text.
    void setShow(int column, Show how) { m_show.insert(column, how); }

    // Runs sql with its named values bound and reads every row. Throws
    // DbError; the list is then empty.
    void load(const Db &db, const QString &sql, const QVariantMap &params);
    void clearRows();

    // The stored value of a cell (invalid outside the list).
    QVariant stored(int row, int column) const;
    // The rows as the printout reads them: each column's stored value under
    // its lower-case name, and a shown column's text under the name + "_text".
    QList<QVariantMap> printRows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString shown(int column, const QVariant &stored) const;

    QStringList m_titles;
    QStringList m_names;   // the query's column names, lower case
    DbRows m_rows;
    QHash<int, Show> m_show;
};
