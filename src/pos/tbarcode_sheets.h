#pragma once
#include "platform/report/layout.h"
#include "pos/label_geometry.h"

#include <vector>

// A sheet of stickers: the same barcode, and on request the same text line,
// at every position the label window ticked. One band printed once, so one
// page. Everything it prints comes from the label values of App, read while
// it generates: the code, the text, the ticked positions, the options and,
// on the 160 x 220 mm sheets, the top and left margins.
class BarcodeLabelSheet : public report::Layout {
    Q_OBJECT
public:
    const LabelGeometry::Sheet &geometry() const { return m_geometry; }

    // Item names of position k (1-based) and of frame line n.
    static QString barcodeName(int position);
    static QString textName(int position);
    static QString frameLineName(int line);

protected:
    BarcodeLabelSheet(const LabelGeometry::Sheet &geometry, const QString &jobName, QObject *parent);
    void beforeGeneration() override;

private:
    void fillBand();

    const LabelGeometry::Sheet &m_geometry;
    std::vector<report::Item *> m_barcodes, m_texts, m_lines;
};

// Letter paper, EAN-13, 30 positions.
class Tbarcode_a4_ean13 : public BarcodeLabelSheet {
    Q_OBJECT
public:
    explicit Tbarcode_a4_ean13(QObject *parent = nullptr);
};

// A4 paper, Code 128, 30 positions.
class Tbarcode_a4_128 : public BarcodeLabelSheet {
    Q_OBJECT
public:
    explicit Tbarcode_a4_128(QObject *parent = nullptr);
};

// 160 x 220 mm A9 stickers, EAN-13, 30 positions.
class Tbarcode_a9_ean13 : public BarcodeLabelSheet {
    Q_OBJECT
public:
    explicit Tbarcode_a9_ean13(QObject *parent = nullptr);
};

// 160 x 220 mm A9 stickers, Code 128, 30 positions.
class Tbarcode_a9_128 : public BarcodeLabelSheet {
    Q_OBJECT
public:
    explicit Tbarcode_a9_128(QObject *parent = nullptr);
};

// 160 x 220 mm A10 stickers, EAN-13, 24 positions.
class Tbarcode_a10_ean13 : public BarcodeLabelSheet {
    Q_OBJECT
public:
    explicit Tbarcode_a10_ean13(QObject *parent = nullptr);
};

// 160 x 220 mm A10 stickers, Code 128, 24 positions.
class Tbarcode_a10_128 : public BarcodeLabelSheet {
    Q_OBJECT
public:
    explicit Tbarcode_a10_128(QObject *parent = nullptr);
};
