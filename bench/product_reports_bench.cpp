// The best sellers, the product margin and the product search, each through
// its window's own code (offscreen) beside the same statements through the
// sqlite3 C API on the same file, over the generated folders of 500 rooms
// with 1, 3 and 10 years of bills and purchases.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/product_reports_bench.
#include "bench_fixture.h"

#include "common/stock_on_hand.h"
#include "platform/report_list_model.h"
#include "reports/ranking_window.h"
#include "reports/tfind_product_code.h"
#include "reports/trproduct_budget.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kEveryProduct = 5;

BenchFixture::Facts folder(const benchmark::State &state)
{
    return BenchFixture::dataFolder({500, 0, int(state.range(0))});
}

void closeAll()
{
    for (ChildWindow *w : WindowHost::openWindows())
        w->closeWindow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The statement a window runs, read from a window opened on the folder.
template <class T, class F> QString statementOf(const BenchFixture::Facts &f, F of)
{
    BenchFixture::pointApp(f);
    QString sql;
    if (T *w = openChild<T>()) {
        sql = of(w);
        closeAll();
    }
    return sql;
}

// Runs step on a window of class T opened on the folder, as often as the
// benchmark asks.
template <class T, class Step> void onWindow(benchmark::State &state, Step step)
{
    const BenchFixture::Facts f = folder(state);
    BenchFixture::pointApp(f);
    auto *w = openChild<T>();
    if (!w) {
        state.SkipWithError("window not opened");
        return;
    }
    for (auto _ : state)
        step(w);
    state.counters["rows"] = w->Query1->rowCount();
    state.counters["lines"] = f.lines;
    closeAll();
}

// "ประมวลผล" of the best sellers by quantity.
void BM_BestSellers_Window(benchmark::State &state)
{
    onWindow<TBest_Sale>(state, [](TBest_Sale *w) { w->SpeedButton3Click(); });
}

void BM_BestSellers_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const QString sql = statementOf<TBest_Sale>(f, [](TBest_Sale *w) { return w->rankingSql(); });
    const BenchFixture::CApi c(f.dbFile);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = c.run(sql);
    state.counters["rows"] = double(rows);
    state.counters["lines"] = f.lines;
}

// "&ประมวลผล" of the margin: every product with its grouped sums.
void BM_Margin_Window(benchmark::State &state)
{
    onWindow<TRproduct_Budget>(state, [](TRproduct_Budget *w) { w->SpeedButton3Click(); });
}

void BM_Margin_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const QString sql = statementOf<TRproduct_Budget>(f, [](TRproduct_Budget *w) { return w->marginSql(); });
    const BenchFixture::CApi c(f.dbFile);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = c.run(sql);
    state.counters["rows"] = double(rows);
}

// The product search opened: the stock sums loaded, then "6. ทั้งหมด".
void BM_ProductSearch_Window(benchmark::State &state)
{
    StockSums sums;
    onWindow<Tfind_product_code>(state, [&sums](Tfind_product_code *w) {
        w->RadioGroup1->setIndex(kEveryProduct);
        sums.load(w->Database1);
        w->RadioGroup1Click(kEveryProduct);
    });
}

Tfind_product_code::Statement everyProduct(const BenchFixture::Facts &f)
{
    BenchFixture::pointApp(f);
    Tfind_product_code::Statement search;
    if (auto *w = openChild<Tfind_product_code>()) {
        w->RadioGroup1->setIndex(kEveryProduct);
        search = w->searchStatement();
        closeAll();
    }
    return search;
}

void BM_ProductSearch_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const Tfind_product_code::Statement search = everyProduct(f);
    const BenchFixture::CApi c(f.dbFile);
    std::int64_t rows = 0;
    for (auto _ : state) {
        c.run(StockSums::receivedSql());
        c.run(StockSums::issuedSql());
        rows = c.run(search.sql, search.params);
    }
    state.counters["rows"] = double(rows);
}

// A search in the open window alone, over the sums already loaded.
void BM_SearchOnly_Window(benchmark::State &state)
{
    onWindow<Tfind_product_code>(state, [](Tfind_product_code *w) {
        w->RadioGroup1->setIndex(kEveryProduct);
        w->RadioGroup1Click(kEveryProduct);
    });
}

void BM_SearchOnly_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const Tfind_product_code::Statement search = everyProduct(f);
    const BenchFixture::CApi c(f.dbFile);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = c.run(search.sql, search.params);
    state.counters["rows"] = double(rows);
}

#define YEARS ->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_BestSellers_Window) YEARS;
BENCHMARK(BM_BestSellers_CApi) YEARS;
BENCHMARK(BM_Margin_Window) YEARS;
BENCHMARK(BM_Margin_CApi) YEARS;
BENCHMARK(BM_ProductSearch_Window) YEARS;
BENCHMARK(BM_ProductSearch_CApi) YEARS;
BENCHMARK(BM_SearchOnly_Window) YEARS;
BENCHMARK(BM_SearchOnly_CApi) YEARS;

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
