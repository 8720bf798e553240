#pragma once
#include <QByteArray>
#include <QString>

// File helpers for the data folder. The folder is used as stored (it may end
// with "\" as written on Windows, or "/"); names inside it may be spelled in
// any letter case.
namespace Files {
// folder + name, accepting "\" or "/" at the end of folder (or none). On this
// platform backslashes in the result are turned into "/", so that a folder
// typed the Windows way still names the same place.
QString join(const QString &folder, const QString &name);
QString join(const QString &folder, const QString &sub, const QString &name);
// The path of the file called name (ignoring letter case) in folder, or
// join(folder, name) when no such file exists.
QString findCaseBlind(const QString &folder, const QString &name);
// Writes data through a temporary file and a rename, so that a reader never
// sees half a file. Returns false (and the message in error) on failure.
bool writeAtomic(const QString &path, const QByteArray &data, QString *error = nullptr);
// The whole file, or an empty optional-like false when it cannot be read.
bool readAll(const QString &path, QByteArray &data, QString *error = nullptr);
// The text of the file up to its first line break, reading at most a few
// hundred bytes whatever the file's size: for the one-line files of the data
// folder. False when the file cannot be read.
bool readFirstLine(const QString &path, QString &line);
// Renames from to to, replacing a file of that name in one step, so that
// to is either the old file or the new one. Returns false (and the cause in
// error) on failure.
bool replace(const QString &from, const QString &to, QString *error = nullptr);
// True when name is a plain file name (no separator, no "..") that may be
// joined onto a folder without leaving it.
bool isPlainName(const QString &name);
}
