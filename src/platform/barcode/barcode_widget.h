#pragma once
#include "platform/barcode/barcode.h"

#include <QWidget>

namespace barcode {

// A barcode shown in a window (the label window's previews, for instance).
class BarcodeWidget : public QWidget {
    Q_OBJECT
public:
    explicit BarcodeWidget(QWidget *parent = nullptr);

    void setSymbology(Symbology symbology);
    Symbology symbology() const { return m_symbology; }

    // The value as given; for EAN-13 completedValue() is what is drawn.
    void setValue(const QString &value);
    QString value() const { return m_value; }
    QString completedValue() const;

    void setOptions(const Options &options);
    const Options &options() const { return m_options; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Symbology m_symbology = Symbology::Ean13;
    QString m_value;
    Options m_options;
};

}  // namespace barcode
