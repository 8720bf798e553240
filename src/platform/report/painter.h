#pragma once
#include "platform/report/page_model.h"

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace report {

// How text is set. Shaped: the full text engine (printers, previews,
// images). Extractable: one glyph per character wherever the face allows,
// so that a PDF keeps every Thai tone mark as text (see painter.cpp).
enum class TextMode { Shaped, Extractable };

// Draws page pageIndex of model with its top-left corner at the painter's
// origin, at dotsPerMm device pixels per millimetre. Fonts are sized for
// the painter's device, so the same call serves printers, PDF and images.
void paintPage(QPainter &painter, const PageModel &model, int pageIndex, double dotsPerMm,
               TextMode mode = TextMode::Shaped);

// Prepares printer for the model: page size, full-page mode, portrait, copies.
void setUpPrinter(QPrinter &printer, const PageModel &model);

// Draws every page of the model onto printer, which must be set up (see
// setUpPrinter). Copies the printer cannot make itself are drawn again.
// False when the printer would not start.
bool printModel(QPrinter &printer, const PageModel &model);

// PDF with the fonts embedded, one copy of every page, its text extractable.
bool writePdf(const PageModel &model, const QString &path, int dpi = 300);

// One page as a picture, white background.
QImage renderImage(const PageModel &model, int pageIndex, int dpi = 150);
bool writePng(const PageModel &model, int pageIndex, const QString &path, int dpi = 150);

}  // namespace report
