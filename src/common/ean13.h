#pragma once
#include <QString>

// Product codes as EAN-13 numbers. The check digit itself is the barcode
// layer's; these are the product register's uses of it.

// The code with its thirteenth digit made the check digit of the first
// twelve: twelve characters gain it, thirteen or more have the thirteenth
// replaced. A shorter code, or one whose first twelve characters are not
// all digits, stays as typed.
QString Ean13Completed(const QString &code);

// True for thirteen digits whose last is the check digit of the other twelve.
bool IsEan13Code(const QString &code);
