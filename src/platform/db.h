#pragma once
#include "platform/db_rows.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <stdexcept>

// A failed statement. Carries the message the windows show as it is: the
// engine's own text, or, when the error has a cause that trying again cannot
// mend (a read-only file, a damaged file, a value a unique index refuses),
// a Thai sentence naming that cause.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message, int code = 0, const QString &cause = {}, const QString &uniqueColumns = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_code(code), m_cause(cause),
          m_unique(uniqueColumns) {}
    const QString &message() const { return m_message; }
    // The engine's primary result code; 0 for an error of our own.
    int code() const { return m_code; }
    // The lasting cause in Thai words; empty for a passing error.
    const QString &lastingCause() const { return m_cause; }
    // The "table.column" list of a unique index that refused a value.
    const QString &refusedUniqueColumns() const { return m_unique; }

private:
    QString m_message;
    int m_code = 0;
    QString m_cause;
    QString m_unique;
};

// One named connection to the database file. Every window owns one, opened
// when the window is made and closed with it. Shared use by several
// workstations: rollback journal, a busy timeout, and every multi-table
// save inside one Transaction.
class Db {
public:
    Db();
    ~Db();
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    // Opens fileName; false (with the engine's message) when the file cannot
    // be opened or is not a database. An open connection is closed first.
    bool open(const QString &fileName, QString *error = nullptr);
    // The same without write access: for layouts and reports that only read,
    // and for files of other programs that must never change.
    bool openReadOnly(const QString &fileName, QString *error = nullptr);
    // For the repair only: a damaged file read as far as it goes (a file cut
    // short included), with write access so that it can be locked.
    bool openDamaged(const QString &fileName, QString *error = nullptr);
    // The engine's result code of the last failed open (0 when the file was
    // missing or the open succeeded).
    int openFailure() const { return m_openFailure; }
    void close();
    bool isOpen() const;
    QString fileName() const { return m_file; }
    QString connectionName() const { return m_name; }
    QSqlDatabase handle() const;

    // Runs sql with its named ":param" values bound; throws DbError.
    QSqlQuery exec(const QString &sql, const QVariantMap &params = {}) const;
    // The first column of the first row, or an invalid QVariant without rows.
    QVariant scalar(const QString &sql, const QVariantMap &params = {}) const;
    // Every row of sql read whole into memory through the engine's own
    // interface: the way to read a list in full (see DbRows). Throws DbError.
    DbRows rows(const QString &sql, const QVariantMap &params = {}) const { return DbRows::read(*this, sql, params); }
    // Rows changed by a write.
    int execCount(const QString &sql, const QVariantMap &params = {}) const;
    // A statement prepared once for many runs, as a write for every row of
    // a list wants; run() binds params and executes it. Both throw DbError.
    QSqlQuery prepare(const QString &sql) const;
    void run(QSqlQuery &query, const QVariantMap &params) const;

    // How many connections of this program are open on fileName now: the
    // database tools need sole use of the file.
    static int openCount(const QString &fileName);

    // The busy timeout in milliseconds for new connections.
    static void setBusyTimeout(int ms);

private:
    enum class Access { ReadWrite, ReadOnly, Damaged };
    bool openWith(const QString &fileName, Access access, QString *error);
    DbError errorOf(const QSqlError &err, const QString &fileName) const;
    QString m_name;
    QString m_file;
    int m_openFailure = 0;
};

// Begins a write transaction on construction (IMMEDIATE: the write lock is
// taken at once, so a state read inside it cannot change before the write);
// rolls back on destruction unless commit() succeeded.
class Transaction {
public:
    explicit Transaction(const Db &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();   // throws DbError

private:
    const Db &m_db;
    bool m_done = false;
};
