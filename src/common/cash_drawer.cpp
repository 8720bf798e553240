/*
 * Sends the opening character through the serial layer and maps its outcome to a Kick; only
 * kickAfterPayment shows a message.
 */
#include "common/cash_drawer.h"

#include "platform/prompts.h"

namespace CashDrawer {

Kick kick(const QString &port, serial::FlowControl flow, QString *error)
{
    switch (serial::sendOnce(port.trimmed(), QByteArray(1, kOpenCommand), flow, error)) {
    case serial::Sent::Done: return Kick::Sent;
    case serial::Sent::NoPort: return Kick::NoDrawer;
    case serial::Sent::Failed: break;
    }
    // Sent::Failed breaks out to here, with the port's message left in *error.
    return Kick::Failed;
}

Kick kickAfterPayment(const QString &port)
{
    QString error;
    const Kick k = kick(port, serial::FlowControl::None, &error);
    if (k == Kick::Failed)
        prompts().error(error);
    return k;
}

}  // namespace CashDrawer
