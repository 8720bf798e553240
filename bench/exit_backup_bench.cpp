// The backup at the program's end over the generated folders of 500 rooms
// with 1, 3 and 10 years of bills: the program's copy (a read transaction
// held while the file is copied to a temporary name, then renamed) beside a
// plain copy of the same file, both into a temporary folder; and the
// engine's own snapshot (VACUUM INTO), which rebuilds every table and index,
// for comparison.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/exit_backup_bench.
#include "bench_fixture.h"

#include "app/exit_backup.h"
#include "platform/db.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

BenchFixture::Facts folder(const benchmark::State &state)
{
    return BenchFixture::dataFolder({500, 0, int(state.range(0))});
}

void BM_ExitBackup(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    QTemporaryDir appPath;
    QString error;
    for (auto _ : state) {
        if (!ExitBackup::run(f.dbFile, appPath.path() + QLatin1Char('/'), QDate(2024, 3, 5), &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.counters["MB"] = double(QFileInfo(f.dbFile).size()) / (1024.0 * 1024.0);
}

void BM_ExitBackup_PlainCopy(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("data5.abs"));
    for (auto _ : state) {
        QFile::remove(target);
        if (!QFile::copy(f.dbFile, target)) {
            state.SkipWithError("copy failed");
            return;
        }
    }
    state.counters["MB"] = double(QFileInfo(f.dbFile).size()) / (1024.0 * 1024.0);
}

void BM_ExitBackup_VacuumInto(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("data5.abs"));
    Db db;
    db.open(f.dbFile);
    for (auto _ : state) {
        QFile::remove(target);
        db.exec(QStringLiteral("VACUUM INTO :target"), {{QStringLiteral(":target"), target}});
    }
}

BENCHMARK(BM_ExitBackup)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitBackup_PlainCopy)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitBackup_VacuumInto)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
