/*
 * Drives the utility register through its buttons, Return key presses and slots, then checks the
 * boxes, prompts, focus and the rows of table public. The fixture inserts codes W and E before a
 * test opens the window, so browsing begins on E and one step forward reaches W. Add and edit
 * change RegisterMode and unlock the boxes; a good save or a cancel brings the mode back to
 * normal, while a refused save leaves it as it was. Several tests put two rows with the same code
 * in the table to show that edit and delete act on one row, not on a code.
 */
#include "harness/window_test.h"
#include "registers/tref_public.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

namespace {

// Base for the tests below. Rows inserted inside a test have to go in before openWindow if the
// window is to show them on opening.
class UtilityTest : public WindowTest {
protected:
    // Writes straight to the table and bypasses the checks of the window, which is how a test gets
    // a second row with a code already in use. The cut argument is the stock flag and defaults to
    // "0", the value a save also writes.
    void addUtility(const QString &no, const QString &name, const QString &unit, double price, double tax,
                    const QString &cut = "0")
    {
        exec("INSERT INTO public (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, TAX_RATE, CUT_STOCK)"
             " VALUES (:no, :name, :unit, :price, :tax, :cut)",
             {{":no", no}, {":name", name}, {":unit", unit}, {":price", price}, {":tax", tax}, {":cut", cut}});
    }
    void SetUp() override
    {
        WindowTest::SetUp();
        // W goes in before E on purpose of order: a window that opens on E has sorted by code, not
        // by insertion.
        addUtility("W", "ค่าน้ำ", "ลบ.ม.", 18, 7);
        addUtility("E", "ค่าไฟ", "หน่วย", 8.5, 0);
    }
    // Sends the key to the given box whether or not it has the focus, so a test can press Return
    // in the tax box without walking there first.
    static void enter(QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }
};

TEST_F(UtilityTest, OpensOnTheFirstCodeWithTheCodeNameAndPriceReadOnly)
{
    auto *w = openWindow<TRef_Public>();
    EXPECT_EQ(w->windowTitle(), " สาธารณูปโภค  ");
    EXPECT_EQ(w->proNoEdit->text(), "E");
    EXPECT_EQ(w->proNameEdit->text(), "ค่าไฟ");
    EXPECT_EQ(w->priceEdit->text(), "8.5");
    EXPECT_EQ(w->taxRateEdit->text(), "0");
    EXPECT_TRUE(w->proNoEdit->isReadOnly());
    EXPECT_TRUE(w->proNameEdit->isReadOnly());
    EXPECT_TRUE(w->priceEdit->isReadOnly());
    EXPECT_FALSE(w->proUnitEdit->isReadOnly());
    EXPECT_FALSE(w->taxRateEdit->isReadOnly());
    EXPECT_TRUE(w->searchButton->isHidden());
}

TEST_F(UtilityTest, AddKeepsUnitAndTaxOfTheRowAndStoresANewUtility)
{
    auto *w = openWindow<TRef_Public>();
    // Starting from W matters, because its unit and tax of 7 are what add should carry over; E has
    // tax 0, which would not show the difference from an empty default.
    w->nextRow();   // water
    clickButton(w, "เ&พิ่ม");
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(w->proNoEdit->text(), "");
    EXPECT_EQ(w->proNameEdit->text(), "");
    // Code and name are emptied and the price restarts at 0, but unit and tax keep the values of
    // the row that was on display.
    EXPECT_EQ(w->priceEdit->text(), "0");
    EXPECT_EQ(w->proUnitEdit->text(), "ลบ.ม.");
    EXPECT_EQ(w->taxRateEdit->text(), "7");
    EXPECT_FALSE(w->findButton->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->proNoEdit);

    w->proNoEdit->setText("G");
    enter(w->proNoEdit);
    // G is not in the table, so Return passes the duplicate check silently and moves on to the
    // name.
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(w->focusWidget(), w->proNameEdit);
    w->proNameEdit->setText("ค่าแก๊ส");
    w->priceEdit->setText("30.25");
    enter(w->taxRateEdit);
    EXPECT_EQ(w->focusWidget(), w->saveButton);
    clickButton(w, "บัน&ทึก");
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    // Unit and tax were not typed in this test, so finding them in the new row proves that the
    // carried-over values are saved, not just displayed.
    EXPECT_EQ(rowCount("public", "PRO_NO = 'G' AND PRO_NAME = 'ค่าแก๊ส' AND PRO_UNIT = 'ลบ.ม.' AND PRO_SPRICE = 30.25"
                                 " AND TAX_RATE = 7 AND CUT_STOCK = '0'"), 1);
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_TRUE(w->proNoEdit->isReadOnly());
    EXPECT_TRUE(w->findButton->isEnabled());
    // Back on the row that was current when add was pressed.
    EXPECT_EQ(w->proNoEdit->text(), "W");
}

TEST_F(UtilityTest, EnterInTheCodeBoxWarnsOfADuplicate)
{
    auto *w = openWindow<TRef_Public>();
    clickButton(w, "เ&พิ่ม");
    // Lower case on purpose: w counts as a duplicate of the stored W, so the check ignores case.
    w->proNoEdit->setText("w");
    enter(w->proNoEdit);
    EXPECT_EQ(prompts.texts(), QStringList{"รหัสข้อมูลซ้ำ ..."});
    EXPECT_EQ(w->focusWidget(), w->proNoEdit);
}

TEST_F(UtilityTest, DuplicateCodeIsRefusedAtSaveToo)
{
    auto *w = openWindow<TRef_Public>();
    clickButton(w, "เ&พิ่ม");
    w->proNoEdit->setText("W");
    w->proNameEdit->setText("น้ำอีก");
    // Return is not pressed in the code box, so only the check inside the save can raise the
    // prompt.
    w->saveClick();
    EXPECT_EQ(prompts.texts(), QStringList{"รหัสข้อมูลซ้ำ ..."});
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(rowCount("public", "PRO_NO = 'W'"), 1);
}

TEST_F(UtilityTest, EmptyCodeIsRefused)
{
    auto *w = openWindow<TRef_Public>();
    clickButton(w, "เ&พิ่ม");
    w->proNameEdit->setText("ไม่มีรหัส");
    w->saveClick();
    EXPECT_EQ(prompts.texts(), QStringList{"ข้อมูลไม่ครบ ...."});
    EXPECT_EQ(w->RegisterMode, "add");
    // The two rows of the fixture are all there is; nothing was added.
    EXPECT_EQ(rowCount("public"), 2);
}

TEST_F(UtilityTest, AFailedSaveKeepsTheEditWithTheTypedValues)
{
    auto *w = openWindow<TRef_Public>();
    clickButton(w, "เ&พิ่ม");
    w->proNoEdit->setText("G");
    w->proNameEdit->setText("ค่าแก๊ส");
    // The price is a word, not a number, and that makes the save fail.
    w->priceEdit->setText("สามสิบ");
    w->saveClick();
    EXPECT_EQ(prompts.texts(), QStringList{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "});
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_TRUE(w->saveButton->isEnabled());
    EXPECT_EQ(w->proNameEdit->text(), "ค่าแก๊ส");
    EXPECT_EQ(w->priceEdit->text(), "สามสิบ");
    EXPECT_EQ(rowCount("public"), 2);
    // Only the price is corrected. The second save succeeds with the code and name left from the
    // first try, which shows that the failed save did not end the add.
    w->priceEdit->setText("30");
    w->saveClick();
    EXPECT_EQ(rowCount("public", "PRO_NO = 'G' AND PRO_SPRICE = 30"), 1);
}

TEST_F(UtilityTest, EditUpdatesTheOneRowShownAndResetsTheStockFlag)
{
    // An older duplicate code must not be touched by the edit.
    addUtility("W", "ค่าน้ำ เก่า", "ลบ.ม.", 15, 7, "1");
    // Matches the exact name, so the older row is not hit, but that one already carries '1'. With
    // both W rows at '1', a '0' afterwards points to the row the save wrote.
    exec("UPDATE public SET CUT_STOCK = '1' WHERE PRO_NAME = 'ค่าน้ำ'");
    auto *w = openWindow<TRef_Public>();
    w->nextRow();
    // Both W rows show the same code, so the name is what tells which of them is current; the rest
    // of the test is meaningless on the other one.
    ASSERT_EQ(w->proNameEdit->text(), "ค่าน้ำ");
    clickButton(w, "แ&ก้ไข");
    EXPECT_EQ(w->focusWidget(), w->proNameEdit);
    EXPECT_FALSE(w->proNoEdit->isReadOnly());
    w->proNameEdit->setText("ค่าน้ำประปา");
    w->priceEdit->setText("20");
    w->saveClick();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(rowCount("public", "PRO_NAME = 'ค่าน้ำประปา' AND PRO_SPRICE = 20 AND CUT_STOCK = '0'"), 1);
    // Same code as the edited row, yet price and flag are as inserted. An update by PRO_NO alone
    // would have changed this row too.
    EXPECT_EQ(rowCount("public", "PRO_NAME = 'ค่าน้ำ เก่า' AND PRO_SPRICE = 15 AND CUT_STOCK = '1'"), 1);
    EXPECT_EQ(w->proNameEdit->text(), "ค่าน้ำประปา");
}

TEST_F(UtilityTest, ALongerStoredCodeSurvivesAnEdit)
{
    exec("DELETE FROM public");
    addUtility("WATER01", "ค่าน้ำ", "ลบ.ม.", 18, 7);
    auto *w = openWindow<TRef_Public>();
    // Seven characters, two more than the limit for new codes. QLineEdit cuts text longer than its
    // maxLength, so a limit of 5 in force here would show WATER and lose the rest at save.
    EXPECT_EQ(w->proNoEdit->text(), "WATER01");
    clickButton(w, "แ&ก้ไข");
    w->priceEdit->setText("19");
    w->saveClick();
    EXPECT_EQ(rowCount("public", "PRO_NO = 'WATER01' AND PRO_SPRICE = 19"), 1);
    clickButton(w, "เ&พิ่ม");
    // The limit of 5 is in place once a new code is to be typed.
    EXPECT_EQ(w->proNoEdit->maxLength(), 5);
}

TEST_F(UtilityTest, DeleteRemovesOnlyTheRowShown)
{
    addUtility("W", "ค่าน้ำ เก่า", "ลบ.ม.", 15, 7);
    auto *w = openWindow<TRef_Public>();
    w->nextRow();
    // Either W row may come first, so the name is read from the window instead of being assumed.
    const QString shown = w->proNameEdit->text();
    // The first delete is answered with no and must leave all three rows; the second is answered
    // with yes.
    prompts.answer(false);
    clickButton(w, "ล&บ");
    EXPECT_EQ(rowCount("public"), 3);
    prompts.answer(true);
    clickButton(w, "ล&บ");
    EXPECT_EQ(prompts.lastText(), "ต้องการลบข้อมูลนี้ ?");
    EXPECT_EQ(rowCount("public", "PRO_NO = 'W'"), 1);
    EXPECT_EQ(rowCount("public", "PRO_NAME = :name", {{":name", shown}}), 0);
    // Two rows are left and the last one, index 1, is current.
    EXPECT_EQ(w->currentRow(), w->rowCount() - 1);
}

TEST_F(UtilityTest, CancelAfterAddShowsTheRememberedRowAgain)
{
    auto *w = openWindow<TRef_Public>();
    w->nextRow();
    clickButton(w, "เ&พิ่ม");
    w->proNoEdit->setText("X");
    clickButton(w, "&ยกเลิก");
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(w->RegisterMode, "normal");
    // The typed X is dropped and W, the row current before add, is back.
    EXPECT_EQ(w->proNoEdit->text(), "W");
    EXPECT_TRUE(w->proNoEdit->isReadOnly());
    EXPECT_EQ(rowCount("public"), 2);
}

TEST_F(UtilityTest, EnterInTheTaxBoxWhileBrowsingGoesToTheCode)
{
    auto *w = openWindow<TRef_Public>();
    // In browse mode Return in the tax box wraps round to the code; during an add the same key
    // leads to the save button.
    enter(w->taxRateEdit);
    EXPECT_EQ(w->focusWidget(), w->proNoEdit);
}

TEST_F(UtilityTest, TheListOrdersByNameAndAClickMakesARowCurrent)
{
    addUtility("A", "ค่าอินเทอร์เน็ต", "เดือน", 300, 7);
    auto *w = openWindow<TRef_Public>();
    clickButton(w, "ค้นหา");
    EXPECT_TRUE(w->isListShown());
    auto *grid = qobject_cast<QSqlQueryModel *>(w->listGrid->model());
    // Stops the test here if the grid has another kind of model, before the pointer is used.
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 3);
    // Code order comes first: A, E, W.
    EXPECT_EQ(grid->record(0).value("PRO_NO").toString(), "A");
    w->orderByName->setChecked(true);
    // ค่าน้ำ < ค่าอินเทอร์เน็ต < ค่าไฟ in code-point order
    EXPECT_EQ(grid->record(0).value("PRO_NAME").toString(), "ค่าน้ำ");
    // Row 2 is the third in name order, ค่าไฟ, whose code is E. In code order the same click would
    // give W.
    w->listGridClicked(grid->index(2, 1));
    EXPECT_EQ(w->proNoEdit->text(), "E");
    clickButton(w, "กลับ");
    EXPECT_FALSE(w->isListShown());
}

TEST_F(UtilityTest, TheChosenOrderIsTheOrderOfTheRegister)
{
    addUtility("A", "ค่าอินเทอร์เน็ต", "เดือน", 300, 7);
    auto *w = openWindow<TRef_Public>();
    w->nextRow();   // E, W in code order after A
    ASSERT_EQ(w->proNoEdit->text(), "E");
    clickButton(w, "ค้นหา");
    w->orderByName->setChecked(true);
    EXPECT_EQ(w->proNoEdit->text(), "E");   // the row on display stays
    clickButton(w, "กลับ");
    QStringList walked;
    // The loop ends by the number of names collected, so nextRow is also called once on the last
    // row and that call must do no harm.
    for (w->firstRow(); walked.size() < w->rowCount(); w->nextRow())
        walked << w->proNoEdit->text();
    EXPECT_EQ(walked, (QStringList{"W", "A", "E"}));

    // A save reads the list again in the same order.
    clickButton(w, "เ&พิ่ม");
    w->proNoEdit->setText("G");
    w->proNameEdit->setText("ค่าก๊าซ");
    // ก sorts before น, so ค่าก๊าซ comes ahead of ค่าน้ำ and G becomes the first row by name. In
    // code order A would be first, which is how a lost ordering would show.
    w->saveClick();
    w->firstRow();
    EXPECT_EQ(w->proNoEdit->text(), "G");
    w->lastRow();
    EXPECT_EQ(w->proNoEdit->text(), "E");
}

} // namespace
