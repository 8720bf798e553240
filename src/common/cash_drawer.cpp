#include "common/cash_drawer.h"

#include "platform/prompts.h"

namespace CashDrawer {

Kick kick(const QString &port, serial::FlowControl flow, QString *error)
{
    const QString digit = port.trimmed();
    if (serial::devicePath(digit).isEmpty())
        return Kick::NoDrawer;
    serial::Port p;
    if (!p.open(digit, flow) || !p.sendChar(kOpenCommand)) {
        if (error)
            *error = p.errorString();
        return Kick::Failed;
    }
    p.close();
    return Kick::Sent;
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
