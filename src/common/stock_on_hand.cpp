#include "common/stock_on_hand.h"

#include "platform/db.h"

#include <QSqlQuery>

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

double StockOnHand(const Db &db, const QString &proNo, double proTotal, const QString &cutStock)
{
    if (cutStock != QLatin1String("1"))
        return proTotal;
    return proTotal + StockMovement(db, proNo);
}

double StockOnHand(const Db &db, const QString &proNo)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT pro_total, cut_stock FROM product WHERE pro_no = :pro_no"),
                          {{QStringLiteral(":pro_no"), proNo}});
    if (!q.next())
        return 0;
    return StockOnHand(db, proNo, q.value(0).toDouble(), q.value(1).toString());
}
