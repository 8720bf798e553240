/*
 * Serves the rows of a query to table views and to printing, with calculated values beside the
 * stored ones. Given a column list, it shows the fields named there with their masks and colours;
 * without one, it shows the query's columns in their own order. load() fetches the rows, works out
 * the calculated values and notes where each listed column finds its data. Calculated columns must
 * therefore be added before load(), because their number also sets how the values are laid out.
 */
#include "platform/report_list_model.h"

#include "platform/list_grid.h"
#include "platform/db.h"
#include "platform/report/number_mask.h"

#include <cmath>

ReportListModel::Format ReportListModel::amount()
{
    // A null stays blank instead of turning into "0.00"; 1234.5 gives "1,234.50".
    return [](const QVariant &stored) {
        return stored.isNull() ? QString() : report::formatNumber(stored.toDouble(), QStringLiteral("###,###,##0.00"));
    };
}

ReportListModel::ReportListModel(const QStringList &titles, QObject *parent)
    : QAbstractTableModel(parent), m_titles(titles)
{
}

ReportListModel::ReportListModel(QList<ReportListColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

// The function gets the inputs as doubles in the order named here, with 0 for a null or for a
// field the query lacks. The array is reused for the next row, so the pointer must not be kept.
void ReportListModel::addCalculated(const QString &name, const QStringList &inputs,
                                    std::function<double(const double *)> of)
{
    m_calculated.append({name, inputs, std::move(of)});
}

// This form gets the whole result and a row index, so it can look at other rows too. load() tells
// the two forms apart by whether this function is set.
void ReportListModel::addCalculated(const QString &name, std::function<double(const DbRows &, qsizetype)> of)
{
    m_calculated.append({name, {}, {}, std::move(of)});
}

// column must be a valid index into the column list; it is not checked, and a model made from
// titles has no such list.
void ReportListModel::setCaption(int column, const QString &caption)
{
    m_columns[column].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int ReportListModel::columnOf(QStringView field) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        if (QStringView(m_columns.at(c).field).compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

void ReportListModel::load(const Db &db, const QString &sql, const QVariantMap &params)
{
    // Views must drop their indexes before the old rows go, so the reset opens ahead of the
    // clearing.
    beginResetModel();
    m_rows = DbRows();
    m_names.clear();
    m_values.clear();
    try {
        m_rows = db.rows(sql, params);
    } catch (const DbError &) {
        // The reset has to be closed before the error travels on, or attached views would stay in
        // the middle of it. The model is left without rows.
        endResetModel();
        throw;
    }
    for (const QString &name : m_rows.names())
        m_names << name.toLower();
    if (!m_calculated.isEmpty()) {
        std::vector<std::vector<int>> columns;
        for (const Calculated &c : m_calculated) {
            // Field positions are looked up once per load instead of again for each row; a
            // negative one marks a missing field.
            std::vector<int> &inputs = columns.emplace_back();
            for (const QString &input : c.inputs)
                inputs.push_back(m_rows.indexOf(input));
        }
        std::vector<double> in;
        // One flat list, row after row: with 3 calculated columns, the second one of row 2 (both
        // rows and columns counted from 0 in the list) is at 2 * 3 + 1 = 7.
        m_values.reserve(size_t(m_rows.size()) * size_t(m_calculated.size()));
        for (qsizetype r = 0; r < m_rows.size(); ++r) {
            for (qsizetype k = 0; k < m_calculated.size(); ++k) {
                if (m_calculated.at(k).ofRow) {
                    m_values.push_back(m_calculated.at(k).ofRow(m_rows, r));
                    continue;
                }
                in.clear();
                for (int column : columns[size_t(k)])
                    in.push_back(column < 0 ? 0.0 : m_rows.value(r, column).toDouble());
                m_values.push_back(m_calculated.at(k).of(in.data()));
            }
        }
    }
    // Places depend on the order of the query's columns, so they are found anew after each load.
    m_places.clear();
    for (const ReportListColumn &c : m_columns)
        m_places.append(placeOf(c.field));
    endResetModel();
}

// Names and places stay, so the columns and their headers remain while the rows are gone.
void ReportListModel::clearRows()
{
    beginResetModel();
    m_rows = DbRows();
    m_values.clear();
    endResetModel();
}

// Packs two kinds of column into one number: 0 and up is a stored column, -1 is an unknown field,
// and -2 - k is calculated column k, so the first is -2 and the second -3. Calculated names are
// tried first and hide a stored field of the same name.
int ReportListModel::placeOf(QStringView field) const
{
    for (int k = 0; k < m_calculated.size(); ++k) {
        if (QStringView(m_calculated.at(k).name).compare(field, Qt::CaseInsensitive) == 0)
            return -2 - k;
    }
    return m_rows.indexOf(field);
}

QVariant ReportListModel::valueAt(int row, int place) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    if (place >= 0)
        return m_rows.value(row, place);
    if (place == -1)
        return {};
    // Undoes the packing of placeOf(): place -3 gives -2 + 3 = 1, the second calculated column.
    const double v = m_values[size_t(row) * size_t(m_calculated.size()) + size_t(-2 - place)];
    // A calculation can return NaN to leave its cell empty.
    return std::isnan(v) ? QVariant() : QVariant(v);
}

QVariant ReportListModel::stored(int row, int column) const
{
    // Without a column list, the view's column number is the query's own.
    if (m_columns.isEmpty())
        return m_rows.value(row, column);
    return valueAt(row, m_places.value(column, -1));
}

QVariant ReportListModel::value(int row, QStringView field) const { return valueAt(row, placeOf(field)); }

int ReportListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ReportListModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (!m_columns.isEmpty())
        return int(m_columns.size());
    // The titles give columns even before the first load, and a query with more columns than
    // titles still shows them all.
    return int(qMax(m_names.size(), m_titles.size()));
}

QString ReportListModel::shown(int column, const QVariant &stored) const
{
    if (!m_columns.isEmpty()) {
        const QString &mask = m_columns.at(column).mask;
        if (mask.isEmpty())
            return stored.toString();
        return stored.isNull() ? QString() : report::formatNumber(stored.toDouble(), mask);
    }
    const auto how = m_show.constFind(column);
    return how == m_show.constEnd() ? stored.toString() : (*how)(stored);
}

QVariant ReportListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const int column = index.column();
    const QVariant value = stored(index.row(), column);
    // Gives the value without its mask or format, for callers that need the number itself.
    if (role == Qt::EditRole)
        return value;
    if (m_columns.isEmpty()) {
        if (role == Qt::DisplayRole)
            return m_show.contains(column) ? QVariant(shown(column, value)) : value;
        // A number shown through its format stands right, as the grid puts a plain one.
        if (role == Qt::TextAlignmentRole && isStoredNumber(value))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (column >= m_columns.size())
        return {};
    const ReportListColumn &c = m_columns.at(column);
    switch (role) {
    case Qt::DisplayRole:
        // Without a mask the value goes out with its own type, leaving its formatting to the view.
        return c.mask.isEmpty() ? value : QVariant(shown(column, value));
    case Qt::TextAlignmentRole:
        // An alignment set on the column wins; otherwise masked columns stand right and the others
        // left.
        if (c.alignment)
            return int(c.alignment);
        return int((c.mask.isEmpty() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return c.color.isValid() ? QVariant(c.color) : QVariant();
    case Qt::BackgroundRole:
        return c.background.isValid() ? QVariant(c.background) : QVariant();
    default:
        return {};
    }
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (!m_columns.isEmpty())
            return section >= 0 && section < m_columns.size() ? QVariant(m_columns.at(section).caption) : QVariant();
        // Columns beyond the titles are headed by the query's field name in lower case.
        return section < m_titles.size() ? QVariant(m_titles.at(section)) : QVariant(m_names.value(section));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Makes rows for a layout from the stored and calculated fields, whichever columns the view shows.
// Names are gathered once and the values of each row must follow in exactly that order, since a
// row pairs them by position.
report::Rows ReportListModel::printRows() const
{
    QStringList names;
    QList<int> texts;   // the columns printed also as shown
    for (int c = 0; c < m_names.size(); ++c) {
        names << m_names.at(c);
        if (m_columns.isEmpty() && m_show.contains(c)) {
            // A column with its own format prints twice: "price" holds the stored value and
            // "price_text" the text as shown.
            names << m_names.at(c) + QStringLiteral("_text");
            texts << c;
        }
    }
    for (const Calculated &c : m_calculated)
        names << c.name;
    report::Rows rows;
    rows.reserve(m_rows.size());
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        QVariantList values;
        values.reserve(names.size());
        for (int c = 0; c < m_names.size(); ++c) {
            const QVariant value = m_rows.value(r, c);
            values << value;
            if (texts.contains(c))
                values << shown(c, value);
        }
        // Calculated values come last, as their names do, and go out as plain numbers, or invalid
        // for NaN.
        for (int k = 0; k < m_calculated.size(); ++k)
            values << valueAt(int(r), -2 - k);
        rows.append(report::Row(names, std::move(values)));
    }
    return rows;
}
