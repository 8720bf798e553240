/*
 * Formats numeric cells with English separators whatever the view's locale, so 1234.5 reads
 * 1,234.50; null and non-numeric values get the default text.
 */
#include "platform/amount_delegate.h"

#include <QLocale>

QString AmountDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    bool isNumber = false;
    const double amount = value.toDouble(&isNumber);
    if (!isNumber || value.isNull())
        return QStyledItemDelegate::displayText(value, locale);
    return QLocale(QLocale::English).toString(amount, 'f', 2);
}
