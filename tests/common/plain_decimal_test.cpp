/*
 * Checks the text PlainDecimalText makes of a double: computed amounts are compared with the exact
 * string expected, and the text is then parsed back to show that it gives the amount meant.
 */
#include "common/plain_decimal.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(PlainDecimalText, ComputedAmountsLoseTheirBinaryNoise)
{
    // Large values keep fewer decimals than the ten allowed: twelve digits before the point leave
    // three, so 123456789012.345678 ends in .346.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {100 - 96.3, "3.7"},                 // 3.700000000000003
        {10.10 + 20.20, "30.3"},             // 30.299999999999997
        {30.3 - (10.10 + 20.20), "0"},       // 3.552713678800501e-15
        {50 - 30.3, "19.7"},
        {0.1 + 0.2 + 0.3, "0.6"},
        {1312.7 - 1250.1, "62.6"},
        {350, "350"},
        {-20, "-20"},
        {-0.0, "0"},
        {0, "0"},
        {1234567.895, "1234567.895"},        // no thousands separators
        {922337203685477.0, "922337203685477"},
        {1e15, "1000000000000000"},          // never an exponent
        {0.00005, "0.00005"},
        {-0.000123456789, "-0.0001234568"},  // ten decimals at most
        {-3.552713678800501e-15, "0"},
        {123456789012.345678, "123456789012.346"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlainDecimalText(c.value), QLatin1String(c.text)) << c.text;
}

TEST(PlainDecimalText, ReadsBackAsTheAmountMeant)
{
    for (const double v : {100 - 96.3, 10.10 + 20.20, 0.1 + 0.2})
        EXPECT_EQ(PlainDecimalText(v).toDouble(), std::stod(PlainDecimalText(v).toStdString()));
    EXPECT_EQ(PlainDecimalText(10.10 + 20.20).toDouble(), 30.3);
    // Subtracting the raw sum would leave about 3.55e-15, and a test against 0 would fail. Going
    // through the text first gives exactly 30.3.
    EXPECT_EQ(30.3 - PlainDecimalText(10.10 + 20.20).toDouble(), 0.0) << "the change of an exact payment is 0";
}

}  // namespace
