#include "tenancy/gate_relay.h"

#include "platform/files.h"
#include "platform/serial/serial_port.h"

namespace GateRelay {

QString readPortFile(const QString &path)
{
    // The first line only, whatever stands in the file after it.
    QString line;
    return Files::readFirstLine(path, line) ? line : QStringLiteral("0");
}

bool send(const QString &port, const QByteArray &command, QString *error)
{
    return serial::sendOnce(port, command, serial::FlowControl::XonXoff, error) != serial::Sent::Failed;
}

}  // namespace GateRelay
