/*
 * Types document lines into an open Tinstock window by calling its handlers, then checks both the
 * labels on screen and the rows that reach the database. Most tests start from openWithDocument,
 * which saves a header so that lines have a document to join. A line goes through one panel: a
 * code or name is looked up, quantity and price follow, and the save either writes a row and
 * closes the panel or leaves it open with the entry. Stock on hand, the login's level and a
 * database lock held elsewhere can each stop that save.
 */
#include "purchasing/tinstock_fixture.h"

#include "platform/password_hash.h"

#include <QApplication>
#include <QStyledItemDelegate>

namespace {

// Compared in full against the message shown, so the double spaces and the trailing space count.
const QString kLocked = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");

class TinstockLinesTest : public TinstockTest {
protected:
    // A saved purchase of kind 3 (or 4 under VAT), shown in the window.
    Tinstock *openWithDocument(const char *haveVat = "0", const char *typeVat = "0")
    {
        // The settings have to be stored before the window opens, because the kind, 3 or 4, is
        // fixed by HAVE_VAT at that moment.
        setSettings({{"HAVE_VAT", haveVat}, {"TYPE_VAT", typeVat}});
        // With counters already in place the save asks for no first number. PO013000001 is taken
        // as used, so the purchase of kind 3 becomes PO013000002, the number the tests below look
        // up.
        exec("UPDATE que SET que_ord_n = 'PO013000001', que_ord_v = 'PV014000001', que_inv_n = 'SL011000001'");
        Tinstock *w = openPurchases();
        if (w)
            newDocument(w);
        // Null when the window did not open, so callers assert on it before touching a widget.
        return w;
    }
    QVariant lineValue(const char *table, const char *column, int row = 0)
    {
        // Row 0 is the oldest line, as auto gives the order of insertion. Table and column names
        // are put in as text because SQL cannot bind identifiers.
        return value(QStringLiteral("SELECT %1 FROM %2 ORDER BY auto LIMIT 1 OFFSET %3").arg(QLatin1String(column), QLatin1String(table)).arg(row));
    }
};

TEST_F(TinstockLinesTest, TotalsOfTheLinesUnderBothVatPricings)
{
    {
        Tinstock *w = openWithDocument();
        ASSERT_NE(w, nullptr);
        w->SpeedButton4Click();
        // Replaces the discount of 5 that came with S0001. The lines then give 2 × 50 less 10 =
        // 90, plus 30 = 120, and 120 less 100 leaves 20 due.
        w->DBEdit6->setText("100");
        w->Button88Click();
        addLine(w, "P1", "2", "50", "10");
        addLine(w, "P3", "1", "30");
        EXPECT_EQ(w->Label55->text(), "120.00");
        EXPECT_EQ(w->Label19->text(), "100.00");
        EXPECT_EQ(w->Panel3->text(), "20.00");
        EXPECT_FALSE(w->Label16->isVisibleTo(w));
        EXPECT_EQ(column("order0", "PO013000002", "sum_total").toDouble(), 20.0);
        EXPECT_EQ(column("order0", "PO013000002", "discount").toDouble(), 100.0);
        w->SpeedButton2Click();
        closeAllWindows();
    }
    const struct {
        // Ten pieces at 100 make 1,000. Under type 0 the tax of 7% comes on top, 1,000 + 70 =
        // 1,070. Under type 1 the price already holds it, so 1,000 / 1.07 = 934.58 and the
        // remaining 65.42 is tax.
        const char *typeVat, *total, *tax, *due;
    } cases[] = {{"0", "1,000.00", "70.00", "1,070.00"}, {"1", "934.58", "65.42", "1,000.00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typeVat);
        // openWithDocument sets the counters back, so a second pass would issue a number that is
        // still in use, and lineValue would read the line left by the first pass.
        exec("DELETE FROM order1");
        exec("DELETE FROM order0");
        Tinstock *w = openWithDocument("1", c.typeVat);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind(), 4);
        addLine(w, "P1", "10", "100");
        EXPECT_EQ(w->Label55->text(), c.total);
        const QModelIndex price = w->Table4->index(0, 7);
        // The model's value is passed through the column's delegate, since the thousands separator
        // and decimals are added there and not stored in the model.
        EXPECT_EQ(static_cast<QStyledItemDelegate *>(w->DBGrid2->itemDelegateForIndex(price))->displayText(price.data(), QLocale()),
                  "1,000.00");
        EXPECT_EQ(w->Label16->text(), c.tax);
        EXPECT_EQ(w->Panel3->text(), c.due);
        EXPECT_TRUE(w->Label16->isVisibleTo(w));
        EXPECT_EQ(lineValue("order1", "v_status").toString(), c.typeVat);
        w->SpeedButton2Click();
        closeAllWindows();
    }
}

TEST_F(TinstockLinesTest, AFreeTextLineAndThePostingByKind)
{
    Tinstock *w = openWithDocument();
    ASSERT_NE(w, nullptr);
    w->BitBtn1Click();
    EXPECT_TRUE(w->Panel8->isVisibleTo(w));
    EXPECT_FALSE(w->ToolBar1->isEnabled());
    // An empty code turns the entry into a free-text line: the name becomes editable, the product
    // grid is switched off and the caption says that stock is not adjusted.
    w->MaskEdit1->clear();
    w->MaskEdit1KeyPress();
    EXPECT_FALSE(w->Edit8->isReadOnly());
    EXPECT_FALSE(w->DBGrid3->isEnabled());
    EXPECT_EQ(w->stockLabel->text(), " ไม่ปรับ Stock สินค้า");
    w->Edit8->setText("ค่าแรง");
    w->Edit8KeyPress();
    EXPECT_EQ(w->Edit10->text(), "1");
    w->Edit7->setText("งาน");
    w->Button2Click();
    EXPECT_FALSE(w->Panel8->isVisibleTo(w));
    EXPECT_TRUE(w->ToolBar1->isEnabled());
    ASSERT_EQ(rowCount("order1"), 1);
    EXPECT_EQ(lineValue("order1", "pro_no").toString(), "");
    EXPECT_EQ(lineValue("order1", "pro_name").toString(), "ค่าแรง");
    EXPECT_EQ(lineValue("order1", "cut_stock").toString(), "0");
    EXPECT_EQ(lineValue("order1", "tax_rate").toDouble(), 7.0);
    // Posting follows the kind of document and not the product: a purchase line gets 2 even here,
    // where cut_stock is 0 and there is no product code.
    EXPECT_EQ(lineValue("order1", "stk_post").toDouble(), 2.0);
    EXPECT_EQ(lineValue("order1", "warn_date").toString(), "15/01/2567");

    // The free-text line changed.
    editLine(w, 0);
    EXPECT_FALSE(w->Edit8->isReadOnly());
    w->Edit8->setText("ค่าแรงงาน");
    // setText moves no focus, so the handler for leaving the box is called by hand.
    w->Edit8Exit();
    w->Edit10->setText("250");
    w->Button2Click();
    EXPECT_FALSE(w->Panel8->isVisibleTo(w));
    EXPECT_EQ(lineValue("order1", "pro_name").toString(), "ค่าแรงงาน");
    EXPECT_EQ(lineValue("order1", "price").toDouble(), 250.0);
    EXPECT_EQ(lineValue("order1", "stk_post").toDouble(), 2.0);

    addLine(w, "P1", "3", "50");
    EXPECT_EQ(lineValue("order1", "stk_post", 1).toDouble(), 2.0);
    EXPECT_EQ(lineValue("order1", "tax_rate", 1).toDouble(), 7.0);
    EXPECT_EQ(lineValue("order1", "earn", 1).toDouble(), 1.0);
    QString warranty;
    // The expected date is worked out from the document date and a term of 30 days, whereas the
    // free-text line above keeps the document date itself.
    TermEndDate("15/01/2567", "30 ว.", warranty);
    EXPECT_EQ(lineValue("order1", "warn_date", 1).toString(), warranty);
    // Changed into an untracked product: still posted as a purchase.
    editLine(w, 1);
    w->MaskEdit1->setText("P2");
    w->MaskEdit1KeyPress();
    EXPECT_EQ(w->Edit5->text(), "0") << "another product starts from nothing";
    w->Edit5->setText("1");
    w->Button2Click();
    EXPECT_EQ(lineValue("order1", "pro_no", 1).toString(), "P2");
    EXPECT_EQ(lineValue("order1", "stk_post", 1).toDouble(), 2.0);
    EXPECT_EQ(lineValue("order1", "cut_stock", 1).toString(), "0");
}

TEST_F(TinstockLinesTest, AnOrderLineOfAnUntrackedProductPostsNothing)
{
    // Orders have their own counter. Setting it lets the first save take TORD5000002 without
    // asking for a number.
    exec("UPDATE que SET que_quo2_n = 'TORD5000001'");
    Tinstock *w = openPurchases("mmorder");
    ASSERT_NE(w, nullptr);
    newDocument(w);
    EXPECT_EQ(w->numberBox->text(), "TORD5000002");
    w->BitBtn1Click();
    w->MaskEdit1Enter();
    EXPECT_EQ(w->stockLabel->text(), " ยังไม่ปรับ Stock สินค้า");
    // Puts the panel away again, so that addLine starts from a closed one.
    w->Button1Click();
    addLine(w, "P1", "2", "50");
    addLine(w, "P2", "1", "20");
    // An order goes to tmpord1 and not order1. Its line is marked 3 for the tracked P1 and 0 for
    // the untracked P2.
    EXPECT_EQ(lineValue("tmpord1", "stk_post").toDouble(), 3.0);
    EXPECT_EQ(lineValue("tmpord1", "stk_post", 1).toDouble(), 0.0);
    EXPECT_EQ(rowCount("order1"), 0);
}

TEST_F(TinstockLinesTest, TheOnHandFigureCountsPostedLinesAloneAndTheQuantityCheck)
{
    // P1 carries 100 that the figure leaves out; an order line and an
    // unposted sale do not count.
    storeLine("order1", "PO019000001", "P1", 10, 2);
    storeLine("tmpord1", "TORD5000009", "P1", 40, 3);
    storeLine("invoice1", "SL019000001", "P1", 4, 1);
    storeLine("invoice1", "SL019000002", "P1", 30, 0);
    Tinstock *w = openWithDocument();
    ASSERT_NE(w, nullptr);
    addLine(w, "P1", "10", "50");
    ASSERT_EQ(rowCount("order1", "inv_no = 'PO013000002'"), 1);
    editLine(w, 0);
    EXPECT_EQ(w->Edit1->text(), "16") << "10 + 10 in, 4 out";
    // Another workstation sells 13 meanwhile: 3 on hand.
    storeLine("invoice1", "SL019000003", "P1", 13, 1);
    const struct {
        const char *qty;
        // The 3 on hand already include this line's 10, so the check takes them out first: 3 - 10
        // + 4 = -3 is refused, while 3 - 10 + 7 = 0 just passes.
        bool passes;
    } cases[] = {{"4", false}, {"7", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        // A refused save leaves the panel open with its line, so the line is opened again only
        // after the panel has closed.
        if (!w->Panel8->isVisibleTo(w))
            editLine(w, 0);
        w->Edit5->setText(c.qty);
        prompts.clear();
        w->Button2Click();
        EXPECT_EQ(prompts.saw("จำนวนไม่พอ..."), !c.passes);
        EXPECT_EQ(w->Panel8->isVisibleTo(w), !c.passes);
    }
    // Row 1, because the stored line of PO019000001 was inserted before the window's own.
    EXPECT_EQ(lineValue("order1", "pro_qty", 1).toDouble(), 7.0);
}

TEST_F(TinstockLinesTest, TheOpenedLinePanelIsInViewOnALaptopScreen)
{
    Tinstock *w = openWithDocument();
    ASSERT_NE(w, nullptr);
    DocumentTestParts::showOnLaptopScreen(w);
    w->BitBtn1Click();
    // Lets pending layout and scroll events run before positions are measured.
    QApplication::processEvents();
    DocumentTestParts::expectLinePanelReachable(w->Panel8, w->Button2);
}

TEST_F(TinstockLinesTest, CaptionsSearchByNameAndRefusedDiscounts)
{
    Tinstock *w = openWithDocument();
    ASSERT_NE(w, nullptr);
    w->BitBtn1Click();
    w->searchByChoice->button(1)->click();
    EXPECT_EQ(w->codeLabel->text(), "ชื่อสินค้า ");
    // The second choice searches by name, and the beginning of a name is enough to find the
    // product.
    w->MaskEdit1->setText("หม");
    w->MaskEdit1KeyPress();
    EXPECT_EQ(w->Edit8->text(), "หมึก");
    EXPECT_EQ(w->Edit10->text(), "100") << "the buying price";
    EXPECT_EQ(w->stockLabel->text(), "  ปรับ Stock สินค้า");
    // One value below 0 and one above 100. Both are refused with the message for a bad number, and
    // no line is written.
    for (const char *discount : {"-5", "101"}) {
        SCOPED_TRACE(discount);
        w->Edit6->setText(discount);
        prompts.clear();
        w->Button2Click();
        EXPECT_EQ(prompts.texts(), QStringList{"ตัวเลข...ไม่ถูกต้อง "});
        EXPECT_EQ(rowCount("order1"), 0);
    }
    w->Edit6->setText("abc");
    prompts.clear();
    w->Button2Click();
    EXPECT_EQ(rowCount("order1"), 0);
    EXPECT_TRUE(w->Panel8->isVisibleTo(w));
}

TEST_F(TinstockLinesTest, AFailedLineSaveKeepsTheLineAndAFailedDeleteIsReported)
{
    // A blocked write gives up after 50 ms instead of holding the test for seconds. TearDown sets
    // the usual wait again.
    Db::setBusyTimeout(50);
    Tinstock *w = openWithDocument();
    ASSERT_NE(w, nullptr);
    addLine(w, "P1", "2", "50");
    auto other = openSecondConnection();
    // Takes SQLite's write lock at once without changing anything. Reading still works, so the
    // product lookup below succeeds and the save is the step that fails.
    other->exec("BEGIN IMMEDIATE");
    w->BitBtn1Click();
    w->MaskEdit1->setText("P3");
    w->MaskEdit1KeyPress();
    w->Edit5->setText("4");
    prompts.clear();
    w->Button2Click();
    EXPECT_EQ(prompts.texts(), QStringList{kLocked});
    EXPECT_TRUE(w->Panel8->isVisibleTo(w));
    EXPECT_EQ(w->Edit5->text(), "4");
    EXPECT_EQ(w->Edit8->text(), "หมึก");
    w->Button1Click();

    // Queues a yes for the delete question. Clearing the messages afterwards does not drop the
    // queued answer.
    prompts.answer(true);
    prompts.clear();
    w->BitBtn2Click();
    EXPECT_EQ(prompts.lastText(), kLocked);
    other->exec("ROLLBACK");
    EXPECT_EQ(rowCount("order1"), 1);
    EXPECT_EQ(column("order0", "PO013000002", "sum_total").toDouble(), 95.0) << "S0001's discount of 5 baht";

    prompts.answer(true);
    w->BitBtn2Click();
    EXPECT_EQ(rowCount("order1"), 0);
    // With no lines left the total is 0 - 5. The header discount still applies and the result is
    // allowed to go below zero.
    EXPECT_EQ(column("order0", "PO013000002", "sum_total").toDouble(), -5.0);
    EXPECT_EQ(w->Panel3->text(), "-5.00");
}

TEST_F(TinstockLinesTest, TheUnlockForLevelsTwoFourAndNoneAndAChangedLogin)
{
    // The passwords are stored as hashes, and ac1 holds the level that decides whether a login may
    // unlock.
    exec("INSERT INTO market (usrname, passwd, name, ac1) VALUES ('boss', :p2, 'boss', 2), ('clerk', :p4, 'clerk', 4), ('none', :p0, 'none', 0)",
         {{":p2", PasswordHash::hash("b1")}, {":p4", PasswordHash::hash("c1")}, {":p0", PasswordHash::hash("n1")}});
    Tinstock *w = openWithDocument();
    ASSERT_NE(w, nullptr);
    addLine(w, "P1", "2", "50");
    App.UserLevel = 4;
    editLine(w, 0);
    EXPECT_FALSE(w->Panel8->isVisibleTo(w));
    EXPECT_TRUE(w->Panel20->isVisibleTo(w));
    const struct {
        const char *user, *password;
        // All three passwords are right, so the level alone makes the difference: 4 and 0 are
        // turned down, 2 unlocks.
        bool unlocks;
    } cases[] = {{"clerk", "c1", false}, {"none", "n1", false}, {"boss", "b1", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        w->Edit16->setText(c.user);
        w->Edit20->setText(c.password);
        prompts.clear();
        w->Button16Click();
        EXPECT_EQ(prompts.saw("ไม่พบข้อมูลผู้มีอำนาจนี้..."), !c.unlocks);
    }
    editLine(w, 0);
    EXPECT_TRUE(w->Panel8->isVisibleTo(w));
    w->Edit5->setText("3");
    w->Button2Click();
    EXPECT_EQ(lineValue("order1", "pro_qty").toDouble(), 3.0);

    // Another login: the unlock is gone, and a window of another login writes nothing.
    App.UserLevel = 5;
    editLine(w, 0);
    EXPECT_FALSE(w->Panel8->isVisibleTo(w));
    w->Button17Click();
    // The panel for a new line still opens at level 5. The refusal comes at the save, which checks
    // the current login again.
    addLine(w, "P3", "1", "10");
    EXPECT_EQ(rowCount("order1"), 1);
    EXPECT_EQ(prompts.lastText(), "ไม่สามารถบันทึกข้อมูลได้...");
    EXPECT_TRUE(w->Panel8->isVisibleTo(w)) << "the line stays as typed";
    w->Button1Click();
    prompts.clear();
    w->BitBtn2Click();
    EXPECT_TRUE(w->Panel20->isVisibleTo(w)) << "level 5 deletes no line";
    EXPECT_EQ(rowCount("order1"), 1);
}

TEST_F(TinstockLinesTest, KindOneWritesTheSalesTablesWithItsLevelPrice)
{
    // The scale sets the quantities at which the price level changes. Twelve pieces lie between 10
    // and 20, which gives P1's price of 70 once Enter is pressed in the quantity box.
    exec("UPDATE scale SET SCALE1 = 1, SCALE2 = 5, SCALE3 = 10, SCALE4 = 20, SCALE5 = 50");
    exec("UPDATE que SET que_inv_n = 'SL011000001'");
    storeLine("order1", "PO019000001", "P1", 30, 2);
    // The window takes its kind from App.DocKind when it opens, so this has to be set first. The
    // fixture's menu commands lead to purchases and orders, not to kind 1.
    App.DocKind = 1;
    Tinstock *w = openWindow<Tinstock>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->qtyLabel->text(), "จำนวนขาย");
    newDocument(w, "C0001");
    ASSERT_EQ(rowCount("invoice"), 1);
    EXPECT_EQ(column("invoice", "SL011000002", "cust_disc").toDouble(), 3.0);
    w->BitBtn1Click();
    w->MaskEdit1->setText("P1");
    w->MaskEdit1KeyPress();
    w->Edit5->setText("12");
    w->Edit5KeyPress();
    EXPECT_EQ(w->Edit10->text(), "70");
    w->Button2Click();
    ASSERT_EQ(rowCount("invoice1"), 1);
    EXPECT_EQ(lineValue("invoice1", "unit_price").toDouble(), 70.0);
    EXPECT_EQ(lineValue("invoice1", "stk_post").toDouble(), 1.0);
    EXPECT_TRUE(lineValue("invoice1", "pro_type").isNull());
    // 30 in, 12 out: 19 more is refused.
    addLine(w, "P1", "19", "70");
    // 30 - 12 leaves 18, one short of the 19 asked for.
    EXPECT_EQ(prompts.lastText(), "จำนวนไม่พอ...");
    EXPECT_EQ(rowCount("invoice1"), 1);
}

} // namespace
