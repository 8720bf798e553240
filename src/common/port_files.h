#pragma once
#include <QString>
#include <QStringList>

class SystemSettings;

// The one-line files of the data folder that name the device ports for the
// start-up and the gate terminal. The settings window writes the settings
// record first and these files after it, so the record is the truth: the
// start-up brings any file that disagrees back in step with it.
namespace PortFiles {
extern const QString kCash;      // "App_Cash.txt", the drawer port (COM_PORT)
extern const QString kGateIn;    // "App_Gate_In.txt", the gate-in port (RELAY_PORT)
extern const QString kGateOut;   // "App_Gate_Out.txt", the gate-out port (no column)

// "0" to "8": a port number, "0" for none.
bool isPort(const QString &text);
// The first line of the port file name in appPath (its name in any letter
// case), never more of the file whatever its size. False when it cannot be
// read.
bool read(const QString &appPath, const QString &name, QString &line);
// Replaces the port file's text with port, under its existing name when it
// has one. False with the cause in error.
bool write(const QString &appPath, const QString &name, const QString &port, QString *error = nullptr);
// Rewrites each port file whose port differs from the settings record's
// (a file missing counts as differing). A record value that is no port at
// all ("0" to "8") leaves its file alone. The failures, one a line.
QStringList bringInStep(const QString &appPath, const SystemSettings &settings);
}
