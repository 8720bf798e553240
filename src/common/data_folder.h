#pragma once
#include <QString>

// A new data folder: data.abs with every table and the shipped rows, the
// folders "backup", "picture" and "pict_card", and the port files holding "0".
namespace DataFolder {
// Fails (with a message) when data.abs already exists in folder, so that a
// data folder in use is never overwritten.
bool create(const QString &folder, const QString &adminPassword, QString *error);
// The data folder named by app_path.txt in programFolder: its whole text,
// less one trailing line break.
bool readAppPath(const QString &programFolder, QString &appPath, QString *error);
bool writeAppPath(const QString &programFolder, const QString &dataFolder, QString *error);
}
