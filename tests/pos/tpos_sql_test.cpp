/*
 * Opens the sales window through the PosTest fixture and plays the user's steps on it: choosing
 * the customer, confirming the save, selling and finishing. Each step is checked in three places:
 * the widgets, the recorded prompts and the rows of invoice, customer and que. A sale's number
 * comes from the counter in que, so tests that expect SRVN1000042 rely on the fixture's starting
 * value SRVN1000041. Settings, the login level and queued prompt answers are shared state and have
 * to be in place before the action that reads them.
 */
#include "common/schema.h"
#include "pos/pos_fixture.h"

namespace {

// The question a new sale asks once the customer is known. Tests compare the whole prompt list
// with it, so an extra message fails them as surely as a missing one.
const QString kAskSave = QStringLiteral("ต้องการบันทึกข้อมูลนี้ ?");

// Runs the opening once per VAT setting. With HAVE_VAT "0" the window takes DocKind 1, a yellow
// panel and a visible Button7 and cash discount label; with "1" it takes DocKind 2, a red panel,
// and both are hidden.
TEST_F(PosTest, FirstActivationFollowsTheVatSystem)
{
    const struct {
        const char *haveVat;
        int kind;
        const char *caption;
        QColor colour;
    } cases[] = {{"0", 1, "ขายโดยภาษีเหมาจ่าย Roomvarn Shop 1 Main Rd Bangkok", Qt::yellow},
                 {"1", 2, "ขายโดยภาษีมูลค่าเพิ่ม Roomvarn Shop 1 Main Rd Bangkok", Qt::red}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.haveVat);
        setSettings({{"HAVE_VAT", c.haveVat}});
        Tpos_sql *w = openPos();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(App.PosIsOpen);
        EXPECT_EQ(App.DocKind, c.kind);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->Panel2->palette().color(QPalette::Window), c.colour);
        // isHidden() reads the widget's own hide flag, so the result does not depend on whether
        // its parents are on screen.
        EXPECT_EQ(w->Button7->isHidden(), c.kind == 2);
        EXPECT_EQ(w->cashDiscountLabel->isHidden(), c.kind == 2);
        EXPECT_TRUE(w->loadingPanel->isHidden());
        EXPECT_EQ(w->PageControl1->currentWidget()->objectName(), QStringLiteral("main"));
        EXPECT_EQ(w->Edit9->text(), QStringLiteral("สมหญิง ขายดี"));
        EXPECT_FALSE(w->Edit4->isEnabled());
        EXPECT_FALSE(w->Image[0]->isEnabled());
        EXPECT_EQ(w->Label1->text(), QStringLiteral("0.00"));
        EXPECT_EQ(w->Label17->text(), QStringLiteral("# 0"));

        // The command only brings the open window back.
        App.DocKind = 7;
        // 7 is neither of the two kinds, so a second run of the activation would overwrite it with
        // 1 or 2. Its survival, with the window count still at 1, shows the command did not set
        // the sale up again.
        trigger("mmpos");
        EXPECT_EQ(WindowHost::openWindows().size(), 1);
        EXPECT_EQ(App.DocKind, 7);
        // The window has to go before the next case, since an open one would merely be brought
        // back and would not pick up the new HAVE_VAT. w must not be used after this.
        w->closeWindow();
        closeAllWindows();
        EXPECT_FALSE(App.PosIsOpen);
    }
}

// The counter moves from SRVN1000041 to SRVN1000042, and the same number has to reach the window,
// App.PrintDocNo, que and the header row.
TEST_F(PosTest, ANewSaleStoresItsHeaderUnpaidAndTakesTheNextNumber)
{
    Tpos_sql *w = openPos();
    ASSERT_NE(w, nullptr);
    startSale(w);
    EXPECT_EQ(prompts.texts(), QStringList{kAskSave});
    const QString no = QStringLiteral("SRVN1000042");
    ASSERT_EQ(w->currentSale(), no);
    EXPECT_EQ(App.PrintDocNo, no);
    EXPECT_EQ(value("SELECT QUE_INV_N FROM que").toString(), no);
    // Expected header right after the customer step: amounts and flags at zero, no line sold yet.
    // p_bill is year 69 and month 01 of 15/01/2569 followed by customer code C7. Both sides are
    // compared as text, so 0.0 and an integer 0 both read "0".
    const struct {
        const char *column;
        QVariant stored;
    } columns[] = {{"inv_type", "1"},          {"inv_date", "15/01/2569"},  {"inv_time", "10:20:30"},
                   {"p_bill", "6901C7"},        {"cust_no", "C7"},           {"cust_name", "Ann Smith"},
                   {"cust_card", "3100500123456"}, {"cust_birth", "12/03/2520"}, {"cust_cre", "สด"},
                   {"cust_disc", 5.0},          {"due_date", "15/01/2569"},  {"sale_no", "S01"},
                   {"sale_name", "สมหญิง ขายดี"}, {"tax_rate", 7.0},          {"total", 0.0},
                   {"tax", 0.0},                {"sum_total", 0.0},          {"discount", 0.0},
                   {"earn", 0.0},               {"fg_ok", 0},                {"fg_bill", 0},
                   {"fg_money", 0},             {"fg_end", ""},              {"of_no", ""},
                   {"ref_order", ""},           {"fg_bye", ""}};
    for (const auto &c : columns) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(headerValue(no, c.column).toString(), c.stored.toString());
    }
    // These columns have to stay null at this stage; a zero or an empty string written by the
    // insert would fail here.
    for (const char *untouched : {"accessory_no", "cash", "fg_clear", "fg_time", "book_id"})
        EXPECT_TRUE(headerValue(no, untouched).isNull()) << untouched;

    EXPECT_EQ(w->Edit2->text(), QStringLiteral("Ann Smith"));
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("7 Road Soi 2"));
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("Chiang Mai Tel 053-1 fax 053-2"));
    EXPECT_EQ(w->creditLabel->text(), QStringLiteral("สด"));
    EXPECT_EQ(w->dueDateLabel->text(), QStringLiteral("15/01/2569"));
    EXPECT_FALSE(w->Edit1->isEnabled());
    EXPECT_TRUE(w->Edit4->isEnabled());
    EXPECT_TRUE(w->Edit4->hasFocus());
    EXPECT_TRUE(w->Image[0]->isEnabled());
    EXPECT_FALSE(w->Button1->isEnabled());
}

// Takes the customer step down its different roads in one test. The steps build on each other: the
// sale made through the search by name is the one row still counted at the end.
TEST_F(PosTest, TheCustomerStepByCodeBySearchAnsweredNoAndUnknown)
{
    Tpos_sql *w = openPos();
    ASSERT_NE(w, nullptr);
    // Unknown: the boxes are cleared, nothing asked.
    w->Edit1->setText(QStringLiteral("ZZ"));
    press(w->Edit1, Qt::Key_Return);
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_TRUE(w->Edit1->hasFocus());

    // No: nothing written, back to the code.
    startSale(w, QStringLiteral("C8"), false);
    EXPECT_EQ(rowCount("invoice"), 0);
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    EXPECT_TRUE(w->Edit1->isEnabled());
    EXPECT_FALSE(w->Edit4->isEnabled());

    // Enter on an empty code opens the search page; by name at first.
    press(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->find_cust);
    EXPECT_EQ(w->custList->rowCount(), 2);
    EXPECT_EQ(w->custList->index(0, 1).data().toString(), QStringLiteral("Ann Smith"));
    // Enter completes the typed beginning to the full name, so "Bo" becomes "Bob Stone", and
    // Button9Click then takes that customer.
    w->Edit10->setText(QStringLiteral("Bo"));
    press(w->Edit10, Qt::Key_Return);
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("Bob Stone"));
    // The answer is queued first because the question comes up inside Button9Click.
    prompts.answer(true);
    w->Button9Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(headerValue(QStringLiteral("SRVN1000042"), "cust_no").toString(), QStringLiteral("C8"));
    // Thirty days after the sale date: 15/01 has 16 days left in January, and 14 more give 14/02.
    EXPECT_EQ(headerValue(QStringLiteral("SRVN1000042"), "due_date").toString(), QStringLiteral("14/02/2569"));
    EXPECT_EQ(w->dueDateLabel->text(), QStringLiteral("14/02/2569"));

    // By code, with a code no customer has.
    w->closeWindow();
    closeAllWindows();
    w = openPos();
    w->Button4Click();
    EXPECT_TRUE(w->Edit10->hasFocus());
    w->custChoice->button(0)->click();
    EXPECT_EQ(w->custSearchLabel->text(), QStringLiteral("ค้นหาโดยรหัสลูกค้า"));
    EXPECT_EQ(w->custList->index(0, 0).data().toString(), QStringLiteral("C7"));
    // The row is deleted while the list still shows C7, so the choice names a customer the table
    // no longer has. The window must report that and write no header.
    exec("DELETE FROM customer WHERE cust_no = 'C7'");
    prompts.clear();
    w->Button9Click();
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่พบลูกค้านี้"});
    EXPECT_EQ(rowCount("invoice"), 1);
}

// The seven-character code has to pass from the search page to Edit1 and the header without being
// cut. In p_bill, 6901 plus 0000042 makes 11 characters.
TEST_F(PosTest, ACodeLongerThanTheBoxTypesIsTakenWholeFromTheSearchPage)
{
    exec("INSERT INTO customer (cust_no, cust_name, cust_cre) VALUES ('0000042', 'Aaron Long', 'สด')");
    Tpos_sql *w = openPos();
    ASSERT_NE(w, nullptr);
    w->Button4Click();
    w->Edit10->setText(QStringLiteral("Aaron"));
    press(w->Edit10, Qt::Key_Return);
    prompts.answer(true);
    w->Button9Click();
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("0000042"));
    EXPECT_EQ(headerValue(QStringLiteral("SRVN1000042"), "cust_no").toString(), QStringLiteral("0000042"));
    EXPECT_EQ(headerValue(QStringLiteral("SRVN1000042"), "p_bill").toString(), QStringLiteral("69010000042"));
}

// A line edit normally treats Ctrl+C as copy, so the window has to catch the key before the box
// does and move to the employee box instead.
TEST_F(PosTest, CtrlCInTheCodeBoxGoesToTheEmployee)
{
    Tpos_sql *w = openPos();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w->Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(w->employeeLabel->isHidden());
    EXPECT_TRUE(w->Edit9->hasFocus());
}

// With an empty counter there is no number to count on from, so the window asks for six digits and
// puts them behind the head: "001007" gives SRVN1001007, and cancelling falls back to 000001.
// "00071" fails on length with one message; "12a456" has the length but fails on the letter, with
// two.
TEST_F(PosTest, TheFirstNumberIsAskedForWhenTheCounterLacksTheHead)
{
    exec("UPDATE que SET QUE_INV_N = ''");
    const struct {
        const char *typed;   // nullptr: the box is cancelled
        const char *number;  // nullptr: no sale
        QStringList messages;
    } cases[] = {
        {nullptr, "SRVN1000001", {}},
        {"001007", "SRVN1001007", {}},
        {"00071", nullptr, {"ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."}},
        {"12a456", nullptr, {"ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.",
                             " ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "cancel");
        // A case that succeeds stores its number in que, which would keep the next case from being
        // asked, so the invoices and the counter are reset each time.
        exec("DELETE FROM invoice");
        exec("UPDATE que SET QUE_INV_N = ''");
        Tpos_sql *w = openPos();
        ASSERT_NE(w, nullptr);
        // Cleared after opening, so the list counts from the sale itself: entry 0 is the save
        // question, entry 1 the request for a number, and from entry 2 on come the messages of the
        // case.
        prompts.clear();
        if (c.typed)
            prompts.answerInput(QLatin1String(c.typed));
        else
            prompts.cancelInput();
        startSale(w);
        EXPECT_EQ(prompts.texts().mid(2), c.messages);
        EXPECT_EQ(prompts.texts().value(1), QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001"));
        if (c.number) {
            EXPECT_EQ(w->currentSale(), QLatin1String(c.number));
            EXPECT_EQ(rowCount("invoice"), 1);
        } else {
            EXPECT_EQ(rowCount("invoice"), 0);
            EXPECT_TRUE(w->Edit1->isEnabled());
            EXPECT_FALSE(w->Edit4->isEnabled());
        }
        w->closeWindow();
        closeAllWindows();
    }
    // The next sale follows without asking.
    exec("DELETE FROM invoice");
    // A counter that already has the head is simply raised by one, from SRVN1000001 to
    // SRVN1000002, and the save question is the sole prompt.
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000001'");
    Tpos_sql *w = openPos();
    prompts.clear();
    startSale(w);
    EXPECT_EQ(w->currentSale(), QStringLiteral("SRVN1000002"));
    EXPECT_EQ(prompts.texts(), QStringList{kAskSave});
}

// The two kinds of sale count separately: a VAT sale moves QUE_INV_V to SRVV2000008 and must leave
// QUE_INV_N at SRVN1000041.
TEST_F(PosTest, AVatSaleNumbersInItsOwnSeries)
{
    setSettings({{"HAVE_VAT", "1"}});
    Tpos_sql *w = openPos();
    ASSERT_NE(w, nullptr);
    startSale(w);
    EXPECT_EQ(w->currentSale(), QStringLiteral("SRVV2000008"));
    EXPECT_EQ(value("SELECT QUE_INV_V FROM que").toString(), QStringLiteral("SRVV2000008"));
    EXPECT_EQ(value("SELECT QUE_INV_N FROM que").toString(), QStringLiteral("SRVN1000041"));
    EXPECT_EQ(headerValue(QStringLiteral("SRVV2000008"), "inv_type").toString(), QStringLiteral("2"));
}

TEST_F(PosTest, ALockedHeaderSaveChangesNothingAndReturnsToTheCustomer)
{
    // Keeps the wait for the lock short; with a long timeout the save would block the test before
    // giving up.
    Db::setBusyTimeout(50);
    Tpos_sql *w = openPos();
    ASSERT_NE(w, nullptr);
    auto other = openSecondConnection();
    // BEGIN IMMEDIATE takes SQLite's write lock at once while reads go on, so the customer is
    // still found and the save question asked before the write fails. The counter must then stay
    // at SRVN1000041, or a number would be lost without a sale.
    other->exec("BEGIN IMMEDIATE");
    startSale(w);
    other->exec("ROLLBACK");
    EXPECT_EQ(prompts.texts(), (QStringList{kAskSave, kLocked}));
    EXPECT_EQ(rowCount("invoice"), 0);
    EXPECT_EQ(value("SELECT QUE_INV_N FROM que").toString(), QStringLiteral("SRVN1000041"));
    EXPECT_TRUE(w->Edit1->isEnabled());
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_FALSE(w->Edit4->isEnabled());
    EXPECT_FALSE(w->Image[0]->isEnabled());
}

// Level 0 stands for nobody logged in. The level is checked at the moment of writing, not just on
// opening: the same window refuses at 0, sells at 4 and refuses again when the level drops back.
TEST_F(PosTest, NoSaleIsWrittenWithoutALogin)
{
    App.UserLevel = 0;
    Tpos_sql *w = openPos();
    ASSERT_NE(w, nullptr);
    startSale(w);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("กรุณา Login เข้าสู่ระบบก่อนทำรายการขาย"));
    EXPECT_EQ(rowCount("invoice"), 0);
    EXPECT_TRUE(w->Edit1->isEnabled());

    // Logged out during a sale: no line, and the sale is not finished.
    App.UserLevel = 4;
    startSale(w);
    sell(w, QStringLiteral("P2"));
    App.UserLevel = 0;
    prompts.clear();
    sell(w, QStringLiteral("P2"));
    // Answers the question whether to finish the sale, which comes before the login check. The
    // refusal follows at Button12Click, so the header keeps fg_ok 0 and the single line sold while
    // logged in.
    prompts.answer(true);
    w->Button10Click();
    w->Edit6->setText(QStringLiteral("100"));
    press(w->Edit6, Qt::Key_Return);
    w->Button12Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"กรุณา Login เข้าสู่ระบบก่อนทำรายการขาย", "ต้องการจบรายการขายนี้...",
                                            "กรุณา Login เข้าสู่ระบบก่อนทำรายการขาย"}));
    EXPECT_EQ(lineRows(QStringLiteral("SRVN1000042")), 1);
    EXPECT_EQ(headerValue(QStringLiteral("SRVN1000042"), "fg_ok").toInt(), 0);
}

// Dropping the table and adding the missing schema has to bring it back; rowCount would have no
// table to read otherwise.
TEST_F(PosTest, DeclareProductIsAnEmptyTableOfANewDataFolder)
{
    EXPECT_EQ(rowCount("declare_product"), 0);
    exec("DROP TABLE declare_product");
    EXPECT_TRUE(addMissingSchema(db).isEmpty());
    EXPECT_EQ(rowCount("declare_product"), 0);
}

} // namespace
