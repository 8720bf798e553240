/*
 * Reads and writes the one-line port files and brings them in step with the settings record. read
 * and write find the file through the same lookup, so both work on the same existing name.
 * bringInStep compares first and writes only on a difference, and one failed file does not stop
 * the next.
 */
#include "common/port_files.h"

#include "common/system_settings.h"
#include "platform/files.h"

#include <QDir>

const QString PortFiles::kCash = QStringLiteral("App_Cash.txt");
const QString PortFiles::kGateIn = QStringLiteral("App_Gate_In.txt");
const QString PortFiles::kGateOut = QStringLiteral("App_Gate_Out.txt");

bool PortFiles::isPort(const QString &text)
{
    // Exactly one character is allowed, so "08" and " 3" are refused; bringInStep trims the
    // record's value first.
    return text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('8');
}

bool PortFiles::read(const QString &appPath, const QString &name, QString &line)
{
    return Files::readFirstLine(Files::findCaseBlind(appPath, name), line);
}

bool PortFiles::write(const QString &appPath, const QString &name, const QString &port, QString *error)
{
    const QString path = Files::findCaseBlind(appPath, name);
    QString cause;
    if (Files::writeAtomic(path, port.toUtf8(), &cause))
        return true;
    if (error)
        *error = QStringLiteral("เขียนไฟล์ %1 ไม่ได้: %2").arg(QDir::toNativeSeparators(path), cause);
    return false;
}

QStringList PortFiles::bringInStep(const QString &appPath, const SystemSettings &settings)
{
    QStringList errors;
    // Without a settings record there is nothing to compare with, so the files stay as they are.
    if (settings.isEmpty())
        return errors;
    // The drawer file is read trimmed at start-up, the gate file as it stands.
    const struct {
        const QString &file;
        const char *column;
        bool trimmed;
    } files[] = {{kCash, "COM_PORT", true}, {kGateIn, "RELAY_PORT", false}};
    for (const auto &f : files) {
        const QString port = settings.text(QLatin1String(f.column)).trimmed();
        if (!isPort(port))
            continue;
        QString line;
        const bool found = read(appPath, f.file, line);
        // With port 3, a drawer file holding "3 " is left alone, but a gate file holding it is
        // rewritten as "3".
        if (found && (f.trimmed ? line.trimmed() : line) == port)
            continue;
        QString error;
        if (!write(appPath, f.file, port, &error))
            errors << error;
    }
    return errors;
}
