#pragma once
#include <QProcess>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>

// A MariaDB server of a test program's own, as a GoogleTest environment:
// a data directory made by mariadb-install-db in a temporary folder,
// mariadbd --no-defaults on it as the running account, a private unix
// socket in that folder and TCP on 127.0.0.1 at a free port. Once it
// answers a ping (bounded wait) it creates over the socket the schema, runs
// the program's statements in it (its tables and rows), and adds a user
// that may only SELECT in the schema, with a password made for the run.
// The product report's settings point at it through a temporary user
// configuration folder (XDG_CONFIG_HOME). At the end the server is shut
// down, and killed by its process id if it does not stop in time. A server
// that cannot start fails the tests with the reason from its log.
//
// Register it in the test program that needs it, so that no other waits:
//     const auto *server = testing::AddGlobalTestEnvironment(new MariaDbServer(statements));
class MariaDbServer : public ::testing::Environment {
public:
    explicit MariaDbServer(QStringList schemaStatements);
    ~MariaDbServer() override;

    void SetUp() override;
    void TearDown() override;

    int port() const { return m_port; }
    QString socket() const;
    static QString schema() { return QStringLiteral("roomvarn_report"); }
    static QString user() { return QStringLiteral("report_reader"); }
    const QString &password() const { return m_password; }
    QString configFolder() const;

    // Writes the report's settings file (owner read and write only) with
    // these keys; values() are the ones that reach this server.
    QVariantMap values() const;
    void writeSettings(const QVariantMap &keys) const;
    // A connection as the server's root over the socket, for a test's rows.
    QSqlDatabase root() const;

    // Starts the server; false with the reason (from its log when it ran).
    bool start(QString *reason);
    // The TCP port the next start takes instead of a free one.
    void usePort(int port) { m_port = port; }

private:
    QString rootConnection() const;
    QString serverLog() const;
    bool run(const QString &program, const QStringList &args, int timeoutMs, QString *output) const;

    QStringList m_statements;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_server;
    QString m_password;
    int m_port = 0;
    QByteArray m_previousConfigHome;
    bool m_hadConfigHome = false;
    bool m_configSet = false;
};
