/*
 * Checks how a contract is ended and its room released: the cancellation note, the confirmation,
 * the writes to contract, room and bills, and the cases that must stop them. The close prints the
 * note, looks for unpaid bills, asks, and then tests the state again inside the write, since
 * another workstation may have changed it while the question was open. openPanel brings a window
 * to the point where Button15Click starts the close. Refusals are told apart by the exact text of
 * the box, and the tables are then read to show that nothing changed.
 */
#include "booking_fixture.h"

namespace {

// Compared character by character, spaces included. The hooks further down also use this text to
// recognise the question.
const QString kConfirm = QStringLiteral("ยืนยันอีกครั้งว่า   ท่านต้องการยกเลิกสัญญา ปิดการใช้งานห้องพักนี้ "
                                        "เมื่อปิดแล้วไม่สามารถกลับมาแก้ไขข้อมูลไดีอีกแล้ว   ยืนยันปิดการใช้งานห้องพักนี้หรือไม่ ? ");
const QString kNotActive = QStringLiteral("ห้องพักนี้ไม่ได้เปิดใช้งาน ไม่สามารถปิดได้ ... ");
const QString kUnpaid = QStringLiteral("มีบิลที่ยังไม่ได้ชำระเงิน  ไม่สามารถยกเลิกสัญญา - ปิดการใช้งานห้องพักนี้ได้ ... ");
const QString kLocked = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");

class CloseRoomTest : public BookingTest {
protected:
    void SetUp() override
    {
        BookingTest::SetUp();
        contractId = storeContract("101", QDate(2023, 7, 1), QDate(2024, 6, 30));
        exec("UPDATE accessory SET fg_use = '1' WHERE accessory_no = '101'");
        // A second active contract in another room, which has to come through every close
        // untouched.
        otherId = storeContract("103", QDate(2023, 7, 1), QDate(2024, 6, 30), "0000007");
        exec("UPDATE accessory SET fg_use = '1' WHERE accessory_no = '103'");
        storeBill("B1", "101", contractId, "0");     // paid, of this contract
        // Same room as B1 but another contract id, so a close that cleared bills by room instead
        // of by contract would change this one too.
        storeBill("B0", "101", contractId - 100, "0");   // paid, of an earlier contract
    }
    // Selects the contract and opens the close panel on it. Google Test's fatal assertions need a
    // void function, so a window that did not open is returned as null for the caller to assert.
    Troom_booking *openPanel()
    {
        auto *w = open("0");
        if (!w)
            return nullptr;
        EXPECT_TRUE(w->selectContract(contractId));
        w->SpeedButton3Click();
        return w;
    }
    qint64 contractId = 0;
    qint64 otherId = 0;
};

TEST_F(CloseRoomTest, TheNormalConditionClosesEverythingOfTheContract)
{
    auto *w = openPanel();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Panel5->isHidden());
    EXPECT_TRUE(w->claimBox->isHidden());
    EXPECT_EQ(w->claimBox->text(), QStringLiteral("0"));
    // An amount typed and confirmed, then the condition switched back.
    w->conditionChoice->setCurrentIndex(1);
    w->claimBox->setText(QStringLiteral("800"));
    // Confirms the typed amount, which puts 800 into the global claim. Going back to the normal
    // condition must keep it out of the contract: cont_claim reads 0 after the close.
    w->claimEntered();
    EXPECT_DOUBLE_EQ(App.ContractClaim, 800);
    w->conditionChoice->setCurrentIndex(0);
    EXPECT_FALSE(App.ContractDamaged);

    // The list shows another contract when the close runs.
    ASSERT_TRUE(w->selectContract(otherId));
    // The answer is given in advance, because the question comes up inside Button15Click. The
    // close must work on the contract the panel was opened for, although the list now has otherId
    // selected.
    prompts.answer(true);
    w->Button15Click();

    EXPECT_TRUE(w->Panel5->isHidden());
    // Exactly two boxes in this order: the question, then the end message with the id of the
    // closed contract.
    EXPECT_EQ(prompts.texts(), (QStringList{kConfirm, QStringLiteral("ปรับให้สิ้นสุดการจอง ใบสำคัญที่ : %1").arg(contractId)}));
    EXPECT_EQ(contractValue(contractId, "fg_book").toString(), QStringLiteral("0"));
    EXPECT_EQ(contractValue(contractId, "book_release").toString(), QStringLiteral("2024-01-10"));
    EXPECT_DOUBLE_EQ(contractValue(contractId, "cont_claim").toDouble(), 0);
    EXPECT_EQ(roomFlag("101"), QStringLiteral("0"));
    // In SQL || joins the two flags as text. B1 goes from "01" to "00" because its contract was
    // closed; B0 stays "01".
    EXPECT_EQ(value("SELECT fg_end || fg_clear FROM invoice WHERE inv_no = 'B1'").toString(), QStringLiteral("00"));
    EXPECT_EQ(value("SELECT fg_end || fg_clear FROM invoice WHERE inv_no = 'B0'").toString(), QStringLiteral("01"));
    EXPECT_EQ(contractValue(otherId, "fg_book").toString(), QStringLiteral("1"));
    EXPECT_EQ(roomFlag("103"), QStringLiteral("1"));
    // A closed contract can no longer be selected in the list.
    EXPECT_FALSE(w->selectContract(contractId));

    // The cancellation note of the closed contract came first.
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &note = sink.lastModel();
    EXPECT_EQ(note.pageCount(), 1);
    EXPECT_EQ(note.textOf("title"), QStringLiteral("ยกเลิกสัญญา - คืนเงินประกัน"));
    EXPECT_EQ(note.textOf("bookId"), QString::number(contractId));
    EXPECT_EQ(note.textOf("memName"), QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(note.textOf("custCard"), QStringLiteral("3100500123456"));
    EXPECT_EQ(note.textOf("roomName"), QStringLiteral("ห้อง 101"));
    // The note prints the deposit stored with the contract, 7000 from book_earn.
    EXPECT_EQ(note.textOf("deposit"), QStringLiteral("7000"));

    // The room can be contracted again at once.
    App.BookingMode = QStringLiteral("1");
    // Reaching Add mode for room 101 shows that the close really freed it; the mode is set first
    // because the window is opened under it.
    auto *opener = openWindow<Troom_booking>();
    ASSERT_NE(opener, nullptr);
    prompts.clear();
    opener->roomBox->setText(QStringLiteral("101"));
    opener->Button2Click();
    EXPECT_EQ(opener->mode(), Troom_booking::Mode::Add);
}

TEST_F(CloseRoomTest, DamageAmounts)
{
    struct Case { const char *typed; double stored; };
    // Text that is not a number is stored as 0 and does not stop the close.
    for (const Case &c : {Case{"1500", 1500}, Case{"abc", 0}}) {
        // The first round closes the contract, and a closed one cannot be selected, so contract
        // and room are made active again. The claim is emptied so that the 1500 of the first round
        // cannot be read in the second.
        exec("UPDATE h_booking_detail SET fg_book = '1', cont_claim = NULL WHERE book_id = :id", {{":id", contractId}});
        exec("UPDATE accessory SET fg_use = '1' WHERE accessory_no = '101'");
        auto *w = openPanel();
        ASSERT_NE(w, nullptr);
        w->conditionChoice->setCurrentIndex(1);
        EXPECT_FALSE(w->claimBox->isHidden());
        EXPECT_TRUE(App.ContractDamaged);
        // claimEntered is not called here: the close has to take the amount from the box even when
        // it was never confirmed.
        w->claimBox->setText(QLatin1String(c.typed));
        prompts.answer(true);
        w->Button15Click();
        EXPECT_DOUBLE_EQ(contractValue(contractId, "cont_claim").toDouble(), c.stored) << c.typed;
        EXPECT_EQ(contractValue(contractId, "fg_book").toString(), QStringLiteral("0"));
        closeAllWindows();
    }
}

TEST_F(CloseRoomTest, AnUnpaidBillOfTheRoomStopsTheCloseAfterTheNote)
{
    // The bill belongs to another contract id but to the same room, so the search for unpaid bills
    // has to go by room.
    storeBill("B9", "101", contractId - 50, "1");   // left by an earlier contract
    auto *w = openPanel();
    ASSERT_NE(w, nullptr);
    w->Button15Click();
    // The refusal is the only box, so the question was never asked. The note was already printed
    // by then, hence one job.
    EXPECT_EQ(prompts.texts(), QStringList{kUnpaid});
    EXPECT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(contractValue(contractId, "fg_book").toString(), QStringLiteral("1"));
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1"));
    // B1 belongs to the contract and would have been cleared by a close; its '1' shows that no
    // part of the write took place.
    EXPECT_EQ(value("SELECT fg_clear FROM invoice WHERE inv_no = 'B1'").toString(), QStringLiteral("1"));
}

TEST_F(CloseRoomTest, NoAtTheConfirmationChangesNothing)
{
    auto *w = openPanel();
    ASSERT_NE(w, nullptr);
    prompts.answer(false);
    w->Button15Click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ท่าน เลือกไม่ยกเลิกสัญญา..."));
    // The note comes out before the question, so a No still leaves one printed job.
    EXPECT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(contractValue(contractId, "fg_book").toString(), QStringLiteral("1"));
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1"));
}

TEST_F(CloseRoomTest, BackDoesNothing)
{
    auto *w = openPanel();
    ASSERT_NE(w, nullptr);
    w->closePanelBack();
    EXPECT_TRUE(w->Panel5->isHidden());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(sink.jobCount(), 0);
}

TEST_F(CloseRoomTest, AContractClosedElsewhereIsNotClosedAgain)
{
    auto *w = openPanel();
    ASSERT_NE(w, nullptr);
    auto other = openSecondConnection();
    // The panel is already open on the contract when the other connection ends it, so the window
    // has to read the state again and not rely on what it loaded.
    other->exec("UPDATE h_booking_detail SET fg_book = '0', book_release = '2024-01-09' WHERE book_id = :id", {{":id", contractId}});
    w->Button15Click();
    EXPECT_EQ(prompts.texts(), QStringList{kNotActive});
    // The other side's date stays; a second close would have replaced it with the fixed day,
    // 2024-01-10.
    EXPECT_EQ(contractValue(contractId, "book_release").toString(), QStringLiteral("2024-01-09"));
}

TEST_F(CloseRoomTest, StatesChangedDuringTheConfirmationAreTestedInsideTheWrite)
{
    useHookedPrompts();
    auto *w = openPanel();
    ASSERT_NE(w, nullptr);
    auto other = openSecondConnection();

    // Another workstation saves an unpaid bill while the question waits.
    hooked.onBox = [&](const QString &text) {
        // The test on the text keeps the hook to the question alone. Without it the refusal box
        // that follows would run the insert again.
        if (text == kConfirm)
            other->exec("INSERT INTO invoice (inv_no, accessory_no, book_id, fg_end) VALUES ('N1', '101', :id, '1')",
                        {{":id", contractId}});
    };
    hooked.answer(true);
    w->Button15Click();
    // The first look for unpaid bills had passed, or there would have been no question; N1 is
    // found only by the test made within the write.
    EXPECT_EQ(hooked.lastText(), kUnpaid);
    EXPECT_EQ(contractValue(contractId, "fg_book").toString(), QStringLiteral("1"));
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1"));

    // Another workstation ends the contract while the question waits.
    exec("DELETE FROM invoice WHERE inv_no = 'N1'");
    hooked.clear();
    hooked.onBox = [&](const QString &text) {
        if (text == kConfirm)
            other->exec("UPDATE h_booking_detail SET fg_book = '0' WHERE book_id = :id", {{":id", contractId}});
    };
    w->SpeedButton3Click();
    hooked.answer(true);
    w->Button15Click();
    EXPECT_EQ(hooked.lastText(), kNotActive);
    // The other connection set only fg_book, so a release date here could only have come from this
    // window's close.
    EXPECT_TRUE(contractValue(contractId, "book_release").isNull());
}

TEST_F(CloseRoomTest, TheEndMessageComesAfterTheCommit)
{
    useHookedPrompts();
    auto *w = openPanel();
    ASSERT_NE(w, nullptr);
    // The short wait is in force while the second connection is opened and the usual one is set
    // back at once. If the end message came up before the commit, the hook would fail quickly and
    // not sit out the long wait.
    Db::setBusyTimeout(50);
    auto other = openSecondConnection();
    Db::setBusyTimeout(5000);
    bool otherCouldWrite = false;
    hooked.onBox = [&](const QString &text) {
        if (text.startsWith(QStringLiteral("ปรับให้สิ้นสุดการจอง"))) {
            try {
                Transaction tx(*other);
                // Setting the name to itself changes no data but still needs the write lock, which
                // SQLite grants to one connection at a time. It succeeds only if the window has
                // already committed.
                other->exec("UPDATE accessory SET accessory_name = accessory_name WHERE accessory_no = '104'");
                tx.commit();
                otherCouldWrite = true;
            } catch (const DbError &) {
            }
        }
    };
    hooked.answer(true);
    w->Button15Click();
    EXPECT_TRUE(hooked.saw(QStringLiteral("ปรับให้สิ้นสุดการจอง ใบสำคัญที่ : %1").arg(contractId)));
    EXPECT_TRUE(otherCouldWrite);
}

TEST_F(CloseRoomTest, ALockHeldElsewhereIsReportedAndNothingWritten)
{
    // Set before the window opens as well, because here it is the window that has to wait for the
    // lock and give up.
    Db::setBusyTimeout(50);
    auto *w = openPanel();
    auto other = openSecondConnection();
    Db::setBusyTimeout(5000);
    ASSERT_NE(w, nullptr);
    {
        Transaction lock(*other);
        // The update takes the write lock and the open transaction keeps it to the end of the
        // block, so the close meets it after the question was answered with Yes.
        other->exec("UPDATE accessory SET accessory_name = accessory_name WHERE accessory_no = '104'");
        prompts.answer(true);
        w->Button15Click();
        EXPECT_EQ(prompts.lastText(), kLocked);
    }
    // Read after the block, once the other transaction is gone: contract and room are as they were
    // before the attempt.
    EXPECT_EQ(contractValue(contractId, "fg_book").toString(), QStringLiteral("1"));
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1"));
}

// Waiting cannot help a file nobody may write: the cause is said instead
// (the engine's read-only state of the window's connection stands in for
// a file whose mode forbids writing, which binds no superuser).
TEST_F(CloseRoomTest, AReadOnlyFileIsNamedInsteadOfTheLock)
{
    auto *w = openPanel();
    ASSERT_NE(w, nullptr);
    // Switched on only after the panel is open. Reading goes on working, so the close gets through
    // its checks and the question and fails at its first write.
    w->Database1.exec("PRAGMA query_only = ON");
    prompts.answer(true);
    w->Button15Click();
    EXPECT_NE(prompts.lastText(), kLocked);
    // Only the words for "read-only" are looked for, so the rest of the message may change without
    // breaking the test.
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("อ่านอย่างเดียว"))) << prompts.lastText().toStdString();
    EXPECT_EQ(contractValue(contractId, "fg_book").toString(), QStringLiteral("1"));
}

} // namespace
