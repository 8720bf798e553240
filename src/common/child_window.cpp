#include "common/child_window.h"

#include "common/app_state.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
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

// The keys of the platform every child window shares, whoever made its
// widgets and whenever; Qt has them only inside dialogs, or not at all:
// - Enter on a focused push button presses it, as Space does: the windows'
//   Enter chains end on their buttons.
// - A box entered by keyboard (Tab, or an Enter chain that hands the focus
//   on) has its whole text selected, so typing replaces it instead of being
//   added to a stored value. A mouse click places the cursor as usual;
//   multi-line boxes keep their cursor.
class ChildWindowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            selectEnteredBox(watched, static_cast<QFocusEvent *>(event)->reason());
            return false;
        }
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
    // The box's own focus-in runs after this and keeps a selection made here
    // for every reason but Tab, where it selects by itself.
    static void selectEnteredBox(QObject *watched, Qt::FocusReason reason)
    {
        if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason
            || reason == Qt::ActiveWindowFocusReason || reason == Qt::MenuBarFocusReason)
            return;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !inChildWindow(widget))
            return;
        QLineEdit *box = qobject_cast<QLineEdit *>(widget);
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            box = combo->lineEdit();
        // A spin or date box hands the focus to a line edit of its own,
        // which keeps the box's section rules.
        if (!box || qobject_cast<QAbstractSpinBox *>(box->parentWidget()) || !box->inputMask().isEmpty())
            return;
        box->selectAll();
    }

    // Dialogs opened over a child window keep their own keys.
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

void installSharedKeys()
{
    static QPointer<ChildWindowKeys> filter;
    if (!filter) {
        filter = new ChildWindowKeys(qApp);
        qApp->installEventFilter(filter);
    }
}
}

ChildWindow::ChildWindow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    openList().append(this);
    installSharedKeys();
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
