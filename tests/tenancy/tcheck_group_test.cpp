/*
 * Checks the window for checking a group into several rooms: which rooms its box offers, how its
 * panels open and close, and that using it leaves the database file unchanged. Rooms and App
 * values are set before the command opens the window, since the box and the tax-dependent state
 * are read right after opening. The last test compares the file's bytes from before and after a
 * full round of clicks.
 */
#include "menu_fixture.h"
#include "platform/thai_date_edit.h"
#include "tenancy/tcheck_group.h"

#include <QApplication>

namespace {

using GroupCheckInTest = TenancyWindowTest;

// Copies the entries in display order, so a comparison checks the sorting as well as the content.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

TEST_F(GroupCheckInTest, TheRoomBoxListsTheFreeRoomsByOrderNumber)
{
    // Inserted out of order and with three different use flags, so both the filter and the sort
    // have something to do.
    exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use) VALUES"
         " (12, 'A', 'a', '0'), (3, 'B', 'b', '0'), (7, 'C', 'c', '1'), (5, 'D', 'd', '2'), (9, 'E', 'e', '0')");
    App.HaveVat = QStringLiteral("1");
    auto *w = fromMenu<Tcheck_group>("mmgroup");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " การเข้าพักแบบหลายห้อง");
    // The box shows order numbers, not room codes, and sorts them as numbers: as text, 12 would
    // come before 3.
    EXPECT_EQ(items(w->roomBox), (QStringList{"3", "9", "12"}));
    EXPECT_EQ(w->roomBox->currentIndex(), 0);
    // With HaveVat "1" the tag and PrintDocKind are 0; the next test sets "0" and expects 1 for
    // both.
    EXPECT_EQ(w->tag(), 0);
    EXPECT_EQ(App.PrintDocKind, 0);

    w->FillRooms(QStringLiteral("1"));
    EXPECT_EQ(items(w->roomBox), QStringList{"7"});
    w->FillRooms(QStringLiteral("x"));
    // The "x" filter takes flags 0 and 1 together, but room 5 with flag 2 stays out.
    EXPECT_EQ(items(w->roomBox), (QStringList{"3", "7", "9", "12"}));
}

TEST_F(GroupCheckInTest, WithoutFreeRoomsTheBoxStaysEmpty)
{
    exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use) VALUES (1, 'A', 'a', '1')");
    App.HaveVat = QStringLiteral("0");
    auto *w = fromMenu<Tcheck_group>("mmgroup");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->roomBox->count(), 0);
    EXPECT_EQ(w->roomBox->currentIndex(), -1);
    EXPECT_EQ(w->tag(), 1);
    EXPECT_EQ(App.PrintDocKind, 1);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(GroupCheckInTest, PanelsComeAndGoAndNothingReachesTheDatabase)
{
    exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use) VALUES (1, 'A', 'a', '0')");
    // The test's own connection is closed before the file is read, so that its pending work cannot
    // change the bytes later.
    db.close();
    const QByteArray before = readDataFile("data.abs");
    auto *w = fromMenu<Tcheck_group>("mmgroup");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->roomPanel->isHidden());
    EXPECT_TRUE(w->searchPanel->isHidden());

    // The panel opens from either button; one round leaves it by OK and the other by cancel, so
    // both ways out are covered.
    for (QPushButton *add : {w->addButton1, w->addButton2}) {
        add->click();
        EXPECT_FALSE(w->roomPanel->isHidden());
        (add == w->addButton1 ? w->roomOkButton : w->roomCancelButton)->click();
        EXPECT_TRUE(w->roomPanel->isHidden());
    }
    for (QPushButton *back : {w->searchOkButton, w->searchCancelButton}) {
        w->searchButton->click();
        EXPECT_FALSE(w->searchPanel->isHidden());
        back->click();
        EXPECT_TRUE(w->searchPanel->isHidden());
    }

    w->custNoBox->setText("0000001");
    w->custNameBox->setText("ลูกค้ากลุ่ม");
    w->telBox->setText("081");
    w->fromDate->setDate(QDate(2024, 1, 1));
    // None of these buttons may close the window, show a prompt or write the typed values.
    for (QPushButton *b : {w->startButton, w->printButton, w->addButton3, w->quitButton2, w->quitButton3, w->quitButton4})
        b->click();
    EXPECT_EQ(WindowHost::find<Tcheck_group>(), w) << "only the command panel's เลิก closes";
    EXPECT_TRUE(prompts.texts().isEmpty());

    w->quitButton1->click();
    // Deferred deletions wait for the event loop, which does not run here, so they are delivered
    // by hand before looking for the window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowHost::find<Tcheck_group>(), nullptr);
    EXPECT_EQ(readDataFile("data.abs"), before);
}

}  // namespace
