/*
 * Checks Money, a 64-bit count of ten-thousandths, from conversion through rounding and sums to
 * printing. A double is first taken to four decimals and only then to cents, with halves going
 * away from zero in both steps. Sums and differences work on the integer counts, so they are exact
 * until they reach an end of the range, where they stay instead of wrapping.
 */
#include "common/money.h"
#include "platform/report/number_mask.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

TEST(Money, StoredAmountsAreTakenToTenThousandthsThenCents)
{
    // The two roundings can add up: 1.00495 becomes 10050 units and then 1.01, although rounding
    // straight to cents would give 1.00. The binary value of 2.675 lies just below the half, yet
    // it counts as the half it was written as. Small negatives that round to zero print without a
    // minus sign.
    const struct { double value; qint64 units, cents; const char *grouped; } cases[] = {
        {10.004, 100040, 100000, "10.00"},
        {2.675, 26750, 26800, "2.68"},
        {2.665, 26650, 26700, "2.67"},
        {-2.675, -26750, -26800, "-2.68"},
        {1.005, 10050, 10100, "1.01"},
        {0.00005, 1, 0, "0.00"},
        {-0.00005, -1, 0, "0.00"},
        {-0.005, -50, -100, "-0.01"},
        {1.23456, 12346, 12300, "1.23"},
        {1234567.895, 12345678950, 12345679000, "1,234,567.90"},
        {0, 0, 0, "0.00"},
        {1e-20, 0, 0, "0.00"},
        {1.00005, 10001, 10000, "1.00"},       // a half at the fifth decimal, as written
        {-1.00005, -10001, -10000, "-1.00"},
        {1.00495, 10050, 10100, "1.01"},       // ... which carries into the cents
        {99999.99995, 1000000000, 1000000000, "100,000.00"},
        {123456.78905, 1234567891, 1234567900, "123,456.79"},
    };
    for (const auto &c : cases) {
        const Money m = Money::fromDouble(c.value);
        EXPECT_EQ(m.units(), c.units) << c.value;
        EXPECT_EQ(m.roundedToCents().units(), c.cents) << c.value;
        EXPECT_EQ(Money::centsOf(c.value).grouped(), QLatin1String(c.grouped)) << c.value;
    }
}

TEST(Money, AgreesWithTheReportMaskOnTenThousandths)
{
    // The report's number mask rounds the same fifteen-digit form; a count
    // of ten-thousandths must read back as the mask prints it.
    std::mt19937_64 random(20);
    for (int i = 0; i < 200000; ++i) {
        // Rounding to 0 to 6 decimals mixes short amounts, like typed ones, with values that have
        // digits beyond the fourth place.
        const int decimals = int(random() % 7);
        double v = double(qint64(random() % 4000000000000LL) - 2000000000000LL) / 1e7;
        v = std::round(v * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
        if (i % 3 == 0)
            v = v / 1e4 + 0.00005;   // halves at the fifth decimal
        QString expected = report::formatNumber(v, QStringLiteral("0.0000"));
        // With exactly four decimals in the mask, dropping the point leaves the count of units:
        // "2.6750" becomes 26750.
        expected.remove(QLatin1Char('.'));
        ASSERT_EQ(Money::fromDouble(v).units(), expected.toLongLong()) << QString::number(v, 'g', 17).toStdString();
    }
}

TEST(Money, SumsAreExactAndPrintInBothForms)
{
    // Ten times 0.1 added as doubles falls just short of 1, while ten counts of 1000 units give
    // exactly 10000.
    Money total;
    for (int i = 0; i < 10; ++i)
        total += Money::centsOf(0.1);
    EXPECT_EQ(total, Money::fromUnits(10000));
    EXPECT_EQ(total.plain(), QStringLiteral("1.00"));

    const Money big = Money::centsOf(1250.5) + Money::centsOf(98765432.1);
    EXPECT_EQ(big.grouped(), QStringLiteral("98,766,682.60"));
    EXPECT_EQ(big.plain(), QStringLiteral("98766682.60"));
    // -1234567 units are -123.4567, so both printed forms round to cents; the count itself keeps
    // four decimals.
    EXPECT_EQ(Money::fromUnits(-1234567).grouped(), QStringLiteral("-123.46"));
    EXPECT_EQ(Money::fromUnits(-1234567).plain(), QStringLiteral("-123.46"));
    EXPECT_DOUBLE_EQ(Money::fromUnits(26800).toDouble(), 2.68);
}

TEST(Money, DifferencesAreExactAndSaturateAtTheEnds)
{
    // The operands keep their four decimals, so the difference is -1499.745 and the half is
    // rounded away from zero only when printing.
    EXPECT_EQ((Money::fromDouble(500.255) - Money::fromDouble(2000)).grouped(), "-1,499.75");
    EXPECT_EQ((Money::fromDouble(0.1) - Money::fromDouble(0.3)).units(), -2000);
    // Each operand already sits at its end of the range, so a plain 64-bit subtraction would
    // overflow and could flip the sign.
    EXPECT_GT((Money::fromDouble(1e300) - Money::fromDouble(-1e300)).units(), 0);
    EXPECT_LT((Money::fromDouble(-1e300) - Money::fromDouble(1e300)).units(), 0);
}

TEST(Money, OutOfRangeValuesSaturate)
{
    // NaN has no sign to saturate towards, so it becomes zero.
    EXPECT_EQ(Money::fromDouble(std::numeric_limits<double>::quiet_NaN()), Money());
    EXPECT_GT(Money::fromDouble(1e300).units(), 0);
    EXPECT_LT(Money::fromDouble(-1e300).units(), 0);
    EXPECT_GT(Money::fromDouble(std::numeric_limits<double>::infinity()).units(), 0);
}

} // namespace

namespace {

TEST(Money, HoldsOnlyFiniteAmountsWithinItsRange)
{
    // The range check looks at size and finiteness, not precision: -1e-300 is held although it
    // counts as 0 units.
    const struct {
        double value;
        bool held;
    } cases[] = {
        {0, true},
        {-1e-300, true},
        {Money::kLargestAmount, true},
        {-Money::kLargestAmount, true},
        {922337203685478.0, false},
        {-922337203685478.0, false},
        {1e308, false},
        {-1e308, false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Money::holds(c.value), c.held) << c.value;
    // The largest held amount is a count the type keeps, not a saturated one.
    EXPECT_EQ(Money::fromDouble(Money::kLargestAmount).units(), 9223372036854770000LL);
}

TEST(Money, SumsOverStoredInfAndNanSaturateInsteadOfWrapping)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Money up;
    // The second infinity would push a full count over the end, and the 1000 after it must not
    // either. NaN adds nothing, so the sum stays at the upper end.
    for (const double v : {80.0, inf, inf, 1000.0, nan})
        up += Money::centsOf(v);
    EXPECT_GT(up.units(), 0) << "no wrap into a negative sum";
    EXPECT_EQ(up.grouped(), QStringLiteral("922,337,203,685,477.58"));

    Money down;
    for (const double v : {-inf, -inf, -80.0})
        down += Money::centsOf(v);
    EXPECT_LT(down.units(), 0);
    EXPECT_EQ(down.grouped(), QStringLiteral("-922,337,203,685,477.58"));

    // The two ends are equal in size, so opposite infinities cancel to exactly zero.
    EXPECT_EQ((Money::centsOf(inf) + Money::centsOf(-inf)).units(), 0);
    EXPECT_EQ(Money::centsOf(nan).units(), 0);
    EXPECT_EQ((Money::fromUnits(std::numeric_limits<qint64>::max()) + Money::fromUnits(1)).units(),
              std::numeric_limits<qint64>::max());
    // The lower end is minus the largest qint64, not the smallest qint64, so every count can be
    // negated without overflow.
    EXPECT_EQ((Money::fromUnits(-std::numeric_limits<qint64>::max()) + Money::fromUnits(-5)).units(),
              -std::numeric_limits<qint64>::max());
}

}  // namespace
