/*
 * Builds a sheet of labels for one product by placing boxes at fixed positions on a single detail
 * band. The shared constructor sets page, margins and font; each of the two sheets then walks a
 * grid of 10 rows by 3 columns with its own position tables and symbology. Item names are numbered
 * from 1 to 30, and the rules are added after the labels.
 */
#include "registers/product_labels.h"

#include <array>

namespace {
// Spaces the rules only. The labels stand where the tops tables put them, in steps of 21.4 to
// 21.7, so a new pitch needs new tables too.
constexpr double kRowPitch = 21.4;
const report::FontSpec kLabelFont{QStringLiteral("AngsanaUPC"), 14};

// Texts that overlap the ends of the bars are drawn on white, so that they
// stay readable; the bars between them are what a scanner reads. The rules
// come last, over the text boxes' edges.
report::Item &onWhite(report::Item &item) { return item.filled(Qt::white); }
}

QString ProductLabelSheet::priceText(double price)
{
    // The pattern keeps two decimals and at least one digit before them: 1234.5 becomes 1,234.50
    // and 0 becomes 0.00.
    return QStringLiteral("ราคา  ") + report::formatNumber(price, QStringLiteral("###,###,##0.00"));
}

ProductLabelSheet::ProductLabelSheet(const QString &code, const QString &name, double price, QObject *parent)
    : report::Layout(parent), m_code(code), m_name(name), m_price(price)
{
    report::PageSetup page = report::PageSetup::letter();
    page.margins = QMarginsF(10, 10, 10, 10);
    setPage(page);
    setDefaultFont(kLabelFont);
}

void ProductLabelSheet::addRules(report::Band &band, double left, double top, double last, double length)
{
    int i = 0;
    // The 0.05 absorbs rounding from adding the pitch repeatedly. From 20.1 up to 234.7 this draws
    // 11 rules, the last near 234.1, so the tenth row is closed below as well.
    for (double y = top; y <= last + 0.05; y += kRowPitch, ++i)
        band.line(QStringLiteral("rule%1").arg(i), {left, y, length, 0.1});
}

Tpbarcode13::Tpbarcode13(const QString &code, const QString &name, double price, QObject *parent)
    : ProductLabelSheet(code, name, price, parent)
{
    setJobName(QStringLiteral(" พิมพ์ Barcode EAN 13"));
    static constexpr std::array<double, kColumns> lefts{10.8, 70.9, 130.7};
    // The bars start slightly right of the texts, hence a table of their own.
    static constexpr std::array<double, kColumns> barLefts{11.4, 71.2, 131.0};
    static constexpr std::array<double, kRows> tops{22.2, 43.7, 65.1, 86.5, 108.0, 129.4, 150.8, 172.2, 193.9, 215.4};

    // One band carries the whole sheet. The lowest box ends at 215.4 + 14.3 + 5.6 = 235.3, inside
    // the height.
    auto &band = detail(257.4);
    band.text(QStringLiteral("title"), {8.7, 13.0, 100.5, 6.0}, m_name);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Counts across, then down: row 1, column 0 gives 4.
            const int n = r * kColumns + c + 1;
            band.barcode(QStringLiteral("barcode%1").arg(n), {barLefts[c], tops[r], 29.9, 15.1},
                         barcode::Symbology::Ean13, m_code)
                .showBarcodeText(true)
                .barcodeCheckDigit(true);
            onWhite(band.text(QStringLiteral("name%1").arg(n), {lefts[c], tops[r] - 0.2, 31.0, 4.5}, m_name)).pt(12);
            // The price box reaches into the digits under the bars: left
            // transparent so that they stay whole.
            band.text(QStringLiteral("price%1").arg(n), {lefts[c], tops[r] + 14.3, 29.9, 5.6}, priceText(m_price));
        }
    }
    addRules(band, 8.7, 20.1, 234.7, 178.3);
}

Tpbarcode128::Tpbarcode128(const QString &code, const QString &name, double price, QObject *parent)
    : ProductLabelSheet(code, name, price, parent)
{
    setJobName(QStringLiteral(" พิมพ์ Barcode"));
    static constexpr std::array<double, kColumns> lefts{4.5, 68.3, 131.0};
    static constexpr std::array<double, kColumns> codeLefts{4.2, 68.5, 131.0};
    static constexpr std::array<double, kColumns> priceLefts{33.3, 97.1, 159.8};
    static constexpr std::array<double, kRows> tops{24.3, 45.8, 67.2, 88.6, 110.1, 131.5, 152.9, 174.4, 196.1, 217.5};

    auto &band = detail(257.4);
    band.text(QStringLiteral("title"), {4.2, 13.0, 100.5, 6.0}, m_name);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int n = r * kColumns + c + 1;
            // The text under the bars is off because the code has its own box below, on white over
            // their lower end.
            band.barcode(QStringLiteral("barcode%1").arg(n), {lefts[c], tops[r], 58.7, 15.9},
                         barcode::Symbology::Code39, m_code)
                .showBarcodeText(false)
                .barcodeCheckDigit(true);
            // This box covers the bars down to 4.3 below their top and the price box starts at
            // 10.9, which leaves a clear strip of 6.6 across them.
            onWhite(band.text(QStringLiteral("name%1").arg(n), {lefts[c], tops[r] - 1.3, 58.7, 5.6}, m_name));
            onWhite(band.text(QStringLiteral("code%1").arg(n), {codeLefts[c], tops[r] + 11.0, 29.6, 5.3}, m_code));
            onWhite(band.text(QStringLiteral("price%1").arg(n), {priceLefts[c], tops[r] + 10.9, 29.9, 5.6}, priceText(m_price)));
        }
    }
    addRules(band, 4.2, 19.3, 233.9, 185.5);
}
