/*
 * Exercises the room register window against three seeded rooms and checks both its widgets and
 * the accessory rows it leaves behind. A test opens the window, moves to a room with nextRow or
 * goTo, starts an edit with SpeedButton3Click or its button, fills the boxes and saves with
 * Button8Click. The outcome is read from RegisterMode, the recorded prompts, and roomText or
 * rowCount. A refused save leaves the edit open, so cancelClick has to come before the next move.
 * List positions follow acc_index, which puts B01 at row 0, A01 at row 1 and C01 at row 2.
 */
#include "harness/db_worker_process.h"
#include "harness/window_test.h"
#include "platform/list_grid.h"
#include "tenancy/tref_accessory.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStackedWidget>
#include <QTableView>

namespace {

class RoomRegisterTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Codes out of their order numbers, so that the list order shows.
        exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use, acc_price1, acc_price2, acc_price3,"
             " acc_price4, acc_price5, tax_rate) VALUES"
             " (2, 'A01', 'ห้อง A01', '0', 3000, 1, 2, 3, 4, 7),"
             " (1, 'B01', 'ห้อง B01', '1', 3500.5, 0, 0, 0, 0, 0),"
             " (3, 'C01', 'ห้อง C01', '2', 4000, 0, 0, 0, 0, 7)");
    }
    // The columns text is pasted into the statement, so it may be any SQL expression, while the
    // room code is bound. Joining columns with || checks several of them in one comparison, but
    // one NULL among them makes the whole result NULL.
    QString roomText(const char *code, const char *columns)
    {
        return value(QStringLiteral("SELECT %1 FROM accessory WHERE accessory_no = :c").arg(QLatin1String(columns)),
                     {{":c", QLatin1String(code)}})
            .toString();
    }
    // ASSERT_GE leaves only this function when the room is missing; the calling test carries on
    // with whatever row was current.
    void goTo(TRef_Accessory *w, const char *code)
    {
        const int row = w->findRow(QStringLiteral("accessory_no"), QLatin1String(code), false);
        ASSERT_GE(row, 0) << code;
        w->setCurrentRow(row);
    }
};

TEST_F(RoomRegisterTest, ShowsTheFirstRoomByOrderNumber)
{
    auto *w = openWindow<TRef_Accessory>();
    // ASSERT rather than EXPECT, because the checks below dereference w.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ห้องพัก"));
    EXPECT_EQ(w->codeEdit->text(), QStringLiteral("B01"));
    EXPECT_EQ(w->priceEdit->text(), QStringLiteral("3500.5"));
    EXPECT_EQ(w->taxEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(w->indexLabel->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->codeEdit->isReadOnly());
    EXPECT_TRUE(w->addButton->isHidden());
    EXPECT_TRUE(w->deleteButton->isHidden());
    w->nextRow();
    EXPECT_EQ(w->codeEdit->text(), QStringLiteral("A01"));
    EXPECT_EQ(w->tableCodeEdit->text(), QStringLiteral("A01"));
    // No photo: the stand-in and the label.
    EXPECT_EQ(w->photoLabel->text(), QStringLiteral("ไม่พบรูป ..."));
}

TEST_F(RoomRegisterTest, ThePhotoOfTheRoomIsShownFromThePictureFolder)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // The picture must exist before the window opens: B01 is the first row, and the test makes no
    // move that would look for the photo again.
    ASSERT_TRUE(img.save(dataFile(QStringLiteral("picture/B01.jpg")), "JPG"));
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->photoLabel->text(), QStringLiteral("B01.jpg"));
    EXPECT_FALSE(w->photo->pixmap().isNull());
}

TEST_F(RoomRegisterTest, PhotosAreFoundInAnyLetterCase)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(dataFile(QStringLiteral("picture/B01.JPG")), "JPG"));
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(dataFile(QStringLiteral("picture/TEMP.JPG")), "JPG"));
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);
    // The label gives the name with a small .jpg although the file on disk is B01.JPG, so it does
    // not echo the file's own spelling.
    EXPECT_EQ(w->photoLabel->text(), QStringLiteral("B01.jpg"));
    // JPEG is lossy, so the test asks for a strong blue in the middle of the picture instead of
    // exactly 255.
    EXPECT_GT(w->photo->pixmap().toImage().pixelColor(4, 4).blue(), 200);
    w->nextRow();   // A01 has no photo: the stand-in, spelled in capitals
    EXPECT_EQ(w->photoLabel->text(), QStringLiteral("ไม่พบรูป ..."));
    ASSERT_FALSE(w->photo->pixmap().isNull());
    EXPECT_GT(w->photo->pixmap().toImage().pixelColor(4, 4).red(), 200);
}

TEST_F(RoomRegisterTest, EditSavesOnlyItsFourColumns)
{
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);
    w->nextRow();   // A01
    clickButton(w, QStringLiteral("แ&ก้ไข"));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
    EXPECT_FALSE(w->codeEdit->isReadOnly());
    // Searching is off during an edit; a click in the search grid would make another room current.
    EXPECT_FALSE(w->findButton->isEnabled());
    // A contract on another workstation occupies the room meanwhile.
    exec("UPDATE accessory SET fg_use = '1' WHERE accessory_no = 'A01'");
    w->codeEdit->setText(QStringLiteral("A02"));
    w->nameEdit->setText(QStringLiteral("ห้องใหม่"));
    w->priceEdit->setText(QStringLiteral("3200"));
    w->taxEdit->setText(QStringLiteral("10"));
    w->Button8Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
    // Code, name, price and tax come from the boxes. The order number 2 and the prices 1.0 and 4.0
    // are still the seeded ones, and fg_use is the 1 written during the edit, so the save did not
    // put back the 0 the room had when the edit began.
    EXPECT_EQ(roomText("A02", "acc_index || '|' || accessory_name || '|' || fg_use || '|' || acc_price1 || '|' ||"
                              " acc_price2 || '|' || acc_price5 || '|' || tax_rate"),
              QStringLiteral("2|ห้องใหม่|1|3200.0|1.0|4.0|10.0"));
    EXPECT_EQ(rowCount("accessory", "accessory_no = 'A01'"), 0);
    EXPECT_EQ(w->codeEdit->text(), QStringLiteral("A02"));
    // Rows count from 0, and A02 keeps acc_index 2, hence row 1.
    EXPECT_EQ(w->currentRow(), 1);   // back at its place in the order
    EXPECT_TRUE(w->codeEdit->isReadOnly());
}

TEST_F(RoomRegisterTest, RefusalsLeaveTheRoomAsItWas)
{
    // Even a booking row with fg_book 0 ties C01 to its code; the last case below relies on it.
    exec("INSERT INTO h_booking_detail (room_no, fg_book) VALUES ('C01', '0')");
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);

    const QString notANumber = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    const QString controlCharacter = QStringLiteral("รหัสมีอักขระที่ใช้ไม่ได้ (เช่น ขึ้นบรรทัดใหม่) กรุณาแก้ไข");
    // The code is a QString because one case holds a NUL character, which would cut a plain C
    // string short.
    struct Case { const char *room; QString code; const char *price; QString message; };
    // A case spoils one thing and leaves the other box valid, so the message can be traced to a
    // single check. For example, 1e999 is well formed but too large for a double, and b01 collides
    // with the seeded B01.
    const Case cases[] = {
        {"A01", "", "3000", "ข้อมูลไม่ครบ ...."},
        {"A01", "b01", "3000", "รหัสข้อมูลซ้ำ..."},   // codes compare without regard to case
        {"A01", "A01", "3,0x", notANumber},
        // a stored NaN reads back as NULL, an infinite price as none at all
        {"A01", "A01", "nan", notANumber},
        {"A01", "A01", "inf", notANumber},
        {"A01", "A01", "-Infinity", notANumber},
        {"A01", "A01", "1e999", notANumber},
        {"A01", QStringLiteral("A0") + QChar(0), "3000", controlCharacter},
        {"A01", QStringLiteral("A0\n2"), "3000", controlCharacter},
        {"C01", "C09", "4000", "มีสัญญาหรือบิลที่ใช้รหัสห้องนี้อยู่ ไม่สามารถเปลี่ยนรหัสห้องได้ ..."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " " + c.price);
        prompts.clear();
        goTo(w, c.room);
        w->SpeedButton3Click();
        w->codeEdit->setText(c.code);
        w->priceEdit->setText(QLatin1String(c.price));
        w->Button8Click();
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
        // The refusal kept the edit open. Cancelling brings the stored code back and lets the next
        // round move to its own room.
        w->cancelClick();
        EXPECT_EQ(w->codeEdit->text(), QLatin1String(c.room));
    }
    // Joining with an empty text turns the number into text inside SQL, where the real value 3000
    // reads 3000.0.
    EXPECT_EQ(roomText("A01", "acc_price1 || ''"), QStringLiteral("3000.0"));
    EXPECT_EQ(rowCount("accessory"), 3);
    EXPECT_EQ(rowCount("accessory", "accessory_no = 'C01'"), 1);
}

// Another workstation saves a contract for the room while this one changes
// the room's code: the test of its use sees the contract, whichever comes
// first.
TEST_F(RoomRegisterTest, AContractSavedMeanwhileKeepsTheRoomItNames)
{
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);
    goTo(w, "A01");
    w->SpeedButton3Click();
    w->codeEdit->setText(QStringLiteral("A05"));
    DbWorkerProcess other;
    other.start({"hold", App.DbFileName, "INSERT INTO h_booking_detail (room_no, fg_book) VALUES ('A01', '1')", "600"});
    // Waiting for the lock puts the other insert ahead of the save. Without it the save could run
    // first, find no contract and change the code.
    ASSERT_TRUE(other.waitFor("locked"));
    w->Button8Click();   // waits for the other's commit
    ASSERT_TRUE(other.waitFor("committed"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("มีสัญญาหรือบิลที่ใช้รหัสห้องนี้อยู่ ไม่สามารถเปลี่ยนรหัสห้องได้ ..."));
    EXPECT_EQ(rowCount("accessory", "accessory_no = 'A01'"), 1);
    EXPECT_EQ(rowCount("accessory", "accessory_no = 'A05'"), 0);
    // The box is back at A01, not the typed A05, although the edit is still open.
    EXPECT_EQ(w->codeEdit->text(), QStringLiteral("A01"));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
}

TEST_F(RoomRegisterTest, LeavingTheCodeBoxWarnsOnlyAboutAnotherRoomsCode)
{
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();   // B01
    // The code in the box is B01's own, so the duplicate check must leave the room being edited
    // out of its comparison.
    w->CodeExists();          // unchanged code
    EXPECT_TRUE(prompts.texts().isEmpty());
    w->codeEdit->setText(QStringLiteral("C01"));
    w->CodeExists();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("รหัสข้อมูลซ้ำ..."));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
}

TEST_F(RoomRegisterTest, TheTablePageMirrorsTheFormPage)
{
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);
    clickButton(w, QStringLiteral("รูปแบบตาราง"));
    EXPECT_TRUE(w->isTableShown());
    EXPECT_EQ(w->layoutButton->text(), QStringLiteral("รูปแบบปกติ"));
    EXPECT_EQ(w->listModel()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("แฟ้มรูปห้องพัก"));
    // The file name follows from the room code; this test saves no picture for B01.
    EXPECT_EQ(w->listModel()->index(0, 5).data().toString(), QStringLiteral("B01.jpg"));
    w->SpeedButton3Click();
    EXPECT_TRUE(w->isTableShown());   // the edit stays on the page on display
    EXPECT_FALSE(w->tableNameEdit->isReadOnly());
    // Typed on the table page only, so the save has to take its values from the boxes of the page
    // on display.
    w->tableNameEdit->setText(QStringLiteral("ชื่อจากตาราง"));
    w->tablePriceEdit->setText(QStringLiteral("999"));
    w->Button8Click();
    EXPECT_EQ(roomText("B01", "accessory_name || '|' || acc_price1"), QStringLiteral("ชื่อจากตาราง|999.0"));
    clickButton(w, QStringLiteral("รูปแบบปกติ"));
    EXPECT_FALSE(w->isTableShown());
    EXPECT_EQ(w->nameEdit->text(), QStringLiteral("ชื่อจากตาราง"));
}

TEST_F(RoomRegisterTest, TheSearchGridMakesAClickedRoomCurrent)
{
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);
    w->findButton->click();
    ASSERT_TRUE(w->isSearchShown());
    // In the order of the room numbers, as every room list.
    EXPECT_EQ(w->searchGrid->model()->index(0, 0).data().toString(), QStringLiteral("B01"));
    EXPECT_EQ(w->searchGrid->model()->index(1, 0).data().toString(), QStringLiteral("A01"));
    const QModelIndex c01 = w->searchGrid->model()->index(2, 0);
    ASSERT_EQ(c01.data().toString(), QStringLiteral("C01"));
    // Emitting the signal with the index reaches the window's handler without depending on where
    // the row is painted.
    emit w->searchGrid->clicked(c01);
    EXPECT_EQ(w->codeEdit->text(), QStringLiteral("C01"));
    clickButton(w, QStringLiteral("กลับ"));
    EXPECT_FALSE(w->isSearchShown());
}

} // namespace

TEST_F(RoomRegisterTest, TheTableShowsItsNumbersRightAligned)
{
    auto *w = openWindow<TRef_Accessory>();
    ASSERT_NE(w, nullptr);
    ListCellDelegate *cells = listCells(w->tableGrid);
    const QAbstractItemModel *m = w->tableGrid->model();
    // Row 0 is B01. Order number, price and tax are expected on the right; code and name are not,
    // even though a code contains digits.
    const struct {
        int column;
        const char *text;
        bool right;
    } cases[] = {{0, "1", true}, {1, "B01", false}, {2, "ห้อง B01", false}, {3, "3500.5", true}, {4, "0", true}};
    for (const auto &c : cases) {
        const ListCellDelegate::Shown s = cells->shown(m->index(0, c.column));
        // The expected texts include a Thai name, which a Latin-1 conversion would garble.
        EXPECT_EQ(s.text, QString::fromUtf8(c.text)) << c.column;
        // For the text columns this proves only that the alignment is not exactly right and
        // vertically centred; it does not say which one they have.
        EXPECT_EQ(s.alignment == (Qt::AlignRight | Qt::AlignVCenter), c.right) << c.column;
    }
}
