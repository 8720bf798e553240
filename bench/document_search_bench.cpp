// The document search page of the document window over the generated
// folders of 500 rooms with 1, 3 and 10 years of bills: its list of the
// VAT head's bills (every tenth room's, kind 2) by account state in room
// order, through the page itself (DocumentSearchPage::refresh, offscreen)
// beside the same statement through the sqlite3 C API on the same file, and
// beside the former statement that compared the first five characters of
// every number (_OldStatement_CApi).
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/document_search_bench.
#include "bench_fixture.h"

#include "common/document_numbers.h"
#include "documents/document_search_page.h"
#include "platform/db.h"
#include "platform/record_table_model.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

const QString kHead = QStringLiteral("SRVV2");
constexpr int kRoomOrder = 3;
// "ปิดบัญชีแล้ว", "ยังไม่ปิดบัญชี", "ทั้งหมด", as the page offers them.
const char *const kAccount[] = {"fg_clear = '0'", "fg_clear = '1'", "(fg_clear IS NULL OR fg_clear <> '3')"};

BenchFixture::Facts folder(const benchmark::State &state)
{
    return BenchFixture::dataFolder({500, 0, int(state.range(0))});
}

int account(const benchmark::State &state) { return int(state.range(1)); }

QString statement(const QString &headCondition, int accountChoice)
{
    return QStringLiteral("SELECT inv_no, inv_date, cust_name, accessory_no FROM invoice WHERE %1 AND %2"
                          " ORDER BY accessory_no, cust_name")
        .arg(headCondition, QLatin1String(kAccount[accountChoice]));
}

void BM_DocumentSearch_Page(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    BenchFixture::pointApp(f);
    Db db;
    db.open(f.dbFile);
    QWidget page;
    DocumentSearchPage search(&page, kRoomOrder);
    search.accountChoice->button(account(state))->setChecked(true);
    for (auto _ : state)
        search.refresh(db, QStringLiteral("invoice"), kHead);
    state.counters["rows"] = search.model->rowCount();
    state.counters["bills"] = f.bills;
}

void BM_DocumentSearch_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const BenchFixture::CApi c(f.dbFile);
    const QString sql = statement(DocumentNumbers::headCondition(), account(state));
    const QVariantMap values = DocumentNumbers::headValues(kHead);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = c.run(sql, values);
    state.counters["rows"] = double(rows);
    state.counters["bills"] = f.bills;
}

void BM_DocumentSearch_OldStatement_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const BenchFixture::CApi c(f.dbFile);
    const QString sql = statement(QStringLiteral("substr(inv_no, 1, 5) = :head"), account(state));
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = c.run(sql, {{QStringLiteral(":head"), kHead}});
    state.counters["rows"] = double(rows);
}

// Years by account state: closed, open, every bill.
void arguments(benchmark::internal::Benchmark *b)
{
    for (int accountChoice : {0, 1, 2})
        for (int years : {1, 3, 10})
            b->Args({years, accountChoice});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_DocumentSearch_Page)->Apply(arguments);
BENCHMARK(BM_DocumentSearch_CApi)->Apply(arguments);
BENCHMARK(BM_DocumentSearch_OldStatement_CApi)->Apply(arguments);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
