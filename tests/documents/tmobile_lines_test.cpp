/*
 * Drives the line panel of the document window through its click handlers and checks both the
 * widgets and the stored rows. The usual path opens a bill, starts a line with startLine (0 for a
 * room, 1 for a utility, 2 for goods), fills the boxes and presses Button2 to save or Button1 to
 * cancel. LineMode is add or edit while the panel is open; a refused save leaves the mode and the
 * typed values alone. A stored line also changes the header's totals. A second connection plays
 * the other workstation in the stock and lock tests.
 */
#include "common/kelufunc.h"
#include "documents/document_test_parts.h"
#include "documents/lines_fixture.h"

#include <QLineEdit>

namespace {

const QString kNotEnough = QStringLiteral("จำนวนไม่พอ...");
const QString kNotANumber = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
const QString kLocked = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");

// --- the stock rule

TEST_F(LinesTest, ANewLineTakesWhatIsOnHandAndASaleOfAnotherWorkstationCounts)
{
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    startLine(w, 2);
    EXPECT_FALSE(w->Panel8->isHidden());
    EXPECT_EQ(w->linePages->currentWidget(), w->tab_etc);
    // While the panel is open the tool bar and the line commands are off. Saving or cancelling has
    // to turn the tool bar on again, as checked further down.
    EXPECT_FALSE(w->ToolBar1->isEnabled());
    EXPECT_FALSE(w->lineCommands->isEnabled());
    typeGoodsLine(w, "P10", "4");
    // Three are on hand, so four will be refused, but the item and its figures are filled in
    // before the save is tried.
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Label15->text(), QStringLiteral("คงเหลือ : 3"));
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("น้ำดื่ม"));
    w->Button2Click();
    EXPECT_EQ(prompts.texts(), QStringList{kNotEnough});
    EXPECT_EQ(w->LineMode, QStringLiteral("add"));
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 0);

    // Another workstation sells one between the figure and "ตกลง".
    w->Edit5->setText("3");
    auto other = openSecondConnection();
    // One more sale leaves 3 - 1 = 2 on hand while the panel still shows 3. The save has to count
    // the stock again from the tables instead of relying on the figure shown.
    other->exec("INSERT INTO invoice1 (inv_no, pro_no, pro_type, pro_qty, stk_post) VALUES ('SRVN1000092', 'P10', 2, 1, 1)");
    prompts.clear();
    w->Button2Click();
    EXPECT_EQ(prompts.texts(), QStringList{kNotEnough});
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 0);
    EXPECT_FALSE(w->Panel8->isHidden()) << "the panel keeps the line";
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("P10"));
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("3"));

    other->exec("DELETE FROM invoice1 WHERE inv_no = 'SRVN1000092'");
    prompts.clear();
    w->Button2Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(lineValue(lastLine(), "pro_qty").toDouble(), 3.0);
    EXPECT_TRUE(w->Panel8->isHidden());
    EXPECT_EQ(w->LineMode, QStringLiteral("normal"));
    EXPECT_TRUE(w->ToolBar1->isEnabled());
    EXPECT_EQ(w->Table4->rowCount(), 1);
    EXPECT_FALSE(w->Panel19->isHidden());
    // Calls the timer's handler directly, so the test does not have to wait for Panel19 to
    // disappear.
    w->Timer2Timer();
    EXPECT_TRUE(w->Panel19->isHidden());
    EXPECT_TRUE(w->MaskEdit1->text().isEmpty());
}

TEST_F(LinesTest, AChangedLineMayTakeItsOwnQuantityAgainAndUntrackedItemsAreNeverRefused)
{
    // The bill's own line of 2 is one of the 12 sold.
    exec("UPDATE invoice1 SET pro_qty = 3 WHERE inv_no = 'SRVN1000090' AND pro_qty = 5");
    // Lowering the other bill's 5 to 3 and adding 2 here leaves the total sold unchanged, so 3 are
    // still on hand beside this line.
    exec("INSERT INTO invoice1 (inv_no, pro_no, pro_name, pro_type, pro_qty, unit_price, discount, tax_rate, stk_post,"
         " cut_stock, earn, s_price, fg_bill, p_bill, attrib2, time_beg) VALUES"
         " (:no, 'P10', 'น้ำดื่ม', 2, 2, 10, 0, 3, 1, '1', 5, 4, 1, '6807000042', 'เดิม', '2025-07-02 10:00:00')",
         {{":no", kBill}});
    const qint64 own = lastLine();
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Table4->rowCount(), 1);
    w->BitBtn3Click();
    EXPECT_EQ(w->LineMode, QStringLiteral("edit"));
    // 3 on hand plus the line's own 2 make 5 available: 6 is refused below and 5 is accepted.
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("2"));
    EXPECT_FALSE(w->DBGrid3->isEnabled()) << "the list is not for picking while a line is changed";
    w->Edit5->setText("6");
    w->Button2Click();
    EXPECT_EQ(prompts.texts(), QStringList{kNotEnough});
    w->Edit5->setText("5");
    w->DBEdit17->setText("ขวดใหญ่");
    prompts.clear();
    w->Button2Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    // A change keeps what the line carries and sets its posting anew.
    const struct {
        const char *column;
        QVariant expected;
    } kept[] = {{"pro_qty", 5.0},      {"earn", 5.0},         {"s_price", 4.0},
                {"fg_bill", 1},        {"p_bill", "6807000042"}, {"attrib2", "เดิม"},
                {"tax_rate", 3.0},     {"time_beg", "2025-07-02 10:00:00"}, {"attrib", "ขวดใหญ่"},
                {"per_no", "00001"},   {"fg_send", "0"},      {"stk_post", 1.0},
                {"price", 50.0},       {"cut_stock", "1"},    {"accessory_no", "101"}};
    // Compared as text, so 5.0 and 5 count as equal whatever type the column returns. earn,
    // s_price, fg_bill, p_bill, attrib2, tax_rate and time_beg keep what the line was inserted
    // with, price is worked out again as 5 x 10 = 50, and attrib takes the text typed into
    // DBEdit17.
    for (const auto &k : kept)
        EXPECT_EQ(lineValue(own, k.column).toString(), k.expected.toString()) << k.column;
    EXPECT_EQ(header("sum_total"), 50.0);

    // Not tracked: any quantity.
    startLine(w, 2);
    typeGoodsLine(w, "S20", "1000");
    w->Button2Click();
    EXPECT_EQ(lineValue(lastLine(), "pro_no").toString(), QStringLiteral("S20"));
    EXPECT_EQ(lineValue(lastLine(), "pro_qty").toDouble(), 1000.0);
    EXPECT_EQ(header("sum_total"), 50.0 + 40000.0);
}

// --- price levels and the picker list

TEST_F(LinesTest, TheQuantityChoosesThePriceLevel)
{
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    startLine(w, 2);
    // The same item is entered with each quantity, so the price differs by quantity alone: 1 gives
    // 10, 7 gives 9 and 50 gives 6. Below the lowest level, as with 0.5, the price box is empty.
    const struct {
        const char *qty, *price;
    } cases[] = {{"0.5", ""}, {"1", "10"}, {"7", "9"}, {"50", "6"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        typeGoodsLine(w, "P10", c.qty);
        EXPECT_EQ(w->Edit10->text(), QLatin1String(c.price));
    }
    // An empty price is no number: nothing is saved.
    prompts.clear();
    typeGoodsLine(w, "P10", "0.5");
    w->Button2Click();
    EXPECT_EQ(prompts.texts(), QStringList{kNotANumber});
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 0);
}

TEST_F(LinesTest, TheCodeBoxFindsInThePickerListOrKeepsItsRow)
{
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    startLine(w, 2);
    ASSERT_EQ(w->list_part->rowCount(), 3);
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("P10")) << "the switch takes the list's first item";
    typeGoodsLine(w, "p11", "1");
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("P11")) << "codes match without regard to case";
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("กาแฟ"));
    // A code that is not found keeps the current row. The row is moved to S20 first, to tell that
    // apart from falling back to the first item.
    w->DBGrid3->setCurrentIndex(w->list_part->index(2, 0));
    typeGoodsLine(w, "NO-SUCH", "1");
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("S20"));
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("ค่าซักรีด"));
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("40"));

    // By name the box shows the name; the line keeps the item's code.
    w->searchByChoice->button(1)->click();
    EXPECT_EQ(w->codeLabel->text(), QStringLiteral("ชื่อสินค้า "));
    // The first letters are enough to find the item. MaskEdit1 now shows a name, so the saved code
    // must come from the picked row and not from this box.
    typeGoodsLine(w, "กา", "2");
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("กาแฟ"));
    w->Button2Click();
    EXPECT_EQ(lineValue(lastLine(), "pro_no").toString(), QStringLiteral("P11"));
    EXPECT_EQ(lineValue(lastLine(), "pro_name").toString(), QStringLiteral("กาแฟ"));
}

// --- stored values and the header's totals

TEST_F(LinesTest, ANewLineStoresItsPostingAndTheHeaderItsTotals)
{
    // cust_disc is an amount, not a percentage: the header takes 50 off the 108 of the line and
    // gives 58.
    exec("UPDATE invoice SET cust_disc = 50 WHERE inv_no = :no", {{":no", kBill}});
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    startLine(w, 2);
    typeGoodsLine(w, "S20", "3");
    w->Edit6->setText("10");
    w->DBEdit17->setText("เสื้อ");
    w->Button2Click();
    const qint64 id = lastLine();
    // The price is 3 x 40 = 120 less 10 per cent, 108. warn_date lies 29 days after the fixed
    // 01/08/2568, and time_beg is the fixed clock's time.
    const struct {
        const char *column;
        QVariant expected;
    } stored[] = {{"inv_no", kBill},        {"pro_no", "S20"},      {"pro_name", "ค่าซักรีด"}, {"pro_type", 2},
                  {"pro_qty", 3.0},         {"pro_unit", "ชิ้น"},    {"unit_price", 40.0},     {"discount", 10.0},
                  {"price", 108.0},         {"tax", 0.0},           {"total", 108.0},         {"earn", 1.0},
                  {"per_no", "00001"},      {"fg_send", "0"},       {"stk_post", 1.0},        {"cut_stock", "0"},
                  {"tax_rate", 0.0},        {"s_price", 0.0},       {"fg_bill", 0},           {"p_bill", ""},
                  {"attrib", "เสื้อ"},      {"attrib2", ""},        {"accessory_no", "101"},  {"v_status", "0"},
                  {"warn_date", "30/08/2568"}, {"time_beg", "2025-08-01 09:05:03"}, {"count_beg", 0.0}};
    for (const auto &s : stored)
        EXPECT_EQ(lineValue(id, s.column).toString(), s.expected.toString()) << s.column;
    EXPECT_EQ(header("total"), 108.0);
    EXPECT_EQ(header("discount"), 50.0);
    EXPECT_EQ(header("sum_total"), 58.0);
    EXPECT_EQ(w->Panel3->text(), QStringLiteral("58.00"));
    EXPECT_EQ(w->Edit22->text(), QStringLiteral("58"));

    // Deleting the last line leaves the header discount alone.
    prompts.answer(true);
    w->BitBtn2Click();
    EXPECT_EQ(prompts.texts(), QStringList{"ต้องการลบข้อมูลนี้ ?"});
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 0);
    EXPECT_EQ(header("total"), 0.0);
    EXPECT_EQ(header("tax"), 0.0);
    EXPECT_EQ(header("discount"), 50.0);
    // With no line left the total is 0 and the discount of 50 still counts, so the sum goes below
    // zero instead of stopping there.
    EXPECT_EQ(header("sum_total"), -50.0);
    EXPECT_EQ(w->Panel3->text(), QStringLiteral("-50.00"));
    prompts.clear();
    w->BitBtn2Click();
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่มีรายการลบ..."});
    w->BitBtn3Click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ไม่มีรายการแก้ไข..."));
}

TEST_F(LinesTest, AVatLineTakesItsTaxUnderEitherPricing)
{
    // With TYPE_VAT 1 the price contains the tax: 107 x 7 / 107 = 7, total 107. With 0 the tax is
    // added: 100 x 7 / 100 = 7, and the total is 107 again.
    const struct {
        const char *typeVat;
        double price, tax, total;
    } cases[] = {{"1", 107, 7, 107}, {"0", 100, 7, 107}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typeVat);
        setSettings({{"HAVE_VAT", "1"}, {"TYPE_VAT", QLatin1String(c.typeVat)}});
        // The second pass has to start from a fresh bill; otherwise the first pass's line would be
        // counted in the header's tax and sum.
        exec("DELETE FROM invoice1 WHERE inv_no = 'SRVV2000001'");
        exec("DELETE FROM invoice WHERE inv_no = 'SRVV2000001'");
        storeBill("SRVV2000001", "102", contract102);
        exec("UPDATE product SET PRO_SPRICE = :p WHERE PRO_NO = 'P11'", {{":p", c.price}});
        Tmobile *w = openFromMenu("0");
        ASSERT_NE(w, nullptr);
        chooseRoom(w, "102");
        ASSERT_EQ(w->currentDocumentNumber(), QStringLiteral("SRVV2000001"));
        startLine(w, 2);
        typeGoodsLine(w, "P11", "1");
        w->Edit10->setText(QString::number(c.price));
        w->Button2Click();
        const qint64 id = value("SELECT max(auto) FROM invoice1 WHERE inv_no = 'SRVV2000001'").toLongLong();
        EXPECT_DOUBLE_EQ(lineValue(id, "tax").toDouble(), c.tax);
        EXPECT_DOUBLE_EQ(lineValue(id, "total").toDouble(), c.total);
        EXPECT_EQ(lineValue(id, "v_status").toString(), QLatin1String(c.typeVat));
        EXPECT_EQ(lineValue(id, "tax_rate").toDouble(), 7.0);
        EXPECT_DOUBLE_EQ(billValue("SRVV2000001", "tax").toDouble(), 7.0);
        EXPECT_DOUBLE_EQ(billValue("SRVV2000001", "sum_total").toDouble(), 107.0);
        w->closeWindow();
        closeAllWindows();
    }
}

TEST_F(LinesTest, ALockedSaveKeepsTheLineAndALockedDeleteSaysSo)
{
    // A short wait for the lock keeps the refused save and delete from lasting the usual 5000.
    // TearDown restores that value.
    Db::setBusyTimeout(50);
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    startLine(w, 2);
    typeGoodsLine(w, "S20", "2");
    auto other = openSecondConnection();
    other->exec("BEGIN IMMEDIATE");
    w->Button2Click();
    EXPECT_EQ(prompts.texts(), QStringList{kLocked});
    other->exec("ROLLBACK");
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 0);
    EXPECT_EQ(w->LineMode, QStringLiteral("add"));
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("S20"));
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("2"));
    w->Button2Click();
    ASSERT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 1);
    EXPECT_EQ(header("sum_total"), 80.0);

    other->exec("BEGIN IMMEDIATE");
    prompts.clear();
    prompts.answer(true);
    w->BitBtn2Click();
    other->exec("ROLLBACK");
    // The question comes first and the lock is met after the yes, so both texts appear in this
    // order. The row and the total below stay as they were, so neither was changed without the
    // other.
    EXPECT_EQ(prompts.texts(), (QStringList{"ต้องการลบข้อมูลนี้ ?", kLocked}));
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 1);
    EXPECT_EQ(header("sum_total"), 80.0);
}

TEST_F(LinesTest, NoBillNoLineAndCancelClosesThePanel)
{
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    // Room 105 has no bill here, so a line would have nothing to belong to and the panel stays
    // closed.
    chooseRoom(w, "105");
    prompts.clear();
    w->BitBtn1Click();
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่มีรายการห้องพัก..."});
    EXPECT_TRUE(w->Panel8->isHidden());

    chooseRoom(w, "101");
    startLine(w, 2);
    typeGoodsLine(w, "S20", "2");
    w->Button1Click();
    EXPECT_TRUE(w->Panel8->isHidden());
    EXPECT_EQ(w->LineMode, QStringLiteral("normal"));
    EXPECT_TRUE(w->ToolBar1->isEnabled());
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 0);
}

TEST_F(LinesTest, OnALaptopScreenTheOpenPanelIsScrolledIntoViewUnsqueezed)
{
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    DocumentTestParts::showOnLaptopScreen(w);
    startLine(w, 2);
    DocumentTestParts::expectLinePanelReachable(w->Panel8, w->Button2);
}

// --- utility and room lines

TEST_F(LinesTest, MeterReadingsGiveTheQuantityAndTheDetail)
{
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    startLine(w, 1);
    EXPECT_EQ(w->linePages->currentWidget(), w->tab_pub);
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("E01"));
    EXPECT_EQ(w->Edit23->text(), QStringLiteral("0"));
    w->Edit23->setText("1250");
    w->Edit24->setText("1312");
    w->Button14Click();
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("62"));
    // Button29 writes a fixed wording around both readings. Button21 keeps the text typed into the
    // detail, trimmed, and puts the readings after it.
    w->Button29Click();
    EXPECT_EQ(w->DBEdit17->text(), QStringLiteral("เริ่มต้น  1250  สิ้นสุด  1312"));
    w->DBEdit17->setText(" มิเตอร์ห้อง ");
    w->Button21Click();
    EXPECT_EQ(w->DBEdit17->text(), QStringLiteral("มิเตอร์ห้อง  1250 - 1312"));

    // An empty reading is no number at "ตกลง": nothing is stored.
    w->Edit24->clear();
    // Without an end reading the quantity becomes 0 and not 0 - 1250, so no negative quantity gets
    // into the box.
    w->Button14Click();
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("0"));
    w->Button2Click();
    EXPECT_EQ(prompts.texts(), QStringList{kNotANumber});
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 0);

    w->Edit24->setText("1312");
    w->Button14Click();
    w->Button2Click();
    const qint64 id = lastLine();
    EXPECT_EQ(lineValue(id, "pro_type").toInt(), 1);
    EXPECT_EQ(lineValue(id, "count_beg").toDouble(), 1250.0);
    EXPECT_EQ(lineValue(id, "count_end").toDouble(), 1312.0);
    EXPECT_EQ(lineValue(id, "pro_qty").toDouble(), 62.0);
    EXPECT_EQ(lineValue(id, "unit_price").toDouble(), 8.0);
    EXPECT_EQ(lineValue(id, "tax_rate").toDouble(), 7.0);
    // 62 x 8 = 496. The line's tax rate of 7 is recorded but adds nothing to this bill's sum.
    EXPECT_EQ(header("sum_total"), 496.0);

    // A changed utility line shows its readings.
    w->BitBtn3Click();
    EXPECT_EQ(w->linePages->currentWidget(), w->tab_pub);
    EXPECT_EQ(w->lineKindChoice->checkedId(), 1);
    EXPECT_EQ(w->Edit23->text(), QStringLiteral("1250"));
    EXPECT_EQ(w->Edit24->text(), QStringLiteral("1312"));
}

TEST_F(LinesTest, ARoomLineTakesTheRegisterOrTheContractPrice)
{
    // Makes the bill's price, 3200, differ from the 3500 in the room register, so the two sources
    // can be told apart.
    exec("UPDATE invoice SET accessory_price = 3200 WHERE inv_no = :no", {{":no", kBill}});
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    // Switching the kind to room loads the register price. Opening the panel again with the kind
    // already on room loads the bill's price, which is why BitBtn1Click is called below without
    // startLine.
    startLine(w, 0);
    EXPECT_EQ(w->linePages->currentWidget(), w->tab_room);
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("3500")) << "the room's register price";
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("ห้อง 101"));
    EXPECT_EQ(w->Edit7->text(), QStringLiteral("หน่วย"));
    w->Button1Click();

    // The group shows the room already: the price of the bill's contract.
    w->BitBtn1Click();
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("3200"));
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("101"));
    w->Edit5->setText("99");   // never refused for stock
    w->Button2Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    const qint64 id = lastLine();
    EXPECT_EQ(lineValue(id, "pro_type").toInt(), 0);
    EXPECT_EQ(lineValue(id, "pro_no").toString(), QStringLiteral("101"));
    EXPECT_EQ(lineValue(id, "pro_name").toString(), QStringLiteral("ห้อง 101"));
    EXPECT_EQ(lineValue(id, "cut_stock").toString(), QStringLiteral("0"));
    EXPECT_EQ(lineValue(id, "tax_rate").toDouble(), 7.0) << "the contract's room tax";
    EXPECT_EQ(lineValue(id, "stk_post").toDouble(), 1.0);
    EXPECT_EQ(header("sum_total"), 99 * 3200.0);
}

// --- the supervisor's unlock

TEST_F(LinesTest, ALowerLevelChangesLinesOnlyWhileASupervisorUnlocks)
{
    // The fixture's level 1 changes lines without a log-in, so the level is lowered before the
    // window opens.
    App.UserLevel = 4;
    addSupervisorAndOthers();
    storeLine(QString::fromLatin1(kBill), 1, 40);
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Edit16->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->Edit20->echoMode(), QLineEdit::Password);
    w->BitBtn3Click();
    EXPECT_FALSE(w->Panel20->isHidden());
    EXPECT_EQ(w->Panel20->pos(), QPoint(162, 3));
    EXPECT_EQ(w->LineMode, QStringLiteral("normal"));

    // The three refusals give one and the same message, so it does not tell the user which part
    // was wrong.
    const struct {
        const char *user, *password;
    } refused[] = {{"clerk", "cl3rk"}, {"nobody", "n0ne"}, {"boss", "wrong"}};
    for (const auto &r : refused) {
        SCOPED_TRACE(r.user);
        prompts.clear();
        w->Edit16->setText(r.user);
        w->Edit20->setText(r.password);
        w->Button16Click();
        EXPECT_EQ(prompts.texts(), QStringList{"ไม่พบข้อมูลผู้มีอำนาจนี้..."});
        EXPECT_FALSE(w->MayChangeDocs());
    }
    // The name is accepted in capitals here and in small letters further down, so its case does
    // not count.
    w->Edit16->setText("BOSS");
    w->Edit20->setText("b0ss");
    w->Button16Click();
    EXPECT_TRUE(w->MayChangeDocs());
    EXPECT_TRUE(w->Edit16->isHidden());
    EXPECT_FALSE(w->Button15->isHidden());
    // After a log-in the panel stays, with the boxes replaced by Button15. The change that was
    // stopped does not start by itself; BitBtn3 has to be pressed again.
    EXPECT_FALSE(w->Panel20->isHidden());
    w->BitBtn3Click();
    EXPECT_EQ(w->LineMode, QStringLiteral("edit"));
    w->Button1Click();

    // Button17 here and Button15 further down both end the right and hide the panel, so the next
    // change is stopped at the log-in again.
    w->Button17Click();   // "เลิก"
    EXPECT_TRUE(w->Panel20->isHidden());
    EXPECT_FALSE(w->MayChangeDocs());
    w->BitBtn2Click();
    EXPECT_FALSE(w->Panel20->isHidden());
    EXPECT_FALSE(w->Edit16->isHidden()) << "the boxes are back for the next log-in";
    EXPECT_TRUE(w->Button15->isHidden());
    w->Edit16->setText("boss");
    w->Edit20->setText("b0ss");
    w->Button16Click();
    w->Button15Click();   // revoke
    EXPECT_FALSE(w->MayChangeDocs());
    EXPECT_TRUE(w->Panel20->isHidden());
    // BitBtn2 was pressed while the right was gone, so the line must still be there.
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 1);
}

} // namespace
