#include "tenancy/report_list.h"

#include "common/iso_date_text.h"
#include "platform/db.h"
#include "platform/report/number_mask.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

ReportListModel::ReportListModel(const QStringList &titles, QObject *parent)
    : QAbstractTableModel(parent), m_titles(titles)
{
}

void ReportListModel::load(const Db &db, const QString &sql, const QVariantMap &params)
{
    beginResetModel();
    m_rows.clear();
    m_names.clear();
    try {
        QSqlQuery q = db.exec(sql, params);
        const QSqlRecord record = q.record();
        const int columns = record.count();
        for (int c = 0; c < columns; ++c)
            m_names << record.fieldName(c).toLower();
        while (q.next()) {
            QVector<QVariant> row(columns);
            for (int c = 0; c < columns; ++c)
                row[c] = q.value(c);
            m_rows.append(std::move(row));
        }
    } catch (const DbError &) {
        m_rows.clear();
        endResetModel();
        throw;
    }
    endResetModel();
}

void ReportListModel::clearRows()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QVariant ReportListModel::stored(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).size())
        return {};
    return m_rows.at(row).at(column);
}

int ReportListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ReportListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(qMax(m_names.size(), m_titles.size()));
}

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
    if (!index.isValid())
        return {};
    const QVariant value = stored(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return m_show.contains(index.column()) ? QVariant(shown(index.column(), value)) : value;
    if (role == Qt::EditRole)
        return value;
    return {};
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section < m_titles.size() ? QVariant(m_titles.at(section)) : QVariant(m_names.value(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

QList<QVariantMap> ReportListModel::printRows() const
{
    QList<QVariantMap> rows;
    rows.reserve(m_rows.size());
    for (const QVector<QVariant> &values : m_rows) {
        QVariantMap row;
        for (int c = 0; c < m_names.size() && c < values.size(); ++c) {
            row.insert(m_names.at(c), values.at(c));
            if (m_show.contains(c))
                row.insert(m_names.at(c) + QStringLiteral("_text"), shown(c, values.at(c)));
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
