/*
 * Examines the database and files of a data folder as the fixture hands it over: the rows it ships
 * with, the hashed administrator password, the ranges of the settings, and the uniqueness rules
 * and indexes of the schema. The rules are tried with plain SQL inserts, so it is the database
 * itself that has to refuse a row and not a window in front of it. The index test asks SQLite for
 * its query plan and measures no time.
 */
#include "common/schema.h"
#include "common/settings_values.h"
#include "common/system_settings.h"
#include "harness/window_test.h"
#include "platform/password_hash.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using NewDataFolder = DataFolderTest;

TEST_F(NewDataFolder, HoldsTheShippedRowsAndFiles)
{
    EXPECT_EQ(rowCount(QStringLiteral("veldasys")), 1);
    EXPECT_EQ(rowCount(QStringLiteral("que"), QStringLiteral("QUE_SRV_N = '0' AND QUE_SRV_V = '0'")), 1);
    EXPECT_EQ(rowCount(QStringLiteral("market"), QStringLiteral("USRNAME = 'admin' AND AC1 = 1")), 1);
    for (const char *folder : {"backup", "picture", "pict_card"})
        EXPECT_TRUE(QFileInfo(dataFile(QLatin1String(folder))).isDir()) << folder;
    for (const char *file : {"App_Cash.txt", "App_Gate_In.txt", "App_Gate_Out.txt"})
        EXPECT_EQ(readDataFile(QLatin1String(file)), QByteArray("0")) << file;
}

TEST_F(NewDataFolder, StoresTheAdministratorPasswordOnlyAsAHash)
{
    // The encoded Argon2id text carries its own salt and parameters, so two hashes of one password
    // differ. A stored value can therefore be checked only through verify, not by hashing again
    // and comparing.
    const QString stored = value(QStringLiteral("SELECT PASSWD FROM market WHERE USRNAME = 'admin'")).toString();
    EXPECT_NE(stored, kAdminPassword);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(PasswordHash::verify(stored, kAdminPassword));
    EXPECT_FALSE(PasswordHash::verify(stored, kAdminPassword.toUpper()));
}

TEST_F(NewDataFolder, SettingsRowHasAllColumnsAndMeetsItsInvariants)
{
    const SystemSettings s = SystemSettings::read(db);
    EXPECT_EQ(s.record().count(), 68);
    for (const char *prefix : {"PREFIX1", "PREFIX2", "PREFIX3", "PREFIX4"})
        EXPECT_EQ(s.text(QLatin1String(prefix)).size(), 4) << prefix;
    EXPECT_GE(s.integer(QStringLiteral("print_copy")), 1);
    EXPECT_LE(s.integer(QStringLiteral("PRINT_COPY")), 3);
    for (const SettingsValueSet &set : settingsValueSets()) {
        // PRINT_COPY runs from 1 to 3, as checked above, so the zero-based index test below does
        // not fit it.
        if (set.column == QStringLiteral("PRINT_COPY"))
            continue;
        // The column holds an index into the set's items. toInt gives 0 for text that is not a
        // number, so such text counts as the first item here.
        const int v = s.text(set.column).toInt();
        EXPECT_TRUE(v >= 0 && v < set.items.size()) << set.column.toStdString();
    }
    // LINE5 and LINE6 are indexes into the two caption lists, so they must stay below the size of
    // their list.
    EXPECT_LT(s.text(QStringLiteral("LINE5")).toInt(), documentLayoutCaptions().size());
    EXPECT_LT(s.text(QStringLiteral("LINE6")).toInt(), posLayoutCaptions().size());
}

TEST_F(NewDataFolder, UserNamesAreUniqueWithoutRegardToCase)
{
    // ADMIN collides with the shipped admin row. The adm row below shows that only the whole name
    // counts, not a shared beginning.
    EXPECT_THROW(exec(QStringLiteral("INSERT INTO market (USRNAME, AC1) VALUES ('ADMIN', 5)")), DbError);
    EXPECT_NO_THROW(exec(QStringLiteral("INSERT INTO market (USRNAME, AC1) VALUES ('adm', 5)")));
}

TEST_F(NewDataFolder, SchemaCanBeAppliedAgain)
{
    // The folder already holds the schema, so this run meets existing tables and rows. It must
    // neither fail on them nor add a second veldasys row.
    EXPECT_NO_THROW(createSchema(db));
    EXPECT_EQ(rowCount(QStringLiteral("veldasys")), 1);
}

// The lookups a save and a login make are index searches, whatever the size
// of the table: the case-blind code and user tests and the highest digit code.
TEST_F(NewDataFolder, CaseBlindAndNextCodeLookupsUseAnIndex)
{
    // SQLite can use an index for a NOCASE comparison only if the index has that collation too.
    // The last query takes the highest code made of digits alone: NOT GLOB drops a code with any
    // other character, and the empty code, which has no such character, needs its own test.
    const QStringList lookups{
        QStringLiteral("SELECT count(*) FROM customer WHERE cust_no = :p COLLATE NOCASE AND cust_no <> :o"),
        QStringLiteral("SELECT count(*) FROM supply WHERE CUST_NO = :p COLLATE NOCASE"),
        QStringLiteral("SELECT count(*) FROM sale WHERE SALE_NO = :p COLLATE NOCASE"),
        QStringLiteral("SELECT count(*) FROM product WHERE PRO_NO = :p COLLATE NOCASE"),
        QStringLiteral("SELECT count(*) FROM public WHERE PRO_NO = :p COLLATE NOCASE"),
        QStringLiteral("SELECT count(*) FROM accessory WHERE accessory_no = :p COLLATE NOCASE"),
        QStringLiteral("SELECT count(*) FROM market WHERE USRNAME = :p COLLATE NOCASE"),
        QStringLiteral("SELECT MAX(CAST(cust_no AS INTEGER)) FROM customer"
                       " WHERE cust_no <> '' AND cust_no NOT GLOB '*[^0-9]*'"),
    };
    for (const QString &sql : lookups) {
        // EXPLAIN QUERY PLAN reports the plan without running the lookup, so the bound values are
        // arbitrary. Only the first query uses :o, and the last uses neither name.
        QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql,
                                 {{QStringLiteral(":p"), QStringLiteral("a")}, {QStringLiteral(":o"), QStringLiteral("b")}});
        QStringList steps;
        // Column 3 is the readable detail of a plan step. SQLite words a lookup through an index
        // or key as SEARCH and a walk through the whole table as SCAN.
        while (plan.next())
            steps << plan.value(3).toString();
        EXPECT_TRUE(steps.join(' ').contains(QStringLiteral("SEARCH"))) << sql.toStdString() << ": " << steps.join(" | ").toStdString();
    }
}

// Codes that differ only in case cannot both be stored where the registers
// refuse them, even from two workstations at once.
TEST_F(NewDataFolder, PartyCodesAreUniqueWithoutRegardToCase)
{
    exec(QStringLiteral("INSERT INTO supply (CUST_NO) VALUES ('abc')"));
    EXPECT_THROW(exec(QStringLiteral("INSERT INTO supply (CUST_NO) VALUES ('ABC')")), DbError);
    exec(QStringLiteral("INSERT INTO accessory (accessory_no) VALUES ('r1')"));
    EXPECT_NO_THROW(exec(QStringLiteral("INSERT INTO accessory (accessory_no) VALUES ('R1')")))
        << "a room code is only warned about";
}

} // namespace
