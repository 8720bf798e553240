#pragma once
#include <QByteArray>
#include <QString>

// The door relay of a gate: a device on a serial port (9600 8N1, XON/XOFF)
// that opens the door on ":210000000" and a carriage return and closes it on
// ":200000000" and a carriage return. The port of each gate is one digit in
// the data folder's "App_Gate_In.txt" or "App_Gate_Out.txt".
namespace GateRelay {

inline const QByteArray kOpenCommand = QByteArrayLiteral(":210000000\r");
inline const QByteArray kCloseCommand = QByteArrayLiteral(":200000000\r");

// The text of a port file up to its first line break; "0" (no relay) when
// the file is missing or cannot be read.
QString readPortFile(const QString &path);

// Sends command to the relay on port ("1" to "8"); any other port sends
// nothing and is no failure. False when the port would not open or take
// the command; *error then holds the port's message.
bool send(const QString &port, const QByteArray &command, QString *error);

}  // namespace GateRelay
