/*
 * Writes the page model to path as a PDF, then captures what pdftotext prints, the final "-"
 * sending its text to standard output.
 */
#include "harness/pdf_text.h"

#include "platform/report/painter.h"

#include <QProcess>

QString pdfText(const report::PageModel &model, const QString &path)
{
    if (!report::writePdf(model, path))
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
