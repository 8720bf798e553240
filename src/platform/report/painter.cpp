#include "platform/report/painter.h"

#include "platform/barcode/barcode.h"
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>

#include <algorithm>

namespace report {

namespace {

QFont fontFor(const FontSpec &spec)
{
    QFont f = Fonts::thai(spec.family, spec.pointSize, spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    return f;
}

// A font at the device's resolution, as glyphs without shaping.
QRawFont rawFontFor(const FontSpec &spec, const QPaintDevice *device)
{
    static QHash<QString, QRawFont> cache;
    const int dpi = device ? device->logicalDpiY() : 96;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(spec.family).arg(spec.pointSize).arg(spec.bold).arg(spec.italic).arg(dpi);
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        const QFont f = fontFor(spec);
        QRawFont raw = QRawFont::fromFont(f, QFontDatabase::Thai);
        if (raw.isValid())
            raw.setPixelSize(f.pointSizeF() * dpi / 72.0);
        it = cache.insert(key, raw);
    }
    return *it;
}

// One line of text drawn as the font's own glyph for each character, with
// no shaping: used for PDF files. Shaped Thai swaps tone marks for
// positional variants that have no character of their own, so a PDF reader
// (pdftotext, a viewer's search) would lose them. The Thai faces here are
// made to read well unshaped as well: their marks sit over the consonant by
// themselves, only a little higher than the shaped ones.
// False for what needs the full text engine: several lines, word wrap,
// underline, or a character the face lacks (left to font fallback).
bool drawTextRun(QPainter &p, const QRectF &r, const PageItem &it)
{
    if (it.wordWrap || it.font.underline || it.text.contains(QLatin1Char('\n')))
        return false;
    const QRawFont raw = rawFontFor(it.font, p.device());
    if (!raw.isValid())
        return false;
    const QList<quint32> glyphs = raw.glyphIndexesForString(it.text);
    if (glyphs.isEmpty() || glyphs.contains(0u))
        return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    double width = 0;
    for (const QPointF &a : advances)
        width += a.x();

    double x = r.left();
    if (it.alignment & Qt::AlignRight)
        x = r.right() - width;
    else if (it.alignment & Qt::AlignHCenter)
        x = r.left() + (r.width() - width) / 2;
    const double ascent = raw.ascent(), descent = raw.descent();
    double baseline = r.top() + ascent;
    if (it.alignment & Qt::AlignBottom)
        baseline = r.bottom() - descent;
    else if (it.alignment & Qt::AlignVCenter)
        baseline = r.top() + (r.height() - ascent - descent) / 2 + ascent;

    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF pen(x, baseline);
    for (const QPointF &a : advances) {
        positions.append(pen);
        pen += a;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // A run that stays inside its box needs no clip; a clip costs the PDF
    // a saved state and a path for every text.
    const bool inside = x >= r.left() && x + width <= r.right() && baseline - ascent >= r.top()
                        && baseline + descent <= r.bottom();
    if (it.clip && !inside) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.drawGlyphRun(QPointF(0, 0), run);
        p.restore();
    } else {
        p.drawGlyphRun(QPointF(0, 0), run);
    }
    return true;
}

void paintItem(QPainter &p, const PageItem &it, double k, TextMode mode)
{
    const QRectF r(it.rect.x() * k, it.rect.y() * k, it.rect.width() * k, it.rect.height() * k);
    const double pen = std::max(1.0, it.penWidth * k);
    switch (it.kind) {
    case ItemKind::Text:
    case ItemKind::DataField:
    case ItemKind::Computed: {
        if (it.opaque)
            p.fillRect(r, it.background);
        if (it.text.isEmpty())
            return;
        p.setPen(it.color);
        if (mode == TextMode::Extractable && drawTextRun(p, r, it))
            return;
        p.setFont(fontFor(it.font));
        int flags = int(it.alignment);
        if (it.wordWrap)
            flags |= Qt::TextWordWrap;
        if (!it.clip)
            flags |= Qt::TextDontClip;
        p.drawText(r, flags, it.text);
        return;
    }
    case ItemKind::Line:
    case ItemKind::DottedLine: {
        QPen qp(it.color, pen, it.kind == ItemKind::DottedLine ? Qt::DotLine : Qt::SolidLine,
                Qt::FlatCap);
        p.setPen(qp);
        if (it.direction == LineDirection::Horizontal) {
            const double y = r.center().y();
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        } else {
            const double x = r.center().x();
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        }
        return;
    }
    case ItemKind::Box: {
        if (it.opaque)
            p.fillRect(r, it.background);
        p.setPen(QPen(it.color, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
        return;
    }
    case ItemKind::Image:
        if (it.opaque)
            p.fillRect(r, it.background);
        if (!it.image.isNull())
            p.drawImage(r, it.image);
        return;
    case ItemKind::Barcode: {
        if (it.opaque)
            p.fillRect(r, it.background);
        barcode::Options o = it.barcode.options;
        o.opaque = false;
        barcode::paint(p, r, it.barcode.symbology, it.text, o);
        return;
    }
    }
}

// A page wider than it is tall goes to the printer as its upright paper
// turned (Letter, landscape), which printers take better than an odd size.
QPageLayout pageLayoutFor(const PageModel &model)
{
    const bool wide = model.pageSize.width() > model.pageSize.height();
    const QSizeF upright = wide ? model.pageSize.transposed() : model.pageSize;
    return QPageLayout(QPageSize(upright, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

void paintPage(QPainter &painter, const PageModel &model, int pageIndex, double dotsPerMm,
               TextMode mode)
{
    if (pageIndex < 0 || pageIndex >= model.pageCount())
        return;
    painter.save();
    for (const auto &it : model.pages[pageIndex].items)
        paintItem(painter, it, dotsPerMm, mode);
    painter.restore();
}

void setUpPrinter(QPrinter &printer, const PageModel &model)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(model));
    printer.setCopyCount(std::max(1, model.copies));
    if (!model.documentName().isEmpty())
        printer.setDocName(model.documentName());
}

namespace {
bool drawOnPrinter(QPrinter &printer, const PageModel &model, int copies)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const double k = printer.resolution() / 25.4;
    bool first = true;
    for (int c = 0; c < copies; ++c)
        for (int i = 0; i < model.pageCount(); ++i) {
            if (!first)
                printer.newPage();
            first = false;
            paintPage(p, model, i, k);
        }
    return p.end();
}
}  // namespace

bool printModel(QPrinter &printer, const PageModel &model)
{
    // A printer that makes copies itself gets the pages once; otherwise
    // the copies are drawn here. A preview (its recording engine stands in
    // for the printer's) shows one copy.
    const QPaintEngine *engine = printer.paintEngine();
    const bool previewing = engine && engine->type() == QPaintEngine::Picture;
    const int copies = previewing || printer.supportsMultipleCopies()
                           ? 1 : std::max(1, printer.copyCount());
    return drawOnPrinter(printer, model, copies);
}

bool writePdf(const PageModel &model, const QString &path, int dpi)
{
    QPdfWriter writer(path);
    writer.setResolution(dpi);
    writer.setPageLayout(pageLayoutFor(model));
    writer.setCreator(QStringLiteral("Roomvarn"));
    if (!model.title().isEmpty())
        writer.setTitle(model.title());
    QPainter p;
    if (!p.begin(&writer))
        return false;
    const double k = dpi / 25.4;
    for (int i = 0; i < model.pageCount(); ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(p, model, i, k, TextMode::Extractable);
    }
    return p.end();
}

QImage renderImage(const PageModel &model, int pageIndex, int dpi)
{
    const double k = dpi / 25.4;
    QImage img(QSize(int(model.pageSize.width() * k + 0.5), int(model.pageSize.height() * k + 0.5)),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, model, pageIndex, k);
    p.end();
    return img;
}

bool writePng(const PageModel &model, int pageIndex, const QString &path, int dpi)
{
    return renderImage(model, pageIndex, dpi).save(path, "PNG");
}

}  // namespace report
