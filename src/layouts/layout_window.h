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
