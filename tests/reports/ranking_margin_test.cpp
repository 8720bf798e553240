/*
 * Checks the two ranking windows, most sold and most bought, and the margin window, through their
 * lists, totals and printed pages. Each fixture stores its lines in SetUp, before a test opens a
 * window, so the expected figures follow from known sums. A test opens the window by its menu
 * command, chooses an order or clicks a button by its caption, and then compares the rows or the
 * page model held by the sink. The rankings count a line whatever its posting flag, while the
 * margin leaves out lines that are not posted.
 */
#include "reports/product_reports_fixture.h"
#include "reports/ranking_window.h"
#include "reports/trproduct_budget.h"

#include <QRadioButton>

namespace {

// Sale lines of goods, a room and a utility, a product renamed on a later
// line, ties in quantity and value; purchase lines for the most bought.
class RankingTest : public ProductReportsTest {
protected:
    void SetUp() override
    {
        ProductReportsTest::SetUp();
        // The sale values add up to 300 + 200 + 3000 + 250 + 90 + 90 = 3,930, the total expected
        // below, so a line added here changes that sum and perhaps all the orders.
        posted("invoice1", "G2", 3, 1, 300, "ปากกา");
        posted("invoice1", "G2", 2, 0, 200, "ปากกาแดง");   // renamed: a row of its own
        posted("invoice1", "101", 1, 0, 3000, "ค่าห้อง 101", "INV01000001", 0);
        posted("invoice1", "E", 50, 0, 250, "ค่าไฟ", "INV01000001", 1);
        posted("invoice1", "G1", 3, 1, 90, "ดินสอ");          // same quantity as G2 "ปากกา"
        posted("invoice1", "G3", 1, 1, 90, "ยางลบ");          // same value as G1
        posted("order1", "G1", 10, 2, 100, "ดินสอ");
        posted("order1", "G2", 10, 0, 500, "ปากกา");
        // The second purchase of G1 gives it 10 + 5 = 15 pieces for 150, against 10 pieces for 500
        // of G2, so quantity and value rank the two in opposite ways.
        posted("order1", "G1", 5, 0, 50, "ดินสอ");
    }
    // Code and name are joined because the code alone cannot tell the two G2 rows apart. The rows
    // come in list order, so the result also shows the sorting.
    static QStringList rows(const RankingWindow *w)
    {
        QStringList out;
        for (int r = 0; r < w->Query1->rowCount(); ++r)
            out << w->Query1->value(r, u"pro_no").toString() + "/" + w->Query1->value(r, u"pro_name").toString();
        return out;
    }
};

TEST_F(RankingTest, BestSellersOpenRankedByQuantityAndFollowEachOrder)
{
    auto *w = fromMenu<TBest_Sale>("N10");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " สินค้าขายมาก");
    EXPECT_EQ(w->RadioGroup1->count(), 4);
    EXPECT_EQ(w->RadioGroup1->index(), 0);
    // The quantities are 50, 3, 3, 2, 1 and 1. A tie falls back to the code: G1 stands before G2
    // although G2 was stored first, and 101 stands before G3.
    EXPECT_EQ(rows(w), (QStringList{"E/ค่าไฟ", "G1/ดินสอ", "G2/ปากกา", "G2/ปากกาแดง", "101/ค่าห้อง 101", "G3/ยางลบ"}));
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid1), (QStringList{"รหัสสินค้า", "ชื่อสินค้า", "จำนวนที่ขาย", "เป็นเงิน"}));
    w->RadioGroup1->item(1)->click();
    // The values are 3000, 300, 250, 200, 90 and 90; G1 and G3 tie at 90 and the code decides
    // again.
    EXPECT_EQ(rows(w), (QStringList{"101/ค่าห้อง 101", "G2/ปากกา", "E/ค่าไฟ", "G2/ปากกาแดง", "G1/ดินสอ", "G3/ยางลบ"}));
    w->RadioGroup1->item(2)->click();
    EXPECT_EQ(rows(w), (QStringList{"101/ค่าห้อง 101", "E/ค่าไฟ", "G1/ดินสอ", "G2/ปากกา", "G2/ปากกาแดง", "G3/ยางลบ"}));
    w->RadioGroup1->item(3)->click();
    // These names sort by code point just as their codes do, so the last two choices expect the
    // same sequence.
    EXPECT_EQ(rows(w), (QStringList{"101/ค่าห้อง 101", "E/ค่าไฟ", "G1/ดินสอ", "G2/ปากกา", "G2/ปากกาแดง", "G3/ยางลบ"}));
    EXPECT_EQ(column(w->Query1, "s_price").first(), "3,000.00");
    EXPECT_EQ(w->rankingTotal().grouped(), "3,930.00");
}

TEST_F(RankingTest, TheReportPrintsTheRankingWithItsTotal)
{
    auto *w = fromMenu<TBest_Sale>("N10");
    ASSERT_NE(w, nullptr);
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("title"), "รายงานขายสินค้า");
    EXPECT_EQ(m.textOf("h_s_qty"), "จำนวนขาย");
    EXPECT_EQ(m.textOf("h_s_price"), "รวมเงิน");
    EXPECT_EQ(m.findAll("no").size(), 6);
    EXPECT_EQ(m.findAll("no").last()->text, "6");
    // The page follows the order the window opened with, by quantity, so its first row is E with
    // 50 pieces.
    EXPECT_EQ(m.textOf("pro_no"), "E");
    EXPECT_EQ(m.textOf("s_qty"), "50.00");
    EXPECT_EQ(m.textOf("sum_price"), "3,930.00");
    EXPECT_EQ(m.textOf("c_sum_price"), "รวม");
}

TEST_F(RankingTest, MostBoughtRanksEveryPurchaseLineInTwoOrders)
{
    auto *w = fromMenu<TBest_Buy>("N9");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " สินค้าที่ซื้อมาก");
    EXPECT_EQ(w->RadioGroup1->count(), 2);
    EXPECT_EQ(rows(w), (QStringList{"G1/ดินสอ", "G2/ปากกา"}));
    EXPECT_EQ(column(w->Query1, "s_qty"), (QStringList{"15.00", "10.00"}));
    w->RadioGroup1->item(1)->click();
    EXPECT_EQ(rows(w), (QStringList{"G2/ปากกา", "G1/ดินสอ"}));
    clickButton(w, "รายงาน");
    EXPECT_EQ(sink.lastModel().textOf("title"), "รายงานซื้อสินค้า");
    EXPECT_EQ(sink.lastModel().textOf("h_s_qty"), "จำนวนซื้อ");
    // All three purchase lines count: 100 + 500 + 50 = 650.
    EXPECT_EQ(sink.lastModel().textOf("sum_price"), "650.00");
}

TEST_F(RankingTest, NoLinesGiveAnEmptyRankingWithATotalOfZero)
{
    // The lines go before the window opens, so its first query already finds none; the total must
    // then print as 0.00 and not as blank.
    exec("DELETE FROM order1");
    auto *w = fromMenu<TBest_Buy>("N9");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Query1->rowCount(), 0);
    clickButton(w, "รายงาน");
    EXPECT_EQ(sink.lastModel().textOf("sum_price"), "0.00");
}

// The margin: a product sold but never bought, one without lines, posted
// and unposted decoys.
class MarginTest : public ProductReportsTest {
protected:
    void SetUp() override
    {
        ProductReportsTest::SetUp();
        product({"M1", "ข้าวสาร", 0});
        product({"M2", "กาแฟ", 0});       // sold, never bought
        product({"M3", "น้ำตาล", 0});     // no lines
        posted("order1", "M1", 10, 2, 1000);
        posted("order1", "M1", 99, 0, 9999);     // not posted
        posted("invoice1", "M1", 4, 1, 600);
        posted("invoice1", "M1", 7, 0, 700);     // not posted
        posted("invoice1", "M2", 3, 1, 150.5);
    }
};

TEST_F(MarginTest, ReportBeforeTheFirstProcessingPrintsHeadersWithZeroTotals)
{
    auto *w = fromMenu<TRproduct_Budget>("mmbalance");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ราคาเฉลี่ยซื้อ - ขาย");
    // Opening computes nothing: the list is empty although products and posted lines are already
    // stored.
    EXPECT_EQ(w->Query1->rowCount(), 0);
    clickButton(w, "&รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("title"), "วิเคราะห์สินค้า");
    EXPECT_EQ(m.textOf("h_aver_out"), "ขายรวม");
    EXPECT_TRUE(m.findAll("pro_no").isEmpty());
    EXPECT_EQ(m.textOf("sum_in"), "0.00");
    EXPECT_EQ(m.textOf("sum_average"), "0.00");
}

TEST_F(MarginTest, ProcessingComputesEachProductOnceWithTotals)
{
    auto *w = fromMenu<TRproduct_Budget>("mmbalance");
    ASSERT_NE(w, nullptr);
    clickButton(w, "&ประมวลผล");
    EXPECT_EQ(column(w->Query1, "pro_no"), (QStringList{"M2", "M1", "M3"}));   // by name
    EXPECT_EQ(column(w->Query1, "in"), (QStringList{"0.00", "10.00", "0.00"}));
    EXPECT_EQ(column(w->Query1, "out"), (QStringList{"3.00", "4.00", "0.00"}));
    // M1 has 10 - 4 = 6 left, while M2 with 0 - 3 shows 0.
    EXPECT_EQ(column(w->Query1, "balance"), (QStringList{"0.00", "6.00", "0.00"}));   // never negative
    // These two columns hold whole amounts and not a price per piece: M1 shows 1,000.00 for its 10
    // pieces, not 100.00.
    EXPECT_EQ(column(w->Query1, "aver_in"), (QStringList{"0.00", "1,000.00", "0.00"}));
    EXPECT_EQ(column(w->Query1, "aver_out"), (QStringList{"150.50", "600.00", "0.00"}));
    // Sold less bought: 600 - 1,000 = -400 for M1 and 150.50 - 0 for M2, together -249.50.
    EXPECT_EQ(column(w->Query1, "average"), (QStringList{"150.50", "-400.00", "0.00"}));
    EXPECT_EQ(w->Label8->text(), "3");
    EXPECT_EQ(w->totals().margin().grouped(), "-249.50");

    // A new order counts at the next processing only.
    w->RadioGroup2->item(1)->click();
    EXPECT_EQ(column(w->Query1, "pro_no"), (QStringList{"M2", "M1", "M3"}));
    clickButton(w, "&ประมวลผล");
    // The chosen order takes effect with this second processing, and the products are still listed
    // once each, so processing replaces the earlier rows.
    EXPECT_EQ(column(w->Query1, "pro_no"), (QStringList{"M1", "M2", "M3"}));

    clickButton(w, "&รายงาน");
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("sum_in"), "10.00");
    EXPECT_EQ(m.textOf("sum_out"), "7.00");
    // Received less issued: 3, not the 6 of the balance column.
    EXPECT_EQ(m.textOf("sum_balance"), "3.00");
    EXPECT_EQ(m.textOf("sum_aver_in"), "1,000.00");
    EXPECT_EQ(m.textOf("sum_aver_out"), "750.50");
    EXPECT_EQ(m.textOf("sum_average"), "-249.50");   // the sum of the column
    EXPECT_EQ(m.textOf("c_sum_average"), "ส่วนต่าง");
}

}  // namespace
