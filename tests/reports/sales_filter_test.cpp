/*
 * Tests three sales lists that share one window type and filter by time, by employee or by line
 * detail. SetUp stores four sales with one line each, and the tests name a row by its product code
 * A to D. A radio choice decides which field filters, the boxes supply the value, and the list
 * changes only when it is run by the button, by Return or by closing a calendar. Running it also
 * fills the totals in App and the panel, and the print buttons then send their layouts to the
 * sink.
 */
#include "reports/report_totals.h"
#include "reports/reports_fixture.h"
#include "reports/trbuy_sale_attrib.h"
#include "reports/trbuy_sale_name.h"
#include "reports/trbuy_sale_time.h"

#include <QRadioButton>
#include <QTest>

namespace {

// Sales of both kinds in January 2567 at 08:00:00, 12:00:00 and 12:00:01,
// and one without a time, an employee or a detail.
class SalesFilterTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        Head a{"INV01000001", "05/01/2567", "C001", 0, "101", "0", "0", "08:00:00", "E01", "สมชาย ใจดี"};
        Head b{"INV02000001", "05/01/2567", "C002", 0, "102", "1", "0", "12:00:00", "E02", "สมหญิง รักงาน"};
        Head c{"INV01000002", "06/01/2567", "C003", 0, "103", "0", "0", "12:00:01", "E01", "สมชาย ใจดี"};
        // A null QString is stored as NULL by head(), so this sale really has no time and no
        // employee, which is not the same as empty text.
        Head d{"INV01000003", "07/01/2567", "C004", 0, "104", "0", "0", QString(), QString(), QString()};
        for (const Head &h : {a, b, c, d})
            head("invoice", h);
        // By position: number, name, quantity, unit price, price, tax, total, type, code, unit and
        // detail. Only B carries tax, so prices add up to 250 and totals to 257.
        line("invoice1", {"INV01000001", "สินค้า A", 2.0, 50, 100, 0, 100, 2, "A", "ชิ้น", "แดง"});
        line("invoice1", {"INV02000001", "สินค้า B", 1.0, 100, 100, 7, 107, 1, "B", "ชิ้น", "ฟ้า"});
        line("invoice1", {"INV01000002", "สินค้า C", 1.0, 30, 30, 0, 30, 2, "C", "ชิ้น"});
        line("invoice1", {"INV01000003", "สินค้า D", 1.0, 20, 20, 0, 20, 0, "D", "ชิ้น", "แดง"});
    }
    static QStringList codes(const SalesFilterWindow *w) { return stored(w->Query1, "pro_no"); }
};

TEST_F(SalesFilterTest, TheTimeListOpensOnAllTimesAndListsEveryLineOfBothKinds)
{
    auto *w = january<Trbuy_sale_time>("N51");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(App.ReportModeByTime, "1");
    EXPECT_EQ(w->windowTitle(), "รายการขาย-จำหน่าย ตามวันที่และเวลา");
    EXPECT_EQ(w->RadioGroup1->index(), 1);
    EXPECT_TRUE(w->Edit1->isHidden());
    EXPECT_TRUE(w->Edit2->isHidden());
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid1),
              (QStringList{"เลขใบสำคัญ", "วันที่", "เวลา", "พนักงาน", "รายการสินค้า", "จำนวน", "เป็นเงิน", "ลด%", "รวม", "ภาษี",
                           "รวมสุทธิ"}));
    for (const char *vat : {"0", "1"}) {
        App.HaveVat = QLatin1String(vat);
        w->SpeedButton3Click();
        // B comes last although it is dated before C and D: the rows follow the document number,
        // and INV02 sorts after INV01. The VAT setting must not drop either kind.
        EXPECT_EQ(codes(w), (QStringList{"A", "C", "D", "B"})) << vat;
    }
    // 100 + 107 + 30 + 20 = 257, with the 7 of tax already inside.
    EXPECT_DOUBLE_EQ(App.RepSumTotal, 257);
    EXPECT_DOUBLE_EQ(App.RepSumVat, 7);
    EXPECT_DOUBLE_EQ(App.RepSumNet, 257);
    EXPECT_DOUBLE_EQ(App.RepSumDiscount, 0);
    EXPECT_EQ(w->Panel_total->text(SalesFilterWindow::Total), "257.00");
    EXPECT_EQ(w->Panel_total->text(SalesFilterWindow::Vat), "7.00");
    EXPECT_EQ(w->Panel_total->text(SalesFilterWindow::Net), "257.00");
    EXPECT_FALSE(w->Panel_total->isShown(SalesFilterWindow::Discount));
    EXPECT_FALSE(w->Panel_total->isShown(SalesFilterWindow::AfterDiscount));
    EXPECT_FALSE(w->SpeedButton7->isHidden());
}

TEST_F(SalesFilterTest, TypedTimesBoundTheListBothEndsIncluded)
{
    auto *w = january<Trbuy_sale_time>("N51");
    ASSERT_NE(w, nullptr);
    w->RadioGroup1->item(0)->click();
    EXPECT_FALSE(w->Edit1->isHidden());
    EXPECT_FALSE(w->Edit2->isHidden());
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    // The hour is typed without its leading zero. Compared as plain text, 08:00:00 would sort
    // before 8:00:00 and sale A would be lost, so the typed time has to be brought to the stored
    // form.
    w->Edit1->setText("8:00:00");
    w->Edit2->setText("12:00:00");
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    // A lies exactly on the lower bound and B on the upper one. C is one second too late, and D
    // has no time to compare.
    EXPECT_EQ(codes(w), (QStringList{"A", "B"}));
    w->Edit2->setText("12:00:01");
    // Return in the first box runs the list just as it does in the second.
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(codes(w), (QStringList{"A", "C", "B"}));
}

TEST_F(SalesFilterTest, AClickedRowsTimeGoesIntoBothBoxes)
{
    auto *w = january<Trbuy_sale_time>("N51");
    ASSERT_NE(w, nullptr);
    w->RadioGroup1->item(0)->click();
    w->SpeedButton3Click();
    // With the time filter chosen and both boxes empty, the list shows nothing, not everything.
    EXPECT_TRUE(codes(w).isEmpty());
    w->RadioGroup1->item(1)->click();
    w->SpeedButton3Click();
    // Switching the choice does not run the list, so the rows of all times are still there to be
    // clicked. Row 1 is C, at 12:00:01.
    w->RadioGroup1->item(0)->click();
    w->DBGrid1CellClick(w->Query1->index(1, 0));
    EXPECT_EQ(w->Edit1->text(), "12:00:01");
    EXPECT_EQ(w->Edit2->text(), "12:00:01");
    // Closing a picker's calendar runs the list.
    emit w->Picker2->calendarClosed();
    // Both bounds are now 12:00:01, which leaves the one sale made at that second.
    EXPECT_EQ(codes(w), QStringList{"C"});
}

TEST_F(SalesFilterTest, TheNameListByCodeByTheStartOfANameAndAll)
{
    auto *w = january<Trbuy_sale_name>("N55");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RadioGroup1->index(), 2);
    w->SpeedButton3Click();
    EXPECT_EQ(codes(w), (QStringList{"A", "C", "D", "B"}));
    struct Case { int item; const char *text; QStringList codes; };
    // Choice 0 wants the whole employee code, so E0 finds nothing. Choice 1 wants the start of the
    // name; an empty start matches every sale that has a name, which leaves out D. A percent sign
    // is taken as a plain character and not as a wildcard.
    const Case cases[] = {
        {0, "E01", {"A", "C"}},
        {0, "E0", {}},
        {1, "สมช", {"A", "C"}},
        {1, "สม", {"A", "C", "B"}},
        {1, "", {"A", "C", "B"}},
        {1, "%", {}},
    };
    for (const Case &c : cases) {
        w->RadioGroup1->item(c.item)->click();
        w->Edit1->setText(QString::fromUtf8(c.text));
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        EXPECT_EQ(codes(w), c.codes) << c.item << " " << c.text;
    }
    w->RadioGroup1->item(0)->click();
    w->Edit1->setText("E02");
    w->SpeedButton3Click();
    w->DBGrid1CellClick(w->Query1->index(0, 0));
    EXPECT_EQ(w->Edit1->text(), "E02");
    w->RadioGroup1->item(1)->click();
    // The same row now gives its name and not its code, because the click follows the current
    // choice. The list has not been run in between and still holds the single sale of E02.
    w->DBGrid1CellClick(w->Query1->index(0, 0));
    EXPECT_EQ(w->Edit1->text(), "สมหญิง รักงาน");
}

TEST_F(SalesFilterTest, TheDetailListAndItsOneReport)
{
    auto *w = january<Trbuy_sale_attrib>("N1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "รายการขาย-จำหน่าย ตามรายละเอียด");
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid1),
              (QStringList{"เลขใบสำคัญ", "วันที่", "รายการสินค้า", "รายละเอียด", "จำนวน", "เป็นเงิน", "ลด%", "รวม", "ภาษี",
                           "รวมสุทธิ"}));
    w->SpeedButton3Click();
    EXPECT_EQ(codes(w), (QStringList{"A", "C", "D", "B"}));
    EXPECT_FALSE(w->SpeedButton4->isHidden());
    for (QPushButton *b : {w->SpeedButton5, w->SpeedButton6, w->SpeedButton7})
        EXPECT_TRUE(b->isHidden());
    w->RadioGroup1->item(0)->click();
    // Row 2 is D, the third of A, C, D, B; its detail is shared with A alone, so the filtered list
    // has these two.
    w->DBGrid1CellClick(w->Query1->index(2, 0));
    EXPECT_EQ(w->Edit1->text(), "แดง");
    w->SpeedButton3Click();
    EXPECT_EQ(codes(w), (QStringList{"A", "D"}));
    w->SpeedButton4Click();
    EXPECT_EQ(sink.lastModel().textOf("title"), "รายการขาย-จำหน่าย ตามรายละเอียด");
    EXPECT_EQ(sink.lastModel().textOf("h_attrib"), "รายละเอียด");
}

TEST_F(SalesFilterTest, TheTimeLayoutsInDetailAndSummaryMode)
{
    auto *w = january<Trbuy_sale_time>("N51");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();

    w->SpeedButton4Click();
    // Held as a copy, so the jobs printed later in this test cannot change it.
    const report::PageModel detail = sink.lastModel();
    EXPECT_EQ(detail.textOf("title"), "รายงานการขายตามวันที่และเวลา");
    EXPECT_EQ(detail.textOf("h_inv_time"), "เวลา");
    EXPECT_EQ(detail.textOf("h_tt_price"), "เป็นเงิน");
    EXPECT_TRUE(detail.findAll("f_total_vat").isEmpty());
    EXPECT_EQ(detail.textOf("s_caption"), "รวมทั้งสิ้น");
    // The sum of prices without tax, 100 + 100 + 30 + 20; the 257.00 below adds the 7 of tax.
    EXPECT_EQ(detail.textOf("s_tt_price"), "250.00");
    EXPECT_EQ(detail.textOf("s_total_vat"), "257.00");

    w->SpeedButton5Click();
    const report::PageModel summary = sink.lastModel();
    EXPECT_EQ(summary.textOf("title"), "รายงานสรุปการขายตามวันที่และเวลา");
    EXPECT_TRUE(summary.findAll("h_inv_no").isEmpty());
    EXPECT_TRUE(summary.findAll("h_tt_price").isEmpty());
    EXPECT_EQ(summary.textOf("h_total_price"), "รวม");
    EXPECT_EQ(summary.textOf("h_total_rate_vat"), "ภาษี");
    // Four sales with four different times, the missing one included, give four group lines.
    EXPECT_EQ(summary.findAll("fk_inv_time").size(), 4);
    EXPECT_EQ(summary.textOf("fk_caption_inv_time"), "เวลา");
    EXPECT_EQ(summary.textOf("fk_inv_time"), "08:00:00");
    EXPECT_TRUE(summary.findAll("f_tt_price").isEmpty());
    EXPECT_TRUE(summary.findAll("s_tt_price").isEmpty());
    EXPECT_EQ(summary.textOf("s_total_vat"), "257.00");

    w->SpeedButton7Click();
    const report::PageModel wide = sink.lastModel();
    // This layout prints in landscape, so the page is wider than it is high.
    EXPECT_GT(wide.pageSize.width(), wide.pageSize.height());
    EXPECT_TRUE(wide.findAll("h_total_vat").isEmpty());
    EXPECT_EQ(wide.findAll("fk_inv_no").size(), 4);
    EXPECT_EQ(wide.textOf("f_tt_price"), "100.00");
    EXPECT_EQ(wide.textOf("s_tt_price"), "250.00");
    w->SpeedButton6Click();
    EXPECT_EQ(sink.lastModel().textOf("h_sale_no"), "พนักงาน");
    EXPECT_EQ(sink.lastModel().textOf("h_total_vat"), "รวมสุทธิ");
    EXPECT_EQ(w->printMode(), "1");
}

}  // namespace
