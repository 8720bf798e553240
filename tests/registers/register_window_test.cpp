// The register frame, driven through a small register over its own table.
#include "harness/window_test.h"
#include "registers/navigator.h"
#include "registers/register_window.h"

#include <QApplication>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// Runs the shared register frame against a small three-column table, with TThing supplying the
// table and column names, the boxes and the values to write. The fixture stores A1, B2 and C3
// before a test opens the window, which then stands on C3 in browse state. The tests press buttons
// or call the click methods, then compare the window's RegisterMode, buttons and boxes, the
// recorded prompts, and the table itself read by SQL. Two public members, onLeave and whenWritten,
// let a test change how the subclass answers the frame while the window is open.
class TThing : public RegisterWindow {
public:
    TThing()
    {
        setWindowTitle(QStringLiteral("things"));
        codeEdit = new QLineEdit(page);
        nameEdit = new QLineEdit(page);
        amountEdit = new QLineEdit(page);
        addRow(QStringLiteral("code"), codeEdit);
        addRow(QStringLiteral("name"), nameEdit);
        addRow(QStringLiteral("amount"), amountEdit);
        // The order given here is the order Enter is expected to walk: code, name, amount, then
        // the save button.
        setBoxes({codeEdit, nameEdit, amountEdit});
    }
    QLineEdit *codeEdit, *nameEdit, *amountEdit;
    // Read through checkCodeOnLeave(), so a test can switch the check on after the window is open.
    // While it is off, the tests meet a duplicate code at the save.
    bool onLeave = false;
    // Empty unless a test sets it. afterWrite() tests it first, because calling an empty
    // std::function throws.
    std::function<void()> whenWritten;

protected:
    QString tableName() const override { return QStringLiteral("thing"); }
    QString codeColumn() const override { return QStringLiteral("t_no"); }
    QString nameColumn() const override { return QStringLiteral("t_name"); }
    QLineEdit *codeBox() const override { return codeEdit; }
    QString helpVideo() const override { return QStringLiteral("thing.avi"); }
    bool checkCodeOnLeave() const override { return onLeave; }
    void showRecord(const QSqlRecord &r) override
    {
        codeEdit->setText(r.value(QStringLiteral("t_no")).toString());
        nameEdit->setText(r.value(QStringLiteral("t_name")).toString());
        amountEdit->setText(r.value(QStringLiteral("t_amount")).toString());
    }
    void clearForAdd() override
    {
        codeEdit->clear();
        nameEdit->clear();
        // The amount starts as a number so that a new row can be saved with this box untouched; an
        // empty text would have to get past numberOf() in values().
        amountEdit->setText(QStringLiteral("0"));
    }
    bool checkBoxes() override
    {
        // Returning false ends the save before anything is written and leaves the window in its
        // add or edit state, with the focus on the box to correct.
        if (codeEdit->text().isEmpty()) {
            prompts().warning(QStringLiteral("no code"));
            codeEdit->setFocus();
            return false;
        }
        return true;
    }
    // Serves both insert and update, so the two write the same three columns that showRecord()
    // reads. v is assigned after the amount has parsed: for "abc" the method returns false with v
    // untouched, and the frame reports a failed save.
    bool values(RegisterValues &v)
    {
        double amount = 0;
        if (!numberOf(amountEdit->text(), amount))
            return false;
        v = {{QStringLiteral("t_no"), codeEdit->text()},
             {QStringLiteral("t_name"), nameEdit->text()},
             {QStringLiteral("t_amount"), amount}};
        return true;
    }
    // Runs once the row is stored but before the list is read again, the moment the failed refresh
    // test needs for its renaming of the table.
    void afterWrite() override
    {
        if (whenWritten)
            whenWritten();
    }
    bool insertValues(RegisterValues &v) override { return values(v); }
    bool updateValues(RegisterValues &v) override { return values(v); }
};

class RegisterWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        exec(QStringLiteral("CREATE TABLE thing (t_no TEXT NOT NULL, t_name TEXT, t_amount REAL)"));
        // This index compares letter case, so it would accept b2 beside B2. The refusal of b2 in
        // the duplicate test therefore has to come from the frame's own check.
        exec(QStringLiteral("CREATE UNIQUE INDEX thing_no ON thing (t_no)"));
        // The first pair spells out its type because the element type of the list is deduced from
        // it; the bare braces after it have none of their own.
        for (const auto &[no, name] : {std::pair{"A1", "apple"}, {"B2", "banana"}, {"C3", "cherry"}})
            exec(QStringLiteral("INSERT INTO thing VALUES (:n, :m, 1.5)"), {{":n", no}, {":m", name}});
    }
    QString nameOf(const QString &no)
    {
        // Reads the table and not the window, so text still standing in a box cannot pass for a
        // stored name.
        return value(QStringLiteral("SELECT t_name FROM thing WHERE t_no = :n"), {{":n", no}}).toString();
    }
};

TEST_F(RegisterWindowTest, OpensOnLastRowInBrowseState)
{
    auto *w = openWindow<TThing>();
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(w->codeEdit->text(), "C3");
    EXPECT_TRUE(w->codeEdit->isReadOnly());
    EXPECT_TRUE(w->addButton->isEnabled());
    EXPECT_FALSE(w->saveButton->isEnabled());
    EXPECT_FALSE(w->cancelButton->isEnabled());
    w->navigator->firstButton->click();
    EXPECT_EQ(w->nameEdit->text(), "apple");
    w->navigator->nextButton->click();
    EXPECT_EQ(w->nameEdit->text(), "banana");
}

TEST_F(RegisterWindowTest, AddSavesOneRowAndShowsIt)
{
    auto *w = openWindow<TThing>();
    // Pressing by caption covers the button's text and its connection as well as the command;
    // other tests call addClick() directly.
    clickButton(w, "เพิ่ม");
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_FALSE(w->addButton->isEnabled());
    EXPECT_FALSE(w->navigator->isEnabled());
    EXPECT_TRUE(w->saveButton->isEnabled());
    EXPECT_EQ(w->amountEdit->text(), "0");
    w->codeEdit->setText("AA0");
    w->nameEdit->setText("apricot");
    w->amountEdit->setText("2.25");
    clickButton(w, "บันทึก");
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(rowCount("thing"), 4);
    EXPECT_EQ(value("SELECT t_amount FROM thing WHERE t_no = 'AA0'").toDouble(), 2.25);
    EXPECT_EQ(w->codeEdit->text(), "AA0");
    // The codes sort as A1, AA0, B2, C3, since the digit 1 comes before the letter A, which puts
    // the new row at index 1.
    EXPECT_EQ(w->currentRow(), 1);   // code order
    EXPECT_TRUE(w->codeEdit->isReadOnly());
    EXPECT_TRUE(w->navigator->isEnabled());
}

TEST_F(RegisterWindowTest, EditCanChangeTheCodeAndKeepsTheRow)
{
    auto *w = openWindow<TThing>();
    w->firstRow();
    clickButton(w, "แก้ไข");
    EXPECT_EQ(w->RegisterMode, "edit");
    // By the time of the save the box holds Z9, which no stored row has, so the update must find
    // its row by the code remembered when the edit began.
    EXPECT_EQ(w->oldCode(), "A1");
    w->codeEdit->setText("Z9");
    w->saveClick();
    EXPECT_EQ(rowCount("thing", "t_no = 'A1'"), 0);
    EXPECT_EQ(nameOf("Z9"), "apple");
    EXPECT_EQ(value("SELECT t_amount FROM thing WHERE t_no = 'Z9'").toDouble(), 1.5);
    EXPECT_EQ(rowCount("thing"), 3);
    EXPECT_EQ(w->codeEdit->text(), "Z9");
}

TEST_F(RegisterWindowTest, DuplicateCodeIsRefusedOnAddAndOnAChangedCode)
{
    auto *w = openWindow<TThing>();
    clickButton(w, "เพิ่ม");
    w->codeEdit->setText("b2");   // letter case does not make a new code
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(w->codeEdit->text(), "b2");
    EXPECT_EQ(rowCount("thing"), 3);
    // Leaves the add state, so that the second half starts from browse state with a move to A1.
    w->cancelClick();

    w->firstRow();
    w->editClick();
    w->codeEdit->setText("C3");
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    EXPECT_EQ(w->RegisterMode, "edit");
    EXPECT_EQ(nameOf("A1"), "apple");

    // Saving a row under its own code is no duplicate.
    prompts.clear();
    // The edit of A1 refused above is still open, so this types the row's own code back over C3.
    w->codeEdit->setText("A1");
    w->nameEdit->setText("apple 2");
    w->saveClick();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(nameOf("A1"), "apple 2");
}

TEST_F(RegisterWindowTest, FailedWriteKeepsTheTypedValuesAndTheEditState)
{
    auto *w = openWindow<TThing>();
    clickButton(w, "เพิ่ม");
    w->codeEdit->setText("D4");
    w->nameEdit->setText("date");
    // The code D4 passes checkBoxes(), so the save gets as far as values(), where numberOf()
    // rejects this text.
    w->amountEdit->setText("abc");
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(w->nameEdit->text(), "date");
    EXPECT_TRUE(w->saveButton->isEnabled());
    // A move would overwrite the typed values with a stored row.
    EXPECT_FALSE(w->navigator->isEnabled());
    EXPECT_EQ(rowCount("thing"), 3);
    // Correcting the amount alone must be enough: the code and name typed before the failure are
    // still in their boxes and go into the row.
    w->amountEdit->setText("4");
    w->saveClick();
    EXPECT_EQ(nameOf("D4"), "date");
}

TEST_F(RegisterWindowTest, ARefreshThatFailsAfterAGoodWriteIsNoFailedSave)
{
    auto *w = openWindow<TThing>();
    // The insert succeeds, then the table vanishes under its old name, so reading the list again
    // fails. Were that taken for a failed save, the window would stay in add state with a row that
    // is already stored.
    w->whenWritten = [this] { exec(QStringLiteral("ALTER TABLE thing RENAME TO thing_moved")); };
    w->addClick();
    w->codeEdit->setText("D4");
    w->nameEdit->setText("date");
    w->saveClick();
    EXPECT_FALSE(prompts.saw("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    EXPECT_FALSE(prompts.shown.isEmpty());   // the engine's message about the list
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_FALSE(w->saveButton->isEnabled());
    EXPECT_EQ(value("SELECT t_name FROM thing_moved WHERE t_no = 'D4'").toString(), "date");
}

TEST_F(RegisterWindowTest, AddAndEditLeaveAnOpenSearchPanel)
{
    auto *w = openWindow<TThing>();
    // Both commands are inherited from the frame, and their pointers convert to pointers to
    // members of TThing.
    for (void (TThing::*command)() : {&TThing::addClick, &TThing::editClick}) {
        w->searchClick();
        ASSERT_TRUE(w->isSearchShown());
        (w->*command)();
        EXPECT_FALSE(w->isSearchShown());
        // isVisibleTo() asks whether the box would show if the window did, so the answer does not
        // depend on the window being on screen.
        EXPECT_TRUE(w->nameEdit->isVisibleTo(w));
        // Back to browse state, so that the next command starts where the first did.
        w->cancelClick();
    }
}

TEST_F(RegisterWindowTest, EditOfARowDeletedElsewhereIsAFailedSave)
{
    auto *w = openWindow<TThing>();
    w->firstRow();
    w->editClick();
    w->nameEdit->setText("typed");
    exec(QStringLiteral("DELETE FROM thing WHERE t_no = 'A1'"));   // another workstation
    // An UPDATE that matches no row is not an SQL error. The frame has to notice that nothing was
    // changed, or the typed name would be lost without a word.
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    EXPECT_EQ(w->RegisterMode, "edit");
    EXPECT_EQ(w->nameEdit->text(), "typed");
    EXPECT_EQ(rowCount("thing"), 2);
}

TEST_F(RegisterWindowTest, DeleteRefusedByTheEngineShowsItsMessage)
{
    // The trigger makes the engine reject a delete the user has confirmed, and its text, kept, is
    // what the prompt must carry.
    exec(QStringLiteral("CREATE TRIGGER keep_things BEFORE DELETE ON thing BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    auto *w = openWindow<TThing>();
    prompts.answer(true);
    w->deleteClick();
    EXPECT_TRUE(prompts.lastText().contains("kept")) << prompts.lastText().toStdString();
    EXPECT_EQ(rowCount("thing"), 3);
    EXPECT_EQ(w->rowCount(), 3);
    EXPECT_EQ(w->codeEdit->text(), "C3");
}

TEST_F(RegisterWindowTest, AFailingCheckWritesNothing)
{
    auto *w = openWindow<TThing>();
    clickButton(w, "เพิ่ม");
    w->nameEdit->setText("no code");
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "no code");
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(rowCount("thing"), 3);
}

TEST_F(RegisterWindowTest, CancelDiscardsTypedValues)
{
    auto *w = openWindow<TThing>();
    w->firstRow();
    w->editClick();
    w->nameEdit->setText("typed");
    clickButton(w, "ยกเลิก");
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(nameOf("A1"), "apple");
    // The edit was on A1, but a cancel reads the list again and lands on C3.
    EXPECT_EQ(w->codeEdit->text(), "C3");   // the last row
    EXPECT_TRUE(w->nameEdit->isReadOnly());
}

TEST_F(RegisterWindowTest, DeleteAsksFirst)
{
    auto *w = openWindow<TThing>();
    w->firstRow();
    // The answer is set before the click because the question is asked, and answered, during it.
    prompts.answer(false);
    clickButton(w, "ลบ");
    EXPECT_EQ(prompts.lastText(), "ต้องการลบข้อมูลนี้ ?");
    EXPECT_EQ(rowCount("thing"), 3);
    prompts.answer(true);
    clickButton(w, "ลบ");
    EXPECT_EQ(rowCount("thing", "t_no = 'A1'"), 0);
    EXPECT_EQ(w->codeEdit->text(), "C3");
}

TEST_F(RegisterWindowTest, ClosingDuringAddSavesNothing)
{
    auto *w = openWindow<TThing>();
    w->addClick();
    w->codeEdit->setText("E5");
    w->close();
    // A deletion put off by deleteLater() waits for an event loop, which the test does not run, so
    // it is delivered by hand before the list of open windows is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rowCount("thing"), 3);
    EXPECT_TRUE(WindowHost::openWindows().isEmpty());
}

TEST_F(RegisterWindowTest, SearchLocatesByCodeWithoutCaseAndByNamePrefixWithCase)
{
    auto *w = openWindow<TThing>();
    clickButton(w, "?");
    EXPECT_TRUE(w->isSearchShown());
    EXPECT_TRUE(w->searchByName->isChecked());
    w->searchText->setText("ban");
    w->searchConfirm();
    EXPECT_EQ(w->codeEdit->text(), "B2");
    EXPECT_FALSE(w->isSearchShown());

    w->searchClick();
    w->searchText->setText("Cher");   // case counts for names
    w->searchConfirm();
    // "Cher" does not begin "cherry", so the search finds nothing and the window stays on the row
    // of the search before.
    EXPECT_EQ(w->codeEdit->text(), "B2");

    w->searchClick();
    w->searchByCode->setChecked(true);
    EXPECT_EQ(w->searchLabel->text(), "รหัสที่ต้องการค้นหา");
    w->searchText->setText("a1");
    // Enter in the search box must do what searchConfirm() does.
    QTest::keyClick(w->searchText, Qt::Key_Return);
    EXPECT_EQ(w->codeEdit->text(), "A1");
}

TEST_F(RegisterWindowTest, EnterMovesThroughTheBoxesToSave)
{
    auto *w = openWindow<TThing>();
    w->addClick();
    QTest::keyClick(w->codeEdit, Qt::Key_Return);
    // focusWidget() names the child that holds the focus within the window, even when the window
    // itself is not active.
    EXPECT_EQ(w->focusWidget(), w->nameEdit);
    QTest::keyClick(w->nameEdit, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->amountEdit);
    QTest::keyClick(w->amountEdit, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->saveButton);
}

TEST_F(RegisterWindowTest, EnterOnTheSaveButtonThatEndsTheChainSaves)
{
    auto *w = openWindow<TThing>();
    QApplication::setActiveWindow(w);
    w->addClick();
    QTest::keyClicks(w->codeEdit, QStringLiteral("D4"));
    QTest::keyClick(w->codeEdit, Qt::Key_Return);
    QTest::keyClicks(w->nameEdit, QStringLiteral("date"));
    QTest::keyClick(w->nameEdit, Qt::Key_Return);
    QTest::keyClick(w->amountEdit, Qt::Key_Return);
    ASSERT_EQ(w->focusWidget(), w->saveButton);
    EXPECT_EQ(rowCount(QStringLiteral("thing")), 3) << "reaching the button saves nothing yet";
    QTest::keyClick(w->saveButton, Qt::Key_Return);
    EXPECT_EQ(nameOf(QStringLiteral("D4")), QStringLiteral("date"));
    EXPECT_EQ(rowCount(QStringLiteral("thing")), 4);
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));

    // The keypad's Enter and Space press a button too.
    w->editButton->setFocus();
    // Qt gives the keypad's Enter a key code of its own, apart from Key_Return, so a handler for
    // one does not cover the other.
    QTest::keyClick(w->editButton, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
    w->cancelButton->setFocus();
    QTest::keyClick(w->cancelButton, Qt::Key_Space);
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
}

TEST_F(RegisterWindowTest, DuplicateOnLeavingTheCodeBoxDisablesSave)
{
    auto *w = openWindow<TThing>();
    w->onLeave = true;
    w->addClick();
    w->codeEdit->setText("A1");
    // Called directly, so the check does not hang on a real change of focus.
    w->codeBoxLeft();
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    EXPECT_FALSE(w->saveButton->isEnabled());
    w->codeEdit->setText("A2");
    w->codeBoxLeft();
    // A2 is free, so leaving the box again must undo the disabling; otherwise a corrected code
    // could not be saved.
    EXPECT_TRUE(w->saveButton->isEnabled());
}

TEST_F(RegisterWindowTest, HelpPictureOpensTheVideoThroughTheShell)
{
    auto *w = openWindow<TThing>();
    w->helpPicture->click();
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0], "help_video/thing.avi");
}

}  // namespace
