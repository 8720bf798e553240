/*
 * Holds the measurements of six label sheets, in millimetres: paper, margins, symbology, and the
 * place of each barcode, text and separating line. Every sheet has three columns; the two larger
 * papers and the a9 pair have ten rows, the a10 pair eight. Each function builds its Sheet on the
 * first call and returns a reference to that same constant object afterwards. Positions are
 * written out row by row, since spacing and column offsets vary within a sheet, so moving one row
 * means changing its barcode top, its text top and the neighbouring lines together.
 */
#include "pos/label_geometry.h"

namespace LabelGeometry {

namespace {
using Columns = std::array<double, kColumns>;
// Gives the three columns one value. If kColumns were larger, the columns left over would silently
// be 0.
constexpr Columns all(double v) { return {v, v, v}; }

// The lines between the rows of the 160 x 220 mm sheets: the same strokes
// on every sheet of that stock, only their heights differ.
std::vector<FrameLine> smallSheetLines(const std::vector<double> &tops)
{
    // Left and length of each line, matched to tops by index; the 0 is a placeholder for the
    // height. Ten-row sheets use all nine strokes, eight-row sheets the first seven.
    static const FrameLine strokes[] = {
        {1.06, 0, 144.46}, {1.06, 0, 144.46}, {1.06, 0, 144.46}, {1.06, 0, 144.46},
        {1.32, 0, 143.93}, {1.06, 0, 144.46}, {0.79, 0, 144.46}, {0.79, 0, 144.46},
        {0.79, 0, 144.46},
    };
    std::vector<FrameLine> out;
    // Stops at the shorter of the two lists, so a tenth top would be dropped. For a10Ean13 the
    // fifth top, 137.05, meets the fifth stroke and gives {1.32, 137.05, 143.93}.
    for (size_t i = 0; i < tops.size() && i < std::size(strokes); ++i)
        out.push_back({strokes[i].left, tops[i], strokes[i].length});
    return out;
}

QMarginsF tenAround() { return {10, 10, 10, 10}; }
}  // namespace

// Rows follow one another at 21.43 mm, apart from row 9, which comes 21.70 after row 8; the lines
// make the same longer step from 177.27 to 198.97. Ten rows need eleven lines here because the
// first and last rows are closed off as well.
const Sheet &a4Ean13()
{
    static const Sheet sheet = [] {
        Sheet s;
        // These are 8.5 by 11 inches in millimetres, a different paper from the 210 x 297 of
        // a4Code128.
        s.paper = {215.9, 279.4};
        s.margins = tenAround();
        s.symbology = barcode::Symbology::Ean13;
        s.barcodeWidth = 29.90;
        const Columns bars{6.88, 66.67, 126.47};
        // Columns 2 and 3 set their text 0.26 mm left of the bars; column 1 lines up with them.
        const Columns texts{6.88, 66.41, 126.21};
        //       barcode top, height, x,   text top, x,    width,        pt
        s.rows = {
            {10.58, 15.08, bars, 10.58, texts, all(30.16), 12},
            {32.01, 15.08, bars, 32.01, texts, all(30.16), 12},
            {53.45, 15.08, bars, 53.45, texts, all(30.16), 12},
            {74.88, 15.08, bars, 74.88, texts, all(30.16), 12},
            {96.31, 15.08, bars, 96.31, texts, all(30.16), 12},
            {117.74, 15.08, bars, 117.74, texts, all(29.90), 12},
            {139.17, 15.08, bars, 139.17, texts, all(30.43), 12},
            {160.60, 15.08, bars, 160.60, texts, all(30.43), 12},
            {182.30, 15.08, bars, 182.30, texts, all(30.43), 12},
            {203.73, 15.08, bars, 203.73, texts, all(30.43), 12},
        };
        // Above the first row, between the rows and below the last.
        for (double y : {5.82, 27.25, 48.68, 70.11, 91.55, 112.98, 134.41, 155.84, 177.27, 198.97, 220.40})
            s.lines.push_back({4.23, y, 178.33});
        return s;
    }();
    return sheet;
}

// Each row has its line below it and there is none above the first: row 1's bars end at 1.06 +
// 13.23 = 14.29 and its line lies at 17.20. The lines' left ends differ slightly, so they are
// listed in full instead of being made in a loop.
const Sheet &a4Code128()
{
    static const Sheet sheet = [] {
        Sheet s;
        s.paper = {210.0, 297.0};
        s.margins = tenAround();
        s.symbology = barcode::Symbology::Code128;
        s.barcodeWidth = 31.75;
        const Columns bars{1.32, 61.12, 120.91};
        const Columns texts{1.32, 60.85, 120.65};
        // Rows 6 to 9 start their text about 0.27 mm above the bars, and row 6 also takes the
        // bars' x for its text. The first two rows use 12 pt, the others 11.
        s.rows = {
            {1.06, 13.23, bars, 1.06, texts, all(32.01), 12},
            {22.49, 13.23, bars, 22.49, texts, all(32.01), 12},
            {43.92, 13.23, bars, 43.92, texts, all(32.01), 11},
            {65.35, 13.23, bars, 65.35, texts, all(32.01), 11},
            {86.78, 13.23, bars, 86.78, texts, all(32.01), 11},
            {107.69, 13.23, bars, 107.42, bars, all(32.01), 11},
            {129.12, 13.23, bars, 128.85, texts, all(32.01), 11},
            {150.55, 13.23, bars, 150.28, texts, all(32.01), 11},
            {172.24, 13.23, bars, 171.98, texts, all(32.01), 11},
            {193.68, 13.23, bars, 193.68, texts, all(32.01), 11},
        };
        // Below each row.
        s.lines = {
            {0.26, 17.20, 178.33}, {0.26, 38.63, 178.33}, {0.26, 60.06, 178.33}, {0.26, 81.49, 178.33},
            {0.53, 102.66, 178.33}, {0.53, 124.09, 178.33}, {0.53, 145.52, 178.33}, {0.53, 166.69, 178.33},
            {0.79, 188.12, 178.33}, {0.53, 209.29, 178.33},
        };
        return s;
    }();
    return sheet;
}

const Sheet &a9Ean13()
{
    static const Sheet sheet = [] {
        Sheet s;
        s.paper = {160, 220};
        // QMarginsF takes left, top, right, bottom, so the 1 is on the right.
        s.margins = {0, 0, 1, 0};
        // Set on the four 160 x 220 sheets; the two larger papers leave it at its default.
        s.marginsFromWindow = true;
        s.symbology = barcode::Symbology::Ean13;
        s.barcodeWidth = 29.90;
        const Columns bars{4.76, 59.00, 113.24};
        const Columns texts{4.50, 59.00, 112.71};
        // Only column 2 differs from texts, 0.53 mm further left.
        const Columns textsMiddle{4.50, 58.47, 112.71};   // rows 4 to 8
        s.rows = {
            {2.38, 14.55, bars, 2.38, texts, all(30.16), 12},
            {24.08, 14.55, bars, 24.08, texts, all(30.16), 12},
            {46.57, 14.55, bars, 46.57, texts, all(30.16), 12},
            {68.79, 14.55, bars, 68.79, textsMiddle, all(30.16), 12},
            {90.75, 14.55, bars, 90.75, textsMiddle, all(30.16), 12},
            {112.98, 14.55, bars, 112.98, textsMiddle, all(30.16), 12},
            {134.94, 14.55, bars, 134.94, textsMiddle, all(30.16), 12},
            {157.43, 14.55, bars, 157.43, textsMiddle, all(30.16), 12},
            {179.39, 14.55, bars, 179.39, texts, all(30.16), 12},
            {201.08, 14.55, bars, 201.08, texts, all(30.16), 12},
        };
        // Nine lines for the gaps between ten rows. The first, 19.31, falls between the end of row
        // 1's bars at 2.38 + 14.55 = 16.93 and row 2 at 24.08.
        s.lines = smallSheetLines({19.31, 41.01, 63.76, 85.20, 107.42, 129.65, 152.14, 173.83, 197.11});
        return s;
    }();
    return sheet;
}

const Sheet &a9Code128()
{
    static const Sheet sheet = [] {
        Sheet s;
        s.paper = {160, 220};
        s.margins = {0, 0, 1, 1};
        s.marginsFromWindow = true;
        s.symbology = barcode::Symbology::Code128;
        s.barcodeWidth = 31.75;
        // The stock's labels keep their size: a longer symbol is narrowed.
        s.growToSymbol = false;
        const Columns bars{4.76, 57.94, 112.45};
        // In row 4 the third label sits 0.27 mm further left, bars and text alike, so this and
        // textsRow4 belong together.
        const Columns barsRow4{4.76, 57.94, 112.18};
        const Columns texts{4.50, 57.94, 112.45};
        const Columns textsRow4{4.50, 57.94, 112.18};
        // Column 1 has slightly wider text in rows 1 to 7; the last three rows use 32.28 in every
        // column.
        const Columns widths{32.28, 32.01, 32.01};
        s.rows = {
            {2.38, 14.55, bars, 2.38, texts, widths, 12},
            {24.08, 14.55, bars, 24.08, texts, widths, 12},
            {46.04, 14.55, bars, 46.04, texts, widths, 12},
            {68.26, 14.55, barsRow4, 68.26, textsRow4, widths, 12},
            {89.96, 14.55, bars, 89.96, texts, widths, 12},
            {112.71, 14.55, bars, 112.71, texts, widths, 12},
            {134.94, 14.55, bars, 134.94, texts, widths, 12},
            {156.37, 14.55, bars, 156.37, texts, all(32.28), 12},
            {178.86, 14.55, bars, 178.86, texts, all(32.28), 12},
            {201.08, 14.55, bars, 201.08, texts, all(32.28), 12},
        };
        s.lines = smallSheetLines({18.79, 41.01, 64.03, 85.46, 107.95, 129.91, 152.14, 173.83, 197.11});
        return s;
    }();
    return sheet;
}

const Sheet &a10Ean13()
{
    static const Sheet sheet = [] {
        Sheet s;
        s.paper = {160, 220};
        s.margins = {0, 0, 1, 1};
        s.marginsFromWindow = true;
        s.symbology = barcode::Symbology::Ean13;
        s.barcodeWidth = 29.90;
        const Columns top{6.09, 59.53, 112.98};      // rows 1 and 2
        const Columns middle{6.09, 59.27, 112.71};   // rows 3 and 4
        const Columns bottom{6.09, 58.21, 111.65};   // rows 5 to 8
        // The text line sits above its barcode, in column 3 a little to the left.
        auto textsOver = [](const Columns &bars) { return Columns{5.82, bars[1], bars[2] - 0.53}; };
        // textsOver(top) gives {5.82, 59.53, 112.45}, the last from 112.98 - 0.53. Text starts
        // about 5 mm above the bars, so a row's upper edge is its text top, not its barcode top.
        // Row 8 has slightly shorter bars, 14.02 instead of 14.29.
        s.rows = {
            {7.67, 14.29, top, 2.65, textsOver(top), all(30.16), 12},
            {34.92, 14.29, top, 30.16, textsOver(top), all(30.16), 12},
            {63.24, 14.29, middle, 58.21, textsOver(middle), all(30.16), 12},
            {91.02, 14.29, middle, 85.99, textsOver(middle), all(30.16), 12},
            {118.80, 14.29, bottom, 113.77, textsOver(bottom), all(30.16), 12},
            {147.64, 14.29, bottom, 142.61, textsOver(bottom), all(30.16), 12},
            {175.68, 14.29, bottom, 170.66, textsOver(bottom), all(30.16), 12},
            {202.94, 14.02, bottom, 197.91, textsOver(bottom), all(30.16), 12},
        };
        // Each line must clear the next row's text, which comes before its bars: row 1's bars end
        // at 21.96, the line is at 25.40 and row 2's text begins at 30.16.
        s.lines = smallSheetLines({25.40, 53.45, 81.49, 109.01, 137.05, 165.89, 194.20});
        return s;
    }();
    return sheet;
}

const Sheet &a10Code128()
{
    static const Sheet sheet = [] {
        Sheet s;
        s.paper = {160, 220};
        s.margins = {0, 0, 1, 0};
        s.marginsFromWindow = true;
        s.symbology = barcode::Symbology::Code128;
        s.barcodeWidth = 31.75;
        // Rows 1 to 5 use these positions for the text too.
        const Columns bars{6.09, 59.27, 112.71};
        // Only column 1 moves, 0.27 mm to the left of its bars.
        const Columns textsLow{5.82, 59.27, 112.71};   // rows 6 to 8
        // The text line overlaps the top of its barcode.
        s.rows = {
            {5.29, 15.08, bars, 3.17, bars, all(32.01), 12},
            {32.81, 15.08, bars, 30.69, bars, all(32.01), 12},
            {60.85, 15.08, bars, 58.74, bars, all(32.01), 12},
            {87.84, 15.08, bars, 85.72, bars, all(32.01), 12},
            {116.42, 15.08, bars, 114.30, bars, all(32.01), 12},
            {144.46, 15.08, bars, 142.35, textsLow, all(32.01), 12},
            {174.10, 15.08, bars, 171.98, textsLow, all(32.01), 12},
            {199.76, 15.08, bars, 197.64, textsLow, all(32.01), 12},
        };
        // Seven lines part the eight rows; the last, 193.94, lies between the end of row 7's bars
        // at 189.18 and row 8's text at 197.64.
        s.lines = smallSheetLines({25.14, 53.18, 81.23, 108.74, 137.05, 165.63, 193.94});
        return s;
    }();
    return sheet;
}

}  // namespace LabelGeometry
