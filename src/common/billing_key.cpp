/*
 * Cuts keys, printed numbers and sortable dates out of fixed text positions, so days and months
 * need two digits and years four.
 */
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
    // "05/08/2568" gives "25680805".
    return thaiDate.mid(6, 4) + thaiDate.mid(3, 2) + thaiDate.mid(0, 2);
}

QString BillingMonthName(const QString &billingKey)
{
    static const char *const names[] = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน",
                                        "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน"};
    const QString month = billingKey.mid(2, 2);
    for (int i = 0; i < 11; ++i) {
        if (month == QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')))
            return QString::fromUtf8(names[i]);
    }
    // Reached for "12", but also for a month that is missing or out of range.
    return QStringLiteral("ธันวาคม");
}
