/*
 * Puts bill lines and payment marks through DocumentStore without a window and checks each answer
 * against the rows left in the database. The fixture gives kBill no lines and P10 a stock of 3;
 * goods() builds the lines that saveLine then inserts, changes or refuses. Steps within a test
 * build on the rows earlier ones left, so their order matters.
 */
#include "documents/document_store.h"
#include "documents/lines_fixture.h"

namespace {

namespace DS = DocumentStore;

using DocumentStoreLinesTest = LinesTest;

// The fixed price of 10 makes the expected totals ten times the quantity. autoId stays unset, so
// saveLine takes the line as new.
DS::BillLine goods(const char *code, double qty, const char *cutStock = "1")
{
    DS::BillLine l;
    l.invNo = QString::fromLatin1(LinesTest::kBill);
    l.proNo = QLatin1String(code);
    l.qty = qty;
    l.unitPrice = 10;
    l.cutStock = QLatin1String(cutStock);
    return l;
}

TEST_F(DocumentStoreLinesTest, TheLineSaveTestsStockAndTheBillInsideItsTransaction)
{
    EXPECT_EQ(DS::AvailableForLine(db, 2, "P10", "1"), 3.0);
    EXPECT_EQ(DS::AvailableForLine(db, 2, "P10", "0"), 10.0) << "untracked: the carried count alone";
    EXPECT_EQ(DS::saveLine(db, goods("P10", 4), 1, "0").outcome, DS::Outcome::NotEnoughStock);
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBill}}), 0);

    const DS::LineResult saved = DS::saveLine(db, goods("P10", 2), 1, "0");
    ASSERT_EQ(saved.outcome, DS::Outcome::Done);
    EXPECT_EQ(saved.totals.sumTotal, 20.0);
    // After the save 3 - 2 = 1 is left for other lines; naming this line adds its 2 back. P11 gets
    // nothing back: 100 carried - 9 sold = 91, not 93.
    EXPECT_EQ(DS::AvailableForLine(db, 2, "P10", "1", saved.autoId), 3.0) << "its own 2 count for the line itself";
    EXPECT_EQ(DS::AvailableForLine(db, 2, "P11", "1", saved.autoId), 91.0) << "not for another item";

    // A changed line keeps its bill, whatever the line held says.
    DS::BillLine changed = goods("P10", 3);
    // With the id set, saveLine changes the stored row. Asking for 3 passes only because the row's
    // own 2 count towards it.
    changed.autoId = saved.autoId;
    changed.invNo = "SRVN1000999";
    ASSERT_EQ(DS::saveLine(db, changed, 1, "0").outcome, DS::Outcome::Done);
    EXPECT_EQ(value("SELECT inv_no FROM invoice1 WHERE auto = :a", {{":a", saved.autoId}}).toString(), QLatin1String(kBill));
    EXPECT_EQ(header("sum_total"), 30.0);

    // A bill deleted meanwhile takes no lines; a line deleted meanwhile is not written back.
    DS::BillLine orphan = goods("S20", 1, "0");
    orphan.invNo = "SRVN1000999";
    EXPECT_EQ(DS::saveLine(db, orphan, 1, "0").outcome, DS::Outcome::Missing);
    EXPECT_EQ(rowCount("invoice1", "inv_no = 'SRVN1000999'"), 0);
    exec("DELETE FROM invoice1 WHERE auto = :a", {{":a", saved.autoId}});
    EXPECT_EQ(DS::saveLine(db, changed, 1, "0").outcome, DS::Outcome::LineMissing);
    EXPECT_EQ(DS::deleteLine(db, kBill, saved.autoId, 1, "0").outcome, DS::Outcome::LineMissing);
    EXPECT_EQ(rowCount("invoice1", "auto = :a", {{":a", saved.autoId}}), 0);
}

TEST_F(DocumentStoreLinesTest, PaymentMarks)
{
    EXPECT_EQ(DS::payBill(db, kBill, "1", "ref"), DS::Outcome::Done);
    EXPECT_EQ(billValue(kBill, "fg_end").toString(), QStringLiteral("0"));
    // An fg_end of "0" marks the bill paid. payBill accepts a bill without lines, but
    // cancelPayment refuses one and leaves the mark as it is.
    EXPECT_EQ(DS::cancelPayment(db, kBill), DS::Outcome::NoLines);
    EXPECT_EQ(billValue(kBill, "fg_end").toString(), QStringLiteral("0"));
    storeLine(kBill, 1, 10);
    EXPECT_EQ(DS::cancelPayment(db, kBill), DS::Outcome::Done);
    EXPECT_EQ(billValue(kBill, "fg_end").toString(), QStringLiteral("1"));
    EXPECT_EQ(DS::payBill(db, "SRVN1000999", "0", ""), DS::Outcome::Missing);
}

} // namespace
