/*
 * Drives the Tinstock window through its button handlers and checks what it shows, asks, stores
 * and prints. SetUp stores three purchases under the head PO013 and one under another head; the
 * tests open the window, which starts on the last document, and move, search, delete or print from
 * there. Questions get their answers from the test, and print layouts, print jobs and opened files
 * are recorded for checking.
 */
#include "purchasing/tinstock_fixture.h"

#include "harness/hooked_prompts.h"
#include "harness/recording_layout_factory.h"
#include "harness/recording_print_sink.h"
#include "registers/navigator.h"

namespace {

const QString kWarning =
    QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ");
const QString kHasLines = QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");

class TinstockDocumentsTest : public TinstockTest {
protected:
    void SetUp() override
    {
        TinstockTest::SetUp();
        // The names do not run in number order and 15/01 occurs in two years, so a search has to
        // pick the right row and not just the last one.
        storeHeader("order0", "PO013000001", {{"inv_date", "15/01/2566"}, {"cust_name", "Beta"}});
        storeHeader("order0", "PO013000002", {{"inv_date", "02/02/2567"}, {"cust_name", "Alpha"}});
        storeHeader("order0", "PO013000003", {{"inv_date", "15/01/2567"}, {"cust_name", "Gamma"}});
        storeHeader("order0", "PX993000001", {{"cust_name", "another head"}});
        // The counter stands at 9 while the highest stored number is 3, so a delete that worked it
        // out again would show.
        exec("UPDATE que SET que_ord_n = 'PO013000009'");
    }
};

TEST_F(TinstockDocumentsTest, TheListShowsItsLastDocumentAndMoves)
{
    storeLine("order1", "PO013000002", "P1", 2, 2);
    // storeLine adds up nothing, so the header gets its totals by hand: 2 at 1.00 is the 2.00 in
    // Panel3.
    exec("UPDATE order0 SET total = 2, sum_total = 2 WHERE inv_no = 'PO013000002'");
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->billCount(), 3);
    EXPECT_EQ(w->numberBox->text(), "PO013000003");
    EXPECT_EQ(App.PrintDocNo, "PO013000003");
    EXPECT_TRUE(w->SpeedButton4->isEnabled());
    w->priorDocument();
    EXPECT_EQ(w->numberBox->text(), "PO013000002");
    EXPECT_EQ(w->Table4->rowCount(), 1);
    EXPECT_EQ(w->Panel3->text(), "2.00");
    EXPECT_EQ(w->custNameBox->text(), "ร้านวัสดุ") << "as the register has it";
    EXPECT_EQ(w->add1Box->text(), "12 ถนนหนึ่ง");
    w->firstDocument();
    EXPECT_EQ(w->numberBox->text(), "PO013000001");
    EXPECT_EQ(w->Table4->rowCount(), 0);

    // A new document and a cancel come back to the last one.
    w->SpeedButton1Click();
    EXPECT_FALSE(w->lineCommands->isVisibleTo(w));
    EXPECT_FALSE(w->DBNavigator1->isEnabled());
    // Cancel goes to the last document, not back to PO013000001 where the entry began, and the
    // count of four shows that nothing was stored.
    w->SpeedButton6Click();
    EXPECT_EQ(w->numberBox->text(), "PO013000003");
    EXPECT_TRUE(w->lineCommands->isVisibleTo(w));
    EXPECT_EQ(rowCount("order0"), 4);
}

TEST_F(TinstockDocumentsTest, SearchByEachField)
{
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    // typed is the start of a value and shown is what the box completes it to. Two documents match
    // 15/01, and the first of them, PO013000001, is taken.
    const struct {
        int field;
        const char *caption, *typed, *shown, *number;
    } cases[] = {
        {0, "ค้นหาเลขใบสำคัญ", "PO013000002", "PO013000002", "PO013000002"},
        {1, "ค้นหาวันที่ใบสำคัญ", "15/01", "15/01/2566", "PO013000001"},
        {2, "ค้นหาชื่อลูกค้า", "Ga", "Gamma", "PO013000003"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        w->SpeedButton5Click();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
        EXPECT_FALSE(w->ToolBar1->isVisibleTo(w));
        w->search->fieldChoice->button(c.field)->click();
        EXPECT_EQ(w->search->searchLabel->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->search->model->rowCount(), 3) << "the documents of the kind's head";
        EXPECT_EQ(w->search->model->headerData(0, Qt::Horizontal).toString(), "เลขใบสำคัญ");
        EXPECT_TRUE(w->search->DBGrid4->isColumnHidden(3)) << "no room";
        EXPECT_FALSE(w->search->RadioGroup3->isVisibleTo(w)) << "no account state";
        w->search->Edit15->setText(c.typed);
        w->Edit15KeyPress();
        EXPECT_EQ(w->search->Edit15->text(), c.shown);
        // Edit15KeyPress finds the row; this step takes it over and returns to the document page.
        w->Button6Click();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
        EXPECT_EQ(w->numberBox->text(), c.number);
    }
}

TEST_F(TinstockDocumentsTest, OrdersOfKindSixAreFoundLikeKindFive)
{
    setSettings({{"HAVE_VAT", "1"}});
    storeHeader("tmpord", "TORD6000001", {{"cust_name", "Six"}});
    storeHeader("tmpord", "TORD5000001", {{"cust_name", "Five"}});
    Tinstock *w = openPurchases("mmorder");
    ASSERT_NE(w, nullptr);
    w->SpeedButton5Click();
    w->search->fieldChoice->button(2)->click();
    w->search->Edit15->setText("Si");
    w->Edit15KeyPress();
    w->Button6Click();
    // Two orders are stored, yet the count is 1: after the find, the list holds the documents of
    // kind 6 and not those of kind 5.
    EXPECT_EQ(w->numberBox->text(), "TORD6000001");
    EXPECT_EQ(w->billCount(), 1);
}

TEST_F(TinstockDocumentsTest, DeleteLeavesTheCounters)
{
    storeLine("order1", "PO013000003", "P1", 1, 2);
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    // With a line: refused.
    prompts.answer(true);
    prompts.clear();
    // The stored line is found right after the warning, so one yes is enough and the second
    // question is not asked.
    w->SpeedButton3Click();
    EXPECT_EQ(prompts.texts(), (QStringList{kWarning, kHasLines}));
    EXPECT_EQ(rowCount("order0"), 4);

    // Without: deleted, the list on its last document, the counter as it was.
    w->priorDocument();
    // Without lines there are two questions, the warning and the confirmation, and each needs its
    // yes.
    prompts.answer(true);
    prompts.answer(true);
    w->SpeedButton3Click();
    EXPECT_EQ(rowCount("order0", "inv_no = 'PO013000002'"), 0);
    EXPECT_EQ(w->billCount(), 2);
    EXPECT_EQ(w->numberBox->text(), "PO013000003");
    EXPECT_EQ(counter(), "PO013000009");

    // A line added by another workstation while the second question is read.
    w->firstDocument();
    auto other = openSecondConnection();
    HookedPrompts hooked;
    Prompts::install(&hooked);
    // By the second question the first check for lines has passed. The line arrives now, so the
    // delete itself must check again; otherwise PO013000001 would go and leave its line behind.
    hooked.onQuestion = [&](const QString &text) {
        if (text.startsWith(QStringLiteral("ยืนยันการลบใบสำคัญ")))
            other->exec("INSERT INTO order1 (inv_no, pro_no, pro_qty, stk_post) VALUES ('PO013000001', 'P1', 1, 2)");
    };
    hooked.answer(true);
    hooked.answer(true);
    w->SpeedButton3Click();
    // hooked is local to this test, so the fixture's prompts go back in before it ends.
    Prompts::install(&prompts);
    EXPECT_EQ(hooked.lastText(), kHasLines);
    EXPECT_EQ(rowCount("order0", "inv_no = 'PO013000001'"), 1);

    // Levels 4 and up see no delete and delete nothing.
    exec("DELETE FROM order1");
    // The lines are gone, so the level alone can stop this delete; three of the four headers are
    // left from the steps above.
    App.UserLevel = 4;
    w->SpeedButton3Click();
    EXPECT_EQ(rowCount("order0"), 3);
}

TEST_F(TinstockDocumentsTest, PrintsHandOverByKindAndHelp)
{
    storeLine("order1", "PO013000003", "P1", 2, 2);
    exec("UPDATE order1 SET pro_name = 'กระดาษ', unit_price = 50, price = 100, total = 100");
    storeHeader("tmpord", "TORD5000001", {{"cust_name", "Order Co"}});
    setSettings({{"VIEW1", "1"}});
    {
        Tinstock *w = openPurchases();
        ASSERT_NE(w, nullptr);
        // New recorders in each block start their counts at 0, while shell.opened runs on: its 1
        // from this block is still 1 after the orders.
        RecordingLayoutFactory factory(true);
        RecordingPrintSink sink;
        w->SpeedButton9Click();
        // last() needs an entry, so the test stops here if no layout was made.
        ASSERT_EQ(factory.made.size(), 1u);
        EXPECT_EQ(factory.last().className, "TPrnINSTOCK8");
        EXPECT_EQ(factory.last().request.docNo, "PO013000003");
        EXPECT_EQ(factory.last().request.kind, 3);
        EXPECT_EQ(factory.last().request.subKind, 1);
        EXPECT_EQ(App.PrintDocKind, 3);
        EXPECT_EQ(App.PrintSubKind, 1);
        EXPECT_EQ(sink.jobCount(), 1);
        w->businessPictureClick();
        EXPECT_EQ(shell.opened.size(), 1);
        EXPECT_TRUE(shell.opened.first().endsWith("purchase.mp4"));
        w->SpeedButton2Click();
        closeAllWindows();
    }
    {
        Tinstock *w = openPurchases("mmorder");
        ASSERT_NE(w, nullptr);
        RecordingLayoutFactory factory(true);
        RecordingPrintSink sink;
        w->SpeedButton9Click();
        ASSERT_EQ(factory.made.size(), 1u);
        EXPECT_EQ(factory.last().className, "TPrnORD3");
        EXPECT_EQ(factory.last().request.docNo, "TORD5000001");
        EXPECT_EQ(factory.last().request.action, PrintAction::Print);
        EXPECT_EQ(sink.jobCount(), 1);
        w->businessPictureClick();
        EXPECT_EQ(shell.opened.size(), 1) << "no help for orders";

        // The window is closed and opened again after this, so the last block prints under VIEW1
        // 2, where the sink gets no job.
        setSettings({{"VIEW1", "2"}});
        w->SpeedButton2Click();
        closeAllWindows();
    }
    Tinstock *w = openPurchases("mmorder");
    ASSERT_NE(w, nullptr);
    RecordingLayoutFactory factory(true);
    RecordingPrintSink sink;
    w->SpeedButton9Click();
    EXPECT_EQ(sink.jobCount(), 0) << "VIEW1 2 prints nothing";
}

} // namespace
