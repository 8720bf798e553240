#include "common/plain_decimal.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

QString PlainDecimalText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Fifteen significant digits, and no decimal past the tenth: the noise
    // of a difference of nearly equal amounts (30.3 - 30.299999999999997)
    // is no amount at all.
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::fabs(value))));
    QString text = QLocale::c().toString(value, 'f', std::clamp(14 - magnitude, 0, 10));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A negative zero, or noise below the last decimal, has no sign to show.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
