#include "tenancy/report_list.h"

#include "common/iso_date_text.h"
#include "platform/db.h"
#include "platform/report/number_mask.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

void ReportListModel::setTitles(const QStringList &titles)
{
    for (int i = 0; i < titles.size() && i < columnCount(); ++i)
        setHeaderData(i, Qt::Horizontal, titles.at(i));
}

void ReportListModel::load(const Db &db, const QString &sql, const QVariantMap &params)
{
    QSqlQuery q(db.handle());
    if (!q.prepare(sql)) {
        clearRows();
        throw DbError(q.lastError().text());
    }
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec()) {
        clearRows();
        throw DbError(q.lastError().text());
    }
    setQuery(std::move(q));
    while (canFetchMore())
        fetchMore();
}

void ReportListModel::clearRows() { clear(); }

QString ReportListModel::shown(int column, const QVariant &stored) const
{
    switch (m_show.value(column)) {
    case Show::Amount:
        return stored.isNull() ? QString() : report::formatNumber(stored.toDouble(), QStringLiteral("###,###,##0.00"));
    case Show::StoredDate:
        return IsoDateThaiText(stored);
    }
    return stored.toString();
}

QVariant ReportListModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole && m_show.contains(index.column()))
        return shown(index.column(), QSqlQueryModel::data(index, role));
    return QSqlQueryModel::data(index, role);
}

QList<QVariantMap> ReportListModel::printRows() const
{
    QList<QVariantMap> rows;
    rows.reserve(rowCount());
    const QSqlRecord names = record();
    for (int r = 0; r < rowCount(); ++r) {
        QVariantMap row;
        for (int c = 0; c < names.count(); ++c) {
            const QString name = names.fieldName(c).toLower();
            const QVariant stored = QSqlQueryModel::data(index(r, c), Qt::DisplayRole);
            row.insert(name, stored);
            if (m_show.contains(c))
                row.insert(name + QStringLiteral("_text"), shown(c, stored));
        }
        rows.append(row);
    }
    return rows;
}

QTableView *makeReportGrid(const QString &name, ReportListModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}
