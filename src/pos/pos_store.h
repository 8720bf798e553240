#pragma once
#include "documents/document_store.h"

#include <QSqlRecord>

// The writes of the counter's sales: a header in invoice under the next
// number of the stay, service and sales series, its lines in invoice1
// through the documents store, and the mark of a finished sale. Each write
// is one transaction with the state it depends on tested inside it; all
// throw DbError.
namespace PosStore {

// What a counter may sell of a product when it does not count its stock.
inline constexpr double kUncounted = 999999999;

// Stores a new sale's header under the next number of kind (the counter
// read and written inside the transaction). The sale is not yet paid for
// (fg_ok 0) until finishSale; the room, contract, stay, payment and
// account columns are left as the table has them.
DocumentStore::SaveResult saveHeader(const Db &db, int kind, const QString &head, const DocumentStore::BillHeader &header,
                                     const QString &firstNumber = {});

// The totals of a counter sale: none without lines; the VAT kinds by
// vatPricing, the others less the cash discount.
DocumentTotals SaleTotals(const std::vector<TotalsLine> &lines, int kind, const QString &vatPricing, double cashDiscount);

// How the counter stores its lines: stock counted for every product when
// countStock, the totals by SaleTotals, the salesperson written with each.
DocumentStore::LineSetup lineSetup(int kind, const QString &vatPricing, double cashDiscount, bool countStock,
                                   const QString &saleNo = {}, const QString &saleName = {});

// What may be sold of a product: kUncounted without the count, else its
// carried count and movements.
double available(const Db &db, const QString &proNo, bool countStock);

// The totals of the sale as its stored lines give them under a new cash
// discount, written into its header with the salesperson. Missing when the
// sale is gone, OutOfRange (nothing written) for totals Money does not hold.
DocumentStore::LineResult rewriteTotals(const Db &db, const QString &invNo, int kind, const QString &vatPricing,
                                        double cashDiscount, const QString &saleNo, const QString &saleName);

// Marks the sale as money received (fg_ok 1). Missing when it is gone.
DocumentStore::Outcome finishSale(const Db &db, const QString &invNo);

// --- reads

// The customer, the product and the quick button of a code (an empty record
// when there is none).
QSqlRecord customer(const Db &db, const QString &custNo);
QSqlRecord product(const Db &db, const QString &proNo);
QSqlRecord quickButton(const Db &db, int number);

}  // namespace PosStore
