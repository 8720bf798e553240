/*
 * Checks how a quantity picks one of five level prices. PriceLevel gets the prices, the thresholds
 * and the quantity, and returns the price of the highest level in use that is reached, or nothing
 * when there is none. The first test runs the rule on literal values; the second reads thresholds
 * and prices from the database and passes them to the same function.
 */
#include "common/price_level.h"
#include "harness/window_test.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The five prices differ, so a result names its level: 8 can only come from level 3.
const LevelPrices kPrices{{10, 9, 8, 7, 6}};

struct Case {
    std::array<double, 5> scale;
    double q;
    std::optional<double> price;
};

TEST(PriceLevelRule, ChoosesTheHighestLevelTheQuantityReaches)
{
    const std::optional<double> none;
    // A threshold of 0 above level 1 switches that level off. Without that rule 1e6 against 1,
    // 100, 0, 0, 0 would reach level 5 and give 6 instead of 9.
    const Case cases[] = {
        // every level in use
        {{1, 100, 1000, 5000, 10000}, 99, 10},
        {{1, 100, 1000, 5000, 10000}, 100, 9},
        {{1, 100, 1000, 5000, 10000}, 999.5, 9},
        {{1, 100, 1000, 5000, 10000}, 1000, 8},
        {{1, 100, 1000, 5000, 10000}, 5000, 7},
        {{1, 100, 1000, 5000, 10000}, 10000, 6},
        {{1, 100, 1000, 5000, 10000}, 1, 10},
        {{1, 100, 1000, 5000, 10000}, 0.5, none},
        {{1, 100, 1000, 5000, 10000}, 0, none},
        // as the price-level window saves them: levels 3 to 5 unused
        {{1, 100, 0, 0, 0}, 0, none},
        {{1, 100, 0, 0, 0}, 0.5, none},
        {{1, 100, 0, 0, 0}, 1, 10},
        {{1, 100, 0, 0, 0}, 99, 10},
        {{1, 100, 0, 0, 0}, 100, 9},
        {{1, 100, 0, 0, 0}, 1e6, 9},
        // an unused level in the middle is skipped
        {{1, 0, 50, 0, 0}, 20, 10},
        {{1, 0, 50, 0, 0}, 50, 8},
        // equal thresholds: the higher level wins
        {{1, 100, 100, 0, 0}, 100, 8},
        // level 1 at 0 prices every quantity from 0 up
        {{0, 0, 0, 0, 0}, 0, 10},
        {{0, 0, 0, 0, 0}, 500, 10},
        {{0, 0, 0, 0, 0}, -1, none},
    };
    for (const Case &c : cases) {
        const PriceThresholds t{c.scale};
        EXPECT_EQ(PriceLevel(kPrices, t, c.q), c.price)
            << "q " << c.q << " scale " << c.scale[0] << "," << c.scale[1] << "," << c.scale[2] << ","
            << c.scale[3] << "," << c.scale[4];
    }
}

using PriceLevelData = DataFolderTest;

TEST_F(PriceLevelData, ReadsTheShippedThresholdsAndAProductRow)
{
    EXPECT_EQ(rowCount(QStringLiteral("scale")), 1);
    const PriceThresholds t = PriceThresholds::read(db);
    EXPECT_EQ(t.scale, (std::array<double, 5>{1, 100, 0, 0, 0}));

    exec(QStringLiteral("INSERT INTO product (pro_no, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5)"
                        " VALUES ('P', 10, 9, 8, 7, 6)"));
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM product WHERE pro_no = 'P'"));
    ASSERT_TRUE(q.next());
    const LevelPrices p = LevelPrices::fromRecord(q.record());
    EXPECT_EQ(p.price, kPrices.price);
    // 150 reaches the shipped threshold of 100 and levels 3 to 5 are off, which leaves level 2.
    EXPECT_EQ(PriceLevel(p, t, 150), 9);
}

} // namespace
