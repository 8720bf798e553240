/*
 * Drives the saving, changing and deleting of whole bills through DocumentStore and compares the
 * invoice rows, the number counters in que and the room flags afterwards. A new bill takes its
 * number from the counter, a changed one keeps the columns its entry does not own, and a delete
 * works the counters out again from the documents that remain. Several tests open further
 * connections to the same database to stand for other workstations. Refused or failed calls are
 * checked for leaving rows and counters untouched.
 */
#include "documents/document_store.h"
#include "documents/mobile_fixture.h"

namespace {

namespace DS = DocumentStore;

using DocumentStoreTest = MobileTest;

// The cash of 99 and the fgClear of "0" are there to be overridden: saveNewBill must store 0 and
// "1" instead.
DS::BillHeader newBill(const char *room, const char *custNo)
{
    DS::BillHeader h;
    h.accessoryNo = QLatin1String(room);
    h.custNo = QLatin1String(custNo);
    h.invDate = "01/08/2568";
    h.custCre = "สด";
    h.fgEnd = "1";
    h.cash = 99;          // a new bill has received nothing yet
    h.fgClear = "0";      // a new bill's account is open whatever is held
    return h;
}

TEST_F(DocumentStoreTest, ANewBillTakesItsNumberFromTheCounterReadInsideTheSave)
{
    // The first number typed for an empty counter.
    DS::SaveResult r = DS::saveNewBill(db, 1, "SRVN1", newBill("103", "0000055"), "000500");
    ASSERT_EQ(r.outcome, DS::Outcome::Done);
    // The number is the head followed by the six typed digits: SRVN1 + 000500.
    EXPECT_EQ(r.number, QStringLiteral("SRVN1000500"));
    EXPECT_EQ(counter(), r.number);
    EXPECT_EQ(roomFlag("103"), QStringLiteral("1"));
    EXPECT_EQ(billValue(r.number, "cash").toDouble(), 0.0);
    EXPECT_EQ(billValue(r.number, "fg_clear").toString(), QStringLiteral("1"));
    EXPECT_EQ(billValue(r.number, "fg_time").toString(), QStringLiteral("1"));
    // newBill gives no time, so this exact match needs a clock that stands still during the test.
    EXPECT_EQ(billValue(r.number, "inv_time").toString(), QStringLiteral("09:05:03"));

    // A typed first number yields to a counter that gained the head meanwhile.
    r = DS::saveNewBill(db, 1, "SRVN1", newBill("101", "0000042"), "000001");
    // The counter now holds SRVN1000500, so the typed 000001 is ignored and the next number is 500
    // + 1.
    EXPECT_EQ(r.number, QStringLiteral("SRVN1000501"));

    // Without a typed number a counter lacking the head asks for one; nothing is written.
    r = DS::saveNewBill(db, 2, "SRVV2", newBill("101", "0000042"));
    // Kind 2 counts in QUE_INV_V, which the saves of kind 1 above left empty.
    EXPECT_EQ(r.outcome, DS::Outcome::NeedsFirstNumber);
    EXPECT_EQ(counter("QUE_INV_V"), QString());

    // Past 999999 there is no number.
    exec("UPDATE que SET QUE_INV_N = 'SRVN1999999'");
    r = DS::saveNewBill(db, 1, "SRVN1", newBill("101", "0000042"));
    // One more would carry into the head, SRVN1999999 to SRVN2000000, so the save is refused and
    // the counter stays.
    EXPECT_EQ(r.outcome, DS::Outcome::NumberInvalid);
    EXPECT_EQ(counter(), QStringLiteral("SRVN1999999"));
    // Only the saves numbered 500 and 501 left a row; the two refused ones added none.
    EXPECT_EQ(rowCount("invoice"), 2);
}

TEST_F(DocumentStoreTest, TwoWorkstationsSavingBillsOfOneKindGetNumbersOfTheirOwn)
{
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000041'");
    auto other = openSecondConnection();
    QStringList numbers;
    // The saves take turns and do not overlap. A connection that remembered its own last number
    // would repeat one the other had just used; reading the counter in each save gives 42 to 47
    // without a gap.
    for (int i = 0; i < 6; ++i) {
        const Db &on = i % 2 ? *other : db;
        numbers << DS::saveNewBill(on, 1, "SRVN1", newBill("101", "0000042")).number;
    }
    EXPECT_EQ(numbers, (QStringList{"SRVN1000042", "SRVN1000043", "SRVN1000044", "SRVN1000045", "SRVN1000046",
                                    "SRVN1000047"}));

    // A number stored without the counter knowing makes the insert fail whole.
    storeBill("SRVN1000048", "102", contract102);
    // The counter stands at 47, so the next save works out 48, which is already stored. The flag
    // is cleared first so that a room marked by the failed save would show.
    exec("UPDATE accessory SET fg_use = '0' WHERE accessory_no = '103'");
    EXPECT_THROW(DS::saveNewBill(*other, 1, "SRVN1", newBill("103", "0000055")), DbError);
    EXPECT_EQ(counter(), QStringLiteral("SRVN1000047"));
    EXPECT_EQ(roomFlag("103"), QStringLiteral("0"));
    // Six bills from the loop and the one stored directly; the failed save adds none.
    EXPECT_EQ(rowCount("invoice"), 7);
}

TEST_F(DocumentStoreTest, AChangedHeaderKeepsWhatItsEntryDoesNotSet)
{
    storeBill("SRVN1000010", "101", contract101,
              {{"cash", 500.0}, {"fg_clear", "0"}, {"fg_time", "0"}, {"fg_type_price", "2"}, {"rem_price", "card"},
               {"money_ok", "03/08/2568"}, {"inv_time", "08:00:00"}, {"timer", "1"}});
    // Cleared so that a save which wrongly marked the room as a new bill does would be seen.
    exec("UPDATE accessory SET fg_use = '0' WHERE accessory_no = '101'");
    bool found = false;
    DS::BillHeader h = DS::bill(db, "SRVN1000010", &found);
    ASSERT_TRUE(found);
    // Of the values changed from here on only refOrder may reach the row. The others are checked
    // below against what was stored before, such as cash 500 and not 0, except total, which is
    // worked out again.
    h.refOrder = "changed";
    h.bookId = 0;
    h.accessoryPrice = 1;
    h.cash = 0;
    h.fgClear = "1";
    h.moneyOk.clear();
    h.total = 10;
    EXPECT_EQ(DS::saveBill(db, "SRVN1000010", h, 1, "0"), DS::Outcome::Done);
    EXPECT_EQ(billValue("SRVN1000010", "ref_order").toString(), QStringLiteral("changed"));
    EXPECT_EQ(billValue("SRVN1000010", "total").toDouble(), 0.0) << "the totals come from the stored lines (none)";
    EXPECT_EQ(billValue("SRVN1000010", "book_id").toLongLong(), contract101);
    EXPECT_EQ(billValue("SRVN1000010", "accessory_price").toDouble(), 3500.0);
    EXPECT_EQ(billValue("SRVN1000010", "cash").toDouble(), 500.0);
    EXPECT_EQ(billValue("SRVN1000010", "fg_clear").toString(), QStringLiteral("0"));
    EXPECT_EQ(billValue("SRVN1000010", "fg_time").toString(), QStringLiteral("0"));
    EXPECT_EQ(billValue("SRVN1000010", "fg_type_price").toString(), QStringLiteral("2"));
    EXPECT_EQ(billValue("SRVN1000010", "rem_price").toString(), QStringLiteral("card"));
    EXPECT_EQ(billValue("SRVN1000010", "money_ok").toString(), QStringLiteral("03/08/2568"));
    EXPECT_EQ(billValue("SRVN1000010", "inv_time").toString(), QStringLiteral("08:00:00"));
    EXPECT_EQ(billValue("SRVN1000010", "timer").toString(), QStringLiteral("1"));
    EXPECT_EQ(roomFlag("101"), QStringLiteral("0")) << "a changed header leaves the room alone";

    // A collection state another workstation set after the bill was read
    // stays while the term does; a new term starts it again.
    exec("UPDATE invoice SET fg_ok = 2, cust_cre = :t WHERE inv_no = 'SRVN1000010'", {{":t", h.custCre}});
    // The header now holds an older state than the row, 0 against 2. With the term unchanged the
    // row's 2 wins.
    h.fgOk = 0;
    EXPECT_EQ(DS::saveBill(db, "SRVN1000010", h, 1, "0"), DS::Outcome::Done);
    EXPECT_EQ(billValue("SRVN1000010", "fg_ok").toInt(), 2);
    // Switches to whichever of the two terms the bill does not have, so the term differs whatever
    // storeBill gave it.
    h.custCre = h.custCre == QStringLiteral("สด") ? QStringLiteral("30 ว.") : QStringLiteral("สด");
    h.fgOk = 2;
    EXPECT_EQ(DS::saveBill(db, "SRVN1000010", h, 1, "0"), DS::Outcome::Done);
    // The 2 held in the header is ignored when the term changes: "สด" starts at 1, "30 ว." at 0.
    EXPECT_EQ(billValue("SRVN1000010", "fg_ok").toInt(), h.custCre == QStringLiteral("สด") ? 1 : 0);

    // With its row gone the bill must be reported as Missing, not inserted again from the header
    // still held.
    exec("DELETE FROM invoice");
    EXPECT_EQ(DS::saveBill(db, "SRVN1000010", h, 1, "0"), DS::Outcome::Missing);
    EXPECT_EQ(rowCount("invoice"), 0);
}

TEST_F(DocumentStoreTest, DeleteCountsLinesInsideAndRebuildsEveryCounter)
{
    const DocumentNumbers::Prefixes prefixes{"SRVN", "SRVV", "ORDN", "ORDV"};
    storeBill("SRVN1000001", "101", contract101);
    storeBill("SRVN1000002", "101", contract101);
    exec("INSERT INTO order0 (inv_no) VALUES ('ORDN3000007')");
    // The order counter is set ahead of the only stored order, 9 against 7, and the quotation
    // counter names a document that does not exist. A rebuild must therefore change both.
    exec("UPDATE que SET QUE_INV_N = 'SRVN1000002', QUE_ORD_N = 'ORDN3000009', QUE_QUO_N = 'TQUO7000001'");
    storeLine("SRVN1000002", 1, 10);
    EXPECT_EQ(DS::deleteBill(db, "SRVN1000002", prefixes), DS::Outcome::HasLines);
    EXPECT_EQ(rowCount("invoice"), 2);
    EXPECT_EQ(counter(), QStringLiteral("SRVN1000002"));

    EXPECT_EQ(DS::deleteBill(db, "SRVN1000001", prefixes), DS::Outcome::Done);
    // SRVN1000002 is still the highest bill, so removing 1000001 does not move this counter. The
    // order counter falls back to 7 and the quotation counter becomes empty.
    EXPECT_EQ(counter(), QStringLiteral("SRVN1000002"));
    EXPECT_EQ(counter("QUE_ORD_N"), QStringLiteral("ORDN3000007"));
    EXPECT_EQ(counter("QUE_QUO_N"), QString());
    EXPECT_EQ(roomFlag("101"), QStringLiteral("1"));
    EXPECT_EQ(DS::deleteBill(db, "SRVN1000001", prefixes), DS::Outcome::Missing);

    // A lock held elsewhere leaves bill and counters as they were.
    Db::setBusyTimeout(50);
    auto other = openSecondConnection();
    auto third = openSecondConnection();
    // Without lines HasLines can no longer be the answer, so only the lock stands in the way of
    // the delete.
    exec("DELETE FROM invoice1");
    // BEGIN IMMEDIATE takes SQLite's write lock at once, before anything is written, so the delete
    // on the third connection cannot write until the ROLLBACK.
    other->exec("BEGIN IMMEDIATE");
    EXPECT_THROW(DS::deleteBill(*third, "SRVN1000002", prefixes), DbError);
    other->exec("ROLLBACK");
    EXPECT_EQ(rowCount("invoice"), 1);
    EXPECT_EQ(counter(), QStringLiteral("SRVN1000002"));
}

TEST_F(DocumentStoreTest, TheLinesAsTheTotalsTakeThem)
{
    storeLine("SRVN1000001", 2, 50);
    storeLine("SRVN1000001", 1, 7);
    // A line of another bill, which must appear neither in the lines read nor in the count.
    storeLine("SRVN1000002", 9, 9);
    const std::vector<TotalsLine> lines = DS::totalsLines(db, "SRVN1000001");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].qty, 2);
    EXPECT_EQ(lines[0].unitPrice, 50);
    EXPECT_EQ(lines[0].taxRate, 7);
    // 2 x 50 + 1 x 7 = 107, and the tax of 7 percent comes on top: 107 x 1.07 = 114.49.
    const DocumentTotals t = DocumentTotals::compute(lines, 2, "0", 0, 0);
    EXPECT_DOUBLE_EQ(t.sumTotal, 107 * 1.07);
    EXPECT_EQ(DS::lineCount(db, "SRVN1000001"), 2);
    EXPECT_EQ(DS::saleNoByName(db, "Bob"), QStringLiteral("S02"));
    // An unknown name gives "0", not an empty string.
    EXPECT_EQ(DS::saleNoByName(db, "nobody"), QStringLiteral("0"));
}

} // namespace
