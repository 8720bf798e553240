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

namespace {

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
                     {QStringLiteral("PRINT_COPY"), 2}});
        writeDataFile(QStringLiteral("App_Cash.txt"), " 4\r\n");
        App = AppState{};
    }
    void writeAppPath(const QByteArray &text)
    {
        QFile f(programDir.path() + QStringLiteral("/app_path.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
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
        App = AppState{};
        TMAIN main(programDir.path());
        EXPECT_TRUE(main.FormCreate());
        EXPECT_EQ(App.AppPath, dataFolder());
    }
}

TEST_F(MainWindowTest, MissingAppPathFileEndsTheStartUp)
{
    TMAIN main(programDir.path());
    EXPECT_FALSE(main.FormCreate());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("app_path.txt")));
}

TEST_F(MainWindowTest, UnreadableDatabaseEndsTheStartUp)
{
    writeAppPath(dataFolder().toUtf8());
    db.close();
    QFile::remove(dataFile(QStringLiteral("data.abs")));
    writeDataFile(QStringLiteral("data.abs"), QByteArray(4096, 'x'));
    TMAIN main(programDir.path());
    EXPECT_FALSE(main.FormCreate());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);

    QTemporaryDir empty;
    writeAppPath(empty.path().toUtf8() + "/");
    prompts.clear();
    TMAIN second(programDir.path());
    EXPECT_FALSE(second.FormCreate());
    EXPECT_EQ(prompts.shown.size(), 1);
}

class ExitBackupTest : public MainWindowTest {
protected:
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
    QString backup(int day) const { return dataFile(QStringLiteral("backup/data%1.abs").arg(day)); }
};

TEST_F(ExitBackupTest, YesCopiesTheDatabaseUnderTheDayOfTheMonth)
{
    exec(QStringLiteral("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('001', 'สมชาย')"));
    closeOn(QDate(2024, 3, 1), true);
    ASSERT_TRUE(QFileInfo::exists(backup(1)));
    Db copy;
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
    EXPECT_TRUE(QDir(dataFile(QStringLiteral("backup"))).isEmpty());
    EXPECT_EQ(prompts.shown.size(), 1);
}

TEST_F(ExitBackupTest, AMissingBackupFolderIsMade)
{
    QDir(dataFile(QStringLiteral("backup"))).removeRecursively();
    closeOn(QDate(2024, 3, 5), true);
    EXPECT_TRUE(QFileInfo::exists(backup(5)));
}

TEST_F(ExitBackupTest, AFailedBackupIsReportedAndTheProgramStillEnds)
{
    QDir(dataFile(QStringLiteral("backup"))).removeRecursively();
    writeDataFile(QStringLiteral("backup"), "a file where the folder should be");
    closeOn(QDate(2024, 3, 5), true);
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].kind, ScriptedPrompts::Kind::Error);
}

} // namespace
