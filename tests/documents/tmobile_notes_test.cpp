/*
 * Checks that LINE5 codes 5 to 8 send both the invoice and the receipt of one paid bill through
 * the note layouts. The fixture stores the bill and its single line; the test then opens a new
 * window for each code, presses the invoice button and the receipt button, and reads the two page
 * models held by the print sink. The models differ only in title, so one loop checks both.
 */
#include "harness/recording_print_sink.h"
#include "layouts/service_use_note.h"
#include "mobile_fixture.h"

#include <QCoreApplication>

namespace {

// The document window's invoice and receipt commands with the roll-paper
// layout codes print the service-use notes.
class MobileNotesTest : public MobileTest {
protected:
    void SetUp() override
    {
        MobileTest::SetUp();
        storeBill("SRVN1000002", "101", contract101, {{"fg_end", "0"}, {"sale_no", "S02"}});
        storeLine("SRVN1000002", 2, 1750);
        // Price and total are rebuilt from quantity and unit price, 2 * 1750 = 3500, which is the
        // grand total of 3,500.00 expected on both notes.
        exec("UPDATE invoice1 SET pro_name = 'ค่าห้องพัก', price = pro_qty * unit_price, total = pro_qty * unit_price");
    }
};

TEST_F(MobileNotesTest, CodesFiveToEightPrintTheNotes)
{
    const std::vector<std::pair<const char *, QString>> codes{
        {"5", "TrWork_Detail"}, {"6", "TrWork_Page"}, {"7", "TrWork_Detail_Sum"}, {"8", "TrWork_Page_Sum"}};
    for (const auto &[code, note] : codes) {
        SCOPED_TRACE(code);
        closeAllWindows();
        setSettings({{"LINE5", code}, {"VIEW1", "0"}, {"HAVE_VAT", "0"}});
        Tmobile *w = openFromMenu("0");
        ASSERT_NE(w, nullptr);
        chooseRoom(w, "101");
        ASSERT_EQ(w->currentDocumentNumber(), "SRVN1000002");
        // A new sink for each code starts its job count at zero, so exactly two jobs belong to
        // this pass.
        RecordingPrintSink sink;
        w->SpeedButton9->click();
        ASSERT_TRUE(w->SpeedButton10->isEnabled());
        w->SpeedButton10->click();
        ASSERT_EQ(sink.jobCount(), 2);
        for (int i = 0; i < 2; ++i) {
            const report::PageModel &m = sink.model(i);
            EXPECT_EQ(m.title(), QString(i == 0 ? "ใบแจ้งหนี้ SRVN1000002" : "ใบเสร็จรับเงิน SRVN1000002")) << note.toStdString();
            EXPECT_EQ(m.pageSize, QSizeF(215.9, 165.1));
            EXPECT_EQ(m.textOf("title"), i == 0 ? "ใบแจ้งหนี้" : "ใบเสร็จรับเงิน");
            EXPECT_EQ(m.textOf("number"), "SRVN1000002");
            EXPECT_EQ(m.textOf("room"), "#101");
            EXPECT_EQ(m.textOf("custName"), "สมชาย ใจดี");
            EXPECT_EQ(m.textOf("name"), "ค่าห้องพัก");
            EXPECT_EQ(m.textOf("grandTotal"), "3,500.00");
            EXPECT_EQ(m.textOf("saleNo"), "S02");
        }
        // Deferred deletes wait for an event loop, which the test does not run; without this
        // flush, released note windows could still be found below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QCoreApplication::instance()->findChildren<ServiceUseNoteWindow *>().isEmpty());
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

} // namespace
