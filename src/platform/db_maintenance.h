#pragma once
#include <QString>

// The two maintenance operations of the database file. Both build the new
// file under the database file's name + ".tmp" and put it in place of the
// database file only when it is complete, so a failure leaves the database
// file as it was (and no temporary file behind).
//
// They need sole use of the file: each refuses while a connection of this
// program is open on it. Connections of other workstations cannot be seen
// from here; the LAN instructions tell the users to close them first.
namespace DbMaintenance {
QString tempFile(const QString &dbFile);

// Checks the file; when the check finds damage, rebuilds every table and
// index into the temporary file, checks the result and puts it in place.
// Empty on success (a sound file is left untouched), else the error text.
QString repair(const QString &dbFile);

// Rewrites the file without its free pages into the temporary file and puts
// it in place. False (with the message in error) on failure.
bool compact(const QString &dbFile, QString *error);
}
