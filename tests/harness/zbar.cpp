/*
 * Runs the zbarimg program on pictures and hands its answers back as text. One path reads a
 * finished picture file for a single symbology; the other renders a page, cuts its barcode boxes
 * into numbered files and sorts zbarimg's XML answer back to the boxes by file name. A run that
 * does not finish in time gives an empty result rather than an error, so a caller sees it as
 * nothing read.
 */
#include "harness/zbar.h"

#include "platform/report/page_model.h"
#include "platform/report/painter.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

QString zbarRead(const QString &pngFile, const QString &symbology)
{
    QProcess zbar;
    // -Sdisable has to come before the enable: zbarimg applies its settings in order, and the
    // other way round would switch the wanted symbology off again.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                                           QStringLiteral("-S%1.enable").arg(symbology), pngFile});
    if (!zbar.waitForFinished(20000))
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QList<QStringList> zbarReadCutOuts(const QImage &picture, double dotsPerMm, const QList<QRectF> &boxesMm,
                                   const QString &folder)
{
    QList<QStringList> found(boxesMm.size());
    QStringList files;
    QHash<QString, qsizetype> boxOfFile;
    for (qsizetype i = 0; i < boxesMm.size(); ++i) {
        const QRectF &mm = boxesMm.at(i);
        // The conversion to int drops the fraction: at 11.81 dots a millimetre, 10 mm becomes
        // pixel 118.
        const QRect px(int(mm.left() * dotsPerMm), int(mm.top() * dotsPerMm), int(mm.width() * dotsPerMm),
                       int(mm.height() * dotsPerMm));
        const QString file = folder + QStringLiteral("/cut%1.png").arg(i + 1);
        if (!picture.copy(px).save(file))
            return {};
        files << file;
        boxOfFile.insert(QFileInfo(file).fileName(), i);
    }
    if (files.isEmpty())
        return found;
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), QStringList{QStringLiteral("--quiet"), QStringLiteral("--xml")} + files);
    if (!zbar.waitForFinished(60000))
        return {};
    // <source href='file'><index num='0'><symbol type='EAN-13' ...><data>...</data></symbol>
    QXmlStreamReader xml(zbar.readAllStandardOutput());
    // Stays below 0 until the source is one of the cut files, so data that belongs to no box is
    // dropped.
    qsizetype box = -1;
    QString type;
    while (!xml.atEnd()) {
        // False means an end tag or the end of the input, so the loop goes on until atEnd, which
        // is also true after malformed XML.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            box = boxOfFile.value(QFileInfo(xml.attributes().value(QLatin1String("href")).toString()).fileName(), -1);
        else if (xml.name() == QLatin1String("symbol"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("data") && box >= 0)
            found[box] << type + QLatin1Char(':') + xml.readElementText();
    }
    return found;
}

QStringList decodedBarcodes(const report::PageModel &model, const QString &folder)
{
    const int dpi = 300;
    QList<QRectF> boxes;
    // 3 mm are added left and right and 2 mm above and below: a box of 30 x 10 mm is cut as 36 x
    // 14. The model needs at least one page.
    for (const report::PageItem &item : model.pages.at(0).items)
        if (item.kind == report::ItemKind::Barcode)
            boxes << item.rect.adjusted(-3, -2, 3, 2);
    QStringList out;
    for (const QStringList &symbols : zbarReadCutOuts(report::renderImage(model, 0, dpi), dpi / 25.4, boxes, folder))
        out << symbols;
    return out;
}
