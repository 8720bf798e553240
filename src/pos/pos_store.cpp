/*
 * Stores a counter sale in steps: saveHeader() inserts the header as unpaid, lineSetup() tells the
 * documents store how to store the lines, rewriteTotals() recomputes the sums from the stored
 * lines, and finishSale() marks the sale paid. SaleTotals() is the one calculation behind both the
 * line writes and the rewrite, so the two agree. Each write opens its own Transaction and returns
 * before commit() when its outcome is a refusal.
 */
#include "pos/pos_store.h"

#include "common/document_numbers.h"
#include "platform/db.h"

namespace PosStore {

using DocumentStore::BillHeader;
using DocumentStore::Outcome;

namespace {

// finishSale() spells this table out in its own SQL, so a rename has to reach both.
const QString kHeaderTable = QStringLiteral("invoice");

// The columns of a stay bill that a counter sale never writes.
const QStringList kNotWritten{QStringLiteral("accessory_no"), QStringLiteral("accessory_price"), QStringLiteral("book_id"),
                              QStringLiteral("time_begin"),   QStringLiteral("time_all"),        QStringLiteral("time_end"),
                              QStringLiteral("cash"),         QStringLiteral("fg_clear"),        QStringLiteral("fg_time"),
                              QStringLiteral("timer"),        QStringLiteral("cust_com"),        QStringLiteral("rem")};

// The columns rewriteTotals() may write. It works the other way round from kNotWritten, which
// lists what an insert leaves out.
const QStringList kTotalsAndSalesperson{QStringLiteral("total"),    QStringLiteral("discount"), QStringLiteral("tax"),
                                        QStringLiteral("sum_total"), QStringLiteral("sale_no"),  QStringLiteral("sale_name")};

// No match gives a record without fields, which callers detect with isEmpty(); rows after the
// first are ignored.
QSqlRecord firstRow(const Db &db, const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = db.exec(sql, params);
    return q.next() ? q.record() : QSqlRecord();
}

} // namespace

DocumentStore::SaveResult saveHeader(const Db &db, int kind, const QString &head, const BillHeader &header,
                                     const QString &firstNumber)
{
    // Taking the number and inserting the header share one transaction, so a number is not
    // committed without its header.
    Transaction tx(db);
    DocumentStore::SaveResult result = DocumentStore::InTransaction::takeNumber(db, kind, head, firstNumber);
    if (result.outcome != Outcome::Done)
        return result;
    // Works on a copy: the number and the unpaid mark are set here, whatever the caller put in
    // those two fields.
    BillHeader row = header;
    row.invNo = result.number;
    row.fgOk = 0;
    DocumentStore::InTransaction::insertHeader(db, kHeaderTable, row, kNotWritten);
    tx.commit();
    return result;
}

DocumentTotals SaleTotals(const std::vector<TotalsLine> &lines, int kind, const QString &vatPricing, double cashDiscount)
{
    // A sale without lines gets default totals, so a cash discount of 50 is not set against
    // nothing.
    if (lines.empty())
        return {};
    return DocumentTotals::compute(lines, kind, vatPricing, cashDiscount, 0);
}

DocumentStore::LineSetup lineSetup(int kind, const QString &vatPricing, double cashDiscount, bool countStock,
                                   const QString &saleNo, const QString &saleName)
{
    DocumentStore::LineSetup setup;
    setup.stockCheck = countStock ? DocumentStore::LineSetup::StockCheck::EveryProduct : DocumentStore::LineSetup::StockCheck::None;
    // Captured by value, because the setup outlives this call's reference parameters. It keeps the
    // discount it was built with; a new discount needs a new setup.
    setup.totals = [kind, vatPricing, cashDiscount](const std::vector<TotalsLine> &lines) {
        return SaleTotals(lines, kind, vatPricing, cashDiscount);
    };
    setup.salesperson = DocumentStore::LineSetup::Salesperson{saleNo, saleName};
    return setup;
}

double available(const Db &db, const QString &proNo, bool countStock)
{
    return countStock ? DocumentStore::AvailableAtCounter(db, proNo) : kUncounted;
}

DocumentStore::LineResult rewriteTotals(const Db &db, const QString &invNo, int kind, const QString &vatPricing,
                                        double cashDiscount, const QString &saleNo, const QString &saleName)
{
    DocumentStore::LineResult result;
    Transaction tx(db);
    // Reads the lines inside the transaction that writes their totals.
    result.totals = SaleTotals(DocumentStore::totalsLines(db, invNo), kind, vatPricing, cashDiscount);
    // Tested before the update; the caller still gets the totals that did not fit.
    if (!result.totals.held()) {
        result.outcome = Outcome::OutOfRange;
        return result;
    }
    BillHeader row;
    row.setTotals(result.totals);
    row.saleNo = saleNo;
    row.saleName = saleName;
    // The row is blank apart from totals and salesperson, so the column list keeps its empty
    // fields from overwriting the rest of the header.
    if (DocumentStore::InTransaction::updateHeader(db, kHeaderTable, invNo, row, kTotalsAndSalesperson) == 0) {
        result.outcome = Outcome::Missing;
        return result;
    }
    tx.commit();
    return result;
}

Outcome finishSale(const Db &db, const QString &invNo)
{
    Transaction tx(db);
    // The update's own row count tells whether the sale exists, without a separate read.
    if (db.execCount(QStringLiteral("UPDATE invoice SET fg_ok = 1 WHERE inv_no = :no"), {{QStringLiteral(":no"), invNo}}) == 0)
        return Outcome::Missing;
    tx.commit();
    return Outcome::Done;
}

QSqlRecord customer(const Db &db, const QString &custNo)
{
    return firstRow(db, QStringLiteral("SELECT * FROM customer WHERE cust_no = :no"), {{QStringLiteral(":no"), custNo}});
}

QSqlRecord product(const Db &db, const QString &proNo)
{
    return firstRow(db, QStringLiteral("SELECT * FROM product WHERE pro_no = :no"), {{QStringLiteral(":no"), proNo}});
}

QSqlRecord quickButton(const Db &db, int number)
{
    // Button numbers are stored as text padded to three digits: 7 looks up 007 and 42 looks up
    // 042.
    return firstRow(db, QStringLiteral("SELECT de_pro_no, de_pict FROM declare_product WHERE de_no = :no LIMIT 1"),
                    {{QStringLiteral(":no"), QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'))}});
}

}  // namespace PosStore
