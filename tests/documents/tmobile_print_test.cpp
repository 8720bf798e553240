/*
 * Checks which layout the print buttons ask for, with which request, and what then reaches the
 * printer. Settings are written before the window opens: LINE5 picks the layout class, VIEW1 the
 * action, and HAVE_VAT which of room 101's bills is shown. A recording factory captures each class
 * name and request in place of a finished print, while tests with only the print sink let the real
 * layout run through to a job. SpeedButton9 prints the invoice (sub kind 1), SpeedButton10 the
 * receipt (2) and SpeedButton7 the document set (0).
 */
#include "harness/recording_layout_factory.h"
#include "harness/recording_print_sink.h"
#include "mobile_fixture.h"
#include "platform/report/layout.h"

#include <QCoreApplication>

namespace {

using DocumentTestParts::actionOfView1;
using DocumentTestParts::kNoDocumentSet;
using DocumentTestParts::kNoTaxInvoice;

// Paid bills: SRVN1000002 of room 101 and SRVN1000004 of room 102 (kind 1),
// SRVV2000003 of room 101 (kind 2).
class MobilePrintTest : public MobileTest {
protected:
    // Room 101 has bills of both kinds, so HAVE_VAT "0" leads to SRVN1000002 and "1" to
    // SRVV2000003. SRVN1000001 is an earlier bill of the same room, which must not be the one
    // shown.
    void SetUp() override
    {
        MobileTest::SetUp();
        storeBill("SRVN1000001", "101", contract101);
        storeBill("SRVN1000002", "101", contract101, {{"fg_end", "0"}});
        storeBill("SRVV2000003", "101", contract101, {{"fg_end", "0"}});
        storeBill("SRVN1000004", "102", contract102, {{"fg_end", "0"}, {"cust_no", "0000007"}});
    }

    // The window opened on existing bills with these print settings, showing
    // the last bill of room 101.
    Tmobile *openWith(const char *line5, const char *view1, const char *haveVat = "0")
    {
        // Old windows are closed and the settings stored before the new window opens, so each call
        // starts from its own values. The result is null if no window opened, and callers must
        // check it.
        closeAllWindows();
        setSettings({{"LINE5", line5}, {"VIEW1", view1}, {"HAVE_VAT", haveVat}});
        Tmobile *w = openFromMenu("0");
        if (w)
            chooseRoom(w, "101");
        return w;
    }
};

TEST_F(MobilePrintTest, EachCodeChoosesItsLayoutForTheInvoiceAndTheReceipt)
{
    // Codes 0 to 8 each have an entry of their own; "9", "X" and the empty code fall back to
    // TPrnDO8, the layout of code 1.
    const std::vector<std::pair<const char *, QString>> table{
        {"0", "TPrnDO9s"},      {"1", "TPrnDO8"},           {"2", "TPrnDO4s"},        {"3", "TPrnDO9"},
        {"4", "TPrnDO9sSUM"},   {"5", "TrWork_Detail"},     {"6", "TrWork_Page"},     {"7", "TrWork_Detail_Sum"},
        {"8", "TrWork_Page_Sum"}, {"9", "TPrnDO8"},         {"X", "TPrnDO8"},         {"", "TPrnDO8"},
    };
    for (const auto &[code, layout] : table) {
        SCOPED_TRACE(code);
        Tmobile *w = openWith(code, "0");
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->currentDocumentNumber(), "SRVN1000002");
        // Created after the window is open and anew for each code, so it holds just the two
        // presses: index 0 is the invoice, index 1 the receipt.
        RecordingLayoutFactory factory;
        prompts.clear();
        w->SpeedButton9->click();
        EXPECT_EQ(App.PrintDocKind, 1);
        EXPECT_EQ(App.PrintSubKind, 1);
        ASSERT_TRUE(w->SpeedButton10->isEnabled());
        w->SpeedButton10->click();
        EXPECT_EQ(App.PrintSubKind, 2);
        ASSERT_EQ(factory.made.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const RecordingLayoutFactory::Made &m = factory.made[i];
            EXPECT_EQ(m.className, layout);
            EXPECT_EQ(m.request.docNo, "SRVN1000002");
            EXPECT_EQ(m.request.kind, 1);
            EXPECT_EQ(m.request.subKind, i == 0 ? 1 : 2);
            EXPECT_EQ(m.request.roomNo, "101");
            EXPECT_EQ(m.request.action, PrintAction::Preview);
        }
        EXPECT_TRUE(prompts.texts().isEmpty()) << "no VAT system, no warning";
    }
}

TEST_F(MobilePrintTest, TheActionFollowsView1AndView1TwoDoesNothingAtAll)
{
    // With VIEW1 2 even the tax invoice warning stays away, so the value is decided before the
    // warning. With 0 and 1 each press warns once and still makes its layout.
    for (const char *view1 : {"0", "1", "2"}) {
        SCOPED_TRACE(view1);
        Tmobile *w = openWith("6", view1, "1");
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->kind(), 2);
        RecordingLayoutFactory factory;
        prompts.clear();
        w->SpeedButton9->click();
        w->SpeedButton10->click();
        if (QLatin1String(view1) == QLatin1String("2")) {
            EXPECT_TRUE(factory.made.empty());
            EXPECT_TRUE(prompts.texts().isEmpty());
            // Nothing was made in this case, so the indexed checks below would read past the end
            // of an empty list.
            continue;
        }
        ASSERT_EQ(factory.made.size(), 2u);
        const PrintAction action = actionOfView1(view1);
        EXPECT_EQ(factory.made[0].request.action, action);
        EXPECT_EQ(factory.made[1].request.action, action);
        EXPECT_EQ(factory.made[0].request.docNo, "SRVV2000003");
        EXPECT_EQ(factory.made[0].request.kind, 2);
        // The warning comes before each note, and the note is made all the same.
        EXPECT_EQ(prompts.texts(), (QStringList{kNoTaxInvoice, kNoTaxInvoice}));
    }
}

// For codes 5 to 8 the refusal comes whatever VIEW1 says, even with 2, which silences the single
// notes. The last part is the contrast: code 4 does make a document set, with sub kind 0 and no
// warning although the bill is of kind 2.
TEST_F(MobilePrintTest, TheDocumentSetHasNoRollPaperForm)
{
    for (const char *code : {"5", "6", "7", "8"}) {
        for (const char *view1 : {"0", "1", "2"}) {
            SCOPED_TRACE(QStringLiteral("LINE5 %1 VIEW1 %2").arg(code, view1).toStdString());
            Tmobile *w = openWith(code, view1, "1");
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->SpeedButton7->isEnabled());
            RecordingLayoutFactory factory;
            prompts.clear();
            w->SpeedButton7->click();
            EXPECT_EQ(App.PrintSubKind, 0);
            EXPECT_TRUE(factory.made.empty());
            EXPECT_EQ(prompts.texts(), QStringList{kNoDocumentSet});
        }
    }
    Tmobile *w = openWith("4", "1", "1");
    ASSERT_NE(w, nullptr);
    RecordingLayoutFactory factory;
    prompts.clear();
    w->SpeedButton7->click();
    ASSERT_EQ(factory.made.size(), 1u);
    EXPECT_EQ(factory.last().className, "TPrnDO9sSUM");
    EXPECT_EQ(factory.last().request.subKind, 0);
    EXPECT_EQ(factory.last().request.kind, 2);
    EXPECT_EQ(factory.last().request.action, PrintAction::Print);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(MobilePrintTest, ThePrintIsOfTheBillShownAtThePress)
{
    setSettings({{"ACCESSORY_NAME", "ห้องพัก"}});
    Tmobile *w = openWith("1", "0");
    ASSERT_NE(w, nullptr);
    RecordingLayoutFactory factory;
    w->SpeedButton9->click();
    ASSERT_EQ(factory.made.size(), 1u);

    // Another bill shown afterwards, and another writer of the shared room.
    chooseRoom(w, "102");
    ASSERT_EQ(w->currentDocumentNumber(), "SRVN1000004");
    EXPECT_EQ(App.PrintDocNo, "SRVN1000004");
    // A foreign value in the shared field shows whether a print takes its room from there. Neither
    // the request recorded earlier nor the press below may contain 999.
    App.PrintRoomNo = "999";
    // This is a copy, because last() will mean the second print after the next press.
    const RecordingLayoutFactory::Made first = factory.last();
    EXPECT_EQ(first.request.docNo, "SRVN1000002");
    EXPECT_EQ(first.request.roomNo, "101");
    // Builds the real layout from the recorded request while room 102 is on screen; the page must
    // still show the bill and customer of room 101. The number is printed in groups, SRVN1000002
    // as SRVN-1-000002, and the room follows the ACCESSORY_NAME text.
    std::unique_ptr<report::Layout> layout(LayoutFactory::makeProvided(first.className, first.request));
    ASSERT_NE(layout, nullptr);
    const report::PageModel page = layout->render();
    EXPECT_EQ(page.textOf("number"), "SRVN-1-000002");
    EXPECT_EQ(page.textOf("room"), "ห้องพัก  101");
    EXPECT_EQ(page.textOf("custName"), "สมชาย ใจดี");

    w->SpeedButton10->click();
    EXPECT_EQ(factory.last().request.docNo, "SRVN1000004");
    EXPECT_EQ(factory.last().request.roomNo, "102");
}

TEST_F(MobilePrintTest, ThePrintedLayoutReachesThePrinterAndIsReleased)
{
    Tmobile *w = openWith("2", "1");
    ASSERT_NE(w, nullptr);
    // No recording factory here, so the real layout is built and its job lands in the sink. The
    // receipt is pressed without an invoice before it.
    RecordingPrintSink sink;
    w->SpeedButton10->click();
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.mode(0), report::PrintMode::Print);
    EXPECT_EQ(sink.model(0).textOf("title"), "ใบเสร็จรับเงิน");
    EXPECT_EQ(sink.model(0).textOf("number"), "SRVN-1-000002");
    // Runs the pending deferred deletes, which would otherwise wait for an event loop; after that
    // no layout may remain under the application object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QCoreApplication::instance()->findChildren<report::Layout *>().size(), 0);
}

TEST_F(MobilePrintTest, SavingABillPrintsNothing)
{
    // The print settings are filled in, so an empty result cannot come from printing being
    // switched off by VIEW1 2.
    setSettings({{"POS_PRINT", "1"}, {"LINE5", "1"}, {"VIEW1", "1"}});
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    RecordingLayoutFactory factory;
    RecordingPrintSink sink;
    startBill(w, "101");
    // The answer must be queued before the save asks for it; 000010 becomes the tail of
    // SRVN1000010.
    prompts.answerInput("000010");
    w->Button88Click();
    // Proves that the bill was really saved; without it, empty recorders would also pass after a
    // failed save.
    ASSERT_EQ(rowCount("invoice", "inv_no = 'SRVN1000010'"), 1);
    ASSERT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_TRUE(factory.made.empty());
    EXPECT_EQ(sink.jobCount(), 0);
}

} // namespace
