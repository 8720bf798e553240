#include "documents/unpaid_bills.h"

#include "platform/db.h"

#include <QSqlError>

namespace {
// A query the list's model can move about in (Db::exec reads forward only).
QSqlQuery listQuery(const Db &db, const QString &sql, const QVariantMap &params = {})
{
    QSqlQuery q(db.handle());
    if (!q.prepare(sql))
        throw DbError(q.lastError().text());
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec())
        throw DbError(q.lastError().text());
    return q;
}
} // namespace

QString UnpaidBills::listSql()
{
    return QStringLiteral("SELECT inv_no, accessory_no FROM invoice WHERE fg_end = '1' AND sum_total > 0"
                          " ORDER BY inv_no");
}

QSqlQuery UnpaidBills::list(const Db &db) { return listQuery(db, listSql()); }

QSqlQuery UnpaidBills::one(const Db &db, const QString &billNo)
{
    return listQuery(db, QStringLiteral("SELECT inv_no, accessory_no FROM invoice WHERE inv_no = :no"),
                     {{QStringLiteral(":no"), billNo}});
}
