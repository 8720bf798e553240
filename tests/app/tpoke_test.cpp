/*
 * Drives the cash drawer window from the stored setting to the wire: COM_PORT is set, the window
 * is opened through the main window's command, its button is clicked, and the other end of a pty
 * pair shows which bytes were sent. The setting has to be in place before the window opens,
 * because an open window keeps the port it found then. Cases without a usable port are told apart
 * by the prompts and by nothing arriving at the pty.
 */
#include "app/tmain.h"
#include "app/tpoke.h"
#include "harness/pty_pair.h"
#include "harness/window_test.h"
#include "platform/serial/serial_port.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The drawer on COM3 is one end of a pty pair; every other port is a device
// that does not exist.
class TPokeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
        serial::setPortMapper([this](int n) {
            return n == 3 ? pty.deviceA() : QStringLiteral("/nonexistent/COM%1").arg(n);
        });
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        // The main window is destroyed here, not with the other members, so that it goes while the
        // port mapper still stands. The mapper holds a pointer to this fixture and is replaced
        // last; left in place, it would be called by a later test after the fixture is gone.
        main.reset();
        serial::setPortMapper({});
    }

    // Opens the window through the main window's menu command.
    TPoke *openFromMenu(const char *command = "mmcash")
    {
        // Made on the first call only: app_path.txt must hold the data folder before TMAIN is
        // constructed on the program folder. Later calls in the same test open further windows
        // from the same main window.
        if (!main) {
            QFile f(programDir.path() + QStringLiteral("/app_path.txt"));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(dataFolder().toUtf8());
            f.close();
            main = std::make_unique<TMAIN>(programDir.path());
            EXPECT_TRUE(main->FormCreate());
        }
        QAction *a = main->action(QLatin1String(command));
        EXPECT_NE(a, nullptr) << command;
        if (!a)
            return nullptr;
        // Who may use the command is the menu's rights, tested with the menu.
        a->setEnabled(true);
        // The trigger hands back no window, so the new one is whatever is open now and was not
        // before. Null means that nothing new opened or that it is not a TPoke.
        const auto before = WindowHost::openWindows();
        a->trigger();
        for (ChildWindow *w : WindowHost::openWindows())
            if (!before.contains(w))
                return qobject_cast<TPoke *>(w);
        return nullptr;
    }
    void press(TPoke *w) { clickButton(w, QStringLiteral("เปิดลิ้นชัก")); }

    PtyPair pty;
    QTemporaryDir programDir;
    std::unique_ptr<TMAIN> main;
};

}  // namespace

TEST_F(TPokeTest, Port3SendsTheSingleByteZeroToCom3)
{
    setSettings({{"COM_PORT", "3"}});
    TPoke *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ลิ้นชักเก็บเงิน"));
    press(w);
    EXPECT_EQ(pty.readFor(300), QByteArray("0"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(TPokeTest, EachPressOpensSendsAndClosesAgain)
{
    setSettings({{"COM_PORT", "3"}});
    TPoke *w = openFromMenu("N21");
    ASSERT_NE(w, nullptr);
    press(w);
    press(w);
    EXPECT_EQ(pty.readFor(300), QByteArray("00"));
    // Closed after each send: the device can be opened by someone else now.
    serial::Port other;
    EXPECT_TRUE(other.open("3", serial::FlowControl::None)) << other.errorString().toStdString();
}

TEST_F(TPokeTest, NoDrawerPortShowsTheMessageAndSendsNothing)
{
    for (const char *port : {"0", "9", "", "x"}) {
        SCOPED_TRACE(port);
        setSettings({{"COM_PORT", port}});
        TPoke *w = openFromMenu();
        ASSERT_NE(w, nullptr);
        prompts.clear();
        press(w);
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน...")});
        EXPECT_EQ(pty.readFor(100), QByteArray());
        w->closeWindow();
    }
}

TEST_F(TPokeTest, APortOutOfRangeNeverFallsBackToThePortUsedBefore)
{
    setSettings({{"COM_PORT", "3"}});
    TPoke *first = openFromMenu();
    ASSERT_NE(first, nullptr);
    press(first);
    EXPECT_EQ(pty.readFor(200), QByteArray("0"));

    // The first window is still open here and its byte has been read, so one more byte at the pty
    // could only come from the second window.
    setSettings({{"COM_PORT", "9"}});
    TPoke *second = openFromMenu();
    ASSERT_NE(second, nullptr);
    press(second);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน..."));
    EXPECT_EQ(pty.readFor(200), QByteArray());
}

TEST_F(TPokeTest, ASettingChangedWhileOpenCountsInANewWindowOnly)
{
    setSettings({{"COM_PORT", "3"}});
    TPoke *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    setSettings({{"COM_PORT", "0"}});
    press(w);
    EXPECT_EQ(pty.readFor(200), QByteArray("0"));

    TPoke *fresh = openFromMenu();
    ASSERT_NE(fresh, nullptr);
    press(fresh);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน..."));
}

TEST_F(TPokeTest, APortThatWillNotOpenShowsWhyAndTheWindowStays)
{
    // 4 is an accepted port, but the mapper turns it into a path that does not exist, so the
    // failure comes from opening the device.
    setSettings({{"COM_PORT", "4"}});
    TPoke *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    press(w);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.lastText().contains("/nonexistent/COM4")) << prompts.lastText().toStdString();
    EXPECT_TRUE(WindowHost::openWindows().contains(w));
}
