#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The report exports: a text file in the Thai code page 874 whose every line
// ends in CR LF. A banner line, the report's name, an empty line, the header
// line, one line per row with each value between double quotes (a quote
// inside a value doubled) joined by commas, then two lines of one blank.
namespace CsvExport {

struct Sheet {
    QString banner;           // "<Tolve ... 3.0>"
    QString reportName;       // "Report_In .."
    QString header;           // written as it stands
    QList<QStringList> rows;
    QString rowEnd;           // what follows a row's last closing quote
};

// One row as written, without its line end.
QString rowLine(const QStringList &values, const QString &rowEnd = {});
// The whole file.
QByteArray encode(const Sheet &sheet);
// Replaces the file at path with the sheet; on failure the earlier file
// stays and error (when given) holds the reason.
bool write(const QString &path, const Sheet &sheet, QString *error = nullptr);

}  // namespace CsvExport
