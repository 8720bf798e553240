/*
 * Formats a number by a mask of '#', '0', ',' and '.', working on decimal digits as text. The mask
 * is parsed once per thread into a shape; the value is then written out, rounded, split at the
 * point and put together with padding, commas and sign. Mask characters other than these four have
 * no effect on the result.
 */
#include "platform/report/number_mask.h"

#include <QHash>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>

namespace report {

namespace {

// What a mask asks for, worked out once per mask: layouts format the same
// few masks for every row of every page.
struct MaskShape {
    bool grouping = false;
    int minWhole = 0;      // '0's before the point
    int decimals = 0;      // digits after the point
    int minDecimals = 0;   // up to the last '0' after the point
};

// A '0' after the point also fixes the places before it: "0.0#" gives decimals 2 and minDecimals
// 1, while "0.#0" gives 2 and 2.
MaskShape shapeOf(const QString &mask)
{
    MaskShape s;
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? QStringView(mask) : QStringView(mask).left(point);
    const QStringView frac = point < 0 ? QStringView() : QStringView(mask).mid(point + 1);
    s.grouping = whole.contains(QLatin1Char(','));
    s.minWhole = int(whole.count(QLatin1Char('0')));
    for (QChar c : frac) {
        if (c == QLatin1Char('0')) {
            ++s.decimals;
            s.minDecimals = s.decimals;
        } else if (c == QLatin1Char('#')) {
            ++s.decimals;
        }
    }
    return s;
}

// The reference points into the hash, so use it before another mask is inserted on this thread.
const MaskShape &cachedShape(const QString &mask)
{
    thread_local QHash<QString, MaskShape> shapes;
    const auto found = shapes.constFind(mask);
    if (found != shapes.constEnd())
        return *found;
    return *shapes.insert(mask, shapeOf(mask));
}

using Chars = QVarLengthArray<char, 64>;

}  // namespace

QString formatNumber(double value, const QString &mask)
{
    if (mask.isEmpty())
        return QString::number(value, 'g', 15);
    // With a mask, NaN and infinity print as zero; the empty mask above has already returned them
    // unchanged.
    if (!std::isfinite(value))
        value = 0;
    const MaskShape &m = cachedShape(mask);

    // Round on the 15-digit decimal form: amounts like 1.005 are meant as
    // written, not as their nearest binary fraction.
    char buf[40];
    // Precision 14 plus the leading digit gives 15 digits. The sign is left out here and added at
    // the end.
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    char digits[20];
    int count = 0;
    const char *p = buf;
    for (; p < written.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits[count++] = *p;
    int exponent = 0;
    if (p < written.ptr && *p == 'e') {
        ++p;
        const bool negative = *p == '-';
        // from_chars rejects a leading '+', so the sign is skipped by hand.
        if (*p == '-' || *p == '+')
            ++p;
        std::from_chars(p, written.ptr, exponent);
        if (negative)
            exponent = -exponent;
    }
    int wholeDigits = exponent + 1;   // digits before the point

    // 1.005 with two decimals keeps 3 digits; the next is '5', so 100 becomes 101 and prints 1.01.
    const int keep = wholeDigits + m.decimals;   // digits that survive the rounding
    if (keep < 0) {
        count = 0;
        wholeDigits = 0;
    } else if (keep < count) {
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[i] == '9') {
                    digits[i] = '0';
                } else {
                    ++digits[i];
                    break;
                }
            }
            // Every kept digit was 9, or none was kept: 9.96 to one decimal becomes 10.0, and
            // 0.005 to two becomes 0.01.
            if (i < 0) {
                for (int j = count; j > 0; --j)
                    digits[j] = digits[j - 1];
                digits[0] = '1';
                ++count;
                ++wholeDigits;
            }
        }
    }
    // Digits now stand for 0.digits * 10^wholeDigits; spread them out.
    Chars intPart, fracPart;
    for (int i = 0; i < wholeDigits; ++i)
        intPart.append(i < count ? digits[i] : '0');
    // A negative position is a zero between the point and the first digit, as in 0.05.
    for (int i = 0; i < m.decimals; ++i) {
        const int at = wholeDigits + i;
        fracPart.append(at >= 0 && at < count ? digits[at] : '0');
    }
    // Leading zeros go, so 0.5 under "#.00" prints ".50"; only '0's in the mask bring them back.
    qsizetype lead = 0;
    while (lead < intPart.size() && intPart[lead] == '0')
        ++lead;
    const qsizetype significant = intPart.size() - lead;
    const qsizetype padding = significant < m.minWhole ? m.minWhole - significant : 0;
    qsizetype fracSize = fracPart.size();
    while (fracSize > m.minDecimals && fracPart[fracSize - 1] == '0')
        --fracSize;

    // Tested after rounding, so -0.004 under "0.00" prints without a minus.
    bool isZero = true;
    for (qsizetype i = lead; i < intPart.size() && isZero; ++i)
        isZero = intPart[i] == '0';
    for (qsizetype i = 0; i < fracSize && isZero; ++i)
        isZero = fracPart[i] == '0';

    Chars out;
    if (value < 0 && !isZero)
        out.append('-');
    const qsizetype wholeSize = padding + significant;
    for (qsizetype i = 0; i < wholeSize; ++i) {
        // Padding zeros are grouped too: 5 under "0,000" prints "0,005".
        if (m.grouping && i > 0 && (wholeSize - i) % 3 == 0)
            out.append(',');
        out.append(i < padding ? '0' : intPart[lead + i - padding]);
    }
    if (fracSize > 0) {
        out.append('.');
        out.append(fracPart.constData(), fracSize);
    }
    return QString::fromLatin1(out.constData(), out.size());
}

}  // namespace report
