/*
 * Drives the Tmobile window the way a user would and checks the outcome on its widgets, in the
 * prompts it raised and in the invoice, que and room data. A test prepares rows and the global App
 * state, opens the window, calls its click handlers directly, then reads the database back.
 * Answers to questions must be queued before the click that asks them, because the box is answered
 * inside the handler. QUE_INV_N holds the last number used, so tests that store a new bill through
 * the window either preset it or queue an answer for the first-number box.
 */
#include "common/billing_key.h"
#include "common/kelufunc.h"
#include "documents/document_store.h"
#include "documents/mobile_fixture.h"
#include "registers/navigator.h"
#include "registers/tref_cust_sql.h"

#include <QApplication>
#include <QTest>
#include <QRadioButton>

namespace {

using DocumentTestParts::due;

// --- opening and activation

TEST_F(MobileTest, ActivationFollowsTheEntryModeAndTheVatSystem)
{
    // Two inputs are crossed and each steers its own results. HAVE_VAT alone picks the kind and
    // the button captions: "0" gives kind 1, "1" gives kind 2. The entry mode alone picks the room
    // list: "1" leaves out room 103, "0" lists all four rooms.
    const struct {
        const char *entryMode, *haveVat;
        int kind;
        const char *receipt, *set;
        QStringList rooms;
    } cases[] = {
        {"1", "0", 1, "ใบเสร็จ", "------", {"101", "102", "105"}},
        {"1", "1", 2, "ใบเสร็จ/กำกับ", "เอกสารชุด", {"101", "102", "105"}},
        {"0", "0", 1, "ใบเสร็จ", "------", {"101", "102", "103", "105"}},
        {"0", "1", 2, "ใบเสร็จ/กำกับ", "เอกสารชุด", {"101", "102", "103", "105"}},
    };
    // Written before any window opens, because each pass expects both values in App afterwards, as
    // AccessoryName and PrintCopy.
    exec("UPDATE veldasys SET ACCESSORY_NAME = 'ห้องพัก', PRINT_COPY = 3");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.entryMode) + "/" + c.haveVat);
        // Must come before the window opens: kind, captions and number head are all checked
        // straight after opening.
        setSettings({{"HAVE_VAT", QLatin1String(c.haveVat)}});
        Tmobile *w = openFromMenu(c.entryMode);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind(), c.kind);
        EXPECT_EQ(App.DocKind, c.kind);
        EXPECT_TRUE(App.MobileIsOpen);
        EXPECT_EQ(App.AccessoryName, QStringLiteral("ห้องพัก"));
        EXPECT_EQ(App.PrintCopy, 3);
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" การเข้าพัก - บริการ "));
        EXPECT_EQ(w->roomLabel->text(), QStringLiteral("เลขห้องพัก"));
        EXPECT_EQ(w->partyCodeLabel->text(), QStringLiteral("รหัสลูกค้า"));
        EXPECT_EQ(w->employeeLabel->text(), QStringLiteral("พนักงานขาย"));
        EXPECT_EQ(w->SpeedButton9->text(), QStringLiteral("ใบแจ้งหนี้"));
        EXPECT_EQ(w->SpeedButton10->text(), QString::fromUtf8(c.receipt));
        EXPECT_EQ(w->SpeedButton7->text(), QString::fromUtf8(c.set));
        EXPECT_EQ(w->SpeedButton7->isEnabled(), c.kind == 2);
        EXPECT_TRUE(w->SpeedButton9->isEnabled());
        EXPECT_EQ(w->DBEdit6->isHidden(), c.kind == 2) << "the discount box serves the flat-rate kind";
        // The head is the fixed front of a bill number, and six digits follow it. With head SRVN1
        // and digits 001007 the number is SRVN1001007, so the two kinds count in separate series.
        EXPECT_EQ(w->head(), c.kind == 1 ? QStringLiteral("SRVN1") : QStringLiteral("SRVV2"));
        QStringList rooms;
        for (int i = 0; i < w->ComboBox2->count(); ++i)
            rooms << w->ComboBox2->itemText(i);
        EXPECT_EQ(rooms, c.rooms);
        EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("101"));
        EXPECT_EQ(w->roomNameLabel->text(), QStringLiteral("ห้อง 101"));
        // Entry mode "1" is for writing new bills: the add command is enabled and the account mark
        // hidden. Mode "0" reverses both.
        const bool newBills = QLatin1String(c.entryMode) == QLatin1String("1");
        EXPECT_EQ(w->Button23->isEnabled(), newBills);
        EXPECT_EQ(w->accountMark->isHidden(), newBills);
        EXPECT_FALSE(w->deleteBillButton->isHidden());
        EXPECT_FALSE(w->SpeedButton4->isEnabled()) << "no bill is shown yet";
        EXPECT_FALSE(w->Button88->isEnabled());
        EXPECT_FALSE(w->Button10->isEnabled());
        EXPECT_TRUE(w->Panel20->isHidden());
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
        EXPECT_TRUE(w->loadingPanel->isHidden());
        EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("    "));
        EXPECT_EQ(w->salesBox->currentText(), QStringLiteral("สมหญิง ขายดี"));
        EXPECT_EQ(w->PageControl2->currentWidget(), w->brandPage) << "TIMMER 0 shows the brand page";
        w->closeWindow();
        // No event loop runs between passes, so pending deferred deletions are delivered here. A
        // window still alive could be handed back by the next openFromMenu together with its old
        // entry mode, as the next test shows for an open window.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(App.MobileIsOpen);
    }
    // Checked once after the loop, so a message raised in any of the four openings fails the test.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
}

TEST_F(MobileTest, ASecondMenuUseRestoresTheWindowWithItsEntryMode)
{
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    // Asking for the other mode while a window is open gives the same object. The window's own
    // mode wins, and App.DocEntryMode is set back to "1" so that the global state agrees with the
    // window on screen.
    Tmobile *again = openFromMenu("0");
    EXPECT_EQ(again, w);
    EXPECT_EQ(w->entryMode(), QStringLiteral("1"));
    EXPECT_EQ(App.DocEntryMode, QStringLiteral("1"));
    EXPECT_TRUE(w->Button23->isEnabled());
}

TEST_F(MobileTest, LowerLevelsGetTheSupervisorPanelAndNoDelete)
{
    // Stored before the room is chosen, so that there is a bill to edit. Without it the edit
    // command would have nothing to work on and the level check could not be seen.
    storeBill("SRVN1000001", "101", contract101);
    // A smaller number is a higher right: level 4 is stopped here, level 3 is let through below.
    App.UserLevel = 4;
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->deleteBillButton->isHidden());
    chooseRoom(w, "101");
    ASSERT_TRUE(w->hasDocument());
    // Filled beforehand to show that raising the panel empties the box, so nothing typed earlier
    // is left in it.
    w->Edit16->setText("x");
    w->SpeedButton4Click();
    EXPECT_FALSE(w->Panel20->isHidden());
    EXPECT_EQ(w->Panel20->pos(), QPoint(170, 298));
    EXPECT_TRUE(w->Edit16->text().isEmpty());
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    // A supervisor's unlock, or a higher level met at the command, lets the edit start.
    App.UserLevel = 3;
    // The level is looked up at each click and not remembered from opening: the same window
    // refused at level 4 and now starts the edit.
    w->SpeedButton4Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("edit"));
}

// --- a new bill from the contract

TEST_F(MobileTest, ANewBillFromTheContractIsStoredWithEveryColumn)
{
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    startBill(w, "101");
    EXPECT_EQ(w->DocMode, QStringLiteral("add"));
    // A number starting with TEMP stands in the box until the save gives the real one. The count
    // further down checks that no row keeps such a number.
    EXPECT_TRUE(w->numberBox->text().startsWith(QStringLiteral("TEMP")));
    // Dates in text boxes carry Buddhist years, 543 ahead of the pickers: 2568 is 2025. The bill
    // date is thus 1 August 2025, inside the contract's stay from 2025-07-01 to 2026-06-30. The
    // columns time_begin and time_end keep the Gregorian form.
    EXPECT_EQ(w->dateBox->text(), QStringLiteral("01/08/2568"));
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("0000042"));
    EXPECT_EQ(w->add1Box->text(), QStringLiteral("ที่อยู่สัญญา"));
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("30 ว."));
    EXPECT_EQ(w->startPicker->date(), QDate(2025, 7, 1));
    EXPECT_EQ(w->endPicker->date(), QDate(2026, 6, 30));
    EXPECT_EQ(w->salesBox->currentText(), QStringLiteral("สมหญิง ขายดี"));
    EXPECT_EQ(w->contractNoLabel->text(), QString::number(contract101));
    // During an entry, saving and picking a customer open up while printing and the line commands
    // are shut. The number box stays read-only because the save assigns the number.
    EXPECT_TRUE(w->Button88->isEnabled());
    EXPECT_TRUE(w->Button10->isEnabled());
    EXPECT_FALSE(w->SpeedButton2->isEnabled());
    EXPECT_FALSE(w->SpeedButton9->isEnabled());
    EXPECT_TRUE(w->lineCommands->isHidden());
    EXPECT_FALSE(w->custCodeBox->isReadOnly());
    EXPECT_TRUE(w->numberBox->isReadOnly());
    w->refBox->setText("มิ.ย.");
    w->remarkBox->setPlainText("ห้องมุม");

    // The box appears because the counter is still empty. The six digits are joined to the head,
    // so 001007 becomes SRVN1001007.
    prompts.answerInput("001007");
    w->Button88Click();
    EXPECT_EQ(prompts.texts(), QStringList{"เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001"});
    ASSERT_EQ(rowCount("invoice"), 1);
    const QString no = QStringLiteral("SRVN1001007");
    const QString dueDate = due("01/08/2568", "30 ว.");
    // One entry per invoice column. The amounts are zero because the bill has no lines yet, and
    // p_bill is built from the due date and the customer code, so it is only right if the due date
    // was worked out first.
    const QVariantMap expected{
        {"inv_type", "1"}, {"inv_date", "01/08/2568"}, {"inv_time", "09:05:03"}, {"accessory_no", "101"},
        {"accessory_price", 3500.0}, {"book_id", contract101}, {"time_begin", "2025-07-01"}, {"time_end", "2026-06-30"},
        {"cust_no", "0000042"}, {"cust_name", "สมชาย ใจดี"}, {"cust_card", "3100500123456"}, {"cust_birth", "12/03/2520"},
        {"cust_com", 2.5}, {"sale_no", "S01"}, {"sale_name", "สมหญิง ขายดี"}, {"ref_order", "มิ.ย."}, {"tax_rate", 0.0},
        {"total", 0.0}, {"tax", 0.0}, {"sum_total", 0.0}, {"discount", 0.0}, {"cash", 0.0}, {"due_date", dueDate},
        {"p_bill", BillingKey(dueDate, "0000042")}, {"fg_bill", 0}, {"fg_ok", 0}, {"cust_cre", "30 ว."},
        {"cust_disc", 0.0}, {"earn", 0.0}, {"fg_end", "1"}, {"fg_clear", "1"}, {"fg_time", "1"}, {"timer", "0"},
        {"rem", "ห้องมุม"}, {"of_no", ""}, {"ret_date", ""}, {"money_ok", ""}};
    // Both sides are compared as text, so the numeric type does not matter: 3500.0 and a stored
    // 3500 both read "3500".
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(billValue(no, it.key().toLatin1().constData()).toString(), it.value().toString()) << it.key().toStdString();
    // Tested apart from the map because a null column and an empty one both turn into an empty
    // text there.
    EXPECT_TRUE(billValue(no, "fg_type_price").isNull());
    // The counter keeps the whole number last given out, not the next one to use.
    EXPECT_EQ(counter(), no);
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1"));
    EXPECT_EQ(rowCount("invoice", "inv_no LIKE 'TEMP%'"), 0);

    // Back to browsing, showing the saved bill in state 5.
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_EQ(w->numberBox->text(), no);
    EXPECT_EQ(w->currentDocumentNumber(), no);
    // The printing fields in App must follow the bill on screen, so a save has to refresh them
    // along with the boxes.
    EXPECT_EQ(App.PrintDocNo, no);
    EXPECT_EQ(App.PrintRoomNo, QStringLiteral("101"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_FALSE(w->ToolBar1->isHidden());
    EXPECT_FALSE(w->Button88->isEnabled());
    EXPECT_TRUE(w->SpeedButton4->isEnabled());
    EXPECT_TRUE(w->SpeedButton9->isEnabled());
    EXPECT_FALSE(w->SpeedButton10->isEnabled()) << "an unpaid bill prints no receipt";
    EXPECT_FALSE(w->lineCommands->isHidden());
    EXPECT_TRUE(w->custCodeBox->isReadOnly());
    EXPECT_EQ(w->payMarkLabel->text(), QStringLiteral("ยังไม่ชำระเงิน"));

    // The next bill of the kind follows without asking.
    startBill(w, "101");
    // No answer is queued: the counter now carries the window's own head, so the save adds one to
    // 001007 and asks nothing.
    w->Button88Click();
    EXPECT_EQ(counter(), QStringLiteral("SRVN1001008"));
    EXPECT_EQ(rowCount("invoice"), 2);
}

TEST_F(MobileTest, TheFirstNumberBoxAndTheNextNumber)
{
    const QString kFailure = QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
    const QString kBox = QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001");
    // An empty counter, or one with another head such as XXXX1, opens the box. A counter with the
    // window's head goes up by one with its zeros kept, so SRVN1000099 gives SRVN1000100.
    // Cancelling the box takes the default 000001. "00107" fails on its length of five, "0a1007"
    // has the length but fails on the letter. After 999999 six digits are used up, so the save is
    // refused.
    const struct {
        const char *stored;      // the counter before the save
        const char *answer;      // nullptr: the box is cancelled; "-": no box expected
        const char *number;      // nullptr: refused
        QStringList messages;
    } cases[] = {
        {"", "001007", "SRVN1001007", {kBox}},
        {"", nullptr, "SRVN1000001", {kBox}},
        {"XXXX1000040", "000300", "SRVN1000300", {kBox}},
        {"", "00107", nullptr, {kBox, "ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.", "ไม่สามารถบันทึกข้อมูลได้..."}},
        {"", "0a1007", nullptr, {kBox, "ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.", kFailure, "ไม่สามารถบันทึกข้อมูลได้..."}},
        {"SRVN1000041", "-", "SRVN1000042", {}},
        {"SRVN1000099", "-", "SRVN1000100", {}},
        {"SRVN1999999", "-", nullptr, {kFailure, "ไม่สามารถบันทึกข้อมูลได้..."}},
    };
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + (c.answer ? c.answer : "(cancel)"));
        // Each row starts from an empty table, because the refused ones expect no bill at all and
        // the others exactly one under their number.
        exec("DELETE FROM invoice");
        exec("UPDATE que SET QUE_INV_N = :n", {{":n", QLatin1String(c.stored)}});
        startBill(w, "101");
        // Cleared after the entry has started, so that just the messages of the save are compared
        // with the row.
        prompts.clear();
        // With "-" nothing is queued, and a box that appeared after all would show up in the
        // compared messages.
        if (!c.answer)
            prompts.cancelInput();
        else if (QLatin1String(c.answer) != QLatin1String("-"))
            prompts.answerInput(QLatin1String(c.answer));
        w->Button88Click();
        EXPECT_EQ(prompts.texts(), c.messages);
        if (c.number) {
            EXPECT_EQ(rowCount("invoice", "inv_no = :n", {{":n", QLatin1String(c.number)}}), 1);
            EXPECT_EQ(counter(), QLatin1String(c.number));
            EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
        } else {
            // A refusal must leave both the table and the counter as they were, otherwise a number
            // would be lost with every failed try.
            EXPECT_EQ(rowCount("invoice"), 0);
            EXPECT_EQ(counter(), QLatin1String(c.stored));
            EXPECT_EQ(w->DocMode, QStringLiteral("add")) << "the entry stays open for another try";
            EXPECT_TRUE(w->Button88->isEnabled());
            EXPECT_TRUE(w->SpeedButton6->isEnabled());
            // The refused entry is still in add mode, so it is abandoned before the next row
            // starts a bill of its own.
            w->SpeedButton6Click();
        }
        // An answer left over means the box was not asked when expected, and it would be taken by
        // a later row.
        EXPECT_EQ(prompts.pendingAnswers(), 0);
    }
}

TEST_F(MobileTest, TheSaveChecksInTheirOrder)
{
    // A counter with the right head keeps the first-number box away, so the messages below come
    // from the checks alone.
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000041'");
    // The contract of room 101 fills a valid header, and each row then spoils just the fields it
    // names. An empty term and an unknown one, "31 ว.", are told apart by their messages. The term
    // and customer faults are reported together in one save, with the term first. A customer code
    // of spaces counts as missing, and the discount "5o" ends in a letter, not a zero.
    const struct {
        const char *what;
        std::function<void(Tmobile *)> change;
        QStringList messages;
    } cases[] = {
        {"date", [](Tmobile *w) { w->dateBox->setText("32/08/2568"); }, {"ข้อมูล วันที่ ไม่ถูกต้อง ..."}},
        {"term empty", [](Tmobile *w) { w->ComboBox1->setEditText(""); }, {"ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."}},
        {"salesperson", [](Tmobile *w) { w->salesBox->setEditText(""); }, {"ข้อมูล พนักงาน ไม่ถูกต้อง ..."}},
        {"term and customer",
         [](Tmobile *w) {
             w->ComboBox1->setEditText("31 ว.");
             w->custCodeBox->setText("  ");
         },
         {"กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้", "ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "}},
        {"discount", [](Tmobile *w) { w->DBEdit6->setText("5o"); }, {"ตัวเลข...ไม่ถูกต้อง "}},
    };
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startBill(w, "101");
        c.change(w);
        prompts.clear();
        w->Button88Click();
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_EQ(rowCount("invoice"), 0);
        // The checks run before a number is taken, so a rejected entry leaves the counter alone.
        EXPECT_EQ(counter(), QStringLiteral("SRVN1000041"));
        EXPECT_EQ(w->DocMode, QStringLiteral("add"));
        w->Button18Click();   // the contract details page shown by the booking check
        w->SpeedButton6Click();
    }
    // A room without a contract is told, and the save goes on with what was entered.
    startBill(w, "105");
    // Room 105 has no contract to fill the header from, so customer and term stay empty. The
    // missing contract is just a notice; it is the empty term that stops this save.
    EXPECT_TRUE(w->custCodeBox->text().isEmpty());
    prompts.clear();
    w->Button88Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"ห้องพักนี้ ยังไม่ได้ทำสัญญา...", "ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."}));
}

TEST_F(MobileTest, CreditTermsSetThePaidFlagTheStatusAndTheDueDate)
{
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000041'");
    // The paid flag runs against intuition: "0" means paid and "1" unpaid. Cash, "สด", stores
    // fg_end "0" with fg_ok 1, while terms in days or months store "1" with 0.
    const struct {
        const char *term;
        const char *paid;
        int status;
    } cases[] = {{"สด", "0", 1}, {"30 ว.", "1", 0}, {"2 ด.", "1", 0}};
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    int n = 42;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.term);
        startBill(w, "101");
        w->ComboBox1->setCurrentText(QString::fromUtf8(c.term));
        // Setting the text from code is not a user's choice, so the handler is called by hand. It
        // sets the paid mark and the due date checked next.
        w->ComboBox1Click();
        EXPECT_EQ(w->payMarkLabel->text(), QLatin1String(c.paid) == QLatin1String("0") ? QStringLiteral("ชำระเงินแล้ว")
                                                                                   : QStringLiteral("ยังไม่ชำระเงิน"));
        EXPECT_EQ(w->dueDateBox->text(), due("01/08/2568", c.term));
        w->Button88Click();
        // Two digits complete the number: 42 gives SRVN1000042, then 43 and 44 follow. The pattern
        // holds only while n has two digits.
        const QString no = QStringLiteral("SRVN10000%1").arg(n++);
        EXPECT_EQ(billValue(no, "fg_end").toString(), QLatin1String(c.paid));
        EXPECT_EQ(billValue(no, "fg_ok").toInt(), c.status);
        EXPECT_EQ(billValue(no, "due_date").toString(), due("01/08/2568", c.term));
        EXPECT_EQ(billValue(no, "p_bill").toString(), BillingKey(due("01/08/2568", c.term), "0000042"));
    }
    // A date typed and left moves the due date with it.
    startBill(w, "101");
    w->dateBox->setText("15/08/2568");
    // setText does not move the focus, so the exit handler that recomputes the due date is called
    // directly.
    w->dateBoxExit();
    EXPECT_EQ(w->dueDateBox->text(), due("15/08/2568", "30 ว."));
}

// --- failures and a second workstation

TEST_F(MobileTest, AFailedSaveChangesNothingAndLeavesTheEntryOpen)
{
    // The counter stands one behind a bill that is already stored, so the next number,
    // SRVN1000042, is bound to collide.
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000041'");
    storeBill("SRVN1000042", "102", contract102);   // stored by an older version, the counter behind it
    // Kept short so that the save blocked by the other connection further down gives up quickly.
    Db::setBusyTimeout(50);
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    chooseRoom(w, "103");
    w->Button23Click();
    // Room 103 has no contract, so the customer is handed in directly. The term matters as well:
    // with an empty one the save would stop at its checks and never reach the database.
    PartnerRecord p;
    p.code = "0000055";
    p.name = "ผู้เช่าใหม่";
    p.credit = "15 ว.";
    w->receiveCustomer(p);
    w->UpdateDueDate();
    prompts.clear();
    w->Button88Click();
    const QString kLocked = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
    // A number stored already is no lock: waiting would not mend it.
    EXPECT_EQ(prompts.texts(), (QStringList{"ห้องพักนี้ ยังไม่ได้ทำสัญญา...",
                                            "ไม่สามารถบันทึกข้อมูลได้...\nข้อมูลซ้ำกับที่มีอยู่แล้ว (invoice.inv_no) กรุณาเปลี่ยนใหม่"}));
    // Counter, bill and room flag must all stand as before. They change together or not at all, so
    // a failed insert may not leave a used-up number or an occupied room behind.
    EXPECT_EQ(counter(), QStringLiteral("SRVN1000041"));
    EXPECT_EQ(rowCount("invoice"), 1);
    EXPECT_EQ(roomFlag("103"), QStringLiteral("0"));
    EXPECT_EQ(w->DocMode, QStringLiteral("add"));
    EXPECT_TRUE(w->Button88->isEnabled());
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("0000055"));

    // The write lock of another workstation.
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000042'");
    auto other = openSecondConnection();
    // In SQLite this takes the write lock at once without changing anything, so the window's save
    // cannot write until the ROLLBACK below releases it.
    other->exec("BEGIN IMMEDIATE");
    prompts.clear();
    w->Button88Click();
    EXPECT_EQ(prompts.lastText(), kLocked);
    other->exec("ROLLBACK");
    EXPECT_EQ(rowCount("invoice"), 1);
    EXPECT_EQ(roomFlag("103"), QStringLiteral("0"));

    // The same entry saved again: the first bill of a new tenant in a free room.
    prompts.clear();
    // Nothing is typed again: the fields survived both failures. The stored book_id is 0 because
    // the room has no contract, and the first bill turns the room flag from "0" to "1".
    w->Button88Click();
    EXPECT_EQ(billValue("SRVN1000043", "accessory_no").toString(), QStringLiteral("103"));
    EXPECT_EQ(billValue("SRVN1000043", "book_id").toLongLong(), 0);
    EXPECT_EQ(roomFlag("103"), QStringLiteral("1"));
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("103"));
}

TEST_F(MobileTest, ANumberTakenMeanwhileByAnotherWorkstationIsNotTakenAgain)
{
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000041'");
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    startBill(w, "101");
    // The other connection saves after this entry was started but before it is stored. It takes
    // 42, so the window must read the counter at the moment of saving and take 43. A number fixed
    // when the entry began would collide.
    auto other = openSecondConnection();
    DocumentStore::BillHeader h;
    h.accessoryNo = "102";
    h.custNo = "0000007";
    EXPECT_EQ(DocumentStore::saveNewBill(*other, 1, "SRVN1", h).number, QStringLiteral("SRVN1000042"));
    w->Button88Click();
    EXPECT_EQ(billValue("SRVN1000043", "accessory_no").toString(), QStringLiteral("101"));
    EXPECT_EQ(counter(), QStringLiteral("SRVN1000043"));
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("SRVN1000043"));
}

// --- existing bills

TEST_F(MobileTest, EditingAnOldBillOfARoomLetAgainKeepsItsContractCustomerAndStates)
{
    // An earlier tenancy of room 101, from July 2024 to June 2025. The booking check finds the
    // newer contract101 instead, which is what could wrongly replace the bill's own data.
    const qint64 old = storeContract("101", "0000007", "Ann Smith", "2024-07-01", "2025-06-30", "30 ว.", 3000, "0");
    // The states, payment details and time differ from what a new bill of this room would get, so
    // a column rewritten by the edit would show. For example fg_ok is 2, where a new bill stores 0
    // or 1.
    storeBill("SRVN1000010", "101", old,
              {{"cust_no", "0000007"}, {"cust_name", "Ann Smith"}, {"fg_ok", 2}, {"fg_clear", "0"}, {"fg_end", "0"},
               {"cash", 3000.0}, {"fg_type_price", "1"}, {"rem_price", "โอน KBank"}, {"accessory_price", 3000.0},
               {"inv_time", "10:11:12"}, {"get_bill", "05/07/2568"}, {"cust_card", "9"}});
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    chooseRoom(w, "101");
    ASSERT_TRUE(w->hasDocument());
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("0000007"));
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("Ann Smith"));
    EXPECT_EQ(w->add1Box->text(), QStringLiteral("7 Road"));
    EXPECT_EQ(w->accountMarkLabel->text(), QStringLiteral("ปิดบัญชีแล้ว"));
    EXPECT_EQ(w->payMarkLabel->text(), QStringLiteral("ชำระเงินแล้ว"));
    EXPECT_EQ(w->contractNoLabel->text(), QString::number(old));
    EXPECT_TRUE(w->SpeedButton10->isEnabled()) << "a paid bill prints its receipt";
    EXPECT_FALSE(w->toolNavigator->isHidden());

    w->SpeedButton4Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("edit"));
    // The room is locked during an edit, so a bill cannot be moved to another room.
    EXPECT_FALSE(w->ComboBox2->isEnabled());
    w->refBox->setText("แก้ไข");
    prompts.clear();
    w->Button88Click();   // the booking check finds the new tenant's contract
    // The save pauses on the contract page until it is answered. Button28 turns the offered
    // contract down, after which the save runs to its end with the bill's own contract and
    // customer.
    w->Button28Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    const QString no = QStringLiteral("SRVN1000010");
    EXPECT_EQ(billValue(no, "ref_order").toString(), QStringLiteral("แก้ไข"));
    EXPECT_EQ(billValue(no, "book_id").toLongLong(), old);
    EXPECT_EQ(billValue(no, "accessory_price").toDouble(), 3000.0);
    EXPECT_EQ(billValue(no, "cust_no").toString(), QStringLiteral("0000007"));
    // The one customer field that does not stay: the stored "9" is replaced by the card number
    // from the customer's record.
    EXPECT_EQ(billValue(no, "cust_card").toString(), QStringLiteral("1111111111111"));
    EXPECT_EQ(billValue(no, "fg_ok").toInt(), 2);
    EXPECT_EQ(billValue(no, "fg_clear").toString(), QStringLiteral("0"));
    EXPECT_EQ(billValue(no, "fg_end").toString(), QStringLiteral("0"));
    EXPECT_EQ(billValue(no, "cash").toDouble(), 3000.0);
    EXPECT_EQ(billValue(no, "fg_type_price").toString(), QStringLiteral("1"));
    EXPECT_EQ(billValue(no, "rem_price").toString(), QStringLiteral("โอน KBank"));
    EXPECT_EQ(billValue(no, "inv_time").toString(), QStringLiteral("10:11:12"));
    EXPECT_EQ(billValue(no, "get_bill").toString(), QStringLiteral("05/07/2568"));
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1")) << "the room let again stays occupied";
    EXPECT_EQ(counter(), QString()) << "a changed bill takes no number";

    // Another term starts the collection state again.
    w->SpeedButton4Click();
    w->ComboBox1->setCurrentText("สด");
    // The term's own click handler is not called here, so the save itself must notice the changed
    // term. It turns fg_ok from 2 into the cash value 1, whereas the edit above with an unchanged
    // term kept the 2.
    w->Button88Click();
    w->Button28Click();
    EXPECT_EQ(billValue(no, "fg_ok").toInt(), 1);
}

TEST_F(MobileTest, ARoomWithoutBillsStaysChosenForItsFirstBill)
{
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    chooseRoom(w, "102");
    EXPECT_FALSE(w->hasDocument());
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("102"));
    // With no bill shown there is nothing to edit or delete, but the room must stay chosen so that
    // the add command below can use it.
    EXPECT_FALSE(w->SpeedButton4->isEnabled());
    EXPECT_FALSE(w->deleteBillButton->isEnabled());
    EXPECT_EQ(w->Panel3->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w->roomPicture->pixmap().isNull()) << "the temp picture";
    EXPECT_TRUE(prompts.texts().isEmpty());
    w->Button23Click();
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("0000007"));
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("สด"));
    // The counter is still empty, so the first save asks for the starting number.
    prompts.answerInput("000001");
    w->Button88Click();
    EXPECT_EQ(billValue("SRVN1000001", "accessory_no").toString(), QStringLiteral("102"));
    EXPECT_EQ(billValue("SRVN1000001", "book_id").toLongLong(), contract102);
    EXPECT_EQ(billValue("SRVN1000001", "cust_com").toDouble(), 1.0);
    EXPECT_TRUE(w->hasDocument());
    EXPECT_EQ(w->billCount(), 1);

    // Without temp.jpg the empty room says so.
    QFile::remove(dataFile("picture/temp.jpg"));
    prompts.clear();
    // The picture is looked up whenever a room is chosen, so removing the file while the window is
    // open already brings the message.
    chooseRoom(w, "105");
    EXPECT_EQ(prompts.texts(), QStringList{"ต้องมี แฟ้มรูปภาพ ชื่อ temp.jpg อยู่ใน  Folder Picture... "});
}

TEST_F(MobileTest, BrowsingARoomsBillsLoadsEachAndAbandonShowsItAgain)
{
    storeBill("SRVN1000001", "101", contract101, {{"sum_total", 1234.5}, {"cust_disc", 0.1}});
    // A fg_end of "0" marks this bill as paid and leaves its neighbour unpaid, so the receipt
    // button has to change while browsing between them.
    storeBill("SRVN1000002", "101", contract101, {{"ref_order", "second"}, {"fg_end", "0"}});
    storeBill("SRVV2000003", "101", contract101);   // of the VAT kind, not listed
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    chooseRoom(w, "101");
    EXPECT_EQ(w->billCount(), 2);
    // Choosing a room shows its last bill, not its first. The VAT bill SRVV2000003 of the same
    // room is not counted.
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("SRVN1000002"));
    EXPECT_EQ(w->refBox->text(), QStringLiteral("second"));
    EXPECT_TRUE(w->SpeedButton10->isEnabled());
    // Going back, forward and back again shows that the receipt button is set anew for every bill,
    // in both directions.
    w->toolNavigator->prior();
    EXPECT_FALSE(w->SpeedButton10->isEnabled()) << "unpaid";
    w->toolNavigator->next();
    EXPECT_TRUE(w->SpeedButton10->isEnabled()) << "paid again";
    w->toolNavigator->prior();
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("SRVN1000001"));
    EXPECT_EQ(w->Panel3->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(w->DBEdit6->text(), QStringLiteral("0.1"));
    EXPECT_EQ(w->salesBox->currentText(), QStringLiteral("Bob"));
    EXPECT_TRUE(w->Label16->isHidden()) << "no tax total for the flat-rate kind";

    w->SpeedButton4Click();
    w->refBox->setText("typed");
    w->startPicker->setDate(QDate(2025, 1, 1));
    // Abandoning reads the bill again from its row, so the typed reference and the moved stay date
    // both vanish.
    w->SpeedButton6Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("SRVN1000001"));
    EXPECT_TRUE(w->refBox->text().isEmpty());
    EXPECT_EQ(w->startPicker->date(), QDate(2025, 7, 1));
    EXPECT_TRUE(w->ComboBox2->isEnabled());
    // Browsing keeps the stay dates.
    w->startPicker->setDate(QDate(2025, 2, 2));
    EXPECT_EQ(w->startPicker->date(), QDate(2025, 7, 1));
}

// --- delete

TEST_F(MobileTest, DeletingBillsSetsTheCounterBack)
{
    for (const char *no : {"SRVN1000001", "SRVN1000002", "SRVN1000003"})
        storeBill(QLatin1String(no), "101", contract101);
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000003'");
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    chooseRoom(w, "101");
    ASSERT_EQ(w->numberBox->text(), QStringLiteral("SRVN1000003"));

    // A delete asks twice, so two answers are needed for it to go through.
    prompts.answer(true);
    prompts.answer(true);
    w->deleteBillClick();
    EXPECT_EQ(rowCount("invoice"), 2);
    // Deleting the newest bill steps the counter back from 3 to 2, and the next save uses
    // SRVN1000003 again.
    EXPECT_EQ(counter(), QStringLiteral("SRVN1000002"));
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("SRVN1000002"));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("101"));
    startBill(w, "101");
    w->Button88Click();
    EXPECT_EQ(billValue("SRVN1000003", "accessory_no").toString(), QStringLiteral("101"));

    // An older bill leaves a gap; a no keeps everything.
    w->firstBill();
    // A no to the first question ends the delete, so the second is never asked and needs no
    // answer.
    prompts.answer(false);
    w->deleteBillClick();
    EXPECT_EQ(rowCount("invoice"), 3);
    prompts.answer(true);
    prompts.answer(true);
    w->deleteBillClick();
    EXPECT_EQ(rowCount("invoice", "inv_no = 'SRVN1000001'"), 0);
    // Bill 1 is gone but higher numbers remain, so the counter stays at 3. Stepping back here
    // would hand out a number still in use.
    EXPECT_EQ(counter(), QStringLiteral("SRVN1000003"));
    // The room still has bills, so it stays marked as occupied.
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1"));
}

TEST_F(MobileTest, ABillWithLinesIsNotDeleted)
{
    storeBill("SRVN1000001", "101", contract101);
    storeBill("SRVN1000002", "101", contract101);
    // The line is a row of invoice1 under the bill's number. While one exists the bill may not be
    // removed, or the line would be left without its bill.
    storeLine("SRVN1000002", 1, 100);
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    chooseRoom(w, "101");
    prompts.answer(true);
    w->deleteBillClick();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
    EXPECT_EQ(rowCount("invoice"), 2);

    // A line added by another workstation while the second question is read.
    w->firstBill();
    auto other = openSecondConnection();
    // These prompts run a callback while a question is open, which lets the test act as another
    // workstation at that very moment.
    HookedPromptsForDelete hooked;
    Prompts::install(&hooked);
    // Reacts only to the text of the second question. The first look for lines finds none, so the
    // delete must look again after the last yes to catch this one.
    hooked.onQuestion = [&](const QString &text) {
        if (text.startsWith(QStringLiteral("ยืนยันการลบใบสำคัญ")))
            storeLine("SRVN1000001", 2, 50, other.get());
    };
    hooked.answer(true);
    hooked.answer(true);
    w->deleteBillClick();
    // The hooked prompts live in this function and were installed by address, so the fixture's own
    // must be put back before they go out of scope.
    Prompts::install(&prompts);
    EXPECT_EQ(hooked.lastText(), QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
    EXPECT_EQ(rowCount("invoice"), 2);

    // Nothing to delete, and a level without the right.
    exec("DELETE FROM invoice1");
    chooseRoom(w, "102");
    prompts.clear();
    w->deleteBillClick();
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่มีรายการให้ลบ..."});
    chooseRoom(w, "101");
    // Lowered after the window opened, so the click itself has to check the level; hiding the
    // button on opening is not enough.
    App.UserLevel = 5;
    w->deleteBillClick();
    EXPECT_FALSE(w->Panel20->isHidden());
    EXPECT_EQ(rowCount("invoice"), 2);
}

// --- search

TEST_F(MobileTest, TheSearchPageListsByAccountAndFindsByEachField)
{
    // Names, dates, rooms and account states differ so that each filter and sort order gives its
    // own result. A fg_clear of "0" is a closed account and "1" an open one. The fourth bill is of
    // the VAT kind and must not appear in any list.
    storeBill("SRVN1000001", "102", contract102, {{"cust_name", "Ann Smith"}, {"inv_date", "05/06/2568"}, {"fg_clear", "0"}});
    storeBill("SRVN1000002", "101", contract101, {{"cust_name", "สมชาย ใจดี"}, {"inv_date", "01/07/2568"}, {"fg_clear", "1"}});
    storeBill("SRVN1000003", "105", 0, {{"cust_name", "Bee"}, {"inv_date", "02/07/2568"}, {"fg_clear", "0"}});
    storeBill("SRVV2000004", "101", 0, {{"fg_clear", "0"}});
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    w->SpeedButton5Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
    EXPECT_TRUE(w->ToolBar1->isHidden());
    EXPECT_TRUE(w->search->RadioGroup3->isEnabled());
    EXPECT_EQ(w->search->accountChoice->checkedId(), 0);
    EXPECT_EQ(w->search->searchLabel->text(), QStringLiteral("ค้นหาหมายเลข"));
    // Reads the values in the order of the model's rows, so the comparisons check the sorting as
    // well as the filter.
    auto column = [&w](int c) {
        QStringList values;
        for (int r = 0; r < w->search->model->rowCount(); ++r)
            values << w->search->model->index(r, c).data().toString();
        return values;
    };
    EXPECT_EQ(column(0), (QStringList{"SRVN1000001", "SRVN1000003"}));
    // Choice 0 listed closed accounts alone; choice 2 lists both states, and so brings in the bill
    // of room 101.
    w->search->accountChoice->button(2)->click();
    EXPECT_EQ(column(3), (QStringList{"101", "102", "105"}));

    // The beginning of a value is enough, and the box is completed with the value found. "10" fits
    // the rooms 101, 102 and 105, and the first in room order, 101, is taken.
    const struct {
        int field;
        const char *caption, *typed, *found;
    } fields[] = {
        {0, "ค้นหาเลขใบสำคัญ", "SRVN1000002", "SRVN1000002"},
        {1, "ค้นหาวันที่ใบสำคัญ", "02/", "02/07/2568"},
        {2, "ค้นหาชื่อลูกค้า", "สม", "สมชาย ใจดี"},
        {3, "ค้นหาหมายเลข", "10", "101"},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.field);
        w->search->fieldChoice->button(f.field)->click();
        EXPECT_EQ(w->search->searchLabel->text(), QString::fromUtf8(f.caption));
        EXPECT_TRUE(w->search->Edit15->text().isEmpty());
        w->search->Edit15->setText(QString::fromUtf8(f.typed));
        // Setting the text sends no key event, so the key handler that searches is called by hand.
        w->Edit15KeyPress();
        EXPECT_EQ(w->search->Edit15->text(), QString::fromUtf8(f.found));
    }
    EXPECT_EQ(column(2), (QStringList{"สมชาย ใจดี", "Ann Smith", "Bee"})) << "room order, then name";
    // Leaves with the row of the last search, room 101, so the header shows its bill SRVN1000002.
    w->Button6Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_FALSE(w->ToolBar1->isHidden());
    EXPECT_EQ(w->numberBox->text(), QStringLiteral("SRVN1000002"));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("101"));

    // New bills: only open accounts, and the choice stays.
    closeAllWindows();
    w = openFromMenu("1");
    w->SpeedButton5Click();
    EXPECT_FALSE(w->search->RadioGroup3->isEnabled());
    EXPECT_EQ(w->search->accountChoice->checkedId(), 1);
    EXPECT_EQ(column(0), QStringList{"SRVN1000002"});
}

// --- the customer pick

TEST_F(MobileTest, APickedCustomerFillsTheHeaderAndTheDueDate)
{
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000041'");
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    startBill(w, "105");
    w->Button10Click();
    // The click returns nothing, so the register is looked up among the open windows. CustPickMode
    // tells it that it was opened for a pick, and closing it resets the mode to "0".
    auto *reg = WindowHost::find<TRef_Cust_Sql>();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(App.CustPickMode, QStringLiteral("1"));
    reg->setCurrentRow(reg->findRow("cust_no", "0000007", false));
    // Closing is what hands the current row over, so the row must be set before it.
    reg->closeWindow();
    EXPECT_EQ(App.CustPickMode, QStringLiteral("0"));
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("0000007"));
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("Ann Smith"));
    EXPECT_EQ(w->provinceBox->text(), QStringLiteral("Chiang Mai"));
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("สด"));
    EXPECT_EQ(w->DBEdit6->text(), QStringLiteral("15"));
    EXPECT_EQ(w->dueDateBox->text(), due("01/08/2568", "สด"));
    EXPECT_EQ(w->payMarkLabel->text(), QStringLiteral("ยังไม่ชำระเงิน")) << "the paid mark waits for the term box";
    w->Button88Click();
    const QString no = QStringLiteral("SRVN1000042");
    EXPECT_EQ(billValue(no, "cust_card").toString(), QStringLiteral("1111111111111"));
    EXPECT_EQ(billValue(no, "cust_birth").toString(), QStringLiteral("01/01/2530"));
    EXPECT_EQ(billValue(no, "cust_com").toDouble(), 1.0);
    EXPECT_EQ(billValue(no, "cust_disc").toDouble(), 15.0);
    EXPECT_EQ(billValue(no, "discount").toDouble(), 15.0);
    // The bill has no lines, so the total is 0 less the customer's discount of 15.
    EXPECT_EQ(billValue(no, "sum_total").toDouble(), -15.0);
    // The paid flag and the status come from different places. The pick fills in the cash term
    // without running the term box's handler, so fg_end stays "1", while the save derives fg_ok 1
    // from the term itself.
    EXPECT_EQ(billValue(no, "fg_end").toString(), QStringLiteral("1"));
    EXPECT_EQ(billValue(no, "fg_ok").toInt(), 1);

    // A pick cancelled in the register hands nothing back.
    startBill(w, "105");
    w->Button10Click();
    reg = WindowHost::find<TRef_Cust_Sql>();
    ASSERT_NE(reg, nullptr);
    // Starting a new customer and cancelling it voids the pick, so closing the register afterwards
    // leaves the code empty.
    reg->addClick();
    reg->cancelClick();
    reg->closeWindow();
    EXPECT_TRUE(w->custCodeBox->text().isEmpty());
}

TEST_F(MobileTest, TheContractDetailsPageGivesItsContractOrNone)
{
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    startBill(w, "105");
    // The entry began in room 105 with an empty header, so whatever the boxes show after the page
    // is closed was put there by the contract of room 101.
    w->ComboBox2->setEditText("101");
    EXPECT_TRUE(w->CheckRoomContract("101"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet3);
    EXPECT_TRUE(w->ToolBar1->isHidden());
    EXPECT_TRUE(w->detailsMemo->toPlainText().contains(QStringLiteral("ใบจองเลขที่ = %1").arg(contract101)));
    EXPECT_TRUE(w->detailsMemo->toPlainText().contains(QStringLiteral("หมายเหตุ   จ่ายทุกต้นเดือน")));
    EXPECT_TRUE(w->detailsMemo->toPlainText().contains(QStringLiteral("ตั้งแต่วันที่ 01/07/2568 ถึงวันที่ 30/06/2569")))
        << w->detailsMemo->toPlainText().toStdString();
    // Button18 accepts the contract: customer, term and due date go into the header, and the
    // contract number becomes the reference.
    w->Button18Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("0000042"));
    EXPECT_EQ(w->refBox->text(), QString::number(contract101));
    EXPECT_EQ(w->dueDateBox->text(), due("01/08/2568", "30 ว."));
    EXPECT_EQ(w->MobileCustCard, QStringLiteral("3100500123456"));

    EXPECT_TRUE(w->CheckRoomContract("101"));
    // Button28 declines it. In a new entry this empties the customer and sets the term to cash,
    // unlike in the edit of an old bill, which kept its own customer.
    w->Button28Click();
    EXPECT_TRUE(w->custCodeBox->text().isEmpty());
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("สด"));

    // Of two active contracts of a room the one of today's period wins, else the newest.
    const qint64 later = storeContract("101", "0000055", "ผู้เช่าใหม่", "2026-07-01", "2027-06-30", "15 ว.", 3600);
    EXPECT_EQ(DocumentStore::activeContract(db, "101", QDate(2025, 8, 1)).value("book_id").toLongLong(), contract101);
    EXPECT_EQ(DocumentStore::activeContract(db, "101", QDate(2028, 1, 1)).value("book_id").toLongLong(), later);
    EXPECT_TRUE(DocumentStore::activeContract(db, "103", QDate(2025, 8, 1)).isEmpty());
}

TEST_F(MobileTest, EnterWalksTheHeaderAndLeavingBoxesDoesTheirWork)
{
    // The window is opened here without the menu helper, so the mode and kind have to be set
    // first.
    App.DocEntryMode = "1";
    App.DocKind = 1;
    auto *w = openWindow<Tmobile>();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    // Qt reports a focus widget only for an active window, so without this the focus checks below
    // would have nothing to compare.
    QApplication::setActiveWindow(w);
    startBill(w, "101");
    // Each pair is a box and the one Enter must lead to. The discount box leads to the save button
    // during an entry; the end of this test shows it behaves differently while browsing.
    const QList<std::pair<QWidget *, QWidget *>> steps = {
        {w->numberBox, w->dateBox}, {w->dueDateBox, w->salesBox}, {w->refBox, w->DBEdit6},
        {w->DBEdit6, w->Button88},  {w->custCodeBox, w->custNameBox}, {w->custNameBox, w->add1Box},
        {w->add1Box, w->add2Box},   {w->add2Box, w->provinceBox}, {w->provinceBox, w->zipBox},
        {w->zipBox, w->telBox},     {w->telBox, w->faxBox},
    };
    for (const auto &[from, to] : steps) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), to) << from->objectName().toStdString();
    }
    // The salesperson's Enter takes the name and its code.
    w->salesBox->setFocus();
    w->salesBox->setCurrentIndex(1);
    // The key goes to the inner line edit, which is where an editable combo box receives typing.
    QTest::keyClick(w->salesBox->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->refBox);
    EXPECT_EQ(w->header().saleNo, QStringLiteral("S02"));
    // The credit term's Enter sets the due date and moves on.
    w->ComboBox1->setFocus();
    w->ComboBox1->setEditText("สด");
    QTest::keyClick(w->ComboBox1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->dueDateBox);
    EXPECT_EQ(w->header().fgEnd, QStringLiteral("0"));
    // Leaving the date box moves the due date.
    w->dateBox->setFocus();
    w->dateBox->setText("10/08/2568");
    w->custCodeBox->setFocus();
    // With the cash term chosen above, the due date is the bill date itself.
    EXPECT_EQ(w->dueDateBox->text(), QStringLiteral("10/08/2568"));
    // The first stay date leads the second.
    w->startPicker->setFocus();
    w->startPicker->setDate(QDate(2025, 9, 1));
    // The reference box is given the focus, but leaving the first date sends it on to the second
    // one and copies the date there.
    w->refBox->setFocus();
    EXPECT_EQ(w->endPicker->date(), QDate(2025, 9, 1));
    EXPECT_EQ(QApplication::focusWidget(), w->endPicker);
    // Enter leaves it for "เพิ่มบิล การเข้าพัก", and leaving it checks the contract.
    QTest::keyClick(w->endPicker, Qt::Key_Return);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet3);

    // While browsing, the discount box leads back to itself and the term box is passed.
    w->Button18Click();
    // The contract page is closed first and the entry abandoned after it, so the last checks run
    // in browsing mode.
    w->SpeedButton6Click();
    QTest::keyClick(w->DBEdit6, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit6);
    w->ComboBox1->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), w->dueDateBox);
}

TEST_F(MobileTest, HelpOpensTheVideoOfTheEntryMode)
{
    Tmobile *w = openFromMenu("1");
    ASSERT_NE(w, nullptr);
    w->Image6Click();
    EXPECT_EQ(shell.opened, QStringList{"help_video/bill_new.mp4"});
}

} // namespace
