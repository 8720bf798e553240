// Amounts typed into a bill's boxes, and those worked out of them, stay
// finite and within what Money holds: anything else gets the number message
// and nothing is written.
#include "documents/lines_fixture.h"

#include <limits>

namespace {

namespace DS = DocumentStore;

using AmountRangeTest = LinesTest;

const QString kBillNo = QString::fromLatin1(LinesTest::kBill);
const QString kNumberMessage = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
// Two neighbouring whole amounts, the last one accepted and the first one refused. They are text
// because the tests type them into boxes.
constexpr const char *kInside = "922337203685477";    // Money::kLargestAmount
constexpr const char *kOutside = "922337203685478";

TEST_F(AmountRangeTest, TheLinePanelRefusesAmountsBeyondMoney)
{
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    enum Box { Qty, Price, Discount };
    // Each row puts one value into one box. Quantity 1e308 at price 0 would be worth nothing and
    // is still refused, so the boxes are checked themselves and not only the result. The reverse
    // also occurs: 100000000 times 100000000, or 1e14 percent of 100000, which is 1e17, starts
    // from acceptable boxes and fails on the net amount.
    const struct {
        // For Price rows the price member is null and must not be read; the loop types the case's
        // value into Edit10 instead.
        Box box;
        const char *typed;
        const char *price;   // the unit price typed with it
        bool saved;
    } cases[] = {
        {Qty, "1e308", "1", false},   {Qty, "-1e308", "1", false},  {Qty, "inf", "1", false},
        {Qty, "nan", "1", false},     {Qty, "1e400", "1", false},   {Qty, kOutside, "1", false},
        {Qty, "1e308", "0", false},   {Qty, "100000000", "100000000", false},   // 1e16: the net falls outside
        {Price, "1e308", nullptr, false}, {Price, "-1e308", nullptr, false}, {Price, "inf", nullptr, false},
        {Price, "nan", nullptr, false},   {Price, "1e400", nullptr, false},  {Price, kOutside, nullptr, false},
        {Discount, "1e308", "40", false}, {Discount, "-1e308", "40", false}, {Discount, "inf", "40", false},
        {Discount, "nan", "40", false},   {Discount, "1e400", "40", false},
        {Discount, "100000000000000", "100000", false},   // 1e14 % of 1e5: the net falls outside
        {Qty, kInside, "1", true},    {Price, kInside, nullptr, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in box " + std::to_string(c.box));
        // Each case starts from an empty bill with zero totals. The two saved cases follow each
        // other and both fill the bill to the limit, so with the first line left in place the
        // second would be refused.
        exec("DELETE FROM invoice1 WHERE inv_no = :no", {{":no", kBillNo}});
        exec("UPDATE invoice SET total = 0, sum_total = 0 WHERE inv_no = :no", {{":no", kBillNo}});
        startLine(w, 2);
        // Only the box under test gets the case's value. The others get harmless ones: quantity 1,
        // the row's own price, discount 0.
        typeGoodsLine(w, "S20", c.box == Qty ? QLatin1String(c.typed) : QStringLiteral("1"));
        if (c.box == Price)
            w->Edit10->setText(QLatin1String(c.typed));
        else
            w->Edit10->setText(QLatin1String(c.price));
        w->Edit6->setText(c.box == Discount ? QLatin1String(c.typed) : QStringLiteral("0"));
        // Cleared right before the save, so the list afterwards holds only what the save itself
        // showed.
        prompts.clear();
        w->Button2Click();
        if (c.saved) {
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
            EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBillNo}}), 1);
            // The limit is below 2^53, so a double holds it exactly and an exact comparison is
            // right.
            EXPECT_EQ(billValue(kBillNo, "sum_total").toDouble(), 922337203685477.0);
            continue;
        }
        // Comparing the whole list also proves that the message came up once and that no other
        // came with it.
        EXPECT_EQ(prompts.texts(), QStringList{kNumberMessage});
        EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBillNo}}), 0);
        EXPECT_EQ(billValue(kBillNo, "sum_total").toDouble(), 0.0);
        w->Button1Click();
    }

    // Two lines each inside the range whose bill would total outside it.
    exec("DELETE FROM invoice1 WHERE inv_no = :no", {{":no", kBillNo}});
    startLine(w, 2);
    typeGoodsLine(w, "S20", QString::fromLatin1(kInside));
    w->Edit10->setText("1");
    w->Button2Click();
    // An assertion that stops the test: without this first line at the limit, the refusal below
    // would show nothing about the total.
    ASSERT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBillNo}}), 1);
    // A line of 1 is fine alone, but with the one already stored it makes 922337203685478, the
    // first amount outside. The save must refuse it and leave the first line and the total as they
    // were.
    startLine(w, 2);
    typeGoodsLine(w, "S20", "1");
    w->Edit10->setText("1");
    prompts.clear();
    w->Button2Click();
    EXPECT_EQ(prompts.texts(), QStringList{kNumberMessage});
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBillNo}}), 1);
    EXPECT_EQ(billValue(kBillNo, "sum_total").toDouble(), 922337203685477.0);
}

TEST_F(AmountRangeTest, TheDiscountAndDepositBoxesRefuseAmountsBeyondMoney)
{
    storeLine(kBillNo, 1, 350);
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    const struct {
        const char *discount, *deposit;
        bool saved;
    } cases[] = {
        {"1e308", "0", false}, {"-1e308", "0", false}, {"inf", "0", false},   {"nan", "0", false},
        {"1e400", "0", false}, {kOutside, "0", false}, {"0", "1e308", false}, {"0", "nan", false},
        {"0", kOutside, false},
        {kInside, kInside, false},   // each inside, together beyond what the bill may take off
        {kInside, "0", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.discount) + " / " + c.deposit);
        w->SpeedButton4Click();
        // A harmless value in another field serves as a marker. If a refused save wrote part of
        // the entry, it would turn up in ref_order.
        w->refBox->setText("typed");
        w->DBEdit6->setText(QLatin1String(c.discount));
        w->Edit19->setText(QLatin1String(c.deposit));
        prompts.clear();
        w->Button88Click();
        if (c.saved) {
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
            // The discount exceeds the bill, and the total is stored as a negative number: 350 -
            // 922337203685477 = -922337203685127, still within the range.
            EXPECT_EQ(billValue(kBillNo, "sum_total").toDouble(), 350 - 922337203685477.0);
            continue;
        }
        EXPECT_EQ(prompts.texts(), QStringList{kNumberMessage});
        EXPECT_NE(billValue(kBillNo, "ref_order").toString(), QStringLiteral("typed")) << "nothing written";
        EXPECT_EQ(billValue(kBillNo, "cust_disc").toDouble(), 0.0);
        EXPECT_EQ(w->DocMode, QStringLiteral("edit")) << "the entry stays with its typed values";
        EXPECT_EQ(w->DBEdit6->text(), QLatin1String(c.discount));
        // A refused entry is still in edit mode, so it is ended here before the next case starts
        // editing again.
        w->SpeedButton6Click();
    }
}

TEST_F(AmountRangeTest, AStoredInfiniteLineCannotBeSummedIntoABill)
{
    // An old file's line whose amount is infinite: no save stores its total.
    storeLine(kBillNo, 1, std::numeric_limits<double>::infinity());
    // The new line is ordinary. It is the sum over the bill that fails, since infinity plus any
    // finite amount stays infinite.
    DS::BillLine l;
    l.invNo = kBillNo;
    l.proNo = "S20";
    l.unitPrice = 40;
    EXPECT_EQ(DS::saveLine(db, l, 1, "0").outcome, DS::Outcome::OutOfRange);
    // The one row is the infinite line stored above; the refused line was not added.
    EXPECT_EQ(rowCount("invoice1", "inv_no = :no", {{":no", kBillNo}}), 1);
    // The bill is saved back just as it was read. Even without a change the lines are summed
    // again, so this is refused too.
    EXPECT_EQ(DS::saveBill(db, kBillNo, DS::bill(db, kBillNo), 1, "0"), DS::Outcome::OutOfRange);
    EXPECT_EQ(billValue(kBillNo, "sum_total").toDouble(), 0.0);
    // Deleting the line itself mends the bill.
    const qint64 bad = value("SELECT auto FROM invoice1 WHERE inv_no = :no", {{":no", kBillNo}}).toLongLong();
    // The total comes from the lines that remain, here none, and is 0. Taking the deleted amount
    // off the stored total of 0 would give minus infinity instead.
    EXPECT_EQ(DS::deleteLine(db, kBillNo, bad, 1, "0").outcome, DS::Outcome::Done);
    EXPECT_EQ(billValue(kBillNo, "sum_total").toDouble(), 0.0);
}

}  // namespace
