#pragma once
#include "documents/document_store.h"

#include <QString>

class Db;

// The writes of the purchase documents of every kind (PurchaseKinds), made
// of the documents store's steps: the number taken inside the header save,
// the header's totals worked out from its lines as stored inside the same
// transaction, lines saved and deleted with the header's new totals. Each
// write is one transaction with the state it depends on tested inside it;
// none shows a box; all throw DbError (a lock held too long), and then
// nothing is written.
namespace PurchaseStore {

// Stores a new document of kind under the next number of head, taken from
// the counter inside the transaction and written back (firstNumber: the six
// digits typed for a kind whose counter lacks head), with the time of the
// save and the totals of its lines under typeVat (none yet: its header
// discount alone; OutOfRange, nothing written, for one Money does not hold).
DocumentStore::SaveResult saveNewDocument(const Db &db, int kind, const QString &head, const DocumentStore::BillHeader &header,
                                          const QString &typeVat, const QString &firstNumber = {});

// Stores a changed header under invNo: the changed columns
// (PurchaseKinds::changedColumns) with the totals of the lines stored now
// (OutOfRange, nothing written, outside Money); the collection state stays
// as stored while the term does. The counters row is left alone. Missing
// when the document is gone.
DocumentStore::Outcome saveDocument(const Db &db, int kind, const QString &invNo, const DocumentStore::BillHeader &header,
                                    const QString &typeVat);

// Removes a document without lines; HasLines when it has some, Missing when
// it is gone. The counters stay: the next number follows the highest given.
DocumentStore::Outcome deleteDocument(const Db &db, int kind, const QString &invNo);

// How the lines of kind are stored: its tables, the purchase columns, the
// stock tested for sales (kinds 1 and 2) and purchases (3 and 4) against
// the posted lines alone, totals with no deposit.
DocumentStore::LineSetup lineSetup(int kind);

// A line (new when autoId is 0) with the header's new totals, in one
// transaction; the caller has applied PurchaseKinds::applyLineValues.
DocumentStore::LineResult saveLine(const Db &db, int kind, const DocumentStore::BillLine &line, const QString &typeVat);
DocumentStore::LineResult deleteLine(const Db &db, int kind, const QString &invNo, qint64 autoId, const QString &typeVat);

// --- reads

DocumentStore::BillHeader document(const Db &db, int kind, const QString &invNo, bool *found = nullptr);
int lineCount(const Db &db, int kind, const QString &invNo);
// The totals of a document's lines as stored, with the header discount.
DocumentTotals totalsOf(const Db &db, int kind, const QString &invNo, const QString &typeVat, double headerDiscount);
// The on-hand figure of the purchase window: the product's posted purchase
// lines less its posted sales lines, without its carried pro_total.
double OnHand(const Db &db, const QString &proNo);

}  // namespace PurchaseStore
