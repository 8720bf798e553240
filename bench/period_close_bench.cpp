// The period close over a fresh copy of the generated folders of 500 rooms
// with 1, 3 and 10 years of bills and monthly purchases, through the
// window's store beside the same statements through the sqlite3 C API. The
// whole close runs inside one write transaction, so each time is also how
// long the other workstations wait for the file.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/period_close_bench.
#include "bench_fixture.h"

#include "app/period_close_store.h"
#include "common/document_totals.h"
#include "common/stock_on_hand.h"
#include "platform/db.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Both sides write this document number and day, so their rows match; the day is
// day/month/Buddhist year, 15 March 2024.
const QString kNumber = QStringLiteral("MOUI3000001");
const QString kToday = QStringLiteral("15/03/2567");

BenchFixture::Facts folder(const benchmark::State &state)
{
    return BenchFixture::dataFolder({500, 0, int(state.range(0))});
}

// A copy of the folder's file that the run may change, made outside the timing.
QString freshCopy(benchmark::State &state, const BenchFixture::Facts &f, const QTemporaryDir &dir)
{
    // The copy takes longer the more years the folder holds, so it is kept out of the measured
    // time.
    state.PauseTiming();
    const QString copy = dir.filePath(QStringLiteral("data.abs"));
    // QFile::copy does not overwrite an existing target, so the previous iteration's changed file
    // has to go first.
    QFile::remove(copy);
    if (!QFile::copy(f.dbFile, copy))
        state.SkipWithError("copy failed");
    state.ResumeTiming();
    return copy;
}

// Opening and closing the connection are timed along with the close itself; only freshCopy is left
// out. Each iteration needs its own copy, because a close empties the bills it works on.
void BM_PeriodClose_Store(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    QTemporaryDir dir;
    for (auto _ : state) {
        const QString copy = freshCopy(state, f, dir);
        Db db;
        db.open(copy);
        PeriodClose::close(db, {kNumber, QStringLiteral("0"), QStringLiteral("0"), kToday});
        // Releases the file before the next iteration's freshCopy replaces it.
        db.close();
    }
    state.counters["bills"] = f.bills;
    state.counters["lines"] = f.lines;
}

// The same statements, each value read by its type, the lines' tax by the
// same rule.
void BM_PeriodClose_CApi(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    QTemporaryDir dir;
    // The quantity carried over is the stored total plus the movement. Without COALESCE a NULL
    // pro_total would make the whole sum NULL, which sqlite3_column_double reads as 0.
    const QString carry = QStringLiteral("COALESCE(p.pro_total, 0) + ") + StockMovementSql(QStringLiteral("p.pro_no"));
    const QByteArray select = QStringLiteral("SELECT p.pro_no, p.pro_name, p.pro_unit, p.pro_bprice, p.tax_rate,"
                                             " p.cut_stock, %1 FROM product p ORDER BY p.pro_no")
                                  .arg(carry)
                                  .toUtf8();
    for (auto _ : state) {
        const QString copy = freshCopy(state, f, dir);
        const BenchFixture::CApi c(copy);
        // Takes the write lock before the first read, so no other connection can change the stock
        // between the select and the deletes.
        c.exec("BEGIN IMMEDIATE");
        struct Line {
            QByteArray no, name, unit, cut;
            double price, rate, qty;
        };
        // All products are read into memory before anything is changed, since the select needs
        // pro_total as it was before the reset below.
        std::vector<Line> lines;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(c.handle(), select.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // SQLite's text pointer is good only until the next step, so the bytes are copied. A
            // NULL column becomes an empty array and is later written as empty text, not NULL.
            auto text = [st](int i) { return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, i))); };
            lines.push_back({text(0), text(1), text(2), text(5), sqlite3_column_double(st, 3),
                             sqlite3_column_double(st, 4), sqlite3_column_double(st, 6)});
        }
        sqlite3_finalize(st);
        c.exec("DELETE FROM order0");
        // Rows whose auto is NULL or not above 0 stay. The WHERE also keeps SQLite from clearing
        // the table in one go, so rows are deleted one by one.
        c.exec("DELETE FROM order1 WHERE auto > 0");
        c.exec("DELETE FROM invoice");
        c.exec("DELETE FROM invoice1 WHERE auto > 0");
        c.exec("UPDATE que SET que_ord_n = '', que_ord_v = '', que_inv_n = '', que_inv_v = '' WHERE que_srv_n = 0");
        // Has to follow the deletes, which would remove it too. The lines below join it through
        // the same inv_no.
        c.run(QStringLiteral("INSERT INTO order0 (inv_no, of_no, ret_no, ref_bill, inv_time, warn_date, ret_date,"
                             " get_bill, get_money, fg_money, money_ok, fp, fg_bye, p_bill, inv_type, inv_date, cust_no,"
                             " cust_name, cust_card, cust_birth, sale_no, sale_name, ref_order, tax_rate, total, tax,"
                             " sum_total, due_date, fg_bill, fg_ok, cust_cre, cust_disc, earn, discount, fg_end)"
                             " VALUES (:no, '00001', '', '', '0', '', '', '', '', 0, '0', '0', '0', '', '', :day, '', '',"
                             " '', '', '', '', 'ปรับ Stock', 0, 0, 0, 0, '', 0, 0, 'สด', 0, 0, 0, '0')"),
              {{QStringLiteral(":no"), kNumber}, {QStringLiteral(":day"), kToday}});
        // Prepared once and run again for each product. Parameters 10 and 11 are tax and total,
        // after the fixed values from stk_post to fg_bill.
        sqlite3_prepare_v2(c.handle(),
                           "INSERT INTO order1 (inv_no, pro_no, pro_name, pro_unit, pro_qty, unit_price, price,"
                           " tax_rate, cut_stock, stk_post, earn, discount, s_price, fg_bill, tax, total, cust_no,"
                           " attrib, attrib2, warn_date, v_status, p_bill)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 2, 0, 0, 0, 0, ?, ?, '', '', '', '', '', '')",
                           -1, &st, nullptr);
        const QByteArray number = kNumber.toUtf8();
        for (const Line &l : lines) {
            // The net amount goes into both price and total, while tax is written as 0.
            const double price = LineNet({l.qty, l.price, 0, l.rate});
            // SQLITE_STATIC makes SQLite use the buffer without copying it, so number and lines
            // must outlive each step.
            sqlite3_bind_text(st, 1, number.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, l.no.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, l.name.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 4, l.unit.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 5, l.qty);
            sqlite3_bind_double(st, 6, l.price);
            sqlite3_bind_double(st, 7, price);
            sqlite3_bind_double(st, 8, l.rate);
            sqlite3_bind_text(st, 9, l.cut.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 10, 0);
            sqlite3_bind_double(st, 11, price);
            sqlite3_step(st);
            // The statement must be reset before it can be bound and run for the next product.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        // The stock now stands in the new lines: a pro_total of 12 with a movement of -5 gives a
        // line of 7 and a pro_total of 0.
        c.exec("UPDATE product SET pro_total = 0");
        c.exec("COMMIT");
    }
    state.counters["bills"] = f.bills;
    state.counters["lines"] = f.lines;
}

// Fixed at five iterations, so both sides do the same number of closes for each folder.
#define YEARS ->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5)
BENCHMARK(BM_PeriodClose_Store) YEARS;
BENCHMARK(BM_PeriodClose_CApi) YEARS;

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
