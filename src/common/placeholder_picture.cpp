/*
 * Draws a small grey picture in memory, encodes it as JPEG and stores it in a folder that has
 * none. writeInto looks for an existing picture first and draws only when there is none, so a
 * picture already there is kept. Empty data from jpeg counts as a failed encoding and nothing is
 * written.
 */
#include "common/placeholder_picture.h"

#include "platform/files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPolygon>

QByteArray PlaceholderPicture::jpeg()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(0xee, 0xee, 0xee));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // encoding below.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor line(0xb0, 0xb0, 0xb0);
        p.setPen(QPen(line, 4));
        // The inset makes room for half of the four-pixel pen, which would otherwise be cut at the
        // edge.
        p.drawRect(image.rect().adjusted(2, 2, -3, -3));
        // A picture sign: a sun over two hills inside a frame.
        const QRect sign(110, 75, 100, 80);
        p.drawRoundedRect(sign, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(line);
        p.drawEllipse(QPoint(185, 97), 9, 9);
        p.drawPolygon(QPolygon({QPoint(116, 149), QPoint(145, 112), QPoint(165, 134), QPoint(178, 122), QPoint(204, 149)}));
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return data;
}

bool PlaceholderPicture::writeInto(const QString &folder, QString *error)
{
    const QString name = QString::fromLatin1(kFileName);
    // Photos copied from elsewhere may be spelled "TEMP.JPG".
    if (QFileInfo::exists(Files::findCaseBlind(folder, name)))
        return true;
    const QByteArray data = jpeg();
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("สร้างรูปภาพ %1 ไม่ได้").arg(name);
        return false;
    }
    return Files::writeAtomic(Files::join(folder, name), data, error);
}
