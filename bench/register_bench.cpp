// The registers at two sizes of the shared bench data folder (5,000 and
// 50,000 customers with 500 and 5,000 rooms): the customer register's open,
// refresh, search panel, search by name, add with save and edit with save,
// and the room register's open and save, each through the windows' own code
// (offscreen), beside the same statements through the sqlite3 C API on the
// same file. Writes go to a copy of the folder's file, so the cached folder
// stays as generated.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/register_bench.
// Each pair reads  BM_<step>_Window/<size>  against  BM_<step>_CApi/<size>;
// size 0 is the small folder, 1 the large one.
#include "bench_fixture.h"

#include "common/app_state.h"
#include "common/child_window.h"
#include "platform/password_hash.h"
#include "registers/tref_cust_sql.h"
#include "tenancy/tref_accessory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <sqlite3.h>

namespace {

using BenchFixture::CApi;
using BenchFixture::Facts;

// Indexed by the benchmark argument, so only 0 and 1 are valid. Each entry gives rooms, customers
// and years of bills; the years are 0 because the registers are measured on their own tables.
const BenchFixture::Params kSizes[] = {{500, 5000, 0}, {5000, 50000, 0}};

// The save benchmarks cut this text at " ORDER BY" and append a WHERE clause to read one row back.
// The clause therefore has to stay last and occur only once.
const QString kCustomerList = QStringLiteral(
    "SELECT cust_no, cust_name, cust_card, cust_birth, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax,"
    " cust_email, cust_cre, cust_disc, cust_group, cust_com FROM customer ORDER BY cust_no");
const QString kSearchGrid = QStringLiteral("SELECT cust_no, cust_name FROM customer ORDER BY cust_name");
// Cut at " ORDER BY" by BM_RoomSave_CApi in the same way. The photo name is put together in SQL:
// room 101 gives 101.jpg.
const QString kRoomList = QStringLiteral(
    "SELECT acc_index, accessory_no, accessory_name, acc_price1, tax_rate, accessory_no || '.jpg' AS photo_file,"
    " fg_use, acc_price2, acc_price3, acc_price4, acc_price5 FROM accessory ORDER BY acc_index");

// The generated folder of a size, or a private copy of its file to write to.
struct Folder {
    // The order matters: facts come first, a writable folder then redirects them to its copy, and
    // only then is the application pointed at them. Pointed any earlier, the windows would write
    // to the shared folder.
    explicit Folder(int size, bool writable)
    {
        facts = BenchFixture::dataFolder(kSizes[size]);
        if (writable) {
            // QTemporaryDir deletes its directory when it is destroyed, so the copy lives as long
            // as this Folder. The benchmarks declare the Folder before their CApi, so the
            // connection is closed before the file goes.
            copy = std::make_unique<QTemporaryDir>();
            const QString file = QDir(copy->path()).filePath(QStringLiteral("data.abs"));
            QFile::copy(facts.dbFile, file);
            facts.folder = copy->path() + QLatin1Char('/');
            facts.dbFile = file;
        }
        BenchFixture::pointApp(facts);
    }
    Facts facts;
    std::unique_ptr<QTemporaryDir> copy;
};

// Qt destroys an object released with deleteLater only when its DeferredDelete event is handled.
// No event loop runs between iterations, so the events are sent by hand; otherwise closed windows
// would pile up over a run.
void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void closeWindow(ChildWindow *w)
{
    w->closeWindow();
    settle();
}

// The customer count comes from the facts of the folder in use and the room count from the size
// table, so state must carry the size as its first argument.
void label(benchmark::State &state, const Folder &f)
{
    state.counters["customers"] = f.facts.customers;
    state.counters["rooms"] = kSizes[state.range(0)].rooms;
}

// The name of the customer in the middle of the list.
QString middleName(const CApi &c, const Facts &f)
{
    // With 5,000 customers the offset is 2,500, which is the 2,501st row by number. If there is no
    // row, the name stays empty.
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(c.handle(), "SELECT cust_name FROM customer ORDER BY cust_no LIMIT 1 OFFSET ?", -1, &stmt, nullptr);
    sqlite3_bind_int(stmt, 1, f.customers / 2);
    QString name;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    // The text pointer belongs to the statement and is no longer valid after this call, so the
    // name has been copied into a QString beforehand.
    sqlite3_finalize(stmt);
    return name;
}

// --- customer register: open

void BM_CustOpen_Window(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    // Each iteration opens a new window, which takes in building it as well as loading the list.
    // Closing and destroying it are paused out of the time.
    for (auto _ : state) {
        auto *w = openChild<TRef_Cust_Sql>();
        benchmark::DoNotOptimize(w->rowCount());
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
    label(state, f);
}

void BM_CustOpen_CApi(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    CApi c(f.facts.dbFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.run(kCustomerList));
    label(state, f);
}

// --- refresh

void BM_CustRefresh_Window(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    auto *w = openChild<TRef_Cust_Sql>();
    // Puts the current row in the middle of the list, so the timed refreshes do not start from the
    // first row.
    w->setCurrentRow(w->rowCount() / 2);
    for (auto _ : state)
        w->refreshClick();
    label(state, f);
    closeWindow(w);
}

// A refresh reads the whole list again, so its yardstick is the same statement as for the open.
// The call sets up its own folder and counters.
void BM_CustRefresh_CApi(benchmark::State &state) { BM_CustOpen_CApi(state); }

// --- the search panel, opened on the name order

void BM_CustSearchPanel_Window(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    auto *w = openChild<TRef_Cust_Sql>();
    for (auto _ : state) {
        w->searchClick();
        // The panel is closed again outside the measured time, so every searchClick starts from a
        // closed panel.
        state.PauseTiming();
        w->searchBackClick();
        state.ResumeTiming();
    }
    label(state, f);
    closeWindow(w);
}

void BM_CustSearchPanel_CApi(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    CApi c(f.facts.dbFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.run(kSearchGrid));
    label(state, f);
}

// --- search by name: the typed beginning of a name located in the list
// (no statement: the list is in memory; the yardstick is the indexed
// lookup of the same name).

void BM_CustSearchByName_Window(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    auto *w = openChild<TRef_Cust_Sql>();
    w->searchClick();
    // Takes the name from the middle row of the list after the panel is opened, so the search has
    // a known target well away from the start.
    const QString name = w->listModel()->value(w->rowCount() / 2, w->listModel()->columnOf(QStringLiteral("cust_name"))).toString();
    w->searchText->setText(name);
    for (auto _ : state)
        w->searchConfirm();
    // Checked once, after the loop, so that a search that finds nothing is not reported as a fast
    // one. Names are compared rather than rows, so another customer of the same name also passes.
    if (w->currentText(QStringLiteral("cust_name")) != name)
        state.SkipWithError("name not located");
    label(state, f);
    closeWindow(w);
}

// A beginning no name has: the whole name column is looked through.
void BM_CustSearchMissing_Window(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    auto *w = openChild<TRef_Cust_Sql>();
    w->searchClick();
    w->searchText->setText(QStringLiteral("ไม่มีชื่อนี้"));
    for (auto _ : state)
        w->searchConfirm();
    label(state, f);
    closeWindow(w);
}

void BM_CustSearchByName_CApi(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    CApi c(f.facts.dbFile);
    // The name is looked up once, before the loop. The timed query then takes the first name at or
    // after it and stops at one row.
    const QVariantMap p{{QStringLiteral(":n"), middleName(c, f.facts)}};
    for (auto _ : state)
        benchmark::DoNotOptimize(c.run(QStringLiteral("SELECT * FROM customer WHERE cust_name >= :n ORDER BY cust_name LIMIT 1"), p));
    label(state, f);
}

// --- add with save (the password box emptied: the hash is timed apart)

void BM_CustAddSave_Window(benchmark::State &state)
{
    Folder f(int(state.range(0)), true);
    auto *w = openChild<TRef_Cust_Sql>();
    // The row count before the first save is the base for the check after the loop: 5,000
    // customers and 40 iterations must end at 5,040. The added customers stay in the list, so it
    // grows by one with each iteration.
    const int before = w->rowCount();
    int n = 0;
    for (auto _ : state) {
        w->addClick();
        w->passEdit->clear();
        w->nameEdit->setText(QStringLiteral("ลูกค้าใหม่ %1").arg(++n));
        w->Button8Click();
    }
    // A refused save would leave the window in its edit state or the list short of a row. Either
    // one turns the run into an error instead of a time.
    if (w->isEditState() || w->rowCount() != before + n)
        state.SkipWithError("save refused");
    label(state, f);
    closeWindow(w);
}

void BM_CustAddSave_CApi(benchmark::State &state)
{
    Folder f(int(state.range(0)), true);
    CApi c(f.facts.dbFile);
    int n = 0;
    for (auto _ : state) {
        // Pads the counter to six digits, so the first code is B000001. The letter keeps the new
        // codes out of the query for the highest number, which looks at codes made of digits only.
        const QString code = QStringLiteral("B%1").arg(++n, 6, 10, QLatin1Char('0'));
        c.run(QStringLiteral("SELECT MAX(CAST(cust_no AS INTEGER)) FROM customer"
                             " WHERE cust_no <> '' AND cust_no NOT GLOB '*[^0-9]*'"));
        // Looks for the code in use already, ignoring upper and lower case for ASCII letters, as
        // b000001 and B000001 would count as one code.
        c.run(QStringLiteral("SELECT count(*) FROM customer WHERE cust_no = :p COLLATE NOCASE"), {{":p", code}});
        c.run(QStringLiteral("INSERT INTO customer (cust_no, cust_card, cust_name, cust_pass, cust_add1, cust_add2,"
                             " cust_add4, cust_zip, cust_tel, cust_fax, cust_email, cust_cre, cust_disc, cust_group,"
                             " cust_com) VALUES (:p, '', :n, '', '', '', '', '', '', '', '', 'สด', 0, '', 0)"),
              {{":p", code}, {":n", QStringLiteral("ลูกค้าใหม่ %1").arg(n)}});
        // Reads back the new row alone with the list's own columns: the text is cut before ORDER
        // BY and given a WHERE on the code.
        c.run(kCustomerList.left(kCustomerList.indexOf(QStringLiteral(" ORDER BY"))) + QStringLiteral(" WHERE cust_no = :p"),
              {{":p", code}});
    }
    label(state, f);
}

// --- edit with save

void BM_CustEditSave_Window(benchmark::State &state)
{
    Folder f(int(state.range(0)), true);
    auto *w = openChild<TRef_Cust_Sql>();
    // The same middle customer is edited in every iteration, so the list keeps its length.
    w->setCurrentRow(w->rowCount() / 2);
    int n = 0;
    for (auto _ : state) {
        w->editClick();
        // The number changes each time, 081, then 082, so no save writes the value that is already
        // stored.
        w->telEdit->setText(QStringLiteral("08%1").arg(++n));
        w->Button8Click();
    }
    if (w->isEditState())
        state.SkipWithError("save refused");
    label(state, f);
    closeWindow(w);
}

void BM_CustEditSave_CApi(benchmark::State &state)
{
    Folder f(int(state.range(0)), true);
    CApi c(f.facts.dbFile);
    // Half the customer count, padded to seven digits: 5,000 customers give 0002500. It has to
    // match a generated number, because an UPDATE that finds no row is not an error in SQLite and
    // would still be timed.
    const QString code = QStringLiteral("%1").arg(f.facts.customers / 2, 7, 10, QLatin1Char('0'));
    int n = 0;
    for (auto _ : state) {
        c.run(QStringLiteral("UPDATE customer SET cust_no = :p, cust_card = '', cust_name = 'x', cust_add1 = '',"
                             " cust_add2 = '', cust_add4 = '', cust_zip = '', cust_tel = :t, cust_fax = '',"
                             " cust_email = '', cust_cre = 'สด', cust_disc = 0, cust_group = '', cust_com = 0"
                             " WHERE cust_no = :p"),
              {{":p", code}, {":t", QStringLiteral("08%1").arg(++n)}});
        c.run(kCustomerList.left(kCustomerList.indexOf(QStringLiteral(" ORDER BY"))) + QStringLiteral(" WHERE cust_no = :p"),
              {{":p", code}});
    }
    label(state, f);
}

// --- the password hash a save with a password adds

void BM_PasswordHash(benchmark::State &state)
{
    // Needs no folder and no window, so it has no size argument and sets no counters.
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswordHash::hash(QStringLiteral("1234567")));
}

// --- room register

void BM_RoomOpen_Window(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    // As with the customer register, building the window and loading its list are timed together,
    // and closing it is not.
    for (auto _ : state) {
        auto *w = openChild<TRef_Accessory>();
        benchmark::DoNotOptimize(w->rowCount());
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
    label(state, f);
}

void BM_RoomOpen_CApi(benchmark::State &state)
{
    Folder f(int(state.range(0)), false);
    CApi c(f.facts.dbFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.run(kRoomList));
    label(state, f);
}

void BM_RoomSave_Window(benchmark::State &state)
{
    Folder f(int(state.range(0)), true);
    auto *w = openChild<TRef_Accessory>();
    // Every save goes to the room in the middle of the list, and the changing name gives each one
    // something to store.
    w->setCurrentRow(w->rowCount() / 2);
    int n = 0;
    for (auto _ : state) {
        w->SpeedButton3Click();
        w->nameEdit->setText(QStringLiteral("ห้อง %1").arg(++n));
        w->Button8Click();
    }
    if (w->isEditState())
        state.SkipWithError("save refused");
    label(state, f);
    closeWindow(w);
}

void BM_RoomSave_CApi(benchmark::State &state)
{
    Folder f(int(state.range(0)), true);
    CApi c(f.facts.dbFile);
    // Half the room count: 250 in the small folder, 2,500 in the large one. The row is matched on
    // acc_index, the column the list is sorted by.
    const int index = kSizes[state.range(0)].rooms / 2;
    int n = 0;
    for (auto _ : state) {
        // Tax rate and price are set to themselves, so they take part in the statement while
        // keeping their values; only the name changes.
        c.run(QStringLiteral("UPDATE accessory SET accessory_name = :n, tax_rate = tax_rate, acc_price1 = acc_price1"
                             " WHERE acc_index = :i"),
              {{":n", QStringLiteral("ห้อง %1").arg(++n)}, {":i", index}});
        c.run(kRoomList.left(kRoomList.indexOf(QStringLiteral(" ORDER BY"))) + QStringLiteral(" WHERE acc_index = :i"),
              {{":i", index}});
    }
    label(state, f);
}

// The arguments are positions in kSizes. The macro begins with an arrow because BENCHMARK yields a
// pointer, on which the calls are chained.
#define SIZES ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_CustOpen_Window) SIZES;
BENCHMARK(BM_CustOpen_CApi) SIZES;
BENCHMARK(BM_CustRefresh_Window) SIZES;
BENCHMARK(BM_CustRefresh_CApi) SIZES;
BENCHMARK(BM_CustSearchPanel_Window) SIZES;
BENCHMARK(BM_CustSearchPanel_CApi) SIZES;
BENCHMARK(BM_CustSearchByName_Window) SIZES;
BENCHMARK(BM_CustSearchByName_CApi) SIZES;
BENCHMARK(BM_CustSearchMissing_Window) SIZES;
BENCHMARK(BM_CustAddSave_Window) SIZES;
BENCHMARK(BM_CustAddSave_CApi) SIZES;
BENCHMARK(BM_CustEditSave_Window) SIZES;
BENCHMARK(BM_CustEditSave_CApi) SIZES;
BENCHMARK(BM_PasswordHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomOpen_Window) SIZES;
BENCHMARK(BM_RoomOpen_CApi) SIZES;
BENCHMARK(BM_RoomSave_Window) SIZES;
BENCHMARK(BM_RoomSave_CApi) SIZES;

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
