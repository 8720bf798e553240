/*
 * Checks the purchase list window: which documents a period brings in, how the panel adds them up,
 * and what remains on screen when the result is empty or the query fails. SetUp stores documents
 * as a head in order0 with lines in order1, placed on and just outside the borders of January
 * 2567. The rows come from the lines but the discounts from the heads, so a head without lines
 * still changes the totals. Most tests open the window on a period, process it and compare the
 * rows with the visible panel entries.
 */
#include "reports/report_totals.h"
#include "reports/reports_fixture.h"
#include "reports/trbuy_sale_buy.h"
#include "harness/unwritable_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

const QString kExported = QStringLiteral("Export ข้อมูล TO : Report_Buy.csv เรียบร้อยแล้ว...");

// Purchases around January 2567: two in the month with lines, one on each
// side of it, a VAT purchase (kind 4) and a discount without lines.
class PurchaseListTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        // The last value of a head is the discount of the whole document: 10 here, 5 for the VAT
        // purchase and 20 for the document without lines. A head without that value adds no
        // discount.
        head("order0", {"BUY03000001", "01/01/2567", "S001", 10});
        line("order1", {"BUY03000001", "กระดาษ", 2.0, 100, 200, 0, 200});
        // Quantity times price is 50 but the line total is 45, so the two price columns of the
        // list can be told apart.
        line("order1", {"BUY03000001", "ปากกา", 1.0, 50, 45, 0, 45, 2, "P2", "ด้าม", {}, 10});
        head("order0", {"BUY03000002", "31/01/2567", "S002"});
        line("order1", {"BUY03000002", "แฟ้ม", 3.0, 10, 30, 0, 30});
        head("order0", {"BUY03000003", "01/02/2567"});
        line("order1", {"BUY03000003", "หลังเดือน", 1.0, 99, 99, 0, 99});
        head("order0", {"BUY03000004", "31/12/2566"});
        line("order1", {"BUY03000004", "ก่อนเดือน", 1.0, 77, 77, 0, 77});
        head("order0", {"BUY04000001", "15/01/2567", "S003", 5});
        line("order1", {"BUY04000001", "ภาษี", 1.0, 100, 100, 7, 107});
        head("order0", {"BUY03000005", "20/01/2567", "S001", 20});
    }

    // Hidden entries are left out, so one comparison covers both which entries are visible and
    // what they say.
    static QStringList panel(const Trbuy_sale_buy *w)
    {
        QStringList out;
        for (int i = 0; i < 5; ++i)
            if (w->Panel_total->isShown(i))
                out << w->Panel_total->caption(i)->text() + QLatin1Char('=') + w->Panel_total->text(i);
        return out;
    }
};

TEST_F(PurchaseListTest, OpensOnThePurchaseSideWithTodayAndNoReportButtons)
{
    auto *w = fromMenu<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(App.ReportModeBuySale, "0");
    EXPECT_EQ(w->side(), 0);
    EXPECT_EQ(w->windowTitle(), "รายการซื้อ-นำเข้า");
    EXPECT_EQ(w->Picker1->date(), QDate(2024, 1, 10));
    EXPECT_EQ(w->Picker2->date(), QDate(2024, 1, 10));
    EXPECT_TRUE(w->SpeedButton4->isHidden());
    EXPECT_TRUE(w->SpeedButton7->isHidden());
    EXPECT_FALSE(w->SpeedButton8->isEnabled());
    EXPECT_FALSE(w->processed());
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid1),
              (QStringList{"เลขใบสำคัญ", "วันที่", "ผู้ขาย", "รายการสินค้า", "จำนวน", "เป็นเงิน", "รวม", "มูลค่าภาษี", "รวมสุทธิ"}));
    // Calling the menu command again gives another window and does not return the one already
    // open.
    auto *second = fromMenu<Trbuy_sale_buy>("N29");
    EXPECT_NE(second, w);
}

TEST_F(PurchaseListTest, ListsBothEndDaysAndTotalsWithoutVat)
{
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    EXPECT_TRUE(w->processed());
    EXPECT_EQ(column(w->Query1, "inv_no"), (QStringList{"BUY03000001", "BUY03000001", "BUY03000002"}));
    EXPECT_EQ(column(w->Query1, "pro_name"), (QStringList{"กระดาษ", "ปากกา", "แฟ้ม"}));
    EXPECT_EQ(column(w->Query1, "tt_price"), (QStringList{"200.00", "50.00", "30.00"}));
    EXPECT_EQ(column(w->Query1, "total_price"), (QStringList{"200.00", "45.00", "30.00"}));
    EXPECT_EQ(column(w->Query1, "cust_no"), (QStringList{"S001", "S001", "S002"}));
    // The discount of the document without lines counts; no row shows for it.
    EXPECT_EQ(panel(w), (QStringList{"รวม=275.00", "ส่วนลดรวม=30.00", "หลังหักส่วนลดรวม=245.00", "รวมสุทธิ=245.00"}));
    EXPECT_FALSE(w->SpeedButton4->isHidden());
    EXPECT_TRUE(w->SpeedButton8->isEnabled());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid1),
              (QStringList{"เลขใบสำคัญ", "วันที่", "ผู้ขาย", "รายการสินค้า", "จำนวน", "เป็นเงิน", "รวม", "มูลค่าภาษี", "รวมสุทธิ"}));
}

TEST_F(PurchaseListTest, APeriodAcrossTheYearEnd)
{
    auto *w = fromMenu<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    // The period covers 31/12/2566 and 01/01/2567. Compared as day-first text these dates would
    // fall in the wrong order. The rows follow the document number, so the January document stands
    // before the December one.
    period(w->Picker1, w->Picker2, QDate(2023, 12, 25), QDate(2024, 1, 5));
    w->SpeedButton3Click();
    EXPECT_EQ(column(w->Query1, "inv_no"), (QStringList{"BUY03000001", "BUY03000001", "BUY03000004"}));
    // Only BUY03000001 has a discount in this period; the 20 of BUY03000005 belongs to 20 January.
    EXPECT_EQ(w->Panel_total->text(PeriodListWindow::Discount), "10.00");
}

TEST_F(PurchaseListTest, TheVatSystemListsItsOwnKindOnly)
{
    App.HaveVat = QStringLiteral("1");
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    EXPECT_EQ(column(w->Query1, "inv_no"), QStringList{"BUY04000001"});
    // 100 + 7 = 107, less the discount of 5, is 102.00. The discount has no visible entry in this
    // mode, so it is read from totals() below.
    EXPECT_EQ(panel(w), (QStringList{"รวม=100.00", "ภาษี=7.00", "รวมสุทธิ=102.00"}));
    EXPECT_EQ(w->totals().discount, Money::fromDouble(5));
}

TEST_F(PurchaseListTest, AStartAfterTheEndGivesAnEmptyList)
{
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    // A filled list first, so that the empty state checked below must come from the second run and
    // not from a window just opened.
    ASSERT_EQ(w->Query1->rowCount(), 3);
    period(w->Picker1, w->Picker2, QDate(2024, 1, 31), QDate(2024, 1, 1));
    w->SpeedButton3Click();
    EXPECT_EQ(w->Query1->rowCount(), 0);
    for (QPushButton *b : {w->SpeedButton4, w->SpeedButton5, w->SpeedButton6, w->SpeedButton7})
        EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(w->SpeedButton8->isEnabled());
    EXPECT_EQ(panel(w), (QStringList{"รวม=0.00", "ส่วนลดรวม=0.00", "หลังหักส่วนลดรวม=0.00", "รวมสุทธิ=0.00"}));
}

TEST_F(PurchaseListTest, AFailingQueryLeavesNoTotalsOfTheLastRun)
{
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    // The totals must stand before the table is renamed; otherwise zeros after the failure would
    // prove nothing.
    ASSERT_EQ(w->Panel_total->text(PeriodListWindow::Net), "245.00");
    exec("ALTER TABLE order1 RENAME TO order1_away");
    w->SpeedButton3Click();
    ASSERT_EQ(prompts.texts().size(), 1);
    // The message carries the name of the table that could not be read, and it is the only one
    // shown.
    EXPECT_TRUE(prompts.lastText().contains("order1")) << prompts.lastText().toStdString();
    EXPECT_EQ(w->Query1->rowCount(), 0);
    EXPECT_EQ(panel(w), (QStringList{"รวม=0.00", "ส่วนลดรวม=0.00", "หลังหักส่วนลดรวม=0.00", "รวมสุทธิ=0.00"}));
    EXPECT_TRUE(w->SpeedButton4->isHidden());
    // Qt returns null when no override cursor is set, so a busy cursor left behind by the failed
    // run would show here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PurchaseListTest, TheWindowReadsThroughARefusingConnection)
{
    auto *w = january<Trbuy_sale_buy>("N29");
    ASSERT_NE(w, nullptr);
    // The window's own connection refuses to write. The six heads of SetUp are all still there
    // afterwards.
    EXPECT_THROW(w->Database1.exec("DELETE FROM order0"), DbError);
    EXPECT_EQ(rowCount("order0"), 6);
}

}  // namespace
