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
// open on it already); false with the reason when the file is missing,
// cannot be opened, is damaged or not a database, or has no table m_food.
bool openSource(Db &source, QString *reason);

// Why the m_food rows of the other program's file could not be read, from
// the engine's result code and message. A damaged file is told as the
// other program's: the database tools repair only this program's file.
QString readFailure(int code, const QString &message);

struct Outcome {
    bool done = false;
    int products = 0;     // rows written
    QString reason;       // why nothing changed, when not done
};

// Every m_food row of source is read and checked before anything changes
// (a number column holding text that is no number, "nan", "inf", a value
// beyond Money, a real that is not finite or a blob is refused, naming code
// and column);
// then, in one transaction of target, every product is deleted and one
// product per row is inserted in the order of accessory_no. On any refusal
// or failure product stays exactly as it was.
Outcome run(const Db &target, const Db &source);

}  // namespace ProductImport
