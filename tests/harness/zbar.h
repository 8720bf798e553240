#pragma once
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QImage;
namespace report { struct PageModel; }

// What zbarimg reads in a picture with only the one symbology enabled
// ("code128", "code39", "ean13"), trimmed; empty when it reads nothing.
QString zbarRead(const QString &pngFile, const QString &symbology);

// Cuts each box (millimetres on a picture of dotsPerMm pixels a millimetre)
// out of picture into a file of its own in folder, since zbar reports
// identical symbols of one picture only once, and reads them all in one
// zbarimg run: for each box, in order, zbarimg's "TYPE:data" for every
// symbol it read there (none where it read nothing).
QList<QStringList> zbarReadCutOuts(const QImage &picture, double dotsPerMm, const QList<QRectF> &boxesMm,
                                   const QString &folder);

// Every barcode item of the model's first page, drawn at 300 dpi and cut out
// with a little room around it: the "TYPE:data" of each symbol read.
QStringList decodedBarcodes(const report::PageModel &model, const QString &folder);
