// The backup at the program's end, while other workstations use the file.
#include "app/exit_backup.h"
#include "harness/db_worker_process.h"
#include "harness/window_test.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Runs the backup on the test's data file and looks into the copy it leaves. The day picks the
// copy: day 7 is 7 March 2024 and gives backup/data7.abs.
class ExitBackupCopyTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        // The base has to set up the database before rows can be added. The 150 random bytes
        // become 300 hex characters, which over 12000 rows makes about 3.6 million.
        DataFolderTest::SetUp();
        // Some megabytes of rows, so that a copy takes a while.
        exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000)"
             " INSERT INTO customer (cust_no, cust_name, cust_add1) SELECT printf('F%06d', i), 'filler', hex(randomblob(150)) FROM n");
    }

    QString dbFile() const { return dataFile("data.abs"); }
    QString backup(int day) const { return dataFile(QStringLiteral("backup/data%1.abs").arg(day)); }

    bool backUp(int day, QString *error = nullptr) const
    {
        QString message;
        const bool ok = ExitBackup::run(dbFile(), dataFolder(), QDate(2024, 3, day), &message);
        if (error)
            *error = message;
        return ok;
    }

    // An unreadable file gives an empty digest, so a test must check that the first one is not
    // empty before comparing.
    static QByteArray digest(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // What a copy holds: its check, its customers, and the workers' codes.
    struct Held {
        QString check;
        int customers = 0, saved = 0;
        QString lastSaved;
    };
    // A file that cannot be opened gives an empty check and zero counts, which fails the
    // comparison with "ok". The maximum of the codes works on text because they are padded with
    // zeros: W00009 sorts before W00010.
    static Held held(const QString &file)
    {
        Held h;
        Db copy;
        if (!copy.open(file))
            return h;
        h.check = copy.scalar("PRAGMA integrity_check").toString();
        h.customers = copy.scalar("SELECT count(*) FROM customer").toInt();
        h.saved = copy.scalar("SELECT count(*) FROM sale WHERE SALE_NO GLOB 'W*'").toInt();
        h.lastSaved = copy.scalar("SELECT max(SALE_NO) FROM sale WHERE SALE_NO GLOB 'W*'").toString();
        return h;
    }
};

TEST_F(ExitBackupCopyTest, ACopyTakenWhileAnotherWorkstationSavesIsTheFileAtOneInstant)
{
    db.close();
    DbWorkerProcess worker;
    worker.start({"save", dbFile(), "100000", "1"});
    // The copies start only after the twentieth save, when the worker is well under way.
    ASSERT_TRUE(worker.waitFor("saved W00020"));
    int before = 0;
    for (int day = 1; day <= 4; ++day) {
        SCOPED_TRACE(day);
        worker.waitFor("saved", 0);   // takes in what it has said so far
        // A lower bound: the worker may have committed saves that it has not reported yet.
        const int savedBefore = int(worker.linesAfter("saved ").size());
        QString error;
        ASSERT_TRUE(backUp(day, &error)) << error.toStdString();
        const Held h = held(backup(day));
        EXPECT_EQ(h.check, "ok");
        EXPECT_EQ(h.customers, 12000);
        // Every save committed before the copy, and no part of a later one.
        EXPECT_GE(h.saved, savedBefore);
        EXPECT_GE(h.saved, before);
        // The codes run from 1 without gaps, so the last code must equal the count: 57 saves end
        // at W00057. A missing earlier save would make the two differ.
        EXPECT_EQ(h.lastSaved, QStringLiteral("W%1").arg(h.saved, 5, 10, QLatin1Char('0')));
        before = h.saved;
        EXPECT_FALSE(QFileInfo::exists(backup(day) + ".tmp"));
    }
    // Had the worker ended early, the later copies would have been taken from a file nobody was
    // writing to.
    EXPECT_TRUE(worker.running()) << "the worker was meant to save on after the copies";
    worker.kill();
    EXPECT_TRUE(worker.linesAfter("failed ").isEmpty()) << worker.linesAfter("failed ").join('|').toStdString();
}

TEST_F(ExitBackupCopyTest, AWriteNotYetCommittedIsNotCopiedAndWaitsForTheCopy)
{
    db.close();
    DbWorkerProcess worker;
    worker.start({"hold", dbFile(), "INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('H0001', 'held')", "300"});
    ASSERT_TRUE(worker.waitFor("locked"));
    // The insert is still uncommitted when the copy starts. The copy must hold no H0001, while the
    // database itself has it once the worker has finished.
    ASSERT_TRUE(backUp(8));
    worker.finish();
    EXPECT_EQ(worker.linesAfter("committed").size(), 1);
    Db copy;
    ASSERT_TRUE(copy.open(backup(8)));
    EXPECT_EQ(copy.scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(copy.scalar("SELECT count(*) FROM sale WHERE SALE_NO = 'H0001'").toInt(), 0);
    // rowCount reads through db, which was closed at the start of the test.
    ASSERT_TRUE(db.open(dbFile()));
    EXPECT_EQ(rowCount("sale", "SALE_NO = 'H0001'"), 1);
}

TEST_F(ExitBackupCopyTest, AFailedCopyKeepsTheEarlierBackupAndSaysWhy)
{
    ASSERT_TRUE(backUp(7));
    const QByteArray earlier = digest(backup(7));
    ASSERT_FALSE(earlier.isEmpty());
    // Makes the database differ from the first backup, so that an overwritten backup would show in
    // its digest.
    exec("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('N0001', 'later')");

    // spoil makes the copy fail, mend puts things back for the next case, and saying is a part of
    // the expected message.
    struct Case {
        const char *what;
        std::function<void()> spoil, mend;
        const char *saying;
    };
    const QString damagedCopy = dataFile("data.abs.good");
    const std::vector<Case> cases{
        {"the copy's temporary name taken by a folder", [&] { QDir().mkpath(backup(7) + ".tmp"); },
         [&] { QDir(backup(7) + ".tmp").removeRecursively(); }, "data7.abs"},
        {"a database file that is not a database",
         [&] {
             db.close();
             QFile::copy(dbFile(), damagedCopy);
             QFile f(dbFile());
             // ReadWrite does not truncate, so only the first 100 bytes are replaced, which is the
             // length of SQLite's file header. The intact file was set aside first for mend to
             // restore.
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(QByteArray(100, 'x'));
         },
         [&] {
             QFile::remove(dbFile());
             QFile::rename(damagedCopy, dbFile());
             ASSERT_TRUE(db.open(dbFile()));
         },
         "ไม่ใช่ไฟล์ฐานข้อมูล"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        QString error;
        EXPECT_FALSE(backUp(7, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.saying))) << error.toStdString();
        c.mend();
        EXPECT_EQ(digest(backup(7)), earlier);
    }
    ASSERT_TRUE(backUp(7));
    EXPECT_EQ(held(backup(7)).check, "ok");
    // With both obstacles gone, the new copy replaces the old one and carries the added row.
    EXPECT_NE(digest(backup(7)), earlier);
}

}  // namespace
