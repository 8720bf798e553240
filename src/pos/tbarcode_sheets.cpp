/*
 * Builds a page of labels from a geometry table and fills it from App when it prints. The
 * constructor creates one barcode and one text item for each position, plus the frame lines, and
 * keeps pointers to them in position order. beforeGeneration() puts in the window's margins where
 * the sheet asks for them, and the band's beforePrint hook calls fillBand() to set texts,
 * visibility and alignment. Because App is read that late, the same layout object follows changes
 * made after it was built.
 */
#include "pos/tbarcode_sheets.h"

#include "common/app_state.h"

#include <algorithm>

namespace {
// 0 is left and 2 is right; 1 and every other value centre the text.
Qt::Alignment textAlignment(int labelAlign)
{
    switch (labelAlign) {
    case 0:
        return Qt::AlignLeft | Qt::AlignTop;
    case 2:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignHCenter | Qt::AlignTop;
    }
}
}  // namespace

// Positions and lines are numbered from 1 in the item names, though the vectors holding the items
// start at 0.
QString BarcodeLabelSheet::barcodeName(int position) { return QStringLiteral("QrEan%1").arg(position); }
QString BarcodeLabelSheet::textName(int position) { return QStringLiteral("QRLabel%1").arg(position); }
QString BarcodeLabelSheet::frameLineName(int line) { return QStringLiteral("QRShape%1").arg(line); }

// Only a reference to the geometry is kept, so the table has to outlive the sheet.
BarcodeLabelSheet::BarcodeLabelSheet(const LabelGeometry::Sheet &geometry, const QString &jobName,
                                     QObject *parent)
    : report::Layout(parent), m_geometry(geometry)
{
    using LabelGeometry::Sheet;
    setJobName(jobName);
    report::PageSetup page = report::PageSetup::custom(geometry.paper.width(), geometry.paper.height());
    page.margins = geometry.margins;
    setPage(page);
    setDefaultFont({QStringLiteral("EucrosiaUPC"), 12});

    report::Band &band = detail();
    // Follows the lowest edge of everything placed, which becomes the band's height.
    double bottom = 0;
    // Barcodes first: the text boxes are drawn over them.
    for (int k = 1; k <= geometry.positions(); ++k) {
        // Positions run across the row first: position 5 gives row (5 - 1) / 3 = 1 and column 4 %
        // 3 = 1, the middle label of the second row.
        const LabelGeometry::Row &row = geometry.rows[Sheet::rowOf(k)];
        const QRectF box(row.barcodeLeft[Sheet::columnOf(k)], row.barcodeTop, geometry.barcodeWidth,
                         row.barcodeHeight);
        report::Item &bar = band.barcode(barcodeName(k), box, geometry.symbology);
        bar.showBarcodeText(true).growToSymbol(geometry.growToSymbol);
        bar.barcode.options.foreground = Qt::black;
        bar.barcode.options.background = Qt::white;
        bar.barcode.options.opaque = true;
        // The pointer is used at print time, so the item has to stay where it is in the band.
        m_barcodes.push_back(&bar);
        bottom = std::max(bottom, box.bottom());
    }
    for (int k = 1; k <= geometry.positions(); ++k) {
        const LabelGeometry::Row &row = geometry.rows[Sheet::rowOf(k)];
        const int c = Sheet::columnOf(k);
        const QRectF box(row.textLeft[c], row.textTop, row.textWidth[c], LabelGeometry::kTextHeight);
        // The white fill covers whatever part of the barcode the box overlaps. The centring is
        // only a start; fillBand() sets the alignment again.
        m_texts.push_back(&band.text(textName(k), box, {}).pt(row.textPointSize).filled(Qt::white).centred());
        bottom = std::max(bottom, box.bottom());
    }
    for (size_t i = 0; i < geometry.lines.size(); ++i) {
        const LabelGeometry::FrameLine &l = geometry.lines[i];
        // The top given is that of the strip, so the line itself falls 1.19 mm lower, at half of
        // 2.38.
        const QRectF strip(l.left, l.top, l.length, LabelGeometry::kFrameStripHeight);
        m_lines.push_back(&band.dottedLine(frameLineName(int(i) + 1), strip));
        bottom = std::max(bottom, strip.bottom());
    }
    band.height = bottom;
    band.beforePrint = [this](report::Band &, report::Context &) { fillBand(); };
}

void BarcodeLabelSheet::beforeGeneration()
{
    // Right and bottom margins stay as the geometry gave them.
    if (m_geometry.marginsFromWindow) {
        page().margins.setTop(App.LabelTopMargin);
        page().margins.setLeft(App.LabelLeftMargin);
    }
}

void BarcodeLabelSheet::fillBand()
{
    const Qt::Alignment alignment = textAlignment(App.LabelAlign);
    for (size_t i = 0; i < m_barcodes.size(); ++i) {
        // Entry 0 is position 1. Positions beyond the end of LabelPosOn are off, and entries
        // beyond the sheet's positions are ignored.
        const bool on = i < App.LabelPosOn.size() && App.LabelPosOn[i];
        m_barcodes[i]->text = App.LabelCode;
        m_barcodes[i]->visible = on;
        m_texts[i]->text = App.LabelText;
        // The text needs both its position ticked and the option at exactly 1.
        m_texts[i]->visible = on && App.LabelPrintName == 1;
        m_texts[i]->alignment = alignment;
    }
    // Frame lines follow their own option and print even around positions left empty.
    for (report::Item *line : m_lines)
        line->visible = App.LabelPrintLines != 0;
}

// The six sheets differ only in the geometry and the job name they hand to the base class.
Tbarcode_a4_ean13::Tbarcode_a4_ean13(QObject *parent)
    : BarcodeLabelSheet(LabelGeometry::a4Ean13(), QStringLiteral("ป้ายบาร์โค๊ด A4 EAN13"), parent) {}

Tbarcode_a4_128::Tbarcode_a4_128(QObject *parent)
    : BarcodeLabelSheet(LabelGeometry::a4Code128(), QStringLiteral("ป้ายบาร์โค๊ด A4 Code128"), parent) {}

Tbarcode_a9_ean13::Tbarcode_a9_ean13(QObject *parent)
    : BarcodeLabelSheet(LabelGeometry::a9Ean13(), QStringLiteral("ป้ายบาร์โค๊ด A9 EAN13"), parent) {}

Tbarcode_a9_128::Tbarcode_a9_128(QObject *parent)
    : BarcodeLabelSheet(LabelGeometry::a9Code128(), QStringLiteral("ป้ายบาร์โค๊ด A9 Code128"), parent) {}

Tbarcode_a10_ean13::Tbarcode_a10_ean13(QObject *parent)
    : BarcodeLabelSheet(LabelGeometry::a10Ean13(), QStringLiteral("ป้ายบาร์โค๊ด A10 EAN13"), parent) {}

Tbarcode_a10_128::Tbarcode_a10_128(QObject *parent)
    : BarcodeLabelSheet(LabelGeometry::a10Code128(), QStringLiteral("ป้ายบาร์โค๊ด A10 Code128"), parent) {}
