/*
 * Opens SQLite files through Qt connections and turns engine errors into DbError. The three ways
 * to open share openWith, which counts a connection as open only after a probe query has read the
 * schema. Statements pass through prepare, then run, and their errors through errorOf. m_file is
 * both the open flag and the key into a count of connections shared by the whole program, which
 * close takes back. Transaction sends its BEGIN, COMMIT and ROLLBACK through the same exec.
 */
#include "platform/db.h"

#include "platform/db_failure.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>

namespace {
// Gives each Db a connection name of its own, since Qt replaces a connection when its name is
// added again.
QAtomicInt serial;
int busyTimeoutMs = 5000;
QHash<QString, int> &registry()
{
    static QHash<QString, int> r;
    return r;
}
// Two spellings of a path, or a symbolic link and its target, give one key. The canonical path is
// empty for a file that does not exist, so the absolute path stands in.
QString key(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
}

Db::Db() : m_name(QStringLiteral("rv_conn_%1").arg(serial.fetchAndAddRelaxed(1))) {}

Db::~Db() { close(); }

bool Db::open(const QString &fileName, QString *error) { return openWith(fileName, Access::ReadWrite, error); }

bool Db::openReadOnly(const QString &fileName, QString *error) { return openWith(fileName, Access::ReadOnly, error); }

bool Db::openDamaged(const QString &fileName, QString *error) { return openWith(fileName, Access::Damaged, error); }

bool Db::openWith(const QString &fileName, Access access, QString *error)
{
    const bool readOnly = access == Access::ReadOnly;
    close();
    m_openFailure = 0;
    if (!QFileInfo::exists(fileName)) {
        if (error)
            *error = QStringLiteral("ไม่พบไฟล์ฐานข้อมูล %1").arg(fileName);
        return false;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(fileName);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            const DbError e = errorOf(db.lastError(), fileName);
            // -1 marks a failure without an engine code, so that it differs from the 0 of a
            // missing file.
            m_openFailure = e.code() ? e.code() : -1;
            if (error)
                *error = e.message();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            return false;
        }
        // A file that is not a database opens fine and fails on first use.
        QSqlQuery probe(db);
        // The engine refuses a file shorter than its header says unless the
        // schema is writable; the repair only reads it and never writes the
        // schema of the damaged file.
        if (access == Access::Damaged)
            probe.exec(QStringLiteral("PRAGMA writable_schema = ON"));
        // A reader cannot change the journal mode, and needs not.
        const bool journalSet = readOnly || probe.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        if (!journalSet || !probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const DbError e = errorOf(probe.lastError(), fileName);
            m_openFailure = e.code() ? e.code() : -1;
            if (error)
                *error = e.message();
            // The query and then the database handle are let go before removeDatabase, which needs
            // the connection to be out of use.
            probe = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            return false;
        }
    }
    m_file = key(fileName);
    registry()[m_file] += 1;
    return true;
}

void Db::close()
{
    if (m_file.isEmpty())
        return;
    {
        // Fetched without opening it (false); the block ends this handle's life before
        // removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    // With two connections on one file the count goes from 2 to 1 and the entry stays; the second
    // close brings 0 and drops it.
    if (--registry()[m_file] <= 0)
        registry().remove(m_file);
    m_file.clear();
}

bool Db::isOpen() const { return !m_file.isEmpty(); }

QSqlDatabase Db::handle() const { return QSqlDatabase::database(m_name, false); }

QSqlQuery Db::prepare(const QString &sql) const
{
    if (!isOpen())
        throw DbError(QStringLiteral("ฐานข้อมูลยังไม่ได้เปิด"));
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw errorOf(q.lastError(), m_file);
    return q;
}

void Db::run(QSqlQuery &q, const QVariantMap &params) const
{
    // Names may come with or without the colon: "id" and ":id" both bind :id.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.bindValue(it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(), it.value());
    if (!q.exec())
        throw errorOf(q.lastError(), m_file);
}

QSqlQuery Db::exec(const QString &sql, const QVariantMap &params) const
{
    QSqlQuery q = prepare(sql);
    run(q, params);
    return q;
}

QVariant Db::scalar(const QString &sql, const QVariantMap &params) const
{
    QSqlQuery q = exec(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

int Db::execCount(const QString &sql, const QVariantMap &params) const
{
    return exec(sql, params).numRowsAffected();
}

DbError Db::errorOf(const QSqlError &err, const QString &fileName) const
{
    const int code = DbFailure::code(err);
    const QString engine = DbFailure::engineText(err);
    const QString cause = DbFailure::lastingCause(code, engine, fileName);
    return DbError(cause.isEmpty() ? err.text() : cause, code, cause, DbFailure::refusedUniqueColumns(code, engine));
}

int Db::openCount(const QString &fileName) { return registry().value(key(fileName), 0); }

void Db::setBusyTimeout(int ms) { busyTimeoutMs = ms; }

// When BEGIN fails the constructor throws, so the destructor does not run and no ROLLBACK is sent.
// db is held by reference and must outlive the transaction.
Transaction::Transaction(const Db &db) : m_db(db) { m_db.exec(QStringLiteral("BEGIN IMMEDIATE")); }

Transaction::~Transaction()
{
    if (!m_done) {
        // An exception must not leave a destructor, least of all while another one is unwinding
        // the stack.
        try {
            m_db.exec(QStringLiteral("ROLLBACK"));
        } catch (const DbError &) {
            // the connection lost the transaction already
        }
    }
}

void Transaction::commit()
{
    m_db.exec(QStringLiteral("COMMIT"));
    // Reached only when COMMIT went through; after a refused COMMIT the flag stays false and the
    // destructor rolls back.
    m_done = true;
}
