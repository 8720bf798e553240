#pragma once
#include <QString>

// The two maintenance operations of the database file. Other workstations
// may hold the file open all the while, so neither swaps the file under
// them where it can be helped: compaction rewrites the file in place, and
// repair mends it in place. Only a file still damaged after that is rebuilt
// into a new file, and only while an exclusive lock proves that nobody else
// is using it; the damaged file is kept beside it.
namespace DbMaintenance {
// The new file a rebuild is made in before it takes the database file's
// place (the database file's name + ".tmp").
QString tempFile(const QString &dbFile);
// Where a rebuild keeps the damaged file (the database file's name +
// ".damaged"), replacing one kept by an earlier rebuild.
QString damagedFile(const QString &dbFile);
// The refusal of a tool that needs sole use of the file while another
// window of this program still has it open.
QString inUseText();

// Checks the file; when the check finds damage, rebuilds every index in
// place and checks again; when the file is still damaged, rebuilds it from
// what can be read. Empty on success (a sound file is left untouched), else
// the error text. After a rebuild, notice tells where the damaged file was
// kept and which tables could not be read whole.
QString repair(const QString &dbFile, QString *notice = nullptr);

// Rewrites the file in place without its free pages; other workstations
// wait for it within their busy timeout. False (with the message in error)
// on failure.
bool compact(const QString &dbFile, QString *error);
}
