/*
 * Drives the payment page of the document window and checks three outcomes together: what the page
 * shows, what the bill's row holds, and which bytes reach the cash drawer's port. The fixture
 * gives room 101 a bill of 350 and routes COM2 to a pseudo terminal, where an opened drawer shows
 * up as the byte "0". The bill counts as paid once fg_end is "0", which happens as Button12Click
 * opens the page; typing an amount afterwards only yields the change. Button13Click leaves the
 * page, Button19Click leaves it and stores the chosen payment type and note, and Button20Click
 * takes the payment back.
 */
#include "documents/lines_fixture.h"
#include "harness/pty_pair.h"
#include "platform/serial/serial_port.h"

namespace {

const QString kNothing = QStringLiteral("ไม่มีรายการให้ดำเนินการ...");

// The bill of room 101 with one line of 350; COM2 is a pty pair.
class PaymentTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
        // Every port number but 2 maps to a path that does not exist, so a wrong COM_PORT cannot
        // reach the pty. The lambda holds this fixture's pointer, so TearDown has to remove it
        // before the fixture is gone.
        serial::setPortMapper([this](int n) { return n == 2 ? pty.deviceA() : QStringLiteral("/nonexistent/COM%1").arg(n); });
        storeLine(QString::fromLatin1(kBill), 1, 350);
        exec("UPDATE invoice SET total = 350, sum_total = 350 WHERE inv_no = :no", {{":no", kBill}});
        setSettings({{"COM_PORT", "2"}, {"ACCESSORY_NAME", "ห้อง"}});
    }
    void TearDown() override
    {
        serial::setPortMapper({});
        LinesTest::TearDown();
    }
    QString paid() { return billValue(QString::fromLatin1(kBill), "fg_end").toString(); }
    // Pays the bill and types the amount received with Enter.
    void payWith(Tmobile *w, const QString &received)
    {
        // The page must be opened first, and that click alone already marks the bill paid.
        // Edit21KeyPress is called without arguments and stands for Enter.
        w->Button12Click();
        w->Edit21->setText(received);
        w->Edit21KeyPress();
    }
    PtyPair pty;
};

TEST_F(PaymentTest, PayMarksTheBillPaidAndTheReceivedAmountGivesTheChange)
{
    App.UserLevel = 5;
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Edit22->text(), QStringLiteral("350"));
    w->Button12Click();
    EXPECT_EQ(paid(), QStringLiteral("0")) << "paid from the moment the page opens";
    EXPECT_EQ(billValue(kBill, "fg_type_price").toString(), QStringLiteral("0"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->cash);
    EXPECT_TRUE(w->ToolBar1->isHidden());
    EXPECT_EQ(w->Label64->text(), QStringLiteral("ห้อง  101"));
    EXPECT_EQ(w->Label59->text(), QStringLiteral("350.00"));
    EXPECT_EQ(w->Edit21->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->Image1->isHidden());
    EXPECT_TRUE(w->Edit25->isHidden());

    // Against 350 due, 300 is too little and is refused, 350 is exact and gives 0, and 400 gives
    // 50.
    const struct {
        const char *received, *change;
        bool accepted;
    } cases[] = {{"300", "0", false}, {"350", "0", true}, {"400", "50", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.received);
        prompts.clear();
        // Cleared before each amount, so a change left from the previous row cannot be taken for
        // this one. A refused amount leaves the label at this 0.
        w->Label61->setText("0");
        w->Edit21->setText(c.received);
        w->Edit21KeyPress();
        EXPECT_EQ(w->Label61->text(), QLatin1String(c.change));
        EXPECT_EQ(pty.readFor(150), c.accepted ? QByteArray("0") : QByteArray()) << "a level-5 user opens the drawer";
        if (c.accepted) {
            EXPECT_TRUE(prompts.texts().isEmpty());
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{"จำนวนเงินที่ชำระไม่ถูกต้อง..."});
            EXPECT_EQ(w->Edit21->text(), QStringLiteral("0.00"));
        }
    }
    prompts.clear();
    // Text that is no number gets its own message, different from the one for too small an amount.
    w->Edit21->setText("สี่ร้อย");
    w->Edit21KeyPress();
    EXPECT_EQ(prompts.texts(), QStringList{"ตัวเลข...ไม่ถูกต้อง "});

    w->Button19Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_FALSE(w->ToolBar1->isHidden());
    EXPECT_EQ(paid(), QStringLiteral("0"));
    EXPECT_EQ(billValue(kBill, "cash").toDouble(), 0.0) << "the payment stores no amount received";
}

// Level 4 still gets its change of 50 computed, but no byte goes out. In the second half COM_PORT
// 0 is set before the window is opened again, and Image1, which the first test finds shown with
// port 2, is now hidden.
TEST_F(PaymentTest, TheDrawerStaysShutForLevelFourAndWithoutAPort)
{
    App.UserLevel = 4;
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    payWith(w, "400");
    EXPECT_EQ(w->Label61->text(), QStringLiteral("50"));
    EXPECT_EQ(pty.readFor(150), QByteArray());
    w->closeWindow();
    closeAllWindows();

    App.UserLevel = 2;
    setSettings({{"COM_PORT", "0"}});
    w = openBill();
    ASSERT_NE(w, nullptr);
    payWith(w, "400");
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_EQ(pty.readFor(150), QByteArray());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
}

TEST_F(PaymentTest, BackWritesNothingAndTheNoteGoesWithTransferAndCard)
{
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    w->Button12Click();
    w->paymentChoice->button(1)->click();
    EXPECT_FALSE(w->Edit25->isHidden());
    w->Edit25->setText("โอน KBank 123");
    // Opening the page had already stored the payment with type 0, so going back leaves the bill
    // paid. The transfer choice and its note were made after that write and stay out of the row.
    w->Button13Click();   // "กลับ ไม่ทำอะไร"
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(paid(), QStringLiteral("0"));
    EXPECT_EQ(billValue(kBill, "fg_type_price").toString(), QStringLiteral("0"));
    EXPECT_EQ(billValue(kBill, "rem_price").toString(), QString());

    // The page keeps its choice: paying again writes it, and the page shows it.
    w->Button12Click();
    EXPECT_EQ(billValue(kBill, "fg_type_price").toString(), QStringLiteral("1"));
    EXPECT_EQ(billValue(kBill, "rem_price").toString(), QStringLiteral("โอน KBank 123"));
    EXPECT_EQ(w->paymentChoice->checkedId(), 1);
    EXPECT_EQ(w->Edit25->text(), QStringLiteral("โอน KBank 123"));
    w->paymentChoice->button(2)->click();
    w->Edit25->setText("VISA 4242");
    // Finishing is the second point at which type and note are written: the row still held the
    // transfer from the opening click, and now takes the card.
    w->Button19Click();
    EXPECT_EQ(billValue(kBill, "fg_type_price").toString(), QStringLiteral("2"));
    EXPECT_EQ(billValue(kBill, "rem_price").toString(), QStringLiteral("VISA 4242"));

    // Back to cash hides the note; finishing stores cash with the note as it is.
    w->Button12Click();
    w->paymentChoice->button(0)->click();
    EXPECT_TRUE(w->Edit25->isHidden());
    w->Button19Click();
    EXPECT_EQ(billValue(kBill, "fg_type_price").toString(), QStringLiteral("0"));
    w->Button12Click();
    EXPECT_TRUE(w->Edit25->isHidden());
    EXPECT_TRUE(w->Edit25->text().isEmpty());
}

// Cancelling sets fg_end back to "1" when the bill has lines. Once the lines are deleted, the page
// can still be opened and marks the bill paid, but the cancel is refused with one message and
// fg_end stays "0". For room 105 the pay button itself is refused.
TEST_F(PaymentTest, CancelPaymentNeedsLines)
{
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    w->Button12Click();
    w->Button13Click();
    w->Button20Click();
    EXPECT_EQ(paid(), QStringLiteral("1"));
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(w->currentDocumentNumber(), QString::fromLatin1(kBill));
    EXPECT_EQ(w->payMarkLabel->text(), QStringLiteral("ยังไม่ชำระเงิน"));

    exec("DELETE FROM invoice1 WHERE inv_no = :no", {{":no", kBill}});
    // Choosing the room again makes the window show the bill as it is after the direct delete.
    chooseRoom(w, "101");
    w->Button12Click();
    w->Button13Click();
    w->Button20Click();
    EXPECT_EQ(prompts.texts(), QStringList{kNothing});
    EXPECT_EQ(paid(), QStringLiteral("0"));

    chooseRoom(w, "105");
    prompts.clear();
    w->Button12Click();
    EXPECT_EQ(prompts.texts(), QStringList{kNothing});
}

} // namespace

namespace {

// Bills whose grand totals carry binary noise: the amount due, and the
// change of each payment, are shown as the amounts meant.
TEST_F(PaymentTest, TheAmountDueAndTheChangeShowAsPlainDecimals)
{
    // Level 5 is needed for the drawer byte expected in each row. In doubles 0.1 + 0.2 + 0.3 gives
    // 0.6000000000000001 and 100 - 96.3 gives 3.7000000000000028, yet 0.6 and 3.7 must be shown.
    // Paying 30.3 on a bill of 30.3 is the tight case: noise in the sum could refuse the payment
    // or leave a tiny change.
    App.UserLevel = 5;
    const struct {
        std::vector<double> lines;
        const char *due, *received, *change;
    } cases[] = {
        {{96.3}, "96.3", "100", "3.7"},
        {{10.10, 20.20}, "30.3", "30.3", "0"},
        {{10.10, 20.20}, "30.3", "50", "19.7"},
        {{0.1, 0.2, 0.3}, "0.6", "1", "0.4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.received);
        // The line from SetUp is replaced by the row's own before the window opens. The test
        // itself does not touch the invoice totals of 350 written in SetUp, while the amount due
        // has to match the new lines.
        exec("DELETE FROM invoice1 WHERE inv_no = :no", {{":no", kBill}});
        for (const double price : c.lines)
            storeLine(QString::fromLatin1(kBill), 1, price);
        Tmobile *w = openBill();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Edit22->text(), QLatin1String(c.due));
        payWith(w, QLatin1String(c.received));
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_EQ(w->Label61->text(), QLatin1String(c.change));
        EXPECT_EQ(pty.readFor(150), QByteArray("0"));
        closeAllWindows();
    }
}

// A received amount that is no amount Money holds: the number message, no
// change shown, the drawer shut; just inside the range is a payment.
TEST_F(PaymentTest, TheReceivedBoxTakesOnlyAmountsMoneyHolds)
{
    App.UserLevel = 5;
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    // A null change marks a refused amount. NaN compares false with everything, so a plain "less
    // than due" test would not catch it, and the negative values must give the number message, not
    // the one for too little. The last row is the largest whole amount taken: 922337203685477 -
    // 350 = 922337203685127, while one more is refused. Being last, its change cannot linger into
    // a row that expects 0.
    const struct {
        const char *received, *change;
    } cases[] = {
        {"nan", nullptr},        {"inf", nullptr},           {"-inf", nullptr},
        {"1e308", nullptr},      {"-1e308", nullptr},        {"1e400", nullptr},
        {"922337203685478", nullptr}, {"922337203685477", "922337203685127"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.received);
        payWith(w, QLatin1String(c.received));
        if (c.change) {
            EXPECT_TRUE(prompts.texts().isEmpty());
            EXPECT_EQ(w->Label61->text(), QLatin1String(c.change));
            EXPECT_EQ(pty.readFor(150), QByteArray("0"));
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{"ตัวเลข...ไม่ถูกต้อง "});
            EXPECT_EQ(w->Label61->text(), QStringLiteral("0")) << "no change shown";
            EXPECT_EQ(pty.readFor(150), QByteArray()) << "the drawer stays shut";
        }
        // Messages pile up across rows, and the page has to be left so that the next payWith opens
        // it again.
        prompts.clear();
        w->Button13Click();
    }
}

}  // namespace
