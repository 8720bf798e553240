/*
 * Completes or tests product codes, leaving the check digit arithmetic to the barcode layer.
 */
#include "common/ean13.h"

#include "platform/barcode/barcode.h"

QString Ean13Completed(const QString &code)
{
    return barcode::ean13Normalised(code);
}

bool IsEan13Code(const QString &code)
{
    // at(12) below relies on this length.
    if (code.size() != 13)
        return false;
    for (QChar c : code) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return barcode::ean13CheckDigit(QStringView(code).left(12)) == code.at(12);
}
