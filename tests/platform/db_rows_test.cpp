#include "platform/db.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace {

// A database file of its own, and a second workstation on it through the
// engine directly.
class DbRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("rows.db"));
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &other), SQLITE_OK);
        otherExec("CREATE TABLE t (id INTEGER PRIMARY KEY, i INTEGER, r REAL, s TEXT, b BLOB, n)");
        otherExec("INSERT INTO t VALUES (1, 42, 2.675, 'ห้อง 101', x'00ff10', NULL)");
        otherExec("INSERT INTO t VALUES (2, -9007199254740993, -0.5, '', x'', 'x')");
        QString error;
        ASSERT_TRUE(db.open(file, &error)) << error.toStdString();
    }
    void TearDown() override
    {
        db.close();
        sqlite3_close(other);
        Db::setBusyTimeout(5000);
    }
    void otherExec(const char *sql)
    {
        char *message = nullptr;
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    }

    QTemporaryDir dir;
    QString file;
    sqlite3 *other = nullptr;
    Db db;
};

TEST_F(DbRowsTest, EveryValueComesAsItsStoredType)
{
    const DbRows rows = db.rows(QStringLiteral("SELECT i, r, s, b, n, i * 2 AS Twice FROM t ORDER BY id"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.names(), (QStringList{"i", "r", "s", "b", "n", "Twice"}));
    EXPECT_EQ(rows.indexOf(u"twice"), 5);
    EXPECT_EQ(rows.indexOf(u"missing"), -1);

    EXPECT_EQ(rows.value(0, 0).metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(rows.value(0, 0).toLongLong(), 42);
    EXPECT_EQ(rows.value(1, 0).toLongLong(), -9007199254740993LL) << "64-bit integers stay exact";
    EXPECT_EQ(rows.value(0, 1).metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(rows.value(0, 1).toDouble(), 2.675);
    EXPECT_EQ(rows.value(0, 2).metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(rows.value(0, 2).toString(), QStringLiteral("ห้อง 101"));
    EXPECT_FALSE(rows.value(1, 2).isNull()) << "an empty text is not NULL";
    EXPECT_EQ(rows.value(0, 3).metaType(), QMetaType::fromType<QByteArray>());
    EXPECT_EQ(rows.value(0, 3).toByteArray(), QByteArray("\x00\xff\x10", 3));
    EXPECT_TRUE(rows.value(0, 4).isNull());
    EXPECT_EQ(rows.value(1, 4).toString(), "x") << "a column without a type holds what was stored";
    EXPECT_EQ(rows.row(1).value(u"TWICE").toLongLong(), -18014398509481986LL);

    EXPECT_FALSE(rows.value(2, 0).isValid()) << "outside the rows";
    EXPECT_FALSE(rows.value(0, 6).isValid());
    EXPECT_FALSE(rows.row(0).value(u"missing").isValid());

    EXPECT_FALSE(db.rows(QStringLiteral("SELECT ''")).value(0, 0).toString().isNull());

    // A list read again compares equal until a value changes; a row kept
    // from it outlives the list it came from.
    const QString sql = QStringLiteral("SELECT i, r, s, b, n, i * 2 AS Twice FROM t ORDER BY id");
    DbRow kept = db.rows(sql).row(0);
    EXPECT_TRUE(rows == db.rows(sql));
    otherExec("UPDATE t SET s = 'ห้อง 102' WHERE id = 1");
    EXPECT_TRUE(rows != db.rows(sql));
    EXPECT_EQ(kept.value(u"s").toString(), QStringLiteral("ห้อง 101"));

    const DbRows none = db.rows(QStringLiteral("SELECT i, s FROM t WHERE id > 2"));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.names(), (QStringList{"i", "s"})) << "the columns are known without rows";
}

TEST_F(DbRowsTest, ValuesAreBoundAsParameters)
{
    const QString sql = QStringLiteral("SELECT :v, typeof(:v) FROM t WHERE id = :id");
    struct Case {
        QVariant value;
        QVariant read;
        const char *type;
    } cases[] = {
        {QVariant(7), QVariant(qlonglong(7)), "integer"},
        {QVariant(true), QVariant(qlonglong(1)), "integer"},
        {QVariant(qulonglong(5)), QVariant(QStringLiteral("5")), "text"},
        {QVariant(1.25), QVariant(1.25), "real"},
        {QVariant(QStringLiteral("ว่าง' OR '1'='1")), QVariant(QStringLiteral("ว่าง' OR '1'='1")), "text"},
        {QVariant(QByteArray("\x01\x00", 2)), QVariant(QByteArray("\x01\x00", 2)), "blob"},
        {QVariant(), QVariant(), "null"},
        {QVariant(QMetaType::fromType<QString>()), QVariant(), "null"},
        {QVariant(QDate(2024, 1, 5)), QVariant(QStringLiteral("2024-01-05")), "text"},
        {QVariant(QDateTime(QDate(2024, 1, 5), QTime(8, 30, 1, 20))), QVariant(QStringLiteral("2024-01-05T08:30:01.020")), "text"},
        {QVariant(QTime(8, 30, 1)), QVariant(QStringLiteral("08:30:01.000")), "text"},
    };
    for (const Case &c : cases) {
        const DbRows rows = db.rows(sql, {{QStringLiteral(":v"), c.value}, {QStringLiteral("id"), 1}});
        ASSERT_EQ(rows.size(), 1) << c.type;
        EXPECT_EQ(rows.value(0, 0), c.read) << c.type;
        EXPECT_EQ(rows.value(0, 1).toString(), QString::fromLatin1(c.type));
        // stored as the Qt driver stores the same value
        QSqlQuery q = db.exec(sql, {{QStringLiteral(":v"), c.value}, {QStringLiteral("id"), 1}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(1).toString(), QString::fromLatin1(c.type)) << c.type;
        EXPECT_EQ(q.value(0).toString(), rows.value(0, 0).toString()) << c.type;
    }
    // a number in a text column compares as the column's text
    EXPECT_EQ(db.rows(QStringLiteral("SELECT id FROM t WHERE s = :s"), {{QStringLiteral("s"), QStringLiteral("ห้อง 101")}}).size(), 1);
}

TEST_F(DbRowsTest, FaultsThrowTheEngineMessage)
{
    struct Case {
        const char *sql;
        QVariantMap params;
        const char *message;
    } cases[] = {
        {"SELEC i FROM t", {}, "syntax error"},
        {"SELECT i FROM missing", {}, "no such table: missing"},
        {"SELECT i FROM t WHERE id = :id", {}, ":id"},
        {"SELECT i FROM t", {{QStringLiteral("id"), 1}}, ":id"},
        {"", {}, ""},
    };
    for (const Case &c : cases) {
        try {
            db.rows(QString::fromUtf8(c.sql), c.params);
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const DbError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }
    Db closed;
    EXPECT_THROW(closed.rows(QStringLiteral("SELECT 1")), DbError);
    // a failed read leaves the connection usable
    EXPECT_EQ(db.rows(QStringLiteral("SELECT i FROM t")).size(), 2);
}

TEST_F(DbRowsTest, AnotherWorkstationsLockIsWaitedForUpToTheBusyTimeout)
{
    Db::setBusyTimeout(100);
    Db reader;
    ASSERT_TRUE(reader.open(file));
    otherExec("BEGIN EXCLUSIVE");
    QElapsedTimer clock;
    clock.start();
    try {
        reader.rows(QStringLiteral("SELECT i FROM t"));
        ADD_FAILURE() << "read through an exclusive lock";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("locked"))) << e.message().toStdString();
    }
    EXPECT_GE(clock.elapsed(), 90) << "the connection's busy timeout was not used";
    otherExec("ROLLBACK");

    // A lock let go within the timeout is waited out and the rows read.
    Db::setBusyTimeout(5000);
    Db patient;
    ASSERT_TRUE(patient.open(file));
    otherExec("BEGIN EXCLUSIVE");
    otherExec("UPDATE t SET i = 43 WHERE id = 1");
    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    const DbRows rows = patient.rows(QStringLiteral("SELECT i FROM t WHERE id = 1"));
    release.join();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.value(0, 0).toLongLong(), 43);
}

}  // namespace
