#pragma once
#include <QSqlRecord>
#include <array>
#include <optional>

class Db;

// The quantity thresholds of the five price levels (SCALE1 to SCALE5 of the
// one row of table scale). Windows read them once, when they first open.
struct PriceThresholds {
    std::array<double, 5> scale{};   // scale[0] is SCALE1

    // The stored row; all zero when the table has no row. Throws DbError.
    static PriceThresholds read(const Db &db);
};

// A product's five sale prices: pro_sprice, then pro_sp2 to pro_sp5.
struct LevelPrices {
    std::array<double, 5> price{};   // price[0] is pro_sprice

    // From a product row (column names without regard to case).
    static LevelPrices fromRecord(const QSqlRecord &product);
};

// The unit price of a sale line of quantity q: the highest level whose
// threshold q reaches (equal counts, equal thresholds let the higher level
// win). A threshold of 0 (or below) for levels 2 to 5 means the level is
// not in use, since the price-level window stores 0 for the levels it does
// not edit. Below SCALE1 there is no price.
std::optional<double> PriceLevel(const LevelPrices &prices, const PriceThresholds &thresholds, double q);
