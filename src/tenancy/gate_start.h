#pragma once
#include <QString>

// The start that the windows showing the gate's state make: the gate
// terminal, and the batch invoice printer, which repeats it.
namespace GateStart {

// The next pass prints its slip, GateRelayOn follows RelayPort, and the
// port file of direction (1 in, 0 out) is read into GateInPort or
// GateOutPort. Returns that port.
QString run(int direction);

// "CONTROL = ON" for a port other than "0", else "CONTROL = OFF".
QString controlLabel(const QString &port);
// "SOUND = ON" unless UseSound is "0".
QString soundLabel();

// The help video of the direction in GateDirection (that of the gate window
// made last).
QString helpVideo();

}  // namespace GateStart
