// The batch invoice printer over the generated folders of 500 rooms with 1,
// 3 and 10 years of bills (500 unpaid bills in each: the last month's):
// "ดำเนินการสร้างข้อมูล" (the list of unpaid bills) through the window
// beside the same statement through the sqlite3 C API (and through the
// program's reader without the window, _Rows, and through QtSql on the same
// connection, _QtSql), and the automatic
// run over the 500 bills into page models and into PDF files, with the
// pages and the invoices printed in a second of CPU time.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/batch_print_bench.
#include "bench_fixture.h"

#include "common/child_window.h"
#include "documents/tprint_recieve.h"
#include "documents/unpaid_bills.h"
#include "platform/db.h"
#include "platform/report/painter.h"
#include "platform/report/print_sink.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

BenchFixture::Facts folder(const benchmark::State &state)
{
    return BenchFixture::dataFolder({500, 0, int(state.range(0))});
}

// A printer that takes every page at once: it keeps nothing, or writes each
// invoice as a PDF file.
class BenchSink : public report::PrintSink {
public:
    explicit BenchSink(const QString &pdfFile = {}) : m_pdf(pdfFile) { report::PrintSink::install(this); }
    ~BenchSink() override { report::PrintSink::install(nullptr); }
    void submit(const report::PrintJobPtr &job) override
    {
        pages += job->model().pageCount();
        if (m_pdf.isEmpty() || report::writePdf(job->model(), m_pdf))
            job->markPrinted();
        job->release();
    }
    int pages = 0;

private:
    QString m_pdf;
};

Tprint_recieve *openWindow(benchmark::State &state, const BenchFixture::Facts &f)
{
    BenchFixture::pointApp(f);
    auto *w = openChild<Tprint_recieve>();
    if (!w)
        state.SkipWithError("window not opened");
    return w;
}

void BM_UnpaidList_Window(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    Tprint_recieve *w = openWindow(state, f);
    if (!w)
        return;
    for (auto _ : state)
        w->Button1Click();
    state.counters["rows"] = w->listedBills();
    state.counters["bills"] = f.bills;
    w->closeWindow();
}

void BM_UnpaidList_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const BenchFixture::CApi c(f.dbFile);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = c.run(UnpaidBills::listSql());
    state.counters["rows"] = double(rows);
    state.counters["bills"] = f.bills;
}

// The same statement through the program's connection without the window,
// reading every value: what the Qt SQLite driver itself costs.
void BM_UnpaidList_QtSql(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    Db db;
    db.open(f.dbFile);
    std::int64_t rows = 0;
    for (auto _ : state) {
        QSqlQuery q(db.handle());
        q.prepare(UnpaidBills::listSql());
        q.exec();
        rows = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0));
            benchmark::DoNotOptimize(q.value(1));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}

// The statement alone through the program's own reader (Db::rows), as the
// window reads it.
void BM_UnpaidList_Rows(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    Db db;
    db.open(f.dbFile);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = UnpaidBills::list(db).size();
    state.counters["rows"] = double(rows);
}

void autoRun(benchmark::State &state, bool pdf)
{
    const BenchFixture::Facts f = folder(state);
    Tprint_recieve *w = openWindow(state, f);
    if (!w)
        return;
    QTemporaryDir dir;
    BenchSink sink(pdf ? dir.filePath(QStringLiteral("invoice.pdf")) : QString());
    int invoices = 0, printed = 0;
    for (auto _ : state) {
        w->Button1Click();
        invoices = w->listedBills();
        printed += invoices;
        w->Button2Click();
        // The released invoice windows go as the program's loop would let them.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["invoices"] = invoices;
    state.counters["pages"] = double(sink.pages) / double(state.iterations());
    state.counters["pages_per_s"] = benchmark::Counter(double(sink.pages), benchmark::Counter::kIsRate);
    state.counters["invoices_per_s"] = benchmark::Counter(double(printed), benchmark::Counter::kIsRate);
    w->closeWindow();
}

void BM_AutoRun_PageModels(benchmark::State &state) { autoRun(state, false); }
void BM_AutoRun_Pdf(benchmark::State &state) { autoRun(state, true); }

BENCHMARK(BM_UnpaidList_Window)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpaidList_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpaidList_Rows)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpaidList_QtSql)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoRun_PageModels)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoRun_Pdf)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
