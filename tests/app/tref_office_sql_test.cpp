/*
 * Works the office details window through its own buttons against the single row of veldasys that
 * SetUp fills. A test usually opens the window, clicks edit, types, then saves or cancels, and
 * compares the stored columns, the window's Mode and the prompts. A save that goes through returns
 * to normal mode and reads the row again; one that is refused or fails stays in edit mode with the
 * typing kept. The key OF_NO is held from before the typing, so changing it in the table meanwhile
 * makes the save miss its row.
 */
#include "app/tref_office_sql.h"
#include "harness/window_test.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class OfficeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        setSettings({{"OF_NAME", "หอพักสุขใจ"}, {"OF_TAXID", "0105551234567"}, {"OF_ADD1", "12 ถนนสุขุมวิท"},
                     {"OF_ADD2", "แขวงคลองเตย"}, {"OF_ADD4", "กรุงเทพมหานคร"}, {"OF_ZIP", "10110"},
                     {"OF_TEL", "02-111-2222"}, {"OF_FAX", "02-111-2223"}, {"OF_EMAIL", "office@example.com"},
                     {"OF_NO", "001"}});
    }
    // A column name cannot be bound as a query parameter, so it is put into the SQL text. There is
    // no WHERE because the table holds one row.
    QString column(const char *name) { return value(QStringLiteral("SELECT %1 FROM veldasys").arg(QLatin1String(name))).toString(); }
};

TEST_F(OfficeTest, OpensReadOnlyWithTheRecordAndTheBoxLimits)
{
    auto *w = openWindow<TRef_Office_Sql>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ข้อมูลอ้างอิง สถานประกอบการ"));
    EXPECT_EQ(w->nameBox->text(), QStringLiteral("หอพักสุขใจ"));
    EXPECT_EQ(w->provinceBox->text(), QStringLiteral("กรุงเทพมหานคร"));
    EXPECT_EQ(w->emailBox->text(), QStringLiteral("office@example.com"));
    EXPECT_EQ(w->officeNoBox->text(), QStringLiteral("001"));
    // isVisibleTo asks whether the box would show along with the window, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(w->officeNoBox->isVisibleTo(w));
    for (QLineEdit *b : w->enterOrder())
        EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
    EXPECT_FALSE(w->saveButton->isEnabled());
    EXPECT_FALSE(w->cancelButton->isEnabled());
    EXPECT_TRUE(w->closeButton->isEnabled());

    const QList<QPair<QLineEdit *, int>> limits = {{w->nameBox, 80}, {w->taxIdBox, 13}, {w->address1Box, 80},
                                                   {w->address2Box, 80}, {w->provinceBox, 40}, {w->zipBox, 5},
                                                   {w->telBox, 25}, {w->faxBox, 25}, {w->emailBox, 50}};
    // The boxes are read-only until edit is clicked, and a read-only box ignores key strokes.
    clickButton(w, "แ&ก้ไข");
    for (const auto &[box, limit] : limits) {
        box->clear();
        // Five keys more than the limit are typed: the zip box gets ten letters and keeps five.
        // Letters going into the tax number and zip boxes also show that these are limited in
        // length, not to digits.
        QTest::keyClicks(box, QString(limit + 5, QLatin1Char('a')));
        EXPECT_EQ(box->text().size(), limit) << box->objectName().toStdString();
    }
}

TEST_F(OfficeTest, ASaveTrimsTheNameWritesTheBoxesAndKeepsTheKeyWhole)
{
    auto *w = openWindow<TRef_Office_Sql>();
    ASSERT_NE(w, nullptr);
    clickButton(w, "แ&ก้ไข");
    EXPECT_EQ(w->Mode, QStringLiteral("edit"));
    EXPECT_EQ(w->oldOfficeNo(), QStringLiteral("001"));
    // The name and the first address line both get outer spaces, and only the name may lose them.
    // The second address line is not touched and has to come back as it was.
    w->nameBox->setText("  หอพักใหม่  ");
    w->taxIdBox->setText("3100100000001");
    w->address1Box->setText(" 99 หมู่ 1 ");
    w->provinceBox->setText("เชียงใหม่");
    w->zipBox->setText("50000");
    w->emailBox->setText("");
    clickButton(w, "&บันทึก");

    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(column("OF_NAME"), QStringLiteral("หอพักใหม่"));
    EXPECT_EQ(column("OF_TAXID"), QStringLiteral("3100100000001"));
    EXPECT_EQ(column("OF_ADD1"), QStringLiteral(" 99 หมู่ 1 ")) << "only the name is trimmed";
    EXPECT_EQ(column("OF_ADD4"), QStringLiteral("เชียงใหม่"));
    EXPECT_EQ(column("OF_ZIP"), QStringLiteral("50000"));
    // An empty QString equals a null one, so this holds whether the column has an empty text or
    // NULL.
    EXPECT_EQ(column("OF_EMAIL"), QString());
    EXPECT_EQ(column("OF_ADD2"), QStringLiteral("แขวงคลองเตย"));
    EXPECT_EQ(column("OF_NO"), QStringLiteral("001"));
    EXPECT_EQ(rowCount("veldasys"), 1);
    EXPECT_EQ(w->Mode, QStringLiteral("normal"));
    EXPECT_EQ(w->nameBox->text(), QStringLiteral("หอพักใหม่")) << "the row is read again";
    EXPECT_TRUE(w->nameBox->isReadOnly());
    EXPECT_TRUE(App.OfName.isEmpty()) << "the start-up copy is left for the next start";
}

TEST_F(OfficeTest, AnEmptyOrBlankNameIsRefused)
{
    // Three spaces are refused just like no text, so the name is judged after trimming. The phone
    // number is changed as well, to show that no part of the row is stored when the name is
    // refused.
    for (const QString &name : {QString(), QStringLiteral("   ")}) {
        prompts.clear();
        auto *w = openWindow<TRef_Office_Sql>();
        ASSERT_NE(w, nullptr);
        clickButton(w, "แ&ก้ไข");
        w->nameBox->setText(name);
        w->telBox->setText("099");
        clickButton(w, "&บันทึก");
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("ไม่มีข้อมูลรหัส ... ")});
        EXPECT_EQ(w->Mode, QStringLiteral("edit"));
        EXPECT_EQ(w->telBox->text(), QStringLiteral("099"));
        EXPECT_EQ(column("OF_NAME"), QStringLiteral("หอพักสุขใจ"));
        EXPECT_EQ(column("OF_TEL"), QStringLiteral("02-111-2222"));
        closeAllWindows();
    }
}

TEST_F(OfficeTest, AnEngineErrorKeepsTheTypingForAnotherTry)
{
    // The trigger aborts each update of the table, and its text has to reach the prompt. Once it
    // is dropped, the same window saves without anything being typed again.
    exec("CREATE TRIGGER no_office BEFORE UPDATE ON veldasys BEGIN SELECT RAISE(ABORT, 'office row locked'); END");
    auto *w = openWindow<TRef_Office_Sql>();
    ASSERT_NE(w, nullptr);
    clickButton(w, "แ&ก้ไข");
    w->nameBox->setText("หอพักใหม่");
    clickButton(w, "&บันทึก");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.lastText().contains("office row locked"));
    EXPECT_EQ(w->Mode, QStringLiteral("edit"));
    EXPECT_EQ(w->nameBox->text(), QStringLiteral("หอพักใหม่"));
    EXPECT_EQ(column("OF_NAME"), QStringLiteral("หอพักสุขใจ"));

    exec("DROP TRIGGER no_office");
    clickButton(w, "&บันทึก");
    EXPECT_EQ(column("OF_NAME"), QStringLiteral("หอพักใหม่"));
    EXPECT_EQ(w->Mode, QStringLiteral("normal"));
}

TEST_F(OfficeTest, ARowThatNoLongerMatchesTheKeyIsNotReportedAsSaved)
{
    auto *w = openWindow<TRef_Office_Sql>();
    ASSERT_NE(w, nullptr);
    clickButton(w, "แ&ก้ไข");
    // The window still holds key 001 while the row now has 002. An update that matches no row is
    // no error to the engine, so the window has to notice by itself that nothing was written.
    setSettings({{"OF_NO", "002"}});
    w->nameBox->setText("หอพักใหม่");
    clickButton(w, "&บันทึก");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_EQ(w->Mode, QStringLiteral("edit"));
    EXPECT_EQ(column("OF_NAME"), QStringLiteral("หอพักสุขใจ"));
}

TEST_F(OfficeTest, CancelKeepsTheTypedTextUntilRefresh)
{
    auto *w = openWindow<TRef_Office_Sql>();
    ASSERT_NE(w, nullptr);
    clickButton(w, "แ&ก้ไข");
    w->telBox->setText("081-000");
    // Cancel locks the boxes and leaves edit mode but does not read the row, so the box and the
    // column differ until Refresh. The system settings window restores the stored values on
    // cancel.
    clickButton(w, "&ยกเลิก");
    EXPECT_EQ(w->Mode, QStringLiteral("normal"));
    EXPECT_EQ(w->telBox->text(), QStringLiteral("081-000"));
    EXPECT_TRUE(w->telBox->isReadOnly());
    EXPECT_EQ(column("OF_TEL"), QStringLiteral("02-111-2222"));
    clickButton(w, "Refresh");
    EXPECT_EQ(w->telBox->text(), QStringLiteral("02-111-2222"));
}

TEST_F(OfficeTest, EnterWalksTheBoxesInOrderAndBackToTheName)
{
    auto *w = openWindow<TRef_Office_Sql>();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    // QApplication::focusWidget gives null unless a window of the application is active, so the
    // window is made active before the first setFocus.
    QApplication::setActiveWindow(w);
    clickButton(w, "แ&ก้ไข");
    const QList<QLineEdit *> order = {w->nameBox, w->taxIdBox, w->address1Box, w->address2Box, w->provinceBox,
                                      w->zipBox, w->telBox, w->faxBox, w->emailBox};
    EXPECT_EQ(w->enterOrder(), order);
    w->nameBox->setFocus();
    // Each Return goes to the box that should have the focus, and the next pass checks where it
    // went. The last pass presses Return in the e-mail box, so the name box is checked after the
    // loop.
    for (int i = 0; i < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(order[i], Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), w->nameBox);
}

TEST_F(OfficeTest, TheLogoIsLogoBmpOfTheDataFolderInAnyCase)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dataFile("LOGO.BMP"), "BMP"));
    auto *w = openWindow<TRef_Office_Sql>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->logoPicture->pixmap().isNull());
    closeAllWindows();

    // The first window is closed by now, so this one has to look for the picture itself. Without
    // the file the picture stays empty, no prompt appears and the record is filled all the same.
    QFile::remove(dataFile("LOGO.BMP"));
    auto *without = openWindow<TRef_Office_Sql>();
    ASSERT_NE(without, nullptr);
    EXPECT_TRUE(without->logoPicture->pixmap().isNull());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(without->nameBox->text(), QStringLiteral("หอพักสุขใจ"));
}

} // namespace
