#pragma once
#include <QObject>
#include <QString>

namespace report {
class Layout;
}

// A window that holds one print layout and is never shown: its creator
// previews or prints the layout it holds. The window goes with the layout's
// job (the preview closed, or the direct print ended), and with the layout
// should that go first.
class LayoutWindow : public QObject {
    Q_OBJECT
public:
    const QString &caption() const { return m_caption; }
    // The layout the window holds.
    report::Layout *layout() const { return m_layout; }

    // Frees a layout whose job has ended, with the window that holds it, at
    // once rather than at the event loop's next turn: a run that prints
    // many layouts inside one handler would otherwise keep every one of
    // them until it returns. A layout still busy, or one that releases
    // itself by its own rule, is left alone.
    static void freeEnded(report::Layout *layout);

protected:
    LayoutWindow(const QString &caption, QObject *parent);
    // The layout becomes the window's own; returns it.
    template <class T> T *hold(T *layout)
    {
        adopt(layout);
        return layout;
    }

private:
    void adopt(report::Layout *layout);
    QString m_caption;
    report::Layout *m_layout = nullptr;
};
