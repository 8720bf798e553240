/*
 * Stores, reopens and deletes work bills and hands their lines to DocumentStore with the tables
 * and stock check of the kind. Each bill write opens a Transaction, tests the stored state,
 * changes the header, refreshes the device's fg_use from its bills and commits last. A refusal
 * returns before the commit. Callers run applyPosting on a line before saveLine, since saveLine
 * passes the line on as it is.
 */
#include "documents/work_store.h"

#include "platform/db.h"

namespace WorkStore {

using DocumentStore::BillHeader;
using DocumentStore::Outcome;

namespace {

// These two values serve both the bill's fg_clear and fg_time and the device's fg_use, where "1"
// means in use and "0" free.
const QString kOpen = QStringLiteral("1");
const QString kClosed = QStringLiteral("0");
// NULL and the empty string both count as no paid flag. The outer brackets matter: the text is
// joined to other conditions with AND, which would otherwise bind before the OR.
const QString kWorkBill = QStringLiteral("(fg_end IS NULL OR fg_end = '')");

// The stay-bill columns this window never writes.
const QStringList kNotWritten{QStringLiteral("accessory_price"), QStringLiteral("book_id"), QStringLiteral("cust_com"),
                              QStringLiteral("rem")};

// What a changed header writes; the carried columns, the number, the time
// of the first save and the timer setting stay as stored.
const QStringList kChanged{
    QStringLiteral("p_bill"),     QStringLiteral("inv_type"),  QStringLiteral("inv_date"),   QStringLiteral("accessory_no"),
    QStringLiteral("time_begin"), QStringLiteral("time_end"),  QStringLiteral("cust_no"),    QStringLiteral("cust_name"),
    QStringLiteral("cust_card"),  QStringLiteral("cust_birth"), QStringLiteral("sale_no"),   QStringLiteral("sale_name"),
    QStringLiteral("ref_order"),  QStringLiteral("tax_rate"),  QStringLiteral("due_date"),   QStringLiteral("fg_bill"),
    QStringLiteral("fg_ok"),      QStringLiteral("cust_cre"),  QStringLiteral("cust_disc"),
};

// The header's amounts from the lines stored when the save runs.
DocumentStore::Outcome writeTotals(const Db &db, int kind, const QString &invNo, const QString &vatPricing)
{
    DocumentTotals totals;
    return DocumentStore::InTransaction::writeTotals(db, invNo, kind, vatPricing, lineSetup(kind), totals);
}

// Works the flag out from the stored bills instead of being told it, so it must run after the bill
// is written and before the commit. Only the header table of the given kind is searched.
void setDeviceFlag(const Db &db, int kind, const QString &device)
{
    db.exec(QStringLiteral("UPDATE accessory SET fg_use = CASE WHEN EXISTS (SELECT 1 FROM %1 WHERE accessory_no = :device"
                           " AND fg_clear = :open AND %2) THEN :open ELSE :closed END WHERE acc_index = :device")
                .arg(headerTable(kind), kWorkBill),
            {{QStringLiteral(":device"), device}, {QStringLiteral(":open"), kOpen}, {QStringLiteral(":closed"), kClosed}});
}

// An empty result can mean no bill or a bill without a device; found tells the two apart.
QString storedDevice(const Db &db, int kind, const QString &invNo, bool *found)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT accessory_no FROM %1 WHERE inv_no = :no").arg(headerTable(kind)),
                          {{QStringLiteral(":no"), invNo}});
    *found = q.next();
    return *found ? q.value(0).toString() : QString();
}

} // namespace

DocumentStore::LineSetup lineSetup(int kind)
{
    DocumentStore::LineSetup setup;
    setup.headerTable = headerTable(kind);
    setup.lineTable = lineTable(kind);
    setup.workLines = true;
    // Kinds 1 and 2 are tested as sales, 3 and 4 as purchases, and from 5 up stock is not tested.
    setup.stockCheck = kind <= 2   ? DocumentStore::LineSetup::StockCheck::Sale
                       : kind <= 4 ? DocumentStore::LineSetup::StockCheck::Purchase
                                   : DocumentStore::LineSetup::StockCheck::None;
    return setup;
}

bool savedAsDeviceLine(const DocumentStore::BillLine &line)
{
    // Both conditions are needed: a posted line of an untracked product also has cutStock "0", but
    // its stkPost is not 0.
    return line.cutStock == QLatin1String("0") && line.stkPost == 0;
}

void applyPosting(DocumentStore::BillLine &line, int kind, const QString &postingMode, bool productPicked,
                  double productTaxRate, bool deviceLine)
{
    const bool purchase = kind == 3 || kind == 4;
    // The two sides differ when the mode is neither "0" nor "1": a purchase then does not post,
    // while any other kind does.
    const bool posts = purchase ? postingMode == QLatin1String("1") : postingMode != QLatin1String("0");
    if (posts) {
        if (productPicked)
            line.taxRate = productTaxRate;
        // Integer division pairs the kinds: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3.
        line.stkPost = (kind + 1) / 2;
    } else if (postingMode == QLatin1String("0")) {
        line.taxRate = 7;
    }
    // Comes last so that it overrides the posting code set above; the tax rate chosen there stays.
    if (deviceLine) {
        line.cutStock = QStringLiteral("0");
        line.stkPost = 0;
    }
}

DocumentStore::LineResult saveLine(const Db &db, int kind, const DocumentStore::BillLine &line, const QString &vatPricing)
{
    return DocumentStore::saveLine(db, line, kind, vatPricing, lineSetup(kind));
}

DocumentStore::LineResult deleteLine(const Db &db, int kind, const QString &invNo, qint64 autoId, const QString &vatPricing)
{
    return DocumentStore::deleteLine(db, invNo, autoId, kind, vatPricing, lineSetup(kind));
}

QString headerTable(int kind) { return DocumentNumbers::kindInfo(kind).headerTable; }
// The purchase kinds keep their headers in order0 and their lines in order1.
QString lineTable(int kind) { return kind == 3 || kind == 4 ? QStringLiteral("order1") : headerTable(kind) + QLatin1Char('1'); }

// The device is tested before a number is taken, so a refused bill does not use one up.
DocumentStore::SaveResult saveNewBill(const Db &db, int kind, const QString &head, const BillHeader &header,
                                      const QString &firstNumber)
{
    Transaction tx(db);
    // Another workstation may have opened a bill on the device meanwhile.
    const QVariant free = db.scalar(
        QStringLiteral("SELECT 1 FROM accessory WHERE acc_index = :device AND fg_use = :free AND NOT EXISTS"
                       " (SELECT 1 FROM %1 WHERE accessory_no = :device AND fg_clear = :open AND %2)")
            .arg(headerTable(kind), kWorkBill),
        {{QStringLiteral(":device"), header.accessoryNo}, {QStringLiteral(":free"), kClosed}, {QStringLiteral(":open"), kOpen}});
    // No row comes back when the device is unknown, not marked free, or already has an open bill;
    // all three end as InUse, as does a blank device number.
    if (free.isNull() || header.accessoryNo.trimmed().isEmpty())
        return {Outcome::InUse, {}};
    DocumentStore::SaveResult result = DocumentStore::InTransaction::takeNumber(db, kind, head, firstNumber);
    if (result.outcome != Outcome::Done)
        return result;
    // The caller's header stays unchanged; the number, save time and open flags are set on this
    // copy, and the number reaches the caller through result.
    BillHeader row = header;
    row.invNo = result.number;
    row.invTime = DocumentStore::timeOfSave();
    row.fgClear = kOpen;
    row.fgTime = kOpen;
    DocumentStore::InTransaction::insertHeader(db, headerTable(kind), row, kNotWritten);
    // A number fresh from the counter has no lines yet.
    if (const Outcome totalled = writeTotals(db, kind, row.invNo, QString()); totalled != Outcome::Done)
        return {totalled, {}};
    // Runs after the insert, so the new open bill is found and the device turns to "1".
    setDeviceFlag(db, kind, row.accessoryNo);
    tx.commit();
    return result;
}

// Writes only the listed columns, so a flag or cash amount in header that was not asked for does
// not reach the database.
Outcome saveBill(const Db &db, int kind, const QString &invNo, const BillHeader &header, bool closeAccount, bool writeCash,
                 const QString &vatPricing)
{
    QStringList columns = kChanged;
    BillHeader row = header;
    if (closeAccount) {
        row.fgClear = kClosed;
        row.fgTime = kClosed;
        columns << QStringLiteral("fg_clear") << QStringLiteral("fg_time");
    }
    if (writeCash)
        columns << QStringLiteral("cash");
    Transaction tx(db);
    bool found = false;
    // Read before the update replaces it; afterwards the device the bill came from could no longer
    // be found.
    const QString before = storedDevice(db, kind, invNo, &found);
    if (!found)
        return Outcome::Missing;
    DocumentStore::InTransaction::settleCollectionState(db, headerTable(kind), invNo, row,
                                                        DocumentStore::InTransaction::TermKeeps::CashOrCredit);
    DocumentStore::InTransaction::updateHeader(db, headerTable(kind), invNo, row, columns);
    if (const Outcome totalled = writeTotals(db, kind, invNo, vatPricing); totalled != Outcome::Done)
        return totalled;
    setDeviceFlag(db, kind, row.accessoryNo);
    // A bill moved from device 3 to device 5 affects both: 5 is refreshed above, and 3 becomes
    // free here unless another open bill still holds it.
    if (before != row.accessoryNo)
        setDeviceFlag(db, kind, before);
    tx.commit();
    return Outcome::Done;
}

Reopen reopen(const Db &db, int kind, const QString &invNo)
{
    Transaction tx(db);
    QSqlQuery q = db.exec(QStringLiteral("SELECT accessory_no, fg_clear FROM %1 WHERE inv_no = :no").arg(headerTable(kind)),
                          {{QStringLiteral(":no"), invNo}});
    if (!q.next())
        return Reopen::Missing;
    const QString device = q.value(0).toString();
    // Only a stored "0" can be reopened; an empty or NULL flag is refused like an open account.
    if (q.value(1).toString() != kClosed)
        return Reopen::InUse;
    // The bill itself is still closed at this point, so any match is a different bill. Run after
    // the update below, this query would find the bill itself.
    const QVariant other = db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE accessory_no = :device AND fg_clear = :open AND %2 LIMIT 1")
                                         .arg(headerTable(kind), kWorkBill),
                                     {{QStringLiteral(":device"), device}, {QStringLiteral(":open"), kOpen}});
    if (!other.isNull())
        return Reopen::InUse;
    db.exec(QStringLiteral("UPDATE %1 SET fg_clear = :open WHERE inv_no = :no").arg(headerTable(kind)),
            {{QStringLiteral(":open"), kOpen}, {QStringLiteral(":no"), invNo}});
    setDeviceFlag(db, kind, device);
    tx.commit();
    return Reopen::Done;
}

// Lines are never removed along with the bill: one that still has any is refused with HasLines.
Outcome deleteBill(const Db &db, int kind, const QString &invNo, const DocumentNumbers::Prefixes &prefixes)
{
    Transaction tx(db);
    if (lineCount(db, kind, invNo) > 0)
        return Outcome::HasLines;
    bool found = false;
    // The device number is read while the row still exists, because the flag is refreshed after
    // the delete.
    const QString device = storedDevice(db, kind, invNo, &found);
    if (!found)
        return Outcome::Missing;
    db.exec(QStringLiteral("DELETE FROM %1 WHERE inv_no = :no").arg(headerTable(kind)), {{QStringLiteral(":no"), invNo}});
    // Must follow the delete, so that the removed bill is no longer among those the counters are
    // rebuilt from.
    DocumentNumbers::rebuildCountersIn(db, prefixes);
    setDeviceFlag(db, kind, device);
    tx.commit();
    return Outcome::Done;
}

BillHeader bill(const Db &db, int kind, const QString &invNo, bool *found)
{
    return DocumentStore::bill(db, invNo, found, headerTable(kind));
}

int lineCount(const Db &db, int kind, const QString &invNo)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE inv_no = :no").arg(lineTable(kind)), {{QStringLiteral(":no"), invNo}})
        .toInt();
}

QString workBillsOnly() { return kWorkBill; }

// An unknown device and one whose name is NULL both give an empty string.
QString deviceName(const Db &db, const QString &device)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT accessory_name FROM accessory WHERE acc_index = :device"),
                                 {{QStringLiteral(":device"), device}});
    return v.isNull() ? QString() : v.toString();
}

}  // namespace WorkStore
