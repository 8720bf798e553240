// The purchase list, the all-income list and the room sales list over one
// month and over one year, each through its window's own run (offscreen)
// beside the same statements through the sqlite3 C API on the same file,
// over the generated folders of 500 rooms with 1, 3 and 10 years of bills
// and purchases. A month reads its own documents through the date-key index,
// so its time should stay flat as the years grow.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/period_reports_bench.
#include "bench_fixture.h"

#include "common/app_state.h"
#include "platform/thai_date_edit.h"
#include "reports/trbuy_sale_buy.h"
#include "reports/trbuy_sale_room.h"
#include "reports/trep_sale_all.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

BenchFixture::Facts folder(const benchmark::State &state)
{
    return BenchFixture::dataFolder({500, 0, int(state.range(0))});
}

// A month inside every folder's billed years, and the year that ends with it.
QDate monthStart(const BenchFixture::Facts &f) { return f.lastMonth.addMonths(-6); }
QDate monthEnd(const BenchFixture::Facts &f) { return monthStart(f).addMonths(1).addDays(-1); }
QDate yearStart(const BenchFixture::Facts &f) { return monthStart(f).addMonths(-11); }

void closeAll()
{
    for (ChildWindow *w : WindowHost::openWindows())
        w->closeWindow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using Range = QDate (*)(const BenchFixture::Facts &);

template <class W> W *openOver(const BenchFixture::Facts &f, const char *handOver, QString AppState::*value, Range from)
{
    BenchFixture::pointApp(f);
    App.HaveVat = QStringLiteral("0");
    if (value)
        App.*value = QLatin1String(handOver);
    W *w = openChild<W>();
    if (w) {
        w->Picker1->setDate(from(f));
        w->Picker2->setDate(monthEnd(f));
    }
    return w;
}

template <class W> void window(benchmark::State &state, const char *handOver, QString AppState::*value, Range from)
{
    const BenchFixture::Facts f = folder(state);
    W *w = openOver<W>(f, handOver, value, from);
    if (!w) {
        state.SkipWithError("window not opened");
        return;
    }
    for (auto _ : state)
        w->RunReport();
    state.counters["rows"] = w->Query1->rowCount();
    state.counters["bills"] = f.bills;
    closeAll();
}

template <class W> void cApi(benchmark::State &state, const char *handOver, QString AppState::*value, Range from)
{
    const BenchFixture::Facts f = folder(state);
    W *w = openOver<W>(f, handOver, value, from);
    if (!w) {
        state.SkipWithError("window not opened");
        return;
    }
    const PeriodListWindow::Statement list = w->listStatement();
    const PeriodListWindow::Statement discounts = w->discountStatement();
    closeAll();
    const BenchFixture::CApi c(f.dbFile);
    std::int64_t rows = 0;
    for (auto _ : state) {
        rows = c.run(list.sql, list.params);
        c.run(discounts.sql, discounts.params);
    }
    state.counters["rows"] = double(rows);
    state.counters["bills"] = f.bills;
}

#define PAIR(Name, W, handOver, value)                                                                                  \
    void BM_##Name##Month_Window(benchmark::State &s) { window<W>(s, handOver, value, monthStart); }                    \
    void BM_##Name##Month_CApi(benchmark::State &s) { cApi<W>(s, handOver, value, monthStart); }                        \
    void BM_##Name##Year_Window(benchmark::State &s) { window<W>(s, handOver, value, yearStart); }                      \
    void BM_##Name##Year_CApi(benchmark::State &s) { cApi<W>(s, handOver, value, yearStart); }

PAIR(PurchaseList, Trbuy_sale_buy, "0", &AppState::ReportModeBuySale)
PAIR(AllIncome, Trep_sale_all, "1", &AppState::ReportModeIncome)
PAIR(RoomSales, Trbuy_sale_room, "1", &AppState::ReportModeBuySale)

#define YEARS ->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_PurchaseListMonth_Window) YEARS;
BENCHMARK(BM_PurchaseListMonth_CApi) YEARS;
BENCHMARK(BM_PurchaseListYear_Window) YEARS;
BENCHMARK(BM_PurchaseListYear_CApi) YEARS;
BENCHMARK(BM_AllIncomeMonth_Window) YEARS;
BENCHMARK(BM_AllIncomeMonth_CApi) YEARS;
BENCHMARK(BM_AllIncomeYear_Window) YEARS;
BENCHMARK(BM_AllIncomeYear_CApi) YEARS;
BENCHMARK(BM_RoomSalesMonth_Window) YEARS;
BENCHMARK(BM_RoomSalesMonth_CApi) YEARS;
BENCHMARK(BM_RoomSalesYear_Window) YEARS;
BENCHMARK(BM_RoomSalesYear_CApi) YEARS;

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
