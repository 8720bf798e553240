#pragma once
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
