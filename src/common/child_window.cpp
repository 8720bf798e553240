#include "common/child_window.h"

#include "common/app_state.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace {
WindowHost::ShowFn showFn = nullptr;
QList<ChildWindow *> &openList()
{
    static QList<ChildWindow *> list;
    return list;
}
}

ChildWindow::ChildWindow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    openList().append(this);
}

ChildWindow::~ChildWindow()
{
    openList().removeAll(this);
    Database1.close();
}

bool ChildWindow::initialize()
{
    QString error;
    if (!Database1.open(App.DbFileName, &error)) {
        prompts().error(error);
        return false;
    }
    FormCreate();
    return true;
}

void ChildWindow::activateOnce()
{
    if (m_activated)
        return;
    m_activated = true;
    FormActivate();
}

void ChildWindow::closeWindow()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

bool ChildWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        activateOnce();
    return QWidget::event(e);
}

void ChildWindow::closeEvent(QCloseEvent *e)
{
    if (!m_closed) {
        m_closed = true;
        FormClose();
        Database1.close();
        openList().removeAll(this);
        emit windowClosed();
    }
    e->accept();
}

void WindowHost::setShow(ShowFn fn) { showFn = fn; }

void WindowHost::show(ChildWindow *w)
{
    if (showFn)
        showFn(w);
    else
        w->show();
}

QList<ChildWindow *> WindowHost::openWindows() { return openList(); }
