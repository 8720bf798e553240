/*
 * Keeps the rows of a list query in memory as a table model, changes single rows without a new
 * read and finds rows by value. read fills m_read and numbers m_order straight through; replaceRow
 * and insertRowAt append to m_written and point m_order at it, while removeRowAt only shortens
 * m_order. Display and search both go through value, which follows m_order to the right store. The
 * searches by halving compare with compareStored and hold only while the list stands in that
 * order.
 */
#include "registers/register_list.h"

#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>

namespace {

// NULL, then numbers, then texts, then anything else, as the database
// orders the storage classes.
int rankOf(const QVariant &v)
{
    // Tested before the type, since a NULL is held here as a null text and would otherwise rank
    // among the texts.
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
    // Surrogates move to F800..FFFF and E000..FFFF down to D800..F7FF, which swaps the two ranges.
    // The lead unit D83D becomes F83D and so sorts after U+FF01, which becomes F701.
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
    // With no difference in the common length the shorter text comes first: "A1" before "A10".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// NULL as the windows have always been given it: a null text.
QVariant storedValue(QVariant v)
{
    return v.isValid() ? v : QVariant(QMetaType::fromType<QString>());
}

const QString *textOf(const QVariant &v)
{
    // Points into v and copies nothing, so it may be used only while v lives. A null text gives a
    // pointer too, not nullptr.
    return v.typeId() == QMetaType::QString ? static_cast<const QString *>(v.constData()) : nullptr;
}

}  // namespace

RegisterList::RegisterList(QObject *parent) : QAbstractTableModel(parent) {}

void RegisterList::read(const DbRows &rows)
{
    beginResetModel();
    m_names = rows.names();
    // Goes together with the new m_order: the ~n entries of the old one were indexes into this
    // list.
    m_written.clear();
    const int count = int(rows.size());
    m_order.resize(count);
    for (int i = 0; i < count; ++i)
        m_order[i] = i;
    m_read = rows;
    endResetModel();
}

void RegisterList::clear()
{
    // Column names and captions stay, so columnCount and columnOf answer as before on an empty
    // list.
    beginResetModel();
    m_order.clear();
    m_written.clear();
    m_read = DbRows();
    endResetModel();
}

QVariant RegisterList::value(int row, int column) const
{
    // row and column must be in range; at() does not tolerate others, and the callers test first.
    const int at = m_order.at(row);
    // ~ maps 0 to -1 and 1 to -2, so index 0 of m_written can be told from row 0 of m_read.
    if (at < 0)
        return m_written.at(~at).at(column);
    return storedValue(m_read.value(at, column));
}

int RegisterList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_order.size()); }

int RegisterList::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_names.size()); }

QVariant RegisterList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_order.size() || index.column() >= m_names.size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return value(index.row(), index.column());
}

QVariant RegisterList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        // A caption set through setHeaderData wins over the query's column name. It is kept by
        // section and survives a new read.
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
    if (row < 0 || row >= m_order.size())
        return r;
    for (int i = 0; i < m_names.size(); ++i) {
        const QVariant v = value(row, i);
        // The type comes from the value, not the column, so a NULL gives a text field even in a
        // number column.
        QSqlField f(m_names.at(i), v.metaType());
        f.setValue(v);
        r.append(f);
    }
    return r;
}

bool RegisterList::valuesOf(const DbRows &rows, Values &values)
{
    if (rows.isEmpty())
        return false;
    const int n = rows.columnCount();
    values.clear();
    values.reserve(n);
    // Goes through storedValue so that a row written later shows its NULLs just as the rows read
    // do.
    for (int i = 0; i < n; ++i)
        values.append(storedValue(rows.value(0, i)));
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
        // Two integers are compared as integers: as doubles, 9007199254740993 and 9007199254740992
        // would be equal.
        if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x == y ? 0 : (x < y ? -1 : 1);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x == y ? 0 : (x < y ? -1 : 1);
    }
    // Rank 2 guarantees a text on both sides, so neither pointer is null.
    if (ra == 2)
        return compareTexts(*textOf(a), *textOf(b));
    const QByteArray x = a.toByteArray(), y = b.toByteArray();
    return x == y ? 0 : (x < y ? -1 : 1);
}

// The first row whose column is not below key, in a list in that order.
int RegisterList::lowerBound(int column, const QVariant &key) const
{
    // Rows before lo are below key, rows from hi on are not. For A01, A03, A05 and key A03, mid 1
    // sets hi to 1, mid 0 sets lo to 1, and 1 is returned. An empty list gives 0; a key above all
    // rows gives the row count.
    int lo = 0;
    int hi = int(m_order.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (compareStored(value(mid, column), key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int RegisterList::find(int column, const QString &text, bool prefix, bool sorted, int firstRows) const
{
    // Lets a caller pass on the -1 of columnOf untested.
    if (column < 0)
        return -1;
    const int rows = firstRows < 0 ? int(m_order.size()) : std::min(firstRows, int(m_order.size()));
    if (sorted) {
        // The rows beginning with text stand together from the first one
        // not below it.
        const QVariant key(text);
        const int at = lowerBound(column, key);
        if (prefix) {
            const QVariant v = at < rows ? value(at, column) : QVariant();
            return textOf(v) && textOf(v)->startsWith(text, Qt::CaseSensitive) ? at : -1;
        }
        // An exact hit ends here. Otherwise the scan below still runs, because halving respects
        // case: "a01" stored as "A01" is found only there.
        if (at < rows && compareStored(value(at, column), key) == 0)
            return at;
    }
    for (int i = 0; i < rows; ++i) {
        const QVariant v = value(i, column);
        const QString *s = textOf(v);
        // Values that are not text are matched by their text form; texts are used in place without
        // a copy.
        const QString other = s ? QString() : v.toString();
        const QString &stored = s ? *s : other;
        if (prefix ? stored.startsWith(text, Qt::CaseSensitive) : stored.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int RegisterList::placeFor(int column, const QVariant &key) const
{
    const int at = lowerBound(column, key);
    // For A01, A03 the key A02 gives 1, A09 gives 2 (append) and A03 gives -1.
    if (at < m_order.size() && compareStored(value(at, column), key) == 0)
        return -1;
    return at;
}

void RegisterList::replaceRow(int row, const Values &values)
{
    m_written.append(values);
    // The values replaced stay unused in their store until the next read. The row keeps its place,
    // so the caller must make sure its sort key is unchanged.
    m_order[row] = ~int(m_written.size() - 1);
    emit dataChanged(index(row, 0), index(row, int(m_names.size()) - 1));
}

void RegisterList::insertRowAt(int row, const Values &values)
{
    beginInsertRows({}, row, row);
    m_written.append(values);
    // A row equal to the row count appends.
    m_order.insert(row, ~int(m_written.size() - 1));
    endInsertRows();
}

void RegisterList::removeRowAt(int row)
{
    beginRemoveRows({}, row, row);
    // Only the order entry goes. Taking the values out of m_written would shift the indexes of the
    // other ~n entries.
    m_order.removeAt(row);
    endRemoveRows();
}
