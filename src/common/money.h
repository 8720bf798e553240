#pragma once
#include <QString>
#include <QtGlobal>

// An amount of money in fixed point: a 64-bit count of ten-thousandths, so
// that totals of many bills add exactly. A stored float amount comes in
// through fromDouble; sums are taken in cents (centsOf) where a total must
// match the rounded figures on the page.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 tenThousandths) { return Money(tenThousandths); }
    // The nearest ten-thousandth of value read as its 15-digit decimal form
    // (2.675 is 2.6750, not the binary 2.67499...), halves away from zero.
    // Values beyond the range saturate; NaN is zero.
    static Money fromDouble(double value);
    // The largest whole amount in baht the count holds, either sign.
    static constexpr double kLargestAmount = 922337203685477.0;
    // True when value is finite and within +-kLargestAmount: an amount that
    // may be typed, computed, stored and summed.
    static bool holds(double value);
    // fromDouble, then rounded to cents: the amount a bill adds to a total.
    static Money centsOf(double value) { return fromDouble(value).roundedToCents(); }

    // Rounded to whole cents, halves away from zero.
    Money roundedToCents() const;

    qint64 units() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }

    // "###,###,##0.00": 1,250.50, 0.00, -3.10 (rounded to cents).
    QString grouped() const;
    // "#######0.00": 1250.50.
    QString plain() const;

    // A sum beyond the range saturates at its end instead of wrapping: an
    // old file may hold an infinite amount, which comes in saturated.
    constexpr Money operator+(Money other) const
    {
        qint64 sum = 0;
        if (__builtin_add_overflow(m_units, other.m_units, &sum))
            sum = other.m_units < 0 ? -kMaxUnits : kMaxUnits;
        return Money(sum);
    }
    constexpr Money &operator+=(Money other) { return *this = *this + other; }
    // The difference, saturating as the sum does.
    constexpr Money operator-(Money other) const
    {
        qint64 difference = 0;
        if (__builtin_sub_overflow(m_units, other.m_units, &difference))
            difference = other.m_units > 0 ? -kMaxUnits : kMaxUnits;
        return Money(difference);
    }
    constexpr bool operator==(const Money &) const = default;

private:
    static constexpr qint64 kMaxUnits = 0x7fffffffffffffffLL;
    constexpr explicit Money(qint64 units) : m_units(units) {}
    QString format(bool grouping) const;
    qint64 m_units = 0;
};
