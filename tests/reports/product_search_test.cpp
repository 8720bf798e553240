/*
 * Checks the product search window and the reorder report, both of which work out stock on hand
 * from a starting quantity plus posted purchases less posted sales. The fixtures save products and
 * lines before the window opens, because it takes the sums at that moment and keeps them until it
 * is closed. Searches, sorting and printing then work on that snapshot, and the printed rows are
 * read back from the sink.
 */
#include "reports/product_reports_fixture.h"
#include "reports/tfind_product_code.h"
#include "reports/tpoint.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Tracked products with posted and unposted lines, codes in either case,
// an untracked product with lines, and one without lines.
class ProductSearchTest : public ProductReportsTest {
protected:
    void SetUp() override
    {
        ProductReportsTest::SetUp();
        product({"A01", "แก้วน้ำ", 10, "1", 0, "KIT"});
        product({"B02", "จานข้าว", 5, "1", 0, "KIT"});
        product({"C03", "แก้วกาแฟ", 7, "0", 0, "CUP"});
        product({"D04", "ช้อน", 3, "1", 0, "KIT"});
        // The last value is stk_post. Purchases count with 2 and sales with 1, so the lines with 0
        // below must leave the sums unchanged.
        posted("order1", "A01", 4, 2);
        posted("order1", "a01", 1, 2);    // the code in other letters counts
        posted("order1", "A01", 100, 0);  // not posted into stock
        posted("invoice1", "A01", 2, 1);
        posted("invoice1", "A01", 50, 0); // not taken out of stock
        posted("invoice1", "B02", 8, 1);
        posted("order1", "C03", 9, 2);    // untracked: shown as 0
    }

    Tfind_product_code *open()
    {
        auto *w = fromMenu<Tfind_product_code>("N52");
        return w;
    }
    // Sets the text first, because the click on the mode runs the search with whatever the box
    // holds.
    static void search(Tfind_product_code *w, int mode, const QString &text)
    {
        w->Edit1->setText(text);
        // A click has to search even when the mode is already selected: the window opens on mode
        // 0, and the first case below clicks mode 0 again.
        w->RadioGroup1->item(mode)->click();
    }
};

TEST_F(ProductSearchTest, OpensEmptyOnTheNameModeWithPrintDisabled)
{
    auto *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " ทะเบียนสินค้า");
    EXPECT_EQ(w->RadioGroup1->index(), 0);
    EXPECT_EQ(w->RadioGroup2->index(), 0);
    EXPECT_EQ(w->Label1->text(), "ชื่อ ที่ต้องการค้นหา");
    // Printing stays off until a mode is clicked; a search started with Enter does not turn it on.
    EXPECT_FALSE(w->SpeedButton8->isEnabled());
    EXPECT_EQ(w->Query1->rowCount(), 0);
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid2),
              (QStringList{"รหัสสินค้า", "ชื่อสินค้า", "จำนวนคงเหลือ", "หน่วยนับ", "กลุ่ม"}));
    // Enter searches but leaves printing off.
    w->Edit1->setText("ช้อน");
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(column(w->Query1, "pro_no"), QStringList{"D04"});
    EXPECT_FALSE(w->SpeedButton8->isEnabled());
}

TEST_F(ProductSearchTest, EachModeFindsItsProductsWithItsCaption)
{
    auto *w = open();
    ASSERT_NE(w, nullptr);
    struct Case {
        int mode;
        QString text;
        QString caption;
        QStringList codes;
    };
    // Modes 0 and 2 need the whole name or code, so แก้ว and B0 find nothing there, while modes 1
    // and 3 accept a part. Mode 4 finds KIT from KI, and mode 5 ignores the text. The codes are
    // listed in name order, the sort in force at opening.
    const Case cases[] = {
        {0, "แก้ว", "ชื่อสินค้า ที่ต้องการค้นหา", {}},
        {0, "แก้วน้ำ", "ชื่อสินค้า ที่ต้องการค้นหา", {"A01"}},
        {1, "แก้ว", "ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา", {"C03", "A01"}},
        {2, "B02", "รหัสสินค้า ที่ต้องการค้นหา", {"B02"}},
        {2, "B0", "รหัสสินค้า ที่ต้องการค้นหา", {}},
        {3, "0", "ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา", {"B02", "D04", "C03", "A01"}},
        {4, "KI", "กลุ่มสินค้า ที่ต้องการค้นหา", {"B02", "D04", "A01"}},
        {5, "whatever", "สินค้าทั้งหมด", {"B02", "D04", "C03", "A01"}},
    };
    for (const Case &c : cases) {
        search(w, c.mode, c.text);
        EXPECT_EQ(w->Label1->text(), c.caption) << c.mode;
        EXPECT_EQ(column(w->Query1, "pro_no"), c.codes) << c.mode << " " << c.text.toStdString();
        EXPECT_TRUE(w->SpeedButton8->isEnabled());
    }
    // The text is bound, never part of the statement.
    search(w, 1, "' OR 1=1 --");
    EXPECT_EQ(w->Query1->rowCount(), 0);
    EXPECT_FALSE(w->searchStatement().sql.contains("OR 1=1"));
    EXPECT_EQ(w->searchStatement().params.value(":mspr_no"), "%' OR 1=1 --%");
    // With mode 5 the statement has no condition at all, whatever text is left in the box.
    search(w, 5, "x");
    EXPECT_FALSE(w->searchStatement().sql.contains("WHERE"));
}

TEST_F(ProductSearchTest, SortsByNameOrCode)
{
    auto *w = open();
    ASSERT_NE(w, nullptr);
    search(w, 5, {});
    // Names sort by character code and not as in a Thai dictionary: the leading vowel แ comes
    // after จ and ช, so the two แก้ว names stand last.
    EXPECT_EQ(column(w->Query1, "pro_name"), (QStringList{"จานข้าว", "ช้อน", "แก้วกาแฟ", "แก้วน้ำ"}));
    // A click on the sort order lists the rows again by itself, without another search.
    w->RadioGroup2->item(1)->click();
    EXPECT_EQ(column(w->Query1, "pro_no"), (QStringList{"A01", "B02", "C03", "D04"}));
}

TEST_F(ProductSearchTest, OnHandCountsPostedLinesOfTrackedProductsOnly)
{
    auto *w = open();
    ASSERT_NE(w, nullptr);
    search(w, 5, {});
    w->RadioGroup2->item(1)->click();
    // A01: 10 + 4 + 1 - 2; B02 below 0; C03 untracked; D04 without lines.
    EXPECT_EQ(column(w->Query1, "m_pro_total"), (QStringList{"13.00", "-3.00", "0.00", "3.00"}));
}

TEST_F(ProductSearchTest, ASaleSavedMeanwhileLeavesTheSnapshot)
{
    auto *w = open();
    ASSERT_NE(w, nullptr);
    // Saved after the window took its sums, so A01 still shows 13 there. The window opened later
    // shows 13 - 5 = 8.
    posted("invoice1", "A01", 5, 1);
    search(w, 2, "A01");
    EXPECT_EQ(column(w->Query1, "m_pro_total"), QStringList{"13.00"});
    // The first window must be closed so that the next open takes new sums.
    closeAllWindows();
    auto *again = open();
    ASSERT_NE(again, nullptr);
    search(again, 2, "A01");
    EXPECT_EQ(column(again->Query1, "m_pro_total"), QStringList{"8.00"});
}

TEST_F(ProductSearchTest, GridClicksCopyByColumnAndADoubleClickSearchesTheName)
{
    auto *w = open();
    ASSERT_NE(w, nullptr);
    search(w, 2, "B02");
    ASSERT_EQ(w->Query1->rowCount(), 1);
    // The columns are code, name, quantity, unit and group. Name and group copy their own text;
    // quantity and unit copy the product code.
    const QStringList expected{"B02", "จานข้าว", "B02", "B02", "KIT"};
    for (int c = 0; c < 5; ++c) {
        // Cleared each time, so that text from the previous column cannot pass for a new copy.
        w->Edit1->clear();
        w->DBGrid2CellClick(w->Query1->index(0, c));
        EXPECT_EQ(w->Edit1->text(), expected.at(c)) << c;
    }
    EXPECT_EQ(w->Query1->rowCount(), 1);   // a click does not search
    w->RadioGroup1->setIndex(1);
    // The double click is on the code column but still copies the name, then searches with it.
    w->DBGrid2DblClick(w->Query1->index(0, 0));
    EXPECT_EQ(w->Edit1->text(), "จานข้าว");
    EXPECT_EQ(column(w->Query1, "pro_no"), QStringList{"B02"});
}

TEST_F(ProductSearchTest, TheReportListsTheRowsFoundWithTheirSum)
{
    auto *w = open();
    ASSERT_NE(w, nullptr);
    // Has to come before printing, since the click on a mode enables the print button.
    search(w, 4, "KIT");
    clickButton(w, "พิมพ์");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("title"), "ทะเบียนสินค้า");
    EXPECT_EQ(m.textOf("printDate"), "10/01/2567");
    QStringList lines;
    for (const report::PageItem *i : m.findAll("pro_no"))
        lines << i->text;
    EXPECT_EQ(lines, (QStringList{"B02", "D04", "A01"}));
    EXPECT_EQ(m.textOf("no"), "1");
    EXPECT_EQ(m.textOf("h_m_pro_total"), "จำนวนคงเหลือ");
    EXPECT_EQ(m.textOf("sum_total"), "13.00");   // -3 + 3 + 13
    EXPECT_EQ(m.textOf("c_sum_total"), "รวม");
}

// The reorder report: tracked products below their level.
class ReorderTest : public ProductReportsTest {
protected:
    void SetUp() override
    {
        ProductReportsTest::SetUp();
        product({"P1", "ข", 2, "1", 5});    // below: listed
        // 5 is not below 5, so reaching the level is not enough to be listed.
        product({"P2", "ก", 5, "1", 5});    // exactly at its level
        product({"P3", "ค", 0, "1", 0});    // below 0 at level 0: listed
        product({"P4", "ง", 0, "0", 9});    // untracked: never listed
        product({"P5", "จ", 9, "1", 3});    // above
        // Brings P3 to 0 - 1 = -1, which is below its level of 0.
        posted("invoice1", "P3", 1, 1);
        posted("order1", "P5", 1, 2);
    }
    // Reads the newest print job, so it is meaningful only after a report has been printed.
    QStringList listed() const
    {
        QStringList out;
        for (const report::PageItem *i : sink.lastModel().findAll("pro_no"))
            out << i->text;
        return out;
    }
};

TEST_F(ReorderTest, ListsTrackedProductsBelowTheirLevelInEitherOrder)
{
    auto *w = fromMenu<TPoint>("N41");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " รายงานสินค้าถึงจุดสั่งซื้อ");
    clickButton(w, "&รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(listed(), (QStringList{"P1", "P3"}));
    EXPECT_EQ(sink.lastModel().textOf("m_pro_total"), "2.00");
    EXPECT_EQ(sink.lastModel().textOf("title"), "รายงานสินค้าถึงจุดสั่งซื้อ");
    // A later sale is not in the sums of the window's creation.
    posted("invoice1", "P5", 9, 1);
    w->RadioGroup1->setIndex(1);
    clickButton(w, "&รายงาน");
    // P1 and P3 come in the same order by code and by name (ข before ค), so both runs expect the
    // same list.
    EXPECT_EQ(listed(), (QStringList{"P1", "P3"}));
    // Jobs count from 0, so this is the second print, and its second row is P3.
    EXPECT_EQ(sink.model(1).findAll("m_pro_total").at(1)->text, "-1.00");
}

TEST_F(ReorderTest, NothingBelowItsLevelPrintsTheHeadersOnly)
{
    // Leaves one product at its level, one untracked and one above. The report must still produce
    // a job with its headings.
    exec("DELETE FROM product WHERE pro_no IN ('P1', 'P3')");
    auto *w = fromMenu<TPoint>("N41");
    ASSERT_NE(w, nullptr);
    clickButton(w, "&รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(sink.lastModel().textOf("h_pro_rorder"), "จำนวนต่ำสุด");
}

}  // namespace
