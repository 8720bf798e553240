/*
 * Checks the paper slip that an entry pass can produce, from the settings that switch it on to the
 * barcode a reader sees. passWithSlip() sets the slip settings in App and runs a real pass, and
 * the RecordingPrintSink keeps the resulting job, so a test can look up the page's items by name.
 * The address and logo tests go to tPrint_Slip3 directly, without a pass.
 */
#include "gate_fixture.h"
#include "harness/recording_print_sink.h"
#include "harness/zbar.h"
#include "platform/report/painter.h"
#include "tenancy/tprint_slip3.h"

#include <QImage>

namespace {

class GateSlipTest : public GateTest {
protected:
    void SetUp() override
    {
        // The base class goes first, so that the office values below have the last word. The stray
        // blanks in OfAdd1 and OfAdd4 are on purpose: the expected address starts without a blank
        // and has exactly two between its parts.
        GateTest::SetUp();
        App.OfName = QStringLiteral("หอพักสุขใจ");
        App.OfAdd1 = QStringLiteral(" 99 ถนนสาย ");
        App.OfAdd2 = QStringLiteral("แขวงหนึ่ง");
        App.OfAdd4 = QStringLiteral("เชียงใหม่ ");
        App.OfZip = QStringLiteral("50200");
        App.OfTel = QStringLiteral("053-123456");
    }
    // A pass at the entry gate with the slip on.
    void passWithSlip(const char *mode)
    {
        // Both settings must be in place before the pass, because the slip is made during it. The
        // helper insists on exactly one row in in_out, so a test that calls it again must empty
        // the table first. The last line takes the eleven bytes of the open command off the line.
        App.GateSlipOn = QStringLiteral("1");
        App.GateSlipMode = QLatin1String(mode);
        Tgate_in *w = gate(1);
        ASSERT_NE(w, nullptr);
        pass(w, "0000042", "4242");
        ASSERT_EQ(rowCount("in_out"), 1);
        pty.readAtLeast(11);
    }
    RecordingPrintSink sink;
};

TEST_F(GateSlipTest, ByDefaultAPassMakesNoSlip)
{
    // Mode "1" would print, so the missing job can be put down to the empty GateSlipOn alone.
    App.GateSlipMode = QStringLiteral("1");
    Tgate_in *w = gate(1);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(App.GateSlipOn.isEmpty());
    pass(w, "0000042", "4242");
    EXPECT_EQ(rowCount("in_out"), 1);
    EXPECT_EQ(sink.jobCount(), 0);
}

TEST_F(GateSlipTest, TheModePreviewsPrintsOrMakesNothing)
{
    struct Case { const char *mode; int jobs; report::PrintMode printMode; };
    const Case cases[] = {
        {"0", 1, report::PrintMode::PreviewModeless},
        {"1", 1, report::PrintMode::Print},
        {"2", 0, {}},
        {"", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        passWithSlip(c.mode);
        ASSERT_EQ(sink.jobCount(), c.jobs);
        if (c.jobs) {
            EXPECT_EQ(sink.mode(0), c.printMode);
            EXPECT_EQ(sink.model(0).textOf("memberNo"), "0000042");
            EXPECT_EQ(sink.model(0).textOf("roomNo"), "306");
            EXPECT_EQ(sink.model(0).textOf("time"), "08:30:15");
        }
        // A preview counts as a job too, so jobCount() alone would not show that something was
        // printed.
        if (c.printMode == report::PrintMode::Print) {
            EXPECT_EQ(sink.printedCount(), 1);
        }
        // Jobs, windows and the logged row all have to go before the next mode; a leftover row
        // would make the count 2 and stop passWithSlip().
        sink.clear();
        closeAllWindows();
        exec("DELETE FROM in_out");
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
}

TEST_F(GateSlipTest, TheSlipCarriesTheOfficeTheRoomAndTheSignatureLine)
{
    App.GateSlipTopMargin = 12.5;
    App.GateSlipLeftMargin = 4;
    passWithSlip("1");
    const report::PageModel &m = sink.lastModel();
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.pageSize, QSizeF(215.9, 279.4));
    EXPECT_DOUBLE_EQ(m.margins.top(), 12.5);
    EXPECT_DOUBLE_EQ(m.margins.left(), 4);
    EXPECT_EQ(m.textOf("memberCaption"), "เลขทะเบียน");
    EXPECT_EQ(m.textOf("officeName"), "หอพักสุขใจ");
    EXPECT_EQ(m.textOf("address"), "99 ถนนสาย  แขวงหนึ่ง  เชียงใหม่  50200  โทร. 053-123456");
    EXPECT_EQ(m.textOf("roomCaption"), "หมายเลขห้อง");
    EXPECT_EQ(m.textOf("timeCaption"), "เวลาเข้า");
    EXPECT_EQ(m.textOf("signature"), "< ลายมือชื่อ หรือตราประทับเจ้าบ้าน  >");
    const report::Page &page = m.pages.at(0);
    ASSERT_NE(page.find("rule"), nullptr);
    const report::PageItem *bars = page.find("barcode");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barcode.symbology, barcode::Symbology::Code128);
    EXPECT_FALSE(bars->barcode.options.showText);
    EXPECT_EQ(bars->text, "0000042");
    // The slip is a narrow column at the left of the page.
    for (const report::PageItem &i : page.items)
        EXPECT_LT(i.rect.right(), 100) << i.name.toStdString();
}

TEST_F(GateSlipTest, WithoutATelephoneTheAddressEndsInThePostcodeAndOneBlank)
{
    App.OfTel.clear();
    // The function is static and works from App alone, so no slip object is needed. The single
    // blank after the postcode stays when the telephone part drops out.
    EXPECT_EQ(tPrint_Slip3::addressText(), "99 ถนนสาย  แขวงหนึ่ง  เชียงใหม่  50200 ");
}

TEST_F(GateSlipTest, TheLogoShowsOnlyWhenAskedForAndAMissingLogoLeavesItEmpty)
{
    QImage logo(16, 16, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dataFile("logo.bmp"), "BMP"));
    struct Case { const char *setting; bool file; bool visible; bool picture; };
    // The case without the file must come last, since it deletes logo.bmp and nothing writes it
    // again. There the item is still on the page, but its image is null.
    const Case cases[] = {{"", true, false, false}, {"1", true, true, true}, {"1", false, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.setting) + (c.file ? " with logo.bmp" : " without"));
        if (!c.file)
            QFile::remove(dataFile("logo.bmp"));
        App.GateSlipLogo = QLatin1String(c.setting);
        auto *slip = new tPrint_Slip3("0000042", "306", QDateTime(QDate(2024, 1, 10), QTime(8, 30)));
        // The model is held by value, so the slip can be deleted before the page is examined.
        const report::PageModel m = slip->render();
        delete slip;
        const report::PageItem *item = m.pages.at(0).find("logo");
        EXPECT_EQ(item != nullptr, c.visible);
        if (item) {
            EXPECT_EQ(!item->image.isNull(), c.picture);
        }
    }
}

TEST_F(GateSlipTest, TheBarcodeReadsAsTheMemberCode)
{
    passWithSlip("1");
    QTemporaryDir dir;
    const QString png = dir.filePath("slip.png");
    ASSERT_TRUE(report::writePng(sink.lastModel(), 0, png, 300));
    // Goes through a real decoder, so it covers the drawn bars and not just the text in the model.
    // The leading zeros must survive: "42" would be a failure.
    EXPECT_EQ(zbarRead(png, "code128"), "0000042");
}

}  // namespace
