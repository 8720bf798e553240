#include "platform/fonts.h"

#include <QFontDatabase>
#include <QHash>

Fonts::Mapping Fonts::mappingFor(const QString &namedFamily)
{
    // The pairs follow fontconfig's own metric aliases for the TLWG fonts
    // (Angsana -> Kinnari, Cordia -> Umpush); Eucrosia and Jasmine have no
    // alias there and take the nearest TLWG faces at the same scale.
    static const QHash<QString, Mapping> table = {
        {QStringLiteral("angsanaupc"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("angsana new"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("cordiaupc"), {QStringLiteral("Umpush"), 0.65}},
        {QStringLiteral("cordia new"), {QStringLiteral("Umpush"), 0.65}},
        {QStringLiteral("eucrosiaupc"), {QStringLiteral("Norasi"), 0.67}},
        {QStringLiteral("jasmineupc"), {QStringLiteral("Laksaman"), 0.65}},
    };
    const auto it = table.constFind(namedFamily.trimmed().toLower());
    if (it != table.constEnd())
        return *it;
    return {namedFamily, 1.0};
}

QFont Fonts::thai(const QString &namedFamily, double pointSize, bool bold)
{
    const Mapping m = mappingFor(namedFamily);
    QFont font(m.family);
    font.setPointSizeF(pointSize * m.scale);
    font.setBold(bold);
    return font;
}
