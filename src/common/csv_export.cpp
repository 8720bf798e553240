/*
 * Builds the whole report text in memory and encodes it in one go before the file is touched:
 * write calls encode, and encode calls rowLine for the data rows.
 */
#include "common/csv_export.h"

#include "platform/files.h"

#include <QStringEncoder>

namespace CsvExport {

QString rowLine(const QStringList &values, const QString &rowEnd)
{
    QStringList quoted;
    quoted.reserve(values.size());
    // v is a copy, as replace changes it in place: the value a"b becomes "a""b".
    for (QString v : values)
        quoted << QLatin1Char('"') + v.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return quoted.join(QLatin1Char(',')) + rowEnd;
}

QByteArray encode(const Sheet &sheet)
{
    const QLatin1String crlf("\r\n");
    QString text;
    text += sheet.banner + crlf + sheet.reportName + crlf + crlf + sheet.header + crlf;
    for (const QStringList &row : sheet.rows)
        text += rowLine(row, sheet.rowEnd) + crlf;
    text += QLatin1Char(' ') + crlf + QLatin1Char(' ') + crlf;
    QStringEncoder thai("windows-874");
    return thai(text);
}

bool write(const QString &path, const Sheet &sheet, QString *error)
{
    return Files::writeAtomic(path, encode(sheet), error);
}

}  // namespace CsvExport
