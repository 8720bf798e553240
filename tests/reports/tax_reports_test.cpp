/*
 * Drives the sales and the purchase tax window the way a user would, from menu to printed report,
 * over one seeded set of documents. SetUp stores the documents and the owner's settings; each test
 * then opens a window by its menu command, processes a month and compares the rows, the panel sums
 * or the printed pages. Processing by button has to come first: until then a change in the month
 * or year box has no effect, and afterwards each such change runs the query again.
 */
#include "reports/analysis_fixture.h"
#include "reports/report_totals.h"
#include "reports/tax_window.h"

#include <QComboBox>

namespace {

// VAT bills of January 2567 on its first and last day, a bill without VAT,
// the same day a year before, one in February; a VAT purchase and one
// without VAT.
class TaxReportsTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        // Years are of the Buddhist era, so 2567 is 2024. The last two values are the amount
        // before tax and the tax; the two January bills with VAT give 100.10 + 0.20 = 100.30 and
        // 7.01 + 0.01 = 7.02.
        doc("invoice", {"SRVV2000001", "01/01/2567", "ลูกค้า ก", "C1", 100.10, 7.01});
        doc("invoice", {"SRVV2000002", "31/01/2567", "ลูกค้า ข", "C2", 0.20, 0.01});
        doc("invoice", {"SRVN1000001", "15/01/2567", "ลูกค้า ค", "C3", 500, 0});
        // This bill and the next share the day or the year with the January ones, so a filter that
        // looked at the month alone or the year alone would let one of them in.
        doc("invoice", {"SRVV2000003", "01/01/2566", "ปีก่อน", "C1", 70, 4.9});
        doc("invoice", {"SRVV2000004", "01/02/2567", "เดือนหน้า", "C1", 80, 5.6});
        doc("order0", {"BUY04000001", "10/01/2567", "ผู้ขาย ก", "S1", 1000, 70});
        doc("order0", {"BUY03000001", "11/01/2567", "ผู้ขาย ข", "S2", 90, 0});
        setSettings({{"OF_NAME", "หอพักทดสอบ"}, {"OF_TAXID", "0105551234567"}});
    }
    // The order is grand total, total before tax, tax; the expected lists below follow it.
    static QStringList sums(const TaxWindow *w)
    {
        return {w->Panel_total->text(TaxWindow::Grand), w->Panel_total->text(TaxWindow::Total),
                w->Panel_total->text(TaxWindow::Tax)};
    }
    // Setting the text from code does not make Qt emit editingFinished, which normally comes with
    // Return or the loss of focus, so the signal is sent by hand.
    static void type(QComboBox *box, const QString &text)
    {
        box->setEditText(text);
        emit box->lineEdit()->editingFinished();
    }
};

TEST_F(TaxReportsTest, BothWindowsOpenOnThisMonthUnprocessed)
{
    struct Case {
        const char *command, *caption, *first;
    };
    for (const Case &c : {Case{"N34", " รายงานภาษีขาย", "วีนที่"}, Case{"N32", " รายงานภาษีซื้อ", "วันที่"}}) {
        auto *w = fromMenu<TaxWindow>(c.command);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.caption);
        // The current year lies beyond the list and is taken as it stands.
        EXPECT_EQ(w->ComboBox1->currentText(), "01");
        EXPECT_EQ(w->ComboBox2->currentText(), "2567");
        EXPECT_EQ(w->ComboBox2->itemText(0), "2539");
        EXPECT_EQ(w->ComboBox2->itemText(w->ComboBox2->count() - 1), "2555");
        EXPECT_FALSE(w->BitBtn4->isEnabled());
        EXPECT_EQ(sums(w), (QStringList{"0.00", "0.00", "0.00"}));
        EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid1),
                  (QStringList{c.first, "เลขที่", "รายการ", "มูลค่าสินค้า/บริการ", "ภาษีมูลค่าเพิ่ม"}));
        // Changing the month does nothing before the first processing.
        type(w->ComboBox1, "02");
        EXPECT_FALSE(w->processed());
        type(w->ComboBox1, "01");
    }
}

TEST_F(TaxReportsTest, TheMonthsVatDocumentsOfEachSide)
{
    auto *s = fromMenu<TsTax>("N34");
    ASSERT_NE(s, nullptr);
    clickButton(s, "ประมวลผล");
    EXPECT_TRUE(s->BitBtn4->isEnabled());
    EXPECT_EQ(column(s->Query1, "inv_no"), (QStringList{"SRVV2000001", "SRVV2000002"}));
    // 100.30 + 7.02 = 107.32. After processing, an amount below ten is shown with two digits
    // before the point, hence "07.02".
    EXPECT_EQ(sums(s), (QStringList{"107.32", "100.30", "07.02"}));
    auto *b = fromMenu<TbTax>("N32");
    ASSERT_NE(b, nullptr);
    clickButton(b, "ประมวลผล");
    EXPECT_EQ(column(b->Query1, "inv_no"), QStringList{"BUY04000001"});
    EXPECT_EQ(sums(b), (QStringList{"1,070.00", "1,000.00", "70.00"}));
}

TEST_F(TaxReportsTest, TheBoxesAreTakenAsTyped)
{
    auto *w = fromMenu<TsTax>("N34");
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    struct Case {
        const char *month, *year;
        QStringList rows;
    };
    // Every case sets the month first and then the year, and the rows are read only after both.
    // "1" finds nothing although January has bills, because the month is not padded to "01". The
    // last case returns to January so that the pick below has to change the rows.
    const Case cases[] = {
        {"3", "2567", {}},
        {"1", "2567", {}},
        {"01", "2566", {"SRVV2000003"}},
        {"02", "2567", {"SRVV2000004"}},
        {"01", "2567", {"SRVV2000001", "SRVV2000002"}},
    };
    for (const Case &c : cases) {
        type(w->ComboBox1, c.month);
        type(w->ComboBox2, c.year);
        EXPECT_EQ(column(w->Query1, "inv_no"), c.rows) << c.month << "/" << c.year;
    }
    // Picking from the list runs as well.
    w->ComboBox1->setCurrentIndex(1);
    // A change of index from code does not emit activated, which Qt keeps for the user's choice.
    // Index 1 is "02", the month of SRVV2000004.
    emit w->ComboBox1->activated(1);
    EXPECT_EQ(column(w->Query1, "inv_no"), QStringList{"SRVV2000004"});
    type(w->ComboBox1, "12");
    // A processed month without bills reads "00.00", unlike the "0.00" of a window not yet
    // processed. It raises no message either.
    EXPECT_EQ(sums(w), (QStringList{"00.00", "00.00", "00.00"}));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(TaxReportsTest, ManyAmountsSumWithoutDriftAndEveryPageCarriesTheMonthsTotals)
{
    exec("DELETE FROM invoice");
    // 120 × 0.10 = 12.00 and 120 × 0.07 = 8.40. Neither 0.10 nor 0.07 is exact in binary, so a
    // running sum of doubles could drift; the sums are therefore compared as Money.
    for (int i = 1; i <= 120; ++i)
        doc("invoice", {QStringLiteral("SRVV2%1").arg(i, 6, 10, QLatin1Char('0')), "15/01/2567", "ลูกค้า", "C1", 0.10, 0.07});
    auto *w = fromMenu<TsTax>("N34");
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    EXPECT_EQ(w->sumTotal(), Money::fromDouble(12));
    EXPECT_EQ(w->sumTax(), Money::fromDouble(8.4));
    EXPECT_EQ(w->grandTotal(), Money::fromDouble(20.4));
    EXPECT_EQ(sums(w), (QStringList{"20.40", "12.00", "08.40"}));
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.model(0);
    // With at least three pages the loop meets a first, a middle and a last page. Page indexes
    // start at 0, printed page numbers at 1.
    ASSERT_GT(m.pageCount(), 2);
    for (int p = 0; p < m.pageCount(); ++p) {
        EXPECT_EQ(m.textOf("f_total", p), "12.00") << p;
        EXPECT_EQ(m.textOf("f_tax", p), "08.40") << p;
        EXPECT_EQ(m.textOf("f_grand", p), "ยอดรวมทั้งสิ้น : 20.40 บาท") << p;
        EXPECT_EQ(m.textOf("title", p), "เอกสารอ้างอิงบัญชีรายงานภาษีขาย") << p;
        EXPECT_EQ(m.textOf("page", p), QString::number(p + 1));
    }
    EXPECT_EQ(m.textOf("subtitle"), "(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)");
    // Both heading values come from the settings stored in SetUp.
    EXPECT_EQ(m.textOf("headValue0"), "หอพักทดสอบ");
    EXPECT_EQ(m.textOf("headValue1"), "0105551234567");
    // One number per bill over the whole job: none is lost or printed twice at a page break.
    EXPECT_EQ(m.findAll("inv_no").size(), 120);
}

TEST_F(TaxReportsTest, ThePurchaseReportIsTitledForPurchases)
{
    auto *w = fromMenu<TbTax>("N32");
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.model(0).textOf("title"), "เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ");
    // Only the VAT purchase of 1,000 counts; the 90 of BUY03000001 stays out of the printed total
    // as well.
    EXPECT_EQ(sink.model(0).textOf("total"), "1,000.00");
}

}  // namespace
