/*
 * Drives the sale page of the point-of-sale window by keys, clicks and box contents, and checks
 * both what the window shows and what lands in invoice and invoice1. A test opens the window,
 * starts a sale and sells through the code box, the quick buttons or the search page. Answers to
 * questions are queued before the key that raises them, and the texts shown are read back
 * afterwards from the same prompts object. Settings, products and stock movements are written
 * before the window opens.
 */
#include "pos/pos_fixture.h"

#include "common/money.h"

#include <QDir>
#include <QImage>

namespace {

// The texts are compared whole, so the dots and the closing space belong to the constant.
const QString kNoSuchCode = QStringLiteral("ไม่พบรหัสนี้... ");
const QString kSale = QStringLiteral("SRVN1000042");

class PosLinesTest : public PosTest {
protected:
    // Returns null when the window did not open, so each test asserts on it first. The prompts are
    // cleared last, which leaves a test with only the texts it caused itself.
    Tpos_sql *openSale()
    {
        Tpos_sql *w = openPos();
        if (w)
            startSale(w);
        prompts.clear();
        return w;
    }
    // The highest auto value is the line stored last. With no line the value is empty, so tests
    // count the rows where that matters.
    QVariant lastLine(const char *column)
    {
        return value(QStringLiteral("SELECT %1 FROM invoice1 WHERE inv_no = :no ORDER BY auto DESC LIMIT 1").arg(QLatin1String(column)),
                     {{":no", kSale}});
    }
};

TEST_F(PosLinesTest, TheKeysOfTheCodeBoxActAndStayInIt)
{
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    w->Edit4->setFocus();
    EXPECT_FALSE(w->Label25->isHidden());

    // A text is put in first to show that the command key replaces it: the box then holds "*" and
    // not "P*". The key stays visible until the Enter in the quantity box empties the code box and
    // brings the focus back.
    w->Edit4->setText(QStringLiteral("P"));
    type(w->Edit4, '*');
    EXPECT_FALSE(w->qtyLabel->isHidden());
    EXPECT_FALSE(w->Edit5->isHidden());
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->Edit5->hasFocus());
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("*"));
    press(w->Edit5, Qt::Key_Return);
    EXPECT_TRUE(w->Edit4->text().isEmpty());
    EXPECT_TRUE(w->Edit4->hasFocus());

    type(w->Edit4, '/');
    EXPECT_FALSE(w->Edit7->isHidden());
    EXPECT_FALSE(w->discountLabel->isHidden());
    EXPECT_TRUE(w->Edit7->hasFocus());
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("/"));
    press(w->Edit7, Qt::Key_Return);
    EXPECT_TRUE(w->Edit4->hasFocus());

    type(w->Edit4, '-');
    EXPECT_TRUE(w->DBGrid1->hasFocus());
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("-"));
    type(w->DBGrid1, 'x');   // any key but Enter only returns
    EXPECT_TRUE(w->Edit4->text().isEmpty());
    EXPECT_TRUE(w->Edit4->hasFocus());

    // The question comes up while the key is being handled, so the answer has to be queued before
    // typing. After No the sale page stays in front.
    prompts.answer(false);
    type(w->Edit4, '+');
    EXPECT_EQ(prompts.texts(), QStringList{"ต้องการจบรายการขายนี้..."});
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("+"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);

    w->Edit4->setText(QStringLiteral("NOPE"));
    press(w->Edit4, Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), kNoSuchCode);
    EXPECT_TRUE(w->Edit4->text().isEmpty());
    EXPECT_EQ(lineRows(kSale), 0);
}

// A button finds its row by its own number written with three digits: Image[0] belongs to de_no
// 001. The picture name is looked up in pict_button, while the sale needs only the product number,
// so a button without a picture can still sell.
TEST_F(PosLinesTest, QuickButtonsSellTheirRowsProductAndShowItsPicture)
{
    QDir(dataFolder()).mkpath(QStringLiteral("pict_button"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(dataFile(QStringLiteral("pict_button/b1.jpg")), "JPG"));
    // This file lies one folder above pict_button, so the name ../b3.jpg of row 003 would reach a
    // real picture if paths were followed.
    ASSERT_TRUE(picture.save(dataFile(QStringLiteral("b3.jpg")), "JPG"));
    exec("INSERT INTO declare_product (de_no, de_pro_no, de_pict) VALUES"
         " ('001', 'P2', 'b1.jpg'), ('003', 'P1', '../b3.jpg'), ('004', 'NOPE', 'gone.jpg')");
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Image[0]->icon().isNull());
    // No icon for four buttons: 2 and 20 have no row, 3 has a name that leaves the folder, and 4
    // names a file that does not exist.
    for (int n : {2, 3, 4, 20})
        EXPECT_TRUE(w->Image[n - 1]->icon().isNull()) << n;

    w->Image[0]->click();
    EXPECT_EQ(lineRows(kSale), 1);
    EXPECT_EQ(lastLine("pro_no").toString(), QStringLiteral("P2"));
    EXPECT_TRUE(w->Edit4->text().isEmpty());
    EXPECT_TRUE(w->Edit4->hasFocus());
    // Button 2 has no row and button 4 names an unknown product; both end in the same message and
    // no line. Button 3 is left out because its product P1 exists and would be sold.
    for (int n : {2, 4}) {
        prompts.clear();
        w->Image[n - 1]->click();
        EXPECT_EQ(prompts.texts(), QStringList{kNoSuchCode}) << n;
    }
    EXPECT_EQ(lineRows(kSale), 1);
}

// Each level starts at its own quantity: 9 still costs 50 each and 10 costs 45, then 50, 100 and
// 500 bring 40, 35 and 30. A part of a unit, 0.5, takes the first price.
TEST_F(PosLinesTest, ThePriceFollowsTheQuantitysLevel)
{
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    const struct {
        const char *qty;
        double unitPrice;
    } cases[] = {{"0.5", 50}, {"1", 50}, {"9", 50}, {"10", 45}, {"49", 45}, {"50", 40}, {"100", 35}, {"499", 35}, {"500", 30}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        sell(w, QStringLiteral("P1"), QLatin1String(c.qty));
        EXPECT_DOUBLE_EQ(lastLine("unit_price").toDouble(), c.unitPrice);
        EXPECT_DOUBLE_EQ(lastLine("pro_qty").toDouble(), QString::fromLatin1(c.qty).toDouble());
        // Every sale puts the quantity back to 1, so a large quantity does not carry over to the
        // next product.
        EXPECT_EQ(w->Edit5->text(), QStringLiteral("1"));
    }
    // Nine sales of the same product give nine lines; equal products are not joined into one.
    EXPECT_EQ(w->lineCounter(), 9);
    EXPECT_EQ(w->Label17->text(), QStringLiteral("# 9"));
    // The line as stored.
    const struct {
        const char *column;
        QVariant stored;
    } columns[] = {{"pro_name", "Soap"}, {"attrib", "white"}, {"pro_unit", "bar"}, {"attrib2", ""}, {"warn_date", ""},
                   {"p_bill", ""},       {"v_status", "0"},   {"tax_rate", 7.0},  {"cut_stock", "1"}, {"stk_post", 1.0},
                   {"earn", 0.0},        {"s_price", 0.0},    {"fg_bill", 0},     {"discount", 0.0}, {"price", 15000.0}};
    // The last case is the line read here, so price is 500 x 30 = 15000. Comparing as text makes
    // 7.0 and a stored 7 equal whatever number type the column returns.
    for (const auto &c : columns)
        EXPECT_EQ(lastLine(c.column).toString(), c.stored.toString()) << c.column;
}

// The first message shows 3 left: the 10 received and the 12 sold take 2 off the 5 carried. The 50
// with stk_post 0 do not count, or 53 would be free. P1 is set to cut_stock 0 to show that the
// check covers such products too.
TEST_F(PosLinesTest, TheStockCheckCountsCarriedAndMovedStockOfEveryProduct)
{
    setSettings({{"POS_CHK_STK", "1"}});
    exec("UPDATE product SET cut_stock = '0' WHERE pro_no = 'P1'");
    storeMovement("order1", "P1", 10, 2);
    storeMovement("invoice1", "P1", 12, 1);
    storeMovement("order1", "P1", 50, 0);   // not received
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    sell(w, QStringLiteral("P1"), QStringLiteral("4"));
    EXPECT_EQ(prompts.texts(), QStringList{" สินค้า มีจำนวน 3 หน่วย  ไม่พอจำหน่าย "});
    // After a refusal this label holds the stock that is left, not the "# n" line count it shows
    // after a sale.
    EXPECT_EQ(w->Label17->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("1"));
    EXPECT_EQ(lineRows(kSale), 0);
    prompts.clear();
    sell(w, QStringLiteral("P1"), QStringLiteral("3"));
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(lineRows(kSale), 1);
    // The line of 3 counts as soon as it is saved, so the very next sale of P1 finds 0 left.
    sell(w, QStringLiteral("P1"));
    EXPECT_EQ(prompts.texts(), QStringList{" สินค้า มีจำนวน 0 หน่วย  ไม่พอจำหน่าย "});
}

// With the count off a fixed limit of 999999999 takes the place of the stock, and the same message
// names it. The limit itself is still allowed; one more is refused.
TEST_F(PosLinesTest, WithoutTheCountAQuantityPastTheLimitIsRefused)
{
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    sell(w, QStringLiteral("P2"), QStringLiteral("1000000000"));
    EXPECT_EQ(prompts.texts(), QStringList{" สินค้า มีจำนวน 999999999 หน่วย  ไม่พอจำหน่าย "});
    EXPECT_EQ(lineRows(kSale), 0);
    prompts.clear();
    sell(w, QStringLiteral("P2"), QStringLiteral("999999999"));
    EXPECT_EQ(lineRows(kSale), 1);
    EXPECT_TRUE(w->Label17->text().startsWith(QLatin1String("# ")));
}

TEST_F(PosLinesTest, AQuantityOrDiscountThatIsNoNumberWritesNothing)
{
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    sell(w, QStringLiteral("P2"), QStringLiteral("abc"));
    EXPECT_EQ(prompts.texts(), QStringList{"ตัวเลข...ไม่ถูกต้อง "});
    EXPECT_TRUE(w->Edit5->hasFocus());
    prompts.clear();
    // The quantity is made valid again so that the next refusal can come only from the discount.
    w->Edit5->setText(QStringLiteral("1"));
    type(w->Edit4, '/');
    w->Edit7->setText(QStringLiteral("ten"));
    press(w->Edit7, Qt::Key_Return);
    sell(w, QStringLiteral("P2"));
    // One message after two steps: the Enter in the discount box accepts "ten" without a word, and
    // the check comes when the product is sold.
    EXPECT_EQ(prompts.texts(), QStringList{"ตัวเลข...ไม่ถูกต้อง "});
    EXPECT_TRUE(w->Edit7->hasFocus());
    EXPECT_EQ(lineRows(kSale), 0);

    // A line amount that Money does not hold.
    exec("INSERT INTO product (pro_no, pro_name, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5)"
         " VALUES ('PBIG', 'Gold', 1e7, 1e7, 1e7, 1e7, 1e7)");
    prompts.clear();
    // The refused "ten" is still in the box and would stop this sale before the amount is worked
    // out.
    w->Edit7->setText(QStringLiteral("0"));
    // This quantity is exactly the limit, so it passes that check; the amount, 999999999 x 1e7 or
    // nearly 1e16, is what gets refused. All five prices are 1e7, so the level reached by the
    // quantity makes no difference.
    sell(w, QStringLiteral("PBIG"), QStringLiteral("999999999"));
    EXPECT_EQ(prompts.texts(), QStringList{"ตัวเลข...ไม่ถูกต้อง "});
    EXPECT_EQ(lineRows(kSale), 0);
    EXPECT_EQ(headerValue(kSale, "sum_total").toDouble(), 0.0);
}

// P7 costs 100. Without VAT the pricing setting changes nothing. With VAT and pricing "0" the 7 is
// added to give 107; with "1" the 100 already holds it, so the tax is 100 - 100 / 1.07 = 6.54 and
// the header total 93.46. The line's own total is the amount with tax in both, unlike the header's
// total, which is without.
TEST_F(PosLinesTest, LineTaxAndTotalsFollowTheKindAndTheVatPricing)
{
    const struct {
        const char *haveVat, *typeVat;
        const char *sale;
        double tax, total, headerTotal, headerTax, sumTotal;
    } cases[] = {
        {"0", "0", "SRVN1000042", 0, 100, 100, 0, 100},
        {"0", "1", "SRVN1000042", 0, 100, 100, 0, 100},
        {"1", "0", "SRVV2000008", 7, 107, 100, 7, 107},
        {"1", "1", "SRVV2000008", 100 - 100 / 1.07, 100, 100 - (100 - 100 / 1.07), 100 - 100 / 1.07, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.haveVat) + c.typeVat);
        // Old sales go before the counters are set back, because every round takes the same number
        // again from its series: QUE_INV_N without VAT and QUE_INV_V with it.
        exec("DELETE FROM invoice");
        exec("DELETE FROM invoice1");
        exec("UPDATE que SET QUE_INV_N = 'SRVN1000041', QUE_INV_V = 'SRVV2000007'");
        setSettings({{"HAVE_VAT", c.haveVat}, {"TYPE_VAT", c.typeVat}});
        Tpos_sql *w = openPos();
        ASSERT_NE(w, nullptr);
        startSale(w);
        sell(w, QStringLiteral("P7"));
        const QString sale = QLatin1String(c.sale);
        const QVariant tax = value("SELECT tax FROM invoice1 WHERE inv_no = :no", {{":no", sale}});
        EXPECT_NEAR(tax.toDouble(), c.tax, 1e-9);
        EXPECT_NEAR(value("SELECT total FROM invoice1 WHERE inv_no = :no", {{":no", sale}}).toDouble(), c.total, 1e-9);
        EXPECT_NEAR(headerValue(sale, "total").toDouble(), c.headerTotal, 1e-9);
        EXPECT_NEAR(headerValue(sale, "tax").toDouble(), c.headerTax, 1e-9);
        EXPECT_NEAR(headerValue(sale, "sum_total").toDouble(), c.sumTotal, 1e-9);
        EXPECT_EQ(w->Label1->text(), Money::fromDouble(c.sumTotal).grouped());
        EXPECT_EQ(w->taxLabel->text(), Money::fromDouble(c.headerTax).grouped());
        // The window is closed in every round so that the next one is opened under the new
        // settings.
        w->closeWindow();
        closeAllWindows();
    }
}

// The first line is 2 x 50 less 10 = 90. Saving it sets the discount box to 0 and hides it, so the
// second line is the full 100 and the sale 190.
TEST_F(PosLinesTest, ALineDiscountTakesOnlyTheNextLine)
{
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    type(w->Edit4, '/');
    w->Edit7->setText(QStringLiteral("10"));
    press(w->Edit7, Qt::Key_Return);
    sell(w, QStringLiteral("P1"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(lastLine("price").toDouble(), 90.0);
    EXPECT_DOUBLE_EQ(lastLine("discount").toDouble(), 10.0);
    EXPECT_EQ(w->Edit7->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->Edit7->isHidden());
    sell(w, QStringLiteral("P1"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(lastLine("price").toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(headerValue(kSale, "sum_total").toDouble(), 190.0);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("190.00"));
}

TEST_F(PosLinesTest, MinusAndEnterDeleteTheChosenLine)
{
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    sell(w, QStringLiteral("P1"));
    sell(w, QStringLiteral("P2"));
    EXPECT_TRUE(w->Button10->isEnabled());
    // 50 for P1 and 100 for P2.
    EXPECT_EQ(headerValue(kSale, "sum_total").toDouble(), 150.0);

    // No keeps the line.
    type(w->Edit4, '-');
    // The rows stand in the order of sale, so row 1 is P2. The row is chosen after the minus key
    // and before Enter, as Enter acts on the current row.
    w->DBGrid1->selectRow(1);
    prompts.answer(false);
    press(w->DBGrid1, Qt::Key_Return);
    // No gives two texts, the question and then the notice that nothing was deleted, and the code
    // box is emptied for the next product.
    EXPECT_EQ(prompts.texts(), (QStringList{"ลบข้อมูลรายการนี้ จำนวนสินค้าจะกลับคืน STOCK",
                                            "คุณ ยกเลิก การลบรายการนี้... ข้อมูลจะไม่ถูกลบออกจากระบบ "}));
    EXPECT_EQ(lineRows(kSale), 2);
    EXPECT_TRUE(w->Edit4->text().isEmpty());

    // Yes on the second line.
    type(w->Edit4, '-');
    w->DBGrid1->selectRow(1);
    prompts.answer(true);
    press(w->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(lineRows(kSale), 1);
    EXPECT_EQ(lastLine("pro_no").toString(), QStringLiteral("P1"));
    EXPECT_EQ(headerValue(kSale, "sum_total").toDouble(), 50.0);
    EXPECT_EQ(w->Label17->text(), QStringLiteral("# 1"));

    // The only line: totals 0, the finish closed.
    type(w->Edit4, '-');
    // One line is left, so its row is 0. Deleting it must leave no old amounts in the header, and
    // Button10 must close again as there is nothing to pay.
    w->DBGrid1->selectRow(0);
    prompts.answer(true);
    press(w->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(lineRows(kSale), 0);
    for (const char *column : {"total", "tax", "discount", "sum_total"})
        EXPECT_EQ(headerValue(kSale, column).toDouble(), 0.0) << column;
    EXPECT_FALSE(w->Button10->isEnabled());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->Label17->text(), QStringLiteral("# 0"));
}

// A second connection holds SQLite's write lock while the window saves and then deletes. Both must
// leave rows, totals and line count as they were.
TEST_F(PosLinesTest, ALockedLineSaveAndALockedDeleteKeepEverything)
{
    // SQLite waits this many milliseconds for a lock before it gives up, which keeps the two
    // refused writes short.
    Db::setBusyTimeout(50);
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    auto other = openSecondConnection();
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first
    // write and the sale would go through.
    other->exec("BEGIN IMMEDIATE");
    sell(w, QStringLiteral("P2"));
    other->exec("ROLLBACK");
    EXPECT_EQ(prompts.texts(), QStringList{kLocked});
    EXPECT_EQ(lineRows(kSale), 0);
    // The counter moves only with a stored line, so it still matches the rows.
    EXPECT_EQ(w->lineCounter(), 0);

    // With the lock released the same window sells the same product, so the failed save left
    // nothing in the way.
    sell(w, QStringLiteral("P2"));
    ASSERT_EQ(lineRows(kSale), 1);
    prompts.clear();
    other->exec("BEGIN IMMEDIATE");
    type(w->Edit4, '-');
    w->DBGrid1->selectRow(0);
    prompts.answer(true);
    press(w->DBGrid1, Qt::Key_Return);
    other->exec("ROLLBACK");
    EXPECT_EQ(prompts.texts(), QStringList{"ลบข้อมูลรายการนี้ จำนวนสินค้าจะกลับคืน STOCK"});
    EXPECT_EQ(lineRows(kSale), 1);
    // The deletion would have brought the sum to 0; the header keeps the 100 together with its
    // line.
    EXPECT_EQ(headerValue(kSale, "sum_total").toDouble(), 100.0);
    EXPECT_EQ(w->Label17->text(), QStringLiteral("# 1"));
}

TEST_F(PosLinesTest, TheProductSearchPageSellsTheChosenRow)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dataFile(QStringLiteral("picture/P2.jpg")), "JPG"));
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    // Enter in the empty code box opens the search page instead of reporting an unknown code.
    press(w->Edit4, Qt::Key_Return);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
    EXPECT_EQ(w->productSearchLabel->text(), QStringLiteral("ชื่อสินค้า "));
    // The list starts in name order, so Lamp stands first; it has no picture file, hence the text
    // below.
    EXPECT_EQ(w->productList->index(0, 1).data().toString(), QStringLiteral("Lamp"));
    EXPECT_EQ(w->pictureName->text(), QStringLiteral("ไม่พบรูป ..."));
    // The beginning of a name is enough: Enter completes "To" to Towel, puts its code P2 into the
    // code box and moves to Button5, which then sells from that box.
    w->MaskEdit1->setText(QStringLiteral("To"));
    press(w->MaskEdit1, Qt::Key_Return);
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("Towel"));
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("P2"));
    EXPECT_EQ(w->pictureName->text(), QStringLiteral("P2.jpg"));
    EXPECT_TRUE(w->Button5->hasFocus());
    w->Button5Click();
    EXPECT_EQ(lastLine("pro_no").toString(), QStringLiteral("P2"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);

    w->Button8Click();
    // Choice 0 searches by code, and the list is sorted anew with P1 first.
    w->productChoice->button(0)->click();
    EXPECT_EQ(w->productSearchLabel->text(), QStringLiteral("รหัสสินค้า "));
    EXPECT_EQ(w->productList->index(0, 0).data().toString(), QStringLiteral("P1"));
    // Leaving by Button6 sells nothing; the count below is still the one line from Button5.
    w->Button6Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(lineRows(kSale), 1);
}

// The product number is used as the picture's file name, so a number holding a path must not lead
// out of the picture folder.
TEST_F(PosLinesTest, APictureIsReadOnlyByAPlainName)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dataFile(QStringLiteral("picture/temp.jpg")), "JPG"));
    ASSERT_TRUE(picture.save(dataFile(QStringLiteral("picture/P2.jpg")), "JPG"));
    // Saved one folder above picture, just where ../P3 would point, so the test would notice if
    // the path were followed.
    ASSERT_TRUE(picture.save(dataFile(QStringLiteral("P3.jpg")), "JPG"));
    exec("INSERT INTO product (pro_no, pro_name, pro_sprice) VALUES ('../P3', 'Away', 1)");
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    w->Button8Click();
    w->MaskEdit1->setText(QStringLiteral("Away"));
    press(w->MaskEdit1, Qt::Key_Return);
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("../P3"));
    EXPECT_EQ(w->pictureName->text(), QStringLiteral("ไม่พบรูป ..."));
    // The product is still found by its name; only its picture is refused, and temp.jpg is shown
    // in its place.
    EXPECT_FALSE(w->productPicture->pixmap().isNull()) << "temp.jpg";
}

} // namespace
