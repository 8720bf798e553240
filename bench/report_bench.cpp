// Rendering speed of the report engine: a document layout of twenty Letter
// pages (page header and footer with totals on every page, as the sales
// documents have) rendered to a PageModel, and rendered and written as PDF.
// Run: build with -DROOMVARN_BENCH=ON, then build/bench/report_bench.
#include "platform/report/layout.h"
#include "platform/report/painter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// This only sets the number of rows, 20 * 14 = 280. The layout is never given a page count, and
// the "pages" counter shows what the render really made.
constexpr int kPages = 20;
// Letter is 279.4 mm high; margins of 5 and 7.5 leave 266.9, and the two bands leave 94.1.
// Fourteen lines take 92.4 mm and a fifteenth would need 99. After a change to a margin, a band
// height or the line height this must be worked out again, or the rows no longer fill exactly
// twenty pages.
constexpr int kRowsPerPage = 14;   // 94.1 mm of 6.6 mm lines between the 91 mm header and the 81.8 mm footer

// The constructor sets both the design and the data, so an object is ready to render once built.
// The footer's functions capture this, so the object must stay in place for as long as it is
// rendered.
class DocumentLayout : public report::Layout {
public:
    DocumentLayout()
    {
        setPage(report::PageSetup::letter());
        page().margins = QMarginsF(5, 5, 5.08, 7.5);
        setDefaultFont({"EucrosiaUPC", 14});
        // Windows colour numbers hold red in the lowest byte: 8421440 is 0x808040, so red 64,
        // green 128, blue 128.
        const QColor frame = QColor::fromRgb(report::rgbFromWindowsColor(8421440));

        auto &head = pageHeader(91.0);
        head.text("title", {59.0, 2.4, 82.8, 8}, "ใบเสร็จรับเงิน/ใบกำกับภาษี").centred().pt(18).bold();
        head.text("subtitle", {59.0, 9.0, 82.8, 6}, "RECEIPT/TAX INVOICE").centred().pt(12);
        head.text("room", {150.0, 2.4, 47.1, 8}, "ห้อง  101").right().pt(18).bold();
        head.text("office", {22.2, 14.6, 120, 8}, "หอพักสุขใจ อพาร์ทเม้นท์").pt(18);
        head.text("address", {2.6, 22.8, 190, 6}, "99/9 ถนนพหลโยธิน แขวงสามเสนใน เขตพญาไท กรุงเทพฯ 10400");
        head.text("contact", {2.6, 28.6, 190, 6}, " Tel. 02-111-2222 Fax. 02-111-2223");
        head.text("taxid", {2.6, 34.7, 190, 6}, "เลขประจำตัวผู้เสียภาษี  0105551234567").pt(12);
        head.box("frame1", {1.6, 40.2, 202.4, 32.8}, frame);
        head.line("rule", {133.9, 40.2, 0.1, 32.8}, report::LineDirection::Vertical).inColor(frame);
        const QStringList left{"รหัสลูกค้า", "ชื่อลูกค้า", "ที่อยู่", "", "อ้างถึง"};
        // Rows are 6.2 mm apart; the fifth starts at 66.3 and ends at 72.3, just inside the
        // frame's lower edge at 73.0. The empty fourth caption keeps its row, because H3 has a
        // value there. The field names H0 to H4 must match the keys of the "header" record filled
        // below.
        for (int i = 0; i < left.size(); ++i) {
            head.text(QStringLiteral("lc%1").arg(i), {3, 41.5 + i * 6.2, 25, 6}, left[i]);
            head.field(QStringLiteral("lv%1").arg(i), {28, 41.5 + i * 6.2, 100, 6},
                       QStringLiteral("H%1").arg(i)).from("header");
        }
        const QStringList right{"วันที่", "เลขที่", "พนักงานขาย", "กำหนดชำระเงิน", "วันครบกำหนด"};
        for (int i = 0; i < right.size(); ++i) {
            head.text(QStringLiteral("rc%1").arg(i), {135, 41.5 + i * 6.2, 30, 6}, right[i]);
            head.field(QStringLiteral("rv%1").arg(i), {165, 41.5 + i * 6.2, 37, 6},
                       QStringLiteral("R%1").arg(i)).from("header");
        }
        head.box("frame2", {1.6, 77.8, 202.4, 12.4}, frame);
        const QStringList cols{"รหัสสินค้า", "รายการ", "จำนวน", "หน่วย", "ราคา/หน่วย", "ลด%", "จำนวนเงิน"};
        // These are the left edges of the detail fields below, in the same order, so that each
        // caption stands over its column. The loop runs over cols, so a new caption needs a
        // position here too.
        const double colX[] = {1.1, 32.3, 110.6, 130.2, 148.2, 170.4, 180.4};
        for (int i = 0; i < cols.size(); ++i)
            head.text(QStringLiteral("col%1").arg(i), {colX[i], 80.5, 25, 6}, cols[i]).bold();

        auto &line = detail(6.6);
        line.field("PRO_NO", {1.1, 0, 30.7, 6}, "PRO_NO").centred();
        line.field("PRO_NAME", {32.3, 0, 77.8, 6}, "PRO_NAME");
        line.field("PRO_QTY", {110.6, 0, 18.3, 6}, "PRO_QTY", "###,###,##0.00").centred()
            .withFont({"CordiaUPC", 14});
        line.field("PRO_UNIT", {130.2, 0, 16.9, 6}, "PRO_UNIT").centred();
        line.field("UNIT_PRICE", {148.2, 0, 19.6, 6}, "UNIT_PRICE", "##,###,##0.00").right()
            .withFont({"CordiaUPC", 14});
        line.field("DISCOUNT", {170.4, 0, 7.4, 6}, "DISCOUNT").centred();
        line.field("PRICE", {180.4, 0, 21.7, 6}, "PRICE", "###,###,##0.00").right()
            .withFont({"CordiaUPC", 14});
        // The footer asks for this total by the name "sum", so the two must change together.
        addSum("sum", "PRICE");

        auto &foot = pageFooter(81.8);
        foot.line("top", {1.6, 0, 202.4, 1});
        foot.text("statement", {2, 3, 120, 6}, "** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
        const QStringList totals{"รวมเงิน ", "ส่วนลด", "ราคาหลังหักส่วนลด", "ภาษี [VAT]"};
        for (int i = 0; i < totals.size(); ++i) {
            foot.text(QStringLiteral("tc%1").arg(i), {130, 3 + i * 8.0, 45, 7}, totals[i]).pt(16).bold();
            // The function runs during rendering, not here, so it sees the sum of the rows set
            // later. It does not use i: all four lines print the same sum under different
            // captions.
            foot.computed(QStringLiteral("tv%1").arg(i), {177, 3 + i * 8.0, 25.7, 7}, [this](const report::Context &) {
                return report::formatNumber(sum("sum"), "##,###,##0.00");
            }).right().withFont({"CordiaUPC", 16, true});
        }
        foot.box("totalbox", {1.6, 39.2, 201.9, 9.5});
        foot.text("words", {3, 40.5, 120, 7}, "<หนึ่งพันเจ็ดสิบบาทถ้วน>").italic();
        foot.text("gtc", {130, 40.5, 45, 7}, "รวมเงินทั้งสิ้น").pt(16).bold();
        // The grand total adds 7 percent, so a sum of 1000 gives 1070. The amount in words beside
        // it is fixed text and does not follow the sum.
        foot.computed("gtv", {177, 40.5, 25.7, 7}, [this](const report::Context &) {
            return report::formatNumber(sum("sum") * 1.07, "##,###,##0.00");
        }).right();
        const QStringList signs{"ผู้รับของ", "ผู้ส่งของ", "ผู้รับเงิน", "ผู้จัดการ"};
        const double signX[] = {5.3, 55.6, 107.2, 158.5};
        for (int i = 0; i < signs.size(); ++i) {
            foot.line(QStringLiteral("sl%1").arg(i), {signX[i], 68, 42, 1}).inColor(Qt::black);
            foot.text(QStringLiteral("sc%1").arg(i), {signX[i], 70, 42, 6}, signs[i]).centred();
        }

        QVariantMap header;
        // Five values for each side, one for each entry of the left and right caption lists.
        for (int i = 0; i < 5; ++i) {
            header[QStringLiteral("H%1").arg(i)] = QStringLiteral("ข้อมูลลูกค้า %1").arg(i);
            header[QStringLiteral("R%1").arg(i)] = QStringLiteral("15/06/2567");
        }
        setRecord("header", report::Row(header));
        QList<QVariantMap> rows;
        // PRO_NO runs from P00000 to P00279 and the quantity cycles from 1 to 7. PRICE is the unit
        // price times the quantity: row 8 has quantity 2 at 3508, so 7016.
        for (int i = 0; i < kPages * kRowsPerPage; ++i)
            rows.append({{"PRO_NO", QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'))},
                         {"PRO_NAME", QStringLiteral("ค่าเช่าห้องพักรายเดือน %1").arg(i)},
                         {"PRO_QTY", 1 + i % 7},
                         {"PRO_UNIT", "เดือน"},
                         {"UNIT_PRICE", 3500.0 + i},
                         {"DISCOUNT", 0},
                         {"PRICE", (3500.0 + i) * (1 + i % 7)}});
        setRows(rows);
    }
};

void BM_RenderPageModel(benchmark::State &state)
{
    // Built outside the loop, so the time covers rendering alone and not the setting up of bands
    // and rows.
    DocumentLayout layout;
    int pages = 0;
    for (auto _ : state) {
        report::PageModel m = layout.render();
        pages = m.pageCount();
        benchmark::DoNotOptimize(m);
    }
    state.counters["pages"] = pages;
    // The rate multiplies the pages by the iterations and divides by the time; inverting it gives
    // seconds per page. An iteration of 40 ms for 20 pages shows as 2 ms.
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate
                                                                      | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderPageModel)->Unit(benchmark::kMillisecond);

void BM_RenderAndWritePdf(benchmark::State &state)
{
    DocumentLayout layout;
    QTemporaryDir dir;
    // Each iteration writes to this same path, and the folder is deleted with its contents when
    // dir goes out of scope.
    const QString path = dir.filePath("bench.pdf");
    int pages = 0;
    for (auto _ : state) {
        const report::PageModel m = layout.render();
        pages = m.pageCount();
        // A failed write marks the run as an error, so its time is not taken for a result.
        if (!report::writePdf(m, path))
            state.SkipWithError("PDF not written");
    }
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate
                                                                      | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderAndWritePdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the QApplication is constructed, so this must come first. It
    // replaces a value set by the caller, and the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
