#pragma once
#include <QString>

// A computed number shown as plain decimal text: at most 15 significant
// digits and 10 decimals, no thousands separators, no trailing zeros, never
// an exponent.
// Sums and differences of amounts carry binary noise in their last digits
// (100 - 96.3 is 3.700000000000003); fifteen digits drop it, so the text
// reads "3.7" and reads back as the amount meant. A stored value shown for
// editing takes the shortest round-trip text instead.
QString PlainDecimalText(double value);
