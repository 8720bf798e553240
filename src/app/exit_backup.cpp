/*
 * Copies the database into a temporary file beside the day's backup and puts it in the backup's
 * place only when it is complete. A failure before that last step therefore leaves the backup of a
 * month ago as it was. Checks on the folder and the target name come first, so that common causes
 * get a message of their own. Failures return false through one helper, and those after the
 * temporary file is opened also remove it.
 */
#include "app/exit_backup.h"

#include "platform/db.h"
#include "platform/db_file_copy.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The closing slash is needed: questionText puts the file name straight after it.
QString ExitBackup::backupFolder(const QString &appPath) { return Files::join(appPath, QStringLiteral("backup")) + QLatin1Char('/'); }

QString ExitBackup::backupFile(const QString &appPath, const QDate &day)
{
    // The day has no leading zero: 5 March and 5 April both give data5.abs, so there are at most
    // 31 files.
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
    // The caller may pass a null error and still get the false result.
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QString folder = Files::join(appPath, QStringLiteral("backup"));
    // mkpath also succeeds when the folder already exists.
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
    // A run that was cut short may have left this file behind.
    QFile::remove(temp);
    QFile copy(temp);
    auto writeFailure = [&] {
        // The cause and its text are read before close(), which can reset them.
        const QFileDevice::FileError cause = copy.error();
        const QString reason = copy.errorString();
        copy.close();
        QFile::remove(temp);
        // Qt reports a write that ran out of disk space as ResourceError.
        if (cause == QFileDevice::ResourceError)
            return fail(QStringLiteral("เขียนไฟล์สำรองข้อมูล %1 ไม่ได้ เพราะพื้นที่ดิสก์เต็ม").arg(shownTarget));
        if (cause == QFileDevice::PermissionsError)
            return fail(QStringLiteral("เขียนไฟล์สำรองข้อมูล %1 ไม่ได้ (ไม่มีสิทธิ์เขียนในโฟลเดอร์ %2)")
                            .arg(shownTarget, QDir::toNativeSeparators(folder)));
        return fail(QStringLiteral("เขียนไฟล์สำรองข้อมูล %1 ไม่ได้: %2").arg(shownTarget, reason));
    };
    try {
        // The database is opened before the temporary file, so a database that cannot be opened
        // leaves nothing to remove.
        Db db;
        QString message;
        if (!db.open(dbFile, &message))
            return fail(message);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return writeFailure();
        // The file itself, copied under a read lock: one consistent state
        // however other workstations write, at the speed of a file copy.
        if (!DbFileCopy::copyTo(db, copy))
            return writeFailure();
    } catch (const DbError &e) {
        copy.close();
        QFile::remove(temp);
        return fail(e.message());
    }
    // Buffered bytes may reach the disk only now, so a full disk can first show here.
    if (!copy.flush())
        return writeFailure();
    copy.close();
    // close() can fail as well, and the file must be closed before it is moved.
    if (copy.error() != QFileDevice::NoError)
        return writeFailure();
    QString moveError;
    if (!Files::replace(temp, target, &moveError)) {
        QFile::remove(temp);
        return fail(QStringLiteral("เขียนไฟล์สำรองข้อมูล %1 ไม่ได้: %2").arg(shownTarget, moveError));
    }
    return true;
}
