#include "registers/register_list.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// NULL, then numbers, then texts, then anything else, as the database
// orders the storage classes.
int rankOf(const QVariant &v)
{
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return 1;
    case QMetaType::QString:
        return 2;
    default:
        return 3;
    }
}

// UTF-16 code units put the code points above U+FFFF (surrogates) before
// U+E000..U+FFFF; UTF-8 bytes, which the database compares, do not.
inline char16_t codePointOrder(char16_t c)
{
    if (c >= 0xD800 && c <= 0xDFFF)
        return char16_t(c + 0x2000);
    if (c >= 0xE000)
        return char16_t(c - 0x800);
    return c;
}

int compareTexts(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return codePointOrder(x) < codePointOrder(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

const QString *textOf(const QVariant &v)
{
    return v.typeId() == QMetaType::QString ? static_cast<const QString *>(v.constData()) : nullptr;
}

}  // namespace

RegisterList::RegisterList(QObject *parent) : QAbstractTableModel(parent) {}

void RegisterList::read(QSqlQuery &query)
{
    beginResetModel();
    m_rows.clear();
    m_names.clear();
    const QSqlRecord fields = query.record();
    const int n = fields.count();
    for (int i = 0; i < n; ++i)
        m_names << fields.fieldName(i);
    while (query.next()) {
        Values row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(query.value(i));
        m_rows.append(std::move(row));
    }
    endResetModel();
}

void RegisterList::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int RegisterList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int RegisterList::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_names.size()); }

QVariant RegisterList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_names.size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return m_rows.at(index.row()).at(index.column());
}

QVariant RegisterList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        if (m_headers.contains(section))
            return m_headers.value(section);
        if (section >= 0 && section < m_names.size())
            return m_names.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool RegisterList::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_headers.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

int RegisterList::columnOf(const QString &name) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QSqlRecord RegisterList::record(int row) const
{
    QSqlRecord r;
    if (row < 0 || row >= m_rows.size())
        return r;
    const Values &values = m_rows.at(row);
    for (int i = 0; i < m_names.size(); ++i) {
        QSqlField f(m_names.at(i), values.at(i).metaType());
        f.setValue(values.at(i));
        r.append(f);
    }
    return r;
}

bool RegisterList::valuesOf(QSqlQuery &query, Values &values) const
{
    if (!query.next())
        return false;
    const int n = query.record().count();
    values.clear();
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values.append(query.value(i));
    return true;
}

int RegisterList::compareStored(const QVariant &a, const QVariant &b)
{
    const int ra = rankOf(a);
    const int rb = rankOf(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 0)
        return 0;
    if (ra == 1) {
        if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x == y ? 0 : (x < y ? -1 : 1);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x == y ? 0 : (x < y ? -1 : 1);
    }
    if (ra == 2)
        return compareTexts(*textOf(a), *textOf(b));
    const QByteArray x = a.toByteArray(), y = b.toByteArray();
    return x == y ? 0 : (x < y ? -1 : 1);
}

int RegisterList::find(int column, const QString &text, bool prefix, bool sorted) const
{
    if (column < 0)
        return -1;
    if (!prefix && sorted) {
        const QVariant key(text);
        const auto at = std::lower_bound(m_rows.cbegin(), m_rows.cend(), key, [column](const Values &row, const QVariant &k) {
            return compareStored(row.at(column), k) < 0;
        });
        if (at != m_rows.cend() && compareStored(at->at(column), key) == 0)
            return int(at - m_rows.cbegin());
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariant &v = m_rows.at(i).at(column);
        const QString *s = textOf(v);
        const QString other = s ? QString() : v.toString();
        const QString &value = s ? *s : other;
        if (prefix ? value.startsWith(text, Qt::CaseSensitive) : value.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int RegisterList::placeFor(int column, const QVariant &key) const
{
    const auto at = std::lower_bound(m_rows.cbegin(), m_rows.cend(), key, [column](const Values &row, const QVariant &k) {
        return compareStored(row.at(column), k) < 0;
    });
    if (at != m_rows.cend() && compareStored(at->at(column), key) == 0)
        return -1;
    return int(at - m_rows.cbegin());
}

void RegisterList::replaceRow(int row, const Values &values)
{
    m_rows[row] = values;
    emit dataChanged(index(row, 0), index(row, int(m_names.size()) - 1));
}

void RegisterList::insertRowAt(int row, const Values &values)
{
    beginInsertRows({}, row, row);
    m_rows.insert(row, values);
    endInsertRows();
}

void RegisterList::removeRowAt(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}
