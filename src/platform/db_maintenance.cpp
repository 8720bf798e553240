#include "platform/db_maintenance.h"

#include "platform/db.h"

#include <QFile>
#include <QSqlQuery>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace {

QString inUseText()
{
    return QStringLiteral("ยังมีหน้าต่างอื่นเปิดใช้ฐานข้อมูลนี้อยู่ กรุณาปิดหน้าต่างอื่นทั้งหมดก่อน แล้วทำใหม่อีกครั้ง");
}

// Every line of the engine's check; empty for a sound file. A check that
// cannot even run counts as damage.
QStringList integrityProblems(const Db &db)
{
    QStringList lines;
    try {
        QSqlQuery q = db.exec(QStringLiteral("PRAGMA integrity_check"));
        while (q.next())
            lines << q.value(0).toString();
    } catch (const DbError &e) {
        lines << e.message();
    }
    if (lines == QStringList{QStringLiteral("ok")})
        return {};
    if (lines.isEmpty())
        lines << QStringLiteral("integrity_check returned nothing");
    return lines;
}

void removeTemp(const QString &tmp)
{
    QFile::remove(tmp);
    QFile::remove(tmp + QStringLiteral("-journal"));
}

// VACUUM INTO writes a fresh file without free pages. It may copy index
// entries as they stand, so a rebuild also builds every index of the copy
// anew from its table; either way the copy is checked before anyone may use
// it.
bool buildTemp(const QString &dbFile, const QString &tmp, bool reindex, QString *error)
{
    removeTemp(tmp);
    {
        Db source;
        if (!source.open(dbFile, error))
            return false;
        try {
            source.exec(QStringLiteral("VACUUM INTO :target"), {{QStringLiteral(":target"), tmp}});
        } catch (const DbError &e) {
            *error = e.message();
            source.close();
            removeTemp(tmp);
            return false;
        }
    }
    QStringList problems;
    {
        Db copy;
        if (!copy.open(tmp, error)) {
            removeTemp(tmp);
            return false;
        }
        if (reindex) {
            try {
                copy.exec(QStringLiteral("REINDEX"));
            } catch (const DbError &e) {
                problems << e.message();
            }
        }
        if (problems.isEmpty())
            problems = integrityProblems(copy);
    }
    if (!problems.isEmpty()) {
        *error = problems.join(QLatin1Char('\n'));
        removeTemp(tmp);
        return false;
    }
    return true;
}

// One rename, so the database file is either the old one or the new one.
// The new file is made with the engine's default mode; on a shared data
// folder the old file's mode is what lets the other workstations write, so
// the copy takes it over first.
bool putInPlace(const QString &tmp, const QString &dbFile, QString *error)
{
    if (!QFile::setPermissions(tmp, QFile::permissions(dbFile))) {
        *error = QStringLiteral("%1: ไม่สามารถกำหนดสิทธิ์ของไฟล์ได้").arg(tmp);
        removeTemp(tmp);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(tmp.toStdWString()), std::filesystem::path(dbFile.toStdWString()), ec);
    if (ec) {
        *error = QStringLiteral("%1: %2").arg(dbFile, QString::fromLocal8Bit(ec.message().c_str()));
        removeTemp(tmp);
        return false;
    }
    return true;
}

} // namespace

QString DbMaintenance::tempFile(const QString &dbFile) { return dbFile + QStringLiteral(".tmp"); }

QString DbMaintenance::repair(const QString &dbFile)
{
    if (Db::openCount(dbFile) > 0)
        return inUseText();
    QString error;
    QStringList problems;
    {
        Db db;
        if (!db.open(dbFile, &error))
            return error;
        problems = integrityProblems(db);
    }
    if (problems.isEmpty())
        return {};
    const QString tmp = tempFile(dbFile);
    if (!buildTemp(dbFile, tmp, true, &error) || !putInPlace(tmp, dbFile, &error)) {
        // The check may list a hundred lines; the first few tell the story.
        return QStringLiteral("ซ่อมแซมฐานข้อมูลไม่สำเร็จ\n%1\n\n%2").arg(error, problems.mid(0, 5).join(QLatin1Char('\n')));
    }
    return {};
}

bool DbMaintenance::compact(const QString &dbFile, QString *error)
{
    QString message;
    bool ok = false;
    if (Db::openCount(dbFile) > 0) {
        message = inUseText();
    } else {
        const QString tmp = tempFile(dbFile);
        ok = buildTemp(dbFile, tmp, false, &message) && putInPlace(tmp, dbFile, &message);
    }
    if (!ok && error)
        *error = message;
    return ok;
}
