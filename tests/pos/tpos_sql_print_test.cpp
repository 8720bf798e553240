/*
 * Finishes sales with different settings and records which print layout the window asks for
 * instead of printing. A recording factory stands in for the layouts while it is in scope and
 * keeps each request, which the tests compare with the settings and with the print values left in
 * App. LINE6 picks the layout, VIEW1 the question and the action, and POS_PRINT the sub-kind. The
 * last test covers the reprint page, which uses the same layout choice for a sale already stored.
 */
#include "harness/recording_layout_factory.h"
#include "pos/pos_fixture.h"

namespace {

const QString kSale = QStringLiteral("SRVN1000042");

// A sale of 150 paid with 200, finished with the print question answered.
class PosPrintTest : public PosTest {
protected:
    // Two answers are needed in this order: Yes to finish, then Yes to print. Under VIEW1 "2" the
    // second question never comes, so print must be false there, or its answer would stay queued
    // unused. The sale is 3 x 50 = 150, so 200 gives 50 change.
    Tpos_sql *sellAndPay(Tpos_sql *w, bool print = true)
    {
        startSale(w);
        sell(w, QStringLiteral("P1"), QStringLiteral("3"));
        prompts.answer(true);
        w->Button10Click();
        w->Edit6->setText(QStringLiteral("200"));
        press(w->Edit6, Qt::Key_Return);
        if (print)
            prompts.answer(true);
        w->Button12Click();
        return w;
    }
};

TEST_F(PosPrintTest, LINE6ChoosesTheLayout)
{
    // The position in the list is the value of LINE6. 1 and 8 share a layout; the null at 9 means
    // that no layout is made.
    const char *const layouts[] = {"TPrnDO9s",        "TPrnDO8",          "TPrnDO4s",      "TPrnDO9", "tPos_Slip_Detail25",
                                   "tPos_Slip_Sum25", "tPos_Slip_Detail", "tPos_Slip_Sum", "TPrnDO8", nullptr};
    for (int line6 = 0; line6 <= 9; ++line6) {
        SCOPED_TRACE(line6);
        setSettings({{"LINE6", QString::number(line6)}, {"VIEW1", "1"}});
        // Made anew in every round, so exactly one recorded layout belongs to this sale.
        RecordingLayoutFactory factory;
        Tpos_sql *w = openPos();
        ASSERT_NE(w, nullptr);
        sellAndPay(w);
        if (layouts[line6]) {
            ASSERT_EQ(factory.made.size(), 1u);
            EXPECT_EQ(factory.last().className, QLatin1String(layouts[line6]));
            // The rounds delete nothing, so the number goes up with LINE6: SRVN1000042 for 0, up
            // to SRVN1000050 for 8.
            EXPECT_EQ(factory.last().request.docNo, QStringLiteral("SRVN10000%1").arg(42 + line6));
            EXPECT_EQ(factory.last().request.action, PrintAction::Print);
        } else {
            EXPECT_TRUE(factory.made.empty());
        }
        // Holds for 9 as well: the reprint opens even where the sale itself made no layout.
        EXPECT_TRUE(w->Button1->isEnabled());
        w->closeWindow();
        closeAllWindows();
    }
}

// "0" asks and shows a preview, "1" asks and prints, "2" does not ask, prints nothing and leaves
// the reprint button closed.
TEST_F(PosPrintTest, VIEW1DecidesTheQuestionAndTheAction)
{
    const struct {
        const char *view1;
        bool asked;
        PrintAction action;
    } cases[] = {{"0", true, PrintAction::Preview}, {"1", true, PrintAction::Print}, {"2", false, PrintAction::None}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view1);
        setSettings({{"VIEW1", c.view1}});
        RecordingLayoutFactory factory;
        Tpos_sql *w = openPos();
        ASSERT_NE(w, nullptr);
        // Worked out before the sale starts, because starting it moves the counter on.
        const QString sale = DocumentNumbers::nextAfter(value("SELECT QUE_INV_N FROM que").toString()).number;
        prompts.clear();
        sellAndPay(w, c.asked);
        EXPECT_EQ(prompts.saw(QStringLiteral("ต้องการพิมพ์ หรือไม่")), c.asked);
        EXPECT_EQ(w->Button1->isEnabled(), c.asked);
        if (c.asked) {
            ASSERT_EQ(factory.made.size(), 1u);
            EXPECT_EQ(factory.last().request.action, c.action);
            EXPECT_EQ(factory.last().request.docNo, sale);
            EXPECT_EQ(App.PrintDocNo, sale);
            EXPECT_DOUBLE_EQ(App.PosCashIn, 200.0);
            EXPECT_DOUBLE_EQ(App.PosChange, 50.0);
        } else {
            EXPECT_TRUE(factory.made.empty());
        }
        w->closeWindow();
        closeAllWindows();
    }
    // Answered No: nothing printed, the reprint open all the same.
    setSettings({{"VIEW1", "1"}});
    RecordingLayoutFactory factory;
    Tpos_sql *w = openPos();
    startSale(w);
    prompts.answer(true);
    w->Button10Click();
    // This sale has no lines, so its sum is 0 and a received 0 is enough.
    w->Edit6->setText(QStringLiteral("0"));
    press(w->Edit6, Qt::Key_Return);
    prompts.answer(false);
    w->Button12Click();
    EXPECT_TRUE(factory.made.empty());
    EXPECT_TRUE(w->Button1->isEnabled());
}

// POS_PRINT "0", "1" and "2" give sub-kind 1, 2 and 0; a text that is none of these, such as x,
// gives 1 like "0". The kind comes from HAVE_VAT alone: 1 without, 2 with.
TEST_F(PosPrintTest, POS_PRINTGivesTheSubKindAndTheSaleItsKindAndNoRoom)
{
    const struct {
        const char *haveVat, *posPrint;
        int kind, subKind;
    } cases[] = {{"0", "0", 1, 1}, {"0", "1", 1, 2}, {"0", "2", 1, 0}, {"0", "x", 1, 1}, {"1", "1", 2, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.haveVat) + c.posPrint);
        setSettings({{"HAVE_VAT", c.haveVat}, {"POS_PRINT", c.posPrint}, {"VIEW1", "0"}});
        RecordingLayoutFactory factory;
        App.PrintRoomNo = QStringLiteral("101");   // left by another window
        Tpos_sql *w = openPos();
        ASSERT_NE(w, nullptr);
        sellAndPay(w);
        ASSERT_EQ(factory.made.size(), 1u);
        EXPECT_EQ(factory.last().request.kind, c.kind);
        EXPECT_EQ(factory.last().request.subKind, c.subKind);
        EXPECT_EQ(App.PrintDocKind, c.kind);
        EXPECT_EQ(App.PrintSubKind, c.subKind);
        // The 101 set above must not reach the request, or the paper would name a room that has
        // nothing to do with this sale.
        EXPECT_TRUE(factory.last().request.roomNo.isEmpty());
        w->closeWindow();
        closeAllWindows();
    }
}

TEST_F(PosPrintTest, TheReprintPageListsTheHeadAndPrintsWithoutCash)
{
    DocumentTestParts::insertRow(db, QStringLiteral("invoice"),
                                 {{"inv_no", "SRVN1000040"}, {"inv_date", "01/01/2569"}, {"cust_name", "Stay guest"},
                                  {"sum_total", 1200.0}, {"due_date", "31/01/2569"}, {"cust_cre", "1 ด."}});
    // A VAT sale in a window without VAT: it must not be listed, so the count below is 2, the
    // older SRVN sale and the one just paid.
    DocumentTestParts::insertRow(db, QStringLiteral("invoice"), {{"inv_no", "SRVV2000001"}, {"sum_total", 5.0}});
    setSettings({{"VIEW1", "1"}, {"LINE6", "4"}});
    RecordingLayoutFactory factory;
    Tpos_sql *w = openPos();
    ASSERT_NE(w, nullptr);
    sellAndPay(w);
    // Drops the layout of the sale itself, so that the one counted below is the reprint.
    factory.clear();

    w->Button1Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->print);
    ASSERT_EQ(w->printList->rowCount(), 2);
    EXPECT_EQ(w->printList->index(0, 0).data().toString(), QStringLiteral("SRVN1000040"));
    EXPECT_EQ(w->printList->index(0, 3).data().toString(), QStringLiteral("1,200.00"));
    // The page opens on the newest sale; the older one has to be chosen before its dates show.
    EXPECT_EQ(w->DBGrid2->currentIndex().row(), 1);
    w->DBGrid2->selectRow(0);
    w->DBGrid2CellClick();
    EXPECT_EQ(w->dueDateLabel->text(), QStringLiteral("31/01/2569"));
    EXPECT_EQ(w->creditLabel->text(), QStringLiteral("1 ด."));
    w->Button2Click();
    ASSERT_EQ(factory.made.size(), 1u);
    EXPECT_EQ(factory.last().className, QStringLiteral("tPos_Slip_Detail25"));
    EXPECT_EQ(factory.last().request.docNo, QStringLiteral("SRVN1000040"));
    // The sale just paid left 200 and 50 here. The reprint sets both to 0, since that cash does
    // not belong to the chosen document.
    EXPECT_DOUBLE_EQ(App.PosCashIn, 0.0);
    EXPECT_DOUBLE_EQ(App.PosChange, 0.0);
    EXPECT_EQ(w->changeLabel->text(), QStringLiteral("0.00"));

    w->Button3Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_TRUE(w->Edit1->isEnabled());
    // Leaving the page empties the list; the next Button1Click reads it again, which is why the
    // deletion below is seen.
    EXPECT_EQ(w->printList->rowCount(), 0);

    // An empty list prints nothing.
    exec("DELETE FROM invoice");
    w->Button1Click();
    prompts.clear();
    factory.clear();
    w->Button2Click();
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่มีรายการให้พิมพ์..."});
    EXPECT_TRUE(factory.made.empty());
}

} // namespace
