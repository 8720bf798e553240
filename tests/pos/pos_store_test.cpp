/*
 * Checks the sale functions that work on the database alone, with no window opened. The fixture
 * saves one sale header through PosStore and keeps its number; the line builder and the header
 * reader both use that number, so they depend on SetUp having run. The cash discount, the stock
 * check and the seller reach DocumentStore's line functions through a setup made by PosStore, and
 * the tests then compare the returned result with what the invoice row holds.
 */
#include "documents/document_test_parts.h"
#include "harness/window_test.h"
#include "pos/pos_store.h"

namespace {

namespace DS = DocumentStore;

// The counter's store without its window: one customer's sale header and
// the product P1 (carried 5, untracked).
class PosStoreTest : public DataFolderTest {
protected:
    // The counter row has to be set before saveHeader runs, because the new number is taken from
    // it: SRVN1000041 gives SRVN1000042.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        exec("INSERT INTO product (pro_no, pro_name, pro_sprice, tax_rate, cut_stock, pro_total) VALUES ('P1', 'Soap', 50, 7, '0', 5)");
        exec("UPDATE que SET QUE_INV_N = 'SRVN1000041'");
        DS::BillHeader h;
        h.custNo = QStringLiteral("C7");
        h.custDisc = 5;   // the customer's discount is no cash discount
        // Handed in as 1 on purpose: the header test expects fg_ok 0, so a new sale is unpaid
        // whatever the caller passes.
        h.fgOk = 1;
        sale = PosStore::saveHeader(db, 1, QStringLiteral("SRVN1"), h).number;
    }
    DS::BillLine line(double qty) const
    {
        DS::BillLine l;
        l.invNo = sale;
        l.proNo = QStringLiteral("P1");
        l.qty = qty;
        l.unitPrice = 50;
        l.cutStock = QStringLiteral("0");
        return l;
    }
    // The column name is pasted into the SQL because a column cannot be bound as a parameter;
    // callers pass literals only.
    QVariant header(const char *column) const
    {
        return value(QStringLiteral("SELECT %1 FROM invoice WHERE inv_no = :no").arg(QLatin1String(column)), {{":no", sale}});
    }
    QString sale;
};

TEST_F(PosStoreTest, TheHeaderIsStoredUnpaidUnderTheNextNumber)
{
    EXPECT_EQ(sale, QStringLiteral("SRVN1000042"));
    EXPECT_EQ(value("SELECT QUE_INV_N FROM que").toString(), sale);
    EXPECT_EQ(header("fg_ok").toInt(), 0);
    for (const char *column : {"accessory_no", "cash", "fg_clear", "fg_time", "timer", "book_id", "cust_com", "rem"})
        EXPECT_TRUE(header(column).isNull()) << column;
}

TEST_F(PosStoreTest, TheTotalsTakeTheCashDiscountAndNothingWithoutLines)
{
    const std::vector<TotalsLine> lines{{3, 50, 0, 7}};
    // The line is 3 x 50 = 150. Kind 1 takes the discount: 150 - 20 = 130. Kind 2 ignores the 20;
    // with pricing "0" the 7 % is added, 150 + 10.5 = 160.5, and with "1" it is already inside, so
    // the tax is 150 - 150 / 1.07 = 9.81 and the sum stays 150. Without lines the discount is
    // dropped, so the sum does not fall to -20.
    const struct {
        int kind;
        const char *vatPricing;
        double discount;
        bool withLines;
        DocumentTotals totals;
    } cases[] = {{1, "0", 20, true, {150, 20, 0, 130}}, {1, "0", 20, false, {0, 0, 0, 0}},
                 {2, "0", 20, true, {150, 0, 10.5, 160.5}}, {2, "1", 0, true, {150 - (150 - 150 / 1.07), 0, 150 - 150 / 1.07, 150}}};
    for (const auto &c : cases) {
        const DocumentTotals t = PosStore::SaleTotals(c.withLines ? lines : std::vector<TotalsLine>{}, c.kind,
                                                      QLatin1String(c.vatPricing), c.discount);
        EXPECT_NEAR(t.total, c.totals.total, 1e-9);
        EXPECT_NEAR(t.discount, c.totals.discount, 1e-9);
        EXPECT_NEAR(t.tax, c.totals.tax, 1e-9);
        EXPECT_NEAR(t.sumTotal, c.totals.sumTotal, 1e-9);
    }
}

// 5 carried less 2 moved out by the older sale leaves 3, so a line of 4 is refused and one of 3
// just fits, although P1 has cut_stock 0.
TEST_F(PosStoreTest, TheCountedStockHoldsForEveryProductInsideTheSave)
{
    DocumentTestParts::insertRow(db, QStringLiteral("invoice1"), {{"inv_no", "OLD"}, {"pro_no", "P1"}, {"pro_qty", 2.0}, {"stk_post", 1}});
    EXPECT_DOUBLE_EQ(PosStore::available(db, QStringLiteral("P1"), true), 3.0);
    EXPECT_DOUBLE_EQ(PosStore::available(db, QStringLiteral("P1"), false), PosStore::kUncounted);
    const DS::LineSetup counted = PosStore::lineSetup(1, QStringLiteral("0"), 20, true, QStringLiteral("S01"), QStringLiteral("Ann"));
    EXPECT_EQ(DS::saveLine(db, line(4), 1, QStringLiteral("0"), counted).outcome, DS::Outcome::NotEnoughStock);
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", sale}}), 0);
    const DS::LineResult r = DS::saveLine(db, line(3), 1, QStringLiteral("0"), counted);
    ASSERT_EQ(r.outcome, DS::Outcome::Done);
    // 3 x 50 = 150 less the 20 of the setup.
    EXPECT_DOUBLE_EQ(r.totals.sumTotal, 130.0);
    EXPECT_DOUBLE_EQ(header("discount").toDouble(), 20.0);
    EXPECT_EQ(header("sale_no").toString(), QStringLiteral("S01"));
    EXPECT_EQ(header("sale_name").toString(), QStringLiteral("Ann"));
    // Deleting the only line leaves no discount either.
    EXPECT_EQ(DS::deleteLine(db, sale, r.autoId, 1, QStringLiteral("0"), counted).outcome, DS::Outcome::Done);
    EXPECT_DOUBLE_EQ(header("discount").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(header("sum_total").toDouble(), 0.0);
}

TEST_F(PosStoreTest, AGoneSaleIsMissing)
{
    EXPECT_EQ(PosStore::finishSale(db, QStringLiteral("SRVN1999999")), DS::Outcome::Missing);
    EXPECT_EQ(PosStore::rewriteTotals(db, QStringLiteral("SRVN1999999"), 1, QStringLiteral("0"), 0, {}, {}).outcome,
              DS::Outcome::Missing);
    // The same call on a sale that exists turns fg_ok from 0 to 1.
    EXPECT_EQ(PosStore::finishSale(db, sale), DS::Outcome::Done);
    EXPECT_EQ(header("fg_ok").toInt(), 1);
}

} // namespace
