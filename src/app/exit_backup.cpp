#include "app/exit_backup.h"

#include "platform/db.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        return fail(QStringLiteral("สร้างโฟลเดอร์ %1 ไม่ได้ (มีไฟล์ชื่อนี้อยู่แล้ว หรือไม่มีสิทธิ์เขียน)").arg(QDir::toNativeSeparators(folder)));
    const QString target = backupFile(appPath, day);
    const QString temp = target + QStringLiteral(".tmp");
    const QString shownTarget = QDir::toNativeSeparators(target);
    if (QFileInfo(target).isDir())
        return fail(QStringLiteral("เขียนไฟล์สำรองข้อมูล %1 ไม่ได้ เพราะมีโฟลเดอร์ชื่อนี้อยู่แล้ว").arg(shownTarget));
    if (!QFileInfo(folder).isWritable())
        return fail(QStringLiteral("เขียนไฟล์สำรองข้อมูล %1 ไม่ได้ เพราะโฟลเดอร์ %2 เป็นแบบอ่านอย่างเดียว (ไม่มีสิทธิ์เขียน)")
                        .arg(shownTarget, QDir::toNativeSeparators(folder)));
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
        // The engine names the backup file only in English; what it could
        // not do there is said here.
        constexpr int kFull = 13, kCantOpen = 14;
        if (e.code() == kFull)
            return fail(QStringLiteral("เขียนไฟล์สำรองข้อมูล %1 ไม่ได้ เพราะพื้นที่ดิสก์เต็ม").arg(shownTarget));
        if (e.code() == kCantOpen)
            return fail(QStringLiteral("เขียนไฟล์สำรองข้อมูล %1 ไม่ได้ (ไม่มีสิทธิ์เขียนในโฟลเดอร์ %2)")
                            .arg(shownTarget, QDir::toNativeSeparators(folder)));
        return fail(e.message());
    }
    QString moveError;
    if (!Files::replace(temp, target, &moveError)) {
        QFile::remove(temp);
        return fail(QStringLiteral("เขียนไฟล์สำรองข้อมูล %1 ไม่ได้: %2").arg(shownTarget, moveError));
    }
    return true;
}
