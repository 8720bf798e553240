/*
 * Runs the main window's start-up and its exit against a temporary data folder. FormCreate reads
 * app_path.txt, opens the database, offers a repair if the file is damaged and fills the shared
 * App state, which the tests reset beforehand so that old values cannot pass for new ones. The
 * exit tests build on the same fixture and fix the clock, because the day of the month decides the
 * name of the backup. Answers to questions are set before the call that asks them.
 */
#include "app/exit_backup.h"
#include "app/tmain.h"
#include "common/data_folder.h"
#include "harness/window_test.h"
#include "platform/clock.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QDateTime>

namespace {

// Sets up an office whose record and port files agree, but leaves app_path.txt to each test, so
// that one of them can start without it.
class MainWindowTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        ASSERT_TRUE(programDir.isValid());
        setSettings({{QStringLiteral("OF_NAME"), QStringLiteral("หอพักสุขใจ")},
                     {QStringLiteral("OF_TEL"), QStringLiteral("02-111")},
                     {QStringLiteral("HAVE_VAT"), QStringLiteral("1")},
                     {QStringLiteral("ACCESSORY_NAME"), QStringLiteral("ห้อง")},
                     {QStringLiteral("RELAY_PORT"), QStringLiteral("3")},
                     {QStringLiteral("COM_PORT"), QStringLiteral("4")},
                     {QStringLiteral("PRINT_COPY"), 2}});
        // The blank and the line break are there to be trimmed: start-up must still arrive at port
        // "4", the value the record holds in COM_PORT.
        writeDataFile(QStringLiteral("App_Cash.txt"), " 4\r\n");
        writeDataFile(QStringLiteral("App_Gate_In.txt"), "3");
        App = AppState{};
    }
    void writeAppPath(const QByteArray &text)
    {
        QFile f(programDir.path() + QStringLiteral("/app_path.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // An unknown name fails the test by itself. Returning false alone would let a misspelt action
    // pass for a locked one.
    bool enabled(TMAIN &main, const char *name)
    {
        QAction *a = main.action(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a && a->isEnabled();
    }
    QTemporaryDir programDir;
};

TEST_F(MainWindowTest, StartUpTakesTheSettingsCopiesAndLocksTheMenu)
{
    writeAppPath(dataFolder().toUtf8());
    TMAIN main(programDir.path());
    ASSERT_TRUE(main.FormCreate());
    EXPECT_EQ(App.AppPath, dataFolder());
    EXPECT_EQ(App.DbFileName, dataFolder() + QStringLiteral("data.abs"));
    EXPECT_EQ(App.DbMaxConnections, 5);
    EXPECT_TRUE(App.DbMultiUser);
    EXPECT_EQ(App.CashDrawerPort, QStringLiteral("4"));
    EXPECT_EQ(App.OfName, QStringLiteral("หอพักสุขใจ"));
    EXPECT_EQ(App.OfTel, QStringLiteral("02-111"));
    EXPECT_EQ(App.HaveVat, QStringLiteral("1"));
    EXPECT_EQ(App.RelayPort, QStringLiteral("3"));
    EXPECT_EQ(App.PrintCopy, 2);
    EXPECT_FALSE(App.MainStarting);
    EXPECT_TRUE(main.windowTitle().endsWith(QStringLiteral("โปรแกรมบริหารหอพัก-อพาร์ทเม้นท์")));
    EXPECT_FALSE(main.Panel1->isVisible());

    // The menu items for daily work stay locked after start-up, while login, the database tools
    // and the exit can be reached.
    for (const char *locked : {"mmCheck_Head", "mmlan", "mmroom", "mmback", "mmaccessory", "mmref", "mmreport", "mmtools"})
        EXPECT_FALSE(enabled(main, locked)) << locked;
    for (const char *open : {"mmlogin1", "N28", "mmdatatools", "CannotReadTHAI1", "EXIT1"})
        EXPECT_TRUE(enabled(main, open)) << open;
    EXPECT_EQ(Db::openCount(App.DbFileName), 1) << "only the test's own connection stays open";
}

TEST_F(MainWindowTest, OneTrailingLineBreakOfAppPathIsDropped)
{
    for (const QByteArray &ending : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        writeAppPath(dataFolder().toUtf8() + ending);
        // Without a fresh state the path read in the round before could satisfy the check.
        App = AppState{};
        TMAIN main(programDir.path());
        EXPECT_TRUE(main.FormCreate());
        EXPECT_EQ(App.AppPath, dataFolder());
    }
}

// No app_path.txt is written here, so the start-up has to stop with one error that names the file.
TEST_F(MainWindowTest, MissingAppPathFileEndsTheStartUp)
{
    TMAIN main(programDir.path());
    EXPECT_FALSE(main.FormCreate());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("app_path.txt")));
}

TEST_F(MainWindowTest, AFileThatIsNoDatabaseIsNamedSoAndOfferedTheRepair)
{
    writeAppPath(dataFolder().toUtf8());
    db.close();
    QFile::remove(dataFile(QStringLiteral("data.abs")));
    const QByteArray garbage(4096, 'x');
    writeDataFile(QStringLiteral("data.abs"), garbage);
    // Both answers end the start-up. With no, the question is the only message; with yes, the
    // repair fails and adds an error. The file keeps its bytes in either case.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        prompts.clear();
        prompts.answer(yes);
        TMAIN main(programDir.path());
        EXPECT_FALSE(main.FormCreate());
        ASSERT_FALSE(prompts.shown.isEmpty());
        EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Question);
        EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("ไม่ใช่ไฟล์ฐานข้อมูล"))) << prompts.shown[0].text.toStdString();
        EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("Repair")));
        // A repair finds nothing to rebuild from and says so.
        ASSERT_EQ(prompts.shown.size(), yes ? 2 : 1);
        if (yes) {
            EXPECT_EQ(prompts.shown[1].kind, ScriptedPrompts::Kind::Error);
            EXPECT_TRUE(prompts.shown[1].text.contains(QStringLiteral("ซ่อมแซมฐานข้อมูลไม่สำเร็จ")));
        }
        EXPECT_EQ(readDataFile(QStringLiteral("data.abs")), garbage);
    }

    // A folder without its database has nothing to repair.
    QTemporaryDir empty;
    // Now the path is good but data.abs is not there, so an error comes in place of the question.
    writeAppPath(empty.path().toUtf8() + "/");
    prompts.clear();
    TMAIN second(programDir.path());
    EXPECT_FALSE(second.FormCreate());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
}

TEST_F(MainWindowTest, ATruncatedFileIsRepairedAtStartUpAndTheProgramStarts)
{
    writeAppPath(dataFolder().toUtf8());
    // Stored before the bulk rows, in a table that already exists, so the row lies near the front
    // of the file and outlives the cut at its end.
    exec(QStringLiteral("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('001', 'สมชาย')"));
    exec(QStringLiteral("CREATE TABLE bulk (n INTEGER, pad TEXT)"));
    exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < 3000; ++i)
        exec(QStringLiteral("INSERT INTO bulk VALUES (:n, :pad)"), {{QStringLiteral(":n"), i}, {QStringLiteral(":pad"), QString(300, QLatin1Char('x'))}});
    exec(QStringLiteral("COMMIT"));
    db.close();
    const QString file = dataFile(QStringLiteral("data.abs"));
    // Multiplies before dividing, so 1000000 bytes become 700000. Most of the file is the 3000
    // bulk rows, and the pages cut off are theirs; over 1000 of them must still be recovered.
    ASSERT_TRUE(QFile::resize(file, QFileInfo(file).size() * 7 / 10));

    prompts.answer(true);
    TMAIN main(programDir.path());
    ASSERT_TRUE(main.FormCreate()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    // At least two messages, as a report of lost rows may follow the first two.
    ASSERT_GE(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Question);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("เสียหาย")));
    EXPECT_EQ(prompts.shown[1].text, QStringLiteral("เสร็จแล้ว ..."));
    EXPECT_EQ(App.OfName, QStringLiteral("หอพักสุขใจ"));
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".damaged")));
    ASSERT_TRUE(db.open(file));
    EXPECT_EQ(value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(value(QStringLiteral("SELECT SALE_NAME FROM sale WHERE SALE_NO = '001'")).toString(), QStringLiteral("สมชาย"));
    EXPECT_GT(rowCount(QStringLiteral("bulk")), 1000);
}

// A settings save killed after its commit leaves the port files behind the
// record, or a file of any size may stand in their place.
TEST_F(MainWindowTest, StartUpBringsThePortFilesInStepWithTheRecord)
{
    writeAppPath(dataFolder().toUtf8());
    setSettings({{QStringLiteral("COM_PORT"), QStringLiteral("2")}, {QStringLiteral("RELAY_PORT"), QStringLiteral("5")}});
    // The old file is removed first, since on a file system that tells upper from lower case both
    // names would exist side by side.
    QFile::remove(dataFile(QStringLiteral("App_Cash.txt")));
    writeDataFile(QStringLiteral("app_cash.txt"), "7");
    // 30 MB in one line, then one that starts right.
    writeDataFile(QStringLiteral("App_Gate_In.txt"), QByteArray(30 * 1024 * 1024, '9'));
    // The first line is a sound value, but the file as a whole is not. Its size must stay at 3
    // bytes for "6\r\n" plus 30 * 1024 * 1024, that is 31457283.
    writeDataFile(QStringLiteral("App_Gate_Out.txt"), QByteArray("6\r\n") + QByteArray(30 * 1024 * 1024, 'z'));
    {
        // The block ends the first main window before a second one starts on the same folder.
        TMAIN main(programDir.path());
        ASSERT_TRUE(main.FormCreate());
    }
    EXPECT_EQ(readDataFile(QStringLiteral("app_cash.txt")), QByteArray("2")) << "rewritten under its own name";
    EXPECT_EQ(App.CashDrawerPort, QStringLiteral("2"));
    EXPECT_EQ(readDataFile(QStringLiteral("App_Gate_In.txt")), QByteArray("5"));
    EXPECT_EQ(QFileInfo(dataFile(QStringLiteral("App_Gate_Out.txt"))).size(), 30 * 1024 * 1024 + 3) << "no column holds it";
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();

    // Files in step are left as they are.
    writeDataFile(QStringLiteral("App_Gate_In.txt"), "5\r\n");
    // The bytes alone would not show a rewrite with the same text, so the time of the last change
    // is compared too. "5\r\n" counts as in step with "5".
    const QDateTime touched = QFileInfo(dataFile(QStringLiteral("App_Gate_In.txt"))).lastModified();
    TMAIN again(programDir.path());
    ASSERT_TRUE(again.FormCreate());
    EXPECT_EQ(readDataFile(QStringLiteral("App_Gate_In.txt")), QByteArray("5\r\n"));
    EXPECT_EQ(QFileInfo(dataFile(QStringLiteral("App_Gate_In.txt"))).lastModified(), touched);
}

class ExitBackupTest : public MainWindowTest {
protected:
    // One whole run of the program on the given day, from start-up to exit. The messages are not
    // cleared here, so shown[0] is the first since the test began or last cleared them; a test
    // that counts the messages of a second run has to clear them itself.
    void closeOn(const QDate &day, bool yes)
    {
        writeAppPath(dataFolder().toUtf8());
        Clock::setFixed(QDateTime(day, QTime(18, 0)));
        TMAIN main(programDir.path());
        ASSERT_TRUE(main.FormCreate());
        prompts.answer(yes);
        main.EXIT1Click();
        ASSERT_FALSE(prompts.shown.isEmpty());
        EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Question);
        EXPECT_EQ(prompts.shown[0].text, ExitBackup::questionText(dataFolder()));
    }
    // The day is not padded: the 1st gives data1.abs and the 31st data31.abs.
    QString backup(int day) const { return dataFile(QStringLiteral("backup/data%1.abs").arg(day)); }
};

TEST_F(ExitBackupTest, YesCopiesTheDatabaseUnderTheDayOfTheMonth)
{
    exec(QStringLiteral("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('001', 'สมชาย')"));
    closeOn(QDate(2024, 3, 1), true);
    ASSERT_TRUE(QFileInfo::exists(backup(1)));
    Db copy;
    // The copy is opened as a database and queried, which proves more than a file of the right
    // name.
    ASSERT_TRUE(copy.open(backup(1)));
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT SALE_NAME FROM sale")).toString(), QStringLiteral("สมชาย"));
    EXPECT_EQ(prompts.shown.size(), 1) << "a good backup is not reported";
    EXPECT_TRUE(ExitBackup::questionText(dataFolder()).contains(dataFolder() + QStringLiteral("backup/dataxx.abs")));
}

TEST_F(ExitBackupTest, TheSameDayNextMonthOverwritesAndThe31stStays)
{
    closeOn(QDate(2024, 1, 31), true);
    ASSERT_TRUE(QFileInfo::exists(backup(31)));
    exec(QStringLiteral("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('002', 'ใหม่')"));
    // April and May both write data30.abs, so the second run has to replace an existing file.
    // Neither touches data31.abs, which stays from January.
    closeOn(QDate(2024, 4, 30), true);
    closeOn(QDate(2024, 5, 30), true);
    Db copy;
    ASSERT_TRUE(copy.open(backup(30)));
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM sale")).toInt(), 1);
    EXPECT_TRUE(QFileInfo::exists(backup(31)));
    EXPECT_FALSE(QFileInfo::exists(backup(30) + QStringLiteral(".tmp")));
}

TEST_F(ExitBackupTest, NoLeavesTheBackupFolderUntouched)
{
    closeOn(QDate(2024, 3, 5), false);
    // The folder is the evidence here: declining leaves no file in it, not even a temporary one.
    EXPECT_TRUE(QDir(dataFile(QStringLiteral("backup"))).isEmpty());
    EXPECT_EQ(prompts.shown.size(), 1);
}

TEST_F(ExitBackupTest, AMissingBackupFolderIsMade)
{
    QDir(dataFile(QStringLiteral("backup"))).removeRecursively();
    closeOn(QDate(2024, 3, 5), true);
    EXPECT_TRUE(QFileInfo::exists(backup(5)));
}

TEST_F(ExitBackupTest, AFailedBackupIsReportedByItsCauseAndTheProgramStillEnds)
{
    QDir(dataFile(QStringLiteral("backup"))).removeRecursively();
    // A plain file now holds the folder's name, so the folder cannot be made. The message must
    // give this cause and not just say that the backup failed.
    writeDataFile(QStringLiteral("backup"), "a file where the folder should be");
    closeOn(QDate(2024, 3, 5), true);
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.shown[1].text.contains(QStringLiteral("มีไฟล์ชื่อนี้อยู่แล้ว")));

    // The day's name taken by a folder: the copy cannot be written there.
    QFile::remove(dataFile(QStringLiteral("backup")));
    // mkpath makes the backup folder and, inside it, a folder called data6.abs. The folder itself
    // is fine this time, so the failure comes later, at writing the copy, and the message names
    // that file.
    QDir().mkpath(backup(6));
    prompts.clear();
    closeOn(QDate(2024, 3, 6), true);
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_TRUE(prompts.shown[1].text.contains(QStringLiteral("เขียนไฟล์สำรองข้อมูล"))) << prompts.shown[1].text.toStdString();
    EXPECT_TRUE(prompts.shown[1].text.contains(QStringLiteral("data6.abs")));
}

} // namespace
