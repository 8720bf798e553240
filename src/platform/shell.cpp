/*
 * Hands a path or URL to the desktop through QDesktopServices, unless another Shell has been
 * installed to take the calls.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
Shell *installed = nullptr;
}

Shell &Shell::current()
{
    static LiveShell live;
    return installed ? *installed : live;
}

void Shell::install(Shell *s) { installed = s; }

bool LiveShell::open(const QString &pathOrUrl)
{
    // Text without "://" is a file path, made absolute against the working directory.
    const QUrl url = pathOrUrl.contains(QStringLiteral("://")) ? QUrl(pathOrUrl)
                                                               : QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
    return QDesktopServices::openUrl(url);
}
