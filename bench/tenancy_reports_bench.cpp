// The room usage history over one month and over every year of bills, and
// the unpaid-room list, each through its window's own code (offscreen)
// beside the same statements through the sqlite3 C API on the same file,
// over the generated folders of 500 rooms with 1, 3 and 10 years of bills.
// The _QtSql lines run the same statements through the program's connection
// without a window, reading every value: what the Qt SQLite driver itself
// costs beside the C API, apart from what the windows add.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/tenancy_reports_bench.
#include "bench_fixture.h"

#include "common/choice_group.h"
#include "platform/db.h"
#include "platform/thai_date_edit.h"
#include "platform/report_list_model.h"
#include "tenancy/tenancy_report_queries.h"
#include "tenancy/trep_no_paid.h"
#include "tenancy/trep_room_status.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

constexpr int kAllStates = 2;
constexpr int kByStayStart = 2;
constexpr int kByRoom = 0;

BenchFixture::Facts folder(const benchmark::State &state)
{
    return BenchFixture::dataFolder({500, 0, int(state.range(0))});
}

// A month inside every folder's billed years: its contracts' stays begin in it.
QDate monthStart(const BenchFixture::Facts &f) { return f.lastMonth.addMonths(-6); }
QDate monthEnd(const BenchFixture::Facts &f) { return monthStart(f).addMonths(1).addDays(-1); }
// The whole billed history: the earliest contract began up to eleven months
// before the first bill.
QDate historyStart(const BenchFixture::Facts &f) { return f.firstMonth.addYears(-1); }
QDate historyEnd(const BenchFixture::Facts &f) { return f.lastMonth.addMonths(1).addDays(-1); }

void closeAll()
{
    for (ChildWindow *w : WindowHost::openWindows())
        w->closeWindow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void roomUsageWindow(benchmark::State &state, QDate (*from)(const BenchFixture::Facts &),
                     QDate (*to)(const BenchFixture::Facts &))
{
    const BenchFixture::Facts f = folder(state);
    BenchFixture::pointApp(f);
    auto *w = openChild<Trep_room_status>();
    if (!w) {
        state.SkipWithError("window not opened");
        return;
    }
    w->RadioGroup1->setIndex(kAllStates);
    w->DateTimePicker1->setDate(from(f));
    w->DateTimePicker2->setDate(to(f));
    for (auto _ : state)
        w->ListRoomUsage();
    state.counters["rows"] = w->Query2->rowCount();
    state.counters["bills"] = f.bills;
    closeAll();
}

void roomUsageCApi(benchmark::State &state, QDate (*from)(const BenchFixture::Facts &),
                   QDate (*to)(const BenchFixture::Facts &))
{
    const BenchFixture::Facts f = folder(state);
    const BenchFixture::CApi c(f.dbFile);
    const TenancyReports::Statement st = TenancyReports::roomUsage(false, QString(), kAllStates, from(f), to(f), kByStayStart);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = c.run(st.sql, st.params);
    state.counters["rows"] = double(rows);
    state.counters["bills"] = f.bills;
}

// Every value of every row through a forward-only query of Db.
std::int64_t readAll(const Db &db, const TenancyReports::Statement &st)
{
    QSqlQuery q = db.exec(st.sql, st.params);
    const int columns = q.record().count();
    std::int64_t rows = 0;
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++rows;
    }
    return rows;
}

void roomUsageQtSql(benchmark::State &state, QDate (*from)(const BenchFixture::Facts &),
                    QDate (*to)(const BenchFixture::Facts &))
{
    const BenchFixture::Facts f = folder(state);
    Db db;
    db.open(f.dbFile);
    const TenancyReports::Statement st = TenancyReports::roomUsage(false, QString(), kAllStates, from(f), to(f), kByStayStart);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = readAll(db, st);
    state.counters["rows"] = double(rows);
}

void BM_RoomUsageMonth_Window(benchmark::State &state) { roomUsageWindow(state, monthStart, monthEnd); }
void BM_RoomUsageMonth_CApi(benchmark::State &state) { roomUsageCApi(state, monthStart, monthEnd); }
void BM_RoomUsageMonth_QtSql(benchmark::State &state) { roomUsageQtSql(state, monthStart, monthEnd); }
void BM_RoomUsageAllYears_Window(benchmark::State &state) { roomUsageWindow(state, historyStart, historyEnd); }
void BM_RoomUsageAllYears_CApi(benchmark::State &state) { roomUsageCApi(state, historyStart, historyEnd); }
void BM_RoomUsageAllYears_QtSql(benchmark::State &state) { roomUsageQtSql(state, historyStart, historyEnd); }

// "ประมวลผล": the unpaid bills, then the lines of the last one.
void BM_UnpaidRooms_Window(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    BenchFixture::pointApp(f);
    auto *w = openChild<Trep_no_paid>();
    if (!w) {
        state.SkipWithError("window not opened");
        return;
    }
    for (auto _ : state)
        w->SpeedButton3Click();
    state.counters["rows"] = w->Query1->rowCount();
    state.counters["lines"] = w->lineQuery->rowCount();
    closeAll();
}

// The last bill in room order, whose lines the window shows.
QString lastUnpaidBill(const BenchFixture::Facts &f)
{
    BenchFixture::pointApp(f);
    QString last;
    if (auto *w = openChild<Trep_no_paid>()) {
        w->SpeedButton3Click();
        last = w->shownBill();
        closeAll();
    }
    return last;
}

void BM_UnpaidRooms_QtSql(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    Db db;
    db.open(f.dbFile);
    const TenancyReports::Statement bills = TenancyReports::unpaidBills(kByRoom);
    const TenancyReports::Statement lines = TenancyReports::billLines(lastUnpaidBill(f));
    std::int64_t rows = 0;
    for (auto _ : state) {
        rows = readAll(db, bills);
        readAll(db, lines);
    }
    state.counters["rows"] = double(rows);
}

void BM_UnpaidRooms_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const BenchFixture::CApi c(f.dbFile);
    const TenancyReports::Statement bills = TenancyReports::unpaidBills(kByRoom);
    const TenancyReports::Statement lines = TenancyReports::billLines(lastUnpaidBill(f));
    std::int64_t rows = 0, lineRows = 0;
    for (auto _ : state) {
        rows = c.run(bills.sql, bills.params);
        lineRows = c.run(lines.sql, lines.params);
    }
    state.counters["rows"] = double(rows);
    state.counters["lines"] = double(lineRows);
}

#define YEARS ->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_RoomUsageMonth_Window) YEARS;
BENCHMARK(BM_RoomUsageMonth_CApi) YEARS;
BENCHMARK(BM_RoomUsageMonth_QtSql) YEARS;
BENCHMARK(BM_RoomUsageAllYears_Window) YEARS;
BENCHMARK(BM_RoomUsageAllYears_CApi) YEARS;
BENCHMARK(BM_RoomUsageAllYears_QtSql) YEARS;
BENCHMARK(BM_UnpaidRooms_Window) YEARS;
BENCHMARK(BM_UnpaidRooms_CApi) YEARS;
BENCHMARK(BM_UnpaidRooms_QtSql) YEARS;

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
