#include "documents/tmobile.h"

// The supervisor's log-in that lets a user below level 3 change and delete
// lines and bills while the panel stays open.

void Tmobile::Button16Click()
{
    if (supervisorLogIn(Database1))
        m_supervisorUnlock = true;
}

void Tmobile::Button17Click()
{
    m_supervisorUnlock = false;
    Panel20->hide();
}

void Tmobile::Button15Click() { Button17Click(); }
