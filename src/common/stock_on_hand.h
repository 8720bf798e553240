#pragma once
#include <QHash>
#include <QString>

class Db;

// A product's quantity on hand is never stored: it is worked out from the
// carried stock and the posted document lines whenever it is shown.

// Received purchase quantity (order1 lines posted 2) minus sold quantity
// (invoice1 lines posted 1) of one product code; 0 without lines. One
// aggregate statement over the (pro_no, stk_post, pro_qty) indexes. Throws DbError.
double StockMovement(const Db &db, const QString &proNo);
// The same movement as an SQL expression for the code in code (a column of
// the statement, or a bound parameter), for statements that list many
// products at once.
QString StockMovementSql(const QString &code);

// proTotal, plus StockMovement when the product is stock-tracked (cutStock
// "1"); proTotal alone for any other flag, without reading the lines.
double StockOnHand(const Db &db, const QString &proNo, double proTotal, const QString &cutStock);

// The same for a stored product, read by its code; 0 for an unknown code.
double StockOnHand(const Db &db, const QString &proNo);

// The received and issued sums of every product code, read once by one
// grouped statement each: a snapshot that lines saved later do not change.
// Codes match without regard to letter case. For windows that show many
// products' quantities at once.
class StockSums {
public:
    // Throws DbError (the sums are then empty).
    void load(const Db &db);
    // Received minus issued of a code; 0 for a code without lines.
    double movement(const QString &proNo) const;
    // The StockOnHand rule over the snapshot: proTotal plus the movement
    // when the product is stock-tracked, proTotal alone otherwise.
    double onHand(const QString &proNo, double proTotal, const QString &cutStock) const;

    // The grouped statements load() runs: pro_no and the summed pro_qty.
    static QString receivedSql();
    static QString issuedSql();

private:
    QHash<QString, double> m_movement;   // by the case-folded code
};
