#pragma once
#include "documents/document_store.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <vector>

class Db;

// A purchase into stock (kind 3 or 4) made from a purchase order: numbered
// after the last purchase stored under its head, its header and a copy of
// each of the order's lines written, and the number put into the counters
// row, in one transaction. The order itself is never written. Shows no box;
// throws DbError (a lock held too long, a number taken meanwhile), and then
// nothing is written.
namespace OrderImport {

// The highest number of order0 under head; empty when there is none.
QString LastStoredNumber(const Db &db, const QString &head);

// The order line columns a purchase line copies as they are; inv_no is the
// purchase's and stk_post 2 (stock in) whatever the line held.
QStringList copiedLineColumns();

// Stores header under the number after the head's last stored purchase,
// or under head and firstNumber when the head has none yet
// (NeedsFirstNumber without one; a purchase stored meanwhile gives its next
// number instead), with the time of the save; then one purchase line per
// order line, in their order. NumberInvalid when the last number gives no
// next one.
DocumentStore::SaveResult importOrder(const Db &db, int kind, const QString &head, const DocumentStore::BillHeader &header,
                                      const std::vector<QSqlRecord> &orderLines, const QString &firstNumber = {});

}  // namespace OrderImport
