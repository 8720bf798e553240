#pragma once
#include "platform/db.h"

#include <QPointer>
#include <QWidget>

// Base of every window inside the main window. The life of a window:
//   made by openChild<T>() (the menu's road and the tests' road alike), which
//   connects Database1 to App.DbFileName and calls FormCreate();
//   shown, and on its first activation FormActivate() runs once;
//   closed: FormClose() runs, the connection closes and the window frees
//   itself.
// Enter on a focused push button of the window presses it, as Space does; a
// box entered by keyboard has its whole text selected.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget *parent = nullptr);
    ~ChildWindow() override;

    // The window's own connection to the database file.
    Db Database1;

    // Connects and calls FormCreate(). False when the database cannot be
    // opened; the engine's message has then been shown.
    bool initialize();
    // Runs FormActivate() the first time only.
    void activateOnce();
    bool wasActivated() const { return m_activated; }

    // Moves the window's frame in the main window to left, top.
    void placeAt(int left, int top);

    // Closes the window (and the frame around it in the main window).
    void closeWindow();

signals:
    void windowClosed();

protected:
    // For a window that only reads: its connection is opened read-only.
    // Call it in the constructor.
    void useReadOnlyConnection() { m_readOnly = true; }

    virtual void FormCreate() {}
    virtual void FormActivate() {}
    virtual void FormClose() {}

    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool m_activated = false;
    bool m_closed = false;
    bool m_readOnly = false;
};

// Where child windows are shown: the main window's MDI area when there is
// one, else a top-level window (tests without a main window).
namespace WindowHost {
using ShowFn = void (*)(ChildWindow *);
void setShow(ShowFn fn);   // the main window installs its MDI area
void show(ChildWindow *w);
// The open window of class T, if any.
template <class T> T *find();
QList<ChildWindow *> openWindows();
}

template <class T> T *WindowHost::find()
{
    for (ChildWindow *w : openWindows()) {
        if (auto *t = qobject_cast<T *>(w))
            return t;
    }
    return nullptr;
}

// Makes, connects, shows and activates a new window of class T. Returns
// nullptr (after showing the error) when its connection cannot be opened.
template <class T, class... Args> T *openChild(Args &&...args)
{
    auto *w = new T(std::forward<Args>(args)...);
    if (!w->initialize()) {
        delete w;
        return nullptr;
    }
    WindowHost::show(w);
    w->activateOnce();
    return w;
}
