#pragma once
#include <QDate>
#include <QString>

// The copy of the database file made when the program ends: one a day of the
// month, "backup/dataN.abs" in the data folder, the same day a month later
// overwriting it.
namespace ExitBackup {
QString backupFolder(const QString &appPath);
QString backupFile(const QString &appPath, const QDate &day);
// The question asked before the copy.
QString questionText(const QString &appPath);
// A consistent snapshot of dbFile (other workstations may be writing it)
// into the day's file. False with a message on failure.
bool run(const QString &dbFile, const QString &appPath, const QDate &day, QString *error);
}
