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
