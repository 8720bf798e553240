#pragma once
#include "platform/db_rows.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <stdexcept>

// A failed statement. Carries the engine's own message, which the windows
// show as it is.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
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

    // How many connections of this program are open on fileName now: the
    // database tools need sole use of the file.
    static int openCount(const QString &fileName);

    // The busy timeout in milliseconds for new connections.
    static void setBusyTimeout(int ms);

private:
    bool openWith(const QString &fileName, bool readOnly, QString *error);
    QString m_name;
    QString m_file;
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
