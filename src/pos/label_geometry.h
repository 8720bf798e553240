#pragma once
#include "platform/barcode/barcode.h"

#include <QMarginsF>
#include <QSizeF>
#include <array>
#include <vector>

// Where the sticker sheets put their labels. Every sheet was measured off a
// different stock of sticker paper, so each keeps its own table, with the
// small per-row corrections its stock needed. Millimetres from the top-left
// corner of the printable area.
namespace LabelGeometry {

inline constexpr int kColumns = 3;
inline constexpr double kTextHeight = 5.29;
// A frame line runs through the middle of a strip this high.
inline constexpr double kFrameStripHeight = 2.38;

// One row of labels: the barcode boxes and the text boxes of its three
// columns.
struct Row {
    double barcodeTop;
    double barcodeHeight;
    std::array<double, kColumns> barcodeLeft;
    double textTop;
    std::array<double, kColumns> textLeft;
    std::array<double, kColumns> textWidth;
    double textPointSize;
};

struct FrameLine {
    double left, top, length;
};

struct Sheet {
    QSizeF paper;
    // Margins of the sheet; on the small sheets the top and left ones come
    // from the window at print time.
    QMarginsF margins;
    bool marginsFromWindow = false;
    barcode::Symbology symbology = barcode::Symbology::Ean13;
    double barcodeWidth = 0;
    // The sheet's barcodes widen to a symbol wider than their box; off, the
    // bars are narrowed into it.
    bool growToSymbol = true;
    std::vector<Row> rows;
    std::vector<FrameLine> lines;

    int positions() const { return int(rows.size()) * kColumns; }
    // The row and column (0-based) of position 1 to positions().
    static int rowOf(int position) { return (position - 1) / kColumns; }
    static int columnOf(int position) { return (position - 1) % kColumns; }
};

const Sheet &a4Ean13();
const Sheet &a4Code128();
const Sheet &a9Ean13();
const Sheet &a9Code128();
const Sheet &a10Ean13();
const Sheet &a10Code128();

}  // namespace LabelGeometry
