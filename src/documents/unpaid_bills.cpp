#include "documents/unpaid_bills.h"

#include "platform/db.h"

QString UnpaidBills::listSql()
{
    return QStringLiteral("SELECT inv_no, accessory_no FROM invoice WHERE fg_end = '1' AND sum_total > 0"
                          " ORDER BY inv_no");
}

QSqlQuery UnpaidBills::list(const Db &db) { return db.exec(listSql()); }

QSqlQuery UnpaidBills::one(const Db &db, const QString &billNo)
{
    return db.exec(QStringLiteral("SELECT inv_no, accessory_no FROM invoice WHERE inv_no = :no"),
                   {{QStringLiteral(":no"), billNo}});
}
