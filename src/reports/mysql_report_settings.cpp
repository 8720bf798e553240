/*
 * Loads the MySQL connection settings from an INI file, checking in turn that the file exists,
 * that its permissions are narrow enough, that the keys are there and that the port is valid. The
 * first check to fail writes the message and returns false. Values gather in a local object, so
 * *out stays untouched unless all checks pass.
 */
#include "reports/mysql_report_settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

QString MySqlReportSettings::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/roomvarn/mysql_report.ini");
}

bool MySqlReportSettings::read(MySqlReportSettings *out, QString *message)
{
    const QString path = filePath();
    const QString notConfigured = QStringLiteral("ยังไม่ได้กำหนดการเชื่อมต่อ MySQL ใน %1: ").arg(path);
    if (!QFile::exists(path)) {
        *message = notConfigured + QStringLiteral("ไม่มีแฟ้มนี้ (host, port, user, password, schema)");
        return false;
    }
    // A file others may read would give the password away.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    // One group or other bit is enough to refuse the file: 0640 fails through its group read bit,
    // 0600 passes.
    if (QFile::permissions(path) & others) {
        *message = QStringLiteral("แฟ้ม %1 ต้องอ่านได้เฉพาะเจ้าของเท่านั้น (chmod 600)").arg(path);
        return false;
    }
    QSettings s(path, QSettings::IniFormat);
    MySqlReportSettings r;
    r.host = s.value(QStringLiteral("host")).toString().trimmed();
    r.user = s.value(QStringLiteral("user")).toString();
    r.password = s.value(QStringLiteral("password")).toString();
    r.schema = s.value(QStringLiteral("schema")).toString().trimmed();
    const QString port = s.value(QStringLiteral("port")).toString().trimmed();
    QStringList missing;
    // The password is tested for its key, not its value, so an empty password is accepted while
    // the other settings must be non-empty. All absent keys are collected so that one message
    // names them together.
    const std::pair<const char *, bool> keys[] = {{"host", r.host.isEmpty()},
                                                  {"port", port.isEmpty()},
                                                  {"user", r.user.isEmpty()},
                                                  {"password", !s.contains(QStringLiteral("password"))},
                                                  {"schema", r.schema.isEmpty()}};
    for (const auto &[key, absent] : keys)
        if (absent)
            missing << QString::fromLatin1(key);
    if (!missing.isEmpty()) {
        *message = notConfigured + QStringLiteral("ไม่มีค่า ") + missing.join(QStringLiteral(", "));
        return false;
    }
    bool whole = false;
    // Text such as "33x" leaves whole false, so it is refused like a number out of range.
    r.port = port.toInt(&whole);
    if (!whole || r.port < 1 || r.port > 65535) {
        *message = notConfigured + QStringLiteral("port ต้องเป็นเลขจำนวนเต็ม 1 ถึง 65535");
        return false;
    }
    *out = r;
    return true;
}
