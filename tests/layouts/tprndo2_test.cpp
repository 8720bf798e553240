/*
 * Checks the TPrnDO2 and TPrnDO1 layouts by rendering stored bills and comparing the page model.
 * The first test renders TPrnDO2 for its figures, positions and address; the other two render
 * TPrnDO1 for its titles, row numbers and switches. Settings are changed between renders, so each
 * model shows the state at the time it was made.
 */
#include "common/kelufunc.h"
#include "layout_fixture.h"
#include "layouts/tprndo2.h"

namespace {

class TPrnDO2Test : public LayoutTest {};

TEST_F(TPrnDO2Test, NumberDateAddressAndLinesAsStoredOnOneCopy)
{
    // 2 x 535 + 100 = 1,170 before tax, 7% of it is 81.90, together 1,251.90. The customer
    // discount of 5 is printed as a rate but takes nothing off the sum.
    addBill("ABCD2000015", {{"P1", 2, 535, 0, 7, "สีแดง", "ขนาดใหญ่"}, {"P2", 1, 100, 0, 7}},
            {{":cdisc", 5.0}});
    // The setting must have no effect, as this layout stays at one copy.
    App.PrintCopy = 3;
    const report::PageModel m = render<TPrnDO2>(request("ABCD2000015", 2, 2));
    EXPECT_EQ(m.copies, 1);
    EXPECT_EQ(m.margins, QMarginsF(8, 5, 5.08, 7.5));
    EXPECT_EQ(shown(m, "number"), "ABCD2000015");
    EXPECT_EQ(shown(m, "date"), "01/03/2567");
    EXPECT_EQ(shown(m, "custAddress"), "12 ถนนหนึ่ง แขวงสอง กรุงเทพ 10110 Tel. 02-1");
    EXPECT_EQ(shown(m, "custDisc"), "5");
    EXPECT_EQ(shown(m, "taxRate"), "7");
    EXPECT_EQ(shown(m, "room"), "ห้อง  101");
    // Positions count from the edge of the page, so the left margin of 8 is added to the item's
    // own offset.
    EXPECT_DOUBLE_EQ(m.pages[0].find("room")->rect.left(), 8 + 30.4);
    EXPECT_DOUBLE_EQ(m.pages[0].find("ofName")->rect.left(), 8 + 29.9);
    // The first extra text of a line is joined to the product name; the second one isn't part of
    // it.
    EXPECT_EQ(shown(m, "name"), "สินค้า P1 สีแดง");
    EXPECT_EQ(shown(m, "code"), "P1");
    const auto codes = m.pages[0].findAll("code");
    ASSERT_EQ(codes.size(), 2);
    // The first line has two extra texts, yet the next row follows at the normal distance of 6.1.
    EXPECT_NEAR(codes[1]->rect.top() - codes[0]->rect.top(), 6.1, 1e-9);
    EXPECT_EQ(shown(m, "sum"), "1,170.00");
    EXPECT_EQ(shown(m, "discount"), "0.00");
    EXPECT_EQ(shown(m, "vat"), "81.90");
    EXPECT_EQ(shown(m, "grandTotal"), "1,251.90");
    EXPECT_EQ(shown(m, "words"), "<" + ThaiBahtText(1251.9) + ">");
    EXPECT_EQ(shown(m, "capGrand"), "รวมเงิน  [ GRAND TOTAL ]");
    EXPECT_EQ(shown(m, "capCustEn"), "CUSTOMER  NAME");
    EXPECT_EQ(shown(m, "col1En"), "PRODUCT_CODE");

    setSettings({{"LINE4", "0"}, {"HIDE_DATE", "0"}});
    const report::PageModel plain = render<TPrnDO2>(request("ABCD2000015", 2, 2));
    // Without the logo the office name moves left, from 29.9 to 10.3.
    EXPECT_DOUBLE_EQ(plain.pages[0].find("ofName")->rect.left(), 8 + 10.3);
    EXPECT_FALSE(isShown(plain, "logo"));
    EXPECT_FALSE(isShown(plain, "date"));
    EXPECT_FALSE(isShown(plain, "dueDate"));
}

TEST_F(TPrnDO2Test, TitlesAndBlocksByKindAndSubKind)
{
    // An empty string expects an item that is printed without text, and "-" one that isn't printed
    // at all.
    struct Case {
        int kind, sub;
        QString title, english, taxCaption, vat, receiver, collector, payment;
    };
    const std::vector<Case> cases{
        {1, 1, "ใบส่งของชั่วคราว", "TEMP DELIVERY ORDER", "", "-", "ผู้รับของ", "-", "-"},
        {1, 2, "ใบเสร็จรับเงิน", "RECEIPT", "", "-", "ผู้รับของ", "ผู้รับเงิน", "ชำระเงินโดย"},
        {2, 0, "", "", "-", "7.00", "", "", "-"},
        {2, 1, "ใบส่งสินค้าและใบกำกับภาษี", "TAX INVOICE", "อัตราภาษี", "7.00", "ผู้รับของ", "-", "-"},
        {2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", "อัตราภาษี", "7.00", "ผู้รับของ", "ผู้รับเงิน",
         "ชำระเงินโดย"},
        {2, 3, "ใบส่งของชั่วคราว", "", "อัตราภาษี", "7.00", "ผู้รับของ", "ผู้รับเงิน", "ชำระเงินโดย"},
    };
    // One bill of 100 at 7% serves all cases. The kind in the request decides whether the tax of
    // 7.00 is printed: kind 2 shows it even with sub-kind 0, kind 1 doesn't.
    addBill("ABCD2000001", {{"P1", 1, 100, 0, 7}});
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 sub-kind %2").arg(c.kind).arg(c.sub).toStdString());
        const report::PageModel m = render<TPrnDO1>(request("ABCD2000001", c.kind, c.sub));
        EXPECT_EQ(shown(m, "title"), c.title);
        EXPECT_EQ(shown(m, "subtitle"), c.english);
        EXPECT_EQ(shown(m, "capTaxRate"), c.taxCaption);
        EXPECT_EQ(shown(m, "vat"), c.vat);
        EXPECT_EQ(shown(m, "capReceiver"), c.receiver);
        EXPECT_EQ(shown(m, "capCollector"), c.collector);
        EXPECT_EQ(shown(m, "payTitle"), c.payment);
        EXPECT_EQ(shown(m, "taxLine"), "เลขประจำตัวผู้เสียภาษี  0105");
    }
}

TEST_F(TPrnDO2Test, RowNumbersAndTheSwitches)
{
    addBill("ABCD1000001", {{"P1", 1, 100}, {"P2", 1, 50}, {"P3", 1, 25}});
    report::PageModel m = render<TPrnDO1>(request("ABCD1000001", 1, 2));
    QStringList numbers;
    // In TPrnDO1 the item named "code" holds the row number, where TPrnDO2 prints the product
    // code.
    for (const report::PageItem *it : m.findAll("code"))
        numbers << it->text;
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(shown(m, "col1"), "ที่");
    EXPECT_EQ(shown(m, "col1En"), "NO.");
    EXPECT_TRUE(isShown(m, "box1"));

    // LINE1 at "0" drops frames and captions but leaves the title and the customer's data.
    setSettings({{"LINE1", "0"}});
    m = render<TPrnDO1>(request("ABCD1000001", 1, 2));
    for (const char *hidden : {"box1", "box3", "totalBox", "capCust", "capCustEn", "col4", "capSum", "capGrand"})
        EXPECT_FALSE(isShown(m, hidden)) << hidden;
    EXPECT_EQ(shown(m, "title"), "ใบเสร็จรับเงิน");
    EXPECT_EQ(shown(m, "custName"), "สมชาย ใจดี");

    // LINE1 is restored first, so that sub-kind 0 alone accounts for what is hidden next.
    setSettings({{"LINE1", "1"}});
    m = render<TPrnDO1>(request("ABCD1000001", 1, 0));
    for (const char *hidden : {"box1", "capCust", "col4", "capSum"})
        EXPECT_FALSE(isShown(m, hidden)) << hidden;
    EXPECT_TRUE(isShown(m, "title"));
    EXPECT_EQ(shown(m, "ofName"), "หอพักสุขใจ");
    // The sum is unaffected by the hidden captions: 100 + 50 + 25 = 175.
    EXPECT_EQ(shown(m, "grandTotal"), "175.00");
}

} // namespace
