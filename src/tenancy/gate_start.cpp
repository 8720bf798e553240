/*
 * Sets the gate's shared state in App for one direction and words that state for the windows.
 * run() should come before anything that reads GateRelayOn or the direction's port.
 */
#include "tenancy/gate_start.h"

#include "common/app_state.h"
#include "common/help_files.h"
#include "platform/files.h"
#include "tenancy/gate_relay.h"

QString GateStart::run(int direction)
{
    App.GateSlipSkip = false;
    App.GateRelayOn = App.RelayPort != QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
    const bool in = direction == 1;
    const QString port = GateRelay::readPortFile(
        Files::findCaseBlind(App.AppPath, in ? QStringLiteral("App_Gate_In.txt") : QStringLiteral("App_Gate_Out.txt")));
    (in ? App.GateInPort : App.GateOutPort) = port;
    return port;
}

QString GateStart::controlLabel(const QString &port)
{
    return port != QLatin1String("0") ? QStringLiteral("CONTROL = ON") : QStringLiteral("CONTROL = OFF");
}

QString GateStart::soundLabel()
{
    return App.UseSound != QLatin1String("0") ? QStringLiteral("SOUND = ON") : QStringLiteral("SOUND = OFF");
}

QString GateStart::helpVideo()
{
    return HelpFiles::video(App.GateDirection == 1 ? QStringLiteral("gate_in.mp4") : QStringLiteral("gate_out.mp4"));
}
