#include "app/tdata_tools.h"
#include "app/tref_office_sql.h"
#include "harness/window_test.h"
#include "platform/db_maintenance.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

const QString kDone = QStringLiteral("เสร็จแล้ว ...");

class DataToolsTest : public WindowTest {
protected:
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
    QFile::Permissions mode() const
    {
        return QFile::permissions(dbFile()) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                               | QFile::WriteOther | QFile::ExeOther);
    }
    QTemporaryDir programDir;
};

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
    exec("CREATE TABLE probe (a INTEGER, b TEXT)");
    exec("CREATE INDEX probe_a ON probe (a)");
    exec("BEGIN");
    for (int i = 0; i < 200; ++i)
        exec("INSERT INTO probe VALUES (:a, :b)", {{":a", i}, {":b", QStringLiteral("row %1").arg(999 - i)}});
    exec("COMMIT");
    // The index's entries are keyed on a; telling the engine it is keyed on b
    // leaves an index that no longer matches its table.
    exec("PRAGMA writable_schema = ON");
    exec("UPDATE sqlite_master SET sql = 'CREATE INDEX probe_a ON probe (b)' WHERE name = 'probe_a'");
    exec("PRAGMA writable_schema = OFF");
    db.close();
    ASSERT_NE(integrity(), QStringLiteral("ok"));
    shareFile();

    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    w->repairClick();
    expectOneMessage(ScriptedPrompts::Kind::Info, kDone);
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
    EXPECT_FALSE(tempLeft());
    EXPECT_EQ(mode(), kShared) << "the rebuilt file keeps the old file's mode";
    ASSERT_TRUE(db.open(dbFile()));
    EXPECT_EQ(rowCount("probe"), 200);
    EXPECT_EQ(value("SELECT a FROM probe INDEXED BY probe_a WHERE b = 'row 900'").toInt(), 99);
    EXPECT_EQ(rowCount("veldasys"), 1);
}

TEST_F(DataToolsTest, AFileThatCannotBeReadIsReportedOnceAndLeftInPlace)
{
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    db.close();
    QFile::remove(dbFile());
    const QByteArray garbage(8192, 'x');
    writeDataFile("data.abs", garbage);
    for (const char *button : {"Repair", "Compact"}) {
        SCOPED_TRACE(button);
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

TEST_F(DataToolsTest, BothOperationsAreRefusedWhileAnotherWindowHoldsTheFile)
{
    db.close();
    auto *office = openWindow<TRef_Office_Sql>();
    ASSERT_NE(office, nullptr);
    auto *w = openTools();
    ASSERT_NE(w, nullptr);
    const QByteArray before = fileBytes();
    for (const char *button : {"Compact", "Repair"}) {
        SCOPED_TRACE(button);
        prompts.clear();
        clickButton(w, button);
        expectOneMessage(ScriptedPrompts::Kind::Error);
        EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("หน้าต่างอื่น")));
        EXPECT_EQ(fileBytes(), before);
        EXPECT_FALSE(tempLeft());
        EXPECT_TRUE(w->repairButton->isEnabled());
        EXPECT_TRUE(w->compactButton->isEnabled());
    }

    // Once the other window has gone the same command works.
    office->closeWindow();
    prompts.clear();
    clickButton(w, "Compact");
    expectOneMessage(ScriptedPrompts::Kind::Info, kDone);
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
    EXPECT_EQ(App.DbFileName, dbFile());
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(w->compactButton->isEnabled());
}

} // namespace
