#pragma once
#include "platform/barcode/barcode.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

namespace report {

class Context;

enum class ItemKind {
    Text,        // fixed caption: text
    DataField,   // a field of the current row (or of a named record): field, mask
    Computed,    // expression(context) gives the text
    Line,        // a rule through the middle of its box, horizontal or vertical
    DottedLine,  // the same, dotted
    Box,         // rectangle outline in color, filled with background when opaque
    Image,       // picture stretched into its box; a missing picture leaves it empty
    Barcode,     // symbol of the item's text (or field), see barcode
};

enum class LineDirection { Horizontal, Vertical };

// A font by the name the design gives ("EucrosiaUPC", 14 pt); the painter maps
// it onto an installed Thai face (platform/fonts).
struct FontSpec {
    QString family = QStringLiteral("EucrosiaUPC");
    double pointSize = 14;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    FontSpec withSize(double pt) const { FontSpec f = *this; f.pointSize = pt; return f; }
    FontSpec asBold(bool on = true) const { FontSpec f = *this; f.bold = on; return f; }
    FontSpec asItalic(bool on = true) const { FontSpec f = *this; f.italic = on; return f; }
    bool operator==(const FontSpec &) const = default;
};

struct BarcodeSpec {
    barcode::Symbology symbology = barcode::Symbology::Ean13;
    barcode::Options options;
    // Widen the box to the right to the symbol's own width (at moduleMm a
    // module) when the symbol is wider than the box; off, the bars are
    // narrowed into the box.
    bool growToSymbol = false;
    double moduleMm = barcode::kScreenModuleMm;
};

// One item of a band. All members are public: the hooks change an item's
// text, visibility, position, alignment or font while the layout generates,
// and the change holds until a hook changes it again.
class Item {
public:
    ItemKind kind = ItemKind::Text;
    QString name;
    QRectF rect;                     // millimetres from the band's top-left corner
    bool visible = true;

    QString text;                    // Text; also the value of a Barcode without field
    QString field;                   // DataField, or a Barcode's value from the row
    QString source;                  // empty: the data set's row; else a named record
    QString mask;                    // number mask of a DataField, see formatNumber
    std::function<QString(const Context &)> expression;   // Computed

    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool clip = true;                // text is cut at the box's edges
    bool opaque = false;             // fill the box with background before drawing
    QColor background = Qt::white;
    QColor color = Qt::black;        // text, line or box outline colour

    LineDirection direction = LineDirection::Horizontal;   // Line, DottedLine
    double penWidth = 0.26;          // millimetres, lines and box outlines

    QString imagePath;               // Image: read when the band prints
    QImage image;                    // Image: used when set, before imagePath

    BarcodeSpec barcode;             // Barcode

    // Chained setters for declaring a layout.
    Item &at(double x, double y) { rect.moveTo(x, y); return *this; }
    Item &size(double w, double h) { rect.setSize({w, h}); return *this; }
    Item &withFont(const FontSpec &f) { font = f; return *this; }
    Item &pt(double pointSize) { font.pointSize = pointSize; return *this; }
    Item &bold(bool on = true) { font.bold = on; return *this; }
    Item &italic(bool on = true) { font.italic = on; return *this; }
    Item &align(Qt::Alignment a) { alignment = a; return *this; }
    Item &left() { return align(Qt::AlignLeft | Qt::AlignTop); }
    Item &centred() { return align(Qt::AlignHCenter | Qt::AlignTop); }
    Item &right() { return align(Qt::AlignRight | Qt::AlignTop); }
    Item &withMask(const QString &m) { mask = m; return *this; }
    Item &from(const QString &recordName) { source = recordName; return *this; }
    Item &filled(const QColor &c) { opaque = true; background = c; return *this; }
    Item &transparent() { opaque = false; return *this; }
    Item &inColor(const QColor &c) { color = c; return *this; }
    Item &pen(double widthMm) { penWidth = widthMm; return *this; }
    Item &wrap(bool on = true) { wordWrap = on; return *this; }
    Item &noClip() { clip = false; return *this; }
    Item &hidden() { visible = false; return *this; }
    Item &showBarcodeText(bool on) { barcode.options.showText = on; return *this; }
    Item &barcodeCheckDigit(bool on) { barcode.options.checkDigit = on; return *this; }
    Item &growToSymbol(bool on = true) { barcode.growToSymbol = on; return *this; }
};

}  // namespace report
