#pragma once
#include <QString>

class QSqlError;

// What an engine error means for the user. Most errors are passing (another
// workstation holds a lock a moment, a row changed meanwhile); a few name a
// cause that trying again cannot mend, and those are told in Thai words so
// that the user knows what to fix.
namespace DbFailure {
// The engine's primary result code of err (0 when it carries none).
int code(const QSqlError &err);
// The engine's own text of err.
QString engineText(const QSqlError &err);
// A Thai sentence naming the lasting cause behind an error of the engine
// with result code `code` and text engineText on the database file `file`,
// or an empty text when the error is a passing one.
QString lastingCause(int code, const QString &engineText, const QString &file);
// message, followed on its own line by cause when there is one: a window's
// own failure text stays, and the user learns why trying again will not do.
QString withCause(const QString &message, const QString &cause);
// True for the result codes of a file another workstation holds (busy,
// locked): the one failure that waiting and trying again mends.
bool heldByAnother(int code);
// The text of a save the engine refused with code; message is the error's
// own (its lasting cause in Thai, or the engine's text): lockMessage while
// another workstation holds the file, else failedMessage with message on
// its own line, so a read-only file or a full disk is not told as a lock.
QString saveFailure(int code, const QString &message, const QString &lockMessage, const QString &failedMessage);
// The text of a save whose row (what: "บิล", "รายการ") another workstation
// deleted meanwhile.
QString deletedMeanwhile(const QString &what);
// The "table.column" list a unique index named in engineText refused, or
// an empty text when engineText is not a unique-index refusal.
QString refusedUniqueColumns(int code, const QString &engineText);
}
