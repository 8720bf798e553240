// Debtor billing over the generated data folders (500 rooms, 1 and 10
// years of bills): "ประมวลผล" for one due month (the groups with their
// totals, the whole list, the first group's bills) and a group change (the
// whole list and another group's bills). Each is timed through the billing
// store on the program's connection and through the window's own handlers,
// beside the same statements through the sqlite3 C API in the same run.
// The times should not grow with the years: the listing reads through the
// index on the status and the due date.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/billing_bench.
#include "bench_fixture.h"

#include "common/kelufunc.h"
#include "common/money.h"
#include "documents/billing_store.h"
#include "documents/tp_bill2.h"
#include "platform/record_table_model.h"
#include "platform/thai_date_edit.h"

#include <QAbstractButton>
#include <benchmark/benchmark.h>

namespace {

// The month before the last: every bill due in it is paid (fg_ok 1).
struct Month {
    BenchFixture::Facts facts;
    QString from, to;
    BillingStore::Range range;
    QStringList keys;   // the month's groups, in list order
};

Month monthOf(int years)
{
    Month m;
    m.facts = BenchFixture::dataFolder({500, 0, years});
    const QDate first = m.facts.lastMonth.addMonths(-1);
    m.from = ThaiDateText(first);
    m.to = ThaiDateText(first.addDays(first.daysInMonth() - 1));
    m.range = BillingStore::rangeOf(m.from, m.to, 1);
    Db db;
    if (db.open(m.facts.dbFile)) {
        const DbRows groups = BillingStore::groups(db, m.range);
        for (qsizetype r = 0; r < groups.size(); ++r)
            m.keys << groups.value(r, u"p_bill").toString();
    }
    return m;
}

void report(benchmark::State &state, const Month &m)
{
    state.counters["bills"] = m.facts.bills;
    state.counters["groups"] = double(m.keys.size());
}

void BM_Process_Store(benchmark::State &state)
{
    const Month m = monthOf(int(state.range(0)));
    Db db;
    if (!db.open(m.facts.dbFile) || m.keys.isEmpty()) {
        state.SkipWithError("no groups");
        return;
    }
    qsizetype rows = 0;
    for (auto _ : state) {
        const DbRows groups = BillingStore::groups(db, m.range);
        const BillingStore::WholeList whole = BillingStore::wholeList(db, m.range);
        const DbRows bills = BillingStore::bills(db, m.range, groups.value(0, u"p_bill").toString());
        benchmark::DoNotOptimize(BillingStore::billsTotal(bills));
        rows = groups.size() + whole.count + bills.size();
    }
    report(state, m);
    state.counters["rows"] = double(rows);
}

void BM_Process_CApi(benchmark::State &state)
{
    const Month m = monthOf(int(state.range(0)));
    BenchFixture::CApi c(m.facts.dbFile);
    const QVariantMap range = BillingStore::parameters(m.range);
    std::int64_t rows = 0;
    for (auto _ : state) {
        rows = c.run(BillingStore::groupsStatement(), range);
        rows += c.run(BillingStore::wholeListStatement(), range);
        rows += c.run(BillingStore::billsStatement(), BillingStore::parameters(m.range, m.keys.value(0)));
    }
    report(state, m);
    state.counters["rows"] = double(rows);
}

void BM_GroupChange_Store(benchmark::State &state)
{
    const Month m = monthOf(int(state.range(0)));
    Db db;
    if (!db.open(m.facts.dbFile) || m.keys.isEmpty()) {
        state.SkipWithError("no groups");
        return;
    }
    qsizetype i = 0, rows = 0;
    for (auto _ : state) {
        const BillingStore::WholeList whole = BillingStore::wholeList(db, m.range);
        const DbRows bills = BillingStore::bills(db, m.range, m.keys.at(i++ % m.keys.size()));
        benchmark::DoNotOptimize(BillingStore::billsTotal(bills));
        rows = whole.count + bills.size();
    }
    report(state, m);
    state.counters["rows"] = double(rows);
}

void BM_GroupChange_CApi(benchmark::State &state)
{
    const Month m = monthOf(int(state.range(0)));
    BenchFixture::CApi c(m.facts.dbFile);
    const QVariantMap range = BillingStore::parameters(m.range);
    qsizetype i = 0;
    std::int64_t rows = 0;
    for (auto _ : state) {
        rows = c.run(BillingStore::wholeListStatement(), range);
        rows += c.run(BillingStore::billsStatement(), BillingStore::parameters(m.range, m.keys.at(i++ % m.keys.size())));
    }
    report(state, m);
    state.counters["rows"] = double(rows);
}

// The window as the menu opens it, with the month in its pickers and the
// "paid" filter chosen.
TP_Bill2 *openWindow(const Month &m)
{
    BenchFixture::pointApp(m.facts);
    TP_Bill2 *w = openChild<TP_Bill2>([] { return true; });
    if (!w)
        return nullptr;
    w->Picker1->setThaiText(m.from);
    w->Picker2->setThaiText(m.to);
    w->filterButtons->button(1)->click();
    return w;
}

void BM_Process_Window(benchmark::State &state)
{
    const Month m = monthOf(int(state.range(0)));
    TP_Bill2 *w = openWindow(m);
    if (!w || w->groupRows().isEmpty()) {
        state.SkipWithError("no groups");
        return;
    }
    for (auto _ : state)
        w->SpeedButton2Click();
    report(state, m);
    w->closeWindow();
}

void BM_GroupChange_Window(benchmark::State &state)
{
    const Month m = monthOf(int(state.range(0)));
    TP_Bill2 *w = openWindow(m);
    if (!w || w->groupRows().isEmpty()) {
        state.SkipWithError("no groups");
        return;
    }
    int i = 0;
    const int groups = int(w->groupRows().size());
    for (auto _ : state)
        w->DBGrid2->setCurrentIndex(w->Query0->index(++i % groups, 0));
    report(state, m);
    w->closeWindow();
}

BENCHMARK(BM_Process_Store)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Process_CApi)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Process_Window)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupChange_Store)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupChange_CApi)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupChange_Window)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
