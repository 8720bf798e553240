#include "common/billing_key.h"

QString BillingKey(const QString &dueDate, const QString &custNo)
{
    return dueDate.mid(8, 2) + dueDate.mid(3, 2) + custNo;
}

QString BillingNumber(const QString &billingKey)
{
    return billingKey.mid(0, 2) + QLatin1Char('-') + billingKey.mid(2, 2) + QLatin1Char('-') + billingKey.mid(5);
}

QString SortableDate(const QString &thaiDate)
{
    return thaiDate.mid(6, 4) + thaiDate.mid(3, 2) + thaiDate.mid(0, 2);
}
