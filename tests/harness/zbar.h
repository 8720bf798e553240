#pragma once
#include <QString>

// What zbarimg reads in a picture with only the one symbology enabled
// ("code128", "code39", "ean13"), trimmed; empty when it reads nothing.
QString zbarRead(const QString &pngFile, const QString &symbology);
