#pragma once
#include <QString>

class Db;

// Replaces the product register by the item list (table m_food) of the
// other program's database file.
namespace ProductImport {

// The other program's file: the environment value ROOMVARN_IMPORT_FILE, else
// "Feastorn/data.abs" in the data folder.
QString sourceFile();

// Opens source read-only on the other program's file (kept open when it is
// open on it already); false with the reason when the file is missing or
// cannot be opened.
bool openSource(Db &source, QString *reason);

struct Outcome {
    bool done = false;
    int products = 0;     // rows written
    QString reason;       // why nothing changed, when not done
};

// Every m_food row of source is read and checked before anything changes;
// then, in one transaction of target, every product is deleted and one
// product per row is inserted in the order of accessory_no. On any refusal
// or failure product stays exactly as it was.
Outcome run(const Db &target, const Db &source);

}  // namespace ProductImport
