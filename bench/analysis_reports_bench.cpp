// The stock card of one product over one month, the sales history of one
// month and of one year, and the sales tax report of one month, each through
// its window's own code (offscreen) beside the same statements through the
// sqlite3 C API on the same file, over the generated folders of 500 rooms
// with 1, 3 and 10 years of bills and purchases.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/analysis_reports_bench.
#include "bench_fixture.h"

#include "common/choice_group.h"
#include "platform/report_list_model.h"
#include "platform/thai_date_edit.h"
#include "reports/tax_window.h"
#include "reports/trep_history_pro.h"
#include "reports/trstock_card.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

// A stock-tracked product every month sells and buys.
const QString kProduct = QStringLiteral("P001");

// The years come from the benchmark's argument, so the Arg(3) in YEARS asks for {500, 0, 3}.
BenchFixture::Facts folder(const benchmark::State &state)
{
    return BenchFixture::dataFolder({500, 0, int(state.range(0))});
}

// A month inside every folder's billed years, and the year up to its end.
QDate monthStart(const BenchFixture::Facts &f) { return f.lastMonth.addMonths(-6); }
// Stepping to the next month and back one day finds the last day whatever the month's length. With
// a lastMonth of 1 August 2024, monthStart is 1 February and this gives 29 February 2024.
QDate monthEnd(const BenchFixture::Facts &f) { return monthStart(f).addMonths(1).addDays(-1); }
// The day is added before the year is taken off, so the range holds twelve whole months: 29
// February 2024 becomes 1 March 2024, then 1 March 2023. Taking the year off first would land on
// 28 February 2023.
QDate yearStart(const BenchFixture::Facts &f) { return monthEnd(f).addDays(1).addYears(-1); }

// The date as eight digits with the Buddhist year, so 1 February 2024 gives "25670201". With year,
// month and day in that order and at fixed width, comparing such keys as text also compares the
// dates.
QString key(const QDate &d) { return d.toString(QStringLiteral("yyyyMMdd")).replace(0, 4, QString::number(d.year() + 543)); }

void closeAll()
{
    for (ChildWindow *w : WindowHost::openWindows())
        w->closeWindow();
    // A null receiver carries out every deletion that deleteLater has queued in this thread, so a
    // closed window need not wait for an event loop and does not linger into the next benchmark.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_StockCardMonth_Window(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    BenchFixture::pointApp(f);
    auto *w = openChild<TrStock_Card>();
    if (!w) {
        state.SkipWithError("window not opened");
        return;
    }
    // BuildStockCard takes no arguments, so the period and the product must be in the controls
    // before the loop starts. Filling them here also keeps that work out of the timing.
    w->Picker1->setDate(monthStart(f));
    w->Picker2->setDate(monthEnd(f));
    w->ComboBox1->setEditText(kProduct);
    for (auto _ : state)
        w->BuildStockCard();
    state.counters["rows"] = w->Query1->rowCount();
    state.counters["opening"] = w->openingBalance();
    closeAll();
}

void BM_StockCardMonth_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const BenchFixture::CApi c(f.dbFile);
    // Set before the scratch table is made, because SQLite drops existing temporary tables when
    // this setting changes.
    c.exec("PRAGMA temp_store = MEMORY");
    const ReportQuery opening = TrStock_Card::openingQuery(kProduct, key(monthStart(f)));
    const ReportQuery period = TrStock_Card::periodInsert(kProduct, key(monthStart(f)), key(monthEnd(f)));
    const QByteArray create = TrStock_Card::scratchTableSql().toUtf8();
    const QString listing = TrStock_Card::listingSql();
    std::int64_t rows = 0;
    for (auto _ : state) {
        c.run(opening.sql, opening.params);
        // A temporary table lives as long as its connection, so the one from the previous
        // iteration is still there. IF EXISTS covers the first iteration.
        c.exec("DROP TABLE IF EXISTS temp.stock");
        c.exec(create.constData());
        c.run(period.sql, period.params);
        rows = c.run(listing);
    }
    state.counters["rows"] = double(rows);
}

// Only the start of the period varies: from is monthStart or yearStart, and the end is monthEnd
// for both. The window stays open on return and the caller has to close it.
Trep_history_pro *salesHistory(const BenchFixture::Facts &f, QDate (*from)(const BenchFixture::Facts &))
{
    BenchFixture::pointApp(f);
    auto *w = openChild<Trep_history_pro>();
    if (!w)
        return nullptr;
    w->group1->setIndex(1);
    w->Picker1->setDate(from(f));
    w->Picker2->setDate(monthEnd(f));
    return w;
}

void historyWindow(benchmark::State &state, QDate (*from)(const BenchFixture::Facts &))
{
    const BenchFixture::Facts f = folder(state);
    Trep_history_pro *w = salesHistory(f, from);
    if (!w) {
        state.SkipWithError("window not opened");
        return;
    }
    for (auto _ : state)
        w->RunHistory();
    state.counters["rows"] = w->Query1->rowCount();
    closeAll();
}

// The statement a window runs, through the C API on the same file.
void runCApi(benchmark::State &state, const BenchFixture::Facts &f, const ReportQuery &q)
{
    // The query was built before this call, so the window has done its part and can go before the
    // second connection opens.
    closeAll();
    const BenchFixture::CApi c(f.dbFile);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = c.run(q.sql, q.params);
    state.counters["rows"] = double(rows);
}

void historyCApi(benchmark::State &state, QDate (*from)(const BenchFixture::Facts &))
{
    const BenchFixture::Facts f = folder(state);
    Trep_history_pro *w = salesHistory(f, from);
    runCApi(state, f, w ? w->QueryHistory() : ReportQuery());
}

void BM_SalesHistoryMonth_Window(benchmark::State &state) { historyWindow(state, monthStart); }
void BM_SalesHistoryMonth_CApi(benchmark::State &state) { historyCApi(state, monthStart); }
void BM_SalesHistoryYear_Window(benchmark::State &state) { historyWindow(state, yearStart); }
void BM_SalesHistoryYear_CApi(benchmark::State &state) { historyCApi(state, yearStart); }

TsTax *salesTax(const BenchFixture::Facts &f)
{
    BenchFixture::pointApp(f);
    auto *w = openChild<TsTax>();
    if (!w)
        return nullptr;
    const QDate m = monthStart(f);
    // The month is padded to two digits and the year is Buddhist: February 2024 is entered as "02"
    // and "2567".
    w->ComboBox1->setEditText(QStringLiteral("%1").arg(m.month(), 2, 10, QLatin1Char('0')));
    w->ComboBox2->setEditText(QString::number(m.year() + 543));
    return w;
}

void BM_SalesTaxMonth_Window(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    TsTax *w = salesTax(f);
    if (!w) {
        state.SkipWithError("window not opened");
        return;
    }
    for (auto _ : state)
        w->SpeedButton2Click();
    state.counters["rows"] = w->Query1->rowCount();
    closeAll();
}

void BM_SalesTaxMonth_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    TsTax *w = salesTax(f);
    runCApi(state, f, w ? w->monthQuery() : ReportQuery());
}

// Expands to calls chained onto BENCHMARK(...), which is why the semicolon stands at each use.
// Every Arg is a run of its own, read back in folder() through state.range(0).
#define YEARS ->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_StockCardMonth_Window) YEARS;
BENCHMARK(BM_StockCardMonth_CApi) YEARS;
BENCHMARK(BM_SalesHistoryMonth_Window) YEARS;
BENCHMARK(BM_SalesHistoryMonth_CApi) YEARS;
BENCHMARK(BM_SalesHistoryYear_Window) YEARS;
BENCHMARK(BM_SalesHistoryYear_CApi) YEARS;
BENCHMARK(BM_SalesTaxMonth_Window) YEARS;
BENCHMARK(BM_SalesTaxMonth_CApi) YEARS;

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
