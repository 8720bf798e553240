/*
 * Turns doubles into counts of ten-thousandths, rounds those to cents and prints them. fromDouble
 * has a quick path for smaller values and reads fifteen printed digits for the rest. Rounding and
 * printing then work on whole numbers alone. The sign is taken off first and put back last, so
 * halves go away from zero on both sides.
 */
#include "common/money.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// |n| / divisor rounded half away from zero, for n >= 0.
qint64 roundedQuotient(qint64 n, qint64 divisor)
{
    const qint64 q = n / divisor;
    return n % divisor * 2 >= divisor ? q + 1 : q;
}
}

Money Money::fromDouble(double value)
{
    if (std::isnan(value))
        return {};
    const bool negative = value < 0;
    // Infinity is settled before the printing below, which would give no digits for it. Both ends
    // are kMax in size, so a sign change cannot overflow.
    if (std::isinf(value))
        return Money(negative ? -kMax : kMax);

    // Below 100,000 the fifteen-digit form lies within 5e-6 of a
    // ten-thousandth count, so away from a half the binary value rounds to
    // the same count, without printing it.
    const double scaled = std::fabs(value) * 10000.0;
    if (scaled < 1e9) {
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-3) {
            const qint64 units = qint64(whole) + (fraction > 0.5 ? 1 : 0);
            return Money(negative ? -units : units);
        }
    }

    // d.dddddddddddddd e±x: fifteen significant digits and the exponent.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    qint64 digits = 0;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits = digits * 10 + (*p - '0');
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

    // value = digits * 10^(exponent - 14), so units = digits * 10^(exponent - 10).
    const int shift = exponent - 10;
    // For 2.675 the digits are 267500000000000 and the shift is -10, which gives 26750 units.
    qint64 units = 0;
    if (shift >= 0) {
        units = digits;
        for (int i = 0; i < shift; ++i) {
            // Tested before the multiplication, so a value too large stops at kMax instead of
            // overflowing.
            if (units > kMax / 10) {
                units = kMax;
                break;
            }
            units *= 10;
        }
    } else if (shift >= -15) {
        // At shift -15 a value such as 0.00005 still rounds up to one unit; anything smaller in
        // exponent leaves units at 0.
        qint64 divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        units = roundedQuotient(digits, divisor);
    }
    return Money(negative ? -units : units);
}

bool Money::holds(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kLargestAmount;
}

Money Money::roundedToCents() const
{
    const qint64 magnitude = m_units < 0 ? -m_units : m_units;
    const qint64 cents = roundedQuotient(magnitude, 100);
    const qint64 units = cents > kMax / 100 ? kMax / 100 * 100 : cents * 100;
    return Money(m_units < 0 ? -units : units);
}

QString Money::format(bool grouping) const
{
    // The sign is read after rounding, so -0.004 prints as 0.00 without a minus.
    const qint64 cents = roundedToCents().m_units / 100;
    const qint64 magnitude = cents < 0 ? -cents : cents;
    QString whole = QString::number(magnitude / 100);
    if (grouping) {
        // Commas go in from the right, and i > 0 keeps one from leading: 1250000 becomes 1250,000
        // and then 1,250,000.
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char(','));
    }
    const QString text = whole + QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? QLatin1Char('-') + text : text;
}

QString Money::grouped() const { return format(true); }

QString Money::plain() const { return format(false); }
