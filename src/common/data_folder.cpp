#include "common/data_folder.h"

#include "common/schema.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/password_hash.h"

#include <QDir>
#include <QFileInfo>

bool DataFolder::create(const QString &folder, const QString &adminPassword, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (adminPassword.isEmpty())
        return fail(QStringLiteral("รหัสผ่านของผู้ดูแลระบบต้องไม่ว่าง"));
    const QString dbFile = Files::join(folder, QStringLiteral("data.abs"));
    if (QFileInfo::exists(dbFile))
        return fail(QStringLiteral("มีไฟล์ฐานข้อมูลอยู่แล้ว: %1").arg(dbFile));
    QDir dir;
    for (const char *sub : {"", "backup", "picture", "pict_card"}) {
        const QString path = Files::join(folder, QLatin1String(sub));
        if (!dir.mkpath(path))
            return fail(QStringLiteral("สร้างโฟลเดอร์ไม่ได้: %1").arg(path));
    }
    for (const char *name : {"App_Cash.txt", "App_Gate_In.txt", "App_Gate_Out.txt"}) {
        QString message;
        if (!Files::writeAtomic(Files::join(folder, QLatin1String(name)), "0", &message))
            return fail(message);
    }
    const QString hash = PasswordHash::hash(adminPassword);
    if (hash.isEmpty())
        return fail(QStringLiteral("สร้างรหัสผ่านไม่ได้"));

    // SQLite makes the file on first open; build it under a temporary name so
    // that a failure leaves no half-made data.abs behind.
    const QString building = dbFile + QStringLiteral(".new");
    QFile::remove(building);
    {
        QFile touch(building);
        if (!touch.open(QIODevice::WriteOnly))
            return fail(touch.errorString());
    }
    try {
        Db db;
        QString message;
        if (!db.open(building, &message))
            return fail(message);
        createSchema(db);
        insertShippedRows(db, hash);
    } catch (const DbError &e) {
        QFile::remove(building);
        return fail(e.message());
    }
    if (!QFile::rename(building, dbFile)) {
        QFile::remove(building);
        return fail(QStringLiteral("สร้างไฟล์ฐานข้อมูลไม่ได้: %1").arg(dbFile));
    }
    return true;
}

bool DataFolder::readAppPath(const QString &programFolder, QString &appPath, QString *error)
{
    QByteArray data;
    QString message;
    const QString file = Files::findCaseBlind(programFolder, QStringLiteral("app_path.txt"));
    if (!Files::readAll(file, data, &message)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(file, message);
        return false;
    }
    QString text = QString::fromUtf8(data);
    // One trailing line break is an editor's habit, not part of the folder.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    appPath = text;
    return true;
}

bool DataFolder::writeAppPath(const QString &programFolder, const QString &dataFolder, QString *error)
{
    QString folder = dataFolder;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return Files::writeAtomic(Files::join(programFolder, QStringLiteral("app_path.txt")), folder.toUtf8(), error);
}
