/*
 * Guards the changing of documents behind a log-in panel that stays hidden until it is needed.
 * mayChangeDocsOrAsk answers from the user's own level and m_supervisorUnlock, and places the
 * panel when both fall short. logInSupervisor then raises the flag after a successful log-in, and
 * closeSupervisorPanel drops it again. The widgets must be made before the other steps run.
 */
#include "documents/supervisor_panel.h"

#include "common/app_state.h"
#include "common/user_login.h"
#include "documents/tmobile_parts.h"
#include "platform/db.h"
#include "platform/password_box.h"
#include "platform/prompts.h"

#include <QGridLayout>

using namespace MobileParts;

void SupervisorPanel::makeSupervisorPanel(QWidget *owner)
{
    Panel20 = new QGroupBox(owner);
    Panel20->setObjectName(QStringLiteral("Panel20"));
    paint(Panel20, Qt::red);
    auto *g = new QGridLayout(Panel20);
    Edit16 = makeBox(QStringLiteral("Edit16"), Panel20);
    maskPasswordBox(Edit16);
    Edit20 = makeBox(QStringLiteral("Edit20"), Panel20);
    maskPasswordBox(Edit20);
    Button16 = makeButton(QStringLiteral("เข้าใช้งาน"), QStringLiteral("Button16"), Panel20);
    Button17 = makeButton(QStringLiteral("เลิก"), QStringLiteral("Button17"), Panel20);
    Button15 = makeButton(QStringLiteral("อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."),
                          QStringLiteral("Button15"), Panel20);
    g->addWidget(makeLabel(QStringLiteral("ชื่อผู้ใช้งาน"), QString(), Panel20), 0, 0);
    g->addWidget(Edit16, 0, 1);
    g->addWidget(makeLabel(QStringLiteral("รหัสผ่าน"), QString(), Panel20), 1, 0);
    g->addWidget(Edit20, 1, 1);
    g->addWidget(Button16, 2, 0);
    g->addWidget(Button17, 2, 1);
    g->addWidget(Button15, 3, 0, 1, 2);
    Button15->hide();
    // The revoke button is already hidden here, so the panel is sized for the log-in rows alone.
    Panel20->adjustSize();
    Panel20->hide();
    // Enter walks from user to password to the log-in button but does not log in by itself. The
    // lambdas hold this, so the struct must stay where it is while the widgets live.
    QObject::connect(Edit16, &QLineEdit::returnPressed, Edit20, [this] { Edit20->setFocus(); });
    QObject::connect(Edit20, &QLineEdit::returnPressed, Button16, [this] { Button16->setFocus(); });
}

void SupervisorPanel::placeSupervisorPanel(const QPoint &at)
{
    Panel20->move(at);
    Edit16->clear();
    Edit20->clear();
    // An earlier log-in hid both boxes, so they are shown again here. Placing the panel leaves
    // m_supervisorUnlock as it was.
    Edit16->show();
    Edit20->show();
    Button15->hide();
    Panel20->show();
    Panel20->raise();
    Edit16->setFocus();
}

bool SupervisorPanel::supervisorLogIn(const Db &db)
{
    int level = 0;
    try {
        level = UserLogin::level(db, Edit16->text(), Edit20->text());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    // A level of 4, for example, gets the message below and the focus back on the user box, with
    // the typed text left in both boxes.
    if (level >= 1 && level <= 3) {
        Edit16->hide();
        Edit20->hide();
        Button15->show();
        return true;
    }
    prompts().info(QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้..."));
    Edit16->setFocus();
    return false;
}

bool SupervisorPanel::MayChangeDocs() const { return mayChangeDocs(App.UserLevel, m_supervisorUnlock); }

void SupervisorPanel::logInSupervisor(const Db &db)
{
    // A failed log-in does not clear the flag, so an unlock already given still stands after it.
    if (supervisorLogIn(db))
        m_supervisorUnlock = true;
}

void SupervisorPanel::closeSupervisorPanel()
{
    m_supervisorUnlock = false;
    Panel20->hide();
}

bool SupervisorPanel::mayChangeDocsOrAsk(const QPoint &at)
{
    if (MayChangeDocs())
        return true;
    // The call does not wait for the log-in: it answers false as soon as the panel is up, and the
    // caller has to drop its command.
    placeSupervisorPanel(at);
    return false;
}
