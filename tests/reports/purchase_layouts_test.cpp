/*
 * Prints the purchase list in its two layouts, each as detail and as summary, and checks which
 * headings, footers and totals appear. SpeedButton3 must search first; buttons 4 and 5 then print
 * layout one, and 6 and 7 layout two, as detail and summary. Each print adds a page model to the
 * sink, where the tests look up items by name: h_ for headings, f_ for footer sums and fk_ for the
 * group shown in a summary.
 */
#include "reports/reports_fixture.h"
#include "reports/trbuy_sale_buy.h"

namespace {

// Two purchases of three lines in January 2567, one with a discount.
class PurchaseLayoutsTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        head("order0", {"BUY03000001", "03/01/2567", "S001", 10});
        line("order1", {"BUY03000001", "กระดาษ", 2.0, 100, 200, 0, 200});
        line("order1", {"BUY03000001", "ปากกา", 4.0, 10, 40, 0, 40});
        head("order0", {"BUY03000002", "04/01/2567", "S002"});
        line("order1", {"BUY03000002", "แฟ้ม", 3.0, 10, 30, 0, 30});
        // A purchase with tax, listed only when App.HaveVat is 1; the tests without VAT must not
        // count its 107.
        head("order0", {"BUY04000001", "04/01/2567", "S002", 0});
        line("order1", {"BUY04000001", "ภาษี", 1.0, 100, 100, 7, 107});
    }
};

TEST_F(PurchaseLayoutsTest, LayoutOneInDetailMode)
{
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    w->SpeedButton4Click();
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_LT(m.pageSize.width(), m.pageSize.height());
    EXPECT_DOUBLE_EQ(m.pageSize.width(), 215.9);
    EXPECT_EQ(m.textOf("title"), "รายการซื้อ-นำเข้า");
    // The exact second can be expected only with the clock held at this moment.
    EXPECT_EQ(m.textOf("printDate"), "10/01/2567 09:30:15");
    for (const char *caption : {"h_inv_no", "h_inv_date", "h_pro_name", "h_pro_qty", "h_tt_price", "h_total_price",
                                "h_total_rate_vat", "h_total_vat"})
        EXPECT_FALSE(m.textOf(caption).isEmpty()) << caption;
    EXPECT_EQ(m.textOf("h_total_rate_vat"), "ภาษี");
    EXPECT_EQ(printed(m, "pro_name"), (QStringList{"กระดาษ", "ปากกา", "แฟ้ม"}));
    // One footer for each purchase: 2 + 4 = 6 for the first and 3 for the second.
    EXPECT_EQ(printed(m, "f_pro_qty"), (QStringList{"6.00", "3.00"}));
    EXPECT_EQ(printed(m, "f_tt_price"), (QStringList{"240.00", "30.00"}));
    EXPECT_TRUE(m.findAll("fk_inv_no").isEmpty());
    EXPECT_EQ(m.textOf("pageCaption"), "หน้า");
    EXPECT_EQ(m.textOf("page"), "1");
    // Without VAT the band shows the discount and leaves out the tax.
    EXPECT_EQ(m.textOf("sumTotal"), "270.00");
    // 240 + 30 = 270 before the discount, and 270 - 10 = 260 after it. Without tax the net is the
    // same 260.
    EXPECT_EQ(m.textOf("sumDiscount"), "10.00");
    EXPECT_EQ(m.textOf("sumAfterDiscountCaption"), "หลังส่วนลดรวม");
    EXPECT_EQ(m.textOf("sumAfterDiscount"), "260.00");
    EXPECT_TRUE(m.findAll("sumVat").isEmpty());
    EXPECT_EQ(m.textOf("sumNet"), "260.00");
    EXPECT_EQ(w->printMode(), "1");
}

TEST_F(PurchaseLayoutsTest, LayoutOneInSummaryMode)
{
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    w->SpeedButton5Click();
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(w->printMode(), "2");
    EXPECT_TRUE(m.findAll("pro_name").isEmpty());
    // The summary has no detail rows, so their headings go too, and each purchase is named by its
    // fk_ items instead.
    for (const char *gone : {"h_inv_no", "h_inv_date", "h_pro_name", "h_tt_price", "f_tt_price"})
        EXPECT_TRUE(m.findAll(gone).isEmpty()) << gone;
    EXPECT_EQ(m.textOf("h_total_vat"), "รวมสุทธิ");
    EXPECT_EQ(printed(m, "fk_inv_no"), (QStringList{"BUY03000001", "BUY03000002"}));
    EXPECT_EQ(printed(m, "fk_inv_date"), (QStringList{"03/01/2567", "04/01/2567"}));
    EXPECT_EQ(m.textOf("fk_caption_inv_no"), "เลขใบสำคัญ");
    EXPECT_EQ(printed(m, "f_total_vat"), (QStringList{"240.00", "30.00"}));
}

TEST_F(PurchaseLayoutsTest, LayoutTwoIsLandscapeWithTheParty)
{
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    w->SpeedButton6Click();
    // Copied, not referenced, so that it still holds the detail page after the next print adds
    // another job.
    const report::PageModel detail = sink.lastModel();
    EXPECT_DOUBLE_EQ(detail.pageSize.width(), 279.4);
    EXPECT_EQ(detail.textOf("h_cust_no"), "ผู้ขาย");
    // The supplier is printed on every detail row, so S001 appears twice for its two lines.
    EXPECT_EQ(printed(detail, "cust_no"), (QStringList{"S001", "S001", "S002"}));
    EXPECT_TRUE(detail.findAll("f_total_vat").isEmpty());

    w->SpeedButton7Click();
    const report::PageModel summary = sink.lastModel();
    for (const char *gone : {"h_inv_no", "h_inv_date", "h_cust_no", "h_pro_name"})
        EXPECT_TRUE(summary.findAll(gone).isEmpty()) << gone;
    EXPECT_EQ(summary.textOf("h_tt_price"), "เป็นเงิน");
    EXPECT_EQ(printed(summary, "f_tt_price"), (QStringList{"240.00", "30.00"}));
    // Goes back to detail after a summary: the headings that the summary left out must return.
    w->SpeedButton6Click();
    EXPECT_EQ(sink.lastModel().textOf("h_cust_no"), "ผู้ขาย");
}

TEST_F(PurchaseLayoutsTest, WithVatThePanelAndBandShowTheTaxOnly)
{
    // Set before the window opens, so the search takes the tax purchase and leaves out the other
    // two: 100 + 7 = 107.
    App.HaveVat = QStringLiteral("1");
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    w->SpeedButton4Click();
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("sumTotal"), "100.00");
    EXPECT_EQ(m.textOf("sumVat"), "7.00");
    EXPECT_EQ(m.textOf("sumNet"), "107.00");
    // With VAT the discount items are missing altogether and not printed as 0.00.
    EXPECT_TRUE(m.findAll("sumDiscount").isEmpty());
    EXPECT_TRUE(m.findAll("sumAfterDiscount").isEmpty());
}

}  // namespace
