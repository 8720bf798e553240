/*
 * Holds a symbology, a value and options, and draws them afresh on each paint event. Each setter
 * stores its part and schedules a repaint through update(), so setters may come in any order.
 */
#include "platform/barcode/barcode_widget.h"

#include <QPainter>

namespace barcode {

BarcodeWidget::BarcodeWidget(QWidget *parent) : QWidget(parent) {}

void BarcodeWidget::setSymbology(Symbology symbology)
{
    m_symbology = symbology;
    update();
}

void BarcodeWidget::setValue(const QString &value)
{
    m_value = value;
    update();
}

QString BarcodeWidget::completedValue() const
{
    return m_symbology == Symbology::Ean13 ? ean13Normalised(m_value) : m_value;
}

void BarcodeWidget::setOptions(const Options &options)
{
    m_options = options;
    update();
}

QSize BarcodeWidget::sizeHint() const { return {220, 110}; }

void BarcodeWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QRectF(rect()), m_symbology, m_value, m_options);
}

}  // namespace barcode
