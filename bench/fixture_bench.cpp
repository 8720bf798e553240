// The generated data folders themselves: the time a folder takes to make
// (reported once, since folders are cached), and a count of the unpaid bills
// through the program's connection beside the sqlite3 C API.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/fixture_bench.
#include "bench_fixture.h"

#include "platform/db.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using BenchFixture::Params;

const QString kUnpaid = QStringLiteral("SELECT count(*) FROM invoice WHERE fg_end = :unpaid");

// Makes a small folder in a temporary cache: the generator's own speed.
void BM_MakeFolder(benchmark::State &state)
{
    const Params p{int(state.range(0)), int(state.range(1)), int(state.range(2))};
    BenchFixture::Facts facts;
    QTemporaryDir cache;
    const QByteArray before = qgetenv("ROOMVARN_BENCH_DATA");
    qputenv("ROOMVARN_BENCH_DATA", cache.path().toUtf8());
    for (auto _ : state)
        facts = BenchFixture::dataFolder(p);
    if (before.isEmpty())
        qunsetenv("ROOMVARN_BENCH_DATA");
    else
        qputenv("ROOMVARN_BENCH_DATA", before);
    state.counters["bills"] = facts.bills;
    state.counters["lines"] = facts.lines;
    state.counters["customers"] = facts.customers;
    state.counters["lines_per_s"] = benchmark::Counter(double(facts.lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MakeFolder)->Args({50, 0, 1})->Args({50, 0, 3})->Args({500, 5000, 0})->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UnpaidCount_Db(benchmark::State &state)
{
    const BenchFixture::Facts facts = BenchFixture::dataFolder({500, 0, int(state.range(0))});
    Db db;
    if (!db.open(facts.dbFile)) {
        state.SkipWithError("cannot open");
        return;
    }
    int unpaid = 0;
    for (auto _ : state)
        unpaid = db.scalar(kUnpaid, {{QStringLiteral(":unpaid"), QStringLiteral("1")}}).toInt();
    state.counters["unpaid"] = unpaid;
    state.counters["bills"] = facts.bills;
    state.counters["lines"] = facts.lines;
}
BENCHMARK(BM_UnpaidCount_Db)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_UnpaidCount_CApi(benchmark::State &state)
{
    const BenchFixture::Facts facts = BenchFixture::dataFolder({500, 0, int(state.range(0))});
    BenchFixture::CApi c(facts.dbFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.run(kUnpaid, {{QStringLiteral(":unpaid"), QStringLiteral("1")}}));
}
BENCHMARK(BM_UnpaidCount_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
