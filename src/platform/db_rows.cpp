/*
 * Runs one SQL statement on the SQLite handle beneath a Qt connection and keeps the whole result
 * packed in memory. DbRows::read prepares the statement, binds values by name and steps to the
 * end, while Reader appends each value to a flat list of cells and to one buffer each for texts
 * and blobs. The finished Data is then shared as const, and the accessors work from it without
 * going back to the database. A failure during the read is thrown as DbError, so a partly read
 * list is never handed out.
 */
#include "platform/db_rows.h"

#include "platform/db.h"
#include "platform/db_native.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QSqlDriver>
#include <vector>
#include <sqlite3.h>

sqlite3 *nativeHandle(const Db &db)
{
    if (!db.isOpen())
        throw DbError(QStringLiteral("ฐานข้อมูลยังไม่ได้เปิด"));
    // The driver wraps its handle in a QVariant, and the type name is checked before the cast
    // because another driver would hold a different pointer type there. Such a driver ends in the
    // same error as a closed connection.
    const QVariant v = db.handle().driver()->handle();
    sqlite3 *handle = qstrcmp(v.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3 *const *>(v.constData()) : nullptr;
    if (!handle)
        throw DbError(QStringLiteral("ฐานข้อมูลยังไม่ได้เปิด"));
    return handle;
}

namespace {

// SQLite keeps only the message of the latest call on the connection, so this must run before any
// other call on the handle, the finalizing of the statement included.
QString engineMessage(sqlite3 *handle) { return QString::fromUtf8(sqlite3_errmsg(handle)); }

// Finalizes the statement however the read ends.
struct Statement {
    sqlite3_stmt *stmt = nullptr;
    // Finalizing a null statement does nothing, so this also covers a prepare that failed.
    ~Statement() { sqlite3_finalize(stmt); }
};

// As the Qt driver takes them: a null text, bytes or date is NULL too.
bool isNullValue(const QVariant &v)
{
    // In Qt 6 this is false for a QVariant that holds a null QString, so the contained value has
    // to be asked by type below.
    if (v.isNull())
        return true;
    switch (v.metaType().id()) {
    case QMetaType::QString: return static_cast<const QString *>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray *>(v.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate *>(v.constData())->isNull();
    case QMetaType::QTime: return static_cast<const QTime *>(v.constData())->isNull();
    case QMetaType::QDateTime: return static_cast<const QDateTime *>(v.constData())->isNull();
    default: return false;
    }
}

int bindText(sqlite3_stmt *stmt, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The length is in UTF-8 bytes, not in characters. SQLITE_TRANSIENT makes SQLite take its own
    // copy, which is needed because utf8 is gone once this returns.
    return sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The same storage the Qt driver gives each kind of value, so that a
// statement finds the same rows whichever way it runs.
int bindOne(sqlite3_stmt *stmt, int index, const QVariant &v)
{
    if (isNullValue(v))
        return sqlite3_bind_null(stmt, index);
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // the Qt driver stores unsigned 64-bit values as their digits
        return bindText(stmt, index, QString::number(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        return sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime:
        return bindText(stmt, index, v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return bindText(stmt, index, v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    // A QDate arrives here and becomes its ISO text, such as 2024-03-05.
    default:
        return bindText(stmt, index, v.toString());
    }
}

// Matches values and parameters in both directions. SQLite itself would run an unbound parameter
// as NULL, so a forgotten or misspelt name would quietly give wrong rows; here either one throws.
void bindAll(sqlite3 *handle, sqlite3_stmt *stmt, const QVariantMap &params)
{
    const int count = sqlite3_bind_parameter_count(stmt);
    // SQLite numbers parameters from 1, so slot 0 stays unused.
    QList<bool> bound(count + 1, false);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        // A key may be given with or without its colon: "id" and ":id" both look up ":id".
        const QByteArray name = (it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key()).toUtf8();
        const int index = sqlite3_bind_parameter_index(stmt, name.constData());
        if (index == 0)
            throw DbError(QStringLiteral("คำสั่งไม่มีพารามิเตอร์ %1").arg(QString::fromUtf8(name)));
        if (bindOne(stmt, index, it.value()) != SQLITE_OK)
            throw DbError(engineMessage(handle));
        bound[index] = true;
    }
    for (int i = 1; i <= count; ++i) {
        if (!bound.at(i)) {
            // A bare "?" has no name and no key can reach it, so it is reported by its number.
            const char *name = sqlite3_bind_parameter_name(stmt, i);
            throw DbError(QStringLiteral("ไม่ได้กำหนดค่าพารามิเตอร์ %1").arg(name ? QString::fromUtf8(name) : QString::number(i)));
        }
    }
}

}  // namespace

// One value: its storage class (SQLITE_INTEGER ...), and the number, or
// where its text or bytes lie in the rows' buffers.
struct Cell {
    // The type decides which member is valid: integer, real, or offset for texts and blobs.
    union {
        qint64 integer;
        double real;
        qsizetype offset;
    };
    // UTF-16 units for a text, bytes for a blob, 0 for numbers and NULL.
    qint32 size;
    qint32 type;
};

// Cells refer to the buffers by offset rather than by pointer, because both buffers may move in
// memory as they grow.
struct DbRows::Data {
    QStringList names;
    int columns = 0;
    std::vector<Cell> cells;   // row by row
    std::vector<char16_t> text;
    QByteArray blobs;
};

namespace {

const QStringList &noNames()
{
    // names() returns a reference, so an empty DbRows needs a list that outlives the call.
    static const QStringList none;
    return none;
}

// The texts go straight into one buffer: no allocation per value.
class Reader {
public:
    // Room for a short list from the start, below the size the allocator
    // maps pages for.
    explicit Reader(DbRows::Data &data) : m_data(data)
    {
        m_data.cells.reserve(2048);
        // Resized rather than reserved, because the decoder writes through a raw pointer and the
        // elements must already exist.
        m_data.text.resize(16384);
    }

    // The column's value of the current row, read through the column's
    // sqlite3_value, which asks nothing of the connection's mutex: a
    // connection is only ever used by the thread that opened it, and three
    // locked calls a value were most of the cost of a list.
    void take(sqlite3_stmt *stmt, int c)
    {
        sqlite3_value *v = sqlite3_column_value(stmt, c);
        Cell cell;
        cell.type = sqlite3_value_type(v);
        cell.size = 0;
        switch (cell.type) {
        case SQLITE_INTEGER:
            cell.integer = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            cell.real = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT: {
            // The text is asked for before its byte count, since this call may convert the value
            // to UTF-8 and the count must be of the converted form.
            const char *utf8 = reinterpret_cast<const char *>(sqlite3_value_text(v));
            const qsizetype bytes = sqlite3_value_bytes(v);
            // UTF-16 never needs more units than UTF-8 has bytes
            const qsizetype room = m_used + bytes;
            // Growth at least doubles the buffer. With 16000 of 16384 units used and 1000 bytes to
            // come, room is 17000 and the new size is 33024.
            if (qsizetype(m_data.text.size()) < room)
                m_data.text.resize(size_t(qMax(room, qsizetype(m_data.text.size()) * 2 + 256)));
            // Taken only after the resize, which may have moved the buffer.
            QChar *start = reinterpret_cast<QChar *>(m_data.text.data() + m_used);
            QChar *end = m_decoder.appendToBuffer(start, QByteArrayView(utf8, bytes));
            cell.offset = m_used;
            // Only the units really written count: a Thai letter takes three bytes but one unit,
            // and the next text starts right behind it.
            cell.size = qint32(end - start);
            m_used += cell.size;
            break;
        }
        case SQLITE_BLOB:
            cell.size = sqlite3_value_bytes(v);
            cell.offset = m_data.blobs.size();
            m_data.blobs.append(static_cast<const char *>(sqlite3_value_blob(v)), cell.size);
            break;
        default:
            cell.type = SQLITE_NULL;
            cell.offset = 0;
            break;
        }
        m_data.cells.push_back(cell);
    }

    // Cuts off the spare room behind the last text, so it belongs after the last take().
    void finish() { m_data.text.resize(size_t(m_used)); }

private:
    DbRows::Data &m_data;
    // Stateless, so that a sequence cut short at the end of one text does not run into the next.
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    qsizetype m_used = 0;
};

}  // namespace

DbRows DbRows::read(const Db &db, const QString &sql, const QVariantMap &params)
{
    sqlite3 *handle = nativeHandle(db);
    const QByteArray text = sql.toUtf8();
    Statement s;
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &s.stmt, nullptr) != SQLITE_OK)
        throw DbError(engineMessage(handle));
    // SQL that is empty or only a comment prepares without an error but yields no statement.
    if (!s.stmt)
        throw DbError(QStringLiteral("คำสั่งว่าง"));
    bindAll(handle, s.stmt, params);

    auto data = std::make_shared<Data>();
    data->columns = sqlite3_column_count(s.stmt);
    for (int c = 0; c < data->columns; ++c)
        data->names << QString::fromUtf8(sqlite3_column_name(s.stmt, c));
    Reader reader(*data);
    int rc;
    // An error ends this loop just as the last row does; rc tells them apart below.
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        for (int c = 0; c < data->columns; ++c)
            reader.take(s.stmt, c);
    }
    // The busy timeout the connection was opened with has run out by now
    // when another workstation holds the file.
    if (rc != SQLITE_DONE)
        throw DbError(engineMessage(handle));
    reader.finish();
    DbRows rows;
    // Nothing writes to the data from here on, which is what lets copies share it.
    rows.d = std::move(data);
    return rows;
}

// A statement without columns would otherwise divide by zero. Twelve cells in three columns make
// four rows.
qsizetype DbRows::size() const { return d && d->columns ? qsizetype(d->cells.size()) / d->columns : 0; }

int DbRows::columnCount() const { return d ? d->columns : 0; }

const QStringList &DbRows::names() const { return d ? d->names : noNames(); }

// When a join gives two columns the same name, the first one is found. The -1 for an unknown name
// makes value() return an invalid QVariant.
int DbRows::indexOf(QStringView name) const
{
    const QStringList &all = names();
    for (int c = 0; c < all.size(); ++c) {
        if (QStringView(all.at(c)).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QVariant DbRows::value(qsizetype row, int column) const
{
    // Without data both counts are 0, so this check also guards the use of d below.
    if (row < 0 || column < 0 || column >= columnCount() || row >= size())
        return {};
    // Cells lie row by row: row 2, column 1 of a four-column list is cell 2 * 4 + 1 = 9.
    const Cell &cell = d->cells[size_t(row * d->columns + column)];
    switch (cell.type) {
    case SQLITE_INTEGER: return QVariant(qlonglong(cell.integer));
    case SQLITE_FLOAT: return QVariant(cell.real);
    case SQLITE_TEXT:
        // an empty text is not NULL
        return cell.size == 0 ? QVariant(QStringLiteral(""))
                              : QVariant(QString(reinterpret_cast<const QChar *>(d->text.data() + cell.offset), cell.size));
    case SQLITE_BLOB: return QVariant(d->blobs.mid(cell.offset, cell.size));
    default: return {};
    }
}

bool DbRows::equals(const DbRows &other) const
{
    if (d == other.d)
        return true;
    // Names must agree in order and letter case. Equal names and sizes mean equally many cells, so
    // one index serves both lists.
    if (names() != other.names() || size() != other.size())
        return false;
    for (size_t i = 0; i < d->cells.size(); ++i) {
        const Cell &a = d->cells[i];
        const Cell &b = other.d->cells[i];
        // An integer 1 and a real 1.0 count as different, and the union may only be read once the
        // types agree.
        if (a.type != b.type)
            return false;
        switch (a.type) {
        case SQLITE_INTEGER:
            if (a.integer != b.integer)
                return false;
            break;
        case SQLITE_FLOAT:
            if (!(a.real == b.real))
                return false;
            break;
        case SQLITE_TEXT:
            if (QStringView(d->text.data() + a.offset, a.size) != QStringView(other.d->text.data() + b.offset, b.size))
                return false;
            break;
        case SQLITE_BLOB:
            if (QByteArrayView(d->blobs.constData() + a.offset, a.size) != QByteArrayView(other.d->blobs.constData() + b.offset, b.size))
                return false;
            break;
        // Two NULLs count as equal here, unlike in SQL.
        default:
            break;
        }
    }
    return true;
}
