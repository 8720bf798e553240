/*
 * Runs tables of document lines through the totals rule and compares total, discount, tax and
 * final sum; billing keys and numbers are checked next to it. Even kinds add tax and ignore header
 * discount and deposit, while odd kinds subtract both and show no tax.
 */
#include "common/billing_key.h"
#include "common/document_totals.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *what;
    std::vector<TotalsLine> lines;
    int kind;
    const char *vat;
    double headerDiscount, deposit;
    double total, discount, tax, sumTotal;
};

TEST(DocumentTotalsRule, FollowsTheKindAndTheVatPricing)
{
    // A line is quantity, price, discount and tax rate. The first gives 2 * 50 - 10 = 90, tax 6.3,
    // sum 96.3. With VAT included, 107 splits into 100 and 7.
    const Case cases[] = {
        {"VAT excluded, line discount", {{2, 50, 10, 7}}, 2, "0", 0, 0, 90, 0, 6.3, 96.3},
        {"VAT included", {{1, 107, 0, 7}}, 2, "1", 0, 0, 100, 0, 7, 107},
        {"rate 0 adds no tax", {{1, 100, 0, 0}, {1, 100, 0, 7}}, 2, "0", 0, 0, 200, 0, 7, 207},
        {"unknown VAT pricing counts no tax", {{1, 100, 0, 7}}, 2, "2", 0, 0, 100, 0, 0, 100},
        {"even kind ignores header discount", {{1, 100, 0, 7}}, 4, "0", 50, 20, 100, 0, 7, 107},
        {"odd kind, discount and deposit", {{3, 100, 0, 7}, {2, 100, 0, 0}}, 1, "0", 50, 100, 500, 150, 0, 350},
        {"odd kind without lines", {}, 1, "1", 20, 0, 0, 20, 0, -20},
        {"discount of 0 or below takes nothing", {{2, 50, 0, 0}, {2, 50, -5, 0}}, 1, "0", 0, 0, 200, 0, 0, 200},
        {"no lines, VAT kind", {}, 2, "0", 10, 10, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const DocumentTotals t = DocumentTotals::compute(c.lines, c.kind, QString::fromLatin1(c.vat), c.headerDiscount, c.deposit);
        EXPECT_DOUBLE_EQ(t.total, c.total) << c.what;
        EXPECT_DOUBLE_EQ(t.discount, c.discount) << c.what;
        EXPECT_NEAR(t.tax, c.tax, 1e-9) << c.what;
        EXPECT_NEAR(t.sumTotal, c.sumTotal, 1e-9) << c.what;
    }
}

TEST(BillingKeyRule, YearMonthAndCustomer)
{
    // Year 2568 gives 68, then month 08, then the seven customer digits.
    EXPECT_EQ(BillingKey(QStringLiteral("05/08/2568"), QStringLiteral("0000123")), QStringLiteral("68080000123"));
    EXPECT_EQ(BillingNumber(QStringLiteral("68030000125")), QStringLiteral("68-03-000125"));
}

} // namespace
