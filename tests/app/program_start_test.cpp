/*
 * Runs the program as a separate process to make a data folder inside a temporary directory, with
 * the first password passed through the environment, and then checks exit codes and the files left
 * behind. After a successful run a test either opens the main window in its own process on that
 * folder, or starts the program again and watches it from outside. The paths to the data folder
 * and the program folder are shared through the fixture, so a test that opens the folder has to
 * make it first and check that this worked.
 */
#include "app/first_password.h"
#include "app/main_menu.h"
#include "app/tmain.h"
#include "app/tpasswd_full.h"
#include "harness/window_test.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace {

// The program itself, started as scripts/run starts it: a new data folder
// with the administrator's password from the environment, then the main
// window on the folder that app_path.txt names.
class ProgramStartTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Only a path at this point; the folder itself is left for the program to make. The
        // program folder below must exist beforehand, because it is the working directory of the
        // runs and receives app_path.txt.
        data = dir.path() + QStringLiteral("/data");
        program = dir.path() + QStringLiteral("/program");
        ASSERT_TRUE(QDir().mkpath(program));
    }
    void TearDown() override
    {
        // The order matters: open windows go first, then the main window that may hold them, and
        // the base fixture last. The reset does nothing in tests that never made a main window.
        closeAllWindows();
        main.reset();
        WindowTest::TearDown();
    }

    // Runs the program with args and the password (none when empty) in the
    // environment, nothing on its input; its exit code.
    int run(const QStringList &args, const QString &password)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A password inherited from the shell that runs the tests would otherwise reach the
        // program, and a run meant to have none would succeed.
        env.remove(QStringLiteral("ROOMVARN_ADMIN_PASSWORD"));
        if (!password.isEmpty())
            env.insert(QStringLiteral("ROOMVARN_ADMIN_PASSWORD"), password);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(program);
        p.start(QStringLiteral(ROOMVARN_PROGRAM), args);
        EXPECT_TRUE(p.waitForStarted());
        // End of input at once, so a program that reads its standard input cannot wait for an
        // answer nobody gives.
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        // A crash becomes -1, which keeps it apart from the exit codes the tests expect, 0 for
        // success and 2 for a missing password.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // Has the program create the data folder and write app_path.txt into the program folder in the
    // same run. Returns the exit code, so callers assert 0 before relying on either.
    int makeData(const QString &password)
    {
        return run({QStringLiteral("--new-data"), data, QStringLiteral("--write-app-path"), program,
                    QStringLiteral("--rooms"), QStringLiteral("3")},
                   password);
    }

    QTemporaryDir dir;
    QString data, program;
    std::unique_ptr<TMAIN> main;
};

TEST_F(ProgramStartTest, TheAdministratorLogsInWithThePasswordFromTheEnvironment)
{
    const QString password = QStringLiteral("Adm1n-pw");
    ASSERT_EQ(makeData(password), 0);
    ASSERT_TRUE(QFile::exists(data + QStringLiteral("/data.abs")));
    // QImage is null both for a missing file and for one that cannot be decoded, so one check
    // covers both.
    for (const char *placeholder : {"/picture/temp.jpg", "/pict_card/temp.jpg"})
        EXPECT_FALSE(QImage(data + QLatin1String(placeholder)).isNull()) << placeholder;

    main = std::make_unique<TMAIN>(program);
    ASSERT_TRUE(main->FormCreate());
    EXPECT_EQ(App.DbFileName, QDir(data).absolutePath() + QStringLiteral("/data.abs"));
    // Before anyone logs in, the customer entry must be locked; the walk at the end finds it
    // usable.
    EXPECT_FALSE(MainMenu::isUsable(main.get(), QStringLiteral("mmref_cust")));

    main->action(QStringLiteral("mmlogin1"))->trigger();
    auto *w = WindowHost::find<Tpasswd_full>();
    ASSERT_NE(w, nullptr);
    w->Edit1->setText(QStringLiteral("admin"));
    // Differs from the real password only in the case of its first letter: adm1n-pw against
    // Adm1n-pw.
    w->Edit2->setText(password.toLower());
    w->Button1->click();
    EXPECT_EQ(App.UserLevel, 0) << "the password is exact";

    // Only the password is typed again; the second try relies on the name still standing in Edit1.
    w->Edit2->setText(password);
    w->Button1->click();
    ASSERT_EQ(App.UserLevel, 1);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ยังไม่ได้กำหนดพนักงาน...")) << "the first administrator has no employee";
    EXPECT_TRUE(w->Panel2->isVisibleTo(w));

    // Everything the menu shows can be used, but the database tools, which
    // the failed try locked until the next start.
    const std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
        // Submenus are walked recursively, which is why the lambda is held in a std::function it
        // can capture by reference. A hidden entry is skipped together with everything below it.
        for (QAction *a : actions) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const bool expected = a->objectName() != QLatin1String("mmdatatools");
            EXPECT_EQ(MainMenu::isUsable(main.get(), a->objectName()), expected) << a->objectName().toStdString();
            if (a->menu())
                walk(a->menu()->actions());
        }
    };
    walk(main->menuBar()->actions());
}

TEST_F(ProgramStartTest, ADataFolderIsMadeWithoutADisplay)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these three variables Qt gets neither a platform choice nor a display to connect to,
    // so a run that needed a screen would fail here.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("ROOMVARN_ADMIN_PASSWORD"), QStringLiteral("pw"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ROOMVARN_PROGRAM), {QStringLiteral("--new-data"), data});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Qt aborts the process when it cannot load a platform plugin, and that shows as a crash
    // rather than as an exit code.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/data.abs")));
}

TEST_F(ProgramStartTest, NoPasswordMakesNoDataFolder)
{
    // An empty password leaves the variable out altogether. The refusal has to come before
    // anything is written, so both the database and app_path.txt are looked for.
    EXPECT_EQ(makeData(QString()), 2);
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/data.abs")));
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("/app_path.txt")));
}

TEST_F(ProgramStartTest, TheProgramRunsOnTheNewFolder)
{
    ASSERT_EQ(makeData(QStringLiteral("pw")), 0);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(program);
    p.start(QStringLiteral(ROOMVARN_PROGRAM), {});
    ASSERT_TRUE(p.waitForStarted());
    // The wait is expected to time out: false after 1.5 seconds means the program is still
    // running.
    EXPECT_FALSE(p.waitForFinished(1500)) << "the program ended at start-up: " << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
}

// Programs this one starts (a video player, a browser) must not inherit the
// administrator's first password.
TEST_F(ProgramStartTest, TheFirstPasswordLeavesTheEnvironmentOnceRead)
{
    qputenv(FirstPassword::kVariable, "Adm1n-secret");
    EXPECT_EQ(FirstPassword::takeFromEnvironment(), QStringLiteral("Adm1n-secret"));
    EXPECT_FALSE(qEnvironmentVariableIsSet(FirstPassword::kVariable));
    EXPECT_FALSE(QProcessEnvironment::systemEnvironment().contains(QLatin1String(FirstPassword::kVariable)));
    // The first call removed the variable, so a second one finds nothing.
    EXPECT_TRUE(FirstPassword::takeFromEnvironment().isEmpty());

    // The running program, whatever it was started for, neither keeps it
    // nor shows it as the environment it was started with.
    ASSERT_EQ(makeData(QStringLiteral("pw")), 0);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QLatin1String(FirstPassword::kVariable), QStringLiteral("Adm1n-secret"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(program);
    p.start(QStringLiteral(ROOMVARN_PROGRAM), {});
    ASSERT_TRUE(p.waitForStarted());
    // On Linux this file shows the memory that held the environment at process start, so unsetting
    // the variable alone does not change what is read here.
    QFile environ(QStringLiteral("/proc/%1/environ").arg(p.processId()));
    // Starts out holding the password, so the loop runs at least once and a file that can never be
    // opened fails the test instead of passing it.
    QByteArray seen = "Adm1n-secret";
    // Polls for about two seconds at most, 100 times 20 ms, since the program needs a moment to
    // reach the point where it clears the value.
    for (int i = 0; i < 100 && seen.contains("Adm1n-secret"); ++i) {
        QThread::msleep(20);
        if (environ.open(QIODevice::ReadOnly)) {
            seen = environ.readAll();
            environ.close();
        }
    }
    EXPECT_FALSE(seen.contains("Adm1n-secret"));
    // An ended process could also show no password, so the result counts only while the program is
    // alive.
    EXPECT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
}

} // namespace
