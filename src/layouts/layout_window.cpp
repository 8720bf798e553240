/*
 * Ties the life of a hidden window to its layout through parentage and two signals.
 */
#include "layouts/layout_window.h"

#include "platform/report/layout.h"

LayoutWindow::LayoutWindow(const QString &caption, QObject *parent) : QObject(parent), m_caption(caption) {}

void LayoutWindow::adopt(report::Layout *layout)
{
    m_layout = layout;
    layout->setParent(this);
    connect(layout, &report::Layout::jobEnded, this, &QObject::deleteLater);
    connect(layout, &QObject::destroyed, this, &QObject::deleteLater);
}

void LayoutWindow::freeEnded(report::Layout *layout)
{
    if (!layout || layout->isBusy() || !layout->autoRelease())
        return;
    // Deleting the window deletes the layout too, as its child, so only one of them is deleted
    // here.
    if (auto *window = qobject_cast<LayoutWindow *>(layout->parent()))
        delete window;
    else
        delete layout;
}
