#pragma once
#include <QFont>
#include <QString>

// The Thai faces the windows and layouts name ("AngsanaUPC", "CordiaUPC",
// "EucrosiaUPC", "JasmineUPC") are not installed here. Each maps onto an
// installed Thai face and a size factor, since the named faces draw small:
// a point size written for them then fits the box it was written for.
namespace Fonts {
struct Mapping {
    QString family;   // installed face
    double scale;     // multiply the named point size by this
};
Mapping mappingFor(const QString &namedFamily);
// A font for the named face at the named point size.
QFont thai(const QString &namedFamily, double pointSize, bool bold = false);
}
