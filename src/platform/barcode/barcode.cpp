/*
 * Turns a value into a list of bars and texts by way of zint, and paints that list scaled into a
 * rectangle with Qt. encode() copies zint's vector output into a Symbol, which therefore no longer
 * depends on zint when it is measured or painted. Failure travels inside the Symbol as ok and
 * error, and both naturalWidthMm() and paint() test ok before using the sizes.
 */
#include "platform/barcode/barcode.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace barcode {

// Weights the digits 1 and 3 in turn from the left and returns what is missing to the next
// multiple of ten. For 123456789012 that is 26 + 3 * 22 = 92, giving 8. Fewer than 12 characters
// or a non-digit among them gives a null QChar.
QChar ean13CheckDigit(QStringView firstTwelve)
{
    if (firstTwelve.size() < 12)
        return QChar();
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = firstTwelve[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QChar();
        sum += (c.unicode() - '0') * (i % 2 ? 3 : 1);
    }
    // The outer % 10 turns the 10 that arises when the sum is already a multiple of ten into 0.
    return QChar('0' + (10 - sum % 10) % 10);
}

// Appends the check digit to 12 digits, or overwrites the 13th character with the right one if the
// value is longer. Input without a computable digit comes back unchanged, leaving the verdict to
// zint.
QString ean13Normalised(const QString &value)
{
    if (value.size() < 12)
        return value;
    const QChar check = ean13CheckDigit(QStringView(value).left(12));
    if (check.isNull())
        return value;
    QString out = value;
    if (out.size() == 12)
        out.append(check);
    else
        out[12] = check;
    return out;
}

QChar code39CheckCharacter(const QString &value)
{
    // A character's position is its value, so the order must not change. "CODE" gives 12 + 24 + 13
    // + 14 = 63, and 63 % 43 = 20 is K.
    static const QString table = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    int sum = 0;
    for (QChar c : value) {
        const qsizetype i = table.indexOf(c.toUpper());
        if (i < 0)
            return QChar();
        sum += int(i);
    }
    return table.at(sum % 43);
}

namespace {
struct ZintDeleter {
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};
}  // namespace

Symbol encode(Symbology symbology, const QString &value, const Options &options)
{
    Symbol out;
    // The deleter frees the zint symbol on every return path below.
    std::unique_ptr<zint_symbol, ZintDeleter> z(ZBarcode_Create());
    if (!z) {
        out.error = QStringLiteral("out of memory");
        return out;
    }
    QString data = value;
    switch (symbology) {
    case Symbology::Ean13:
        z->symbology = BARCODE_EANX;
        data = ean13Normalised(value).left(13);
        break;
    case Symbology::Code128:
        z->symbology = BARCODE_CODE128;
        break;
    case Symbology::Code39:
        z->symbology = BARCODE_CODE39;
        z->option_2 = options.checkDigit ? 1 : 0;
        break;
    }
    if (data.isEmpty()) {
        out.error = QStringLiteral("no data");
        return out;
    }
    z->input_mode = UNICODE_MODE;
    z->show_hrt = options.showText ? 1 : 0;
    z->output_options |= BARCODE_QUIET_ZONES;
    const QByteArray bytes = data.toUtf8();
    const int rc = ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                                   int(bytes.size()));
    // Warnings rank below ZINT_ERROR and pass. The vector is built only if encoding succeeded,
    // since the || stops at the first failure.
    if (rc >= ZINT_ERROR || ZBarcode_Buffer_Vector(z.get(), 0) >= ZINT_ERROR || !z->vector) {
        out.error = QString::fromUtf8(z->errtxt);
        return out;
    }
    out.ok = true;
    out.encoded = data;
    // zint adds this check character to the bars itself; it is worked out again here so that
    // encoded tells what the bars contain.
    if (symbology == Symbology::Code39 && options.checkDigit) {
        data = data.toUpper();
        out.encoded = data + code39CheckCharacter(data);
    }
    out.unitsPerModule = 2.0 * (z->scale > 0 ? z->scale : 1.0);
    out.width = z->vector->width;
    out.height = z->vector->height;
    for (auto *r = z->vector->rectangles; r; r = r->next)
        if (r->colour == -1 || r->colour == 7)   // foreground (or explicit black)
            out.bars.push_back({r->x, r->y, r->width, r->height});
    for (auto *s = z->vector->strings; s; s = s->next)
        out.texts.push_back({s->x, s->y, s->fsize, s->halign,
                             QString::fromUtf8(reinterpret_cast<const char *>(s->text), s->length)});
    return out;
}

double naturalWidthMm(const Symbol &symbol, double moduleMm)
{
    if (!symbol.ok || symbol.unitsPerModule <= 0)
        return 0;
    // A width of 226 units at 2 units per module is 113 modules, or 37.29 mm with a 0.33 mm
    // module.
    return symbol.width / symbol.unitsPerModule * moduleMm;
}

void paint(QPainter &painter, const QRectF &box, const Symbol &symbol, const Options &options)
{
    // The background is filled before the symbol is checked, so a failed symbol still clears its
    // box.
    if (options.opaque)
        painter.fillRect(box, options.background);
    if (!symbol.ok || symbol.width <= 0 || symbol.height <= 0)
        return;
    double sx = box.width() / symbol.width;
    double sy = box.height() / symbol.height;
    QPointF origin = box.topLeft();
    // The smaller scale is used for both directions and the rest is split evenly: a 200 x 100
    // symbol in a 400 x 300 box is scaled by 2 and starts 50 lower.
    if (options.keepAspect) {
        const double s = std::min(sx, sy);
        origin += QPointF((box.width() - symbol.width * s) / 2, (box.height() - symbol.height * s) / 2);
        sx = sy = s;
    }
    painter.save();
    // Antialiasing would blur the bar edges into grey; restore() gives the caller's hint, pen and
    // font back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &b : symbol.bars)
        painter.fillRect(QRectF(origin.x() + b.x * sx, origin.y() + b.y * sy, b.width * sx,
                                b.height * sy),
                         options.foreground);
    if (!symbol.texts.empty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        painter.setPen(options.foreground);
        for (const auto &t : symbol.texts) {
            // zint gives the size of its own font; ours is about as tall
            // for the same pixel size, and staying within the symbol's
            // width matters more than its height when the box is squeezed.
            font.setPixelSize(std::max(1, int(t.fontSize * std::min(sx, sy) * 0.9 + 0.5)));
            painter.setFont(font);
            const QFontMetricsF fm(font, painter.device());
            const double w = fm.horizontalAdvance(t.text);
            double x = origin.x() + t.x * sx;
            // Alignment 0 centres the text on its x and 2 ends it there; other values start at x.
            if (t.halign == 0)
                x -= w / 2;
            else if (t.halign == 2)
                x -= w;
            painter.drawText(QPointF(x, origin.y() + t.y * sy), t.text);
        }
    }
    painter.restore();
}

void paint(QPainter &painter, const QRectF &box, Symbology symbology, const QString &value,
           const Options &options)
{
    paint(painter, box, encode(symbology, value, options), options);
}

}  // namespace barcode
