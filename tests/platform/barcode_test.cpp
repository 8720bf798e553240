/*
 * Checks bar codes from the value to the picture: completing check digits, encoding into bars and
 * texts, painting, printing through a report layout and drawing in a widget. Values and symbols
 * are compared directly, while pictures go through zbarimg, a reader independent of the code under
 * test, by way of a PNG in a temporary folder. decoded() is the link between the two, and what it
 * returns is the value as a scanner would see it.
 */
#include "platform/barcode/barcode.h"
#include "platform/barcode/barcode_widget.h"
#include "platform/report/layout.h"
#include "platform/report/painter.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using barcode::Symbology;

namespace {

// What zbarimg reads in a picture, one "TYPE:data" per symbol.
QSet<QString> decoded(const QString &png)
{
    QProcess p;
    p.start("zbarimg", {"-q", png});
    // A tool that is missing or hangs gives an empty set, which fails the comparison in the
    // calling test.
    if (!p.waitForFinished(20000))
        return {};
    // A set, because the order in which symbols are found in the picture does not matter; two
    // equal symbols would count as one.
    QSet<QString> out;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        out.insert(line.trimmed());
    return out;
}

}  // namespace

// One input of ean13Normalised and the result expected for it.
struct NormaliseCase {
    const char *value;
    const char *expected;
};

class Ean13Normalise : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(Ean13Normalise, CompletesTheCheckDigit)
{
    // For 590123412345 the digits at odd places add up to 17 and those at even places to 22. 17 +
    // 3 x 22 = 83, and 7 is missing to the next ten, so the check digit is 7.
    EXPECT_EQ(barcode::ean13Normalised(GetParam().value), QString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Values, Ean13Normalise,
    ::testing::Values(NormaliseCase{"590123412345", "5901234123457"},     // twelve: appended
                      NormaliseCase{"885000000000", "8850000000003"},
                      NormaliseCase{"5901234123457", "5901234123457"},    // right already
                      NormaliseCase{"5901234123450", "5901234123457"},    // thirteenth replaced
                      NormaliseCase{"59012341234509", "59012341234579"},  // later ones stay
                      NormaliseCase{"12345", "12345"},                    // shorter: unchanged
                      NormaliseCase{"", ""},
                      NormaliseCase{"ABCDEFGHIJKL", "ABCDEFGHIJKL"}));    // no digits: unchanged

TEST(Barcode, Code39CheckCharacterFollowsMod43)
{
    // C=12 O=24 D=13 E=14 3=3 9=9: 75 mod 43 = 32 -> 'W'.
    EXPECT_EQ(barcode::code39CheckCharacter("CODE39"), QChar('W'));
    // Small letters count as capitals. A value with a character outside Code 39 gives a null
    // character instead of a wrong one.
    EXPECT_EQ(barcode::code39CheckCharacter("code39"), QChar('W'));
    EXPECT_TRUE(barcode::code39CheckCharacter("ห้อง").isNull());
}

TEST(Barcode, Ean13HasLongGuardBarsAndItsDigits)
{
    const barcode::Symbol s = barcode::encode(Symbology::Ean13, "590123412345");
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    EXPECT_EQ(s.encoded, "5901234123457");
    // The starting values lie beyond any real height, so the first bar replaces both. Guard bars
    // are then those taller than the shortest one.
    double shortest = 1e9, longest = 0;
    for (const auto &b : s.bars) {
        shortest = std::min(shortest, b.height);
        longest = std::max(longest, b.height);
    }
    int guards = 0;
    for (const auto &b : s.bars)
        guards += b.height > shortest ? 1 : 0;
    EXPECT_GT(longest, shortest);
    EXPECT_EQ(guards, 6);   // start, centre and end guards, two bars each
    // The digits may be spread over several texts; joined in their order they must give the full
    // number, check digit included.
    QString digits;
    for (const auto &t : s.texts)
        digits += t.text;
    EXPECT_EQ(digits, "5901234123457");

    const barcode::Symbol bare = barcode::encode(Symbology::Code128, "R101", {.showText = false});
    ASSERT_TRUE(bare.ok);
    EXPECT_TRUE(bare.texts.empty());
}

TEST(Barcode, AValueTheSymbologyCannotTakeLeavesAnEmptyBox)
{
    for (const auto &[sym, value] : std::vector<std::pair<Symbology, QString>>{
             {Symbology::Ean13, "ABC"}, {Symbology::Ean13, ""}, {Symbology::Code39, "ห้อง"}}) {
        EXPECT_FALSE(barcode::encode(sym, value).ok);
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::gray);
        QPainter p(&img);
        barcode::paint(p, QRectF(10, 10, 180, 80), sym, value);
        p.end();
        // The centre of the box is white, so neither bars nor the grey ground show there. The
        // second point lies outside the box and must keep its grey.
        EXPECT_EQ(img.pixelColor(100, 50), QColor(Qt::white));
        EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::gray));
    }
}

TEST(Barcode, PrintedItemsDecodeToTheirValues)
{
    // The four symbols lie below one another without overlapping, so one picture holds them and
    // zbarimg can tell them apart.
    report::Layout layout;
    layout.setPage(report::PageSetup::custom(120, 120));
    layout.page().margins = QMarginsF(5, 5, 5, 5);
    auto &d = layout.detail(110);
    d.barcode("ean", {5, 5, 60, 25}, Symbology::Ean13, "5901234123450");   // wrong check digit
    d.barcode("c128", {5, 40, 80, 20}, Symbology::Code128, "ROOM-101");
    d.barcode("c39", {5, 70, 100, 15}, Symbology::Code39, "TENANT42").showBarcodeText(false);
    d.barcode("c39check", {5, 90, 100, 15}, Symbology::Code39, "CODE39").barcodeCheckDigit(true);
    QTemporaryDir dir;
    const QString png = dir.filePath("codes.png");
    // The first value went in ending in 0 and must read back ending in 7.
    ASSERT_TRUE(report::writePng(layout.render(), 0, png, 300));

    // zbar hands a Code 39 check character back as part of the data.
    EXPECT_EQ(decoded(png), (QSet<QString>{"EAN-13:5901234123457", "CODE-128:ROOM-101",
                                           "CODE-39:TENANT42", "CODE-39:CODE39W"}));
}

TEST(Barcode, AGrowingItemTakesItsSymbolsWidthWhenWiderThanItsBox)
{
    struct Case {
        Symbology symbology;
        const char *value;
        double boxWidth;
        bool grow;
        double expectedWidth;
    };
    // One module is a 96-dpi pixel: EAN-13 is 113 modules with its quiet
    // zones; Code 128 of thirteen digits 143.
    const double module = 25.4 / 96;
    const std::vector<Case> cases{
        {Symbology::Ean13, "885000000000", 29.90, true, 29.90},   // fits: stays
        {Symbology::Ean13, "885000000000", 20.00, true, 113 * module},
        {Symbology::Code128, "8850000000003", 31.75, true, 143 * module},
        {Symbology::Code128, "8850000000003", 31.75, false, 31.75},   // keeps its box
        {Symbology::Code128, "A1", 31.75, true, 31.75},
    };
    report::Layout layout;
    layout.setPage(report::PageSetup::custom(160, 220));
    auto &d = layout.detail(200);
    for (size_t i = 0; i < cases.size(); ++i)
        d.barcode(QStringLiteral("b%1").arg(i), {5, 5 + 25.0 * i, cases[i].boxWidth, 15},
                  cases[i].symbology, cases[i].value)
            .growToSymbol(cases[i].grow);
    const report::PageModel m = layout.render();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const report::PageItem *it = m.pages[0].find(QStringLiteral("b%1").arg(i));
        ASSERT_NE(it, nullptr);
        EXPECT_NEAR(it->rect.width(), cases[i].expectedWidth, 1e-6);
        // An item grows to the right: its left edge and its height stay as they were laid out.
        EXPECT_DOUBLE_EQ(it->rect.left(), 5.0);
        EXPECT_DOUBLE_EQ(it->rect.height(), 15.0);
    }

    // The grown symbol reads back.
    report::Layout one;
    one.setPage(report::PageSetup::custom(60, 25));
    one.detail(25).barcode("c128", {5, 5, 31.75, 15}, Symbology::Code128, "8850000000003").growToSymbol();
    QTemporaryDir dir;
    const QString png = dir.filePath("grown.png");
    ASSERT_TRUE(report::writePng(one.render(), 0, png, 300));
    EXPECT_EQ(decoded(png), QSet<QString>{"CODE-128:8850000000003"});
}

TEST(Barcode, WidgetDrawsTheCompletedValue)
{
    barcode::BarcodeWidget w;
    w.setSymbology(Symbology::Ean13);
    w.setValue("885000000000");
    EXPECT_EQ(w.completedValue(), "8850000000003");
    // The widget is never shown, so it needs a size of its own before it is grabbed.
    w.resize(400, 200);
    QTemporaryDir dir;
    const QString png = dir.filePath("widget.png");
    ASSERT_TRUE(w.grab().toImage().save(png));
    EXPECT_EQ(decoded(png), QSet<QString>{"EAN-13:8850000000003"});

    w.setSymbology(Symbology::Code128);
    w.setValue("A1B2");
    // Code 128 has no check digit in its value, so the text stays as typed. The picture is saved
    // over the first one, and the reader must now find the new symbol alone.
    EXPECT_EQ(w.completedValue(), "A1B2");
    ASSERT_TRUE(w.grab().toImage().save(png));
    EXPECT_EQ(decoded(png), QSet<QString>{"CODE-128:A1B2"});
}
