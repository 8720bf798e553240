/*
 * Prints a batch of invoices while the document window is open on a bill of room 105, which
 * App.PrintRoomNo holds at that moment. A batch that took its room from there would print 105 on
 * each invoice. The recording sink keeps the jobs in print order, first the batch's two and then
 * the document window's own.
 */
#include "documents/tprint_recieve.h"
#include "harness/recording_print_sink.h"
#include "mobile_fixture.h"

namespace {

// The batch printer run while the document window shows a bill of another
// room: each invoice prints its own room.
class BatchBesideMobileTest : public MobileTest {
protected:
    void SetUp() override
    {
        MobileTest::SetUp();
        setSettings({{"ACCESSORY_NAME", "ห้อง"}, {"VIEW1", "0"}, {"LINE5", "2"}});
        storeBill("SRVN1000001", "101", contract101);
        storeLine("SRVN1000001", 1, 3500);
        storeBill("SRVV2000002", "102", contract102, {{"cust_no", "0000007"}, {"sum_total", 4280.0}});
        storeLine("SRVV2000002", 1, 4000);
        // This bill is for the open window. Unlike the other two it has no contract and fg_end is
        // 0, and the batch is expected to leave it out.
        storeBill("SRVN1000003", "105", 0, {{"fg_end", "0"}});
        storeLine("SRVN1000003", 1, 5000);
    }
};

TEST_F(BatchBesideMobileTest, EachInvoicePrintsItsOwnRoom)
{
    Tmobile *mobile = openFromMenu("0");
    ASSERT_NE(mobile, nullptr);
    chooseRoom(mobile, "105");
    ASSERT_EQ(mobile->currentDocumentNumber(), "SRVN1000003");
    // The test depends on this: unless the shared room differs from those of the batch, a mix-up
    // could not be seen.
    ASSERT_EQ(App.PrintRoomNo, "105");

    QAction *n44 = main->action("N44");
    ASSERT_NE(n44, nullptr);
    // QAction ignores trigger() while it is explicitly disabled.
    n44->setEnabled(true);
    n44->trigger();
    Tprint_recieve *batch = WindowHost::find<Tprint_recieve>();
    ASSERT_NE(batch, nullptr);
    RecordingPrintSink sink;
    batch->Button1->click();
    batch->Button2->click();
    ASSERT_EQ(sink.jobCount(), 2);
    EXPECT_EQ(sink.model(0).textOf("room"), "ห้อง  101");
    EXPECT_EQ(sink.model(1).textOf("room"), "ห้อง  102");
    EXPECT_EQ(sink.model(1).textOf("taxCaption"), "ภาษี [VAT]");
    EXPECT_EQ(prompts.lastText(), "ทำรายการเสร็จแล้ว ... ");
    // The document window still shows, and prints, its own bill and room.
    EXPECT_EQ(mobile->currentDocumentNumber(), "SRVN1000003");
    mobile->SpeedButton9->click();
    ASSERT_EQ(sink.jobCount(), 3);
    EXPECT_EQ(sink.jobTitles(), (QStringList{"ใบแจ้งหนี้ SRVN1000001", "ใบแจ้งหนี้ SRVV2000002", "ใบแจ้งหนี้ SRVN1000003"}));
    EXPECT_EQ(sink.pdfFileNames().at(2), "ใบแจ้งหนี้ SRVN1000003.pdf");
    EXPECT_EQ(sink.model(2).textOf("room"), "ห้อง  105");
    EXPECT_EQ(sink.model(2).textOf("number"), "SRVN-1-000003");
}

} // namespace
