/*
 * Runs the writes of purchase documents by joining DocumentStore's steps with the tables and
 * columns PurchaseKinds gives for the kind. Header saves and deletes open their own transaction,
 * test the state inside it and commit as the last step, so an early return stores nothing. Line
 * saves and deletes go to DocumentStore with the setup from lineSetup, which the header totals use
 * too.
 */
#include "purchasing/purchase_store.h"

#include "common/stock_on_hand.h"
#include "platform/db.h"
#include "purchasing/purchase_kinds.h"

namespace PurchaseStore {

using DocumentStore::BillHeader;
using DocumentStore::Outcome;

namespace {

// The header's amounts from the lines stored when the save runs, which
// another workstation's line save may have changed since the window worked
// them out; OutOfRange when they fall outside Money.
Outcome writeTotals(const Db &db, int kind, const QString &invNo, const QString &typeVat)
{
    // The amounts go into the header row; the callers need just the outcome, so the local copy is
    // dropped.
    DocumentTotals totals;
    return DocumentStore::InTransaction::writeTotals(db, invNo, kind, typeVat, lineSetup(kind), totals);
}

} // namespace

DocumentStore::SaveResult saveNewDocument(const Db &db, int kind, const QString &head, const BillHeader &header,
                                          const QString &typeVat, const QString &firstNumber)
{
    // The transaction opens before the number is taken, so counter and header are stored together
    // or not at all. A save that fails later does not use up its number.
    Transaction tx(db);
    DocumentStore::SaveResult result = DocumentStore::InTransaction::takeNumber(db, kind, head, firstNumber);
    if (result.outcome != Outcome::Done)
        return result;
    BillHeader row = header;
    row.invNo = result.number;
    row.invTime = DocumentStore::timeOfSave();
    DocumentStore::InTransaction::insertHeader(db, PurchaseKinds::headerTable(kind), row, PurchaseKinds::notWrittenHeaderColumns());
    // The header row must exist before its totals can be written. On failure the result carries no
    // number, since the one taken is given up with the transaction.
    if (const Outcome totalled = writeTotals(db, kind, row.invNo, typeVat); totalled != Outcome::Done)
        return {totalled, {}};
    tx.commit();
    return result;
}

Outcome saveDocument(const Db &db, int kind, const QString &invNo, const BillHeader &header, const QString &typeVat)
{
    const QString table = PurchaseKinds::headerTable(kind);
    Transaction tx(db);
    BillHeader row = header;
    // This adjusts row before updateHeader writes it. With the credit term unchanged, the stored
    // collection state wins over the one the window derived from the term.
    DocumentStore::InTransaction::settleCollectionState(db, table, invNo, row, DocumentStore::InTransaction::TermKeeps::SameTerm);
    // No row updated means the document was deleted meanwhile.
    if (DocumentStore::InTransaction::updateHeader(db, table, invNo, row, PurchaseKinds::changedColumns()) == 0)
        return Outcome::Missing;
    // The update has just written the amounts the caller passed; they are replaced here by those
    // of the stored lines.
    if (const Outcome totalled = writeTotals(db, kind, invNo, typeVat); totalled != Outcome::Done)
        return totalled;
    tx.commit();
    return Outcome::Done;
}

Outcome deleteDocument(const Db &db, int kind, const QString &invNo)
{
    Transaction tx(db);
    // Counted inside the transaction, so a line added by another workstation after the user
    // confirmed still blocks the delete.
    if (lineCount(db, kind, invNo) > 0)
        return Outcome::HasLines;
    // The number of deleted rows tells a document that is already gone from one removed now.
    if (db.execCount(QStringLiteral("DELETE FROM %1 WHERE inv_no = :no").arg(PurchaseKinds::headerTable(kind)),
                     {{QStringLiteral(":no"), invNo}})
        == 0)
        return Outcome::Missing;
    tx.commit();
    return Outcome::Done;
}

DocumentStore::LineSetup lineSetup(int kind)
{
    DocumentStore::LineSetup setup;
    setup.headerTable = PurchaseKinds::headerTable(kind);
    setup.lineTable = PurchaseKinds::lineTable(kind);
    setup.workLines = true;
    // Orders and quotations, kinds 5 to 8, have no stock test.
    setup.stockCheck = kind <= 2   ? DocumentStore::LineSetup::StockCheck::Sale
                       : kind <= 4 ? DocumentStore::LineSetup::StockCheck::Purchase
                                   : DocumentStore::LineSetup::StockCheck::None;
    setup.onHand = DocumentStore::LineSetup::OnHand::LinesAlone;
    setup.notWritten = PurchaseKinds::notWrittenLineColumns();
    return setup;
}

DocumentStore::LineResult saveLine(const Db &db, int kind, const DocumentStore::BillLine &line, const QString &typeVat)
{
    return DocumentStore::saveLine(db, line, kind, typeVat, lineSetup(kind));
}

DocumentStore::LineResult deleteLine(const Db &db, int kind, const QString &invNo, qint64 autoId, const QString &typeVat)
{
    return DocumentStore::deleteLine(db, invNo, autoId, kind, typeVat, lineSetup(kind));
}

BillHeader document(const Db &db, int kind, const QString &invNo, bool *found)
{
    return DocumentStore::bill(db, invNo, found, PurchaseKinds::headerTable(kind));
}

int lineCount(const Db &db, int kind, const QString &invNo)
{
    // count(*) gives 0 for a document that does not exist too, so 0 does not prove that the header
    // is there.
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE inv_no = :no").arg(PurchaseKinds::lineTable(kind)),
                     {{QStringLiteral(":no"), invNo}})
        .toInt();
}

DocumentTotals totalsOf(const Db &db, int kind, const QString &invNo, const QString &typeVat, double headerDiscount)
{
    // The closing 0 is the deposit, which purchase documents do not have. The discount comes from
    // the caller, so a value not yet stored can be tried.
    return DocumentTotals::compute(DocumentStore::totalsLines(db, invNo, PurchaseKinds::lineTable(kind)), kind, typeVat,
                                   headerDiscount, 0);
}

double OnHand(const Db &db, const QString &proNo) { return StockMovement(db, proNo); }

}  // namespace PurchaseStore
