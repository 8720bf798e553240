/*
 * Sorts engine errors into lasting ones, which get a Thai sentence with the file or columns
 * concerned, and passing ones, which get an empty text. code and engineText take the raw error
 * apart, and lastingCause chooses by their results. saveFailure and withCause then build the text
 * of a window from such a message.
 */
#include "platform/db_failure.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace {
// Result codes of the engine that matter here (the low byte of an extended
// code is its primary code).
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCantOpen = 14;
constexpr int kConstraint = 19;
constexpr int kNotADatabase = 26;

const QString kUniquePrefix = QStringLiteral("UNIQUE constraint failed: ");
}

int DbFailure::code(const QSqlError &err)
{
    bool ok = false;
    const int c = err.nativeErrorCode().toInt(&ok);
    // The low byte of an extended code is kept: 2067 & 0xff is 19, a refused constraint.
    return ok ? c & 0xff : 0;
}

QString DbFailure::engineText(const QSqlError &err)
{
    const QString text = err.databaseText();
    return text.isEmpty() ? err.text() : text;
}

QString DbFailure::refusedUniqueColumns(int code, const QString &engineText)
{
    // Other constraints, such as NOT NULL, share code 19, so the text must match too. "UNIQUE
    // constraint failed: t.a, t.b" gives "t.a, t.b".
    if ((code & 0xff) != kConstraint || !engineText.startsWith(kUniquePrefix))
        return {};
    return engineText.mid(kUniquePrefix.size()).trimmed();
}

QString DbFailure::lastingCause(int code, const QString &engineText, const QString &file)
{
    const QString shown = QDir::toNativeSeparators(file);
    switch (code & 0xff) {
    case kReadOnly:
        return QStringLiteral("ไฟล์ฐานข้อมูล %1 หรือโฟลเดอร์ของไฟล์เป็นแบบอ่านอย่างเดียว (ไม่มีสิทธิ์เขียน) จึงบันทึกข้อมูลไม่ได้")
            .arg(shown);
    case kCorrupt:
        return QStringLiteral("ไฟล์ฐานข้อมูล %1 เสียหาย กรุณาซ่อมแซมด้วยเมนู ตรวจสอบ/แก้ไข ฐานข้อมูล (Repair)").arg(shown);
    case kNotADatabase:
        return QStringLiteral("ไฟล์ %1 ไม่ใช่ไฟล์ฐานข้อมูล หรือเสียหายจนอ่านไม่ได้").arg(shown);
    case kFull:
        return QStringLiteral("พื้นที่ดิสก์ของไฟล์ฐานข้อมูล %1 เต็ม จึงบันทึกข้อมูลไม่ได้").arg(shown);
    case kCantOpen: {
        // A write needs a journal file beside the database, so a folder without write permission
        // can bring this code even when the file itself is fine; the folder is therefore looked at
        // first.
        const QFileInfo info(file);
        if (!QFileInfo(info.absolutePath()).isWritable())
            return QStringLiteral("โฟลเดอร์ %1 ของไฟล์ฐานข้อมูลเป็นแบบอ่านอย่างเดียว (ไม่มีสิทธิ์เขียน) จึงบันทึกข้อมูลไม่ได้")
                .arg(QDir::toNativeSeparators(info.absolutePath()));
        return QStringLiteral("เปิดไฟล์ฐานข้อมูล %1 ไม่ได้ (ไม่มีสิทธิ์ใช้ไฟล์ หรือไฟล์ถูกย้ายไป)").arg(shown);
    }
    default:
        break;
    }
    // Reached by codes without a case above; busy, locked and non-unique constraints end with an
    // empty text.
    const QString columns = refusedUniqueColumns(code, engineText);
    if (!columns.isEmpty())
        return QStringLiteral("ข้อมูลซ้ำกับที่มีอยู่แล้ว (%1) กรุณาเปลี่ยนใหม่").arg(columns);
    return {};
}

bool DbFailure::heldByAnother(int code)
{
    return (code & 0xff) == kBusy || (code & 0xff) == kLocked;
}

QString DbFailure::saveFailure(int code, const QString &message, const QString &lockMessage, const QString &failedMessage)
{
    return heldByAnother(code) ? lockMessage : withCause(failedMessage, message);
}

QString DbFailure::deletedMeanwhile(const QString &what)
{
    return QStringLiteral("ไม่พบ%1นี้แล้ว อาจถูก USER อื่นลบไประหว่างนี้ จึงบันทึกไม่ได้...").arg(what);
}

QString DbFailure::withCause(const QString &message, const QString &cause)
{
    return cause.isEmpty() ? message : message + QLatin1Char('\n') + cause;
}
