#pragma once
#include <QByteArray>
#include <QString>

// The picture "temp.jpg" that stands in for a missing room, product or
// tenant photo: a plain grey frame with a picture sign, drawn here so that a
// new data folder has one of its own.
namespace PlaceholderPicture {
inline constexpr const char *kFileName = "temp.jpg";
QByteArray jpeg();
// Writes it into folder unless a picture of that name is there already.
bool writeInto(const QString &folder, QString *error);
}
