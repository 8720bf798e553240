#include "common/customer_code.h"

#include "common/kelufunc.h"
#include "platform/db.h"

QString NextCustomerCode(const Db &db)
{
    // The condition is the one of the index customer_cust_no_number, word
    // for word: the highest code is then one step into that index.
    const QVariant highest = db.scalar(QStringLiteral(
        "SELECT MAX(CAST(cust_no AS INTEGER)) FROM customer"
        " WHERE cust_no <> '' AND cust_no NOT GLOB '*[^0-9]*'"));
    const qint64 next = (highest.isNull() ? 0 : highest.toLongLong()) + 1;
    return ZeroPadLeft(QString::number(next), 7);
}
