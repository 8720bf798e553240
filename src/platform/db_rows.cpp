#include "platform/db_rows.h"

#include "platform/db.h"

#include <QDateTime>
#include <QSqlDriver>
#include <limits>
#include <sqlite3.h>

namespace {

QString engineMessage(sqlite3 *handle) { return QString::fromUtf8(sqlite3_errmsg(handle)); }

sqlite3 *nativeHandle(const Db &db)
{
    if (!db.isOpen())
        throw DbError(QStringLiteral("ฐานข้อมูลยังไม่ได้เปิด"));
    const QVariant v = db.handle().driver()->handle();
    sqlite3 *handle = qstrcmp(v.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3 *const *>(v.constData()) : nullptr;
    if (!handle)
        throw DbError(QStringLiteral("ฐานข้อมูลยังไม่ได้เปิด"));
    return handle;
}

// Finalizes the statement however the read ends.
struct Statement {
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// As the Qt driver takes them: a null text, bytes or date is NULL too.
bool isNullValue(const QVariant &v)
{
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
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        // beyond the engine's signed range the value goes as its digits
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return bindText(stmt, index, QString::number(u));
        return sqlite3_bind_int64(stmt, index, qint64(u));
    }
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
    default:
        return bindText(stmt, index, v.toString());
    }
}

void bindAll(sqlite3 *handle, sqlite3_stmt *stmt, const QVariantMap &params)
{
    const int count = sqlite3_bind_parameter_count(stmt);
    QList<bool> bound(count + 1, false);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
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
            const char *name = sqlite3_bind_parameter_name(stmt, i);
            throw DbError(QStringLiteral("ไม่ได้กำหนดค่าพารามิเตอร์ %1").arg(name ? QString::fromUtf8(name) : QString::number(i)));
        }
    }
}

QVariant columnValue(sqlite3_stmt *stmt, int c)
{
    switch (sqlite3_column_type(stmt, c)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, c)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, c));
    case SQLITE_TEXT: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)));
    }
    case SQLITE_BLOB: {
        const char *bytes = static_cast<const char *>(sqlite3_column_blob(stmt, c));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt, c)));
    }
    default:
        return QVariant();
    }
}

}  // namespace

DbRows DbRows::read(const Db &db, const QString &sql, const QVariantMap &params)
{
    sqlite3 *handle = nativeHandle(db);
    const QByteArray text = sql.toUtf8();
    Statement s;
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &s.stmt, nullptr) != SQLITE_OK)
        throw DbError(engineMessage(handle));
    if (!s.stmt)
        throw DbError(QStringLiteral("คำสั่งว่าง"));
    bindAll(handle, s.stmt, params);

    DbRows rows;
    rows.m_columns = sqlite3_column_count(s.stmt);
    for (int c = 0; c < rows.m_columns; ++c)
        rows.m_names << QString::fromUtf8(sqlite3_column_name(s.stmt, c));
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        for (int c = 0; c < rows.m_columns; ++c)
            rows.m_values.append(columnValue(s.stmt, c));
    }
    // The busy timeout the connection was opened with has run out by now
    // when another workstation holds the file.
    if (rc != SQLITE_DONE)
        throw DbError(engineMessage(handle));
    return rows;
}

int DbRows::indexOf(QStringView name) const
{
    for (int c = 0; c < m_names.size(); ++c) {
        if (QStringView(m_names.at(c)).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QVariant DbRows::value(qsizetype row, int column) const
{
    if (row < 0 || column < 0 || column >= m_columns || row >= size())
        return {};
    return m_values.at(row * m_columns + column);
}
