#include "documents/tmobile.h"

// The supervisor's log-in that lets a user below level 3 change and delete
// lines and bills while the panel stays open.

void Tmobile::Button16Click() { logInSupervisor(Database1); }

void Tmobile::Button17Click() { closeSupervisorPanel(); }

void Tmobile::Button15Click() { Button17Click(); }
