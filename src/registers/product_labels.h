#pragma once
#include "platform/report/layout.h"

// Sheets of 30 identical shelf labels (3 columns, 10 rows) of one product on
// Letter paper: its name, barcode and sale price. The values are those of
// the product register's boxes when the command is given.
class ProductLabelSheet : public report::Layout {
    Q_OBJECT
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 10;

    // "ราคา  " and the price with grouping commas and two decimals.
    static QString priceText(double price);

protected:
    ProductLabelSheet(const QString &code, const QString &name, double price, QObject *parent);
    // Horizontal rules from top, every row pitch, up to last.
    void addRules(report::Band &band, double left, double top, double last, double length);

    QString m_code;
    QString m_name;
    double m_price = 0;
};

// EAN-13 labels, the digits printed under the bars. The register allows it
// only for a complete EAN-13 code.
class Tpbarcode13 : public ProductLabelSheet {
    Q_OBJECT
public:
    Tpbarcode13(const QString &code, const QString &name, double price, QObject *parent = nullptr);
};

// Code 39 labels with a check character, for any code; the code is printed
// as text beside the price.
class Tpbarcode128 : public ProductLabelSheet {
    Q_OBJECT
public:
    Tpbarcode128(const QString &code, const QString &name, double price, QObject *parent = nullptr);
};
