// Creditor billing over the generated data folders (500 rooms, 1, 3 and 10
// years of bills and of monthly purchases from a few suppliers):
// "ประมวลผล" for one due month, that is LoadBillGroups (the groups with
// their totals, the first group's purchases and its payment record). It is
// timed through the creditor billing store on the program's connection and
// through the window's own handler, beside the same statements through the
// sqlite3 C API in the same run. The times should not grow with the years:
// the listing reads through the index on the key's period.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/creditor_billing_bench.
#include "bench_fixture.h"

#include "purchasing/creditor_billing_store.h"
#include "purchasing/tr_bill.h"

#include <benchmark/benchmark.h>

namespace {

// The month before the last billed one, whose purchases of the months
// before fall due in it.
struct Month {
    BenchFixture::Facts facts;
    QString year, month, period;
    CreditorBillingStore::Group first;   // the first listed group
    int groups = 0;
    std::int64_t purchases = 0;          // rows of order0
};

Month monthOf(int years)
{
    Month m;
    m.facts = BenchFixture::dataFolder({500, 0, years});
    const QDate due = m.facts.lastMonth.addMonths(-1);
    m.year = QString::number(due.year() + 543);
    m.month = QStringLiteral("%1").arg(due.month(), 2, 10, QLatin1Char('0'));
    m.period = CreditorBillingStore::periodKey(m.year, m.month);
    Db db;
    if (db.open(m.facts.dbFile)) {
        const DbRows groups = CreditorBillingStore::groups(db, m.period);
        m.groups = int(groups.size());
        if (!groups.isEmpty())
            m.first = CreditorBillingStore::groupOf(groups.row(0));
        m.purchases = db.scalar(QStringLiteral("SELECT count(*) FROM order0")).toLongLong();
    }
    return m;
}

void report(benchmark::State &state, const Month &m)
{
    state.counters["purchases"] = double(m.purchases);
    state.counters["groups"] = m.groups;
}

void BM_LoadBillGroups_Store(benchmark::State &state)
{
    const Month m = monthOf(int(state.range(0)));
    Db db;
    if (!db.open(m.facts.dbFile) || m.groups == 0) {
        state.SkipWithError("no groups");
        return;
    }
    qsizetype rows = 0;
    for (auto _ : state) {
        const DbRows groups = CreditorBillingStore::groups(db, m.period);
        benchmark::DoNotOptimize(CreditorBillingStore::groupsTotal(groups));
        const CreditorBillingStore::Group first = CreditorBillingStore::groupOf(groups.row(0));
        const DbRows payment = CreditorBillingStore::paymentRecord(db, first.billingKey);
        const DbRows documents = CreditorBillingStore::documents(db, first);
        rows = groups.size() + payment.size() + documents.size();
    }
    report(state, m);
    state.counters["rows"] = double(rows);
}

void BM_LoadBillGroups_CApi(benchmark::State &state)
{
    const Month m = monthOf(int(state.range(0)));
    BenchFixture::CApi c(m.facts.dbFile);
    const QVariantMap period = CreditorBillingStore::parameters(m.period);
    const QVariantMap group = CreditorBillingStore::parameters(m.first);
    const QVariantMap key{{QStringLiteral(":p_bill"), m.first.billingKey}};
    std::int64_t rows = 0;
    for (auto _ : state) {
        rows = c.run(CreditorBillingStore::groupsStatement(), period);
        rows += c.run(CreditorBillingStore::paymentStatement(), key);
        rows += c.run(CreditorBillingStore::documentsStatement(), group);
    }
    report(state, m);
    state.counters["rows"] = double(rows);
}

void BM_LoadBillGroups_Window(benchmark::State &state)
{
    const Month m = monthOf(int(state.range(0)));
    BenchFixture::pointApp(m.facts);
    TR_Bill *w = openChild<TR_Bill>();
    if (!w) {
        state.SkipWithError("no window");
        return;
    }
    w->ComboBox1->setEditText(m.month);
    w->ComboBox2->setEditText(m.year);
    w->SpeedButton2Click();
    if (w->groupRows().isEmpty()) {
        state.SkipWithError("no groups");
        w->closeWindow();
        return;
    }
    for (auto _ : state)
        w->SpeedButton2Click();
    report(state, m);
    w->closeWindow();
}

BENCHMARK(BM_LoadBillGroups_Store)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadBillGroups_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadBillGroups_Window)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
