#include "platform/report/number_mask.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace report {

QString formatNumber(double value, const QString &mask)
{
    if (mask.isEmpty())
        return QString::number(value, 'g', 15);
    if (!std::isfinite(value))
        value = 0;

    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? mask : mask.left(point);
    const QString frac = point < 0 ? QString() : mask.mid(point + 1);
    const bool grouping = whole.contains(QLatin1Char(','));
    const int minWhole = int(whole.count(QLatin1Char('0')));
    int decimals = 0, minDecimals = 0;
    for (QChar c : frac) {
        if (c == QLatin1Char('0')) {
            ++decimals;
            minDecimals = decimals;
        } else if (c == QLatin1Char('#')) {
            ++decimals;
        }
    }

    // Round on the 15-digit decimal form: amounts like 1.005 are meant as
    // written, not as their nearest binary fraction.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    QString digits;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.append(QLatin1Char(*p));
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    int wholeDigits = exponent + 1;   // digits before the point

    int keep = wholeDigits + decimals;   // digits that survive the rounding
    if (keep < 0) {
        digits.clear();
        wholeDigits = 0;
    } else if (keep < digits.size()) {
        const bool up = digits.at(keep) >= QLatin1Char('5');
        digits.truncate(keep);
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits.at(i) == QLatin1Char('9')) {
                    digits[i] = QLatin1Char('0');
                } else {
                    digits[i] = QChar(digits.at(i).unicode() + 1);
                    break;
                }
            }
            if (i < 0) {
                digits.prepend(QLatin1Char('1'));
                ++wholeDigits;
            }
        }
    }
    // Digits now stand for 0.digits * 10^wholeDigits; spread them out.
    QString intPart, fracPart;
    for (int i = 0; i < wholeDigits; ++i)
        intPart.append(i < digits.size() ? digits.at(i) : QLatin1Char('0'));
    for (int i = 0; i < decimals; ++i) {
        const int at = wholeDigits + i;
        fracPart.append(at >= 0 && at < digits.size() ? digits.at(at) : QLatin1Char('0'));
    }
    while (!intPart.isEmpty() && intPart.front() == QLatin1Char('0'))
        intPart.remove(0, 1);
    while (intPart.size() < minWhole)
        intPart.prepend(QLatin1Char('0'));
    while (fracPart.size() > minDecimals && fracPart.back() == QLatin1Char('0'))
        fracPart.chop(1);

    bool isZero = true;
    for (QChar c : intPart + fracPart)
        isZero = isZero && c == QLatin1Char('0');
    if (grouping) {
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, QLatin1Char(','));
    }
    QString out = intPart;
    if (!fracPart.isEmpty())
        out += QLatin1Char('.') + fracPart;
    if (value < 0 && !isZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

}  // namespace report
