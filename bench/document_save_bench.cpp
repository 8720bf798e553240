// The two hottest actions of the document window over 1, 3 and 10 years of
// bills: the bill save (a new bill's header under its number, the counter
// and the room flag) and the line save (a goods line of a stock-tracked
// product with the header's new totals), each through the store the window
// calls and beside it the same statements through the sqlite3 C API on the
// same file; and the stock figure of a product on its own.
// Run: build with -DROOMVARN_BENCH=ON, then build-bench/bench/document_save_bench.
#include "bench_fixture.h"

#include "common/billing_key.h"
#include "common/document_numbers.h"
#include "common/kelufunc.h"
#include "common/stock_on_hand.h"
#include "documents/document_store.h"
#include "platform/clock.h"
#include "platform/db.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

namespace DS = DocumentStore;
using BenchFixture::CApi;

// removeNewBills compares this with the first five characters of inv_no, so a head of another
// length needs the substr there changed too, or the bills of a run would stay in the file.
const QString kHead = QStringLiteral("SRVN1");
const QString kProduct = QStringLiteral("P001");   // stock-tracked, sold on most bills

BenchFixture::Facts folder(const benchmark::State &state)
{
    const BenchFixture::Facts facts = BenchFixture::dataFolder({500, 0, int(state.range(0))});
    BenchFixture::pointApp(facts);
    return facts;
}

// The figures were taken with the folder before the loop, so what a run itself saves is not
// counted in them.
void report(benchmark::State &state, const BenchFixture::Facts &facts)
{
    state.counters["bills"] = facts.bills;
    state.counters["lines"] = facts.lines;
}

// --- the bill save

// A new bill of the first room from its contract, as the window fills it.
DS::BillHeader newBill(const Db &db, QString *room)
{
    *room = db.scalar(QStringLiteral("SELECT accessory_no FROM accessory ORDER BY acc_index LIMIT 1")).toString();
    // A key that is not in the map gives an invalid QVariant, which reads as 0 or an empty text in
    // the lines below.
    const QVariantMap c = DS::activeContract(db, *room, Clock::today());
    DS::BillHeader h;
    h.accessoryNo = *room;
    h.bookId = c.value(QStringLiteral("book_id")).toLongLong();
    h.accessoryPrice = c.value(QStringLiteral("room_price")).toDouble();
    h.timeBegin = c.value(QStringLiteral("book_beg")).toString();
    h.timeEnd = c.value(QStringLiteral("book_end")).toString();
    h.custNo = c.value(QStringLiteral("mem_no")).toString();
    h.custName = c.value(QStringLiteral("mem_name")).toString();
    h.custCre = c.value(QStringLiteral("mem_cre")).toString();
    h.invType = QStringLiteral("1");
    h.invDate = ThaiDateText(Clock::today());
    // The order matters here: CreditDueDate works from the bill date and the customer's credit
    // terms set above and fills in dueDate, which BillingKey then needs together with the customer
    // number.
    CreditDueDate(h.invDate, h.custCre, h.dueDate);
    h.pBill = BillingKey(h.dueDate, h.custNo);
    h.saleNo = QStringLiteral("S0001");
    h.saleName = QStringLiteral("พนักงานขาย หนึ่ง");
    h.refOrder = QString::number(h.bookId);
    // A customer on "สด" (cash) terms gets fgOk 1 and fgEnd "0". Any other terms give 0 and "1",
    // and "1" is also the fg_end value by which newLine finds an unpaid bill.
    h.fgOk = h.custCre == QStringLiteral("สด") ? 1 : 0;
    h.fgEnd = h.fgOk == 1 ? QStringLiteral("0") : QStringLiteral("1");
    return h;
}

// The new bills of a run go again, and the counter back where it was.
void removeNewBills(const Db &db, const QString &counter)
{
    // The counter passed in is the one read before the run, so bills numbered above it are the
    // run's own. The comparison is between texts, which follows the numbers as long as they have
    // the same length. The bills go before the counter is set back, since a counter behind
    // existing bills would hand out their numbers again.
    db.exec(QStringLiteral("DELETE FROM invoice WHERE substr(inv_no, 1, 5) = :head AND inv_no > :last"),
            {{QStringLiteral(":head"), kHead}, {QStringLiteral(":last"), counter}});
    DocumentNumbers::writeCounter(db, 1, counter);
}

void BM_BillSave_Store(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    QString room;
    const DS::BillHeader h = newBill(db, &room);
    // Must be read before the first save, because it marks where the run's own bills begin for
    // removeNewBills. The 1 here and the 1 written back there name the same counter.
    const QString counter = DocumentNumbers::readCounter(db, 1);
    for (auto _ : state) {
        // The same header is saved each time and the number is drawn inside the save, so every
        // iteration adds a bill. They are removed together after the loop, outside the timing.
        if (DS::saveNewBill(db, 1, kHead, h).outcome != DS::Outcome::Done)
            state.SkipWithError("bill not saved");
    }
    removeNewBills(db, counter);
    report(state, facts);
}
BENCHMARK(BM_BillSave_Store)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// Two connections work on the same file: db prepares the header and cleans up afterwards, while c
// runs the timed statements.
void BM_BillSave_CApi(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    QString room;
    const DS::BillHeader h = newBill(db, &room);
    const QString counter = DocumentNumbers::readCounter(db, 1);
    CApi c(facts.dbFile);
    // The keys are the column names of invoice, and the statement below is built from them, so a
    // column added here reaches the insert without further change. The empty inv_no only reserves
    // its column, as the number is known only inside the loop.
    QVariantMap row{
        {"of_no", h.ofNo},          {"ret_no", h.retNo},        {"ref_bill", h.refBill},    {"inv_time", "09:00:00"},
        {"accessory_price", h.accessoryPrice}, {"book_id", h.bookId}, {"time_all", h.timeAll}, {"warn_date", h.warnDate},
        {"ret_date", h.retDate},    {"cash", 0.0},              {"get_bill", h.getBill},    {"get_money", h.getMoney},
        {"fg_money", h.fgMoney},    {"money_ok", h.moneyOk},    {"fp", h.fp},               {"fg_bye", h.fgBye},
        {"fg_clear", "1"},          {"fg_time", "1"},           {"timer", h.timer},         {"p_bill", h.pBill},
        {"inv_type", h.invType},    {"inv_date", h.invDate},    {"accessory_no", h.accessoryNo},
        {"time_begin", h.timeBegin}, {"time_end", h.timeEnd},   {"cust_no", h.custNo},      {"cust_name", h.custName},
        {"cust_card", h.custCard},  {"cust_birth", h.custBirth}, {"sale_no", h.saleNo},     {"sale_name", h.saleName},
        {"ref_order", h.refOrder},  {"tax_rate", h.taxRate},    {"total", h.total},         {"tax", h.tax},
        {"sum_total", h.sumTotal},  {"due_date", h.dueDate},    {"fg_bill", h.fgBill},      {"fg_ok", h.fgOk},
        {"cust_cre", h.custCre},    {"cust_disc", h.custDisc},  {"cust_com", h.custCom},    {"earn", h.earn},
        {"discount", h.discount},   {"fg_end", h.fgEnd},        {"rem", h.rem},             {"inv_no", QString()},
    };
    QStringList names, values;
    QVariantMap params;
    // One pass fills both lists, so each column stands opposite its own placeholder, for example
    // accessory_no and :accessory_no. This is done once, before the timing.
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        names << it.key();
        values << QLatin1Char(':') + it.key();
        params.insert(QLatin1Char(':') + it.key(), it.value());
    }
    const QString insert = QStringLiteral("INSERT INTO invoice (%1) VALUES (%2)").arg(names.join(", "), values.join(", "));
    for (auto _ : state) {
        // IMMEDIATE takes the write lock before the counter is read. With a plain BEGIN another
        // connection could read the same counter before the update, and two bills could be given
        // one number.
        c.exec("BEGIN IMMEDIATE");
        const QString number = DocumentNumbers::nextAfter(c.text(QStringLiteral("SELECT QUE_INV_N FROM que LIMIT 1"))).number;
        c.run(QStringLiteral("UPDATE que SET QUE_INV_N = :number WHERE QUE_SRV_N = :key"),
              {{":number", number}, {":key", "0"}});
        // Replaces the value of the previous iteration, so it has to come before the insert that
        // binds params.
        params.insert(QStringLiteral(":inv_no"), number);
        c.run(insert, params);
        c.run(QStringLiteral("UPDATE accessory SET fg_use = :used WHERE accessory_no = :room"), {{":used", "1"}, {":room", room}});
        // The commit is inside the timing, since writing the transaction out is part of what a
        // save costs. The counter, the bill and the room flag take effect together.
        c.exec("COMMIT");
    }
    // Runs on db, which can write only because the last COMMIT has released the lock held by c.
    removeNewBills(db, counter);
    report(state, facts);
}
BENCHMARK(BM_BillSave_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// --- the line save

// An unpaid bill of the last month, and a line of one bottle for it.
DS::BillLine newLine(const Db &db)
{
    DS::BillLine l;
    // The ORDER BY makes the choice repeatable, so on the same data the store and the C API
    // benchmarks add their line to the same bill.
    l.invNo = db.scalar(QStringLiteral("SELECT inv_no FROM invoice WHERE fg_end = '1' AND inv_type = '1' ORDER BY inv_no LIMIT 1"))
                  .toString();
    l.accessoryNo = db.scalar(QStringLiteral("SELECT accessory_no FROM invoice WHERE inv_no = :no"), {{":no", l.invNo}}).toString();
    l.timeBeg = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    l.proNo = kProduct;
    l.proName = QStringLiteral("น้ำดื่ม 600 มล.");
    l.proType = 2;
    l.qty = 1;
    l.unit = QStringLiteral("ขวด");
    l.unitPrice = 7;
    l.taxRate = 7;
    l.cutStock = QStringLiteral("1");
    TermEndDate(ThaiDateText(Clock::today()), QString(), l.warnDate);
    return l;
}

void BM_LineSave_Store(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    const DS::BillLine line = newLine(db);
    for (auto _ : state) {
        const DS::LineResult r = DS::saveLine(db, line, 1, QStringLiteral("0"));
        if (r.outcome != DS::Outcome::Done)
            state.SkipWithError("line not saved");
        // Each line goes again, so that every save meets the same bill.
        state.PauseTiming();
        // The id returned by the save picks out exactly the line just added, leaving the bill's
        // other lines alone.
        DS::deleteLine(db, line.invNo, r.autoId, 1, QStringLiteral("0"));
        state.ResumeTiming();
    }
    report(state, facts);
}
BENCHMARK(BM_LineSave_Store)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_LineSave_CApi(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    DS::BillLine l = newLine(db);
    CApi c(facts.dbFile);
    // The price is worked out before the loop and so is not timed. It must also be set before
    // params is built, because the map holds copies and would keep the old price and total.
    const TotalsLine amounts{l.qty, l.unitPrice, l.discount, l.taxRate};
    l.price = LineNet(amounts);
    l.total = l.price;
    // With stk_post 1 the line counts among the sales that the stock statement below adds up, so
    // it lowers the product's stock until it is deleted.
    const QVariantMap params{
        {":inv_no", l.invNo},       {":time_beg", l.timeBeg},   {":pro_no", l.proNo},      {":pro_name", l.proName},
        {":pro_type", l.proType},   {":count_beg", 0.0},        {":count_end", 0.0},       {":accessory_no", l.accessoryNo},
        {":attrib", l.attrib},      {":attrib2", l.attrib2},    {":pro_qty", l.qty},       {":pro_unit", l.unit},
        {":unit_price", l.unitPrice}, {":earn", l.earn},        {":warn_date", l.warnDate}, {":discount", l.discount},
        {":v_status", "0"},         {":price", l.price},        {":s_price", 0.0},         {":fg_bill", 0},
        {":p_bill", l.pBill},       {":tax_rate", l.taxRate},   {":tax", 0.0},             {":total", l.total},
        {":cut_stock", l.cutStock}, {":stk_post", 1.0},         {":per_no", "00001"},      {":fg_send", "0"},
    };
    QStringList names;
    // The keys carry the colon of their placeholder and mid(1) takes it off, so ":attrib" gives
    // the column attrib. Joining the names with ", :" after a leading colon puts it back for the
    // values.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        names << it.key().mid(1);
    const QString insert = QStringLiteral("INSERT INTO invoice1 (%1) VALUES (:%2)").arg(names.join(", "), names.join(", :"));
    const QVariantMap bill{{":no", l.invNo}};
    for (auto _ : state) {
        c.exec("BEGIN IMMEDIATE");
        // The stock is the carried figure plus the posted purchases less the posted sales. With 10
        // carried, 50 bought and 45 sold, moved is 5 and the stock 15, so a quantity of 1 passes.
        const double carried = c.text(QStringLiteral("SELECT pro_total FROM product WHERE pro_no = :no LIMIT 1"), {{":no", l.proNo}})
                                   .toDouble();
        // Without coalesce the sum over no rows is NULL, and so is the whole difference: 50 bought
        // and nothing sold would read as 0 instead of 50.
        const double moved = c.text(QStringLiteral(
            "SELECT (SELECT coalesce(sum(pro_qty), 0) FROM order1 WHERE pro_no = :pro_no AND stk_post = 2)"
            " - (SELECT coalesce(sum(pro_qty), 0) FROM invoice1 WHERE pro_no = :pro_no AND stk_post = 1)"),
            {{":pro_no", l.proNo}}).toDouble();
        // Checked under the write lock and before the insert, so no other connection can sell the
        // goods in between and the new line is not yet counted against itself.
        if (l.qty > carried + moved)
            state.SkipWithError("no stock");
        c.run(insert, params);
        // The id belongs to this connection's latest insert, so it is taken at once and kept for
        // the deletion after the commit.
        const std::int64_t id = c.lastInsertId();
        c.run(QStringLiteral("SELECT cust_disc, earn FROM invoice WHERE inv_no = :no"), bill);
        // The new line is among those read, as a connection sees its own uncommitted insert. What
        // the two reads return is not used: the update writes fixed totals, so the timing covers
        // the statements but not the adding up.
        c.run(QStringLiteral("SELECT pro_qty, unit_price, discount, tax_rate FROM invoice1 WHERE inv_no = :no ORDER BY pro_type, auto"), bill);
        c.run(QStringLiteral("UPDATE invoice SET total = :total, discount = :discount, tax = :tax, sum_total = :sum WHERE inv_no = :no"),
              {{":total", 100.0}, {":discount", 0.0}, {":tax", 0.0}, {":sum", 100.0}, {":no", l.invNo}});
        c.exec("COMMIT");
        state.PauseTiming();
        // Goes through db, a different connection, and therefore has to wait until COMMIT has
        // released the write lock.
        DS::deleteLine(db, l.invNo, id, 1, QStringLiteral("0"));
        state.ResumeTiming();
    }
    report(state, facts);
}
BENCHMARK(BM_LineSave_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// --- the stock figure

void BM_StockFigure_Db(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    Db db;
    db.open(facts.dbFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(StockOnHand(db, kProduct));
    // The number of sales lines of the product, counted after the loop. It is the figure to set
    // the times against, since the sales side of the stock adds up lines of this product.
    state.counters["product_lines"] = db.scalar(QStringLiteral("SELECT count(*) FROM invoice1 WHERE pro_no = :no"), {{":no", kProduct}}).toDouble();
    report(state, facts);
}
BENCHMARK(BM_StockFigure_Db)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_StockFigure_CApi(benchmark::State &state)
{
    const BenchFixture::Facts facts = folder(state);
    CApi c(facts.dbFile);
    const QVariantMap code{{":pro_no", kProduct}};
    for (auto _ : state) {
        c.run(QStringLiteral("SELECT pro_total, cut_stock FROM product WHERE pro_no = :pro_no"), code);
        // The carried figure and the movements are fetched by two statements, as in the line save,
        // but not added together here. DoNotOptimize keeps the unused result from being dropped by
        // the compiler.
        benchmark::DoNotOptimize(c.text(QStringLiteral(
            "SELECT (SELECT coalesce(sum(pro_qty), 0) FROM order1 WHERE pro_no = :pro_no AND stk_post = 2)"
            " - (SELECT coalesce(sum(pro_qty), 0) FROM invoice1 WHERE pro_no = :pro_no AND stk_post = 1)"), code));
    }
    report(state, facts);
}
BENCHMARK(BM_StockFigure_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
