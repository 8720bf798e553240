// Every document layout names its print job, its preview and the PDF file a
// print to file suggests after the document it prints: its printed title
// and number, never a class name, never with a blank in front.
#include "harness/recording_print_sink.h"
#include "layout_fixture.h"
#include "layouts/layout_factory.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

class PrintTitlesTest : public LayoutTest {};

// The kind and sub-kind of the request pick the title, not the stored bill: ABCD1000001 is printed
// as an invoice under 1/1 and as a receipt under 1/2.
TEST_F(PrintTitlesTest, EachLayoutNamesItsJobAfterTheDocument)
{
    addBill("ABCD1000001", {{"P1", 1, 100}});
    addBill("ABCD2000002", {{"P1", 1, 100}});
    const struct {
        const char *className;
        const char *docNo;
        int kind, subKind;
        const char *title;
    } cases[] = {
        {"TPrnDO4s", "ABCD1000001", 1, 1, "ใบแจ้งหนี้ ABCD1000001"},
        {"TPrnDO4s", "ABCD1000001", 1, 2, "ใบเสร็จรับเงิน ABCD1000001"},
        {"TPrnDO9s", "ABCD2000002", 2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี ABCD2000002"},
        {"TPrnDO9s", "ABCD2000002", 2, 0, "เอกสารชุด ABCD2000002"},
        {"TPrnDO9sSUM", "ABCD1000001", 1, 1, "ใบแจ้งหนี้ ABCD1000001"},
        {"TPrnDO8", "ABCD1000001", 1, 1, "ใบแจ้งหนี้ ABCD1000001"},
        {"TPrnDO8", "ABCD2000002", 2, 3, "ใบลดหนี้/ใบกำกับภาษี ABCD2000002"},
        {"TPrnDO9", "ABCD2000002", 2, 3, "ใบส่งของชั่วคราว ABCD2000002"},   // as that page prints it
        {"TPrnDO2", "ABCD2000002", 2, 1, "ใบส่งสินค้าและใบกำกับภาษี ABCD2000002"},
        {"TPrnDO1", "ABCD1000001", 1, 2, "ใบเสร็จรับเงิน ABCD1000001"},
        {"TPrnDO4ss2", "ABCD1000001", 1, 1, "ใบแจ้งหนี้ ABCD1000001"},
        {"TrWork_Detail", "ABCD1000001", 1, 2, "ใบเสร็จรับเงิน ABCD1000001"},
        {"TrWork_Page_Sum", "ABCD1000001", 1, 0, "ใบใช้บริการ ABCD1000001"},
    };
    RecordingPrintSink sink;
    int jobs = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(QLatin1String(c.className)).arg(c.kind).arg(c.subKind).toStdString());
        // The QPointer turns null by itself once the layout is deleted, so the loop holds no
        // dangling pointer after the clean-up at its end.
        QPointer<report::Layout> layout =
            LayoutFactory::make(QLatin1String(c.className), request(QLatin1String(c.docNo), c.kind, c.subKind));
        ASSERT_FALSE(layout.isNull());
        layout->preview(false);
        // Counting up with each case proves that one preview makes exactly one job, so last()
        // below belongs to this layout and not to an earlier one.
        ASSERT_EQ(sink.jobCount(), ++jobs);
        EXPECT_EQ(sink.jobTitles().last(), QString::fromUtf8(c.title));
        // A title such as ใบลดหนี้/ใบกำกับภาษี holds a slash, which a file name can't carry, so
        // the expected name has a dash there.
        EXPECT_EQ(sink.pdfFileNames().last(), QString::fromUtf8(c.title).replace(QLatin1Char('/'), QLatin1Char('-')) + ".pdf");
        EXPECT_FALSE(sink.lastModel().jobName.contains(QLatin1String(c.className)));
        // Previews are indexed from zero, hence jobs - 1 for the newest.
        sink.closePreview(jobs - 1);
        // No event loop runs in the test, so deletions put off with deleteLater happen only when
        // these events are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(PrintTitles, APdfNameStartsWithNoBlankAndLeadsIntoNoOtherFolder)
{
    report::PageModel m;
    // The blank in front stays in jobName; title() and pdfFileName() drop it when they are read.
    m.jobName = QStringLiteral(" พิมพ์ Barcode EAN 13");
    EXPECT_EQ(m.title(), QStringLiteral("พิมพ์ Barcode EAN 13"));
    EXPECT_EQ(m.pdfFileName(), QStringLiteral("พิมพ์ Barcode EAN 13.pdf"));
    // Both kinds of slash become dashes while the dots stay: "../x\y" turns into "..-x-y", which
    // names a file and no path.
    m.jobName = QStringLiteral("ใบเสร็จ/ใบกำกับ ../x\\y");
    EXPECT_EQ(m.pdfFileName(), QStringLiteral("ใบเสร็จ-ใบกำกับ ..-x-y.pdf"));
    // An empty job name still has to give a usable file name, so a fixed one steps in.
    m.jobName.clear();
    EXPECT_EQ(m.pdfFileName(), QStringLiteral("print.pdf"));
}

}  // namespace
