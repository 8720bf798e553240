#pragma once
#include "platform/report/band.h"
#include "platform/report/item.h"

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace report {

// One item as it landed on a page: everything the painter needs, and what a
// test asserts on. Positions are millimetres from the page's top-left corner.
struct PageItem {
    BandKind band = BandKind::Detail;
    QString bandName;
    QString name;
    ItemKind kind = ItemKind::Text;
    QRectF rect;
    QString text;                 // texts and fields as printed; a barcode's encoded value
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool clip = true;
    bool opaque = false;
    QColor background = Qt::white;
    QColor color = Qt::black;
    LineDirection direction = LineDirection::Horizontal;
    double penWidth = 0.26;
    QImage image;                 // Image: null when the picture was missing
    BarcodeSpec barcode;          // Barcode: the symbology and options; text holds the data

    bool isText() const
    {
        return kind == ItemKind::Text || kind == ItemKind::DataField || kind == ItemKind::Computed;
    }
};

struct Page {
    int number = 1;               // 1-based
    std::vector<PageItem> items;  // in painting order

    QStringList texts() const;    // texts of the text items, in painting order
    const PageItem *find(const QString &name) const;   // first item of that name
    QList<const PageItem *> findAll(const QString &name) const;
    QList<const PageItem *> inBand(BandKind band) const;
};

// The whole output of one generation.
struct PageModel {
    QString jobName;
    QSizeF pageSize{215.9, 279.4};   // millimetres, portrait
    QMarginsF margins;               // left, top, right, bottom
    int copies = 1;
    std::vector<Page> pages;

    // The job's title as the print queue and the preview show it: the job
    // name without blanks at its ends.
    QString title() const { return jobName.simplified(); }
    // The name a print to a PDF file suggests: the title with no character
    // that would lead into another folder, and ".pdf". The print dialog
    // suggests the document name with ".pdf", so the document name is this
    // without its ending.
    QString pdfFileName() const;
    QString documentName() const;

    int pageCount() const { return int(pages.size()); }
    QStringList texts() const;       // every page's texts
    bool containsText(const QString &text) const;
    // The printed text of the first item called name on page pageIndex
    // (0-based); empty when there is none.
    QString textOf(const QString &name, int pageIndex = 0) const;
    QList<const PageItem *> findAll(const QString &name) const;   // over all pages
};

}  // namespace report
