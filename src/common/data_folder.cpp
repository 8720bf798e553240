/*
 * Sets up a data folder on disk and keeps the small text file that names it. The rooms arrive as a
 * RoomSeed list from roomsFromCount or roomsFromCsv, which check the codes; create inserts the
 * list as given, without checks of its own. Folders, pictures and port files are made first and
 * the database last, under a temporary name that changes to data.abs once the rows are in, so
 * data.abs stands for a finished folder. Failures come back as false with a message, and a DbError
 * thrown while filling the database is turned into one too.
 */
#include "common/data_folder.h"

#include "common/kelufunc.h"
#include "common/placeholder_picture.h"
#include "common/schema.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/password_hash.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// The refusal messages below carry the 5 in their own text, so a new limit means changing them as
// well.
constexpr int kRoomCodeLength = 5;

QString roomName(const QString &code) { return QStringLiteral("ห้อง ") + code; }

void insertRooms(const Db &db, const QList<DataFolder::RoomSeed> &rooms)
{
    Transaction tx(db);
    int index = 0;
    for (const DataFolder::RoomSeed &room : rooms) {
        // The index is raised before it is bound, so the first room gets 1. Prices 2 to 5 are
        // fixed zeros in the statement.
        db.exec(QStringLiteral("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use, acc_price1,"
                               " acc_price2, acc_price3, acc_price4, acc_price5, tax_rate)"
                               " VALUES (:index, :code, :name, '0', :price, 0, 0, 0, 0, :tax)"),
                {{QStringLiteral(":index"), ++index},
                 {QStringLiteral(":code"), room.code},
                 {QStringLiteral(":name"), room.name},
                 {QStringLiteral(":price"), room.price},
                 {QStringLiteral(":tax"), room.taxRate}});
    }
    tx.commit();
}

// One CSV line split into its values; a value may stand between double
// quotes, with "" for a quote inside.
QStringList csvValues(const QString &line)
{
    QStringList values;
    QString current;
    bool quoted = false;
    // The line A1,"big ""B"", left",500 gives three values: A1, then big "B", left with its comma
    // kept, then 500.
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // The doubled quote has to be tested before the single one, or its first half would
            // end the quoted part. The extra step of i passes over the second half.
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                current += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            values << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // The last value has no comma behind it, so it is added here. A line ending in a comma
    // therefore gets an empty last value.
    values << current.trimmed();
    return values;
}

} // namespace

bool DataFolder::roomsFromCount(int count, const QString &firstCode, QList<RoomSeed> &rooms, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QString first = firstCode.trimmed();
    int digitsAt = int(first.size());
    // isDigit also accepts digits of other scripts, such as Thai ones; the bound of 0x80 keeps the
    // counted part to 0 to 9, which toLongLong can read.
    while (digitsAt > 0 && first.at(digitsAt - 1).isDigit() && first.at(digitsAt - 1) < QChar(0x80))
        --digitsAt;
    if (count < 0)
        return fail(QStringLiteral("จำนวนห้องต้องไม่ติดลบ"));
    if (count > 0 && digitsAt == first.size())
        return fail(QStringLiteral("รหัสห้องแรกต้องลงท้ายด้วยตัวเลข: %1").arg(first));
    // "A01" splits into stem "A", width 2 and start 1, giving A01, A02 and so on. The width is
    // only a minimum: A99 is followed by A100, and after A9999 the code A10000 has six characters
    // and is refused.
    const QString stem = first.left(digitsAt);
    const int width = int(first.size()) - digitsAt;
    const qint64 start = first.mid(digitsAt).toLongLong();
    QList<RoomSeed> made;
    for (int i = 0; i < count; ++i) {
        const QString code = stem + QStringLiteral("%1").arg(start + i, width, 10, QLatin1Char('0'));
        if (code.size() > kRoomCodeLength)
            return fail(QStringLiteral("รหัสห้องยาวเกิน 5 หลัก: %1").arg(code));
        made.append({code, roomName(code), 0, 0});
    }
    // The caller's list is replaced only here, after the last code has passed; a refusal leaves it
    // as it was.
    rooms = made;
    return true;
}

bool DataFolder::roomsFromCsv(const QByteArray &csv, QList<RoomSeed> &rooms, QString *error)
{
    auto fail = [error](int line, const QString &message) {
        if (error)
            *error = QStringLiteral("บรรทัด %1: %2").arg(line).arg(message);
        return false;
    };
    QString text = QString::fromUtf8(csv);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The pair \r\n stands first in the pattern so that it counts as one break. Blank lines stay
    // in the list and are skipped later, which keeps the line numbers in the messages equal to
    // those of the file.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
    QList<RoomSeed> made;
    QSet<QString> codes;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QStringList v = csvValues(lines.at(i));
        double price = 0;
        double tax = 0;
        // value() gives an empty text past the end of the list, so a line holding just a code is a
        // room with price 0 and tax rate 0.
        const bool priceOk = v.value(2).isEmpty() || NumberFromText(v.value(2), price);
        const bool taxOk = v.value(3).isEmpty() || NumberFromText(v.value(3), tax);
        // Both containers are empty only until the first line that is not blank has been dealt
        // with. The empty text put into codes can serve as the mark because an empty room code is
        // refused before the lookup for repeats.
        if (made.isEmpty() && codes.isEmpty() && !priceOk) {
            codes.insert(QString());   // headings seen; later lines must be rooms
            continue;
        }
        const QString code = v.value(0);
        if (code.isEmpty())
            return fail(i + 1, QStringLiteral("ไม่มีรหัสห้อง"));
        if (code.size() > kRoomCodeLength)
            return fail(i + 1, QStringLiteral("รหัสห้องยาวเกิน 5 หลัก: %1").arg(code));
        if (codes.contains(code))
            return fail(i + 1, QStringLiteral("รหัสห้องซ้ำ: %1").arg(code));
        if (!priceOk || !taxOk)
            return fail(i + 1, QStringLiteral("ราคาหรืออัตราภาษีไม่ใช่ตัวเลข"));
        codes.insert(code);
        const QString name = v.value(1).isEmpty() ? roomName(code) : v.value(1);
        made.append({code, name, price, tax});
    }
    rooms = made;
    return true;
}

bool DataFolder::create(const QString &folder, const QString &adminPassword, QString *error)
{
    return create(folder, adminPassword, {}, error);
}

bool DataFolder::create(const QString &folder, const QString &adminPassword, const QList<RoomSeed> &rooms, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    // These two refusals come before anything is written, so a wrong call leaves the disk
    // unchanged.
    if (adminPassword.isEmpty())
        return fail(QStringLiteral("รหัสผ่านของผู้ดูแลระบบต้องไม่ว่าง"));
    const QString dbFile = Files::join(folder, QStringLiteral("data.abs"));
    if (QFileInfo::exists(dbFile))
        return fail(QStringLiteral("มีไฟล์ฐานข้อมูลอยู่แล้ว: %1").arg(dbFile));
    QDir dir;
    // The empty entry stands for the data folder itself. mkpath also succeeds on a folder that is
    // already there, so create can be run again after a failure further down.
    for (const char *sub : {"", "backup", "picture", "pict_card"}) {
        const QString path = Files::join(folder, QLatin1String(sub));
        if (!dir.mkpath(path))
            return fail(QStringLiteral("สร้างโฟลเดอร์ไม่ได้: %1").arg(path));
    }
    for (const char *sub : {"picture", "pict_card"}) {
        QString message;
        if (!PlaceholderPicture::writeInto(Files::join(folder, QLatin1String(sub)), &message))
            return fail(message);
    }
    for (const char *name : {"App_Cash.txt", "App_Gate_In.txt", "App_Gate_Out.txt"}) {
        QString message;
        if (!Files::writeAtomic(Files::join(folder, QLatin1String(name)), "0", &message))
            return fail(message);
    }
    // Hashed before the database file is begun, so a failure here has no temporary file to clear
    // away.
    const QString hash = PasswordHash::hash(adminPassword);
    if (hash.isEmpty())
        return fail(QStringLiteral("สร้างรหัสผ่านไม่ได้"));

    // SQLite makes the file on first open; build it under a temporary name so
    // that a failure leaves no half-made data.abs behind.
    const QString building = dbFile + QStringLiteral(".new");
    // A temporary file left by an earlier run would otherwise bring its old tables into the new
    // database.
    QFile::remove(building);
    {
        QFile touch(building);
        if (!touch.open(QIODevice::WriteOnly))
            return fail(touch.errorString());
    }
    // db lives only inside this block, so it is destroyed before the file is removed or renamed
    // below. The schema comes first because the inserts need its tables.
    try {
        Db db;
        QString message;
        if (!db.open(building, &message))
            return fail(message);
        createSchema(db);
        insertShippedRows(db, hash);
        insertRooms(db, rooms);
    } catch (const DbError &e) {
        QFile::remove(building);
        return fail(e.message());
    }
    // QFile::rename does not replace an existing file: a data.abs that has appeared since the
    // check above is kept, and this call fails instead.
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
    // Blanks are not trimmed, and appPath is set only once the file has been read.
    appPath = text;
    return true;
}

bool DataFolder::writeAppPath(const QString &programFolder, const QString &dataFolder, QString *error)
{
    QString folder = dataFolder;
    // The stored folder ends in a separator: D:/data is written as D:/data/. No line break is
    // added, so readAppPath returns the same text.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return Files::writeAtomic(Files::join(programFolder, QStringLiteral("app_path.txt")), folder.toUtf8(), error);
}
