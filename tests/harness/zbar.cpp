#include "harness/zbar.h"

#include <QProcess>
#include <QStringList>

QString zbarRead(const QString &pngFile, const QString &symbology)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                                           QStringLiteral("-S%1.enable").arg(symbology), pngFile});
    if (!zbar.waitForFinished(20000))
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}
