// Ringing up lines at the counter over 1, 3 and 10 years of bills, with the
// stock counted (POS_CHK_STK "1"): for every line the window reads what may
// be sold, stores the line with its stock test, the header's totals and the
// salesperson in one transaction, and lists the sale's lines again. Timed
// through the functions the window calls, and beside them the same
// statements through the sqlite3 C API on the same file.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/pos_sale_bench.
#include "bench_fixture.h"

#include "common/billing_key.h"
#include "common/document_numbers.h"
#include "common/kelufunc.h"
#include "common/stock_on_hand.h"
#include "documents/document_store.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "pos/pos_store.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

namespace DS = DocumentStore;
using BenchFixture::CApi;

const QString kHead = QStringLiteral("SRVN1");
const QString kVatPricing = QStringLiteral("0");
// Both benchmarks end each iteration with this one text, so their listing step costs SQLite the
// same. Ordering by auto puts the lines in the order they were stored.
const QString kLineList = QStringLiteral("SELECT auto, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price"
                                         " FROM invoice1 WHERE inv_no = :no ORDER BY auto");
// Received less issued: order1 lines count once stk_post is 2, invoice1 lines once it is 1. With
// 30 received and 12 issued it gives 18. A product without such lines gives 0, since coalesce
// keeps an empty sum from turning the whole difference into NULL.
const QString kMovement = QStringLiteral(
    "SELECT (SELECT coalesce(sum(pro_qty), 0) FROM order1 WHERE pro_no = :pro_no AND stk_post = 2)"
    " - (SELECT coalesce(sum(pro_qty), 0) FROM invoice1 WHERE pro_no = :pro_no AND stk_post = 1)");

// What openSale sets up and closeSale needs to undo it: the number counter as it stood, the number
// of the stored sale, and the line that every iteration saves.
struct Counter {
    BenchFixture::Facts facts;
    QString counterBefore;
    QString sale;
    DS::BillLine line;
};

// A counter sale of the first customer, stored as the window stores it, and
// a line of the product the most can be sold of.
Counter openSale(const benchmark::State &state, Db &db)
{
    Counter c;
    c.facts = BenchFixture::dataFolder({500, 0, int(state.range(0))});
    BenchFixture::pointApp(c.facts);
    db.open(c.facts.dbFile);
    // Read before saveHeader takes a number for the sale. Read any later, it could no longer tell
    // closeSale what to put back.
    c.counterBefore = DocumentNumbers::readCounter(db, 1);
    QSqlQuery cust = db.exec(QStringLiteral("SELECT cust_no, cust_name, cust_cre FROM customer ORDER BY cust_no LIMIT 1"));
    cust.next();
    DS::BillHeader h;
    h.custNo = cust.value(0).toString();
    h.custName = cust.value(1).toString();
    h.custCre = cust.value(2).toString();
    h.invType = QStringLiteral("1");
    h.invDate = ThaiDateText(Clock::today());
    h.invTime = DS::timeOfSave();
    // The due date starts as the bill date, is then handed to CreditDueDate with the customer's
    // credit term, and only after that goes into the billing key. The three steps keep this order
    // because BillingKey takes the final dueDate.
    h.dueDate = h.invDate;
    CreditDueDate(h.invDate, h.custCre, h.dueDate);
    h.pBill = BillingKey(h.dueDate, h.custNo);
    h.saleNo = QStringLiteral("S0001");
    h.saleName = QStringLiteral("พนักงานขาย หนึ่ง");
    h.taxRate = 7;
    c.sale = PosStore::saveHeader(db, 1, kHead, h).number;

    // Ranks products by pro_total plus their stock movement. A product carried at 5 with a
    // movement of 18 scores 23 and comes before one carried at 20 that never moved. The top one is
    // taken so that the stock test has the best chance of passing.
    QSqlQuery p = db.exec(QStringLiteral("SELECT pro_no, pro_name, attrib, pro_unit, pro_sprice, tax_rate, cut_stock FROM product p"
                                         " ORDER BY pro_total + %1 DESC LIMIT 1")
                              .arg(StockMovementSql(QStringLiteral("p.pro_no"))));
    p.next();
    DS::BillLine &l = c.line;
    l.invNo = c.sale;
    l.proNo = p.value(0).toString();
    l.proName = p.value(1).toString();
    l.attrib = p.value(2).toString();
    l.unit = p.value(3).toString();
    l.unitPrice = p.value(4).toDouble();
    l.taxRate = p.value(5).toDouble();
    l.cutStock = p.value(6).toString();
    // With a quantity of one and no discount, the line's price equals its unit price.
    // BM_PosLine_CApi relies on this when it binds unitPrice as price, total and header sum;
    // another quantity would need those figures worked out there.
    l.qty = 1;
    l.earn = 0;
    return c;
}

// The sale goes again, and the counter back where it was.
void closeSale(benchmark::State &state, const Db &db, const Counter &c)
{
    state.counters["bills"] = c.facts.bills;
    state.counters["lines"] = c.facts.lines;
    // Counted when the timed lines are already deleted, so the figure is the product's generated
    // lines, the ones the issued sum has to add up.
    state.counters["product_lines"] =
        db.scalar(QStringLiteral("SELECT count(*) FROM invoice1 WHERE pro_no = :no"), {{":no", c.line.proNo}}).toDouble();
    // Lines and header go by the sale's number before the counter is written back. Once the
    // counter is back the number can be given out again, so nothing may still be stored under it.
    db.exec(QStringLiteral("DELETE FROM invoice1 WHERE inv_no = :no"), {{":no", c.sale}});
    db.exec(QStringLiteral("DELETE FROM invoice WHERE inv_no = :no"), {{":no", c.sale}});
    DocumentNumbers::writeCounter(db, 1, c.counterBefore);
}

// Each line goes again after it is timed, so every line meets the same sale.
void dropLine(benchmark::State &state, const Db &db, qint64 autoId)
{
    // The delete is cleanup and stays outside the measured time. Without it the sale would gain a
    // line per iteration, and its totals and listing would slow down as the run went on.
    state.PauseTiming();
    db.exec(QStringLiteral("DELETE FROM invoice1 WHERE auto = :auto"), {{":auto", autoId}});
    state.ResumeTiming();
}

void BM_PosLine_Store(benchmark::State &state)
{
    Db db;
    const Counter c = openSale(state, db);
    // Made once ahead of the loop, so the timed part holds only the stock read, the save and the
    // listing.
    const DS::LineSetup setup = PosStore::lineSetup(1, kVatPricing, 0, true, QStringLiteral("S0001"), QStringLiteral("พนักงานขาย หนึ่ง"));
    for (auto _ : state) {
        // Reads what may be sold as the screen does, ahead of the save. A shortage marks the run
        // as an error, so that no time is reported for a sale that could not take place.
        if (PosStore::available(db, c.line.proNo, true) < c.line.qty)
            state.SkipWithError("no stock");
        const DS::LineResult r = DS::saveLine(db, c.line, 1, kVatPricing, setup);
        if (r.outcome != DS::Outcome::Done)
            state.SkipWithError("line not saved");
        const DbRows listed = db.rows(kLineList, {{QStringLiteral(":no"), c.sale}});
        benchmark::DoNotOptimize(listed.size());
        dropLine(state, db, r.autoId);
    }
    closeSale(state, db, c);
}
// The arguments are the years of bills, which openSale passes to dataFolder. BM_PosLine_CApi is
// registered with the same three, so the results pair up by their suffix.
BENCHMARK(BM_PosLine_Store)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// Works on two connections to one file: db prepares the sale and clears up, while api runs the
// timed statements.
void BM_PosLine_CApi(benchmark::State &state)
{
    Db db;
    const Counter c = openSale(state, db);
    const DS::BillLine &l = c.line;
    CApi api(c.facts.dbFile);
    // stk_post is 1, so the inserted line counts as issued in kMovement until it is dropped. Price
    // and total are the unit price because the quantity is one.
    const QVariantMap params{
        {":inv_no", l.invNo},       {":time_beg", l.timeBeg},   {":pro_no", l.proNo},      {":pro_name", l.proName},
        {":pro_type", l.proType},   {":count_beg", 0.0},        {":count_end", 0.0},       {":accessory_no", l.accessoryNo},
        {":attrib", l.attrib},      {":attrib2", l.attrib2},    {":pro_qty", l.qty},       {":pro_unit", l.unit},
        {":unit_price", l.unitPrice}, {":earn", 0.0},           {":warn_date", l.warnDate}, {":discount", 0.0},
        {":v_status", kVatPricing}, {":price", l.unitPrice},    {":s_price", 0.0},         {":fg_bill", 0},
        {":p_bill", l.pBill},       {":tax_rate", l.taxRate},   {":tax", 0.0},             {":total", l.unitPrice},
        {":cut_stock", l.cutStock}, {":stk_post", 1.0},         {":per_no", "00001"},      {":fg_send", "0"},
    };
    QStringList names;
    // QVariantMap iterates in key order, so columns and placeholders line up. The keys :attrib and
    // :cut_stock become "attrib, cut_stock" and ":attrib, :cut_stock"; the first colon of the
    // second list stands in the INSERT text itself.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        names << it.key().mid(1);
    const QString insert = QStringLiteral("INSERT INTO invoice1 (%1) VALUES (:%2)").arg(names.join(", "), names.join(", :"));
    const QVariantMap sale{{":no", c.sale}};
    const QVariantMap code{{":pro_no", l.proNo}};
    const QString carried = QStringLiteral("SELECT pro_total FROM product WHERE pro_no = :pro_no LIMIT 1");
    for (auto _ : state) {
        // What may be sold, read for the screen, then tested in the save.
        if (api.text(carried, code).toDouble() + api.text(kMovement, code).toDouble() < l.qty)
            state.SkipWithError("no stock");
        // Takes SQLite's write lock before the second stock test, so no other connection can
        // change the stock between that test and the insert.
        api.exec("BEGIN IMMEDIATE");
        if (api.text(carried, code).toDouble() + api.text(kMovement, code).toDouble() < l.qty)
            state.SkipWithError("no stock");
        api.run(insert, params);
        const std::int64_t id = api.lastInsertId();
        // This read and the next fetch what the totals are worked out from. Their results are not
        // used: the UPDATE binds the figures that a single line of one piece gives.
        api.run(QStringLiteral("SELECT cust_disc, earn FROM invoice WHERE inv_no = :no"), sale);
        api.run(QStringLiteral("SELECT pro_qty, unit_price, discount, tax_rate FROM invoice1 WHERE inv_no = :no ORDER BY pro_type, auto"),
                sale);
        api.run(QStringLiteral("UPDATE invoice SET total = :total, discount = :discount, tax = :tax, sum_total = :sum WHERE inv_no = :no"),
                {{":total", l.unitPrice}, {":discount", 0.0}, {":tax", 0.0}, {":sum", l.unitPrice}, {":no", c.sale}});
        api.run(QStringLiteral("UPDATE invoice SET sale_no = :sale_no, sale_name = :sale_name WHERE inv_no = :no"),
                {{":sale_no", "S0001"}, {":sale_name", "พนักงานขาย หนึ่ง"}, {":no", c.sale}});
        api.exec("COMMIT");
        api.run(kLineList, sale);
        // Deletes through db, the other connection, so it has to follow the COMMIT. SQLite lets no
        // second connection write while the transaction on api is open.
        dropLine(state, db, id);
    }
    closeSale(state, db, c);
}
BENCHMARK(BM_PosLine_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
