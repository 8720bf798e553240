#include "app/exit_backup.h"

#include "platform/db.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

QString ExitBackup::backupFolder(const QString &appPath) { return Files::join(appPath, QStringLiteral("backup")) + QLatin1Char('/'); }

QString ExitBackup::backupFile(const QString &appPath, const QDate &day)
{
    return Files::join(appPath, QStringLiteral("backup"), QStringLiteral("data%1.abs").arg(day.day()));
}

QString ExitBackup::questionText(const QString &appPath)
{
    return QStringLiteral("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ?  กด YES จะสำรองข้อมูล  ข้อมูลจะเก็บอยู่ที่ ")
           + backupFolder(appPath)
           + QStringLiteral("dataxx.abs  อักษร xx หมายถึงวันที่ ที่ Backup เวลานำไป Restore ต้องลบ xx ออกก่อนจึงจะใช้งานได้ ");
}

bool ExitBackup::run(const QString &dbFile, const QString &appPath, const QDate &day, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QString folder = Files::join(appPath, QStringLiteral("backup"));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("สร้างโฟลเดอร์ %1 ไม่ได้").arg(folder));
    const QString target = backupFile(appPath, day);
    const QString temp = target + QStringLiteral(".tmp");
    QFile::remove(temp);
    try {
        Db db;
        QString message;
        if (!db.open(dbFile, &message))
            return fail(message);
        // VACUUM INTO reads one consistent state of the file under a read
        // lock, where a raw copy could catch another workstation mid-write.
        db.exec(QStringLiteral("VACUUM INTO :target"), {{QStringLiteral(":target"), temp}});
    } catch (const DbError &e) {
        QFile::remove(temp);
        return fail(e.message());
    }
    std::error_code ec;
    std::filesystem::rename(temp.toStdString(), target.toStdString(), ec);
    if (ec) {
        QFile::remove(temp);
        return fail(QString::fromStdString(ec.message()));
    }
    return true;
}
