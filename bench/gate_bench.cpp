// The room status board's rebuild (ShowRooms over 500 rooms) and the gate
// log's list (ListPasses for one day and one month of passes in) over the
// generated folder with 10 years of bills and 1 or 2 years of gate passes,
// each beside the same statement through the sqlite3 C API in the same run.
// The counter "ratio" is our time over the C API's, both in CPU time of the
// thread; "list_only_us" is the gate log's passes as the print and the
// export take them (GateLog::listPasses), without the grid,
// "rows_only_us" the statement's rows alone through Db::rows; for the board
// "ours" is a tick that finds nothing changed, "changed_us" one after a room
// changed on another connection (the write's own time taken off).
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/gate_bench.
#include "bench_fixture.h"

#include "common/app_state.h"
#include "common/child_window.h"
#include "platform/db.h"
#include "platform/thai_date_edit.h"
#include "tenancy/gate_store.h"
#include "tenancy/tr_in_out.h"
#include "tenancy/ttable_status.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>

namespace {

using BenchFixture::Facts;

const QString kShowRooms = QStringLiteral(
    "SELECT acc_index, accessory_no, accessory_name, fg_use,"
    " CASE WHEN fg_use = '0' THEN :free ELSE :taken END AS status"
    " FROM accessory WHERE (fg_use IS NULL OR fg_use <> '2') ORDER BY accessory_name, acc_index");
const QString kPassesIn = QStringLiteral(
    "SELECT AUTO_NO, gate_id, cust_no, cust_name, time_in, time_out, room_no, fg_in_out, status FROM in_out"
    " WHERE time_in BETWEEN :mBegin AND :mEnd AND fg_in_out = '1' ORDER BY AUTO_NO");

Facts folder(benchmark::State &state)
{
    return BenchFixture::dataFolder({500, 0, 10, int(state.range(0))});
}

// CPU seconds of this thread: the machine may be busy with other work, and
// both sides run on this thread alone.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double seconds(const std::function<void()> &f, benchmark::IterationCount times)
{
    const double start = threadSeconds();
    for (benchmark::IterationCount i = 0; i < times; ++i)
        f();
    return threadSeconds() - start;
}

// Times ours in the benchmark's loop, then the yardstick as often, and
// reports both per run (thread CPU time) and their ratio.
void compare(benchmark::State &state, const std::function<void()> &ours, const std::function<void()> &yardstick)
{
    const double start = threadSeconds();
    for (auto _ : state)
        ours();
    const double oursS = threadSeconds() - start;
    const double capiS = seconds(yardstick, state.iterations());
    state.counters["ours_us"] = oursS * 1e6 / double(state.iterations());
    state.counters["capi_us"] = capiS * 1e6 / double(state.iterations());
    state.counters["ratio"] = oursS / capiS;
}

void BM_ShowRooms(benchmark::State &state)
{
    const Facts facts = folder(state);
    BenchFixture::pointApp(facts);
    App.RoomStatusFilter = QStringLiteral("2");
    auto *board = openChild<TTable_Status>();
    if (!board) {
        state.SkipWithError("no board");
        return;
    }
    board->Timer1->stop();
    BenchFixture::CApi c(facts.dbFile);
    const QVariantMap texts{{QStringLiteral(":free"), QStringLiteral("ว่าง")}, {QStringLiteral(":taken"), QStringLiteral("ไม่ว่าง")}};
    compare(state, [board] { board->ShowRooms(); }, [&] { benchmark::DoNotOptimize(c.run(kShowRooms, texts)); });
    const double rowsS = seconds([&] { benchmark::DoNotOptimize(board->Database1.rows(kShowRooms, texts)); }, state.iterations());
    state.counters["rows_only_us"] = rowsS * 1e6 / double(state.iterations());
    // A tick that finds a room changed rebuilds the grid: every other
    // iteration a room is let or freed on another connection.
    Db other;
    other.open(facts.dbFile);
    int flip = 0;
    const double changedS = seconds([&] {
        other.exec(QStringLiteral("UPDATE accessory SET fg_use = :f WHERE acc_index = 1"),
                   {{QStringLiteral(":f"), (++flip % 2) ? QStringLiteral("0") : QStringLiteral("1")}});
        board->ShowRooms();
    }, state.iterations());
    const double writeS = seconds([&] {
        other.exec(QStringLiteral("UPDATE accessory SET fg_use = :f WHERE acc_index = 1"),
                   {{QStringLiteral(":f"), (++flip % 2) ? QStringLiteral("0") : QStringLiteral("1")}});
    }, state.iterations());
    state.counters["changed_us"] = (changedS - writeS) * 1e6 / double(state.iterations());
    state.counters["rooms"] = board->roomModel->rowCount();
    state.counters["passes"] = facts.passes;
    board->closeWindow();
}
BENCHMARK(BM_ShowRooms)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One day (spanDays 1) or one month (spanDays 30) of passes in, ending at
// the middle of last month, so that both folders hold it.
void listPasses(benchmark::State &state, int spanDays)
{
    const Facts facts = folder(state);
    BenchFixture::pointApp(facts);
    auto *log = openChild<Tr_in_out>();
    if (!log) {
        state.SkipWithError("no gate log");
        return;
    }
    const QDate today = QDate::currentDate();
    const QDate last = QDate(today.year(), today.month(), 1).addMonths(-1).addDays(14);
    log->Picker1->setDate(last.addDays(1 - spanDays));
    log->Picker2->setDate(last);
    const QVariantMap range{{QStringLiteral(":mBegin"), GateStore::momentText(log->rangeBegin())},
                            {QStringLiteral(":mEnd"), GateStore::momentText(log->rangeEnd())}};
    BenchFixture::CApi c(facts.dbFile);
    compare(state, [log] { log->ListPasses(); }, [&] { benchmark::DoNotOptimize(c.run(kPassesIn, range)); });
    // The list alone, without the grid: where our time goes.
    const double storeS = seconds([&] {
        benchmark::DoNotOptimize(GateLog::listPasses(log->Database1, log->rangeBegin(), log->rangeEnd(), true));
    }, state.iterations());
    state.counters["list_only_us"] = storeS * 1e6 / double(state.iterations());
    // The rows alone through the program's reader, before the gate log's own structures.
    const double rowsS = seconds([&] { benchmark::DoNotOptimize(log->Database1.rows(kPassesIn, range)); }, state.iterations());
    state.counters["rows_only_us"] = rowsS * 1e6 / double(state.iterations());
    state.counters["listed"] = log->passModel->rowCount();
    state.counters["passes"] = facts.passes;
    log->closeWindow();
}

void BM_ListPasses_Day(benchmark::State &state) { listPasses(state, 1); }
BENCHMARK(BM_ListPasses_Day)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ListPasses_Month(benchmark::State &state) { listPasses(state, 30); }
BENCHMARK(BM_ListPasses_Month)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
