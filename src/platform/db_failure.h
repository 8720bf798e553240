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
// The "table.column" list a unique index named in engineText refused, or
// an empty text when engineText is not a unique-index refusal.
QString refusedUniqueColumns(int code, const QString &engineText);
}
