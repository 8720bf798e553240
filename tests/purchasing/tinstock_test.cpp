/*
 * Follows a document header in the Tinstock window from the menu command to its row in order0 or
 * tmpord. Command and VAT setting choose the kind, a new entry carries a temporary number, and the
 * save runs its checks, draws the real number from the counter in que and writes the row. The
 * tests cover that path and its refusals: a bad first number, a locked database, a number already
 * taken, missing fields and a login without the right. Others cover choosing the partner, the due
 * date and the Enter key's way through the boxes. Scripted prompts stand in for the user, so
 * answers must be queued before the click that asks for them.
 */
#include "purchasing/tinstock_fixture.h"

#include "registers/tref_supply_sql.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QComboBox>
#include <QTest>
#include <QMdiSubWindow>

namespace {

const QString kLocked = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
// A failure reported by the database engine adds its cause on a new line after this text, so one
// test compares the beginning alone.
const QString kRefused = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");

TEST_F(TinstockTest, OpensByKindInBothVatSystemsAndExistsOnce)
{
    // Command and HAVE_VAT together give the kind: purchases are 3 or 4, orders 5 or 6. The
    // discount box and the tax label are never shown together, and kind 4 is the one without its
    // print button.
    const struct {
        const char *command, *haveVat;
        int kind;
        const char *title, *code, *print;
        bool printShown, discountShown, taxShown;
    } cases[] = {
        {"mminstock", "0", 3, "ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ", "รหัสผู้ขาย", "นำเข้า", true, true, false},
        {"mminstock", "1", 4, "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม", "รหัสผู้ขาย", "ใบนำเข้า", false, false, true},
        {"mmorder", "0", 5, "ใบสั่งซื้อสินค้า", "รหัสผู้ขาย", "ใบสั่งซื้อ", true, true, false},
        {"mmorder", "1", 6, "ใบสั่งซื้อสินค้า", "รหัสผู้ขาย", "ใบสั่งซื้อ", true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command + std::string(" ") + c.haveVat);
        // Has to come before the menu command, as the window settles its kind while opening.
        setSettings({{"HAVE_VAT", c.haveVat}});
        Tinstock *w = openPurchases(c.command);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind(), c.kind);
        EXPECT_EQ(App.DocKind, c.kind);
        EXPECT_TRUE(App.InstockIsOpen);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w->partyCodeLabel->text(), QString::fromUtf8(c.code));
        EXPECT_EQ(w->employeeLabel->text(), QStringLiteral("พนักงาน"));
        EXPECT_EQ(w->refLabel->text(), QStringLiteral("อ้างถึง"));
        EXPECT_EQ(w->SpeedButton9->text(), QString::fromUtf8(c.print));
        EXPECT_EQ(w->SpeedButton9->isVisibleTo(w), c.printShown);
        EXPECT_FALSE(w->SpeedButton10->isVisibleTo(w));
        EXPECT_FALSE(w->SpeedButton7->isVisibleTo(w));
        EXPECT_EQ(w->DBEdit6->isVisibleTo(w), c.discountShown);
        EXPECT_EQ(w->Label16->isVisibleTo(w), c.taxShown);
        EXPECT_EQ(w->qtyLabel->text(), QStringLiteral("จำนวนซื้อ"));
        EXPECT_EQ(w->priceLabel->text(), QStringLiteral("ราคาซื้อ"));
        EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
        // Nothing is being entered yet, so save is off and new is on. The number stays read-only
        // because the counter supplies it.
        EXPECT_FALSE(w->Button88->isEnabled());
        EXPECT_TRUE(w->SpeedButton1->isEnabled());
        EXPECT_TRUE(w->numberBox->isReadOnly());

        // Opened again: the purchase command only restores, the order command refuses.
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        // Minimised first, so that the purchase command can be seen to restore the window that
        // exists instead of opening a second one.
        frame->showMinimized();
        prompts.clear();
        trigger("mmorder");
        EXPECT_EQ(prompts.lastText(), QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น"));
        trigger("mminstock");
        EXPECT_EQ(WindowHost::openWindows().size(), 1);
        EXPECT_FALSE(frame->isMinimized());
        // Neither command may change the kind while a window is open: the refused order command
        // must leave App.DocKind as it was.
        EXPECT_EQ(App.DocKind, c.kind);
        w->SpeedButton2Click();
        closeAllWindows();
        // Closing has to clear this flag, since the next pass opens a window of another kind.
        EXPECT_FALSE(App.InstockIsOpen);
    }
}

TEST_F(TinstockTest, TheBusinessPictureAndAnEmptyList)
{
    {
        Tinstock *w = openPurchases();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->businessPicture->pixmap().isNull()) << "no business.jpg: an empty box";
        EXPECT_EQ(w->billCount(), 0);
        EXPECT_TRUE(w->numberBox->text().isEmpty());
        // With no document in the list there is nothing to edit.
        EXPECT_FALSE(w->SpeedButton4->isEnabled());
        EXPECT_EQ(w->ComboBox1->currentText(), "");
        w->SpeedButton2Click();
        closeAllWindows();
    }
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPG"));
    // Written with capitals on purpose: the picture must be found whatever the case of its file
    // name. It exists before the second window opens, because the first one stayed empty without
    // it.
    writeDataFile("Business.JPG", jpeg);
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->businessPicture->pixmap().size(), QSize(8, 6));
}

TEST_F(TinstockTest, TheFirstPurchaseAsksForItsFirstNumber)
{
    // The three answers are given to the same unsaved entry. "00107" has five digits, "0a1007" has
    // six characters but one is a letter, and a closed box counts as taking the default 000001.
    // The two refusals must leave the entry fit for another try.
    const struct {
        const char *answer;   // nullptr: the box closed
        QStringList messages;
        const char *number;   // nullptr: not saved
    } cases[] = {
        {"00107", {"ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.", "ไม่สามารถบันทึกข้อมูลได้..."}, nullptr},
        {"0a1007",
         {"ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.",
          " ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง", "ไม่สามารถบันทึกข้อมูลได้..."},
         nullptr},
        {nullptr, {}, "PO013000001"},
    };
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    w->SpeedButton1Click();
    // A new entry shows a number starting with TEMP. The real one is drawn at the save, so an
    // abandoned entry uses up none.
    const QString temp = w->numberBox->text();
    EXPECT_TRUE(temp.startsWith("TEMP"));
    enterPartner(w, "S0001");
    w->salesBox->setEditText("สมศรี");
    w->refBox->setText("INV-77");
    // Set after the partner, whose own discount would otherwise overwrite it.
    w->DBEdit6->setText("100");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "closed");
        if (c.answer)
            prompts.answerInput(QString::fromLatin1(c.answer));
        else
            prompts.cancelInput();
        prompts.clear();
        w->Button88Click();
        // infos() leaves the input box out, so its text is checked separately with saw().
        EXPECT_EQ(infos(), c.messages);
        EXPECT_TRUE(prompts.saw("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001"));
        EXPECT_EQ(rowCount("order0"), c.number ? 1 : 0);
    }
    const QString no = "PO013000001";
    EXPECT_EQ(counter(), no);
    EXPECT_EQ(w->numberBox->text(), no);
    EXPECT_EQ(w->DocMode, "normal");
    EXPECT_TRUE(w->custCodeBox->isReadOnly());
    QSqlQuery q = db.exec("SELECT * FROM order0");
    ASSERT_TRUE(q.next());
    // Thirty days from 15/01/2567 is 14/02/2567. The billing key p_bill takes year and month from
    // that due date, 6702, followed by the partner's code. With no lines yet, sum_total is 0 -
    // 100.
    const QVariantMap expected{
        {"inv_no", no},          {"of_no", ""},         {"ret_no", ""},        {"ref_bill", ""},
        {"p_bill", "6702S0001"}, {"inv_type", "3"},     {"inv_date", "15/01/2567"}, {"warn_date", ""},
        {"ret_date", ""},        {"cust_no", "S0001"},  {"cust_name", "ร้านวัสดุ"}, {"cust_card", "3100500123456"},
        {"cust_birth", "12/03/2520"}, {"sale_no", "E1"}, {"sale_name", "สมศรี"}, {"ref_order", "INV-77"},
        {"tax_rate", 0.0},       {"total", 0.0},        {"discount", 100.0},   {"tax", 0.0},
        {"sum_total", -100.0},   {"due_date", "14/02/2567"}, {"get_bill", ""}, {"fg_bill", 0},
        {"get_money", ""},       {"fg_money", 0},       {"money_ok", ""},      {"fg_ok", 0},
        {"cust_cre", "30 ว."},   {"cust_disc", 100.0},  {"earn", 0.0},         {"fp", ""},
        {"fg_end", "0"},         {"fg_bye", ""},        {"inv_time", "09:05:03"},
    };
    // Both sides are compared as text, so it does not matter whether SQLite hands a number back as
    // integer or real: 100.0 reads "100" either way.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(q.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    // Checked apart from the map, because a null and an empty string give the same text there.
    EXPECT_TRUE(q.value("fg_clear").isNull());
    // Ends the open SELECT before the tables are written again.
    q.finish();

    // The next number follows the counter; a counter of another head asks again.
    exec("UPDATE que SET que_ord_n = 'PO013000009'");
    newDocument(w);
    EXPECT_EQ(w->numberBox->text(), "PO013000010");
    newDocument(w);
    EXPECT_EQ(counter(), "PO013000011");
    // No answer is left over, so the queued ones were used up by the first three saves and the
    // later numbers came from the counter.
    EXPECT_EQ(prompts.pendingAnswers(), 0);
}

TEST_F(TinstockTest, AChangedPrefixAsksForTheFirstNumberAgain)
{
    exec("UPDATE que SET que_ord_n = 'PO013000009'");
    // A number is the prefix, the digit of the kind and six digits: PX02, 3, 000001. The counter
    // still begins with PO013, which does not match the new head, so the first number is asked for
    // again.
    setSettings({{"PREFIX3", "PX02"}});
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    // One answer for two documents: the second must follow the counter that the first has written.
    prompts.answerInput("000001");   // the box's default taken
    newDocument(w);
    EXPECT_EQ(w->numberBox->text(), "PX023000001");
    newDocument(w);
    EXPECT_EQ(w->numberBox->text(), "PX023000002");
    EXPECT_EQ(counter(), "PX023000002");
    EXPECT_EQ(prompts.pendingAnswers(), 0);
}

TEST_F(TinstockTest, AFailedSaveChangesNothingAndKeepsTheEntry)
{
    // Keeps the wait for the held lock short. The fixture restores the longer one after the test.
    Db::setBusyTimeout(50);
    exec("UPDATE que SET que_ord_n = 'PO013000001'");
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    w->SpeedButton1Click();
    const QString temp = w->numberBox->text();
    enterPartner(w, "S0002");
    w->salesBox->setEditText("Bob");
    auto other = openSecondConnection();

    // The write lock held by another workstation.
    other->exec("BEGIN IMMEDIATE");
    prompts.clear();
    w->Button88Click();
    // Released before the next step, in which this same connection writes a row of its own.
    other->exec("ROLLBACK");
    EXPECT_EQ(prompts.texts(), QStringList{kLocked});

    // The number saved first by another workstation that left the counter behind.
    other->exec("INSERT INTO order0 (inv_no, inv_type, cust_name) VALUES ('PO013000002', '3', 'other')");
    prompts.clear();
    w->Button88Click();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.lastText().startsWith(kRefused + "\n")) << "with the engine's cause";
    // The counter and the header are saved together or not at all: a refused insert must not leave
    // the counter moved on.
    EXPECT_EQ(counter(), "PO013000001");
    EXPECT_EQ(rowCount("order0"), 1);
    EXPECT_EQ(w->DocMode, "add");
    EXPECT_TRUE(w->Button88->isEnabled());
    EXPECT_FALSE(w->custCodeBox->isReadOnly());
    EXPECT_EQ(w->custCodeBox->text(), "S0002");
    // The temporary number is back and the boxes are still open, so the same entry can be saved
    // again without retyping.
    EXPECT_EQ(w->numberBox->text(), temp);

    // Once the counter has caught up, the unchanged entry goes through as 000003.
    other->exec("UPDATE que SET que_ord_n = 'PO013000002'");
    prompts.clear();
    w->Button88Click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(column("order0", "PO013000003", "fg_ok").toInt(), 1) << "cash purchases start as paid";
    // A cash purchase is due on its own date, with no days added.
    EXPECT_EQ(column("order0", "PO013000003", "due_date").toString(), "15/01/2567");
}

TEST_F(TinstockTest, TheSaveChecksInTheirOrder)
{
    // The bad discount typed below is present in every row but reported in the last alone, as the
    // checks before it stop the save. The second row lacks term, employee and partner, yet names
    // just the term. An unknown term and a blank partner in the fourth row are reported together.
    const struct {
        const char *date, *term, *employee, *code;
        QStringList messages;
    } cases[] = {
        {"32/01/2567", "30 ว.", "สมศรี", "S0001", {"ข้อมูล วันที่ ไม่ถูกต้อง ..."}},
        {"15/01/2567", "", "", "", {"ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."}},
        {"15/01/2567", "30 ว.", "", "", {"ข้อมูล พนักงาน ไม่ถูกต้อง ..."}},
        {"15/01/2567", "10 ว.", "สมศรี", " ", {"กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้", "ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "}},
        {"15/01/2567", "30 ว.", "สมศรี", "S0001", {"ตัวเลข...ไม่ถูกต้อง "}},
    };
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    w->SpeedButton1Click();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.messages.first().toStdString());
        w->dateBox->setText(c.date);
        w->ComboBox1->setEditText(QString::fromUtf8(c.term));
        w->salesBox->setEditText(QString::fromUtf8(c.employee));
        w->custCodeBox->setText(c.code);
        w->DBEdit6->setText("1O");   // a letter O: no number
        prompts.clear();
        w->Button88Click();
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_EQ(rowCount("order0"), 0);
        EXPECT_EQ(w->DocMode, "add");
    }
}

TEST_F(TinstockTest, DueDateBillingKeyAndCollectionState)
{
    exec("UPDATE que SET que_ord_n = 'PO013000001'");
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    newDocument(w, "S0001");
    const QString first = "PO013000002";
    EXPECT_EQ(column("order0", first, "due_date").toString(), "14/02/2567");
    EXPECT_EQ(column("order0", first, "p_bill").toString(), "6702S0001");
    EXPECT_EQ(column("order0", first, "fg_ok").toInt(), 0);

    // An edit under the same term keeps what creditor billing set.
    exec("UPDATE order0 SET fg_ok = 2");
    w->SpeedButton4Click();
    EXPECT_EQ(w->DocMode, "edit");
    w->refBox->setText("changed");
    w->Button88Click();
    EXPECT_EQ(column("order0", first, "fg_ok").toInt(), 2);
    EXPECT_EQ(column("order0", first, "ref_order").toString(), "changed");
    EXPECT_EQ(column("order0", first, "inv_time").toString(), "09:05:03");
    // Saving an edit draws no new number.
    EXPECT_EQ(counter(), first);

    // An eight-character code is cut in the key only.
    newDocument(w, "S1234567");
    EXPECT_EQ(column("order0", "PO013000003", "cust_no").toString(), "S1234567");
    // The key has room for seven characters of the code: S1234567 becomes S123456 after 6702,
    // while cust_no keeps all eight.
    EXPECT_EQ(column("order0", "PO013000003", "p_bill").toString(), "6702S123456");
}

TEST_F(TinstockTest, ThePartnerByCodeOnTheSearchPageAndFromTheRegister)
{
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    w->SpeedButton1Click();
    prompts.clear();
    enterPartner(w, "S9999");
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่พบ รหัสลูกค้านี้.."});
    EXPECT_TRUE(w->custCodeBox->text().isEmpty());
    // A plus sign is no code to look up and, unlike an empty box, does not lead to the search
    // page.
    enterPartner(w, "+");
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);

    enterPartner(w, "S0001");
    EXPECT_EQ(w->InstockSupplyName, "ร้านวัสดุ");
    EXPECT_EQ(w->InstockSupplyCard, "3100500123456");
    EXPECT_EQ(w->custNameBox->text(), "ร้านวัสดุ");
    EXPECT_EQ(w->provinceBox->text(), "กรุงเทพ");
    // Choosing the partner also fills term and discount, and the due date follows from the term:
    // 15/01 plus 30 days.
    EXPECT_EQ(w->ComboBox1->currentText(), "30 ว.");
    EXPECT_EQ(w->DBEdit6->text(), "5") << "the supplier's discount, in baht";
    EXPECT_EQ(w->dueDateBox->text(), "14/02/2567");

    // The search page, by name.
    enterPartner(w, "");
    EXPECT_EQ(w->PageControl1->currentWidget(), w->list_cust);
    EXPECT_FALSE(w->ToolBar1->isVisibleTo(w));
    EXPECT_EQ(w->custList->rowCount(), 3);
    w->Edit26->setText("Cash");
    // Enter completes the typed beginning to the full name of the supplier found. Button7 then
    // takes that supplier, while Button3 goes back without a change.
    w->Edit26KeyPress();
    EXPECT_EQ(w->Edit26->text(), "Cash Supply");
    w->Button7Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(w->InstockSupplyNo, "S0002");
    EXPECT_EQ(w->dueDateBox->text(), "15/01/2567");
    enterPartner(w, "");
    w->Button3Click();
    EXPECT_EQ(w->InstockSupplyNo, "S0002") << "cancelled: nothing changes";

    // The register's pick: cancelled, then chosen.
    w->Button10Click();
    auto *reg = WindowHost::find<TRef_Supply_Sql>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(App.SupplyPickMode, "1");
    reg->addClick();
    reg->cancelClick();
    reg->closeWindow();
    // Qt carries out a deferred delete from an event loop, and none is running here. Sending these
    // events by hand makes sure the register is really gone before the next one is looked up.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->InstockSupplyNo, "S0002");

    // Sets another term first, so that the pick can be seen to replace it with the supplier's own.
    w->ComboBox1->setEditText("สด");
    w->Button10Click();
    reg = WindowHost::find<TRef_Supply_Sql>();
    ASSERT_NE(reg, nullptr);
    // Read while the register still exists, since its widgets go with it when it closes.
    const QString shown = reg->custNoEdit->text();
    reg->closeWindow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(App.SupplyPickMode, "0");
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(w->InstockSupplyNo, shown);
    EXPECT_EQ(w->custCodeBox->text(), shown);
    PartnerRecord p;
    QSqlQuery q = db.exec("SELECT * FROM supply WHERE cust_no = :no", {{":no", shown}});
    ASSERT_TRUE(q.next());
    // The expected term comes from the supplier's row itself, so the test holds whichever supplier
    // the register shows first.
    p = PartnerRecord::fromRow(q.record());
    EXPECT_EQ(w->ComboBox1->currentText(), p.credit);
    EXPECT_EQ(w->dueDateBox->text(), DocumentTestParts::due("15/01/2567", p.credit.toUtf8().constData()));
}

// A window left open while another login took over writes under that login's rights.
TEST_F(TinstockTest, WritesFollowTheCurrentLogin)
{
    Tinstock *w = openPurchases("mmorder");
    ASSERT_NE(w, nullptr);
    w->SpeedButton1Click();
    enterPartner(w, "S0001");
    w->salesBox->setEditText("สมศรี");
    App.UserLevel = 4;   // may buy, may not order
    prompts.clear();
    w->Button88Click();
    EXPECT_EQ(prompts.texts(), QStringList{kRefused});
    // The refusal comes before any write and leaves the entry open, so the same click succeeds
    // once the level allows it.
    EXPECT_EQ(rowCount("tmpord"), 0);
    EXPECT_EQ(w->DocMode, "add");
    App.UserLevel = 3;
    // This order is the first of its counter, so the save asks for a number. Closing the box takes
    // the default.
    prompts.cancelInput();
    w->Button88Click();
    EXPECT_EQ(rowCount("tmpord"), 1);

    // Header edit and delete: levels 1 to 3.
    App.UserLevel = 4;
    w->SpeedButton4Click();
    EXPECT_EQ(w->DocMode, "normal");
    w->SpeedButton3Click();
    EXPECT_EQ(rowCount("tmpord"), 1);
}

// Enter walks the header: date, term (which works the due date out and
// goes on to the due date), due date, employee, reference, discount, save.
TEST_F(TinstockTest, TheEnterChainOfTheHeader)
{
    Tinstock *w = openPurchases();
    ASSERT_NE(w, nullptr);
    DocumentTestParts::showOnLaptopScreen(w);
    // Qt gives keyboard focus within the active window, so without this the focus checks would
    // have nothing to report.
    QApplication::setActiveWindow(w->window());
    w->SpeedButton1Click();
    enterPartner(w, "S0001");
    EXPECT_TRUE(w->salesBox->hasFocus());
    // Focuses a box, presses Enter in it and returns the widget that has the focus afterwards.
    const auto enterIn = [](QWidget *box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QWidget *f = QApplication::focusWidget();
        // An editable choice box has its focus in its line edit.
        if (f && qobject_cast<QComboBox *>(f->parentWidget()))
            f = f->parentWidget();
        return f;
    };
    EXPECT_EQ(enterIn(w->dateBox), w->ComboBox1);
    w->ComboBox1->setEditText("7 ว.");
    // The key goes to the inner line edit, because that is where typing in an editable choice box
    // arrives. Seven days from 15/01 give 22/01.
    EXPECT_EQ(enterIn(w->ComboBox1->lineEdit()), w->dueDateBox);
    EXPECT_EQ(w->dueDateBox->text(), "22/01/2567");
    EXPECT_EQ(enterIn(w->dueDateBox), w->salesBox);
    w->salesBox->setEditText("Bob");
    EXPECT_EQ(enterIn(w->salesBox->lineEdit()), w->refBox);
    EXPECT_EQ(enterIn(w->refBox), w->DBEdit6);
    EXPECT_EQ(enterIn(w->DBEdit6), w->Button88);
    // The counter has no number yet, so the save at the end of the chain opens the input box. Its
    // closing is queued before the key is pressed.
    prompts.cancelInput();
    QTest::keyClick(w->Button88, Qt::Key_Return);
    EXPECT_EQ(w->DocMode, "normal");
    // The name typed for the employee is stored as that employee's number, E2 for Bob.
    EXPECT_EQ(column("order0", w->numberBox->text(), "sale_no").toString(), "E2");
}

} // namespace
