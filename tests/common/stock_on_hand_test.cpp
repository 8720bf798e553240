/*
 * Checks a product's stock: the amount carried in its product row plus posted purchase lines
 * (order1, code 2) less posted sale lines (invoice1, code 1), where the lines count only if
 * cut_stock is '1'. StockMovement and StockOnHand are given the database on each call, while
 * StockSums loads the sums once and answers from that snapshot. Both ways run on the same lines,
 * and the second group of tests compares them.
 */
#include "common/stock_on_hand.h"
#include "harness/window_test.h"

namespace {

// The lines are the same for every test, but product rows are left to the tests, so that each can
// choose the carried stock and cut_stock for the same movement.
class StockOnHandTest : public DataFolderTest {
protected:
    void addProduct(const QString &code, double total, const QString &cutStock)
    {
        exec(QStringLiteral("INSERT INTO product (pro_no, pro_total, cut_stock) VALUES (:no, :total, :cut)"),
             {{QStringLiteral(":no"), code}, {QStringLiteral(":total"), total}, {QStringLiteral(":cut"), cutStock}});
    }
    void addLine(const QString &table, const QString &code, double qty, double post)
    {
        // A table name cannot be a bound value in SQL, so it is put in with arg; the values
        // themselves are bound.
        exec(QStringLiteral("INSERT INTO %1 (inv_no, pro_no, pro_qty, stk_post) VALUES ('D1', :no, :qty, :post)").arg(table),
             {{QStringLiteral(":no"), code}, {QStringLiteral(":qty"), qty}, {QStringLiteral(":post"), post}});
    }
    void SetUp() override
    {
        // The base class goes first, because the lines below need its database.
        DataFolderTest::SetUp();
        // Posted lines: in 10 + 5, out 3 + 1.5. Lines with other posting codes
        // (purchase order 3, quotation 4, unposted 0, a sale written as 2 in
        // invoice1, a purchase written as 1 in order1) must not count.
        for (const QString &code : {QStringLiteral("A"), QStringLiteral("B")}) {
            addLine(QStringLiteral("order1"), code, 10, 2);
            addLine(QStringLiteral("order1"), code, 5, 2);
            addLine(QStringLiteral("order1"), code, 100, 3);
            addLine(QStringLiteral("order1"), code, 100, 1);
            addLine(QStringLiteral("invoice1"), code, 3, 1);
            addLine(QStringLiteral("invoice1"), code, 1.5, 1);
            addLine(QStringLiteral("invoice1"), code, 100, 0);
            addLine(QStringLiteral("invoice1"), code, 100, 2);
            addLine(QStringLiteral("invoice1"), code, 100, 4);
        }
        addLine(QStringLiteral("order1"), QStringLiteral("OTHER"), 7, 2);
    }
};

TEST_F(StockOnHandTest, MovementCountsOnlyPostedLinesOfTheCode)
{
    // 10 + 5 in less 3 + 1.5 out. The lines that must not count are 100 each, so a single one let
    // in would be plain to see.
    EXPECT_DOUBLE_EQ(StockMovement(db, QStringLiteral("A")), 10.5);
    EXPECT_DOUBLE_EQ(StockMovement(db, QStringLiteral("OTHER")), 7);
    EXPECT_DOUBLE_EQ(StockMovement(db, QStringLiteral("NONE")), 0);
}

TEST_F(StockOnHandTest, TrackedProductAddsTheMovementToItsCarriedStock)
{
    addProduct(QStringLiteral("A"), 4, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(StockOnHand(db, QStringLiteral("A")), 14.5);
}

TEST_F(StockOnHandTest, UntrackedProductIsItsCarriedStockWhateverItsLines)
{
    addProduct(QStringLiteral("A"), 4, QStringLiteral("0"));
    // A null cut_stock means untracked, just as '0' does.
    addProduct(QStringLiteral("B"), 2, QString());
    EXPECT_DOUBLE_EQ(StockOnHand(db, QStringLiteral("A")), 4);
    EXPECT_DOUBLE_EQ(StockOnHand(db, QStringLiteral("B")), 2);
}

TEST_F(StockOnHandTest, TrackedProductWithoutLinesIsItsCarriedStock)
{
    // C has a product row but no lines, and the sum over no lines must come out as 0. The code
    // below has neither a row nor lines and gives 0 too.
    addProduct(QStringLiteral("C"), 3, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(StockOnHand(db, QStringLiteral("C")), 3);
    EXPECT_DOUBLE_EQ(StockOnHand(db, QStringLiteral("unknown")), 0);
}

} // namespace

namespace {

// Adds nothing to the fixture; it only gives the snapshot tests a suite name of their own.
class StockSumsTest : public StockOnHandTest {};

TEST_F(StockSumsTest, TheSnapshotAgreesWithTheMovementOfEachCode)
{
    StockSums sums;
    sums.load(db);
    for (const QString &code : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("OTHER"), QStringLiteral("NONE")})
        EXPECT_DOUBLE_EQ(sums.movement(code), StockMovement(db, code)) << code.toStdString();
    // The caller passes the carried stock and cut_stock, so no product row is needed here: 4 +
    // 10.5 when tracked, 4 when not.
    EXPECT_DOUBLE_EQ(sums.onHand(QStringLiteral("A"), 4, QStringLiteral("1")), 14.5);
    EXPECT_DOUBLE_EQ(sums.onHand(QStringLiteral("A"), 4, QStringLiteral("0")), 4);
}

TEST_F(StockSumsTest, CodesMeetWhateverTheirLettersAndLaterLinesWait)
{
    // The two spellings are separate texts in the table but share one sum in the snapshot: 7 + 1 =
    // 8, asked for in a third spelling.
    addLine(QStringLiteral("order1"), QStringLiteral("other"), 1, 2);
    StockSums sums;
    sums.load(db);
    EXPECT_DOUBLE_EQ(sums.movement(QStringLiteral("Other")), 8);
    addLine(QStringLiteral("invoice1"), QStringLiteral("OTHER"), 8, 1);
    EXPECT_DOUBLE_EQ(sums.movement(QStringLiteral("OTHER")), 8);
    // The sale of 8 shows up only now, as 8 - 8 = 0. Loading must replace the old sums: adding the
    // new result to them would give 8 again.
    sums.load(db);
    EXPECT_DOUBLE_EQ(sums.movement(QStringLiteral("OTHER")), 0);
}

}  // namespace
