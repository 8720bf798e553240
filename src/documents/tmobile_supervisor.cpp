#include "documents/tmobile.h"

#include "common/user_login.h"
#include "platform/prompts.h"

// The supervisor's log-in that lets a user below level 3 change and delete
// lines and bills while the panel stays open.

void Tmobile::Button16Click()
{
    int level = 0;
    try {
        level = UserLogin::level(Database1, Edit16->text(), Edit20->text());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    if (level >= 1 && level <= 3) {
        m_supervisorUnlock = true;
        Edit16->hide();
        Edit20->hide();
        Button15->show();
        return;
    }
    prompts().info(QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้..."));
    Edit16->setFocus();
}

void Tmobile::Button17Click()
{
    m_supervisorUnlock = false;
    Panel20->hide();
}

void Tmobile::Button15Click() { Button17Click(); }
