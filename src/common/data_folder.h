#pragma once
#include <QList>
#include <QString>

// A new data folder: data.abs with every table and the shipped rows, the
// folders "backup", "picture" and "pict_card" (each picture folder with its
// placeholder "temp.jpg"), and the port files holding "0".
namespace DataFolder {
// A room the new database file comes with.
struct RoomSeed {
    QString code;   // at most 5 characters
    QString name;
    double price = 0;
    double taxRate = 0;
};

// Fails (with a message) when data.abs already exists in folder, so that a
// data folder in use is never overwritten.
bool create(const QString &folder, const QString &adminPassword, QString *error);
// The same with its rooms: acc_index 1, 2, 3 ... in the given order, every
// room free ("0"), price 1 set and prices 2 to 5 at 0.
bool create(const QString &folder, const QString &adminPassword, const QList<RoomSeed> &rooms, QString *error);

// count rooms from firstCode on: the trailing digits count up with their
// width kept ("101" -> "101" .. "120", "A01" -> "A01" ..), named "ห้อง " +
// code. Fails when a code would be empty or longer than 5 characters.
bool roomsFromCount(int count, const QString &firstCode, QList<RoomSeed> &rooms, QString *error);
// Rooms from a UTF-8 CSV text, one a line: code, name, price, tax rate
// (double quotes around a value allowed). A first line whose price is not a
// number is taken as headings. An empty name becomes "ห้อง " + code. Fails
// on a code that is empty, longer than 5 characters or repeated, and on a
// price or tax rate that is not a number.
bool roomsFromCsv(const QByteArray &csv, QList<RoomSeed> &rooms, QString *error);
// The data folder named by app_path.txt in programFolder: its whole text,
// less one trailing line break.
bool readAppPath(const QString &programFolder, QString &appPath, QString *error);
bool writeAppPath(const QString &programFolder, const QString &dataFolder, QString *error);
}
