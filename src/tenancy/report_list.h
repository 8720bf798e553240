#pragma once
#include <QHash>
#include <QList>
#include <QSqlQueryModel>
#include <QVariantMap>

class Db;
class QTableView;

// The list of a report window: every row of one query, read whole when it
// runs, shown read-only with its amount and date columns as the program
// shows them. The rows keep their stored values for the printout.
class ReportListModel : public QSqlQueryModel {
    Q_OBJECT
public:
    enum class Show { Amount, StoredDate };

    using QSqlQueryModel::QSqlQueryModel;

    // How a column is shown: an amount as "###,###,##0.00", a stored ISO
    // date as the date text.
    void setShow(int column, Show how) { m_show.insert(column, how); }
    void setTitles(const QStringList &titles);

    // Runs sql with its named values bound and reads every row. Throws
    // DbError; the list is then empty.
    void load(const Db &db, const QString &sql, const QVariantMap &params);
    void clearRows();

    // The rows as the printout reads them: each column's stored value under
    // its lower-case name, and a shown column's text under the name + "_text".
    QList<QVariantMap> printRows() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString shown(int column, const QVariant &stored) const;
    QHash<int, Show> m_show;
};

// The grid over a report list: whole rows selected, nothing edited.
QTableView *makeReportGrid(const QString &name, ReportListModel *model, QWidget *parent);
