/*
 * Runs the four slip layouts and checks the page models they produce, read back from a recording
 * sink instead of paper. Fixture rows, settings and the shared App cash fields feed the first
 * three tests, which call a layout by class name. The last test drives the counter window through
 * a whole sale and a reprint, so there the figures come from the window's own steps. Items are
 * looked up by their name on the page, which keeps equal amounts apart.
 */
#include "harness/recording_layout_factory.h"
#include "harness/recording_print_sink.h"
#include "layouts/layout_factory.h"
#include "pos/pos_fixture.h"
#include "pos/pos_slip.h"

#include <QImage>

namespace {

using report::BandKind;

// A stored kind-1 sale of 150 less 20 (two lines) and a kind-2 sale with
// its tax; the slips made through the factory, as the window makes them.
class PosSlipTest : public PosTest {
protected:
    // The base set-up runs first because the inserts need its database, and its fixed clock gives
    // the 10:20:30 that the detail slip prints.
    void SetUp() override
    {
        PosTest::SetUp();
        // The figures agree with each other: 150 less 20 is 130, and the 200 taken in below leaves
        // 70 change. No two of these amounts are equal, so a figure printed in the wrong place
        // shows up.
        DocumentTestParts::insertRow(db, QStringLiteral("invoice"),
                                     {{"inv_no", "SRVN1000050"}, {"inv_date", "15/01/2569"}, {"cust_name", "Ann Smith"},
                                      {"total", 150.0}, {"discount", 20.0}, {"tax", 0.0}, {"sum_total", 130.0}});
        DocumentTestParts::insertRow(db, QStringLiteral("invoice"),
                                     {{"inv_no", "SRVV2000050"}, {"inv_date", "15/01/2569"}, {"cust_name", "Bob Stone"},
                                      {"total", 100.0}, {"discount", 0.0}, {"tax", 7.0}, {"sum_total", 107.0}});
        // Soap goes in first but has pro_type 2, and Towel has 1, so insertion order would fail
        // the test of line order. The price here is the amount of the whole line, not of one
        // piece: 100 and 50 make the total of 150 although each quantity is 2.
        for (const auto &[name, price, type] : {std::tuple{"Soap", 100.0, 2}, std::tuple{"Towel", 50.0, 1}})
            DocumentTestParts::insertRow(db, QStringLiteral("invoice1"),
                                         {{"inv_no", "SRVN1000050"}, {"pro_name", name}, {"pro_qty", 2.0}, {"price", price},
                                          {"pro_type", type}});
        // These replace the base fixture's shop name, which has blanks around it, and add the
        // print offsets. LINE4 at 1 together with the logo.bmp written below lets the logo appear
        // on the slip.
        setSettings({{"OF_NAME", "Roomvarn Shop"}, {"PRN_TOP", 7.5}, {"PRN_LEFT", 4.0}, {"LINE4", "1"}});
        QImage logo(16, 16, QImage::Format_RGB32);
        logo.fill(Qt::red);
        logo.save(dataFile(QStringLiteral("logo.bmp")), "BMP");
        App.PosCashIn = 200;
        App.PosChange = 70;
    }
    // The sale kind is read from the fifth character of the number: SRVN1000050 gives 1 and
    // SRVV2000050 gives 2. A number without a digit there would give 0. The result refers to the
    // sink's latest model, so use it before making another slip.
    const report::PageModel &slip(const char *className, const char *docNo = "SRVN1000050")
    {
        const PrintRequest r{QLatin1String(docNo), QString::fromLatin1(docNo).mid(4, 1).toInt(), 1, {}, PrintAction::Print};
        EXPECT_TRUE(LayoutFactory::run(QLatin1String(className), r));
        return sink.lastModel();
    }
    // The test framework builds a new fixture for each test, so job counts start from the test's
    // own prints.
    RecordingPrintSink sink;
};

TEST_F(PosSlipTest, TheDetailSlipPrintsLinesTotalsCashAndChange)
{
    const report::PageModel &m = slip("tPos_Slip_Detail25");
    EXPECT_EQ(m.title(), QStringLiteral("ใบเสร็จรับเงิน SRVN1000050")) << "named after the sale, not its layout";
    EXPECT_EQ(m.pageSize, QSizeF(215.9, 279.4));
    EXPECT_EQ(m.margins, QMarginsF(0, 0, 0, 0));
    // Stops the test here on a wrong page count, since the next line takes the first page.
    ASSERT_EQ(m.pageCount(), 1);
    const report::Page &p = m.pages.front();
    EXPECT_EQ(m.textOf(QStringLiteral("number")), QStringLiteral("SRVN1000050"));
    EXPECT_EQ(m.textOf(QStringLiteral("date")), QStringLiteral("15/01/2569"));
    EXPECT_EQ(m.textOf(QStringLiteral("time")), QStringLiteral("10:20:30"));
    EXPECT_EQ(m.textOf(QStringLiteral("ofName")), QStringLiteral("Roomvarn Shop"));
    EXPECT_EQ(m.textOf(QStringLiteral("custName")), QStringLiteral("Ann Smith"));
    EXPECT_TRUE(m.containsText(QStringLiteral("จำนวน")));
    EXPECT_TRUE(m.containsText(QStringLiteral("จำนวนเงิน")));
    // Lines by line kind: the towel first.
    QStringList names;
    for (const report::PageItem *i : p.findAll(QStringLiteral("name")))
        names << i->text;
    EXPECT_EQ(names, (QStringList{"Towel", "Soap"}));
    EXPECT_EQ(p.findAll(QStringLiteral("amount")).front()->text, QStringLiteral("50.00"));
    // Each row pairs a caption item with its figure item, so a right amount under a wrong caption
    // fails too.
    const struct {
        const char *caption, *captionText, *figure, *amount;
    } rows[] = {{"capTotal", "รวมเงิน", "total", "150.00"},
                {"capSecond", "ส่วนลด", "second", "20.00"},
                {"capSum", "เป็นเงิน", "sumTotal", "130.00"},
                {"capCashIn", "รับมา", "cashIn", "200.00"},
                {"capChange", "เงินทอน", "change", "70.00"}};
    for (const auto &r : rows) {
        EXPECT_EQ(m.textOf(QLatin1String(r.caption)), QString::fromUtf8(r.captionText));
        EXPECT_EQ(m.textOf(QLatin1String(r.figure)), QLatin1String(r.amount));
    }
    EXPECT_EQ(m.textOf(QStringLiteral("closing")), QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >"));
    const report::PageItem *logo = p.find(QStringLiteral("logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->image.isNull());
    // Everything in the strip.
    for (const report::PageItem &i : p.items)
        EXPECT_LE(i.rect.right(), PosSlip::kStrip25 + 0.01) << i.name.toStdString();
}

TEST_F(PosSlipTest, TheFamilyDiffersInPaperMarginsAndLines)
{
    // The margins are left, top, right, bottom: 4.0 is PRN_LEFT and 7.5 is PRN_TOP. The two
    // layouts ending in 25 are expected to ignore both settings.
    const struct {
        const char *className;
        QMarginsF margins;
        double strip;
        bool lines;
    } cases[] = {{"tPos_Slip_Detail25", {0, 0, 0, 0}, PosSlip::kStrip25, true},
                 {"tPos_Slip_Sum25", {0, 0, 0, 0}, PosSlip::kStrip25, false},
                 {"tPos_Slip_Detail", {4.0, 7.5, 0, 0}, PosSlip::kStrip3, true},
                 {"tPos_Slip_Sum", {4.0, 7.5, 0, 0}, PosSlip::kStrip3, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.className);
        const report::PageModel &m = slip(c.className);
        EXPECT_EQ(m.margins, c.margins);
        const report::Page &p = m.pages.front();
        EXPECT_EQ(!p.findAll(QStringLiteral("name")).isEmpty(), c.lines);
        EXPECT_EQ(p.find(QStringLiteral("time")) != nullptr, c.lines);
        EXPECT_EQ(m.containsText(QStringLiteral("รายการ")), c.lines);
        // Item positions include the left margin, so it is taken off before the rightmost edge is
        // compared with the strip width. The edge must reach the strip, not just stay inside it.
        double right = 0;
        for (const report::PageItem &i : p.items)
            right = qMax(right, i.rect.right() - c.margins.left());
        EXPECT_NEAR(right, c.strip, 0.01);
        // A summary slip gives the net 130.00 under the caption that the detail slip uses for the
        // gross total. The gross 150.00 must be nowhere on it, a check that works because no other
        // figure has that value.
        if (!c.lines) {
            EXPECT_EQ(m.textOf(QStringLiteral("capSum")), QStringLiteral("รวมเงิน"));
            EXPECT_EQ(m.textOf(QStringLiteral("sumTotal")), QStringLiteral("130.00"));
            EXPECT_EQ(m.textOf(QStringLiteral("cashIn")), QStringLiteral("200.00"));
            EXPECT_EQ(m.textOf(QStringLiteral("change")), QStringLiteral("70.00"));
            EXPECT_FALSE(m.containsText(QStringLiteral("ส่วนลด")));
            EXPECT_FALSE(m.containsText(QStringLiteral("150.00")));
        }
        EXPECT_EQ(m.textOf(QStringLiteral("custName")), QStringLiteral("Ann Smith"));
        EXPECT_TRUE(m.containsText(QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >")));
    }
}

// For a kind-2 sale the second figure is the tax, not the discount: 100 plus 7 is 107. This sale
// has no invoice1 rows, so the slip must also come out with an empty line list.
TEST_F(PosSlipTest, NoLogoWithLINE4ZeroAndTheTaxOnAVatSale)
{
    setSettings({{"LINE4", "0"}});
    const report::PageModel &m = slip("tPos_Slip_Detail", "SRVV2000050");
    EXPECT_EQ(m.pages.front().find(QStringLiteral("logo")), nullptr);
    EXPECT_EQ(m.textOf(QStringLiteral("capSecond")), QStringLiteral("ภาษี"));
    EXPECT_EQ(m.textOf(QStringLiteral("second")), QStringLiteral("7.00"));
    EXPECT_EQ(m.textOf(QStringLiteral("sumTotal")), QStringLiteral("107.00"));
    EXPECT_TRUE(m.pages.front().findAll(QStringLiteral("name")).isEmpty()) << "no lines, a slip all the same";
}

TEST_F(PosSlipTest, TheWindowsSaleAndAReprintOnTheSlip)
{
    // Set before the window opens, replacing the fixture's VIEW1 of 2, because this test relies on
    // the finished sale being printed.
    setSettings({{"VIEW1", "1"}, {"LINE6", "4"}});
    RecordingLayoutFactory factory(true);
    Tpos_sql *w = openPos();
    ASSERT_NE(w, nullptr);
    startSale(w);
    // Three P1 at the first price level of 50 make 150. The discount of 20 typed next leaves 130,
    // and 150 paid gives 20 change.
    sell(w, QStringLiteral("P1"), QStringLiteral("3"));
    w->Button7Click();
    w->DBEdit1->setText(QStringLiteral("20"));
    press(w->DBEdit1, Qt::Key_Return);
    // The answer has to be ready before the click, because the question comes up while the click
    // is being handled.
    prompts.answer(true);
    w->Button10Click();
    w->Edit6->setText(QStringLiteral("150"));
    press(w->Edit6, Qt::Key_Return);
    prompts.answer(true);
    w->Button12Click();
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf(QStringLiteral("total")), QStringLiteral("150.00"));
    EXPECT_EQ(m.textOf(QStringLiteral("second")), QStringLiteral("20.00"));
    EXPECT_EQ(m.textOf(QStringLiteral("sumTotal")), QStringLiteral("130.00"));
    EXPECT_EQ(m.textOf(QStringLiteral("cashIn")), QStringLiteral("150.00"));
    EXPECT_EQ(m.textOf(QStringLiteral("change")), QStringLiteral("20.00"));

    // The reprint is a second job, expected to carry the number SetUp stored. Cash and change must
    // read 0.00, so neither SetUp's 200 and 70 nor the 150 and 20 of the sale just made may carry
    // over.
    w->Button1Click();
    w->Button2Click();   // the last of the head: this sale
    ASSERT_EQ(sink.jobCount(), 2);
    EXPECT_EQ(sink.lastModel().textOf(QStringLiteral("number")), QStringLiteral("SRVN1000050"));
    EXPECT_EQ(sink.lastModel().textOf(QStringLiteral("cashIn")), QStringLiteral("0.00"));
    EXPECT_EQ(sink.lastModel().textOf(QStringLiteral("change")), QStringLiteral("0.00"));
}

} // namespace
