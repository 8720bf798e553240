/*
 * Runs a private MariaDB server in a temporary folder and writes report settings that lead to it.
 * start() installs a data directory, launches the server, waits for an answer, creates the schema
 * with a read-only account, and then changes XDG_CONFIG_HOME and writes the settings. TearDown()
 * closes the root connection, stops the server, restores the variable and drops the folder, in
 * that order. Root connects over the Unix socket, while the account in the settings uses TCP on
 * 127.0.0.1.
 */
#include "harness/mariadb_server.h"

#include "reports/mysql_report_settings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Limits in milliseconds. kStartMs applies twice, to the launch and then to the first answer, so a
// start can wait about 60 seconds after the install.
constexpr int kInstallMs = 60000;
constexpr int kStartMs = 30000;
constexpr int kStopMs = 15000;

// Name of the effective user, under which the installer and the server run; empty when there is no
// passwd entry.
QString account()
{
    const passwd *pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// A port the system just gave out on 127.0.0.1, closed again for the server.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    // The port stays 0 here, which makes bind() choose a free one; getsockname() reads the choice
    // back in network byte order. A result of 0 means failure, and start() reports it.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

}  // namespace

MariaDbServer::MariaDbServer(QStringList schemaStatements) : m_statements(std::move(schemaStatements)) {}

// A server started outside GoogleTest's run (a test's own) stops with its object.
MariaDbServer::~MariaDbServer()
{
    if (m_server)
        TearDown();
}

// The object's address keeps the names of two live servers apart, as Qt connections are looked up
// by name in one global list.
QString MariaDbServer::rootConnection() const
{
    return QStringLiteral("mariadb_test_root_%1").arg(quintptr(this));
}

QString MariaDbServer::socket() const { return m_dir ? m_dir->filePath(QStringLiteral("server.sock")) : QString(); }
QString MariaDbServer::configFolder() const { return m_dir ? m_dir->filePath(QStringLiteral("config")) : QString(); }
QString MariaDbServer::serverLog() const
{
    QFile f(m_dir->filePath(QStringLiteral("server.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(4000)) : QStringLiteral("(no log)");
}

// True only when the program starts, ends in time and exits with 0. Output, with standard error
// merged in, is handed over on failure too, so that callers can quote it. Each of the two waits
// gets the full timeoutMs.
bool MariaDbServer::run(const QString &program, const QStringList &args, int timeoutMs, QString *output) const
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool finished = p.waitForStarted(timeoutMs) && p.waitForFinished(timeoutMs);
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    if (!finished) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void MariaDbServer::SetUp()
{
    QString reason;
    if (!start(&reason))
        FAIL() << "The MariaDB test server did not start: " << reason.toStdString();
}

bool MariaDbServer::start(QString *reason)
{
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/roomvarn-mariadb-XXXXXX"));
    if (!m_dir->isValid()) {
        *reason = m_dir->errorString();
        return false;
    }
    const QString runAs = account();
    const QString data = m_dir->filePath(QStringLiteral("data"));
    QString output;
    // The "normal" method leaves root with an empty password, so the later mariadb-admin calls and
    // root() can log in without one.
    if (!run(QStringLiteral("mariadb-install-db"),
             {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data, QStringLiteral("--user=") + runAs,
              QStringLiteral("--auth-root-authentication-method=normal"), QStringLiteral("--skip-test-db")},
             kInstallMs, &output)) {
        *reason = QStringLiteral("mariadb-install-db failed: ") + output.right(4000);
        return false;
    }
    // TearDown() leaves m_port alone, so a server started again from the same object keeps its
    // port.
    if (m_port == 0)
        m_port = freePort();
    if (m_port == 0) {
        *reason = QStringLiteral("no free TCP port on 127.0.0.1");
        return false;
    }
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    // Written to a file because nobody reads a pipe while the tests run, and a full pipe would
    // block the server.
    m_server->setStandardOutputFile(m_dir->filePath(QStringLiteral("server.out")));
    m_server->start(QStringLiteral("mariadbd"),
                    {QStringLiteral("--no-defaults"), QStringLiteral("--user=") + runAs, QStringLiteral("--datadir=") + data,
                     QStringLiteral("--socket=") + socket(), QStringLiteral("--port=") + QString::number(m_port),
                     QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--skip-name-resolve"),
                     QStringLiteral("--pid-file=") + m_dir->filePath(QStringLiteral("server.pid")),
                     QStringLiteral("--log-error=") + m_dir->filePath(QStringLiteral("server.log")),
                     QStringLiteral("--innodb-buffer-pool-size=16M"), QStringLiteral("--skip-log-bin")});
    if (!m_server->waitForStarted(kStartMs)) {
        *reason = QStringLiteral("mariadbd did not start: ") + m_server->errorString();
        return false;
    }
    // Waits for the first answer, as long as the server runs.
    QDeadlineTimer deadline(kStartMs);
    const QStringList ping{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(),
                           QStringLiteral("--user=root"), QStringLiteral("--connect-timeout=2"), QStringLiteral("ping")};
    bool alive = false;
    while (!deadline.hasExpired() && m_server->state() == QProcess::Running) {
        if ((alive = run(QStringLiteral("mariadb-admin"), ping, 5000, nullptr)))
            break;
        // Also notices the server's end, which no event loop reports here.
        if (m_server->waitForFinished(100))
            break;
    }
    if (!alive) {
        *reason = (m_server->state() == QProcess::Running ? QStringLiteral("no answer in time; log: ")
                                                          : QStringLiteral("mariadbd ended; log: "))
                  + serverLog();
        return false;
    }

    // 18 bytes divide evenly into groups of three, so the base64 text is 24 characters with no "="
    // padding.
    QByteArray random(18, Qt::Uninitialized);
    for (char &c : random)
        c = char(QRandomGenerator::system()->bounded(256));
    m_password = QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding));

    // The schema does not exist yet, so the USE inside root() fails without effect; the list below
    // selects it once it is created.
    QSqlDatabase db = root();
    if (!db.open()) {
        *reason = QStringLiteral("root connection: ") + db.lastError().text();
        return false;
    }
    // The order matters: USE comes before the caller's statements so that their tables land in the
    // new schema, and the account must exist before the GRANT. The first statement that fails ends
    // the start.
    QStringList setup{QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(schema()),
                      QStringLiteral("USE %1").arg(schema())};
    setup << m_statements;
    // The password is made of URL-safe base64 only, so it cannot leave its quotes.
    setup << QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2'").arg(user(), m_password)
          << QStringLiteral("GRANT SELECT ON %1.* TO '%2'@'127.0.0.1'").arg(schema(), user());
    QSqlQuery q(db);
    for (const QString &sql : std::as_const(setup)) {
        if (!q.exec(sql)) {
            *reason = QStringLiteral("setting up the schema: ") + q.lastError().text();
            return false;
        }
    }

    // Unset and set-but-empty are different states, so TearDown() needs the flag as well as the
    // old value.
    m_hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    QDir().mkpath(configFolder());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()));
    m_configSet = true;
    writeSettings(values());
    return true;
}

// Passing false to database() keeps it from opening the connection before the login details are
// set. The client library uses the socket only when the host is "localhost". The result may be
// closed if opening failed, so callers have to check.
QSqlDatabase MariaDbServer::root() const
{
    const QString name = rootConnection();
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setUserName(QStringLiteral("root"));
    db.setHostName(QStringLiteral("localhost"));
    db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket());
    if (!db.isOpen())
        db.open();
    if (db.isOpen())
        QSqlQuery(db).exec(QStringLiteral("USE %1").arg(schema()));
    return db;
}

QVariantMap MariaDbServer::values() const
{
    return {{QStringLiteral("host"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("port"), QString::number(m_port)},
            {QStringLiteral("user"), user()},
            {QStringLiteral("password"), m_password},
            {QStringLiteral("schema"), schema()}};
}

void MariaDbServer::writeSettings(const QVariantMap &keys) const
{
    const QString path = MySqlReportSettings::filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSettings merges into an existing file, so without this a key missing from the new map would
    // survive from the previous call.
    QFile::remove(path);
    // Made private before the password goes in.
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QSettings s(path, QSettings::IniFormat);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        s.setValue(it.key(), it.value());
    s.sync();
}

// Each step checks for what it undoes, so this also works after a start() that failed halfway, or
// when called twice.
void MariaDbServer::TearDown()
{
    if (QSqlDatabase::contains(rootConnection())) {
        QSqlDatabase::database(rootConnection(), false).close();
        // The handle used for close() was a temporary and is gone by now; removeDatabase() warns
        // while a connection is still in use.
        QSqlDatabase::removeDatabase(rootConnection());
    }
    if (m_server && m_server->state() != QProcess::NotRunning) {
        run(QStringLiteral("mariadb-admin"),
            {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(), QStringLiteral("--user=root"),
             QStringLiteral("shutdown")},
            kStopMs, nullptr);
        // The result of the shutdown command is not looked at: if it failed, this wait runs out
        // after 15 seconds and the server is killed.
        if (!m_server->waitForFinished(kStopMs)) {
            m_server->kill();
            m_server->waitForFinished(5000);
        }
    }
    m_server.reset();
    if (m_configSet) {
        if (m_hadConfigHome)
            qputenv("XDG_CONFIG_HOME", m_previousConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
        m_configSet = false;
    }
    // Comes last because the server's data, socket and logs live in this folder, which is deleted
    // with the object.
    m_dir.reset();
}
