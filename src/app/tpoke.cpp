#include "app/tpoke.h"

#include "common/cash_drawer.h"
#include "platform/prompts.h"

#include <QSqlQuery>
#include <QVBoxLayout>

TPoke::TPoke(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("TPoke"));
    setWindowTitle(QStringLiteral(" ลิ้นชักเก็บเงิน"));
    Button1 = new QPushButton(QStringLiteral("เปิดลิ้นชัก"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumSize(160, 48);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &TPoke::Button1Click);
}

void TPoke::FormCreate()
{
    try {
        QSqlQuery q = Database1.exec(QStringLiteral(" select * from veldasys "));
        if (q.next())
            ComPort = q.value(QStringLiteral("COM_PORT")).toString().trimmed().toInt();
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

void TPoke::Button1Click()
{
    // Only "1" to "8" name a drawer port. Anything else (0 for none, or a
    // value out of range) sends nothing at all, rather than falling back to
    // some port chosen before and kicking a device that is not a drawer.
    QString error;
    switch (CashDrawer::kick(QString::number(ComPort), serial::FlowControl::XonXoff, &error)) {
    case CashDrawer::Kick::NoDrawer:
        prompts().info(QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน..."));
        break;
    case CashDrawer::Kick::Failed:
        prompts().error(error);
        break;
    case CashDrawer::Kick::Sent:
        break;
    }
}

TPoke *openTPoke() { return openChild<TPoke>(); }
