/*
 * Picks a unit price by comparing a quantity with five stored thresholds. Thresholds and prices
 * share one index, so reaching scale[i] selects price[i].
 */
#include "common/price_level.h"

#include "platform/db.h"

#include <QSqlQuery>
#include <QSqlRecord>

PriceThresholds PriceThresholds::read(const Db &db)
{
    PriceThresholds t;
    QSqlQuery q = db.exec(QStringLiteral("SELECT SCALE1, SCALE2, SCALE3, SCALE4, SCALE5 FROM scale ORDER BY AUTO LIMIT 1"));
    if (q.next()) {
        for (int i = 0; i < 5; ++i)
            t.scale[i] = q.value(i).toDouble();
    }
    return t;
}

LevelPrices LevelPrices::fromRecord(const QSqlRecord &product)
{
    LevelPrices p;
    p.price[0] = product.value(QStringLiteral("pro_sprice")).toDouble();
    // Index 1 reads pro_sp2 and index 4 reads pro_sp5.
    for (int i = 1; i < 5; ++i)
        p.price[i] = product.value(QStringLiteral("pro_sp%1").arg(i + 1)).toDouble();
    return p;
}

std::optional<double> PriceLevel(const LevelPrices &prices, const PriceThresholds &thresholds, double q)
{
    // Going down makes the first hit the highest level: with thresholds 1, 100, 0, 0, 0 a quantity
    // of 150 skips the zeros and returns price[1].
    for (int level = 4; level >= 1; --level) {
        const double threshold = thresholds.scale[level];
        if (threshold > 0 && q >= threshold)
            return prices.price[level];
    }
    if (q >= thresholds.scale[0])
        return prices.price[0];
    return std::nullopt;
}
