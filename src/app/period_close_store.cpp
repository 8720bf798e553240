/*
 * Replaces the stored purchase and sales documents with one opening purchase document that carries
 * the stock of every product. The close reads the carried quantities first, then empties the
 * document tables, resets the counters, writes a header with one line per product and zeroes
 * pro_total, all in one transaction. That order matters, because the quantities are computed from
 * the very rows the deletes remove. The product listing changes nothing and shares its quantity
 * expression with the close, so both give the same figures.
 */
#include "app/period_close_store.h"

#include "common/document_numbers.h"
#include "common/document_totals.h"
#include "common/stock_on_hand.h"
#include "documents/document_store.h"
#include "platform/db.h"

namespace PeriodClose {

namespace {

// What a product carries: its stock on hand counted as for a tracked
// product, whatever its flag.
QString carrySql()
{
    // A NULL pro_total counts as 0; without COALESCE the whole sum would become NULL. A pro_total
    // of 5 with movements of -2 carries 3.
    return QStringLiteral("COALESCE(p.pro_total, 0) + ") + StockMovementSql(QStringLiteral("p.pro_no"));
}

// The columns of an opening line, the carried quantity last.
DbRows openingLines(const Db &db)
{
    // The close reads these columns by position: 3 is the unit price, 4 the tax rate, 5 cut_stock
    // and 6 the carried quantity. A change of order here must be made there as well.
    return db.rows(QStringLiteral("SELECT p.pro_no, p.pro_name, p.pro_unit, p.pro_bprice, p.tax_rate, p.cut_stock, %1"
                                  " FROM product p ORDER BY p.pro_no")
                       .arg(carrySql()));
}

// The purchase posting: the opening line counts as received stock.
constexpr double kPurchasePosting = 2;

DocumentStore::BillHeader openingHeader(const Request &r)
{
    DocumentStore::BillHeader h;
    const QString empty = QStringLiteral("");
    const QString zero = QStringLiteral("0");
    h.invNo = r.number;
    h.ofNo = QStringLiteral("00001");
    h.invDate = r.today;
    h.refOrder = QStringLiteral("ปรับ Stock");
    h.custCre = QStringLiteral("สด");
    h.moneyOk = h.fp = h.fgEnd = h.fgBye = h.invTime = zero;
    h.retNo = h.refBill = h.pBill = h.invType = h.warnDate = h.retDate = empty;
    h.custNo = h.custName = h.custCard = h.custBirth = h.saleNo = h.saleName = empty;
    h.dueDate = h.getBill = h.getMoney = empty;
    return h;
}

// The opening header leaves the columns of a stay bill and of an account
// open, which a purchase never has.
const QStringList kNotWritten{
    QStringLiteral("accessory_price"), QStringLiteral("book_id"),  QStringLiteral("cust_com"),
    QStringLiteral("rem"),             QStringLiteral("accessory_no"), QStringLiteral("time_begin"),
    QStringLiteral("time_all"),        QStringLiteral("time_end"), QStringLiteral("cash"),
    QStringLiteral("fg_clear"),        QStringLiteral("fg_time"),  QStringLiteral("timer"),
};

}  // namespace

QString kindDigit(const QString &haveVat)
{
    // Exactly "1" selects "4"; an empty or other value falls to "3".
    return haveVat == QLatin1String("1") ? QStringLiteral("4") : QStringLiteral("3");
}

QString openingNumber(const QString &prefix, const QString &haveVat)
{
    // Prefix "MOUI" with haveVat "1" gives "MOUI4000001". The prefix is taken as it comes, so its
    // length must be checked by the caller.
    return prefix + kindDigit(haveVat) + QStringLiteral("000001");
}

DbRows carriedProducts(const Db &db)
{
    return db.rows(QStringLiteral("SELECT p.pro_no, p.pro_name, %1 AS carry FROM product p ORDER BY p.pro_no")
                       .arg(carrySql()));
}

Outcome close(const Db &db, const Request &request, const std::function<void(int)> &progress)
{
    Transaction tx(db);
    // Read inside the write lock, so that a document another workstation
    // stored a moment ago is carried too.
    const DbRows rows = openingLines(db);
    // Leaves before the first delete, so an empty product table costs no documents.
    if (rows.size() == 0)
        return Outcome::NoProducts;

    db.exec(QStringLiteral("DELETE FROM order0"));
    db.exec(QStringLiteral("DELETE FROM order1 WHERE auto > 0"));
    db.exec(QStringLiteral("DELETE FROM invoice"));
    db.exec(QStringLiteral("DELETE FROM invoice1 WHERE auto > 0"));
    // The counters start over because the documents were just deleted; only the row with que_srv_n
    // 0 is touched.
    db.exec(QStringLiteral("UPDATE que SET que_ord_n = :none, que_ord_v = :none, que_inv_n = :none, que_inv_v = :none"
                           " WHERE que_srv_n = 0"),
            {{QStringLiteral(":none"), DocumentNumbers::kNoNumber}});

    DocumentStore::InTransaction::insertHeader(db, QStringLiteral("order0"), openingHeader(request), kNotWritten);

    const bool vat = request.haveVat == QLatin1String("1");
    // Prepared once and run again for each product with new values.
    QSqlQuery line = db.prepare(QStringLiteral(
        "INSERT INTO order1 (inv_no, pro_no, pro_name, pro_unit, pro_qty, unit_price, price, tax_rate, cut_stock,"
        " stk_post, earn, discount, s_price, fg_bill, tax, total, cust_no, attrib, attrib2, warn_date, v_status, p_bill)"
        " VALUES (:inv_no, :pro_no, :pro_name, :pro_unit, :pro_qty, :unit_price, :price, :tax_rate, :cut_stock,"
        " :stk_post, 0, 0, 0, 0, :tax, :total, '', '', '', '', '', '')"));
    const bool taxIncluded = request.vatPricing == QLatin1String("1");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const DbRow r = rows.row(i);
        // A zero or negative carry is not filtered out: such a product still gets its opening
        // line.
        const TotalsLine t{r.value(6).toDouble(), r.value(3).toDouble(), 0, r.value(4).toDouble()};
        const double price = LineNet(t);
        const double tax = vat && t.taxRate > 0 ? LineTax(t, request.vatPricing) : 0;
        // With a price of 100 and a tax of 7 the total is 107, but it stays 100 when vatPricing is
        // "1", as the price then already contains the tax.
        db.run(line, {{QStringLiteral(":inv_no"), request.number},
                      {QStringLiteral(":pro_no"), r.value(0)},
                      {QStringLiteral(":pro_name"), r.value(1)},
                      {QStringLiteral(":pro_unit"), r.value(2)},
                      {QStringLiteral(":pro_qty"), t.qty},
                      {QStringLiteral(":unit_price"), t.unitPrice},
                      {QStringLiteral(":price"), price},
                      {QStringLiteral(":tax_rate"), t.taxRate},
                      {QStringLiteral(":cut_stock"), r.value(5)},
                      {QStringLiteral(":stk_post"), kPurchasePosting},
                      {QStringLiteral(":tax"), tax},
                      {QStringLiteral(":total"), taxIncluded ? price : price + tax}});
        // This runs inside the open transaction, so a slow callback holds back the commit.
        if (progress)
            progress(int(i + 1));
    }
    // The quantity now lives in the opening lines. With a pro_total of 5 and movements of 3 the
    // line holds 8; if the 5 stayed, the next carry would count it again and give 13.
    db.exec(QStringLiteral("UPDATE product SET pro_total = 0"));
    tx.commit();
    return Outcome::Done;
}

}  // namespace PeriodClose
