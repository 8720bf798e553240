/*
 * Reads bills from invoice: list keeps to unpaid ones with a sum above zero, while one looks up a
 * number without either condition.
 */
#include "documents/unpaid_bills.h"

#include "platform/db.h"

QString UnpaidBills::listSql()
{
    return QStringLiteral("SELECT inv_no, accessory_no FROM invoice WHERE fg_end = '1' AND sum_total > 0"
                          " ORDER BY inv_no");
}

DbRows UnpaidBills::list(const Db &db) { return db.rows(listSql()); }

DbRows UnpaidBills::one(const Db &db, const QString &billNo)
{
    return db.rows(QStringLiteral("SELECT inv_no, accessory_no FROM invoice WHERE inv_no = :no"),
                   {{QStringLiteral(":no"), billNo}});
}
