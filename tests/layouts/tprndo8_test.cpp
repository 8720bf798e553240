/*
 * Renders stored bills through two receipt layouts, TPrnDO8 and TPrnDO9, and checks the page model
 * item by item: texts, positions, fonts, margins and copies. A test adds a bill, writes the
 * settings it needs, then renders a request naming the bill, its kind and its sub-kind. A change
 * of settings is followed by a new render, since the model already returned is a finished value.
 * Items are found by name, so the strings here must match the names the layouts give. One test
 * reads its texts back from a written PDF.
 */
#include "common/kelufunc.h"
#include "layout_fixture.h"
#include "layouts/tprndo8.h"
#include "platform/report/painter.h"

#include <QProcess>

namespace {

// Gives these tests a suite name of their own; the helpers for bills, settings and rendering come
// from LayoutTest.
class TPrnDO8Test : public LayoutTest {};

// Which of the switched items print: S the "%" sign, R the tax rate, t the
// receipt statement, c the goods receiver's caption, l its signature line,
// C the money receiver's caption, L its line, P the payment block, F the
// frames and fixed captions.
QString blocks(const report::PageModel &m)
{
    // Letters are added in the order of marks, so an expected string must keep it: S R t c l C L
    // P, then F. Only the first page is looked at.
    QString out;
    const std::pair<char, const char *> marks[] = {{'S', "taxSign"},    {'R', "taxRate"},  {'t', "statement"},
                                                   {'c', "capReceiver"}, {'l', "sigLine1"}, {'C', "capCollector"},
                                                   {'L', "sigLine3"},    {'P', "payTitle"}};
    for (const auto &[mark, name] : marks)
        if (m.pages[0].find(QLatin1String(name)))
            out += QLatin1Char(mark);
    // Five items stand for the whole group and must be all present or all missing. With box1
    // present and capSum missing, neither flag is set.
    const bool frames = m.pages[0].find("box1") && m.pages[0].find("capCustNo") && m.pages[0].find("colCode")
                        && m.pages[0].find("capSum") && m.pages[0].find("totalBox");
    const bool none = !m.pages[0].find("box1") && !m.pages[0].find("capCustNo") && !m.pages[0].find("colCode")
                      && !m.pages[0].find("capSum") && !m.pages[0].find("totalBox");
    // A half printed group adds "?", which no expected string contains, so the comparison fails. A
    // group missing as a whole adds nothing.
    if (frames)
        out += QLatin1Char('F');
    else if (!none)
        out += QLatin1Char('?');
    return out;
}

TEST_F(TPrnDO8Test, TitlesAndBlocksByKindSubKindAndStationery)
{
    // The two statements differ by the word ถูกต้อง alone. Kinds 1 and 2 with sub-kinds 1 to 3
    // expect got; kind 3, and kind 1 with sub-kind 0, expect ok.
    const QString got = "** ได้รับสินค้าตามรายการข้างบนนี้แล้ว";
    const QString ok = "** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว";
    // In the expected texts "" is an item printed empty and "-" one that is not on the page. The
    // two rows with "-" as statement are also the two whose blocks lack t.
    struct Case {
        int kind, sub;
        const char *line1;
        QString title, subtitle, taxCaption, statement;
        const char *blocks;
    };
    // LINE1 "0" drops S, l, L and F and the tax caption but keeps the title: kind 2, sub-kind 2
    // goes from SRtclCLPF to RtcCP. Sub-kind 0 prints the same blocks with either value.
    const std::vector<Case> cases{
        {1, 1, "1", "ใบแจ้งหนี้", "", "", got, "tclF"},
        {1, 1, "0", "ใบแจ้งหนี้", "", "-", got, "tc"},
        {1, 2, "1", "ใบเสร็จรับเงิน", "RECEIPT", "", got, "tclCLPF"},
        {1, 2, "0", "ใบเสร็จรับเงิน", "RECEIPT", "-", got, "tcCP"},
        {1, 3, "1", "ใบคืนเงินมัดจำ-เงินประกัน", "", "", got, "tclCLPF"},
        {1, 3, "0", "ใบคืนเงินมัดจำ-เงินประกัน", "", "-", got, "tcCP"},
        {1, 0, "1", "-", "-", "-", ok, "RtcCP"},
        {1, 0, "0", "-", "-", "-", ok, "RtcCP"},
        {2, 0, "1", "-", "-", "-", "-", "R"},
        {2, 0, "0", "-", "-", "-", "-", "R"},
        {2, 1, "1", "ใบแจ้งหนี้", "", "ภาษี [VAT]", got, "SRtclF"},
        {2, 1, "0", "ใบแจ้งหนี้", "", "-", got, "Rtc"},
        {2, 2, "1", "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", "ภาษี [VAT]", got, "SRtclCLPF"},
        {2, 2, "0", "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", "-", got, "RtcCP"},
        {2, 3, "1", "ใบลดหนี้/ใบกำกับภาษี", "", "ภาษี [VAT]", got, "SRtclCLPF"},
        {2, 3, "0", "ใบลดหนี้/ใบกำกับภาษี", "", "-", got, "RtcCP"},
        {3, 0, "1", "-", "-", "-", ok, "RtcCP"},
        {3, 0, "0", "-", "-", "-", ok, "RtcCP"},
        {3, 1, "1", "ใบส่งของชั่วคราว", "", "ภาษี", ok, "RtclCLPF"},
        {3, 1, "0", "ใบส่งของชั่วคราว", "", "-", ok, "RtcCP"},
        {3, 2, "1", "ใบส่งของชั่วคราว", "", "ภาษี", ok, "RtclCLPF"},
        {3, 2, "0", "ใบส่งของชั่วคราว", "", "-", ok, "RtcCP"},
        {3, 3, "1", "ใบส่งของชั่วคราว", "", "ภาษี", ok, "RtclCLPF"},
        {3, 3, "0", "ใบส่งของชั่วคราว", "", "-", ok, "RtcCP"},
    };
    // One bill serves the whole table although its number carries a 1 after the prefix: the layout
    // has to go by the kind in the request, not by the number.
    addBill("ABCD1000001", {{"P1", 1, 100}});
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 sub-kind %2 LINE1 %3").arg(c.kind).arg(c.sub).arg(c.line1).toStdString());
        setSettings({{"LINE1", c.line1}});
        const report::PageModel m = render<TPrnDO8>(request("ABCD1000001", c.kind, c.sub));
        EXPECT_EQ(shown(m, "title"), c.title);
        EXPECT_EQ(shown(m, "subtitle"), c.subtitle);
        EXPECT_EQ(shown(m, "taxCaption"), c.taxCaption);
        EXPECT_EQ(shown(m, "statement"), c.statement);
        EXPECT_EQ(blocks(m), QLatin1String(c.blocks));
        // The office lines print on every form.
        EXPECT_EQ(shown(m, "ofName"), "หอพักสุขใจ");
        EXPECT_EQ(shown(m, "taxLine"), "เลขประจำตัวผู้เสียภาษี  0105");
    }
}

TEST_F(TPrnDO8Test, TotalsAndWords)
{
    struct Case {
        const char *name;
        int kind;
        const char *typeVat;
        std::vector<Line> lines;
        double billDiscount;
        QString sum, discount, after, vat, grand;
    };
    // VAT included takes the tax out of the price: 2 x 535 = 1,070, of which 1,000 is goods and 70
    // is VAT. VAT added puts 7 % of 1,070, 74.90, on top. Kind 1 takes the bill discount off,
    // 1,000 - 50 = 950, and leaves the VAT box empty, whereas kind 2 prints 0.00 there.
    const std::vector<Case> cases{
        {"VAT included", 2, "1", {{"P1", 2, 535, 0, 7}}, 0, "1,000.00", "", "1,000.00", "70.00", "1,070.00"},
        {"VAT added", 2, "0", {{"P1", 2, 535, 0, 7}}, 0, "1,070.00", "", "1,070.00", "74.90", "1,144.90"},
        {"flat rate with a bill discount", 1, "0", {{"P1", 4, 250}}, 50, "1,000.00", "50.00", "950.00", "", "950.00"},
        {"VAT kind ignores the bill discount", 2, "0", {{"P1", 4, 250}}, 50, "1,000.00", "", "1,000.00", "0.00",
         "1,000.00"},
        {"a 10 % line", 1, "0", {{"P1", 3, 100, 10, 0, {}, {}, 2, 300}}, 0, "270.00", "", "270.00", "", "270.00"},
        {"no lines", 1, "0", {}, 0, "0.00", "", "0.00", "", "0.00"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Numbers are the prefix, the kind and a six-digit counter, so the fifth case becomes
        // ABCD1000005. That bill is rendered again after the loop; a case inserted before it would
        // shift the number.
        const QString no = QStringLiteral("ABCD%1%2").arg(c.kind).arg(++n, 6, 10, QLatin1Char('0'));
        addBill(no, c.lines, {{":disc", c.billDiscount}});
        setSettings({{"TYPE_VAT", c.typeVat}});
        const report::PageModel m = render<TPrnDO8>(request(no, c.kind, 1));
        EXPECT_EQ(shown(m, "sum"), c.sum);
        EXPECT_EQ(shown(m, "discount"), c.discount);
        EXPECT_EQ(shown(m, "afterDiscount"), c.after);
        EXPECT_EQ(shown(m, "vat"), c.vat);
        EXPECT_EQ(shown(m, "grandTotal"), c.grand);
        // The printed total has thousands separators, which are removed before the conversion:
        // "1,070.00" is spelled from "1070.00".
        EXPECT_EQ(shown(m, "words"), "<" + ThaiBahtText(QString(c.grand).remove(',')) + ">");
    }
    // The stored amount of a line prints as stored.
    const report::PageModel m = render<TPrnDO8>(request("ABCD1000005", 1, 1));
    // The line shows 3 x 100 = 300.00 before its 10 % comes off, while the sum of the same bill is
    // 270.00.
    EXPECT_EQ(shown(m, "amount"), "300.00");
    EXPECT_EQ(shown(m, "lineDiscount"), "10");
}

TEST_F(TPrnDO8Test, WordsOfKnownAmounts)
{
    addBill("ABCD2000015", {{"P1", 2, 535, 0, 7}});
    setSettings({{"TYPE_VAT", "1"}});
    // The amount is given as a number here instead of being taken from the printed total, so the
    // words are checked against a known figure.
    EXPECT_EQ(shown(render<TPrnDO8>(request("ABCD2000015", 2, 2)), "words"), "<" + ThaiBahtText(1070.0) + ">");
    // A number no bill has: empty header, no lines, zero in words.
    const report::PageModel none = render<TPrnDO8>(request("ABCD2999999", 2, 2));
    EXPECT_EQ(shown(none, "words"), "<ศูนย์บาทถ้วน>");
    EXPECT_EQ(shown(none, "custName"), "");
    EXPECT_EQ(none.findAll("name").size(), 0);
}

TEST_F(TPrnDO8Test, HeaderTextsNumberDateAndRoom)
{
    addBill("ABCD2000015", {{"P1", 1, 100}});
    report::PageModel m = render<TPrnDO8>(request("ABCD2000015", 2, 2));
    // The number is split after four characters and again after the fifth: ABCD, 2, 000015.
    EXPECT_EQ(shown(m, "number"), "ABCD-2-000015");
    EXPECT_EQ(shown(m, "room"), "ห้อง  101");
    EXPECT_EQ(shown(m, "date"), "15/03/2567");   // the day of printing
    // Years are printed in the Buddhist era, 2024 + 543 = 2567. The due date lies 30 days after
    // the bill's own date, 01/03, in step with the term, and not 30 days after the day of
    // printing.
    EXPECT_EQ(shown(m, "dueDate"), "31/03/2567");
    EXPECT_EQ(shown(m, "custNo"), "C001");
    EXPECT_EQ(shown(m, "custName"), "สมชาย ใจดี");
    EXPECT_EQ(shown(m, "custAdd1"), "12 ถนนหนึ่ง แขวงสอง");
    EXPECT_EQ(shown(m, "custAdd2"), " กรุงเทพ 10110 Tel. 02-1");
    EXPECT_EQ(shown(m, "ref"), "PO-7");
    EXPECT_EQ(shown(m, "saleNo"), "S01");
    EXPECT_EQ(shown(m, "term"), "30 ว.");
    EXPECT_EQ(shown(m, "taxRate"), "7");
    EXPECT_EQ(shown(m, "ofAddress"), "99 ถนนสาม  เชียงใหม่ 50000 ");
    EXPECT_EQ(shown(m, "ofContact"), " Tel. 053-1 Email : a@b.c");

    // Sub-kind 3 prints the bill's own date; no room handed prints none.
    m = render<TPrnDO8>(request("ABCD2000015", 2, 3, ""));
    EXPECT_EQ(shown(m, "date"), "01/03/2567");
    EXPECT_EQ(shown(m, "room"), "ห้อง  ");

    // The value "0" is the one that takes the dates away; their captions stay on the page.
    setSettings({{"HIDE_DATE", "0"}});
    m = render<TPrnDO8>(request("ABCD2000015", 2, 2));
    EXPECT_EQ(shown(m, "date"), "-");
    EXPECT_EQ(shown(m, "dueDate"), "-");
    EXPECT_EQ(shown(m, "capDate"), "วันที่");
    EXPECT_EQ(shown(m, "capDue"), "วันครบกำหนด");
}

TEST_F(TPrnDO8Test, LogoSwitchMovesTheOfficeName)
{
    addBill("ABCD1000001", {{"P1", 1, 100}});
    report::PageModel m = render<TPrnDO8>(request("ABCD1000001", 1, 1));
    ASSERT_TRUE(isShown(m, "logo"));
    // The 8 is the left margin. With the logo the name starts 22.2 inside it, without the logo
    // 2.6, so the name moves left by 19.6.
    EXPECT_DOUBLE_EQ(m.pages[0].find("ofName")->rect.left(), 8 + 22.2);
    setSettings({{"LINE4", "0"}});
    m = render<TPrnDO8>(request("ABCD1000001", 1, 1));
    EXPECT_FALSE(isShown(m, "logo"));
    EXPECT_DOUBLE_EQ(m.pages[0].find("ofName")->rect.left(), 8 + 2.6);
}

TEST_F(TPrnDO8Test, LineHeightsFollowTheExtraLines)
{
    // The four lines cover no extra text, the first one, the second one alone, and none again. The
    // last is needed because a line's height is measured as the distance to the next code.
    addBill("ABCD1000001", {{"P1", 1, 100},
                            {"P2", 1, 100, 0, 0, "สีแดง"},
                            {"P3", 1, 100, 0, 0, "", "ขนาดใหญ่"},
                            {"P4", 1, 100}});
    const report::PageModel m = render<TPrnDO8>(request("ABCD1000001", 1, 1));
    const auto codes = m.pages[0].findAll("code");
    ASSERT_EQ(codes.size(), 4);
    EXPECT_NEAR(codes[1]->rect.top() - codes[0]->rect.top(), 6.6, 1e-9);
    EXPECT_NEAR(codes[2]->rect.top() - codes[1]->rect.top(), 13.5, 1e-9);
    // A second extra text without a first still gets the full height of 18.3: the place of the
    // first is kept, empty, and the second sits 11.6 below the code.
    EXPECT_NEAR(codes[3]->rect.top() - codes[2]->rect.top(), 18.3, 1e-9);
    const auto first = m.pages[0].findAll("attrib1");
    const auto second = m.pages[0].findAll("attrib2");
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0]->text, "สีแดง");
    EXPECT_EQ(first[1]->text, "");   // only ATTRIB2: an empty first extra line
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0]->text, "ขนาดใหญ่");
    EXPECT_NEAR(second[0]->rect.top() - codes[2]->rect.top(), 11.6, 1e-9);
    // Lines come by line kind, then as saved; the figures as masked.
    EXPECT_EQ(m.pages[0].find("qty")->text, "1.00");
    EXPECT_EQ(m.pages[0].find("unitPrice")->font.family, "CordiaUPC");
    EXPECT_EQ(m.pages[0].find("name")->font.family, "EucrosiaUPC");
}

TEST_F(TPrnDO8Test, PageMarginsAndCopies)
{
    addBill("ABCD1000001", {{"P1", 1, 100}});
    App.PrintCopy = 3;
    report::PageModel m = render<TPrnDO8>(request("ABCD1000001", 1, 1));
    EXPECT_EQ(m.pageSize, QSizeF(215.9, 279.4));
    // The bottom margin is 12.5 less the top one, here 12.5 - 5 = 7.5.
    EXPECT_EQ(m.margins, QMarginsF(8, 5, 5.08, 7.5));
    EXPECT_EQ(m.copies, 3);
    setSettings({{"PRN_TOP", 20}});
    m = render<TPrnDO8>(request("ABCD1000001", 1, 1));
    EXPECT_EQ(m.margins, QMarginsF(8, 20, 5.08, 0));   // 12.5 - 20 counts as none
    EXPECT_DOUBLE_EQ(m.pages[0].find("title")->rect.top(), 20 + 2.4);
}

TEST_F(TPrnDO8Test, ALongDocumentRepeatsHeaderAndTotalsOnEveryPage)
{
    // Forty lines are more than one page takes. Codes run from P00 to P39, padded to two digits.
    std::vector<Line> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back({QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), 1, 10});
    addBill("ABCD1000001", lines);
    const report::PageModel m = render<TPrnDO8>(request("ABCD1000001", 1, 2));
    ASSERT_GE(m.pageCount(), 2);
    int printed = 0;
    for (int p = 0; p < m.pageCount(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(shown(m, "title", p), "ใบเสร็จรับเงิน");
        // Each page carries the total of the whole bill, 40 x 10 = 400.00, not a subtotal of its
        // own lines.
        EXPECT_EQ(shown(m, "grandTotal", p), "400.00");
        EXPECT_EQ(shown(m, "words", p), "<" + ThaiBahtText(QStringLiteral("400.00")) + ">");
        printed += int(m.pages[p].findAll("code").size());
    }
    // Added up over the pages, the codes show that no line is lost or printed twice at a page
    // break.
    EXPECT_EQ(printed, 40);
    EXPECT_EQ(m.findAll("code").first()->text, "P00");
}

TEST_F(TPrnDO8Test, PdfHoldsTheThaiTitleCustomerAndWords)
{
    addBill("ABCD2000015", {{"P1", 2, 535, 0, 7}});
    setSettings({{"TYPE_VAT", "1"}});
    const report::PageModel m = render<TPrnDO8>(request("ABCD2000015", 2, 2));
    const QString pdf = dataFile("bill.pdf");
    ASSERT_TRUE(report::writePdf(m, pdf));
    QProcess p;
    // The "-" sends the extracted text to standard output. UTF-8 is asked for by name because the
    // result is decoded as such below.
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("ใบเสร็จรับเงิน/ใบกำกับภาษี")) << text.toStdString();
    EXPECT_TRUE(text.contains("สมชาย ใจดี")) << text.toStdString();
    EXPECT_TRUE(text.contains(ThaiBahtText(1070.0).trimmed())) << text.toStdString();
}

TEST_F(TPrnDO8Test, RowNumberPageCountsItsLinesAndQuantities)
{
    // The quantities 2 + 3 + 5 give the 10 expected in qtySum, and at a price of 10 they make
    // 100.00.
    addBill("ABCD2000001", {{"P1", 2, 10, 0, 7}, {"P2", 3, 10, 0, 7}, {"P3", 5, 10, 0, 7}});
    const report::PageModel m = render<TPrnDO9>(request("ABCD2000001", 2, 1));
    QStringList numbers;
    for (const report::PageItem *it : m.findAll("code"))
        numbers << it->text;
    // TPrnDO9 puts the row number where TPrnDO8 prints the product code, under the same item name.
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(shown(m, "colCode"), "ลำดับที่");
    EXPECT_EQ(shown(m, "capQty"), "รวมจำนวน");
    EXPECT_EQ(shown(m, "qtySum"), "10");
    EXPECT_EQ(shown(m, "capQtyUnit"), "หน่วย");
    // A VAT document shows the sum after the discount, never 0.00.
    EXPECT_EQ(shown(m, "afterDiscount"), "100.00");
    EXPECT_EQ(m.pages[0].find("qty")->font.family, "EucrosiaUPC");
    EXPECT_EQ(m.pages[0].find("taxRate")->font.family, "JasmineUPC");
    // Sub-kind 3 keeps the designed title, and still puts the amount into words.
    const report::PageModel credit = render<TPrnDO9>(request("ABCD2000001", 2, 3));
    EXPECT_EQ(shown(credit, "title"), "ใบส่งของชั่วคราว");
    // The words include the VAT added on top: 100.00 + 7 % = 107.00.
    EXPECT_EQ(shown(credit, "words"), "<" + ThaiBahtText(QStringLiteral("107.00")) + ">");
}

TEST_F(TPrnDO8Test, SubKindThreeSpellsThePrintedTotal)
{
    addBill("ABCD1000001", {{"P1", 3, 100}});
    const report::PageModel m = render<TPrnDO8>(request("ABCD1000001", 1, 3));
    EXPECT_EQ(shown(m, "grandTotal"), "300.00");
    EXPECT_EQ(shown(m, "words"), "<" + ThaiBahtText(300.0) + ">");
}

} // namespace
