// The purchase window's own figures over 1, 3 and 10 years of data (a posted
// purchase of kind 3 every month): the on-hand figure of a product (its
// posted lines alone), a new purchase line saved with the header's totals,
// and a changed one, whose save tests the stock on hand; each through the
// functions the window calls and beside them the same statements through
// the sqlite3 C API on the same file.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/purchase_bench.
#include "bench_fixture.h"

#include "common/kelufunc.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "purchasing/purchase_kinds.h"
#include "purchasing/purchase_store.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

namespace DS = DocumentStore;
using BenchFixture::CApi;

const QString kProduct = QStringLiteral("P001");   // stock-tracked, bought every month
const QString kTypeVat = QStringLiteral("0");

// Posted purchases less posted sales: 120 bought and 45 sold give 75. The product's carried
// pro_total is not part of it. Each coalesce turns the missing sum of a product without lines into
// 0, as a NULL on either side would make the whole result NULL.
const QString kOnHand = QStringLiteral(
    "SELECT (SELECT coalesce(sum(pro_qty), 0) FROM order1 WHERE pro_no = :pro_no AND stk_post = 2)"
    " - (SELECT coalesce(sum(pro_qty), 0) FROM invoice1 WHERE pro_no = :pro_no AND stk_post = 1)");

// The argument of the benchmark is the number of years, the third folder parameter; the 500 rooms
// stay fixed. The application is pointed at the folder here, before any benchmark opens its own
// connection.
BenchFixture::Facts folder(const benchmark::State &state)
{
    const BenchFixture::Facts facts = BenchFixture::dataFolder({500, 0, int(state.range(0))});
    BenchFixture::pointApp(facts);
    return facts;
}

// Called after the timed loop, once the benchmark's own lines are deleted, so the counts describe
// the generated data. The product's lines are added over both tables because the on-hand figure
// sums both: 12 purchase lines and 300 sale lines show as 312.
void report(benchmark::State &state, const BenchFixture::Facts &facts, const Db &db)
{
    state.counters["purchases"] = db.scalar(QStringLiteral("SELECT count(*) FROM order0")).toDouble();
    state.counters["product_lines"] =
        db.scalar(QStringLiteral("SELECT count(*) FROM order1 WHERE pro_no = :no"), {{":no", kProduct}}).toDouble()
        + db.scalar(QStringLiteral("SELECT count(*) FROM invoice1 WHERE pro_no = :no"), {{":no", kProduct}}).toDouble();
    state.counters["bills"] = facts.bills;
}

// --- the on-hand figure

void BM_OnHand_Store(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    // DoNotOptimize keeps the otherwise unused result alive, so the compiler cannot drop work
    // whose outcome nobody reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(PurchaseStore::OnHand(db, kProduct));
    report(state, facts, db);
}
BENCHMARK(BM_OnHand_Store)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_OnHand_CApi(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    // The timed query runs on this connection alone; db is open here only for the counts in
    // report.
    CApi c(facts.dbFile);
    const QVariantMap code{{":pro_no", kProduct}};
    for (auto _ : state)
        benchmark::DoNotOptimize(c.text(kOnHand, code));
    report(state, facts, db);
}
BENCHMARK(BM_OnHand_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// --- the purchase line save

// The header's totals from its lines, as a line save writes them.
void writeTotals(const CApi &c, const QString &invNo)
{
    // Runs inside the transaction its caller has opened, so a line and its header's totals are
    // stored together or not at all. The two reads stand for the cost of gathering the figures;
    // their results are dropped and fixed amounts are written.
    const QVariantMap document{{":no", invNo}};
    c.run(QStringLiteral("SELECT cust_disc, earn FROM order0 WHERE inv_no = :no"), document);
    c.run(QStringLiteral("SELECT pro_qty, unit_price, discount, tax_rate FROM order1 WHERE inv_no = :no ORDER BY pro_type, auto"),
          document);
    c.run(QStringLiteral("UPDATE order0 SET total = :total, discount = :discount, tax = :tax, sum_total = :sum WHERE inv_no = :no"),
          {{":total", 100.0}, {":discount", 0.0}, {":tax", 0.0}, {":sum", 100.0}, {":no", invNo}});
}

// A line of ten of the product for the last purchase, as the window fills it.
DS::BillLine newLine(const Db &db)
{
    DS::BillLine l;
    // The prefix test keeps to numbers that start with ORDN3, and max takes the last of them in
    // text order. If there is none, max yields NULL and invNo becomes an empty string.
    l.invNo = db.scalar(QStringLiteral("SELECT max(inv_no) FROM order0 WHERE substr(inv_no, 1, 5) = 'ORDN3'")).toString();
    l.proNo = kProduct;
    l.proName = QStringLiteral("น้ำดื่ม 600 มล.");
    l.qty = 10;
    l.unit = QStringLiteral("ขวด");
    l.unitPrice = 5;
    l.cutStock = QStringLiteral("1");
    TermEndDate(ThaiDateText(Clock::today()), QString(), l.warnDate);
    // Takes the line once product, quantity and price are filled in. The kind 3 given here is the
    // one that the saves and deletes below pass as well.
    PurchaseKinds::applyLineValues(l, 3, kTypeVat, 7);
    return l;
}

// Times adding a line. The line keeps no autoId from one save to the next, so each save stores a
// new row, and the id in the result is what the untimed delete goes by.
void BM_PurchaseLineSave_Store(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    const DS::BillLine line = newLine(db);
    for (auto _ : state) {
        const DS::LineResult r = PurchaseStore::saveLine(db, 3, line, kTypeVat);
        if (r.outcome != DS::Outcome::Done)
            state.SkipWithError("line not saved");
        // Each line goes again, so that every save meets the same purchase.
        state.PauseTiming();
        PurchaseStore::deleteLine(db, 3, line.invNo, r.autoId, kTypeVat);
        state.ResumeTiming();
    }
    report(state, facts, db);
}
BENCHMARK(BM_PurchaseLineSave_Store)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// The timed transaction runs on c, while db finds the purchase beforehand and deletes the line
// after each iteration.
void BM_PurchaseLineSave_CApi(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    DS::BillLine l = newLine(db);
    CApi c(facts.dbFile);
    // Worked out once, ahead of the loop, so the timed part binds ready figures. For ten pieces at
    // 5 the amount is 50, which BM_PurchaseLineChange_CApi binds as a plain number.
    const TotalsLine amounts{l.qty, l.unitPrice, l.discount, l.taxRate};
    l.price = LineNet(amounts);
    l.total = l.price;
    const QVariantMap params{
        {":inv_no", l.invNo},         {":pro_no", l.proNo},      {":pro_name", l.proName},   {":attrib", l.attrib},
        {":attrib2", l.attrib2},      {":pro_qty", l.qty},       {":pro_unit", l.unit},      {":unit_price", l.unitPrice},
        {":earn", l.earn},            {":warn_date", l.warnDate}, {":discount", l.discount}, {":v_status", kTypeVat},
        {":price", l.price},          {":s_price", 0.0},         {":fg_bill", 0},            {":p_bill", l.pBill},
        {":tax_rate", l.taxRate},     {":tax", 0.0},             {":total", l.total},        {":cut_stock", l.cutStock},
        {":stk_post", l.stkPost},
    };
    // Columns and placeholders come from the same sorted keys, so each column meets its own value.
    // The mid(1) takes off the leading colon: :pro_qty becomes pro_qty.
    QStringList names;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        names << it.key().mid(1);
    const QString insert = QStringLiteral("INSERT INTO order1 (%1) VALUES (:%2)").arg(names.join(", "), names.join(", :"));
    for (auto _ : state) {
        c.exec("BEGIN IMMEDIATE");
        c.run(insert, params);
        // The id belongs to the connection that did the insert, so it is asked of c, and before c
        // could insert anything else.
        const std::int64_t id = c.lastInsertId();
        writeTotals(c, l.invNo);
        c.exec("COMMIT");
        state.PauseTiming();
        // Comes after the COMMIT because db is a second connection, and SQLite would refuse its
        // write while c held the write lock.
        PurchaseStore::deleteLine(db, 3, l.invNo, id, kTypeVat);
        state.ResumeTiming();
    }
    report(state, facts, db);
}
BENCHMARK(BM_PurchaseLineSave_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// --- a changed purchase line: the stock test inside the save

void BM_PurchaseLineChange_Store(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    DS::BillLine line = newLine(db);
    // One untimed save creates the row and hands back its id. With autoId set, each save in the
    // loop changes that row instead of adding another. The same values are written every time, so
    // every iteration meets the same stock.
    line.autoId = PurchaseStore::saveLine(db, 3, line, kTypeVat).autoId;
    for (auto _ : state) {
        if (PurchaseStore::saveLine(db, 3, line, kTypeVat).outcome != DS::Outcome::Done)
            state.SkipWithError("line not saved");
    }
    // Removes the one line the benchmark added, before report counts the product's lines.
    PurchaseStore::deleteLine(db, 3, line.invNo, line.autoId, kTypeVat);
    report(state, facts, db);
}
BENCHMARK(BM_PurchaseLineChange_Store)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_PurchaseLineChange_CApi(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    DS::BillLine l = newLine(db);
    l.autoId = PurchaseStore::saveLine(db, 3, l, kTypeVat).autoId;
    CApi c(facts.dbFile);
    // The key names the row to change and is not a column to set. The document number is left out
    // because a change leaves the line in its purchase.
    const QVariantMap params{
        {":pro_no", l.proNo},         {":pro_name", l.proName},  {":attrib", l.attrib},      {":attrib2", l.attrib2},
        {":pro_qty", l.qty},          {":pro_unit", l.unit},     {":unit_price", l.unitPrice}, {":warn_date", l.warnDate},
        {":discount", l.discount},    {":v_status", kTypeVat},   {":price", 50.0},           {":tax_rate", l.taxRate},
        {":tax", 0.0},                {":total", 50.0},          {":cut_stock", l.cutStock}, {":stk_post", l.stkPost},
        {":key", l.autoId},
    };
    QStringList sets;
    // Builds the SET list, where :pro_qty gives "pro_qty = :pro_qty". The key is skipped, since it
    // belongs to the WHERE clause and order1 is matched on auto.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (it.key() != QLatin1String(":key"))
            sets << it.key().mid(1) + QStringLiteral(" = ") + it.key();
    }
    const QString update = QStringLiteral("UPDATE order1 SET %1 WHERE auto = :key").arg(sets.join(", "));
    const QVariantMap own{{":auto", l.autoId}};
    for (auto _ : state) {
        c.exec("BEGIN IMMEDIATE");
        // Reads the line as stored, the way a save looks up the old quantity. The result is not
        // used, because the old quantity is known to be l.qty.
        c.run(QStringLiteral("SELECT pro_no, pro_qty, cut_stock, stk_post FROM order1 WHERE auto = :auto"), own);
        const double onHand = c.text(kOnHand, {{":pro_no", l.proNo}}).toDouble();
        // The new quantity may not fall below the old one less the stock on hand. Old and new are
        // equal here, so only a negative stock trips the test: 10 against 10 - 75 passes, 10
        // against 10 + 3 does not.
        if (l.qty < l.qty - onHand)
            state.SkipWithError("no stock");
        c.run(QStringLiteral("SELECT inv_no FROM order1 WHERE auto = :auto"), own);
        c.run(update, params);
        writeTotals(c, l.invNo);
        c.exec("COMMIT");
    }
    // Every iteration has committed by now, so db can write again, and the line goes before the
    // counts are taken.
    PurchaseStore::deleteLine(db, 3, l.invNo, l.autoId, kTypeVat);
    report(state, facts, db);
}
BENCHMARK(BM_PurchaseLineChange_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
