/*
 * Keeps the result of one query in memory and serves it to a view and to the printout. load()
 * replaces the rows and column names inside a model reset, data() hands out stored values or their
 * shown texts, and printRows() hands out both. The entries of m_show, by column number, decide
 * which columns have a shown text, and they outlast a new load().
 */
#include "tenancy/report_list.h"

#include "common/iso_date_text.h"
#include "platform/db.h"
#include "platform/report/number_mask.h"


ReportListModel::ReportListModel(const QStringList &titles, QObject *parent)
    : QAbstractTableModel(parent), m_titles(titles)
{
}

void ReportListModel::load(const Db &db, const QString &sql, const QVariantMap &params)
{
    beginResetModel();
    m_rows = DbRows();
    m_names.clear();
    try {
        m_rows = db.rows(sql, params);
    } catch (const DbError &) {
        // The reset must be closed before the error leaves, or attached views would stay waiting
        // in the middle of it. The rows and names were emptied before the query ran.
        endResetModel();
        throw;
    }
    for (const QString &name : m_rows.names())
        m_names << name.toLower();
    endResetModel();
}

void ReportListModel::clearRows()
{
    beginResetModel();
    m_rows = DbRows();
    endResetModel();
}

QVariant ReportListModel::stored(int row, int column) const { return m_rows.value(row, column); }

int ReportListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ReportListModel::columnCount(const QModelIndex &parent) const
{
    // With eight titles and a query of ten columns there are ten columns, the last two headed by
    // the query's own names. Before the first load() the titles alone give the count.
    return parent.isValid() ? 0 : int(qMax(m_names.size(), m_titles.size()));
}

QString ReportListModel::shown(int column, const QVariant &stored) const
{
    // A column missing from m_show would come out here as Amount, the enum's zero value, so
    // callers test contains() first.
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
    // StoredDate is merely the fallback here, so that a column with no entry is not taken for an
    // amount and set to the right.
    if (role == Qt::TextAlignmentRole && m_show.value(index.column(), Show::StoredDate) == Show::Amount)
        return int(Qt::AlignRight | Qt::AlignVCenter);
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
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        QVariantMap row;
        // Runs over the query's names, not the titles. A column "price" with a shown form fills
        // the keys "price" and "price_text", so totals can use the value while the page prints the
        // text.
        for (int c = 0; c < m_names.size(); ++c) {
            const QVariant value = m_rows.value(r, c);
            row.insert(m_names.at(c), value);
            if (m_show.contains(c))
                row.insert(m_names.at(c) + QStringLiteral("_text"), shown(c, value));
        }
        rows.append(row);
    }
    return rows;
}
