#include "common/child_window.h"

#include "common/app_state.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

namespace {
WindowHost::ShowFn showFn = nullptr;
QList<ChildWindow *> &openList()
{
    static QList<ChildWindow *> list;
    return list;
}

// Enter on a focused push button of a child window presses it, as Space
// does: the windows' Enter chains end on their buttons. Qt presses a button
// on Enter only inside dialogs, so one filter does it for the buttons of
// every child window, whoever made them and whenever.
class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !inChildWindow(button))
            return false;
        button->click();
        return true;
    }

private:
    // Dialogs opened over a child window keep their own default buttons.
    static bool inChildWindow(const QWidget *w)
    {
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            if (qobject_cast<const ChildWindow *>(p))
                return true;
            if (p->isWindow())
                return false;
        }
        return false;
    }
};

// A window that shows its boxes only on its first activation was framed at
// the size it had before, too small to use; one framed at its full size may
// reach past the main window's area, its lower buttons out of reach. The
// frame is fitted to the window as far as the area allows, and kept inside.
void fitFrame(QWidget *window)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!frame || !frame->mdiArea() || !frame->mdiArea()->isVisible())
        return;
    const QSize room = frame->mdiArea()->viewport()->size();
    const QSize fitted = frame->size().expandedTo(frame->sizeHint()).boundedTo(room);
    if (fitted != frame->size())
        frame->resize(fitted);
    frame->move(qMax(0, qMin(frame->x(), room.width() - fitted.width())),
                qMax(0, qMin(frame->y(), room.height() - fitted.height())));
}

void pressButtonsOnEnter()
{
    static QPointer<EnterPressesButtons> filter;
    if (!filter) {
        filter = new EnterPressesButtons(qApp);
        qApp->installEventFilter(filter);
    }
}
}

ChildWindow::ChildWindow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    openList().append(this);
    pressButtonsOnEnter();
}

ChildWindow::~ChildWindow()
{
    openList().removeAll(this);
    Database1.close();
}

bool ChildWindow::initialize()
{
    QString error;
    const bool opened = m_readOnly ? Database1.openReadOnly(App.DbFileName, &error) : Database1.open(App.DbFileName, &error);
    if (!opened) {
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
    fitFrame(this);
}

void ChildWindow::placeAt(int left, int top)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(left, top);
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
        // The window lives on until its deferred delete, which a box shown
        // meanwhile (the exit question) holds back: its timers must not
        // reach for the connection closed here.
        for (QTimer *t : findChildren<QTimer *>())
            t->stop();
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
