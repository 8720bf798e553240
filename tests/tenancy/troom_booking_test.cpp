/*
 * Takes the room contract window through its open mode ("1") and close mode ("0") and checks
 * lists, prompts and stored rows. In open mode, startAdd or selectContract followed by
 * Button1Click leads to the entry page TabSheet2, and Button5Click checks and stores the entry. A
 * successful save returns to the list on TabSheet1; a bad number or a declined overlap question
 * keeps the entry page. A contract's fg_book and its room's fg_use have to change together, so
 * tests look at both. Replies to questions are set with prompts.answer before the click that asks.
 */
#include "booking_fixture.h"

#include "platform/thai_date_edit.h"

#include <QTest>

namespace {

const QString kRoomTaken = QStringLiteral("ห้องนี้ทำสัญญาอยู่แล้วก่อน...");
const QString kOverlap = QStringLiteral("ห้องพักไม่ว่าง  มีการจองในวันที่กำหนดนี้อยู่แล้ว... ต้องการบันทึกข้อมูลหรือไม่ ");
const QString kSaveFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้....ลองอีกครั้ง");
// Checked with EXPECT_EQ against the last prompt, so the double space and the space at the end
// count.
const QString kUnpaid = QStringLiteral("มีบิลที่ยังไม่ได้ชำระเงิน  ไม่สามารถยกเลิกสัญญา - ปิดการใช้งานห้องพักนี้ได้ ... ");

TEST_F(BookingTest, OpenModeListsActiveContractsByRoom)
{
    // Stored in the order 103, 101, 102, so the expected 102 before 103 can only come from sorting
    // by room. Room 101 drops out because its contract is ended.
    storeContract("103", QDate(2024, 1, 1), QDate(2024, 6, 30));
    const qint64 ended = storeContract("101", QDate(2023, 1, 1), QDate(2023, 6, 30));
    exec("UPDATE h_booking_detail SET fg_book = '0' WHERE book_id = :id", {{":id", ended}});
    storeContract("102", QDate(2024, 1, 1), QDate(2024, 12, 31), "0000007");

    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" เปิดการใช้งานห้องพัก"));
    EXPECT_EQ(w->bookingOpenMode(), 1);
    EXPECT_EQ(App.BookingOpenMode, 1);
    EXPECT_FALSE(w->Button2->isHidden());
    EXPECT_TRUE(w->SpeedButton3->isHidden());
    EXPECT_FALSE(w->noteButton->isHidden());
    EXPECT_EQ(w->noteButton->text(), QStringLiteral("พิมพ์ใบสัญญา - รับเงินประกัน"));
    EXPECT_TRUE(w->roomBox->isHidden());
    EXPECT_EQ(w->sortChoice->currentText(), QStringLiteral("เลขห้อง"));
    ASSERT_EQ(w->listModel->rowCount(), 2);
    EXPECT_EQ(w->listModel->index(0, 2).data().toString(), QStringLiteral("102"));
    EXPECT_EQ(w->listModel->index(1, 3).data().toString(), QStringLiteral("ห้องมุม"));
    EXPECT_EQ(w->listModel->index(1, 4).data().toString(), QStringLiteral("3,500.00"));
    EXPECT_EQ(w->listModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("เลขสัญญา"));
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_EQ(w->remarkView->toPlainText(), QStringLiteral("หมายเหตุ"));

    // One room only.
    w->displayChoice->setCurrentIndex(1);
    // Switching to one room while the box is still empty matches no contract, and with no row
    // there is nothing to edit, so Button1 goes off.
    EXPECT_FALSE(w->roomBox->isHidden());
    EXPECT_EQ(w->listModel->rowCount(), 0);
    EXPECT_FALSE(w->Button1->isEnabled());
    w->roomBox->setText(QStringLiteral("103"));
    // The list is rebuilt here for the room just typed.
    w->ShowContracts();
    EXPECT_EQ(w->listModel->rowCount(), 1);
}

TEST_F(BookingTest, CloseModeShowsOnlyTheCloseCommand)
{
    auto *w = open("0");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ปิดการใช้งานห้องพัก"));
    EXPECT_EQ(w->bookingOpenMode(), 0);
    EXPECT_TRUE(w->Button2->isHidden());
    EXPECT_TRUE(w->Button1->isHidden());
    EXPECT_TRUE(w->Button3->isHidden());
    EXPECT_TRUE(w->noteButton->isHidden());
    EXPECT_TRUE(w->freeRoomsButton->isHidden());
    EXPECT_FALSE(w->SpeedButton3->isHidden());
    // The button is hidden in this mode, yet its text still changes with the mode.
    EXPECT_EQ(w->noteButton->text(), QStringLiteral("พิมพ์ใบเลิกสัญญา - คืนเงินประกัน"));
    EXPECT_TRUE(w->Panel5->isHidden());
}

TEST_F(BookingTest, FreeRoomPageOffersOnlyFreeRooms)
{
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    w->showFreeRooms();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tab_blank);
    ASSERT_EQ(w->freeModel->rowCount(), 2);   // not the occupied 102, not the excluded 104
    EXPECT_EQ(w->freeModel->index(1, 1).data().toString(), QStringLiteral("103"));
    // The first free room is already chosen when the page opens, before any click.
    EXPECT_EQ(w->freeLabel->text(), QStringLiteral("ห้องพักเลขที่   101  พร้อมทำสัญญาเข้าใช้งาน..."));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the grid
    // itself.
    QTest::mouseClick(w->freeGrid->viewport(), Qt::LeftButton, {},
                      w->freeGrid->visualRect(w->freeModel->index(1, 1)).center());
    EXPECT_EQ(w->freeLabel->text(), QStringLiteral("ห้องพักเลขที่   103  พร้อมทำสัญญาเข้าใช้งาน..."));
    w->useFreeRoom();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(w->roomBox->text(), QStringLiteral("103"));
    // Room 103 arrives with a single price, whereas the search page brings five for room 101.
    EXPECT_EQ(w->priceBox->count(), 1);
    EXPECT_EQ(w->priceBox->currentText(), QStringLiteral("4500"));
}

TEST_F(BookingTest, RoomSearchFindsByNamePrefixAndTakesAllPrices)
{
    storeContract("101", QDate(2024, 1, 1), QDate(2024, 1, 31));
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    w->displayChoice->setCurrentIndex(1);
    w->showRoomSearch();
    EXPECT_EQ(w->findModel->rowCount(), 4);   // every room, any use flag
    // The search completes the box: the typed beginning is replaced by the full name of the room
    // found.
    w->findNameBox->setText(QStringLiteral("ห้องม"));
    w->findRoomByName();
    EXPECT_EQ(w->findNameBox->text(), QStringLiteral("ห้องมุม"));
    // Rooms 101 and 104 both begin this way; the expected result is 101.
    w->findNameBox->setText(QStringLiteral("ห้อง 1"));
    w->findRoomByName();
    EXPECT_EQ(w->findNameBox->text(), QStringLiteral("ห้อง 101"));
    w->useFoundRoom();
    EXPECT_EQ(w->roomBox->text(), QStringLiteral("101"));
    EXPECT_EQ(w->priceBox->count(), 5);
    // Item 4 is the fifth price, counting from 0. The first one, 3500, is the one preselected.
    EXPECT_EQ(w->priceBox->itemText(4), QStringLiteral("3900"));
    EXPECT_EQ(w->priceBox->currentText(), QStringLiteral("3500"));
    EXPECT_EQ(w->listModel->rowCount(), 1);   // rebuilt for the room
}

TEST_F(BookingTest, AddIsRefusedForAnOccupiedOrUnknownRoomButNotForAnExcludedOne)
{
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    // An occupied room and a room that does not exist get the same message, and in both cases the
    // window stays on the list.
    for (const char *room : {"102", "999"}) {
        prompts.clear();
        w->roomBox->setText(QLatin1String(room));
        w->Button2Click();
        EXPECT_EQ(prompts.lastText(), kRoomTaken) << room;
        EXPECT_EQ(w->mode(), Troom_booking::Mode::Browse);
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    }
    prompts.clear();
    // Room 104 is missing from the free room page, but typing its number is enough to start a
    // contract.
    w->roomBox->setText(QStringLiteral("104"));
    w->Button2Click();
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(w->mode(), Troom_booking::Mode::Add);
    // A new entry shows AUTO in place of a tenant number; the number itself is given at the save.
    EXPECT_EQ(w->tenantCodeBox->text(), QStringLiteral("AUTO"));
    EXPECT_EQ(w->roomNameBox->text(), QStringLiteral("ห้อง 104"));
    EXPECT_EQ(w->stateChoice->currentText(), QStringLiteral("1 = จอง"));
    EXPECT_EQ(w->depositBox->text(), QStringLiteral("0"));
    EXPECT_EQ(w->creditTermBox->currentText(), QStringLiteral("สด"));
    EXPECT_EQ(w->startDate->date(), QDate(2024, 1, 10));
}

TEST_F(BookingTest, AddWithANewTenantMakesTheCustomerAndOccupiesTheRoom)
{
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    startAdd(w, QStringLiteral("101"));
    setPeriod(w, QDate(2024, 2, 1), QDate(2025, 1, 31));
    w->creditTermBox->setCurrentText(QStringLiteral("1 ด."));
    w->Button5Click();

    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(w->mode(), Troom_booking::Mode::Browse);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1"));
    ASSERT_EQ(rowCount("h_booking_detail"), 1);
    const qint64 id = value("SELECT book_id FROM h_booking_detail").toLongLong();
    // One above 0000042, the seeded tenant number, and padded to seven digits like it.
    EXPECT_EQ(contractValue(id, "mem_no").toString(), QStringLiteral("0000043"));
    EXPECT_EQ(contractValue(id, "book_beg").toString(), QStringLiteral("2024-02-01"));
    // tbook_end is the Thai form of the date, day first and with the Buddhist year: 2025 + 543 =
    // 2568. The plain column book_beg keeps the ISO form.
    EXPECT_EQ(contractValue(id, "tbook_end").toString(), QStringLiteral("31/01/2568"));
    EXPECT_DOUBLE_EQ(contractValue(id, "room_tax").toDouble(), 7);
    EXPECT_DOUBLE_EQ(contractValue(id, "book_earn").toDouble(), 7000);
    EXPECT_DOUBLE_EQ(contractValue(id, "mem_com").toDouble(), 0);
    EXPECT_EQ(contractValue(id, "fg_book").toString(), QStringLiteral("1"));
    EXPECT_EQ(contractValue(id, "mem_cre").toString(), QStringLiteral("1 ด."));
    // The release date stays NULL while the contract runs; ending the contract fills it.
    EXPECT_TRUE(contractValue(id, "book_release").isNull());
    // The new customer row takes the credit term chosen for the contract, so both tables hold the
    // same text.
    EXPECT_EQ(value("SELECT cust_name || '|' || cust_group || '|' || cust_disc || '|' || cust_cre || '|' || cust_tel"
                    " FROM customer WHERE cust_no = '0000043'").toString(),
              QStringLiteral("ผู้เช่าใหม่|B|0.0|1 ด.|081"));
    EXPECT_EQ(w->listModel->rowCount(), 1);
}

TEST_F(BookingTest, WithoutVatTheContractStoresNoTaxRate)
{
    // Set before the window opens. With the fixture's own setting the same room stores a rate of
    // 7.
    App.HaveVat = QStringLiteral("0");
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    startAdd(w, QStringLiteral("101"));
    w->Button5Click();
    EXPECT_DOUBLE_EQ(value("SELECT room_tax FROM h_booking_detail").toDouble(), 0);
}

TEST_F(BookingTest, APickedTenantKeepsItsRowAndGivesItsCommission)
{
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    startAdd(w, QStringLiteral("101"));
    w->openTenantPick();
    // The save bar is away while a tenant is being picked and returns with takeTenant, so a save
    // cannot be clicked halfway through the choice.
    EXPECT_TRUE(w->saveBar->isHidden());
    EXPECT_FALSE(w->Panel2->isHidden());
    w->customerSearchBox->setText(QStringLiteral("สม"));
    w->findTenantByName();
    EXPECT_EQ(w->customerSearchBox->text(), QStringLiteral("สมชาย ใจดี"));
    w->takeTenant();
    EXPECT_FALSE(w->saveBar->isHidden());
    EXPECT_EQ(w->tenantCodeBox->text(), QStringLiteral("0000042"));
    EXPECT_EQ(w->creditTermBox->currentText(), QStringLiteral("30 ว."));
    EXPECT_DOUBLE_EQ(w->tenantCommission(), 2.5);
    // The retyped name belongs to this contract alone: mem_name takes it, while the customer row
    // keeps its cust_name and no third customer appears.
    w->tenantNameBox->setText(QStringLiteral("ชื่อที่พิมพ์ใหม่"));
    w->Button5Click();

    EXPECT_EQ(rowCount("customer"), 2);
    EXPECT_EQ(value("SELECT cust_name FROM customer WHERE cust_no = '0000042'").toString(), QStringLiteral("สมชาย ใจดี"));
    const qint64 id = value("SELECT book_id FROM h_booking_detail").toLongLong();
    EXPECT_EQ(contractValue(id, "mem_no").toString(), QStringLiteral("0000042"));
    EXPECT_EQ(contractValue(id, "mem_name").toString(), QStringLiteral("ชื่อที่พิมพ์ใหม่"));
    EXPECT_DOUBLE_EQ(contractValue(id, "mem_com").toDouble(), 2.5);

    // An edit writes no commission.
    ASSERT_TRUE(w->selectContract(id));
    w->Button1Click();
    EXPECT_EQ(w->tenantNameBox->text(), QStringLiteral("ชื่อที่พิมพ์ใหม่"));
    EXPECT_EQ(w->priceBox->currentText(), QStringLiteral("3500"));
    w->Button5Click();   // the contract finds itself: no question
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
    // The 2.5 stored by the add is replaced by 0; the edit does not leave the old value standing.
    EXPECT_DOUBLE_EQ(contractValue(id, "mem_com").toDouble(), 0);
}

TEST_F(BookingTest, OverlapQuestionForEveryMeetingPeriodOfTheRoom)
{
    // An active contract of January whose room was freed meanwhile.
    storeContract("101", QDate(2024, 1, 1), QDate(2024, 1, 31));
    struct Case { QDate from, to; bool asked; };
    // The stored contract runs from 1 to 31 January. The question comes when the new start is no
    // later than 1 February and the new end is no earlier than 1 January. The margin of one day
    // exists only after the contract: a start on 1 February asks, but an end on 31 December does
    // not.
    const Case cases[] = {
        {QDate(2024, 1, 15), QDate(2024, 2, 15), true},     // start inside
        {QDate(2023, 12, 20), QDate(2024, 1, 10), true},    // end inside
        {QDate(2024, 2, 1), QDate(2024, 2, 28), true},      // the day after the end counts
        {QDate(2024, 2, 2), QDate(2024, 2, 28), false},
        {QDate(2023, 12, 20), QDate(2024, 2, 15), true},    // encloses it
        {QDate(2023, 12, 1), QDate(2023, 12, 31), false},   // ends the day before
    };
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    for (const Case &c : cases) {
        prompts.clear();
        // A round that stores its contract marks the room as occupied, and startAdd would then be
        // refused in the next one.
        exec("UPDATE accessory SET fg_use = '0' WHERE accessory_no = '101'");
        startAdd(w, QStringLiteral("101"));
        setPeriod(w, c.from, c.to);
        if (c.asked)
            prompts.answer(false);
        w->Button5Click();
        EXPECT_EQ(prompts.saw(kOverlap), c.asked) << c.from.toString().toStdString();
        if (c.asked) {
            // No: nothing written, the entry page and its data stay.
            EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
            EXPECT_EQ(w->tenantNameBox->text(), QStringLiteral("ผู้เช่าใหม่"));
            EXPECT_EQ(rowCount("h_booking_detail"), 1);
            // Declining left the entry page open; it has to be closed before the next round can
            // start an add.
            w->cancelEntry();
        } else {
            EXPECT_EQ(rowCount("h_booking_detail"), 2);
            // Keeps the January contract, which has the lowest id. If the February one stored by
            // the fourth round stayed, the later rounds would be compared with it as well.
            exec("DELETE FROM h_booking_detail WHERE book_id <> (SELECT min(book_id) FROM h_booking_detail)");
        }
    }
    // Yes stores it.
    prompts.clear();
    exec("UPDATE accessory SET fg_use = '0' WHERE accessory_no = '101'");
    startAdd(w, QStringLiteral("101"));
    setPeriod(w, QDate(2024, 1, 20), QDate(2024, 3, 1));
    prompts.answer(true);
    w->Button5Click();
    // The January contract and the one accepted despite the overlap.
    EXPECT_EQ(rowCount("h_booking_detail"), 2);
}

TEST_F(BookingTest, AnotherRoomOrAnEndedContractIsNoOverlap)
{
    storeContract("103", QDate(2024, 1, 1), QDate(2024, 1, 31));
    const qint64 ended = storeContract("101", QDate(2024, 1, 1), QDate(2024, 1, 31));
    exec("UPDATE h_booking_detail SET fg_book = '0' WHERE book_id = :id", {{":id", ended}});
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    startAdd(w, QStringLiteral("101"));
    // Lies inside the January period of both stored contracts, so only the other room number and
    // the ended state can keep the question away.
    setPeriod(w, QDate(2024, 1, 5), QDate(2024, 1, 20));
    w->Button5Click();
    EXPECT_FALSE(prompts.saw(kOverlap));
    EXPECT_EQ(rowCount("h_booking_detail"), 3);
}

TEST_F(BookingTest, EditingFindsOtherContractsButNotItself)
{
    const qint64 mine = storeContract("101", QDate(2024, 1, 1), QDate(2024, 1, 31));
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->selectContract(mine));
    w->Button1Click();
    // The new period covers most of the contract's own stored one, so a check that did not leave
    // out the edited contract would ask here.
    setPeriod(w, QDate(2024, 1, 5), QDate(2024, 2, 29));
    w->Button5Click();
    EXPECT_FALSE(prompts.saw(kOverlap));
    EXPECT_EQ(contractValue(mine, "book_end").toString(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(contractValue(mine, "tbook_end").toString(), QStringLiteral("29/02/2567"));

    storeContract("101", QDate(2024, 3, 1), QDate(2024, 3, 31));
    // The March contract was written directly to the table, so the list is reloaded before
    // selecting again.
    w->ShowContracts();
    ASSERT_TRUE(w->selectContract(mine));
    w->Button1Click();
    // The new end, 5 March, falls in the other contract, which starts on 1 March.
    setPeriod(w, QDate(2024, 1, 5), QDate(2024, 3, 5));
    prompts.answer(false);
    w->Button5Click();
    EXPECT_TRUE(prompts.saw(kOverlap));
    // The answer was no, so the end date is still the one from the first edit.
    EXPECT_EQ(contractValue(mine, "book_end").toString(), QStringLiteral("2024-02-29"));
}

TEST_F(BookingTest, ABadPriceOrDepositIsAMessageOnTheEntryPage)
{
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    // Not finite is no number either: a NaN would be stored as no price, an
    // infinite deposit as inf.
    const struct { const char *field, *text; } cases[] = {
        {"price", "35oo"}, {"deposit", "abc"}, {"price", "nan"}, {"deposit", "inf"}, {"deposit", "-inf"}, {"price", "1e400"}};
    for (const auto &[field, text] : cases) {
        SCOPED_TRACE(text);
        prompts.clear();
        startAdd(w, QStringLiteral("101"));
        if (QLatin1String(field) == QLatin1String("price"))
            w->priceBox->setEditText(QLatin1String(text));
        else
            w->depositBox->setText(QLatin1String(text));
        w->Button5Click();
        EXPECT_EQ(prompts.lastText(), QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")) << field;
        // A bad number keeps the add going so that it can be corrected, unlike a failed write,
        // which goes back to the list.
        EXPECT_EQ(w->mode(), Troom_booking::Mode::Add);
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
        EXPECT_EQ(w->tenantNameBox->text(), QStringLiteral("ผู้เช่าใหม่"));
        EXPECT_EQ(rowCount("h_booking_detail"), 0);
        EXPECT_EQ(roomFlag("101"), QStringLiteral("0"));
        w->cancelEntry();
    }
    // Group separators are accepted.
    startAdd(w, QStringLiteral("101"));
    w->priceBox->setEditText(QStringLiteral("3,500.50"));
    w->Button5Click();
    EXPECT_DOUBLE_EQ(value("SELECT room_price FROM h_booking_detail").toDouble(), 3500.5);
}

TEST_F(BookingTest, AFailedWriteReturnsToTheListWithNothingStored)
{
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    startAdd(w, QStringLiteral("101"));
    // The trigger is put in place after the entry has begun, so the failure strikes the insert of
    // the contract during the save itself.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON h_booking_detail BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    w->Button5Click();
    EXPECT_EQ(prompts.lastText(), kSaveFailed);
    EXPECT_EQ(w->mode(), Troom_booking::Mode::Browse);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    // The new tenant and the room's flag belong to the same save. With the contract refused,
    // neither may remain: the room is still free and there are still two customers.
    EXPECT_EQ(roomFlag("101"), QStringLiteral("0"));
    EXPECT_EQ(rowCount("customer"), 2);
}

TEST_F(BookingTest, TheRoomTakenByAnotherWorkstationMeanwhileIsRefusedAtTheSave)
{
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    startAdd(w, QStringLiteral("101"));
    auto other = openSecondConnection();
    // The room was free when the entry began, so only a second look at its flag during the save
    // can notice this change.
    other->exec("UPDATE accessory SET fg_use = '1' WHERE accessory_no = '101'");
    w->Button5Click();
    EXPECT_EQ(prompts.lastText(), kRoomTaken);
    EXPECT_EQ(rowCount("h_booking_detail"), 0);
    EXPECT_EQ(rowCount("customer"), 2);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
}

TEST_F(BookingTest, EditingToNotBookedEndsTheContractLikeAClose)
{
    const qint64 id = storeContract("101", QDate(2024, 1, 1), QDate(2024, 12, 31));
    exec("UPDATE accessory SET fg_use = '1' WHERE accessory_no = '101'");
    // The last argument marks the bill as unpaid; setting fg_end to 0 further down is what lets
    // the ending through.
    storeBill("B1", "101", id, "1");
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->selectContract(id));
    w->Button1Click();
    // The first choice is the not booked state.
    w->stateChoice->setCurrentIndex(0);
    w->Button5Click();
    EXPECT_EQ(prompts.lastText(), kUnpaid);
    EXPECT_EQ(contractValue(id, "fg_book").toString(), QStringLiteral("1"));

    exec("UPDATE invoice SET fg_end = '0'");
    prompts.clear();
    ASSERT_TRUE(w->selectContract(id));
    w->Button1Click();
    w->stateChoice->setCurrentIndex(0);
    w->Button5Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(contractValue(id, "fg_book").toString(), QStringLiteral("0"));
    // The release date is the day of the edit, not the contract's planned end of 31 December.
    EXPECT_EQ(contractValue(id, "book_release").toString(), QStringLiteral("2024-01-10"));
    EXPECT_EQ(roomFlag("101"), QStringLiteral("0"));
    EXPECT_EQ(value("SELECT fg_clear FROM invoice").toString(), QStringLiteral("0"));
    EXPECT_EQ(w->listModel->rowCount(), 0);
}

TEST_F(BookingTest, AnEditKeepsAPriceAndDepositOfManyDigits)
{
    const qint64 id = storeContract("101", QDate(2024, 1, 1), QDate(2024, 12, 31));
    // Both values need 17 significant digits; 0.1 + 0.2, for instance, is stored as
    // 0.30000000000000004. They pass through the text boxes on the way back, so a shorter format
    // there would alter them even though nobody typed anything.
    exec("UPDATE h_booking_detail SET room_price = 3333.3333333333335, book_earn = 0.1 + 0.2 WHERE book_id = :id",
         {{":id", id}});
    const double price = contractValue(id, "room_price").toDouble();
    const double deposit = contractValue(id, "book_earn").toDouble();
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->selectContract(id));
    w->Button1Click();
    w->Button5Click();
    // An exact comparison on purpose: EXPECT_DOUBLE_EQ tolerates a few units in the last place and
    // would hide a lost final digit.
    EXPECT_EQ(contractValue(id, "room_price").toDouble(), price);
    EXPECT_EQ(contractValue(id, "book_earn").toDouble(), deposit);
}

TEST_F(BookingTest, AnEditOfAContractEndedElsewhereIsRefused)
{
    const qint64 id = storeContract("101", QDate(2024, 1, 1), QDate(2024, 12, 31));
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->selectContract(id));
    w->Button1Click();
    auto other = openSecondConnection();
    // Ends the contract after its data was loaded into the entry page, so the window still
    // believes it is active.
    other->exec("UPDATE h_booking_detail SET fg_book = '0'");
    w->refBox->setText(QStringLiteral("changed"));
    w->Button5Click();
    EXPECT_EQ(prompts.lastText(), kSaveFailed);
    // The save must neither revive the contract nor store the changed reference; REF is the text
    // it had before.
    EXPECT_EQ(contractValue(id, "fg_book").toString(), QStringLiteral("0"));
    EXPECT_EQ(contractValue(id, "cont_ref").toString(), QStringLiteral("REF"));
}

TEST_F(BookingTest, DeleteAsksFreesTheRoomAndRefusesContractsWithBills)
{
    const qint64 id = storeContract("101", QDate(2024, 1, 1), QDate(2024, 12, 31));
    exec("UPDATE accessory SET fg_use = '1' WHERE accessory_no = '101'");
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->selectContract(id));

    // Declining is itself answered with a notice, which is why the last prompt is not the
    // question.
    prompts.answer(false);
    w->Button3Click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ไม่ทำรายการลบข้อมูล ..."));
    EXPECT_EQ(rowCount("h_booking_detail"), 1);

    // This bill is already paid and still prevents the deletion, whereas ending a contract is
    // stopped only by an unpaid one.
    storeBill("B1", "101", id, "0");
    prompts.answer(true);
    w->Button3Click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("มีบิลที่อ้างถึงสัญญานี้อยู่ ไม่สามารถลบสัญญานี้ได้ ..."));
    EXPECT_EQ(rowCount("h_booking_detail"), 1);
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1"));

    exec("DELETE FROM invoice");
    storeBill("B2", "101", 0, "1");   // an unpaid bill of no contract does not stop it
    prompts.clear();
    prompts.answer(true);
    ASSERT_TRUE(w->selectContract(id));
    w->Button3Click();
    // Comparing the whole list proves that the question was the only prompt and that no refusal
    // followed it.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("ตรวจว่าห้องนี้ยังมีการใช้งานอยู่หรือไม่ ? ....   ต้องการลบข้อมูลนี้ ?")});
    EXPECT_EQ(rowCount("h_booking_detail"), 0);
    EXPECT_EQ(roomFlag("101"), QStringLiteral("0"));
    EXPECT_EQ(w->listModel->rowCount(), 0);
    // With the list empty there is no contract left to delete.
    EXPECT_FALSE(w->Button3->isEnabled());
}

TEST_F(BookingTest, EnterMovesAlongTheEntryPageAndTheStartDateLeadsTheEnd)
{
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    startAdd(w, QStringLiteral("101"));
    w->show();
    // focusWidget reports a widget only while its window is active, so the window is shown and
    // activated before any key is sent.
    QApplication::setActiveWindow(w->window());
    w->refBox->setFocus();
    QTest::keyClick(w->refBox, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->tenantNameBox);
    // The key goes straight to the box named here, so the steps are checked one by one without
    // walking through the whole page.
    QTest::keyClick(w->emailBox, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->unitBox);
    QTest::keyClick(w->depositBox, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Button5);

    w->startDate->setDate(QDate(2024, 3, 3));
    w->endDate->setDate(QDate(2024, 1, 1));
    // The end stood at 1 January, before the start. A key in the start box brings it to 3 March,
    // the start date set above.
    QTest::keyClick(w->startDate, Qt::Key_Up);
    EXPECT_EQ(w->endDate->date(), QDate(2024, 3, 3));
}

TEST_F(BookingTest, HelpOpensTheVideoOfTheMode)
{
    auto *w = open("0");
    ASSERT_NE(w, nullptr);
    w->helpClick();
    // ASSERT stops the test if nothing was recorded, since the next line reads element 0.
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0], QStringLiteral("help_video/room_close.mp4"));
}

} // namespace
