/*
 * Checks the window that shows and edits the price level thresholds, kept in a single row of table
 * scale. The row is there before each test, with 1 and 100 in the first two columns and 0 in the
 * rest, so tests update it rather than insert one. Edit unlocks level two alone, save writes the
 * row, and cancel leaves the edit without reading the table again. Two helpers judge the state by
 * the five buttons, and stored reads the row itself, apart from what the boxes show.
 */
#include "harness/window_test.h"
#include "registers/tref_scale.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

class PriceLevelWindow : public WindowTest {
protected:
    // Gives SCALE1 to SCALE5 in that order, so index 1 is the level two value. With no row the
    // expectation fails, but the function still returns.
    QList<double> stored()
    {
        QSqlQuery q = db.exec(QStringLiteral("SELECT SCALE1, SCALE2, SCALE3, SCALE4, SCALE5 FROM scale"));
        EXPECT_TRUE(q.next());
        QList<double> v;
        for (int i = 0; i < 5; ++i)
            v << q.value(i).toDouble();
        return v;
    }
    // Looks at all five buttons together, so a window that switched only some of them does not
    // pass.
    static bool inEditState(Tref_scale *w)
    {
        return w->saveButton->isEnabled() && w->cancelButton->isEnabled() && !w->editButton->isEnabled()
            && !w->closeButton->isEnabled() && !w->refreshButton->isEnabled();
    }
    // The opposite of inEditState for each button. Both can be false at once, for instance when a
    // window has just been opened and save is still enabled beside edit.
    static bool inBrowseState(Tref_scale *w)
    {
        return !w->saveButton->isEnabled() && !w->cancelButton->isEnabled() && w->editButton->isEnabled()
            && w->closeButton->isEnabled() && w->refreshButton->isEnabled();
    }
};

TEST_F(PriceLevelWindow, ShowsTheRowReadOnly)
{
    exec(QStringLiteral("UPDATE scale SET SCALE1 = 1, SCALE2 = 12.5"));
    auto *w = openWindow<Tref_scale>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ระดับราคาสินค้า"));
    EXPECT_EQ(w->levelOneBox->text(), QStringLiteral("1"));
    EXPECT_EQ(w->levelTwoBox->text(), QStringLiteral("12.5"));
    EXPECT_TRUE(w->levelOneBox->isReadOnly());
    EXPECT_TRUE(w->levelTwoBox->isReadOnly());
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
}

TEST_F(PriceLevelWindow, ThresholdsShowInTheirShortestFullForm)
{
    // With the default six digits of QString::number, 1234567.5 would read 1.23457e+06. The box
    // has to show each digit, and 0.25 without trailing zeros.
    exec(QStringLiteral("UPDATE scale SET SCALE1 = 0.25, SCALE2 = 1234567.5"));
    auto *w = openWindow<Tref_scale>();
    EXPECT_EQ(w->levelOneBox->text(), QStringLiteral("0.25"));
    EXPECT_EQ(w->levelTwoBox->text(), QStringLiteral("1234567.5"));
}

TEST_F(PriceLevelWindow, SaveWritesTheLumpQuantityAndClearsTheUpperLevels)
{
    // The upper levels get values first, so the zeros after the save are known to have been
    // written by it.
    exec(QStringLiteral("UPDATE scale SET SCALE3 = 1000, SCALE4 = 5000, SCALE5 = 10000"));
    auto *w = openWindow<Tref_scale>();
    clickButton(w, QStringLiteral("แ&ก้ไข "));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
    EXPECT_TRUE(inEditState(w));
    // Level one stays locked even during an edit; its 1 is saved as it stands.
    EXPECT_TRUE(w->levelOneBox->isReadOnly());
    EXPECT_FALSE(w->levelTwoBox->isReadOnly());

    w->levelTwoBox->setText(QStringLiteral("50"));
    clickButton(w, QStringLiteral("บัน&ทึก"));
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(stored(), (QList<double>{1, 50, 0, 0, 0}));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
    EXPECT_TRUE(inBrowseState(w));
    EXPECT_TRUE(w->levelTwoBox->isReadOnly());
    EXPECT_EQ(w->levelTwoBox->text(), QStringLiteral("50"));
}

TEST_F(PriceLevelWindow, SaveBeforeAnyEditWritesNothing)
{
    exec(QStringLiteral("UPDATE scale SET SCALE3 = 1000"));
    auto *w = openWindow<Tref_scale>();
    // Save can be clicked before any edit, so it is the handler that must refuse to write outside
    // edit mode.
    EXPECT_TRUE(w->saveButton->isEnabled());
    // Read-only stops the user, not setText, which lets the test put a value there that must not
    // reach the table.
    w->levelTwoBox->setText(QStringLiteral("70"));
    w->saveClick();
    EXPECT_TRUE(prompts.shown.isEmpty());
    // SCALE3 keeps its 1000. A save that went through would have cleared it and stored 70 as level
    // two.
    EXPECT_EQ(stored(), (QList<double>{1, 100, 1000, 0, 0}));
}

TEST_F(PriceLevelWindow, RefusedSavesKeepTheEditStateAndTheRow)
{
    // An empty box and text that is no number are refused with different messages.
    const struct { const char *levelTwo; const char *message; } cases[] = {
        {"", "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"},
        {"abc", "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "},
    };
    auto *w = openWindow<Tref_scale>();
    for (const auto &c : cases) {
        // The whole list of prompts is compared below, so those of the previous case must be gone.
        prompts.clear();
        w->editClick();
        w->levelTwoBox->setText(QString::fromUtf8(c.levelTwo));
        w->saveClick();
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)}) << c.levelTwo;
        EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
        EXPECT_TRUE(inEditState(w));
        EXPECT_EQ(w->levelTwoBox->text(), QString::fromUtf8(c.levelTwo));
        EXPECT_EQ(stored(), (QList<double>{1, 100, 0, 0, 0}));
        // Ends the refused edit, so editClick in the next round starts from browse mode.
        w->cancelClick();
    }
}

TEST_F(PriceLevelWindow, MissingRowIsAFailureNotASave)
{
    auto *w = openWindow<Tref_scale>();
    // Deleted after opening, so the window still shows values but the update finds no row. SQL
    // does not treat that as an error; the save has to notice it and report a failure.
    exec(QStringLiteral("DELETE FROM scale"));
    w->editClick();
    w->levelTwoBox->setText(QStringLiteral("20"));
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
}

TEST_F(PriceLevelWindow, CancelKeepsTheTypedTextUntilRefresh)
{
    auto *w = openWindow<Tref_scale>();
    w->editClick();
    w->levelTwoBox->setText(QStringLiteral("33"));
    clickButton(w, QStringLiteral("&ยกเลิก"));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
    EXPECT_TRUE(inBrowseState(w));
    EXPECT_TRUE(w->levelTwoBox->isReadOnly());
    // Cancel locks the box but does not put the old value back: it shows 33 while the table holds
    // 100. Refresh brings the two together.
    EXPECT_EQ(w->levelTwoBox->text(), QStringLiteral("33"));
    EXPECT_EQ(stored()[1], 100);
    clickButton(w, QStringLiteral("Refresh"));
    EXPECT_EQ(w->levelTwoBox->text(), QStringLiteral("100"));
}

TEST_F(PriceLevelWindow, EnterInLevelOneMovesToLevelTwo)
{
    auto *w = openWindow<Tref_scale>();
    w->levelOneBox->setFocus();
    QTest::keyClick(w->levelOneBox, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->levelTwoBox);
    QTest::keyClick(w->levelTwoBox, Qt::Key_Return);
    // Level two is the last stop; Return there leaves the focus where it is.
    EXPECT_EQ(w->focusWidget(), w->levelTwoBox);
}

TEST_F(PriceLevelWindow, CloseFreesTheWindow)
{
    auto *w = openWindow<Tref_scale>();
    clickButton(w, QStringLiteral("เลิก"));
    // Asks the host instead of using w, which may point to a deleted window by now.
    EXPECT_EQ(WindowHost::find<Tref_scale>(), nullptr);
}

} // namespace
