#include "app/main_menu.h"

#include "app/menu_commands.h"
#include "app/tmain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
QAction *command(TMAIN *main, QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setParent(main);
    return a;
}

QMenu *topMenu(TMAIN *main, const char *name, const QString &caption)
{
    QMenu *m = main->menuBar()->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}
}

void MainMenu::build(TMAIN *main)
{
    QMenu *start = topMenu(main, "mmlogin", QStringLiteral("เริ่ม / เลิก"));
    command(main, start, "mmlogin1", QStringLiteral("Login / Logout"));
    command(main, start, "N28", QStringLiteral("ภาพรวมของโปรแกรม"));
    command(main, start, "mmdatatools", QStringLiteral("ตรวจสอบ/แก้ไข ฐานข้อมูล"));
    command(main, start, "mmCheck_Head", QStringLiteral("กำหนดเลขใบสำคัญ"));
    command(main, start, "CannotReadTHAI1", QStringLiteral("Cannot Read THAI"));
    command(main, start, "mmlan", QStringLiteral("การตั้งค่าระบบ LAN"));
    QAction *exit = command(main, start, "EXIT1", QStringLiteral("เ&ลิกการทำงาน ( EXIT )"));
    QObject::connect(exit, &QAction::triggered, main, &TMAIN::EXIT1Click);
    command(main, start, "mmmove", QStringLiteral("***Move ข้อมูลบางส่วนจาก Feastorn"));

    topMenu(main, "mmroom", QStringLiteral("ห้องพัก"));
    topMenu(main, "mmback", QStringLiteral("ประจำวัน"));
    topMenu(main, "mmaccessory", QStringLiteral("ผ่านเข้า - ออก"));
    topMenu(main, "mmref", QStringLiteral("ข้อมูลอ้างอิง"));
    topMenu(main, "mmreport", QStringLiteral("ระบบรายงาน"));
    topMenu(main, "mmtools", QStringLiteral("เครื่องมือ"));

    MenuCommands::connectShell(main);
    MenuCommands::connectSettings(main);
    MenuCommands::connectDevices(main);
    MenuCommands::connectPeople(main);
    MenuCommands::connectProducts(main);
    MenuCommands::connectTenancy(main);
}

void MainMenu::lockForNobody(TMAIN *main)
{
    for (const char *name : {"mmCheck_Head", "mmlan", "mmroom", "mmback", "mmaccessory", "mmref", "mmreport", "mmtools"}) {
        if (QAction *a = main->action(QLatin1String(name)))
            a->setEnabled(false);
    }
}
