#pragma once
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <vector>

class QPainter;

// Barcodes for windows and print layouts, encoded by zint and drawn by us as
// vector bars, so a symbol stays sharp at any printer resolution.
namespace barcode {

enum class Symbology { Ean13, Code128, Code39 };

// The standard EAN-13 check digit of the first twelve characters, which must
// be digits; '\0' otherwise.
QChar ean13CheckDigit(QStringView firstTwelve);

// How an EAN-13 value is completed before it is drawn or shown: twelve
// characters gain the check digit of the twelve; thirteen or more have their
// thirteenth character replaced by the check digit of the first twelve (any
// characters after the thirteenth stay); a shorter value, or one whose first
// twelve are not all digits, comes back unchanged.
QString ean13Normalised(const QString &value);

// The Code 39 (mod 43) check character of value, '\0' when value holds a
// character Code 39 cannot encode.
QChar code39CheckCharacter(const QString &value);

struct Options {
    bool showText = true;        // human-readable text with the bars
    bool checkDigit = false;     // Code 39: append the mod 43 check character
                                 // (EAN-13 and Code 128 always carry theirs)
    QColor foreground = Qt::black;
    QColor background = Qt::white;
    bool opaque = true;          // fill the box with the background first
    // Keep the symbol's proportions (centred in the box) rather than
    // stretching the bars across the box's whole width.
    bool keepAspect = false;
};

// One encoded symbol in zint's module units (x to the right, y down).
struct Symbol {
    struct Bar { double x, y, width, height; };
    struct Text {
        double x, y;          // baseline centre (halign 0), left or right end
        double fontSize;      // in modules
        int halign;           // 0 centre, 1 left, 2 right
        QString text;
    };
    bool ok = false;
    QString error;            // zint's message when !ok
    QString encoded;          // the value as encoded (EAN-13 after completion)
    double width = 0;         // whole symbol, quiet zones included
    double height = 0;
    double unitsPerModule = 2;   // zint's vector units in one module (narrowest bar)
    std::vector<Bar> bars;    // EAN-13 guard bars come out longer than the rest
    std::vector<Text> texts;
};

// Encodes value (an EAN-13 value is completed first, see ean13Normalised,
// and only its first thirteen characters go into the symbol).
Symbol encode(Symbology symbology, const QString &value, const Options &options = {});

// A symbol's own width in millimetres, quiet zones included, when each
// module is moduleMm wide; 0 for a symbol that could not be encoded. The
// default module is one pixel of a 96-dpi screen, the size label designs
// were drawn at (an EAN-13 symbol is then 29.9 mm wide).
inline constexpr double kScreenModuleMm = 25.4 / 96;
double naturalWidthMm(const Symbol &symbol, double moduleMm = kScreenModuleMm);

// Draws value into box (painter coordinates). A value the symbology cannot
// encode leaves the box as the background alone: no bars, no error.
void paint(QPainter &painter, const QRectF &box, Symbology symbology,
           const QString &value, const Options &options = {});

// Draws an already encoded symbol into box.
void paint(QPainter &painter, const QRectF &box, const Symbol &symbol,
           const Options &options = {});

}  // namespace barcode
