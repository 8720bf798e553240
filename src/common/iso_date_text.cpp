#include "common/iso_date_text.h"

#include "common/kelufunc.h"

#include <QDate>

// Reads the first ten characters as an ISO date for ThaiDateText; an eleventh other than a blank
// or T returns the text unchanged.
QString IsoDateThaiText(const QVariant &stored)
{
    if (stored.isNull())
        return {};
    const QString text = stored.toString();
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid() || (text.size() > 10 && text.at(10) != QLatin1Char(' ') && text.at(10) != QLatin1Char('T')))
        return text;
    return ThaiDateText(date);
}
