// The batch invoice printer over the generated folders of 500 rooms with 1,
// 3 and 10 years of bills (500 unpaid bills in each: the last month's):
// "ดำเนินการสร้างข้อมูล" (the list of unpaid bills) through the window
// beside the same statement through the sqlite3 C API (and through the
// program's reader without the window, _Rows, and through QtSql on the same
// connection, _QtSql), and the automatic
// run over the 500 bills into page models and into PDF files, with the
// pages and the invoices printed in a second of CPU time.
// The PDF run is timed beside a bare QPainter twin that makes the same
// one-file-per-invoice documents with the same texts: the same statements
// through the sqlite3 C API for each invoice, then each page's texts drawn
// as glyph runs (as the PDFs are, so that their text can be read back) and
// its lines and boxes, with fonts made once. Both report the growth of the
// peak memory over the run.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/batch_print_bench.
#include "bench_fixture.h"

#include "common/child_window.h"
#include "documents/tprint_recieve.h"
#include "documents/unpaid_bills.h"
#include "platform/db.h"
#include "platform/fonts.h"
#include "platform/report/painter.h"
#include "platform/report/print_sink.h"

#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>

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

// The process's memory in kB from /proc/self/status (VmRSS now, VmHWM the
// peak since the last reset).
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The growth of the peak memory over a run, from the memory before it.
class PeakGrowth {
public:
    PeakGrowth()
    {
        std::ofstream("/proc/self/clear_refs") << "5";   // the peak starts again from now
        m_before = statusKb("VmRSS");
    }
    double megabytes() const { return double(statusKb("VmHWM") - m_before) / 1024.0; }

private:
    long m_before = 0;
};

void autoRun(benchmark::State &state, bool pdf)
{
    const BenchFixture::Facts f = folder(state);
    Tprint_recieve *w = openWindow(state, f);
    if (!w)
        return;
    QTemporaryDir dir;
    BenchSink sink(pdf ? dir.filePath(QStringLiteral("invoice.pdf")) : QString());
    int invoices = 0, printed = 0;
    // One run ahead, so that what a first run sets up once (fonts, the
    // driver) is not counted as growth.
    w->Button1Click();
    w->Button2Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sink.pages = 0;
    const PeakGrowth peak;
    for (auto _ : state) {
        w->Button1Click();
        invoices = w->listedBills();
        printed += invoices;
        w->Button2Click();
    }
    state.counters["peak_growth_MB"] = peak.megabytes();
    // The program's loop would take anything released late here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.counters["invoices"] = invoices;
    state.counters["pages"] = double(sink.pages) / double(state.iterations());
    state.counters["pages_per_s"] = benchmark::Counter(double(sink.pages), benchmark::Counter::kIsRate);
    state.counters["invoices_per_s"] = benchmark::Counter(double(printed), benchmark::Counter::kIsRate);
    w->closeWindow();
}

void BM_AutoRun_PageModels(benchmark::State &state) { autoRun(state, false); }
void BM_AutoRun_Pdf(benchmark::State &state) { autoRun(state, true); }

// What the twin draws of one invoice: the texts with their fonts and places,
// the lines and boxes, as the program's run printed them.
struct TwinPage {
    QString docNo, custNo;
    report::PageModel model;
};

// Every invoice of the run as the program prints it, kept for the twin.
class KeepingSink : public report::PrintSink {
public:
    KeepingSink() { report::PrintSink::install(this); }
    ~KeepingSink() override { report::PrintSink::install(nullptr); }
    void submit(const report::PrintJobPtr &job) override
    {
        models.push_back(job->model());
        job->markPrinted();
        job->release();
    }
    std::vector<report::PageModel> models;
};

std::vector<TwinPage> twinPages(benchmark::State &state, const BenchFixture::Facts &f)
{
    std::vector<TwinPage> pages;
    Tprint_recieve *w = openWindow(state, f);
    if (!w)
        return pages;
    const DbRows bills = [&] {
        Db db;
        db.open(f.dbFile);
        return db.rows(QStringLiteral("SELECT inv_no, cust_no FROM invoice WHERE fg_end = '1'"));
    }();
    QHash<QString, QString> custOf;
    for (qsizetype r = 0; r < bills.size(); ++r)
        custOf.insert(bills.value(r, 0).toString(), bills.value(r, 1).toString());
    KeepingSink sink;
    w->Button1Click();
    QStringList numbers;
    for (int r = 0; r < w->listedBills(); ++r)
        numbers << w->DBGrid1->model()->index(r, 0).data().toString();
    w->Button2Click();
    w->closeWindow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (size_t i = 0; i < sink.models.size() && i < size_t(numbers.size()); ++i)
        pages.push_back({numbers[int(i)], custOf.value(numbers[int(i)]), sink.models[i]});
    return pages;
}

// The fonts of a page, made once for the device's resolution.
class TwinFonts {
public:
    explicit TwinFonts(int dpi) : m_dpi(dpi) {}
    const QRawFont &raw(const report::FontSpec &spec)
    {
        const QString key = QStringLiteral("%1|%2|%3|%4").arg(spec.family).arg(spec.pointSize).arg(spec.bold).arg(spec.italic);
        auto it = m_fonts.find(key);
        if (it == m_fonts.end()) {
            QFont font = Fonts::thai(spec.family, spec.pointSize, spec.bold);
            font.setItalic(spec.italic);
            QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Thai);
            raw.setPixelSize(font.pointSizeF() * m_dpi / 72.0);
            it = m_fonts.emplace(key, raw).first;
        }
        return it->second;
    }

private:
    int m_dpi;
    std::map<QString, QRawFont> m_fonts;
};

void drawTwinText(QPainter &p, const QRectF &r, const report::PageItem &it, const QRawFont &raw)
{
    const QList<quint32> glyphs = raw.glyphIndexesForString(it.text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    double width = 0;
    for (const QPointF &a : advances)
        width += a.x();
    double x = r.left();
    if (it.alignment & Qt::AlignRight)
        x = r.right() - width;
    else if (it.alignment & Qt::AlignHCenter)
        x = r.left() + (r.width() - width) / 2;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF pen(x, r.top() + raw.ascent());
    for (const QPointF &a : advances) {
        positions.append(pen);
        pen += a;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(0, 0), run);
}

// The twin's documents: per invoice the same reads, one PDF file, the
// page's texts, lines and boxes.
void BM_AutoRun_Pdf_BareQPainter(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const std::vector<TwinPage> pages = twinPages(state, f);
    if (pages.empty()) {
        state.SkipWithError("nothing printed");
        return;
    }
    const BenchFixture::CApi c(f.dbFile);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("twin.pdf"));
    constexpr int kDpi = 300;
    const double k = kDpi / 25.4;
    TwinFonts fonts(kDpi);
    int pageCount = 0;
    const PeakGrowth peak;
    for (auto _ : state) {
        for (const TwinPage &page : pages) {
            const QVariantMap no{{QStringLiteral(":no"), page.docNo}};
            c.run(QStringLiteral("SELECT * FROM invoice WHERE inv_no = :no"), no);
            c.run(QStringLiteral("SELECT * FROM invoice1 WHERE inv_no = :no ORDER BY pro_type, auto"), no);
            c.run(QStringLiteral("SELECT * FROM customer WHERE cust_no = :code"), {{QStringLiteral(":code"), page.custNo}});
            c.run(QStringLiteral("SELECT * FROM veldasys"));
            QPdfWriter writer(file);
            writer.setResolution(kDpi);
            writer.setPageLayout(QPageLayout(QPageSize(page.model.pageSize, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                                             QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
            QPainter p(&writer);
            for (size_t i = 0; i < page.model.pages.size(); ++i) {
                if (i > 0)
                    writer.newPage();
                for (const report::PageItem &it : page.model.pages[i].items) {
                    const QRectF r(it.rect.x() * k, it.rect.y() * k, it.rect.width() * k, it.rect.height() * k);
                    if (it.isText()) {
                        if (!it.text.isEmpty())
                            drawTwinText(p, r, it, fonts.raw(it.font));
                    } else if (it.kind == report::ItemKind::Box) {
                        p.setPen(QPen(Qt::black, std::max(1.0, it.penWidth * k)));
                        p.drawRect(r);
                    } else if (it.kind == report::ItemKind::Line || it.kind == report::ItemKind::DottedLine) {
                        p.setPen(QPen(Qt::black, std::max(1.0, it.penWidth * k),
                                      it.kind == report::ItemKind::DottedLine ? Qt::DotLine : Qt::SolidLine));
                        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
                    }
                }
                ++pageCount;
            }
            p.end();
        }
    }
    state.counters["peak_growth_MB"] = peak.megabytes();
    state.counters["invoices"] = double(pages.size());
    state.counters["pages"] = double(pageCount) / double(state.iterations());
}

// The program's PDF writer alone over the run's page models: how much of
// the run is the drawing that the twin does too.
void BM_WritePdfOnly(benchmark::State &state)
{
    const BenchFixture::Facts f = folder(state);
    const std::vector<TwinPage> pages = twinPages(state, f);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.pdf"));
    for (auto _ : state)
        for (const TwinPage &page : pages)
            report::writePdf(page.model, file);
}
BENCHMARK(BM_WritePdfOnly)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UnpaidList_Window)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpaidList_CApi)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpaidList_Rows)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpaidList_QtSql)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoRun_PageModels)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoRun_Pdf)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AutoRun_Pdf_BareQPainter)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) { return BenchFixture::runBenchmarks(argc, argv); }
