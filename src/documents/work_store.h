#pragma once
#include "documents/document_store.h"

// The writes of the work window's device bills. A device is a row of
// `accessory` named by its acc_index; its bills hold that number as text in
// accessory_no and never carry a paid flag (fg_end stays empty), which is
// what tells them from the stay bills of a room whose code reads the same.
// After every write the device's fg_use follows its bills: "1" while any of
// them has its account open, else "0". Each write is one transaction with
// the state it depends on tested inside it; all throw DbError.
namespace WorkStore {

// The header and line tables of a kind.
QString headerTable(int kind);
QString lineTable(int kind);

// Stores a new bill under the next number of its kind (the counter read
// and written inside the transaction, as DocumentStore::saveNewBill does),
// with its account open and the time of the save. Refused (InUse) unless
// its device is free: listed as free and without an open bill; OutOfRange
// for a discount Money does not hold.
DocumentStore::SaveResult saveNewBill(const Db &db, int kind, const QString &head, const DocumentStore::BillHeader &header,
                                      const QString &firstNumber = {});

// Stores a changed header. The bill keeps its account state unless
// closeAccount, which closes it; cash is written only when writeCash. Its
// totals are worked out inside the transaction from the lines stored then
// under vatPricing (OutOfRange, nothing written, beyond Money).
DocumentStore::Outcome saveBill(const Db &db, int kind, const QString &invNo, const DocumentStore::BillHeader &header,
                                bool closeAccount, bool writeCash, const QString &vatPricing);

enum class Reopen {
    Done,
    Missing,
    InUse,   // the bill's account is open, or another bill of its device is
};
// Opens a closed account again.
Reopen reopen(const Db &db, int kind, const QString &invNo);

// Removes a bill that has no lines and sets the counters back.
DocumentStore::Outcome deleteBill(const Db &db, int kind, const QString &invNo, const DocumentNumbers::Prefixes &prefixes);

// --- lines

// How this window stores the lines of kind: in the kind's tables, with the
// work columns, the stock tested for the sales of kinds 1 and 2 and the
// purchases of kinds 3 and 4, totals with no deposit.
DocumentStore::LineSetup lineSetup(int kind);

// A stored line saved as a device line: untracked and posting nothing (a
// sales line of a product always posts). Changed without a product picked
// again, it stays one.
bool savedAsDeviceLine(const DocumentStore::BillLine &line);

// The posting of a line by postingMode (PostingMode): while it posts, the
// line takes the kind's posting code and, when a product was picked for
// it, that product's tax rate; a line that does not post is taxed at 7 and
// keeps its posting code. A changed line with no product picked again
// keeps its stored rate. A device line (deviceLine) borrows a product's
// code only: it is untracked and posts nothing, so the product's stock
// never moves for it.
void applyPosting(DocumentStore::BillLine &line, int kind, const QString &postingMode, bool productPicked,
                  double productTaxRate, bool deviceLine = false);

// Stores a line (new when autoId is 0) and the header's totals in one
// transaction, as DocumentStore::saveLine does over lineSetup(kind).
DocumentStore::LineResult saveLine(const Db &db, int kind, const DocumentStore::BillLine &line, const QString &vatPricing);
DocumentStore::LineResult deleteLine(const Db &db, int kind, const QString &invNo, qint64 autoId, const QString &vatPricing);

// --- reads

// The stored header of a bill of kind (empty when there is none).
DocumentStore::BillHeader bill(const Db &db, int kind, const QString &invNo, bool *found = nullptr);

int lineCount(const Db &db, int kind, const QString &invNo);

// The condition that keeps a list to work bills.
QString workBillsOnly();

// The accessory_name of a device, empty when there is none.
QString deviceName(const Db &db, const QString &device);

}  // namespace WorkStore
