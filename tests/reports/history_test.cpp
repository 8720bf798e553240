/*
 * Checks the purchase and sales history windows, one searched by product and one by partner, over
 * a fixed set of documents for January 2024. SetUp stores the documents and history() opens a
 * window with the period set, leaving the processing to the test. Results are read from Query1,
 * the total panel and the printed page, while prompts collects the messages. Both windows share
 * the HistoryWindow base, but chosen() holds a product code in the first and a partner name in the
 * second.
 */
#include "common/choice_group.h"
#include "reports/analysis_fixture.h"
#include "reports/report_totals.h"
#include "reports/trep_history_na.h"
#include "reports/trep_history_pro.h"

namespace {

const QString kNotFound = QStringLiteral("ไม่พบข้อมูลที่ค้นหา...");

// January 2567: two purchases into stock on its first and last day with a
// room line and lines of different tax, an unposted purchase line, one in
// February; a bill of P1 with a goods line that was not posted, and a
// return under another customer of the same name.
class HistoryTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        product("P1", "กระดาษ");
        product("P2", "ปากกา");
        product("P3", "กาว");
        exec("INSERT INTO supply (CUST_NO, CUST_NAME) VALUES ('S1', 'ผู้ขาย ก'), ('S2', 'ผู้ขาย ข')");
        // C1 and C2 bear the same name, which shows whether bills are matched by name or by
        // number.
        exec("INSERT INTO customer (cust_no, cust_name) VALUES ('C1', 'ลูกค้า ก'), ('C2', 'ลูกค้า ก'), ('C3', 'ลูกค้า ค')");
        // This document and the one of the 31st lie on the two end days of the period, so a
        // comparison that leaves out either end loses rows.
        doc("order0", {"BUY03000001", "01/01/2567", "ผู้ขาย ก", "S1"});
        item("order1", {"BUY03000001", "P1", 2, 52, 52, 2});
        // Net 50 but 53.50 with tax, beside P1 with 52 for both: sorting by net and sorting by
        // total give different orders.
        item("order1", {"BUY03000001", "P2", 1, 50, 53.5, 2});
        // Posted like its neighbours, but A101 is not in the product table.
        item("order1", {"BUY03000001", "A101", 1, 3000, 3000, 2});
        doc("order0", {"BUY04000001", "31/01/2567", "ผู้ขาย ข", "S2"});
        item("order1", {"BUY04000001", "P2", 5, 100, 100, 2});
        doc("order0", {"BUY03000002", "15/01/2567", "ผู้ขาย ก", "S1"});
        // Posting flag 0: the line must not appear although its date and product fit.
        item("order1", {"BUY03000002", "P1", 3, 60, 60, 0});
        doc("order0", {"BUY03000003", "01/02/2567", "ผู้ขาย ก", "S1"});
        item("order1", {"BUY03000003", "P1", 9, 90, 90, 2});
        doc("invoice", {"SRVN1000001", "10/01/2567", "ลูกค้า ก", "C1"});
        item("invoice1", {"SRVN1000001", "P1", 1, 30, 30, 1});
        // The flag 2 marks a line of the purchase side; on a bill it keeps the line out of the
        // sales history.
        item("invoice1", {"SRVN1000001", "P3", 4, 20, 20, 2});
        doc("invoice", {"SRVV2000001", "20/01/2567", "ลูกค้า ก", "C2"});
        // The return has negative amounts but a positive quantity, so it lowers the amount total
        // and raises the quantity total.
        item("invoice1", {"SRVV2000001", "P1", 2, -50, -53.5, 1});
        doc("invoice", {"SRVN1000002", "21/01/2567", "ลูกค้า ค", "C3"});
        item("invoice1", {"SRVN1000002", "P3", 1, 15, 15, 1});
    }

    // The type must match the window that the command opens. Null is passed on when nothing
    // opened, so each test asserts before it goes on.
    template <class T> T *history(const char *command)
    {
        auto *w = fromMenu<T>(command);
        if (w)
            period(w->Picker1, w->Picker2, QDate(2024, 1, 1), QDate(2024, 1, 31));
        return w;
    }
    static QStringList totals(const HistoryWindow *w)
    {
        return {w->Panel_total->text(HistoryWindow::Quantity), w->Panel_total->text(HistoryWindow::Amount)};
    }
    // Gives each row as number/product, for example "BUY03000001/P1", which pins down both the
    // selection and the order in one comparison.
    static QStringList rows(const HistoryWindow *w)
    {
        QStringList out;
        for (int r = 0; r < w->Query1->rowCount(); ++r)
            out << w->Query1->value(r, u"inv_no").toString() + QLatin1Char('/') + w->Query1->value(r, u"pro_no").toString();
        return out;
    }
};

TEST_F(HistoryTest, TheProductWindowOpensOnPurchasesOfTheMonth)
{
    // Opened without history(), which would overwrite the very dates this test checks.
    auto *w = fromMenu<Trep_history_pro>("mmanalysis");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " ประวัติการซื้อ (โดยชื่อสินค้า)");
    EXPECT_EQ(w->Picker1->date(), QDate(2024, 1, 1));
    EXPECT_EQ(w->Picker2->date(), QDate(2024, 1, 31));
    EXPECT_EQ(w->group1->index(), 0);
    EXPECT_EQ(w->RadioGroup2->index(), 0);
    EXPECT_EQ(w->RadioGroup3->index(), HistoryWindow::ByDate);
    EXPECT_FALSE(w->SpeedButton4->isEnabled());
    EXPECT_FALSE(w->Button2->isEnabled());
    EXPECT_FALSE(w->Edit1->isReadOnly());
    EXPECT_TRUE(w->Panel1->isHidden());
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid4),
              (QStringList{"ชื่อสินค้า", "ชื่อผู้ขาย", "เลขที่ใบสำคัญ", "วันที่", "จำนวน", "ราคา", "รหัสสินค้า"}));
    // The search list holds every product from the start, before any text is typed.
    EXPECT_EQ(w->SearchList->rowCount(), rowCount("product"));
}

TEST_F(HistoryTest, PostedProductLinesOfBothEndDaysWithTheirTotals)
{
    auto *w = history<Trep_history_pro>("mmanalysis");
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    // The room line, the unposted line and February stay out.
    EXPECT_EQ(rows(w), (QStringList{"BUY03000001/P1", "BUY03000001/P2", "BUY04000001/P2"}));
    EXPECT_EQ(column(w->Query1, "m_price"), (QStringList{"52.00", "53.50", "100.00"}));
    // Quantities 2 + 1 + 5 = 8, amounts 52 + 53.50 + 100 = 205.50. The amounts are the line totals
    // with tax, not the net prices.
    EXPECT_EQ(totals(w), (QStringList{"8.00", "205.50"}));
    EXPECT_TRUE(w->SpeedButton4->isEnabled());
    EXPECT_EQ(w->windowTitle(), " ประวัติการซื้อ (โดยชื่อสินค้า)");
    EXPECT_EQ(w->DBGrid4->currentIndex().row(), 0);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(HistoryTest, EachSortOrder)
{
    // One sort button and the rows in the order it must give. By date and by number agree for
    // these documents; quantity (1, 2, 5) and net price (50, 52, 100) both put P2 first.
    struct Case {
        int sort;
        QStringList rows;
    };
    // "ราคา" orders by the net amount: P2's 50 before P1's 52, though its
    // shown total is the larger.
    const Case cases[] = {
        {HistoryWindow::ByDate, {"BUY03000001/P1", "BUY03000001/P2", "BUY04000001/P2"}},
        {HistoryWindow::ByNumber, {"BUY03000001/P1", "BUY03000001/P2", "BUY04000001/P2"}},
        {HistoryWindow::ByQuantity, {"BUY03000001/P2", "BUY03000001/P1", "BUY04000001/P2"}},
        {HistoryWindow::ByPrice, {"BUY03000001/P2", "BUY03000001/P1", "BUY04000001/P2"}},
    };
    auto *w = history<Trep_history_pro>("mmanalysis");
    ASSERT_NE(w, nullptr);
    for (const Case &c : cases) {
        // The click itself runs the query, as the process button is not pressed in this test.
        w->RadioGroup3->item(c.sort)->click();
        EXPECT_EQ(rows(w), c.rows) << c.sort;
        EXPECT_TRUE(w->SpeedButton4->isEnabled());
    }
    // Dates across a month end sort by their key, not their text.
    period(w->Picker1, w->Picker2, QDate(2024, 1, 1), QDate(2024, 2, 29));
    w->RadioGroup3->item(HistoryWindow::ByDate)->click();
    // As text "01/02/2567" would come before "31/01/2567"; by its key the February line is last.
    EXPECT_EQ(rows(w).last(), "BUY03000003/P1");
}

TEST_F(HistoryTest, OneProductByItsNameAndAnUnmatchedName)
{
    auto *w = history<Trep_history_pro>("mmanalysis");
    ASSERT_NE(w, nullptr);
    w->RadioGroup2->item(1)->click();
    EXPECT_TRUE(w->Button2->isEnabled());
    // Nothing chosen yet: nothing is found.
    clickButton(w, "ประมวลผล");
    // One product is asked for but none is chosen, which ends in the message and zero totals
    // instead of a list of all products.
    EXPECT_EQ(prompts.texts(), QStringList{kNotFound});
    EXPECT_EQ(totals(w), (QStringList{"0.00", "0.00"}));
    prompts.clear();
    w->Edit1->setText("ปาก");
    enter(w->Edit1);
    // The beginning of a name is enough: Enter completes it, keeps the product's code and runs the
    // query.
    EXPECT_EQ(w->Edit1->text(), "ปากกา");
    EXPECT_EQ(w->chosen(), "P2");
    EXPECT_EQ(rows(w), (QStringList{"BUY03000001/P2", "BUY04000001/P2"}));
    // A name that no product's begins with runs nothing.
    w->Edit1->setText("ไม่มี");
    enter(w->Edit1);
    EXPECT_EQ(prompts.texts(), QStringList{kNotFound});
    // A failed search keeps the earlier choice and its rows, so what is listed still belongs to
    // chosen().
    EXPECT_EQ(w->chosen(), "P2");
    EXPECT_EQ(rows(w), (QStringList{"BUY03000001/P2", "BUY04000001/P2"}));
    // "ทั้งหมด" leaves the product out of the query again.
    w->RadioGroup2->item(0)->click();
    // With all products selected the name box cannot be typed in and the search button is off.
    EXPECT_TRUE(w->Edit1->isReadOnly());
    EXPECT_FALSE(w->Button2->isEnabled());
    clickButton(w, "ประมวลผล");
    // P2 is still the last product chosen, yet all three lines are back.
    EXPECT_EQ(w->Query1->rowCount(), 3);
}

TEST_F(HistoryTest, TheSearchPanelChoosesAProduct)
{
    auto *w = history<Trep_history_pro>("mmanalysis");
    ASSERT_NE(w, nullptr);
    w->RadioGroup2->item(1)->click();
    clickButton(w, "ค้นหา");
    EXPECT_FALSE(w->Panel1->isHidden());
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    // Item 0 searches by code, and the list is then ordered by its first column.
    w->RadioGroup1->item(0)->click();
    EXPECT_LE(w->SearchList->stored(0, 0).toString(), w->SearchList->stored(1, 0).toString());
    // Clicking a row copies its code (searching by code) into the box.
    const QModelIndex row = w->SearchList->index(2, 1);
    // The click lands in column 1, but the code from column 0 is what reaches the box.
    QTest::mouseClick(w->SearchGrid->viewport(), Qt::LeftButton, {}, w->SearchGrid->visualRect(row).center());
    EXPECT_EQ(w->Edit2->text(), w->SearchList->stored(2, 0).toString());
    w->Edit2->setText("P2");
    enter(w->Edit2);
    // Enter in the panel moves the grid to the matching row.
    EXPECT_EQ(w->SearchList->stored(w->SearchGrid->currentIndex().row(), 0).toString(), "P2");
    // Closing the panel takes the product over: its name goes to the main box and its lines are
    // listed without another processing.
    clickButton(w, "กลับ");
    EXPECT_TRUE(w->Panel1->isHidden());
    EXPECT_EQ(w->Edit1->text(), "ปากกา");
    EXPECT_EQ(rows(w), (QStringList{"BUY03000001/P2", "BUY04000001/P2"}));
}

TEST_F(HistoryTest, ADirectionChangeRetitlesButTheReportFollowsItsRows)
{
    auto *w = history<Trep_history_pro>("mmanalysis");
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    // The direction is changed after the processing. Titles and headings follow at once, while the
    // three purchase rows stay until the next processing.
    w->group1->item(1)->click();
    EXPECT_EQ(w->windowTitle(), " ประวัติการขาย (โดยชื่อสินค้า)");
    EXPECT_EQ(w->Query1->headerData(1, Qt::Horizontal).toString(), "ชื่อลูกค้า");
    EXPECT_EQ(rows(w).size(), 3);
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.model(0);
    // The report takes its direction from the rows it prints, not from the button, or purchases
    // would appear under a sales title.
    EXPECT_EQ(m.textOf("title"), " ประวัติการซื้อ");
    EXPECT_EQ(m.textOf("subtitle"), " ประวัติการซื้อ ระหว่างวันที่ 01/01/2567 ถึงวันที่ 31/01/2567");
    EXPECT_EQ(printed(m, "pro_no"), (QStringList{"P1", "P2", "P2"}));
    EXPECT_EQ(m.textOf("s_m_price"), "205.50");
    EXPECT_EQ(m.textOf("s_pro_qty"), "8.00");
}

TEST_F(HistoryTest, ANegativeSalesTotalPrintsWithItsSign)
{
    auto *w = history<Trep_history_pro>("mmanalysis");
    ASSERT_NE(w, nullptr);
    w->group1->item(1)->click();
    clickButton(w, "ประมวลผล");
    // The goods line posted as a purchase stays out.
    EXPECT_EQ(rows(w), (QStringList{"SRVN1000001/P1", "SRVV2000001/P1", "SRVN1000002/P3"}));
    // Quantities 1 + 2 + 1 = 4, amounts 30 - 53.50 + 15 = -8.50.
    EXPECT_EQ(totals(w), (QStringList{"4.00", "-8.50"}));
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.model(0).textOf("title"), " ประวัติการขาย");
    EXPECT_EQ(sink.model(0).textOf("s_m_price"), "-8.50");
    EXPECT_EQ(sink.model(0).textOf("page"), "1");
}

TEST_F(HistoryTest, AZeroTotalPrintsZero)
{
    auto *w = history<Trep_history_pro>("mmanalysis");
    ASSERT_NE(w, nullptr);
    period(w->Picker1, w->Picker2, QDate(2024, 3, 1), QDate(2024, 3, 31));
    clickButton(w, "ประมวลผล");
    EXPECT_EQ(prompts.texts(), QStringList{kNotFound});
    // The report can be printed after a processing that found nothing, and the total must then
    // read "0.00" and not be blank.
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.model(0).textOf("s_m_price"), "0.00");
}

TEST_F(HistoryTest, ThePartnerWindowListsPartnersByDirection)
{
    auto *w = history<Trep_history_na>("mmhistory");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ประวัติการซื้อ-ขายสินค้า (โดยชื่อลูกค้า)");
    // The captions at opening differ from those set by a change of direction: this one has spaces
    // around it and loses them after the clicks below.
    EXPECT_EQ(w->RadioGroup2->title(), "  ผู้ขาย  ");
    EXPECT_EQ(w->GroupBox1->title(), "  ค้นหาชื่อลูกค้า");
    // Purchases offer the suppliers for the search, sales the customers, and the list is reloaded
    // when the direction changes.
    EXPECT_EQ(w->SearchList->rowCount(), rowCount("supply"));
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid4),
              (QStringList{"ชื่อผู้ขาย", "ชื่อสินค้า", "เลขที่ใบสำคัญ", "วันที่", "จำนวน", "ราคา"}));
    w->group1->item(1)->click();
    EXPECT_EQ(w->windowTitle(), " ประวัติการขาย (โดยชื่อลูกค้า)");
    EXPECT_EQ(w->RadioGroup2->title(), "ลูกค้า");
    // Still the caption from the opening; it first changes when the direction goes back to
    // purchases.
    EXPECT_EQ(w->GroupBox1->title(), "  ค้นหาชื่อลูกค้า");
    EXPECT_EQ(w->SearchList->rowCount(), rowCount("customer"));
    EXPECT_TRUE(w->SpeedButton4->isEnabled());
    w->group1->item(0)->click();
    EXPECT_EQ(w->RadioGroup2->title(), "ผู้ขาย");
    EXPECT_EQ(w->GroupBox1->title(), "  ค้นหาชื่อผู้ขาย");
    clickButton(w, "ประมวลผล");
    EXPECT_EQ(w->windowTitle(), " ประวัติการซื้อ (โดยชื่อลูกค้า) ");
    EXPECT_EQ(column(w->Query1, "cust_name"), (QStringList{"ผู้ขาย ก", "ผู้ขาย ก", "ผู้ขาย ข"}));
}

TEST_F(HistoryTest, TwoCustomersOfOneNameAreOnePartner)
{
    auto *w = history<Trep_history_na>("mmhistory");
    ASSERT_NE(w, nullptr);
    w->group1->item(1)->click();
    w->RadioGroup2->item(1)->click();
    clickButton(w, "ค้นหา");
    w->Edit2->setText("ลูกค้า ก");
    // The name is typed without Enter, so it is the return from the panel that takes it over.
    clickButton(w, "กลับ");
    EXPECT_EQ(w->Edit1->text(), "ลูกค้า ก");
    // The partner window keeps the name and not a number, which is why the bills of C1 and C2 come
    // out together.
    EXPECT_EQ(w->chosen(), "ลูกค้า ก");
    // "กลับ" of the partner window runs nothing.
    EXPECT_FALSE(w->processed());
    // Needed here, unlike in the product window, where closing the panel already lists the rows.
    clickButton(w, "ประมวลผล");
    EXPECT_EQ(rows(w), (QStringList{"SRVN1000001/P1", "SRVV2000001/P1"}));
    // The second row belongs to C2, so both customers really are in the list.
    EXPECT_EQ(w->Query1->value(1, u"cust_no").toString(), "C2");
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.model(0);
    EXPECT_EQ(m.textOf("title"), " ประวัติการขาย");
    EXPECT_EQ(m.textOf("subtitle"), " ระหว่างวันที่ 01/01/2567 ถึงวันที่ 31/01/2567");
    EXPECT_EQ(m.textOf("h_cust_name"), "ชื่อลูกค้า");
    EXPECT_EQ(printed(m, "cust_name"), (QStringList{"ลูกค้า ก", "ลูกค้า ก"}));
    // The bill's 30 less the return's 53.50.
    EXPECT_EQ(m.textOf("s_m_price"), "-23.50");
}

TEST_F(HistoryTest, EnterInThePartnersSearchBoxTakesThePartner)
{
    auto *w = history<Trep_history_na>("mmhistory");
    ASSERT_NE(w, nullptr);
    w->RadioGroup2->item(1)->click();
    clickButton(w, "ค้นหา");
    w->Edit2->setText("ผู้ขาย ข");
    // Enter alone sets both the choice and the main box, with the panel still open.
    enter(w->Edit2);
    EXPECT_EQ(w->chosen(), "ผู้ขาย ข");
    EXPECT_EQ(w->Edit1->text(), "ผู้ขาย ข");
    clickButton(w, "ประมวลผล");
    // The window opens on purchases and the direction is not touched, so the supplier's one posted
    // line is expected.
    EXPECT_EQ(rows(w), QStringList{"BUY04000001/P2"});
}

}  // namespace
