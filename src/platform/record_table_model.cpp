/*
 * Serves rows already in memory to a grid, one field per column. The columns are fixed at
 * construction, while setRows swaps the data and works out where each column's field sits, so that
 * data can go straight to the value.
 */
#include "platform/record_table_model.h"

#include "platform/report/number_mask.h"

RecordTableModel::RecordTableModel(QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void RecordTableModel::setRows(DbRows rows)
{
    // The rows and the field places change together inside the reset, so no view reads new rows
    // through old places.
    beginResetModel();
    m_rows = std::move(rows);
    m_fieldColumns.clear();
    for (const Column &c : m_columns)
        m_fieldColumns.append(m_rows.indexOf(c.field));
    endResetModel();
}

int RecordTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a cell has no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RecordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const Column &c = m_columns.at(index.column());
    if (role == Qt::TextAlignmentRole && !c.mask.isEmpty())
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QVariant v = m_rows.value(index.row(), m_fieldColumns.at(index.column()));
    if (c.mask.isEmpty() || v.isNull())
        return v;
    return report::formatNumber(v.toDouble(), c.mask);
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section).title;
    // The base class numbers the remaining sections from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool RecordTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    // EditRole is accepted too, being the default role of this method.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= m_columns.size())
        return false;
    m_columns[section].title = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}
