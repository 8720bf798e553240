#pragma once
#include <QString>

namespace report {

// Formats value with a number mask of the kind the layouts use:
// "###,###,##0.00", "##,###,##0.00", "#######0.00", "###,###,###.00".
// '0' is a digit that always prints, '#' one that prints only when
// significant, a ',' anywhere in the whole part groups thousands, the digits
// after '.' fix the decimals (rounded half away from zero on the value's
// 15-digit decimal form, so 1.005 gives "1.01"). A negative value gets a
// leading '-'. So 0 with "###,###,###.00" is ".00" and 1234.5 with
// "#######0.00" is "1234.50". An empty mask gives the value's plain text.
QString formatNumber(double value, const QString &mask);

// A Windows colour value (0x00BBGGRR), as layout designs give their colours.
inline constexpr unsigned int rgbFromWindowsColor(unsigned int bgr)
{
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace report
