/*
 * Tests the bill window from opening to account close against a prepared database with one open
 * work bill on device 2 and an open stay bill for room 5. The tests call the window's handlers or
 * send clicks and keys, then read both the widgets and the stored rows, because a bill, its device
 * flag and the number counter have to change together. Entry mode 1 serves new bills and lists the
 * devices in use, while mode 0 serves existing bills and lists all devices. Questions are answered
 * through prompts, whose answers are queued before the handler runs. Other workstations are played
 * by a second connection that locks or changes rows in between.
 */
#include "common/billing_key.h"
#include "common/kelufunc.h"
#include "documents/document_test_parts.h"
#include "documents/work_fixture.h"
#include "harness/pty_pair.h"
#include "platform/serial/serial_port.h"
#include "registers/navigator.h"
#include "registers/tref_cust_sql.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

namespace {

using DocumentTestParts::due;

// --- opening and browsing

TEST_F(WorkTest, OpeningFollowsTheEntryModeTheVatSystemAndTheTimer)
{
    // HAVE_VAT picks the kind, the title and the number head; the timer setting picks the caption
    // of the save button and the page beside it, with 2 treated like 1; the entry mode picks the
    // device list. The VAT rows show no bill because the fixture has none with that head.
    const struct {
        const char *entryMode, *haveVat, *timer;
        int kind;
        const char *title, *save;
        QStringList devices;
        const char *shownBill;
    } cases[] = {
        {"1", "0", "1", 1, "ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER", "บัน&ทึก/เริ่มจับเวลา", {"2", "9"}, "SRVN1000001"},
        {"1", "1", "0", 2, "ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE ", "บัน&ทึก", {"2", "9"}, ""},
        {"0", "0", "0", 1, "ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER", "บัน&ทึก", {"1", "2", "5", "9"}, ""},
        {"0", "1", "2", 2, "ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE ", "บัน&ทึก/เริ่มจับเวลา", {"1", "2", "5", "9"}, ""},
    };
    // The stored copy count differs from the 1 set below, so a window that loaded it would be
    // noticed. The accessory name is changed for the opposite reason: it must be loaded.
    exec("UPDATE veldasys SET ACCESSORY_NAME = 'โต๊ะ', PRINT_COPY = 3");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.entryMode) + "/" + c.haveVat + "/" + c.timer);
        setSettings({{"HAVE_VAT", QLatin1String(c.haveVat)}, {"TIMMER", QLatin1String(c.timer)}});
        // The main window comes up before PrintCopy is set, so that the check further down speaks
        // for the opening of Twork alone.
        mainWindow();
        App.PrintCopy = 1;
        Twork *w = openWork(c.entryMode);
        ASSERT_NE(w, nullptr);
        const bool newBills = QLatin1String(c.entryMode) == QLatin1String("1");
        EXPECT_EQ(w->kind(), c.kind);
        EXPECT_EQ(App.DocKind, c.kind);
        EXPECT_TRUE(App.WorkIsOpen);
        EXPECT_EQ(App.AccessoryName, QStringLiteral("โต๊ะ"));
        EXPECT_EQ(App.PrintCopy, 1) << "this window leaves the copies alone";
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w->Label63->text(), QStringLiteral("เลขโต๊ะ"));
        EXPECT_EQ(w->Button88->text(), QString::fromUtf8(c.save));
        EXPECT_EQ(w->PageControl2->currentWidget(), QLatin1String(c.timer) == QLatin1String("0") ? w->brandPage : w->timingPage);
        EXPECT_EQ(devices(w), c.devices);
        EXPECT_EQ(w->header().invNo, QLatin1String(c.shownBill));
        EXPECT_EQ(w->Button12->isEnabled(), w->hasDocument());
        if (!w->hasDocument())
            EXPECT_EQ(w->ComboBox2->currentText(), QString()) << "a device without bills empties the box";
        else
            EXPECT_EQ(w->Label48->text(), QStringLiteral("โต๊ะ 2"));
        // The button for a new bill is hidden in just one combination, existing bills without VAT.
        // With VAT and existing bills it stays visible but disabled.
        EXPECT_EQ(w->SpeedButton1->isHidden(), !newBills && c.kind == 1);
        EXPECT_EQ(w->SpeedButton1->isEnabled(), newBills);
        EXPECT_EQ(w->Button13->isEnabled(), !newBills);
        EXPECT_EQ(w->DBNavigator1->isHidden(), newBills);
        EXPECT_FALSE(w->SpeedButton3->isHidden());
        EXPECT_TRUE(w->SpeedButton4->isEnabled());
        EXPECT_FALSE(w->Button88->isEnabled());
        EXPECT_EQ(w->SpeedButton7->text(), c.kind == 2 ? QStringLiteral("เอกสารชุด") : QStringLiteral("------"));
        EXPECT_EQ(w->DBEdit6->isHidden(), c.kind == 2);
        EXPECT_EQ(w->head(), c.kind == 1 ? QStringLiteral("SRVN1") : QStringLiteral("SRVV2"));

        // The command again only brings the window back.
        App.DocKind = -1;
        // The global kind was set to -1, which is no real kind, to show that the window keeps its
        // own kind and entry mode when it is brought back instead of being built again.
        trigger("mm");
        EXPECT_EQ(WindowHost::openWindows().size(), 1);
        EXPECT_EQ(w->entryMode(), QLatin1String(c.entryMode));
        EXPECT_EQ(w->kind(), c.kind);
        // Without this close the next row would get the window of this row back, with its old
        // settings.
        closeMainWindow();
        EXPECT_FALSE(App.WorkIsOpen);
    }
}

TEST_F(WorkTest, ADeviceListsItsOwnBillsOnlyAndTheMarkerFollowsTheAccount)
{
    // The three bills differ in fg_clear: 0 is a closed account and 9 is still listed, whereas 2
    // is left out. The device list therefore holds two bills, with the highest number shown first.
    storeBill("SRVN1000003", "5", {{"fg_clear", "0"}});
    storeBill("SRVN1000004", "5", {{"fg_clear", "9"}});
    storeBill("SRVN1000005", "5", {{"fg_clear", "2"}});
    Twork *w = openWork("0");
    ASSERT_NE(w, nullptr);
    chooseDevice(w, "5");
    EXPECT_EQ(w->Label48->text(), QStringLiteral("เครื่องนวด"));
    EXPECT_EQ(w->billCount(), 2) << "neither the stay bill of room 5 nor an excluded account";
    EXPECT_EQ(w->header().invNo, QStringLiteral("SRVN1000004"));
    // The marker is white for 9, green for a closed account and red for an open one; the checks
    // below go through all three.
    EXPECT_EQ(w->Shape6->palette().color(QPalette::Window), QColor(Qt::white));
    w->priorBill();
    EXPECT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));
    EXPECT_EQ(w->Shape6->palette().color(QPalette::Window), QColor(Qt::green));
    // The print globals follow the bill on screen when browsing, so a print started afterwards
    // concerns the bill the user sees.
    EXPECT_EQ(App.PrintDocNo, QStringLiteral("SRVN1000003"));
    EXPECT_EQ(App.PrintRoomNo, QStringLiteral("5"));
    EXPECT_FALSE(w->SpeedButton9->isHidden()) << "print buttons serve existing bills";
    chooseDevice(w, "2");
    EXPECT_EQ(w->Shape6->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("0000042"));
    EXPECT_EQ(w->add1Box->text(), QStringLiteral("12 ถนนหนึ่ง"));

    // By account state: the work bills of the head only.
    w->ListBillsByAccount("0");
    // The one closed work bill is SRVN1000003; the bills with 9 and 2 count neither as closed nor
    // as open.
    EXPECT_EQ(w->billCount(), 1);
    w->ListBillsByAccount("1");
    EXPECT_EQ(w->billCount(), 1) << "the stay bill of room 5 is no work bill";
    EXPECT_EQ(w->header().invNo, QStringLiteral("SRVN1000001"));
}

// --- a new bill

TEST_F(WorkTest, ANewBillOnAFreeDeviceStoresEveryColumnTheCounterAndTheFlag)
{
    setSettings({{"TIMMER", "1"}});
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    // Starting an entry swaps the device list: 2 and 9 are in use, so 1 and 5 remain to choose
    // from.
    w->SpeedButton1Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("add"));
    EXPECT_EQ(devices(w), (QStringList{"1", "5"})) << "a new bill goes on a free device";
    // The entry carries a temporary number. The real one is taken from the counter at the save, so
    // an abandoned entry uses up none.
    EXPECT_TRUE(w->numberBox->text().startsWith("TEMP"));
    EXPECT_EQ(w->dateBox->text(), QStringLiteral("01/08/2568"));
    EXPECT_EQ(w->salesBox->currentText(), QStringLiteral("สมหญิง ขายดี"));
    EXPECT_EQ(w->Shape2->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_FALSE(w->Button12->isEnabled());
    EXPECT_FALSE(w->SpeedButton1->isEnabled());
    w->ComboBox2->setEditText("5");
    // The customer brings the credit term along, and the due date is worked out from the bill date
    // and that term.
    enterCustomer(w, "0000042");
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("30 ว."));
    EXPECT_EQ(w->dueDateBox->text(), due("01/08/2568", "30 ว."));
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("สมชาย ใจดี"));
    // The clock is moved after the entry has begun and right before the save. The expected
    // 09:30:00 thus proves that the times are taken at the save and not at the start of the entry.
    Clock::setFixed(QDateTime(QDate(2025, 8, 1), QTime(9, 30, 0)));
    w->refBox->setText("PO-7");
    prompts.clear();
    w->Button88Click();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();

    const QString no = QStringLiteral("SRVN1000003");
    EXPECT_EQ(counter(), no);
    // The comparison is made on strings, so numeric columns are written as text here. The dates on
    // the bill use the Buddhist year, 2025 + 543 = 2568, while time_begin and time_end keep the
    // Gregorian one.
    const QVariantMap expected{
        {"accessory_no", "5"},        {"inv_type", "1"},          {"inv_date", "01/08/2568"},
        {"inv_time", "09:30:00"},     {"time_begin", "2025-08-01 09:30:00"}, {"time_end", "2025-08-01 09:30:00"},
        {"timer", "1"},               {"cust_no", "0000042"},     {"cust_name", "สมชาย ใจดี"},
        {"cust_card", "3100500123456"}, {"cust_birth", "12/03/2520"}, {"sale_no", "S01"},
        {"sale_name", "สมหญิง ขายดี"}, {"ref_order", "PO-7"},     {"due_date", due("01/08/2568", "30 ว.")},
        {"cust_cre", "30 ว."},        {"fg_ok", "0"},             {"fg_bill", "0"},
        {"fg_clear", "1"},            {"fg_time", "1"},           {"cash", "0"},
        {"total", "0"},               {"sum_total", "0"},         {"tax_rate", "0"},
        {"p_bill", BillingKey(due("01/08/2568", "30 ว."), "0000042")},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(billValue(no, it.key().toLatin1().constData()).toString(), it.value().toString()) << it.key().toStdString();
    EXPECT_EQ(billValue(no, "fg_end").toString(), QString()) << "a work bill has no paid flag";
    EXPECT_TRUE(billValue(no, "book_id").isNull());
    EXPECT_TRUE(billValue(no, "of_no").toString().isEmpty());
    EXPECT_EQ(deviceFlag(5), QStringLiteral("1"));
    EXPECT_EQ(deviceFlag(9), QStringLiteral("1")) << "room 5 is another row";
    // The stay bill belongs to room 5, not to device 5. The shared number must not make the save
    // touch that account.
    EXPECT_EQ(billValue("SRVN1000002", "fg_clear").toString(), QStringLiteral("1"));

    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_EQ(w->header().invNo, no);
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("5"));
    EXPECT_EQ(w->billCount(), 1) << "the stay bill of room 5 stays out of the device's list";
    EXPECT_EQ(devices(w), (QStringList{"2", "5", "9"}));
    EXPECT_TRUE(w->Button12->isEnabled());
    EXPECT_FALSE(w->lineCommands->isHidden());
}

TEST_F(WorkTest, AnAbandonedEntryShowsTheBillShownBefore)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000001"));
    // Device and customer are changed without a save, so the cancel has to restore the device list
    // and the fields as well as the mode.
    w->SpeedButton1Click();
    w->ComboBox2->setEditText("5");
    w->custCodeBox->setText("C0007");
    w->SpeedButton6Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_EQ(w->header().invNo, QStringLiteral("SRVN1000001"));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("0000042"));
    EXPECT_EQ(devices(w), (QStringList{"2", "9"}));
    EXPECT_TRUE(w->custCodeBox->isReadOnly());
    // The count is still that of the fixture: the cancelled entry has left no row behind.
    EXPECT_EQ(rowCount("invoice"), 2);
}

TEST_F(WorkTest, TheSaveChecksInTheDocumentWindowsOrder)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    w->SpeedButton1Click();
    w->ComboBox2->setEditText("1");
    // Rows 2 and 3 also lack a customer but expect a single message, so a blank term or a missing
    // salesperson ends the checks at once. Row 4 has a term that is filled in but not accepted,
    // and there the customer check still runs, which gives two messages.
    const struct {
        const char *date, *term, *sale, *code;
        QStringList messages;
    } cases[] = {
        {"32/08/2568", "สด", "Bob", "0000042", {"ข้อมูล วันที่ ไม่ถูกต้อง ..."}},
        {"01/08/2568", "  ", "Bob", "", {"ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."}},
        {"01/08/2568", "สด", "", "", {"ข้อมูล พนักงาน ไม่ถูกต้อง ..."}},
        {"01/08/2568", "31 ว.", "Bob", " ", {"กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้", "ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date);
        // The four fields are written in each round, so no value left from the row before can
        // cause a message.
        w->dateBox->setText(c.date);
        w->ComboBox1->setEditText(QString::fromUtf8(c.term));
        w->salesBox->setEditText(QString::fromUtf8(c.sale));
        w->custCodeBox->setText(c.code);
        prompts.clear();
        w->Button88Click();
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_EQ(w->DocMode, QStringLiteral("add"));
    }
    EXPECT_EQ(rowCount("invoice"), 2);
    EXPECT_EQ(deviceFlag(1), QStringLiteral("0"));
}

TEST_F(WorkTest, AFailedWriteChangesNothingAndKeepsTheEntry)
{
    // The wait for a lock is cut to 50 milliseconds, so the refused save comes back quickly.
    Db::setBusyTimeout(50);
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    w->SpeedButton1Click();
    w->ComboBox2->setEditText("1");
    enterCustomer(w, "C0007");
    auto other = openSecondConnection();
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row. The window can
    // still read, but its save cannot get the lock.
    other->exec("BEGIN IMMEDIATE");
    prompts.clear();
    w->Button88Click();
    // The lock is given up before the checks, which also leaves the way free for the second try
    // below.
    other->exec("ROLLBACK");
    EXPECT_EQ(prompts.texts(),
              QStringList{"ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง .."});
    EXPECT_EQ(counter(), QStringLiteral("SRVN1000002"));
    EXPECT_EQ(rowCount("invoice"), 2);
    EXPECT_EQ(deviceFlag(1), QStringLiteral("0"));
    EXPECT_EQ(w->DocMode, QStringLiteral("add"));
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("C0007"));

    prompts.clear();
    // The same entry is saved again without retyping, and it gets SRVN1000003, the number the
    // failed try would have had.
    w->Button88Click();
    EXPECT_EQ(billValue("SRVN1000003", "fg_ok").toInt(), 1) << "cash bills start as received";
    EXPECT_EQ(deviceFlag(1), QStringLiteral("1"));
}

// --- account close, reopen, delete

TEST_F(WorkTest, TheFlagsFollowEachSaveCloseReopenAndDelete)
{
    // The stored row leaves the counter where it was, so the counter is moved by hand; the next
    // new bill then becomes SRVN1000004 instead of colliding with this one.
    storeBill("SRVN1000003", "1");   // an earlier bill of device 1, closed
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000003'");
    const QString old = QStringLiteral("SRVN1000003"), bill = QStringLiteral("SRVN1000004");
    // One row of expected flags for the earlier bill, the bill under test and their device.
    // Checking the earlier bill after the steps shows that work on one bill does not spill over to
    // another on the same device.
    struct State {
        const char *oldClear, *oldTime, *billClear, *billTime, *device;
    };
    const auto expect = [&](const State &s) {
        EXPECT_EQ(billValue(old, "fg_clear").toString(), QLatin1String(s.oldClear));
        EXPECT_EQ(billValue(old, "fg_time").toString(), QLatin1String(s.oldTime));
        EXPECT_EQ(billValue(bill, "fg_clear").toString(), QLatin1String(s.billClear));
        EXPECT_EQ(billValue(bill, "fg_time").toString(), QLatin1String(s.billTime));
        EXPECT_EQ(deviceFlag(1), QLatin1String(s.device));
    };

    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    {
        SCOPED_TRACE("save 1 of a new bill");
        newBill(w, "1");
        expect({"0", "0", "1", "1", "1"});
    }
    {
        SCOPED_TRACE("account close");
        prompts.answer(true);
        w->Button12Click();
        // The close sets both flags of the bill to 0 and frees the device in the same step.
        expect({"0", "0", "0", "0", "0"});
        EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    }
    closeMainWindow();

    // The reopen button is enabled in the window on existing bills, so the test changes to entry
    // mode 0 before going on.
    w = openWork("0");
    ASSERT_NE(w, nullptr);
    chooseDevice(w, "1");
    ASSERT_EQ(w->header().invNo, bill);
    {
        SCOPED_TRACE("save 2 of an edit of a closed bill");
        w->SpeedButton4Click();
        w->refBox->setText("changed");
        w->Button88Click();
        // Saving an edit must not open a closed account again or mark its device as used.
        expect({"0", "0", "0", "0", "0"});
        EXPECT_EQ(billValue(bill, "ref_order").toString(), QStringLiteral("changed"));
    }
    {
        SCOPED_TRACE("reopen accepted");
        prompts.answer(true);
        w->Button13Click();
        // A reopen sets fg_clear and the device flag back to 1 but leaves fg_time at 0, so the
        // account is open again without its timing being resumed.
        expect({"0", "0", "1", "0", "1"});
        EXPECT_EQ(w->PageControl1->currentWidget(), w->statusPage);
        w->Button24Click();
        EXPECT_EQ(w->header().invNo, bill);
    }
    {
        SCOPED_TRACE("reopen of an open bill refused");
        prompts.clear();
        w->Button13Click();
        // The shown bill is itself open, so the refusal comes without a question first.
        EXPECT_EQ(prompts.texts(), QStringList{"มีการใช้งานอยู่ ไม่สามารถทำรายการได้..."});
        w->Button24Click();
    }
    {
        SCOPED_TRACE("reopen refused while another bill of the device is open");
        w->priorBill();
        ASSERT_EQ(w->header().invNo, old);
        prompts.clear();
        prompts.answer(true);
        w->Button13Click();
        // Here the shown bill is closed, so the question comes first. The refusal follows the yes,
        // because the device is held by the other bill, and a device may have one open account at
        // a time.
        EXPECT_EQ(prompts.texts(), (QStringList{"ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ",
                                                "มีการใช้งานอยู่ ไม่สามารถทำรายการได้..."}));
        expect({"0", "0", "1", "0", "1"});
        w->Button24Click();
    }
    {
        SCOPED_TRACE("save 2 keeps an open account");
        w->SpeedButton4Click();
        w->Button88Click();
        expect({"0", "0", "1", "0", "1"});
    }
    {
        SCOPED_TRACE("delete of an open bill");
        // The step before left the window on the bill reopened earlier; choosing the device again
        // makes sure that the open bill is the one deleted.
        chooseDevice(w, "1");
        ASSERT_EQ(w->header().invNo, bill);
        prompts.answer(true);
        prompts.answer(true);
        w->SpeedButton3Click();
        EXPECT_EQ(rowCount("invoice", "inv_no = :n", {{":n", bill}}), 0);
        EXPECT_EQ(deviceFlag(1), QStringLiteral("0"));
        // With SRVN1000004 gone the highest number left is SRVN1000003, and the counter goes back
        // to it.
        EXPECT_EQ(counter(), old) << "the counters are rebuilt";
    }
    {
        SCOPED_TRACE("delete of a closed bill");
        ASSERT_EQ(w->header().invNo, old) << "the closed bills are listed after a delete";
        prompts.answer(true);
        prompts.answer(true);
        w->SpeedButton3Click();
        EXPECT_EQ(rowCount("invoice", "inv_no = :n", {{":n", old}}), 0);
        EXPECT_EQ(deviceFlag(1), QStringLiteral("0"));
        EXPECT_EQ(counter(), QStringLiteral("SRVN1000002"));
    }
}

TEST_F(WorkTest, TheDeleteIsRefusedWhileLinesRemain)
{
    // A single line row is enough to block the delete; the bill, and the flag of its device, must
    // stay as they are.
    exec("INSERT INTO invoice1 (inv_no, pro_no, pro_qty, unit_price) VALUES ('SRVN1000001', 'P1', 1, 50)");
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000001"));
    prompts.answer(true);
    w->SpeedButton3Click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
    EXPECT_EQ(rowCount("invoice"), 2);
    EXPECT_EQ(deviceFlag(2), QStringLiteral("1"));

    // A user below supervisor gets the log-in panel.
    App.UserLevel = 4;
    prompts.clear();
    // The level is changed while the window is open and counts at once. The log-in panel appears
    // instead of a question or a message.
    w->SpeedButton3Click();
    EXPECT_FALSE(w->Panel20->isHidden());
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(WorkTest, ALowerLevelEditsOnlyWhileASupervisorUnlocks)
{
    App.UserLevel = 4;
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->SpeedButton3->isHidden());
    // The first click on edit merely opens the log-in panel; the mode stays normal until someone
    // with the right has logged in and edit is clicked again.
    w->SpeedButton4Click();
    EXPECT_FALSE(w->Panel20->isHidden());
    EXPECT_EQ(w->Panel20->pos(), QPoint(170, 298));
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    w->Edit16->setText("admin");
    w->Edit20->setText("wrong");
    prompts.clear();
    w->Button16Click();
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่พบข้อมูลผู้มีอำนาจนี้..."});
    // A wrong password leaves the rights as they were, and the panel can be used for another try.
    EXPECT_FALSE(w->MayChangeDocs());
    w->Edit20->setText(kAdminPassword);
    w->Button16Click();
    EXPECT_TRUE(w->MayChangeDocs());
    EXPECT_FALSE(w->Button15->isHidden());
    w->SpeedButton4Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("edit"));
    w->SpeedButton6Click();
    // Ending the supervisor's session takes the right away again, so the next change would need a
    // new log-in.
    w->Button15Click();
    EXPECT_TRUE(w->Panel20->isHidden());
    EXPECT_FALSE(w->MayChangeDocs());
}

TEST_F(WorkTest, ARefusedAccountCloseStaysOnTheBillShown)
{
    // The term of 31 days is one the save refuses. The account close goes through the same check,
    // so this bill can be shown but not closed.
    storeBill("SRVN1000003", "1", {{"fg_clear", "1"}, {"cust_cre", "31 ว."}});
    Db::setBusyTimeout(50);
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    chooseDevice(w, "1");
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));

    // Answering no must leave the mode and the account untouched, just as the refusals further
    // down do.
    prompts.answer(false);
    w->Button12Click();
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_EQ(billValue("SRVN1000003", "fg_clear").toString(), QStringLiteral("1"));

    prompts.clear();
    prompts.answer(true);
    w->Button12Click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"));
    // The close has to bring the window back to normal mode when its save is refused; otherwise
    // the user would be left inside an edit that was not asked for.
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));
    EXPECT_EQ(billValue("SRVN1000003", "fg_clear").toString(), QStringLiteral("1"));

    // A lock held by another workstation.
    chooseDevice(w, "2");
    auto other = openSecondConnection();
    other->exec("BEGIN IMMEDIATE");
    prompts.clear();
    prompts.answer(true);
    w->Button12Click();
    other->exec("ROLLBACK");
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง .."));
    EXPECT_EQ(w->DocMode, QStringLiteral("normal"));
    EXPECT_EQ(billValue("SRVN1000001", "fg_clear").toString(), QStringLiteral("1"));
    EXPECT_EQ(deviceFlag(2), QStringLiteral("1"));
}

TEST_F(WorkTest, AnEditKeepsItsDeviceAndTheBillingStatusOfItsTerm)
{
    // The timer column is 0 while the setting below is 1, so the test can tell whether an edit
    // overwrites the stored value with the current setting.
    storeBill("SRVN1000003", "5", {{"fg_clear", "1"}, {"fg_ok", 2}, {"inv_time", "08:00:00"}, {"timer", "0"}});
    setSettings({{"TIMMER", "1"}});
    Twork *w = openWork("0");
    ASSERT_NE(w, nullptr);
    chooseDevice(w, "5");
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));
    // Qt reports a focus widget just for the active window, so the focus checks below depend on
    // this call.
    QApplication::setActiveWindow(w->window());
    w->SpeedButton4Click();
    EXPECT_TRUE(w->ComboBox2->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->ComboBox2) << "the edit begins in the device box";
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("5"));
    // The bill keeps its device: a pick there shows it again and moves on.
    w->ComboBox2->setEditText(QStringLiteral("D01"));
    // The pick of another device is dropped: the box returns to 5, the bill stays on screen and
    // the focus goes on to the customer code.
    w->ComboBox2Click();
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("5"));
    EXPECT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));
    EXPECT_EQ(QApplication::focusWidget(), w->custCodeBox);
    EXPECT_EQ(w->Shape2->palette().color(QPalette::Window), QColor(Qt::green));
    w->ComboBox1->setEditText("45 ว.");
    w->Button88Click();
    // Going from one credit term to another keeps fg_ok at 2, and the device, the start time and
    // the timer value of the bill stay as stored.
    EXPECT_EQ(billValue("SRVN1000003", "accessory_no").toString(), QStringLiteral("5"));
    EXPECT_EQ(billValue("SRVN1000003", "fg_ok").toInt(), 2) << "still on credit";
    EXPECT_EQ(billValue("SRVN1000003", "time_begin").toString(), QStringLiteral("2025-07-01 08:00:00"));
    EXPECT_EQ(billValue("SRVN1000003", "inv_time").toString(), QStringLiteral("08:00:00"));
    EXPECT_EQ(billValue("SRVN1000003", "timer").toString(), QStringLiteral("0"));

    // The account close keeps it too.
    prompts.answer(true);
    w->Button12Click();
    EXPECT_EQ(billValue("SRVN1000003", "fg_clear").toString(), QStringLiteral("0"));
    EXPECT_EQ(billValue("SRVN1000003", "fg_ok").toInt(), 2);
    EXPECT_EQ(deviceFlag(5), QStringLiteral("0"));

    // Cash from a credit term starts the collection again. (After the close
    // the window went on with the first device listed.)
    chooseDevice(w, "5");
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));
    w->SpeedButton4Click();
    w->ComboBox1->setEditText("สด");
    w->Button88Click();
    // A change from credit to cash sets fg_ok from 2 to 1, unlike the change between credit terms
    // above.
    EXPECT_EQ(billValue("SRVN1000003", "fg_ok").toInt(), 1);
}

TEST_F(WorkTest, ACreditWorkBillGroupsWithAStayBillOfTheSameCustomerAndMonth)
{
    // The key is built from the due date and the customer number, without regard to the sort of
    // bill. A stay bill, marked by fg_end, thus shares its group with the new work bill, which
    // gives the count of 2.
    storeBill("SRVN1000009", "5", {{"fg_end", "1"}, {"due_date", due("01/08/2568", "30 ว.")},
                                   {"p_bill", BillingKey(due("01/08/2568", "30 ว."), "0000042")}});
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    newBill(w, "1");
    const QString no = w->header().invNo;
    EXPECT_EQ(value("SELECT count(*) FROM invoice WHERE p_bill = (SELECT p_bill FROM invoice WHERE inv_no = :n)", {{":n", no}}).toInt(), 2);
}

// --- the customer

TEST_F(WorkTest, TheCustomerComesByCodeOrFromTheListPage)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    // Outside an entry the customer code must not change the bill on screen; the same call takes
    // effect once an entry has been started.
    enterCustomer(w, "0000042");
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("สมชาย ใจดี")) << "the bill shown keeps its customer in normal";
    w->SpeedButton1Click();

    prompts.clear();
    // An unknown code is emptied from the box after the message, so it cannot be saved by mistake.
    enterCustomer(w, "NOPE");
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่พบ รหัสลูกค้านี้.."});
    EXPECT_TRUE(w->custCodeBox->text().isEmpty());
    enterCustomer(w, "C0007");
    EXPECT_EQ(w->custNameBox->text(), QStringLiteral("Ann Smith"));
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("สด"));
    EXPECT_EQ(w->provinceBox->text(), QStringLiteral("Chiang Mai"));

    // Choice 0 looks for a code and choice 1 for a name. The percent sign and the underscore are
    // SQL LIKE wildcards and have to be matched as plain characters here. The last row shows that
    // the start of a name is completed to the full name, and the first that a code is turned to
    // upper case.
    const struct {
        int choice;
        const char *typed, *shown, *code, *term;
    } cases[] = {
        {0, "c1000", "C1000", "C1000", "7 ว."},
        {1, "ร้าน 100%", "ร้าน 100%", "C100P", "15 ว."},
        {1, "A_B", "A_B", "CA_B", "45 ว."},
        {1, "สมชาย", "สมชาย ใจดี", "0000042", "30 ว."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The reference belongs to the customer entered before, so taking a customer from the list
        // must clear it.
        w->refBox->setText("old ref");
        // An empty code is the way to the list page, not an error.
        enterCustomer(w, "");
        ASSERT_EQ(w->PageControl1->currentWidget(), w->list_cust);
        EXPECT_TRUE(w->ToolBar1->isHidden());
        w->RadioGroup2->findChildren<QRadioButton *>().at(c.choice)->click();
        w->Edit26->setText(QString::fromUtf8(c.typed));
        w->Edit26KeyPress();
        EXPECT_EQ(w->Edit26->text(), QString::fromUtf8(c.shown));
        w->Button7Click();
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
        EXPECT_EQ(w->custCodeBox->text(), QLatin1String(c.code));
        EXPECT_EQ(w->ComboBox1->currentText(), QString::fromUtf8(c.term));
        EXPECT_EQ(w->dueDateBox->text(), due("01/08/2568", c.term));
        EXPECT_TRUE(w->refBox->text().isEmpty());
    }

    // A name that is no customer's, and the cancel.
    enterCustomer(w, "");
    // Read as a LIKE pattern, this text would also fit the customer whose name ends in 100%. The
    // message proves that the percent sign is taken literally and that a name without an exact
    // match is refused.
    w->Edit26->setText("ร้าน 10%");
    prompts.clear();
    w->Button7Click();
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่พบ รหัสลูกค้านี้.."});
    EXPECT_TRUE(w->custCodeBox->text().isEmpty());
    enterCustomer(w, "");
    w->Button3Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);

    // The register opens as from the menu: its pick stays there.
    w->Button10Click();
    EXPECT_NE(WindowHost::find<TRef_Cust_Sql>(), nullptr);
}

// --- search

TEST_F(WorkTest, TheSearchBringsUpAWorkBillOfAnyDevice)
{
    storeBill("SRVN1000003", "5", {{"fg_clear", "0"}, {"cust_name", "Ann Smith"}});
    Twork *w = openWork("0");
    ASSERT_NE(w, nullptr);
    w->SpeedButton5Click();
    EXPECT_EQ(w->search->fieldChoice->checkedId(), 0);
    EXPECT_EQ(w->search->searchLabel->text(), QStringLiteral("ค้นหาเลขใบสำคัญ"));
    // The open bills of the fixture are not offered, which leaves the closed one stored above.
    EXPECT_EQ(w->search->model->rowCount(), 1) << "closed work bills";
    w->search->Edit15->setText("SRVN1000003");
    w->Edit15KeyPress();
    w->Button6Click();
    // The window's list now holds the found bill alone, and the device box follows it, although no
    // device was chosen beforehand.
    EXPECT_EQ(w->billCount(), 1);
    EXPECT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("5"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
}

// --- the cash page

TEST_F(WorkTest, CashIsWrittenToTheBillItWasTakenForByItsNextSave)
{
    // A pseudo-terminal takes the place of the cash drawer's port, so the test can read what the
    // window sends. The mapper leads port 2 to it and the others to paths that do not exist.
    PtyPair pty;
    ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
    serial::setPortMapper([&pty](int n) { return n == 2 ? pty.deviceA() : QStringLiteral("/nonexistent/COM%1").arg(n); });
    setSettings({{"COM_PORT", "2"}});
    // The bill starts with 5.00 in cash, so it can be seen when the stored amount is really
    // replaced.
    storeBill("SRVN1000003", "2", {{"fg_clear", "1"}, {"cash", 5.0}});
    App.UserLevel = 2;
    Twork *w = openWork("0");
    ASSERT_NE(w, nullptr);
    chooseDevice(w, "2");
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));

    w->Button20Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->cash);
    EXPECT_TRUE(w->ToolBar1->isHidden());
    w->Edit22->setText("100");
    // Receiving 80 for 100 is refused: the box goes back to 0.00 and no byte reaches the port.
    w->Edit21->setText("80");
    prompts.clear();
    w->Edit21KeyPress();
    EXPECT_EQ(prompts.texts(), QStringList{"จำนวนเงินที่ชำระไม่ถูกต้อง..."});
    EXPECT_EQ(w->Edit21->text(), QStringLiteral("0.00"));
    EXPECT_EQ(pty.readFor(100), QByteArray());
    w->Edit21->setText("150");
    // With 150 received for 100 the change is 50.00, and now the byte for the drawer arrives.
    w->Edit21KeyPress();
    EXPECT_EQ(w->changeLabel->text(), QStringLiteral("50.00"));
    EXPECT_EQ(pty.readAtLeast(1), QByteArray("0"));
    w->Button19->click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_FALSE(w->ToolBar1->isHidden());
    EXPECT_EQ(billValue("SRVN1000003", "cash").toDouble(), 5.0) << "the page writes nothing";

    // Another bill saved meanwhile keeps its own cash.
    w->priorBill();
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000001"));
    w->SpeedButton4Click();
    w->Button88Click();
    EXPECT_EQ(billValue("SRVN1000001", "cash").toDouble(), 0.0);
    chooseDevice(w, "2");
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));
    prompts.answer(true);
    // The account close saves the bill, and with this save the cash kept since the cash page
    // replaces the old 5.00.
    w->Button12Click();
    EXPECT_EQ(billValue("SRVN1000003", "cash").toDouble(), 150.0);

    // A level-4 user gets the change but no drawer.
    App.UserLevel = 4;
    w->Button20Click();
    w->Edit22->setText("10");
    w->Edit21->setText("20");
    w->Edit21KeyPress();
    EXPECT_EQ(w->changeLabel->text(), QStringLiteral("10.00"));
    // Waiting 150 milliseconds gives a byte time to arrive, so an empty result means that none was
    // sent.
    EXPECT_EQ(pty.readFor(150), QByteArray());
    // The mapper refers to the local pty object, so it is removed before that object goes out of
    // scope.
    serial::setPortMapper({});
}

// A device taken by another workstation meanwhile, one typed that is in use,
// and none at all: no second open bill, nothing stored, the entry kept.
TEST_F(WorkTest, ANewBillGoesOnlyOntoAFreeDevice)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    w->SpeedButton1Click();
    w->ComboBox2->setEditText("1");
    enterCustomer(w, "0000042");
    // The other workstation takes device 1 after the window has filled its list. The window still
    // offers it as free, so the save has to look at the database again.
    auto other = openSecondConnection();
    other->exec("INSERT INTO invoice (inv_no, accessory_no, fg_clear, fg_time) VALUES ('SRVN1000050', '1', '1', '1')");
    other->exec("UPDATE accessory SET fg_use = '1' WHERE acc_index = 1");
    // The counter is read before the save and compared afterwards, because a refused save must not
    // leave a gap in the numbers.
    const QVariant counter = value("SELECT que_inv_n FROM que");
    prompts.clear();
    w->Button88Click();
    EXPECT_EQ(prompts.texts(), QStringList{"มีการใช้งานอยู่ ไม่สามารถทำรายการได้..."});
    EXPECT_EQ(value("SELECT count(*) FROM invoice WHERE accessory_no = '1'").toInt(), 1);
    EXPECT_EQ(value("SELECT que_inv_n FROM que"), counter) << "no number taken";
    EXPECT_EQ(w->DocMode, QStringLiteral("add")) << "the entry stays";
    EXPECT_EQ(w->custCodeBox->text(), QStringLiteral("0000042"));

    // Typing gets past the list, which offers free devices, so the same check must catch a device
    // that was never listed.
    w->ComboBox2->setEditText("2");   // typed: in use with its open bill
    prompts.clear();
    w->Button88Click();
    EXPECT_EQ(prompts.texts(), QStringList{"มีการใช้งานอยู่ ไม่สามารถทำรายการได้..."});
    EXPECT_EQ(value("SELECT count(*) FROM invoice WHERE accessory_no = '2' AND fg_clear = '1'").toInt(), 1);

    // No device gives a message of its own, asking for a free one, and not the message about a
    // device in use.
    w->ComboBox2->setEditText("");
    prompts.clear();
    w->Button88Click();
    EXPECT_EQ(prompts.texts(), QStringList{"กรุณาเลือกอุปกรณ์ที่ว่าง..."});
    EXPECT_EQ(value("SELECT count(*) FROM invoice WHERE accessory_no = ''").toInt(), 0);
}

// The billing window at another workstation marks the shown bill waiting
// to be collected; the account close keeps that, a change of term does not.
TEST_F(WorkTest, AnAccountCloseKeepsABillingStatusSetMeanwhile)
{
    storeBill("SRVN1000003", "1", {{"fg_clear", "1"}, {"fg_ok", 0}});
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    chooseDevice(w, "1");
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000003"));
    auto other = openSecondConnection();
    // The window has already loaded the bill with fg_ok 0. If the close wrote back what it had
    // loaded, the 2 set here would be lost.
    other->exec("UPDATE invoice SET fg_ok = 2 WHERE inv_no = 'SRVN1000003'");
    prompts.answer(true);
    w->Button12Click();
    EXPECT_EQ(billValue("SRVN1000003", "fg_clear").toString(), QStringLiteral("0"));
    EXPECT_EQ(billValue("SRVN1000003", "fg_ok").toInt(), 2);
}

// After an account close the window goes on with the first device the
// refilled list offers, and the reopen is not offered during an entry.
TEST_F(WorkTest, AfterAnAccountCloseTheFirstListedDeviceIsShownAndNoReopenDuringAnEntry)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    newBill(w, "1");
    prompts.answer(true);
    w->Button12Click();
    // In use now: devices 2 and 9; the first, 2, with its open bill.
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w->header().invNo, QStringLiteral("SRVN1000001"));
    EXPECT_TRUE(w->Button12->isEnabled());

    storeBill("SRVN1000030", "1");   // closed
    // The window is opened again in entry mode 0, where the reopen button is offered and the
    // closed bill just stored can be found by its device.
    closeAllWindows();
    w = openWork("0");
    ASSERT_NE(w, nullptr);
    chooseDevice(w, "1");
    ASSERT_EQ(w->header().invNo, QStringLiteral("SRVN1000030"));
    EXPECT_TRUE(w->Button13->isEnabled());
    w->SpeedButton4Click();
    ASSERT_EQ(w->DocMode, QStringLiteral("edit"));
    EXPECT_FALSE(w->Button13->isEnabled());
    // Calling the handler directly gets past the disabled button, so this checks that the handler
    // itself refuses while an edit is under way.
    w->Button13Click();
    EXPECT_EQ(billValue("SRVN1000030", "fg_clear").toString(), QStringLiteral("0")) << "nothing reopened";
    w->SpeedButton6Click();
    EXPECT_TRUE(w->Button13->isEnabled());
}

// Enter in the credit-term box works the due date out even before a
// customer is entered; Enter on the customer list goes to "ใช้ข้อมูลนี้"
// and in the cash page's amount box to the received box.
TEST_F(WorkTest, TheKeysOfTheCreditTermTheCustomerListAndTheCashPage)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    // The window is shown and made active because the test follows the keyboard focus, which a
    // window that is not on screen does not get.
    DocumentTestParts::showOnLaptopScreen(w);
    QApplication::setActiveWindow(w->window());
    w->SpeedButton1Click();
    ASSERT_TRUE(w->custCodeBox->text().isEmpty());
    w->ComboBox1->setEditText("30 ว.");
    // The box is emptied so that the date found after Enter can only come from the key handling.
    w->dueDateBox->clear();
    w->ComboBox1->setFocus();
    // The key is sent to the line edit inside the combo box, the part that has the focus while the
    // user types.
    QTest::keyClick(w->ComboBox1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->dueDateBox->text(), due(w->dateBox->text().toUtf8().constData(), "30 ว."));
    EXPECT_EQ(QApplication::focusWidget(), w->dueDateBox);

    enterCustomer(w, "");
    ASSERT_EQ(w->PageControl1->currentWidget(), w->list_cust);
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Button7);
    w->Button3->click();

    // The entry is cancelled first, so that the cash page is opened for a stored bill.
    w->SpeedButton6Click();
    w->Button20Click();
    ASSERT_EQ(w->PageControl1->currentWidget(), w->cash);
    QTest::keyClick(w->Edit22, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Edit21);
    // The other button of the cash page also returns to the bill and shows the tool bar again.
    w->Button18->click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_FALSE(w->ToolBar1->isHidden());
}

} // namespace
