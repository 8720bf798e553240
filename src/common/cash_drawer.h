#pragma once
#include "platform/serial/serial_port.h"

#include <QString>

// The cash drawer on a serial port: it opens when it receives the single
// character "0". The port is the drawer setting as stored: "1" to "8" for
// COM1 to COM8; any other value means there is no drawer, and then nothing
// is sent anywhere (not to a port used before, either).
namespace CashDrawer {

inline constexpr char kOpenCommand = '0';

enum class Kick {
    Sent,       // "0" went out; the port is closed again
    NoDrawer,   // the setting names no port
    Failed,     // the port would not open or the write failed
};

// Opens the port, sends "0", closes it. On failure *error (when given) holds
// the port's message. Blanks around the digit are ignored.
Kick kick(const QString &port, serial::FlowControl flow, QString *error = nullptr);

// The document windows' kick after a payment: no drawer is silent, a failure
// is shown through prompts(). No flow control, as those windows use.
Kick kickAfterPayment(const QString &port);

}  // namespace CashDrawer
