/*
 * Drives the gate window through whole passes, at the entry (direction 1) and at the exit
 * (direction 0), and checks what they leave behind. A test opens a window with gate(direction),
 * feeds it a tenant code and password through pass() or the widgets themselves, and then compares
 * the in_out table, the bytes that reached the pseudo-terminal, the prompts and the sounds. App
 * holds settings that the windows share, so the order of changing a setting and opening a gate
 * matters. Loops over several cases close the windows at the end of a round, so that the next
 * round starts from a fresh gate.
 */
#include "gate_fixture.h"
#include "platform/ellipse_shape.h"

#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QSqlRecord>
#include <QTest>

namespace {

// Eleven bytes with the closing carriage return. Tests pass size() to readAtLeast(), so the length
// waited for follows the literal.
const QByteArray kOpen(":210000000\r");
const QString kNotFound = QStringLiteral("ไม่พบ");
const QString kCannotSave = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ หรือข้อมูลซ้ำ .... ");

class GateInTest : public GateTest {
protected:
    // Takes the row with the highest AUTO_NO, keyed by column name. With no rows the map is empty
    // and value() gives an invalid QVariant, which also counts as null; an isNull() check
    // therefore means something only beside a check on a filled column. Lookups are
    // case-sensitive, so a key has to match the column name as the driver reports it.
    QVariantMap lastPass()
    {
        QSqlQuery q = db.exec("SELECT * FROM in_out ORDER BY AUTO_NO DESC LIMIT 1");
        QVariantMap row;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                row.insert(q.record().fieldName(i), q.value(i));
        return row;
    }
    // A failed ASSERT here returns from this helper only, and the calling test runs on. The tests
    // compare file paths, so a plain 8 by 8 square is picture enough.
    void savePhoto(const QString &name, QColor colour)
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(dataFile(name), "JPG"));
    }
};

TEST_F(GateInTest, AnEntryPassIsLoggedOpensTheDoorAndResetsTheScreen)
{
    // Both pictures must be on disk before the window opens: the placeholder is expected at once,
    // the tenant's own photo after the pass.
    savePhoto("pict_card/0000042.jpg", Qt::blue);
    savePhoto("pict_card/temp.jpg", Qt::gray);
    Tgate_in *w = gate(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ผ่านเข้า");
    EXPECT_EQ(w->tag(), 1);
    EXPECT_EQ(w->Label7->text(), "IN");
    EXPECT_EQ(w->Shape1->fill(), QColor(Qt::green));
    EXPECT_EQ(w->Label10->text(), "CONTROL = ON");
    EXPECT_EQ(App.GateInPort, "3");
    EXPECT_EQ(App.GateRelayOn, "1");
    EXPECT_TRUE(w->photoFile().endsWith("pict_card/temp.jpg"));
    auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pos(), QPoint(120, 20));
    // The casts give the braced list a single element type; with mixed widget pointers the loop
    // could not deduce one.
    for (QWidget *hidden : {static_cast<QWidget *>(w->Edit2), static_cast<QWidget *>(w->Edit4),
                            static_cast<QWidget *>(w->Button1), static_cast<QWidget *>(w->Button2),
                            static_cast<QWidget *>(w->Button3), static_cast<QWidget *>(w->Button4)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(w->Edit7->maxLength(), 7);
    EXPECT_EQ(w->Edit1->maxLength(), 7);
    EXPECT_EQ(w->Edit1->echoMode(), QLineEdit::Password);
    // Calling the timer's handler directly brings the clock display up to date without waiting for
    // a tick. The same moment, 08:30:15, must turn up in time_in below.
    w->Timer2Timer();
    EXPECT_EQ(w->DateTimePicker1->time(), QTime(8, 30, 15));

    pass(w, "0000042", "4242");
    // The order of these two reads matters: the first takes the eleven bytes of the open command,
    // so anything sent() still finds would be a second command.
    EXPECT_EQ(pty.readAtLeast(kOpen.size()), kOpen);
    EXPECT_EQ(sent(), QByteArray()) << "one command a pass";
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();

    const QVariantMap row = lastPass();
    EXPECT_EQ(row.value("gate_id").toString(), "1");
    EXPECT_EQ(row.value("access_no").toString(), "");
    // toString() gives an empty text for NULL as well, so this second check is what tells a stored
    // empty string from NULL.
    EXPECT_FALSE(row.value("access_no").isNull());
    EXPECT_EQ(row.value("cust_no").toString(), "0000042");
    EXPECT_EQ(row.value("cust_name").toString(), "สมชาย ใจดี");
    EXPECT_EQ(row.value("time_in").toString(), "2024-01-10T08:30:15");
    EXPECT_TRUE(row.value("time_out").isNull());
    EXPECT_TRUE(row.value("TIME_LIVE").isNull());
    EXPECT_TRUE(row.value("VISIT_FOR").isNull());
    EXPECT_EQ(row.value("room_no").toString(), "306") << "the newest active contract";
    EXPECT_EQ(row.value("fg_in_out").toString(), "1");
    EXPECT_EQ(row.value("status").toString(), "1");

    EXPECT_EQ(w->Edit5->text(), "สมชาย ใจดี");
    EXPECT_EQ(w->Edit3->text(), "306");
    EXPECT_EQ(w->Edit2->text(), "3100500123456");
    EXPECT_TRUE(w->photoFile().endsWith("pict_card/0000042.jpg"));
    // The boxes stay locked while the result is on show, until Timer1 resets the screen.
    EXPECT_FALSE(w->Edit7->isEnabled());
    EXPECT_FALSE(w->Edit1->isEnabled());
    EXPECT_EQ(w->Shape1->outline(), QColor(Qt::white));
    EXPECT_EQ(w->GateMemberNo, "0000042");
    EXPECT_EQ(w->GateRoomNo, "306");
    EXPECT_EQ(w->GateTime, QDateTime(QDate(2024, 1, 10), QTime(8, 30, 15)));
    EXPECT_EQ(w->Timer1->interval(), 1000);
    ASSERT_TRUE(w->Timer1->isActive());

    // Leaving the locked boxes again logs nothing more.
    w->Edit7Exit();
    EXPECT_EQ(rowCount("in_out"), 1);

    // Runs the reset at once instead of waiting out the 1000 ms interval. The handler also has to
    // stop the timer, or it would go on clearing the boxes while the next tenant types.
    w->Timer1Timer();
    EXPECT_FALSE(w->Timer1->isActive());
    for (QLineEdit *box : {w->Edit7, w->Edit1, w->Edit5, w->Edit3, w->Edit2})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(w->Edit7->isEnabled());
    EXPECT_TRUE(w->Edit1->isEnabled());
    EXPECT_TRUE(w->photoFile().endsWith("pict_card/temp.jpg"));
    EXPECT_TRUE(sound.played.isEmpty()) << "USE_SOUND 0";
}

TEST_F(GateInTest, TheKeyboardTakesTheTenantThroughTheGate)
{
    savePhoto("pict_card/0000042.jpg", Qt::blue);
    // QApplication::focusWidget() reports a widget only while the application has an active
    // window, so the focus checks below depend on this wait.
    mainWindow().show();
    QApplication::setActiveWindow(&mainWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    Tgate_in *w = gate(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), w->Edit7);
    QTest::keyClicks(w->Edit7, "0000042");
    QTest::keyClick(w->Edit7, Qt::Key_Return);
    EXPECT_TRUE(w->photoFile().endsWith("pict_card/0000042.jpg"));
    EXPECT_EQ(QApplication::focusWidget(), w->Edit1);
    // Return in the code box only shows the photo and moves the focus. The pass is logged by
    // Return in the password box, as the count going from 0 to 1 shows.
    EXPECT_EQ(rowCount("in_out"), 0);
    QTest::keyClicks(w->Edit1, "4242");
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(rowCount("in_out"), 1);
    EXPECT_EQ(pty.readAtLeast(kOpen.size()), kOpen);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
}

TEST_F(GateInTest, AnExitPassIsLoggedWithItsTimeOut)
{
    Tgate_in *w = gate(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ผ่านออก");
    EXPECT_EQ(w->Label7->text(), "OUT");
    EXPECT_EQ(w->Shape1->fill(), QColor(Qt::yellow));
    EXPECT_EQ(App.GateOutPort, "3");

    pass(w, "0000042", "4242");
    EXPECT_EQ(pty.readAtLeast(kOpen.size()), kOpen);
    QVariantMap row = lastPass();
    // Mirror image of an entry: time_in stays NULL, time_out takes the moment and fg_in_out is 0.
    EXPECT_TRUE(row.value("time_in").isNull());
    EXPECT_EQ(row.value("time_out").toString(), "2024-01-10T08:30:15");
    EXPECT_EQ(row.value("fg_in_out").toString(), "0");
    EXPECT_EQ(row.value("room_no").toString(), "306");

    // The exit lets out whoever has the code and password, contract or not.
    w->Timer1Timer();
    // 0000007 has no contract and 0000008 an ended one. The entry refuses both in
    // RefusalsLogNothingAndSendNothing; here they are logged with an empty room_no.
    pass(w, "0000007", "77");
    row = lastPass();
    EXPECT_EQ(row.value("cust_no").toString(), "0000007");
    EXPECT_EQ(row.value("room_no").toString(), "");
    EXPECT_EQ(pty.readAtLeast(kOpen.size()), kOpen);
    // Unlocks and empties the boxes after the previous pass, so that the next code can be entered.
    w->Timer1Timer();
    pass(w, "0000008", "88");
    EXPECT_EQ(lastPass().value("cust_no").toString(), "0000008");
    EXPECT_EQ(lastPass().value("room_no").toString(), "");
    EXPECT_EQ(rowCount("in_out"), 3);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
}

TEST_F(GateInTest, RefusalsLogNothingAndSendNothing)
{
    struct Case { const char *what, *code, *password; int direction; };
    // All eight cases must end in the same prompt, so the text does not tell a wrong code from a
    // wrong password. The code with quotes is exactly 7 characters long, the limit of Edit7, so it
    // arrives uncut and has to be looked up as plain text.
    const Case cases[] = {
        {"unknown code", "0000099", "4242", 1},
        {"wrong password", "0000042", "4243", 1},
        {"wrong password at the exit", "0000042", "x", 0},
        {"ended contract", "0000008", "88", 1},
        {"no contract", "0000007", "77", 1},
        {"empty gate password", "0000009", "x", 1},
        {"empty gate password at the exit", "0000009", "x", 0},
        {"a quote in the code", "0' OR '", "4242", 1},
    };
    savePhoto("pict_card/temp.jpg", Qt::gray);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Tgate_in *w = gate(c.direction);
        ASSERT_NE(w, nullptr);
        pass(w, QString::fromUtf8(c.code), QString::fromUtf8(c.password));
        EXPECT_EQ(prompts.texts(), QStringList{kNotFound});
        EXPECT_EQ(rowCount("in_out"), 0);
        EXPECT_EQ(sent(), QByteArray());
        EXPECT_TRUE(w->Edit7->text().isEmpty());
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_TRUE(w->Edit3->text().isEmpty());
        EXPECT_TRUE(w->Edit7->isEnabled());
        EXPECT_FALSE(w->Timer1->isActive());
        EXPECT_TRUE(w->photoFile().endsWith("pict_card/temp.jpg"));
        // The prompts are compared as a whole list, so a text left over from this case would fail
        // the next one.
        prompts.clear();
        closeAllWindows();
    }
}

TEST_F(GateInTest, ThePortFileDecidesWhereTheOpenCommandGoes)
{
    // An optional keeps a missing file apart from an empty one: nullopt removes the port files,
    // while an empty QByteArray writes them with no content. The two differ in the label, OFF for
    // the missing file and ON for the empty one.
    struct Case { const char *what; std::optional<QByteArray> file; const char *label; bool sends; };
    // Label and sending are separate results. "0" or a missing file turns the label off, while
    // "9", "x" and an empty file leave it on and still send nothing, without a prompt.
    const Case cases[] = {
        {"COM3 with a line break", QByteArray("3\r\n"), "CONTROL = ON", true},
        {"COM3 with a line feed", QByteArray("3\nrest"), "CONTROL = ON", true},
        // only the first line is read, whatever follows it
        {"COM3 before 30 MB", QByteArray("3\r\n") + QByteArray(30 * 1024 * 1024, 'z'), "CONTROL = ON", true},
        {"no relay", QByteArray("0"), "CONTROL = OFF", false},
        {"no such port", QByteArray("9"), "CONTROL = ON", false},
        {"a letter", QByteArray("x"), "CONTROL = ON", false},
        {"empty file", QByteArray(""), "CONTROL = ON", false},
        {"missing file", std::nullopt, "CONTROL = OFF", false},
    };
    // Counts over all rounds, because in_out is not emptied between them. Every round logs its
    // pass whether or not a command goes out, so 8 cases in 2 directions end at 16 rows.
    int logged = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int direction : {1, 0}) {
            SCOPED_TRACE(direction);
            if (c.file)
                setPortFiles(*c.file);
            else
                removePortFiles();
            Tgate_in *w = gate(direction);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->Label10->text(), QString::fromUtf8(c.label));
            pass(w, "0000042", "4242");
            EXPECT_EQ(rowCount("in_out"), ++logged);
            // Where a command is due, wait for its eleven bytes; otherwise nothing at all may have
            // arrived.
            EXPECT_EQ(c.sends ? pty.readAtLeast(kOpen.size()) : sent(), c.sends ? kOpen : QByteArray());
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
            closeAllWindows();
        }
    }
}

TEST_F(GateInTest, ARelayThatCannotBeOpenedShowsItsMessageAndThePassStaysLogged)
{
    setPortFiles("5");
    Tgate_in *w = gate(1);
    ASSERT_NE(w, nullptr);
    pass(w, "0000042", "4242");
    EXPECT_EQ(rowCount("in_out"), 1);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.lastText().contains("/nonexistent/COM5")) << prompts.lastText().toStdString();
    // A relay failure must not be reported as a failed save, since the row is already in in_out.
    EXPECT_FALSE(prompts.saw(kCannotSave));
    // Unlike after a pass whose command went out, the boxes are not locked here.
    EXPECT_TRUE(w->Edit7->isEnabled());
    w->Timer1Timer();
    EXPECT_TRUE(w->Edit7->text().isEmpty());
}

TEST_F(GateInTest, TheSoundPlaysOnlyAtTheEntryWithUseSoundOne)
{
    struct Case { const char *useSound; int direction; const char *label; bool plays; };
    // The label and the playing follow different rules: any of the values but "0" shows ON, yet
    // only "1" at the entry plays. "2" at the entry shows the gap, with SOUND = ON and no sound.
    const Case cases[] = {
        {"0", 1, "SOUND = OFF", false}, {"1", 1, "SOUND = ON", true}, {"2", 1, "SOUND = ON", false},
        {"0", 0, "SOUND = OFF", false}, {"1", 0, "SOUND = ON", false}, {"2", 0, "SOUND = ON", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.useSound) + (c.direction ? " in" : " out"));
        App.UseSound = QLatin1String(c.useSound);
        sound.played.clear();
        Tgate_in *w = gate(c.direction);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Label9->text(), QString::fromUtf8(c.label));
        pass(w, "0000042", "4242");
        EXPECT_EQ(sound.played, c.plays ? QStringList{dataFile("gate_in.wav")} : QStringList{});
        // Also empties the line, so that this command is not taken for the one of the next case.
        EXPECT_EQ(pty.readAtLeast(kOpen.size()), kOpen);
        closeAllWindows();
    }
}

TEST_F(GateInTest, TheHiddenButtonsOpenCloseAndSound)
{
    Tgate_in *w = gate(1);
    ASSERT_NE(w, nullptr);
    // click() works on a hidden button as long as it is enabled, so the test need not show them.
    w->Button2->click();
    EXPECT_EQ(pty.readAtLeast(kOpen.size()), kOpen);
    w->Button4->click();
    // The close command is as long as the open command, eleven bytes, and differs from it in the
    // second digit: 20 in place of 21.
    EXPECT_EQ(pty.readAtLeast(11), QByteArray(":200000000\r"));
    w->Button3->click();
    EXPECT_EQ(sound.played, QStringList{dataFile("gate_in.wav")});
    EXPECT_EQ(rowCount("in_out"), 0);

    // The open command set GateRelayOn to RELAY_PORT; "0" refuses the close.
    App.RelayPort = QStringLiteral("0");
    // Has to come between the change of RelayPort and the next close, since it is the open that
    // carries the new value over.
    w->Button1->click();
    EXPECT_EQ(pty.readAtLeast(kOpen.size()), kOpen) << "the open command follows the port file alone";
    w->Button4->click();
    EXPECT_EQ(prompts.lastText(), "ไม่ใช้ระบบเปิด/ปิด อัตโนมัติ");
    EXPECT_EQ(sent(), QByteArray());
}

TEST_F(GateInTest, PhotosComeFromThePhotoFolderOnlyByAPlainName)
{
    savePhoto("pict_card/temp.jpg", Qt::gray);
    // Lies one level above pict_card, so the code "../ab" joined to the folder would lead to a
    // picture that exists. Without this file the placeholder would appear anyway and the test
    // would prove nothing.
    savePhoto("ab.jpg", Qt::red);
    addContract("104", "../ab", "1");
    Tgate_in *w = gate(1);
    ASSERT_NE(w, nullptr);
    w->Edit7->setText("../ab");
    w->ShowMemberPhoto();
    EXPECT_TRUE(w->photoFile().endsWith("pict_card/temp.jpg")) << w->photoFile().toStdString();
    // Only the photo name is turned down; the contract for the same code is still found.
    EXPECT_EQ(w->GateRoomNo, "104");

    // A tenant without a photo, and a folder without the placeholder.
    w->Edit7->setText("0000042");
    w->ShowMemberPhoto();
    EXPECT_TRUE(w->photoFile().endsWith("pict_card/temp.jpg"));
    // With neither a photo nor a placeholder left, the path and the picture must both go empty
    // instead of keeping the last ones shown.
    QFile::remove(dataFile("pict_card/temp.jpg"));
    w->ShowMemberPhoto();
    EXPECT_TRUE(w->photoFile().isEmpty());
    EXPECT_TRUE(w->Image1->pixmap().isNull());
}

TEST_F(GateInTest, TheHelpVideoFollowsTheLastGateOpened)
{
    Tgate_in *in = gate(1);
    ASSERT_NE(in, nullptr);
    in->Image2->click();
    Tgate_in *out = gate(0);
    ASSERT_NE(out, nullptr);
    // The same entry window is clicked again, but now the exit video opens: the choice follows
    // state shared by the windows, which opening the exit gate has changed.
    in->Image2->click();
    EXPECT_EQ(shell.opened, (QStringList{"help_video/gate_in.mp4", "help_video/gate_out.mp4"}));
}

}  // namespace
