#include "tenancy/report_window_parts.h"

#include "platform/clock.h"
#include "platform/thai_date_edit.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace ReportWindowParts {

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel *label(const QString &caption, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

ThaiDateEdit *picker(const QString &name, QWidget *parent)
{
    auto *p = new ThaiDateEdit(Clock::today(), parent);
    p->setObjectName(name);
    return p;
}

void place(QWidget *window, int left, int top)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->move(left, top);
}

}  // namespace ReportWindowParts
