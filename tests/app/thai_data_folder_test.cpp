/*
 * Takes one data folder with a Thai name through a whole working day: start-up, a new customer,
 * compaction, a rebuild of a damaged file and the backup on exit. The steps run in one test on
 * purpose, as each works on the file the one before it left. The customer saved near the start is
 * looked up in the backup at the end, which shows that the data came through all of them.
 */
#include "app/tdata_tools.h"
#include "app/tmain.h"
#include "harness/window_test.h"
#include "platform/clock.h"
#include "platform/db_maintenance.h"
#include "registers/tref_cust_sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// A data folder whose path is written in Thai, as offices name them.
class ThaiDataFolderTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(programDir.isValid());
        // The connection is closed before the folder is renamed under it, since some platforms
        // refuse to move a folder with an open file.
        db.close();
        folder = tempDir->path() + QStringLiteral("/ข้อมูล หอพักสุขใจ ๒๕๖๗/");
        ASSERT_TRUE(QDir().rename(tempDir->path() + QStringLiteral("/data"), folder));
        QFile f(programDir.path() + QStringLiteral("/app_path.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(folder.toUtf8());
        // Drops the path the base set up, so the Thai path can reach the program only through
        // app_path.txt.
        App = AppState{};
    }
    QString dbFile() const { return folder + QStringLiteral("data.abs"); }

    QString folder;
    QTemporaryDir programDir;
};

TEST_F(ThaiDataFolderTest, WorksThroughStartUpASaveTheBackupAndTheDatabaseTools)
{
    // The day of the month names the backup: the 9th gives data9.abs, opened at the end.
    Clock::setFixed(QDateTime(QDate(2024, 3, 9), QTime(18, 0)));
    TMAIN main(programDir.path());
    ASSERT_TRUE(main.FormCreate()) << prompts.lastText().toStdString();
    EXPECT_EQ(App.DbFileName, dbFile());

    App.CustPickMode = QStringLiteral("0");
    auto *cust = openWindow<TRef_Cust_Sql>();
    ASSERT_NE(cust, nullptr);
    clickButton(cust, QStringLiteral("เพิ่ม"));
    cust->nameEdit->setText(QStringLiteral("ผู้เช่าใหม่"));
    cust->Button8Click();
    // The register is back in "normal" mode only if the save went through; otherwise the last
    // message tells why.
    EXPECT_EQ(cust->RegisterMode, QStringLiteral("normal")) << prompts.lastText().toStdString();
    cust->closeWindow();

    auto *tools = openWindow<Tdata_tools>(programDir.path());
    ASSERT_NE(tools, nullptr);
    prompts.clear();
    tools->compactClick();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("เสร็จแล้ว ...")});

    // Damage no index rebuild mends: the repair makes a new file beside it.
    {
        // The block closes this connection before the raw bytes of the file are changed.
        Db damage;
        ASSERT_TRUE(damage.open(dbFile()));
        damage.exec(QStringLiteral("CREATE TABLE bulk (n INTEGER, pad TEXT)"));
        damage.exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < 500; ++i)
            damage.exec(QStringLiteral("INSERT INTO bulk VALUES (:n, :p)"), {{QStringLiteral(":n"), i}, {QStringLiteral(":p"), QString(300, QLatin1Char('b'))}});
        damage.exec(QStringLiteral("COMMIT"));
    }
    QFile f(dbFile());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Goes to the third block of 4096 bytes from the end. The 500 rows of 300 letters were added
    // last and fill well over 100 KB, so the block lies among them and not in the office's own
    // tables.
    ASSERT_TRUE(f.seek(f.size() - 3 * 4096));
    f.write(QByteArray(4096, '\xff'));
    f.close();
    prompts.clear();
    tools->repairClick();
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("เสร็จแล้ว ...")) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(DbMaintenance::damagedFile(dbFile())));
    tools->closeWindow();

    prompts.clear();
    // The answer must be set before the click, which asks its question at once. One message in all
    // means that the backup had no error to report.
    prompts.answer(true);
    main.EXIT1Click();
    EXPECT_EQ(prompts.shown.size(), 1) << prompts.lastText().toStdString();
    Db backup;
    ASSERT_TRUE(backup.open(folder + QStringLiteral("backup/data9.abs")));
    EXPECT_EQ(backup.scalar(QStringLiteral("SELECT cust_name FROM customer WHERE cust_no = '0000001'")).toString(),
              QStringLiteral("ผู้เช่าใหม่"));
}

} // namespace
