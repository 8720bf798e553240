/*
 * Checks completing a typed EAN-13 code and recognising a finished one. Completion never rejects:
 * text it cannot treat as twelve or thirteen digits comes back unchanged.
 */
#include "common/ean13.h"

#include <gtest/gtest.h>

namespace {

TEST(Ean13, CompletesTheThirteenthDigit)
{
    // The check digit weights the first twelve digits 1, 3, 1, 3 and so on. For 885000000001 that
    // is 8 + 24 + 5 + 3 = 40, already a multiple of ten, so the digit is 0.
    const struct { const char *typed, *completed; } cases[] = {
        {"885000000001", "8850000000010"},    // twelve: the check digit is appended
        {"8850000000019", "8850000000010"},   // thirteen, wrong check digit: replaced
        {"8850000000010", "8850000000010"},   // already right
        {"400638133393", "4006381333931"},
        {"12345", "12345"},                   // shorter: as typed
        {"", ""},
        {"ABC000000001", "ABC000000001"},     // not digits: as typed
        {"88500000000X9", "88500000000X9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Ean13Completed(QString::fromLatin1(c.typed)), QString::fromLatin1(c.completed)) << c.typed;
}

TEST(Ean13, AcceptsOnlyThirteenDigitsWithTheirCheckDigit)
{
    EXPECT_TRUE(IsEan13Code(QStringLiteral("8850000000010")));
    EXPECT_TRUE(IsEan13Code(QStringLiteral("4006381333931")));
    EXPECT_FALSE(IsEan13Code(QStringLiteral("8850000000019")));
    EXPECT_FALSE(IsEan13Code(QStringLiteral("885000000001")));
    EXPECT_FALSE(IsEan13Code(QStringLiteral("88500000000100")));
    EXPECT_FALSE(IsEan13Code(QStringLiteral("88500000000A0")));
}

} // namespace
