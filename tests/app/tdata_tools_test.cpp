/*
 * Drives the database tools window through its Repair and Compact buttons against a real data file
 * and checks the message shown, the file left on disk and the rows in it. The fixture writes
 * app_path.txt into a program folder of its own, from which the window finds the data file. A
 * typical test prepares or damages the file through the test's connection db, closes it, runs an
 * operation, then reads the file back through a new connection. Some tests add a second window or
 * a worker process that holds, saves to or compacts the same file. The scripted prompts record the
 * messages, so they must be cleared between rounds that count them.
 */
#include "app/tdata_tools.h"
#include "app/tref_office_sql.h"
#include "harness/db_worker_process.h"
#include "harness/window_test.h"
#include "platform/db_maintenance.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QDir>

namespace {

// Compared as a whole with the message of a successful run, so any change of wording in the window
// fails most of these tests.
const QString kDone = QStringLiteral("เสร็จแล้ว ...");

class DataToolsTest : public WindowTest {
protected:
    // The path is written with a line break at its end, so these tests also depend on the window
    // dropping it: a name such as "folder/\r\ndata.abs" would open nothing. The QFile closes, and
    // so flushes, when SetUp returns.
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(programDir.isValid());
        QFile f(programDir.path() + QStringLiteral("/app_path.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dataFolder().toUtf8() + "\r\n");
    }
    Tdata_tools *openTools() { return openWindow<Tdata_tools>(programDir.path()); }
    QString dbFile() const { return dataFile(QStringLiteral("data.abs")); }
    QByteArray fileBytes() const { return readDataFile(QStringLiteral("data.abs")); }
    bool tempLeft() const { return QFileInfo::exists(DbMaintenance::tempFile(dbFile())); }
    QString integrity()
    {
        Db check;
        EXPECT_TRUE(check.open(dbFile()));
        QStringList lines;
        QSqlQuery q = check.exec("PRAGMA integrity_check");
        while (q.next())
            lines << q.value(0).toString();
        return lines.join('\n');
    }
    // Wants exactly one message since the prompts were last cleared; an empty text leaves the
    // wording unchecked. The ASSERT leaves this helper but not the calling test, and it keeps
    // shown[0] from being read in an empty list.
    void expectOneMessage(ScriptedPrompts::Kind kind, const QString &text = {})
    {
        ASSERT_EQ(prompts.shown.size(), 1) << prompts.texts().join('|').toStdString();
        EXPECT_EQ(prompts.shown[0].kind, kind);
        if (!text.isEmpty()) {
            EXPECT_EQ(prompts.shown[0].text, text);
        }
    }
    // A mode the engine would not give a new file: the share's group may write.
    static constexpr QFile::Permissions kShared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ReadOther;
    void shareFile() const { ASSERT_TRUE(QFile::setPermissions(dbFile(), kShared)); }
    // QFile::permissions also reports flags for the current user, which kShared does not hold.
    // Without the mask the two would differ even when the mode is the same.
    QFile::Permissions mode() const
    {
        return QFile::permissions(dbFile()) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                               | QFile::WriteOther | QFile::ExeOther);
    }
    // Rows that leave free pages behind, for compaction to remove.
    void fillAndDelete(int rows)
    {
        // Every third row goes: of 3000 rows n = 0, 3, ... 2997 are deleted and 2000 stay. One
        // transaction around the inserts spares a commit for each row.
        exec("CREATE TABLE bulk (n INTEGER, pad TEXT)");
        exec("BEGIN");
        for (int i = 0; i < rows; ++i)
            exec("INSERT INTO bulk VALUES (:n, :pad)", {{":n", i}, {":pad", QString(300, QLatin1Char('x'))}});
        exec("COMMIT");
        exec("DELETE FROM bulk WHERE n % 3 = 0");
    }
    // An index whose entries no longer match its table: they are keyed on
    // a, and the engine is told they are keyed on b.
    void damageAnIndex()
    {
        // The row with a = 99 gets b = "row 900", since 999 - 99 = 900. As a rises b falls, so
        // entries in the order of a are in the wrong order for b.
        exec("CREATE TABLE probe (a INTEGER, b TEXT)");
        exec("CREATE INDEX probe_a ON probe (a)");
        exec("BEGIN");
        for (int i = 0; i < 200; ++i)
            exec("INSERT INTO probe VALUES (:a, :b)", {{":a", i}, {":b", QStringLiteral("row %1").arg(999 - i)}});
        exec("COMMIT");
        // The engine refuses an UPDATE of sqlite_master unless this is on. Only the text of the
        // definition changes; the entries already stored in the index stay as they were.
        exec("PRAGMA writable_schema = ON");
        exec("UPDATE sqlite_master SET sql = 'CREATE INDEX probe_a ON probe (b)' WHERE name = 'probe_a'");
        exec("PRAGMA writable_schema = OFF");
    }
    // 2000 rows of a table, one of its pages overwritten: damage no index
    // rebuild can mend. Closes the test's connection.
    void corruptATablePage()
    {
        // Needs db open and no table bulk yet. The values stored in the members are read while the
        // file is still sound, for comparison after a rebuild.
        exec("CREATE TABLE bulk (n INTEGER, pad TEXT)");
        exec("BEGIN");
        // The number is padded to five digits, so row 1000 holds "ROW-01000-", a text the search
        // below can find in the raw bytes.
        for (int i = 0; i < 2000; ++i)
            exec("INSERT INTO bulk VALUES (:n, :pad)", {{":n", i}, {":pad", QStringLiteral("ROW-%1-").arg(i, 5, 10, QLatin1Char('0')) + QString(150, 'p')}});
        exec("COMMIT");
        exec("INSERT INTO in_out (gate_id) VALUES ('before')");
        m_lastGateKey = value("SELECT max(AUTO_NO) FROM in_out").toLongLong();
        m_adminRowid = value("SELECT rowid FROM market WHERE USRNAME = 'admin'").toLongLong();
        m_indexes = value("SELECT count(*) FROM sqlite_master WHERE type = 'index'");
        // Must be asked before the connection closes, as the overwriting below works on the bare
        // file.
        const int pageSize = value("PRAGMA page_size").toInt();
        db.close();
        QFile f(dbFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray bytes = f.readAll();
        const qsizetype at = bytes.indexOf("ROW-01000-");
        // A position beyond the first page also rules out -1 for a text not found. The first page
        // holds the file header and the schema, and losing it would be a different kind of damage.
        ASSERT_GT(at, pageSize);
        // Integer division rounds down to the start of the page: with pages of 4096 bytes,
        // position 200000 gives 48 * 4096 = 196608. Thus one whole page is hit and its neighbours
        // stay intact.
        ASSERT_TRUE(f.seek(at / pageSize * pageSize));
        f.write(QByteArray(pageSize, '\xff'));
        // Closed first so that the bytes are on disk when integrity() opens the file. The check
        // then proves that the damage took, or a later "ok" would say nothing about the repair.
        f.close();
        ASSERT_NE(integrity(), QStringLiteral("ok"));
    }
    // Filled by corruptATablePage: the highest AUTO_NO, the rowid of the admin row and the number
    // of indexes before the damage.
    qint64 m_lastGateKey = 0;
    qint64 m_adminRowid = 0;
    QVariant m_indexes;
    QTemporaryDir programDir;
};

// The test's own connection is closed first, so the open counts of 0 speak for the tools window
// alone. Comparing all bytes shows that a repair with nothing to mend does not even rewrite the
// file.
TEST_F(DataToolsTest, RepairOfASoundFileLeavesItUntouchedAndShowsTheOffice)
{
    setSettings({{"OF_NAME", "หอพักสุขใจ"}});
    db.close();
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    App.DbFileName = QStringLiteral("/nowhere/data.abs");   // the tools read app_path.txt anew
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" แก้ไขฐานข้อมูล"));
    EXPECT_TRUE(w->officeNameBox->text().isEmpty()) << "shown only after the first operation";
    EXPECT_TRUE(w->officeNameBox->isReadOnly());
    EXPECT_EQ(Db::openCount(dbFile()), 0) << "an idle tools window holds no connection";

    const QByteArray before = fileBytes();
    clickButton(w, "Repair");
    expectOneMessage(ScriptedPrompts::Kind::Info, kDone);
    EXPECT_EQ(App.DbFileName, dataFolder() + QStringLiteral("data.abs"));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(tempLeft());
    EXPECT_EQ(w->officeNameBox->text(), QStringLiteral("หอพักสุขใจ"));
    EXPECT_TRUE(w->repairButton->isEnabled());
    EXPECT_TRUE(w->compactButton->isEnabled());
    EXPECT_EQ(Db::openCount(dbFile()), 0);
}

TEST_F(DataToolsTest, RepairRebuildsADamagedIndex)
{
    damageAnIndex();
    db.close();
    // Makes sure the index really is broken for a fresh connection before the repair is asked to
    // mend it.
    ASSERT_NE(integrity(), QStringLiteral("ok"));
    shareFile();

    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    w->repairClick();
    expectOneMessage(ScriptedPrompts::Kind::Info, kDone);
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
    EXPECT_FALSE(tempLeft());
    EXPECT_EQ(mode(), kShared);
    ASSERT_TRUE(db.open(dbFile()));
    EXPECT_EQ(rowCount("probe"), 200);
    // INDEXED BY makes the engine use probe_a or fail. The row is found only if the entries are
    // now keyed on b; a plain query could scan the table and hide a bad index.
    EXPECT_EQ(value("SELECT a FROM probe INDEXED BY probe_a WHERE b = 'row 900'").toInt(), 99);
    EXPECT_EQ(rowCount("veldasys"), 1);
    EXPECT_FALSE(QFileInfo::exists(DbMaintenance::damagedFile(dbFile()))) << "an index is mended in place";
}

TEST_F(DataToolsTest, AFileThatCannotBeReadIsReportedOnceAndLeftInPlace)
{
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    db.close();
    QFile::remove(dbFile());
    // 8192 letters carry no database header, so neither operation has anything to work from. Both
    // must leave these bytes alone, as a file that cannot be read today may still be wanted.
    const QByteArray garbage(8192, 'x');
    writeDataFile("data.abs", garbage);
    for (const char *button : {"Repair", "Compact"}) {
        SCOPED_TRACE(button);
        // The second round would otherwise still count the error of the first.
        prompts.clear();
        clickButton(w, button);
        expectOneMessage(ScriptedPrompts::Kind::Error);
        EXPECT_EQ(fileBytes(), garbage);
        EXPECT_FALSE(tempLeft());
        EXPECT_TRUE(w->repairButton->isEnabled());
        EXPECT_TRUE(w->compactButton->isEnabled());
    }
    QFile::remove(dbFile());
}

TEST_F(DataToolsTest, CompactionShrinksTheFileAndKeepsEveryRow)
{
    exec("CREATE TABLE bulk (n INTEGER, pad TEXT)");
    exec("BEGIN");
    for (int i = 0; i < 2000; ++i)
        exec("INSERT INTO bulk VALUES (:n, :pad)", {{":n", i}, {":pad", QString(1000, QLatin1Char('x'))}});
    exec("COMMIT");
    // Leaves n = 0 to 9, ten rows out of about 2 MB of text. Nearly the whole file is then free
    // space, so a result under half the old size is a mild demand.
    exec("DELETE FROM bulk WHERE n >= 10");
    exec("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('001', 'สมชาย')");
    db.close();
    shareFile();
    const qint64 before = QFileInfo(dbFile()).size();

    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    w->compactClick();
    expectOneMessage(ScriptedPrompts::Kind::Info, kDone);
    EXPECT_LT(QFileInfo(dbFile()).size(), before / 2);
    EXPECT_FALSE(tempLeft());
    EXPECT_EQ(mode(), kShared) << "the compacted file keeps the old file's mode";
    EXPECT_TRUE(w->repairButton->isEnabled());
    EXPECT_TRUE(w->compactButton->isEnabled());
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
    ASSERT_TRUE(db.open(dbFile()));
    EXPECT_EQ(rowCount("bulk"), 10);
    EXPECT_EQ(value("SELECT SALE_NAME FROM sale WHERE SALE_NO = '001'").toString(), QStringLiteral("สมชาย"));
}

// The office window keeps its connection open throughout. Were the file replaced by a new one,
// that connection could go on writing to the old one and its update would not show up in the
// connection opened afterwards.
TEST_F(DataToolsTest, CompactionWorksWhileAnotherWindowHoldsTheFileWhichSavesOnAfterwards)
{
    db.close();
    auto *office = openWindow<TRef_Office_Sql>();
    ASSERT_NE(office, nullptr);
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    clickButton(w, "Compact");
    expectOneMessage(ScriptedPrompts::Kind::Info, kDone);
    EXPECT_FALSE(tempLeft());
    // The other window's connection is on the same file still.
    office->Database1.exec("UPDATE veldasys SET OF_NAME = 'หลังบีบอัด'");
    ASSERT_TRUE(db.open(dbFile()));
    EXPECT_EQ(value("SELECT OF_NAME FROM veldasys").toString(), QStringLiteral("หลังบีบอัด"));
}

// A damaged table page calls for a new file in place of the old, which would cut off the office
// window's connection. The repair therefore stops with an error that speaks of another window, and
// neither a temporary nor a put-aside file may be left.
TEST_F(DataToolsTest, ARebuildIsRefusedWhileAnotherWindowHoldsTheFile)
{
    corruptATablePage();
    auto *office = openWindow<TRef_Office_Sql>();
    ASSERT_NE(office, nullptr);
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    const qint64 size = QFileInfo(dbFile()).size();
    clickButton(w, "Repair");
    expectOneMessage(ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("หน้าต่างอื่น")));
    EXPECT_EQ(QFileInfo(dbFile()).size(), size) << "only the indexes were rebuilt, in place";
    EXPECT_FALSE(tempLeft());
    EXPECT_FALSE(QFileInfo::exists(DbMaintenance::damagedFile(dbFile())));
    EXPECT_TRUE(w->repairButton->isEnabled());
}

// Another workstation saves all the while, in a process of its own: what
// it was told is saved is there afterwards, and it goes on saving on the
// connection it had.
TEST_F(DataToolsTest, CompactionAndRepairInPlaceWhileAnotherWorkstationKeepsSaving)
{
    fillAndDelete(3000);
    damageAnIndex();
    db.close();
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    for (const char *button : {"Compact", "Repair"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(db.open(dbFile()));
        // Takes out the codes of the round before, so that a row counted below was saved in this
        // round.
        exec("DELETE FROM sale WHERE SALE_NO GLOB 'W*'");
        db.close();
        DbWorkerProcess worker;
        worker.start({"save", dbFile(), "60", "2"});
        // Waits for the first reported save, so the operation meets a worker that is already at
        // work on the file.
        ASSERT_TRUE(worker.waitFor("saved"));
        prompts.clear();
        clickButton(w, button);
        expectOneMessage(ScriptedPrompts::Kind::Info, kDone);
        // If the worker had ended by now, the saves might all have come before the operation and
        // the test would not show that the two can overlap.
        EXPECT_TRUE(worker.running()) << "the worker was meant to save on after the operation";
        worker.finish();
        const QStringList saved = worker.linesAfter("saved ");
        // All 60 saves must be reported as done: the operation may delay the worker but not make a
        // save fail. The worker's failures are printed if the count is short.
        EXPECT_EQ(saved.size(), 60) << worker.linesAfter("failed ").join('|').toStdString();
        ASSERT_TRUE(db.open(dbFile()));
        for (const QString &code : saved)
            EXPECT_EQ(rowCount("sale", "SALE_NO = :c", {{":c", code}}), 1) << code.toStdString();
        EXPECT_FALSE(QFileInfo::exists(DbMaintenance::damagedFile(dbFile()))) << "mended in place";
        db.close();
    }
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
}

TEST_F(DataToolsTest, AFileDamagedInATableIsRebuiltFromWhatCanBeReadAndKeptBeside)
{
    corruptATablePage();
    shareFile();
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    w->repairClick();
    // A rebuild that loses rows shows a second message, naming the file kept aside and the table
    // that lost them.
    ASSERT_EQ(prompts.shown.size(), 2) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(prompts.shown[0].text, kDone);
    EXPECT_TRUE(prompts.shown[1].text.contains(DbMaintenance::damagedFile(dbFile())));
    EXPECT_TRUE(prompts.shown[1].text.contains("bulk"));
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
    EXPECT_FALSE(tempLeft());
    EXPECT_EQ(mode(), kShared);
    EXPECT_TRUE(QFileInfo::exists(DbMaintenance::damagedFile(dbFile())));
    ASSERT_TRUE(db.open(dbFile()));
    const int rows = rowCount("bulk");
    // Each row holds 160 characters, so a 4096-byte page takes about two dozen. One lost page
    // leaves far more than 1800 of the 2000 rows; ending at the damage would leave about 1000. Row
    // 1999 proves that reading went on to the end.
    EXPECT_LT(rows, 2000) << "the unreadable page is lost";
    EXPECT_GT(rows, 1800) << "the rows past it are read again";
    EXPECT_EQ(rowCount("bulk", "n = 1999"), 1);
    EXPECT_EQ(value("SELECT rowid FROM market WHERE USRNAME = 'admin'").toLongLong(), m_adminRowid) << "rowids are kept";
    EXPECT_EQ(rowCount("veldasys"), 1);
    EXPECT_EQ(value("SELECT count(*) FROM sqlite_master WHERE type = 'index'"), m_indexes);
    // A key made after the rebuild does not repeat one of before.
    exec("INSERT INTO in_out (gate_id) VALUES ('after')");
    // The new file has to carry on the key counter too, or a new gate record could get a number
    // already given out.
    EXPECT_GT(value("SELECT max(AUTO_NO) FROM in_out").toLongLong(), m_lastGateKey);
}

// Here the other connection belongs to another process, and the rebuild goes ahead. Saves may
// fail, so their number is not checked; what counts is that each code reported as saved is in the
// new file.
TEST_F(DataToolsTest, ARebuildWhileAnotherWorkstationSavesLosesNoReportedSave)
{
    corruptATablePage();
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    DbWorkerProcess worker;
    worker.start({"save", dbFile(), "200", "3"});
    ASSERT_TRUE(worker.waitFor("saved"));
    w->repairClick();
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown[0].text, kDone);
    worker.finish();
    // The worker's file has been put aside: its saves fail from then on
    // (it must connect anew), none is lost while it is told it was saved.
    ASSERT_TRUE(db.open(dbFile()));
    for (const QString &code : worker.linesAfter("saved "))
        EXPECT_EQ(rowCount("sale", "SALE_NO = :c", {{":c", code}}), 1) << code.toStdString();
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
}

TEST_F(DataToolsTest, TheLeftoversOfAKilledRebuildTripNothingAndGo)
{
    db.close();
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    // The engine looks for a journal under the database's name plus "-journal". A stale one beside
    // a new data.abs.tmp could be taken for that file's own, so both leftovers have to go before
    // the name is used again.
    const auto leaveLeftovers = [this] {
        writeDataFile("data.abs.tmp", QByteArray(5000, 'x'));
        writeDataFile("data.abs.tmp-journal", QByteArray(700, 'y'));
    };
    for (const char *button : {"Compact", "Repair"}) {
        SCOPED_TRACE(button);
        leaveLeftovers();
        prompts.clear();
        clickButton(w, button);
        expectOneMessage(ScriptedPrompts::Kind::Info, kDone);
        EXPECT_FALSE(tempLeft());
        EXPECT_FALSE(QFileInfo::exists(dbFile() + ".tmp-journal"));
    }
    // A rebuild makes its new file under the leftover's name.
    ASSERT_TRUE(db.open(dbFile()));
    corruptATablePage();
    leaveLeftovers();
    prompts.clear();
    w->repairClick();
    // value(0) gives an empty entry when no message was shown, so the test fails with a clear
    // comparison and does not read past the list.
    EXPECT_EQ(prompts.shown.value(0).text, kDone) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(tempLeft());
    EXPECT_FALSE(QFileInfo::exists(dbFile() + ".tmp-journal"));
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
}

TEST_F(DataToolsTest, AKilledCompactionLeavesTheFileWholeAndNothingBehind)
{
    fillAndDelete(20000);
    ASSERT_TRUE(db.open(dbFile()));
    // 6667 of the 20000 rows are deleted, which leaves 13333. The count is read back here rather
    // than written down, and each killed run must leave it unchanged.
    const int kept = rowCount("bulk");
    db.close();
    const QStringList before = QDir(dataFolder()).entryList(QDir::Files);
    // The delays let the kill fall at different moments of the rewrite. The checks hold wherever
    // it lands, even if the compaction had already ended.
    for (int delayMs : {0, 20, 80}) {
        SCOPED_TRACE(delayMs);
        DbWorkerProcess worker;
        worker.start({"compact", dbFile()});
        ASSERT_TRUE(worker.waitFor("compacting"));
        QThread::msleep(static_cast<unsigned long>(delayMs));
        worker.kill();
        ASSERT_TRUE(db.open(dbFile()));   // rolls a half-done rewrite back
        EXPECT_EQ(integrity(), QStringLiteral("ok"));
        EXPECT_EQ(rowCount("bulk"), kept);
        db.close();
    }
    // The next run trips over nothing, and afterwards nothing of the killed
    // ones is left (a journal the engine found empty goes with the next
    // write).
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    w->compactClick();
    expectOneMessage(ScriptedPrompts::Kind::Info, kDone);
    // entryList sorts by name, so the lists are equal just when the folder holds the same files as
    // before the first kill.
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), before);
}

TEST_F(DataToolsTest, WithoutAppPathTheFileErrorIsShownAndNothingChanges)
{
    QFile::remove(programDir.path() + QStringLiteral("/app_path.txt"));
    db.close();
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    const QByteArray before = fileBytes();
    clickButton(w, "Compact");
    expectOneMessage(ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.lastText().contains("app_path.txt"));
    // The path set before the click must survive the failed read, or other windows would lose
    // their database.
    EXPECT_EQ(App.DbFileName, dbFile());
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(w->compactButton->isEnabled());
}

} // namespace
