#include "tenancy/gate_relay.h"

#include "platform/files.h"
#include "platform/serial/serial_port.h"

#include <QRegularExpression>

namespace GateRelay {

QString readPortFile(const QString &path)
{
    QByteArray data;
    if (!Files::readAll(path, data))
        return QStringLiteral("0");
    const QString text = QString::fromLatin1(data);
    return text.left(text.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
}

bool send(const QString &port, const QByteArray &command, QString *error)
{
    return serial::sendOnce(port, command, serial::FlowControl::XonXoff, error) != serial::Sent::Failed;
}

}  // namespace GateRelay
