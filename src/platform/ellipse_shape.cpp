/*
 * Draws an outlined ellipse across its widget and schedules a repaint whenever either colour is
 * set.
 */
#include "platform/ellipse_shape.h"

#include <QPainter>

EllipseShape::EllipseShape(QWidget *parent) : QWidget(parent) {}

void EllipseShape::setFill(const QColor &c)
{
    m_fill = c;
    update();
}

void EllipseShape::setOutline(const QColor &c)
{
    m_outline = c;
    update();
}

void EllipseShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_outline, 2));
    p.setBrush(m_fill);
    // Half of the 2-pixel pen falls outside the path, so the inset keeps the outline from being
    // clipped.
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}
