/*
 * Checks how the room list of a new data folder is made, either by counting up from a first code
 * or by reading CSV text, and that creating the folder stores those rooms in its database. Both
 * sources fill the same RoomSeed list and report a refusal through a false result and an error
 * text. The last test carries such a list through DataFolder::create and reads the accessory table
 * back.
 */
#include "common/data_folder.h"
#include "platform/db.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using DataFolder::RoomSeed;

QStringList codes(const QList<RoomSeed> &rooms)
{
    QStringList c;
    for (const RoomSeed &r : rooms)
        c << r.code;
    return c;
}

TEST(RoomSeeds, CountFromAFirstCode)
{
    QList<RoomSeed> rooms;
    QString error;
    ASSERT_TRUE(DataFolder::roomsFromCount(3, QStringLiteral("A098"), rooms, &error));
    // The number at the end of the code is counted up and keeps its leading zeros: A098, A099,
    // then A100.
    EXPECT_EQ(codes(rooms), (QStringList{"A098", "A099", "A100"}));
    EXPECT_EQ(rooms[0].name, QStringLiteral("ห้อง A098"));

    ASSERT_TRUE(DataFolder::roomsFromCount(20, QStringLiteral("101"), rooms, &error));
    EXPECT_EQ(rooms.size(), 20);
    // The first code counts as one of the rooms, so 20 rooms from 101 end at 101 + 19 = 120.
    EXPECT_EQ(rooms.last().code, QStringLiteral("120"));

    EXPECT_FALSE(DataFolder::roomsFromCount(3, QStringLiteral("R9998"), rooms, &error));   // R10000 has 6
    // A code without digits has nothing to count up from.
    EXPECT_FALSE(DataFolder::roomsFromCount(2, QStringLiteral("ROOM"), rooms, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(RoomSeeds, CsvWithHeadingsQuotesAndChecks)
{
    QList<RoomSeed> rooms;
    QString error;
    // Covers a heading row, a comma inside quotes, an empty line, both kinds of line end, and a
    // row with neither name nor tax.
    const QByteArray csv = "code,name,price,tax\r\n"
                           "101,\"ห้อง, วิว\",3500,7\r\n"
                           "\r\n"
                           "102,,4000.5,\n";
    ASSERT_TRUE(DataFolder::roomsFromCsv(csv, rooms, &error)) << error.toStdString();
    ASSERT_EQ(rooms.size(), 2);
    EXPECT_EQ(rooms[0].name, QStringLiteral("ห้อง, วิว"));
    EXPECT_DOUBLE_EQ(rooms[0].price, 3500);
    EXPECT_DOUBLE_EQ(rooms[0].taxRate, 7);
    // An empty name is filled in from the code, as in the counted list.
    EXPECT_EQ(rooms[1].name, QStringLiteral("ห้อง 102"));
    EXPECT_DOUBLE_EQ(rooms[1].price, 4000.5);

    // In turn: a repeated code, a code of six characters, a price that is not a number, and an
    // empty code.
    for (const QByteArray &bad : {QByteArray("101,a,1,0\n101,b,2,0\n"), QByteArray("123456,a,1,0\n"),
                                  QByteArray("101,a,1,0\n102,b,x,0\n"), QByteArray(",a,1,0\n")}) {
        // Cleared each time, so a message from the previous case cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(DataFolder::roomsFromCsv(bad, rooms, &error)) << bad.constData();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(RoomSeeds, ANewDataFolderComesWithItsRoomsInOrder)
{
    // Declared before the database object and so destroyed after it; the file is closed by the
    // time the folder is removed.
    QTemporaryDir dir;
    QList<RoomSeed> rooms;
    QString error;
    ASSERT_TRUE(DataFolder::roomsFromCount(3, QStringLiteral("201"), rooms, &error));
    ASSERT_TRUE(DataFolder::create(dir.path() + QStringLiteral("/d"), QStringLiteral("pw-1"), rooms, &error))
        << error.toStdString();
    Db db;
    ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/d/data.abs")));
    QSqlQuery q = db.exec(QStringLiteral("SELECT acc_index, accessory_no, accessory_name, fg_use, acc_price2 FROM accessory ORDER BY acc_index"));
    QStringList got;
    while (q.next())
        got << QStringLiteral("%1 %2 %3 %4 %5").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                   q.value(3).toString(), q.value(4).toString());
    // Each entry is order number, code, name, use flag and price; numbering starts at 1 and
    // follows the list.
    EXPECT_EQ(got, (QStringList{"1 201 ห้อง 201 0 0", "2 202 ห้อง 202 0 0", "3 203 ห้อง 203 0 0"}));
}

} // namespace
