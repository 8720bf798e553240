/*
 * Follows a sale from the finish question through the cash page to the paid header, with the cash
 * drawer played by a pseudo-terminal pair. The fixture maps serial port numbers to that pair or to
 * a missing device, so a test can read the bytes the window sends. The steps run in a fixed order:
 * sell, answer the finish question, enter the received amount, then press Button12, which marks
 * the sale as paid. The cash discount and the cases where the database is locked are checked on
 * the same window.
 */
#include "harness/pty_pair.h"
#include "platform/serial/serial_port.h"
#include "pos/pos_fixture.h"

namespace {

const QString kFinishAsked = QStringLiteral("ต้องการจบรายการขายนี้...");
const QString kSale = QStringLiteral("SRVN1000042");

// A sale of 107.50 (product P5); the drawer on the pty pair for the port
// drawerOn, every other port a device that is not there.
class PosPaymentTest : public PosTest {
protected:
    void SetUp() override
    {
        PosTest::SetUp();
        ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
        // The lambda reads drawerOn at every call, so a test may move the drawer to another port
        // after SetUp without setting the mapper again.
        serial::setPortMapper([this](int n) {
            return n == drawerOn ? pty.deviceA() : QStringLiteral("/nonexistent/COM%1").arg(n);
        });
        exec("INSERT INTO product (pro_no, pro_name, pro_unit, pro_sprice, tax_rate, cut_stock, pro_total)"
             " VALUES ('P5', 'Basket', 'piece', 107.5, 7, '0', 0)");
        // Matches drawerOn, so by default the window's port is the one that can be read.
        setSettings({{"COM_PORT", "2"}});
    }
    void TearDown() override
    {
        // The mapper holds a pointer to this fixture and has to be taken out before the fixture is
        // gone.
        serial::setPortMapper({});
        PosTest::TearDown();
    }
    // An empty product starts the sale without any line. The prompts are cleared last, so a test
    // sees only the texts that follow.
    Tpos_sql *openSale(const QString &product = QStringLiteral("P5"))
    {
        Tpos_sql *w = openPos();
        if (!w)
            return nullptr;
        startSale(w);
        if (!product.isEmpty())
            sell(w, product);
        prompts.clear();
        return w;
    }
    // The click raises the finish question at once, so Yes is queued first.
    void openCash(Tpos_sql *w)
    {
        prompts.answer(true);
        w->Button10Click();
    }
    void receive(Tpos_sql *w, const QString &amount)
    {
        w->Edit6->setText(amount);
        press(w->Edit6, Qt::Key_Return);
    }
    int drawerOn = 2;
    PtyPair pty;
};

TEST_F(PosPaymentTest, TheReceivedAmountGivesTheChangeAndEveryEnterOpensTheDrawer)
{
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    openCash(w);
    EXPECT_EQ(prompts.texts(), QStringList{kFinishAsked});
    EXPECT_EQ(w->PageControl1->currentWidget(), w->cash);
    EXPECT_EQ(w->cashSumLabel->text(), QStringLiteral("107.50"));
    EXPECT_EQ(w->cashOfficeLabel->text(), QStringLiteral("Roomvarn Shop"));
    EXPECT_FALSE(w->Button12->isEnabled());
    EXPECT_TRUE(w->Edit6->hasFocus());

    // The sum is 107.50. 100 is too little; the exact 107.5 is enough and gives 0.00 back; 200
    // gives 92.50. 1e300 can be read as a number but is refused with the same message as abc. A
    // refused amount empties the box, an accepted one is rewritten with two decimals.
    const struct {
        const char *received;
        QStringList messages;
        const char *box, *change;
        bool finish;
    } cases[] = {
        {"100", {" จำนวนเงินไม่พอชำระค่าสินค้า.. "}, "", "", false},
        {"abc", {"ตัวเลข...ไม่ถูกต้อง "}, "", "", false},
        {"1e300", {"ตัวเลข...ไม่ถูกต้อง "}, "", "", false},
        {"107.5", {}, "107.50", "0.00", true},
        {"200", {}, "200.00", "92.50", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.received);
        prompts.clear();
        // Closed again by hand, or the button opened by the 107.5 round would make the 200 round
        // pass on its own.
        w->Button12->setEnabled(false);
        receive(w, QLatin1String(c.received));
        // The drawer byte is sent for refused amounts too. The first read waits up to two seconds
        // for it, the second makes sure that no other byte follows.
        EXPECT_EQ(pty.readAtLeast(1, 2000), QByteArray("0"));
        EXPECT_TRUE(pty.readFor(150).isEmpty()) << "one byte each";
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_EQ(w->Edit6->text(), QLatin1String(c.box));
        if (c.finish) {
            EXPECT_EQ(w->changeLabel->text(), QLatin1String(c.change));
            EXPECT_TRUE(w->Button12->isEnabled());
            EXPECT_TRUE(w->Button12->hasFocus());
        } else {
            EXPECT_FALSE(w->Button12->isEnabled());
            EXPECT_TRUE(w->Edit6->hasFocus());
        }
    }
    // Both amounts are whole numbers of ten-thousandths: 200.00 is 2000000 and 92.50 is 925000.
    EXPECT_EQ(w->cashReceived(), 2000000);
    EXPECT_EQ(w->cashChange(), 925000);
    // An empty box does nothing.
    w->Edit6->clear();
    press(w->Edit6, Qt::Key_Return);
    EXPECT_TRUE(pty.readFor(150).isEmpty());
}

// In the first case the pair stands for port 1 while the window uses 2, so the device is missing.
// For 3 and 0 the pair does stand for the chosen port, which shows that nothing is sent there, not
// merely that nothing could be read.
TEST_F(PosPaymentTest, OnlyTheFirstTwoPortsHaveADrawer)
{
    const struct {
        const char *comPort;
        int pty;   // the port the pty pair stands for
        bool sent;
    } cases[] = {{"2", 1, false}, {"1", 1, true}, {"3", 3, false}, {"0", 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.comPort);
        // Takes effect at the next port lookup, before the window of this round is opened.
        drawerOn = c.pty;
        setSettings({{"COM_PORT", c.comPort}});
        exec("DELETE FROM invoice");
        exec("DELETE FROM invoice1");
        exec("UPDATE que SET QUE_INV_N = 'SRVN1000041'");
        Tpos_sql *w = openSale();
        ASSERT_NE(w, nullptr);
        openCash(w);
        prompts.clear();
        receive(w, QStringLiteral("200"));
        // Reads for the whole 200 ms, so that silence can be told from a late byte.
        EXPECT_EQ(pty.readFor(200), c.sent ? QByteArray("0") : QByteArray());
        // COM_PORT 2 on the missing COM2: its message, the payment taken all the same.
        if (QLatin1String(c.comPort) == QLatin1String("2"))
            EXPECT_EQ(prompts.texts().size(), 1);
        else
            EXPECT_TRUE(prompts.texts().isEmpty());
        EXPECT_EQ(w->changeLabel->text(), QStringLiteral("92.50"));
        EXPECT_TRUE(w->Button12->isEnabled());
        w->closeWindow();
        closeAllWindows();
    }
}

// Shows the discount through its life: refused out of range, stored, kept by a later line and
// restored when its rewrite fails.
TEST_F(PosPaymentTest, TheCashDiscountComesOffTheTotalAndStays)
{
    Db::setBusyTimeout(50);
    Tpos_sql *w = openSale(QString());
    ASSERT_NE(w, nullptr);
    // No line: the panel stays hidden.
    w->Button7Click();
    EXPECT_TRUE(w->Panel6->isHidden());
    sell(w, QStringLiteral("P1"), QStringLiteral("3"));
    EXPECT_EQ(headerValue(kSale, "sum_total").toDouble(), 150.0);
    w->Button7Click();
    EXPECT_FALSE(w->Panel6->isHidden());
    EXPECT_TRUE(w->DBEdit1->hasFocus());

    // One text that is no number, one amount below 0 and one just above the 150.00 of the lines.
    // After each the panel stays open for another try and the header is unchanged.
    for (const char *refused : {"abc", "-1", "150.01"}) {
        SCOPED_TRACE(refused);
        prompts.clear();
        w->DBEdit1->setText(QLatin1String(refused));
        press(w->DBEdit1, Qt::Key_Return);
        EXPECT_EQ(prompts.texts(), QStringList{"ส่วนลดเงินสดต้องเป็นตัวเลขตั้งแต่ 0 ถึง 150.00"});
        EXPECT_FALSE(w->Panel6->isHidden());
        EXPECT_EQ(headerValue(kSale, "discount").toDouble(), 0.0);
    }
    prompts.clear();
    w->DBEdit1->setText(QStringLiteral("20"));
    press(w->DBEdit1, Qt::Key_Return);
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_TRUE(w->Panel6->isHidden());
    EXPECT_TRUE(w->Edit4->hasFocus());
    // The total keeps the full 150; only sum_total goes down, to 130.
    EXPECT_EQ(headerValue(kSale, "total").toDouble(), 150.0);
    EXPECT_EQ(headerValue(kSale, "discount").toDouble(), 20.0);
    EXPECT_EQ(headerValue(kSale, "sum_total").toDouble(), 130.0);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("130.00"));
    EXPECT_EQ(w->cashDiscountLabel->text(), QStringLiteral("20.00"));

    // A later line keeps it.
    sell(w, QStringLiteral("P2"));
    // 150 + 100 - 20 = 230: saving a line works out the totals anew and has to take the same
    // discount with it.
    EXPECT_EQ(headerValue(kSale, "discount").toDouble(), 20.0);
    EXPECT_EQ(headerValue(kSale, "sum_total").toDouble(), 230.0);

    // A locked rewrite puts the discount back.
    auto other = openSecondConnection();
    // Held during the Enter, so the rewrite with 30 fails and the box, the label and the header
    // must all agree on 20 again.
    other->exec("BEGIN IMMEDIATE");
    w->Button7Click();
    w->DBEdit1->setText(QStringLiteral("30"));
    press(w->DBEdit1, Qt::Key_Return);
    other->exec("ROLLBACK");
    EXPECT_EQ(prompts.lastText(), kLocked);
    EXPECT_EQ(w->DBEdit1->text(), QStringLiteral("20"));
    EXPECT_EQ(headerValue(kSale, "sum_total").toDouble(), 230.0);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("230.00"));
}

TEST_F(PosPaymentTest, TheCashDiscountIsNotOfferedOnVatSales)
{
    setSettings({{"HAVE_VAT", "1"}});
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Button7->isHidden());
}

// fg_ok turns to 1 only by Button12. A window closed earlier leaves its header and line in the
// database with fg_ok 0.
TEST_F(PosPaymentTest, ASaleIsPaidOnlyWhenFinished)
{
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(headerValue(kSale, "fg_ok").toInt(), 0);
    // Closed before finishing: everything stays, not paid.
    w->closeWindow();
    closeAllWindows();
    EXPECT_EQ(headerValue(kSale, "fg_ok").toInt(), 0);
    EXPECT_EQ(headerValue(kSale, "sum_total").toDouble(), 107.5);
    EXPECT_EQ(lineRows(kSale), 1);

    w = openSale();
    const QString second = QStringLiteral("SRVN1000043");
    // The unpaid sale keeps its number, so the new window goes on with the next one.
    ASSERT_EQ(w->currentSale(), second);
    openCash(w);
    receive(w, QStringLiteral("200"));
    w->Button12Click();   // VIEW1 "2": nothing asked
    EXPECT_EQ(headerValue(second, "fg_ok").toInt(), 1);
    EXPECT_EQ(prompts.texts(), QStringList{kFinishAsked});
    // With VIEW1 "2" nothing is printed and Button1 stays closed. The window is then ready for a
    // new sale: no lines, sum 0.00 and the focus in Edit1.
    EXPECT_FALSE(w->Button1->isEnabled());
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_TRUE(w->Edit1->isEnabled());
    EXPECT_TRUE(w->Edit1->hasFocus());
    EXPECT_EQ(w->lines->rowCount(), 0);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w->Button10->isEnabled());
}

// When the write fails, the page and the current sale stay as they are, so Button12 can be pressed
// again.
TEST_F(PosPaymentTest, ALockedFinishStaysOnTheCashPage)
{
    Db::setBusyTimeout(50);
    Tpos_sql *w = openSale();
    ASSERT_NE(w, nullptr);
    openCash(w);
    receive(w, QStringLiteral("200"));
    auto other = openSecondConnection();
    other->exec("BEGIN IMMEDIATE");
    w->Button12Click();
    other->exec("ROLLBACK");
    EXPECT_EQ(prompts.lastText(), kLocked);
    EXPECT_EQ(headerValue(kSale, "fg_ok").toInt(), 0);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->cash);
    EXPECT_EQ(w->currentSale(), kSale);
}

TEST_F(PosPaymentTest, PlusOpensTheCashPageOfASaleWithoutLinesAndBackReturns)
{
    Tpos_sql *w = openSale(QString());
    ASSERT_NE(w, nullptr);
    // Without lines the button is closed, but the plus key asks the same question and still leads
    // to the cash page.
    EXPECT_FALSE(w->Button10->isEnabled());
    prompts.answer(true);
    type(w->Edit4, '+');
    EXPECT_EQ(w->PageControl1->currentWidget(), w->cash);
    EXPECT_EQ(w->cashSumLabel->text(), QStringLiteral("0.00"));
    w->Button11Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    // Going back does not end the sale: the quick buttons work again and Edit1, which opens after
    // a finished sale, is still closed.
    EXPECT_TRUE(w->Image[0]->isEnabled());
    EXPECT_FALSE(w->Edit1->isEnabled());
}

} // namespace
