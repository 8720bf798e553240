/*
 * Renders the half-page sales layouts from stored bills and compares the named items of the
 * resulting page model. The tests store a bill, set what they vary (settings, copies, the kind and
 * sub-kind of the request), render and read the items back, so nothing goes to a printer. In the
 * expected texts "-" stands for an item that is not on the page, while an empty text stands for
 * one that is there with nothing in it.
 */
#include "common/kelufunc.h"
#include "layout_fixture.h"
#include "layouts/half_page_layout.h"

namespace {

class HalfPageTest : public LayoutTest {};

TEST_F(HalfPageTest, TitlesTaxCaptionAndCustomerCaption)
{
    // The titles are expected from both layouts, the tax caption and the customer caption from
    // TPrnDO9s only.
    struct Case {
        int kind, sub;
        QString do4s, do9s, taxCaption, customer;
    };
    // The title that stays where a layout sets none of its own: TPrnDO4s keeps it for sub-kind 3,
    // where TPrnDO9s prints another, and both keep it for kind 5.
    const QString designed = "ใบส่งของชั่วคราว";
    const std::vector<Case> cases{
        {1, 1, "ใบแจ้งหนี้", "ใบแจ้งหนี้", "-", "ชื่อลูกค้า"},
        {1, 2, "ใบเสร็จรับเงิน", "ใบเสร็จรับเงิน", "-", "ชื่อลูกค้า"},
        {1, 3, designed, "ใบคืนเงินมัดจำ-เงินประกัน", "-", "ชื่อลูกค้า"},
        {2, 1, "ใบแจ้งหนี้", "ใบแจ้งหนี้", "ภาษี [VAT]", "ชื่อลูกค้า"},
        {2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "ใบเสร็จรับเงิน/ใบกำกับภาษี", "ภาษี [VAT]", "ชื่อลูกค้า"},
        {2, 3, designed, "ใบลดหนี้/ใบกำกับภาษี", "ภาษี [VAT]", "ชื่อลูกค้า"},
        {3, 1, "ใบสั่งซื้อ", "ใบสั่งซื้อ", "-", "ผู้ขาย"},
        {4, 2, "ใบสั่งซื้อ", "ใบสั่งซื้อ", "ภาษี [VAT]", "ผู้ขาย"},
        {5, 1, designed, designed, "-", "ชื่อลูกค้า"},
    };
    // One bill serves all rows, because the kind comes from the request and not from the digit in
    // the number: this bill prints a tax caption once it is asked for as kind 2.
    addBill("ABCD1000001", {{"P1", 1, 100, 0, 7}});
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 sub-kind %2").arg(c.kind).arg(c.sub).toStdString());
        const report::PageModel four = render<TPrnDO4s>(request("ABCD1000001", c.kind, c.sub));
        const report::PageModel nine = render<TPrnDO9s>(request("ABCD1000001", c.kind, c.sub));
        EXPECT_EQ(shown(four, "title"), c.do4s);
        EXPECT_EQ(shown(nine, "title"), c.do9s);
        EXPECT_EQ(shown(nine, "taxCaption"), c.taxCaption);
        EXPECT_EQ(shown(nine, "capCust"), c.customer);
    }
    // The document set of a VAT bill prints the data only, with the tax rate.
    const report::PageModel set = render<TPrnDO9s>(request("ABCD1000001", 2, 0));
    for (const char *hidden : {"title", "taxCaption", "taxSign", "capNo", "capCust", "rule1", "colFirst", "capSum",
                               "capGrand", "capStaff", "staffLine"})
        EXPECT_FALSE(isShown(set, hidden)) << hidden;
    // The values stay when the captions go: 7 % of 100 is 7.00.
    EXPECT_EQ(shown(set, "taxRate"), "7");
    EXPECT_EQ(shown(set, "vat"), "7.00");
    EXPECT_EQ(shown(set, "ofName"), "หอพักสุขใจ");
}

TEST_F(HalfPageTest, TaxAndDiscountRows)
{
    struct Case {
        const char *name;
        int kind, sub;
        const char *line1;
        double billDiscount, customerDiscount;
        QString discount, discountCaption, vat, taxCaption, taxSign, taxRate;
    };
    // The discount caption needs LINE1 "1", a sub-kind other than 0 and a discount of the bill or
    // the customer, all at once. The figure is less strict and prints for a bill discount in each
    // of these settings. A customer discount alone gives "0.00", and the tax stays at 7 % of the
    // full 100. The tax caption and sign follow LINE1 and the sub-kind too, while the rate prints
    // on all three VAT rows.
    const std::vector<Case> cases{
        {"bill discount on plain paper", 1, 1, "1", 20, 0, "20.00", "ส่วนลด", "", "-", "-", "-"},
        {"bill discount on a form", 1, 1, "0", 20, 0, "20.00", "-", "", "-", "-", "-"},
        {"bill discount in a document set", 1, 0, "1", 20, 0, "20.00", "-", "", "-", "-", "-"},
        {"no discount", 1, 1, "1", 0, 0, "", "-", "", "-", "-", "-"},
        {"customer discount on a VAT bill", 2, 1, "1", 0, 5, "0.00", "ส่วนลด", "7.00", "ภาษี [VAT]", "%", "7"},
        {"VAT bill on a form", 2, 2, "0", 0, 0, "", "-", "7.00", "-", "-", "7"},
        {"VAT document set", 2, 0, "1", 0, 0, "", "-", "7.00", "-", "-", "7"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The number is the kind followed by six running digits: the first row makes ABCD1000001,
        // the fifth ABCD2000005. Each row so has a bill of its own, and the last check of the test
        // can come back to the first one.
        const QString no = QStringLiteral("ABCD%1%2").arg(c.kind).arg(++n, 6, 10, QLatin1Char('0'));
        addBill(no, {{"P1", 1, 100, 0, 7}}, {{":disc", c.billDiscount}, {":cdisc", c.customerDiscount}});
        setSettings({{"LINE1", c.line1}});
        const report::PageModel m = render<TPrnDO4s>(request(no, c.kind, c.sub));
        EXPECT_EQ(shown(m, "discount"), c.discount);
        EXPECT_EQ(shown(m, "capDiscount"), c.discountCaption);
        EXPECT_EQ(shown(m, "vat"), c.vat);
        EXPECT_EQ(shown(m, "taxCaption"), c.taxCaption);
        EXPECT_EQ(shown(m, "taxSign"), c.taxSign);
        EXPECT_EQ(shown(m, "taxRate"), c.taxRate);
        EXPECT_FALSE(isShown(m, "capNet"));
        EXPECT_FALSE(isShown(m, "afterDiscount"));
    }
    // A kind-1 bill takes its discount off: 100 - 20.
    EXPECT_EQ(shown(render<TPrnDO4s>(request("ABCD1000001", 1, 1)), "grandTotal"), "80.00");
}

TEST_F(HalfPageTest, SheetMarginsCopiesAndTexts)
{
    // 2 x 50 and 1 x 10 without tax make the 110.00 checked below.
    addBill("ABCD1000001", {{"P1", 2, 50, 0, 0, "สีแดง", "ขนาดใหญ่"}, {"P2", 1, 10}});
    App.PrintCopy = 2;
    report::PageModel m = render<TPrnDO9s>(request("ABCD1000001", 1, 2));
    EXPECT_EQ(m.pageSize, QSizeF(215.9, 139.7));
    // Left, top, right and bottom in millimetres. Left and top are PRN_LEFT and PRN_TOP; the
    // bottom is what the top leaves of 22, so 17 here and 2 further down, where the top is 20.
    EXPECT_EQ(m.margins, QMarginsF(8, 5, 5.08, 17));
    EXPECT_EQ(m.copies, 2);
    EXPECT_EQ(shown(m, "number"), "ABCD-1-000001");
    EXPECT_EQ(shown(m, "date"), "15/03/2567");
    EXPECT_EQ(shown(m, "room"), "ห้อง  101");
    EXPECT_EQ(shown(m, "custAddress"), "12 ถนนหนึ่ง แขวงสอง กรุงเทพ 10110");
    EXPECT_EQ(shown(m, "ofContact"), "Tel. 053-1 Email : a@b.c");
    EXPECT_EQ(shown(m, "name"), "สินค้า P1 สีแดง");   // ATTRIB2 is not printed
    EXPECT_EQ(shown(m, "first"), "P1");
    EXPECT_EQ(shown(m, "sum"), "110.00");
    EXPECT_EQ(shown(m, "words"), "<" + ThaiBahtText(110.0) + ">");
    EXPECT_EQ(m.pages[0].find("qty")->font, (report::FontSpec{"CordiaUPC", 12}));
    EXPECT_EQ(m.pages[0].find("name")->font, (report::FontSpec{"EucrosiaUPC", 12}));
    EXPECT_EQ(m.pages[0].find("ofName")->font, (report::FontSpec{"EucrosiaUPC", 14, true}));
    EXPECT_EQ(m.pages[0].find("ofContact")->font.pointSize, 12);
    EXPECT_EQ(m.pages[0].find("grandTotal")->font.pointSize, 14);
    // Positions count from the edge of the sheet, so the left margin of 8 is part of them.
    EXPECT_DOUBLE_EQ(m.pages[0].find("ofAddress")->rect.left(), 8 + 16.7);
    const auto names = m.pages[0].findAll("name");
    ASSERT_EQ(names.size(), 2);
    // The rows lie 4.5 mm apart; the tolerance allows for rounding in the added positions.
    EXPECT_NEAR(names[1]->rect.top() - names[0]->rect.top(), 4.5, 1e-9);

    setSettings({{"PRN_TOP", 20}, {"LINE4", "0"}, {"HIDE_DATE", "0"}});
    m = render<TPrnDO4s>(request("ABCD1000001", 1, 2));
    EXPECT_EQ(m.margins, QMarginsF(8, 20, 5.08, 2));
    // Without the logo the office name and contact start 2.9 mm from the left margin. That margin
    // is still 8, because settings not named in the call above keep the fixture's values.
    EXPECT_FALSE(isShown(m, "logo"));
    EXPECT_DOUBLE_EQ(m.pages[0].find("ofName")->rect.left(), 8 + 2.9);
    EXPECT_DOUBLE_EQ(m.pages[0].find("ofContact")->rect.left(), 8 + 2.9);
    EXPECT_FALSE(isShown(m, "date"));
    EXPECT_FALSE(isShown(m, "dueDate"));
    QStringList numbers;
    for (const report::PageItem *it : m.findAll("first"))
        numbers << it->text;
    // TPrnDO4s numbers the lines in its first column, where TPrnDO9s prints the product code.
    EXPECT_EQ(numbers, (QStringList{"1", "2"}));
    EXPECT_EQ(shown(m, "colFirst"), "ลำดับ");
    EXPECT_EQ(m.pages[0].find("qty")->font.family, "EucrosiaUPC");
}

TEST_F(HalfPageTest, SubKindThreeSpellsThePrintedTotal)
{
    addBill("ABCD2000001", {{"P1", 1, 100, 0, 7}});
    const report::PageModel m = render<TPrnDO9s>(request("ABCD2000001", 2, 3));
    EXPECT_EQ(shown(m, "title"), "ใบลดหนี้/ใบกำกับภาษี");
    // This is the bill's own date, not the fixed day of printing that the kind-1 receipt in the
    // test above shows.
    EXPECT_EQ(shown(m, "date"), "01/03/2567");
    // 100 plus 7 % tax; the words have to spell this same figure.
    EXPECT_EQ(shown(m, "grandTotal"), "107.00");
    EXPECT_EQ(shown(m, "words"), "<" + ThaiBahtText(107.0) + ">");
}

TEST_F(HalfPageTest, SummedLinesMergeOnlyAgreeingRowsOfOneCode)
{
    // A at 10 comes three times with other rows between, and has to end as one row of 1 + 2 + 3 =
    // 6. A at 12 differs in price and stays apart. The two rows without a code agree in everything
    // and still stay two.
    addBill("ABCD1000001", {{"A", 1, 10},
                            {"B", 2, 25},
                            {"", 1, 7},
                            {"A", 2, 10},
                            {"A", 1, 12},
                            {"", 1, 7},
                            {"A", 3, 10}});
    const report::PageModel sum = render<TPrnDO9sSUM>(request("ABCD1000001", 1, 1));
    const report::PageModel all = render<TPrnDO9s>(request("ABCD1000001", 1, 1));
    QStringList lines;
    for (const report::PageItem *it : sum.findAll("first"))
        lines << it->text;
    QStringList qty, amount, price;
    for (const report::PageItem *it : sum.findAll("qty"))
        qty << it->text;
    for (const report::PageItem *it : sum.findAll("amount"))
        amount << it->text;
    for (const report::PageItem *it : sum.findAll("unitPrice"))
        price << it->text;
    // The free-text rows first (no code), then A at 10.00, A at 12.00, B.
    EXPECT_EQ(lines, (QStringList{"", "", "A", "A", "B"}));
    EXPECT_EQ(qty, (QStringList{"1", "1", "6", "1", "2"}));
    EXPECT_EQ(price, (QStringList{"7.00", "7.00", "10.00", "12.00", "25.00"}));
    EXPECT_EQ(amount, (QStringList{"7.00", "7.00", "60.00", "12.00", "50.00"}));
    EXPECT_EQ(sum.pages[0].find("qty")->font, (report::FontSpec{"EucrosiaUPC", 11, true}));
    // 7 + 7 + 60 + 12 + 50. Summing changes the rows, but the total and its words must match those
    // of the unsummed layout.
    EXPECT_EQ(shown(sum, "grandTotal"), "136.00");
    EXPECT_EQ(shown(sum, "grandTotal"), shown(all, "grandTotal"));
    EXPECT_EQ(shown(sum, "words"), shown(all, "words"));
}

TEST_F(HalfPageTest, SummedLayoutPrintsItsHeaderOnTheFirstPageOnly)
{
    std::vector<Line> lines;
    // Thirty different codes, so that nothing merges and the rows run on to a second page. Each is
    // worth 10, which makes 300 in all.
    for (int i = 0; i < 30; ++i)
        lines.push_back({QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), 1, 10});
    addBill("ABCD1000001", lines);
    const report::PageModel sum = render<TPrnDO9sSUM>(request("ABCD1000001", 1, 1));
    // Fatal on failure, because the checks below look into page 1, counted from 0.
    ASSERT_GE(sum.pageCount(), 2);
    EXPECT_EQ(shown(sum, "title", 0), "ใบแจ้งหนี้");
    EXPECT_EQ(shown(sum, "ofName", 0), "หอพักสุขใจ");
    EXPECT_FALSE(isShown(sum, "title", 1));
    EXPECT_FALSE(isShown(sum, "ofName", 1));
    EXPECT_EQ(shown(sum, "grandTotal", 1), "300.00");   // the footer on every page
    EXPECT_EQ(sum.findAll("first").size(), 30);

    // TPrnDO4s is the contrast: it repeats its header on the second page.
    const report::PageModel all = render<TPrnDO4s>(request("ABCD1000001", 1, 1));
    ASSERT_GE(all.pageCount(), 2);
    EXPECT_EQ(shown(all, "title", 1), "ใบแจ้งหนี้");
}

} // namespace
