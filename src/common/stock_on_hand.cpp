/*
 * Works out stock as the product's pro_total plus its posted movement: order1 lines with stk_post
 * 2 add, invoice1 lines with stk_post 1 subtract. StockOnHand queries one product at a time, while
 * StockSums loads all sums once and then answers from memory, so later postings show only after
 * another load.
 */
#include "common/stock_on_hand.h"

#include "platform/db.h"

#include <QSqlQuery>

// The code goes into the SQL twice and unquoted, so pass a placeholder or column name, never a
// value. coalesce turns the NULL sum of no rows into 0, which keeps the difference a number.
QString StockMovementSql(const QString &code)
{
    return QStringLiteral("((SELECT coalesce(sum(pro_qty), 0) FROM order1 WHERE pro_no = %1 AND stk_post = 2)"
                          " - (SELECT coalesce(sum(pro_qty), 0) FROM invoice1 WHERE pro_no = %1 AND stk_post = 1))")
        .arg(code);
}

double StockMovement(const Db &db, const QString &proNo)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT ") + StockMovementSql(QStringLiteral(":pro_no")),
                                 {{QStringLiteral(":pro_no"), proNo}});
    return v.toDouble();
}

namespace {
// Anything but exactly "1", empty included, means pro_total is returned unchanged.
bool tracked(const QString &cutStock) { return cutStock == QLatin1String("1"); }
}

double StockOnHand(const Db &db, const QString &proNo, double proTotal, const QString &cutStock)
{
    if (!tracked(cutStock))
        return proTotal;
    return proTotal + StockMovement(db, proNo);
}

double StockOnHand(const Db &db, const QString &proNo)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT pro_total, cut_stock FROM product WHERE pro_no = :pro_no"),
                          {{QStringLiteral(":pro_no"), proNo}});
    // An unknown product gives 0, the same as one with no stock.
    if (!q.next())
        return 0;
    return StockOnHand(db, proNo, q.value(0).toDouble(), q.value(1).toString());
}

QString StockSums::receivedSql()
{
    return QStringLiteral("SELECT pro_no, sum(pro_qty) FROM order1 WHERE stk_post = 2 GROUP BY pro_no");
}

QString StockSums::issuedSql()
{
    return QStringLiteral("SELECT pro_no, sum(pro_qty) FROM invoice1 WHERE stk_post = 1 GROUP BY pro_no");
}

void StockSums::load(const Db &db)
{
    m_movement.clear();
    try {
        // Grouped as stored; codes differing in letter case meet in the hash.
        for (int sign : {1, -1}) {
            // Receipts of 10 and issues of 3 add up as 10 - 3 = 7.
            QSqlQuery q = db.exec(sign > 0 ? receivedSql() : issuedSql());
            while (q.next())
                m_movement[q.value(0).toString().toCaseFolded()] += sign * q.value(1).toDouble();
        }
    } catch (...) {
        // Receipts without their issues would overstate stock, so a failed load leaves nothing
        // behind.
        m_movement.clear();
        throw;
    }
}

// A code without movement gives 0.
double StockSums::movement(const QString &proNo) const { return m_movement.value(proNo.toCaseFolded()); }

double StockSums::onHand(const QString &proNo, double proTotal, const QString &cutStock) const
{
    return tracked(cutStock) ? proTotal + movement(proNo) : proTotal;
}
