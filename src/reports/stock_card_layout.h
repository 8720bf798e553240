#pragma once
#include "platform/report/layout.h"

// The printed stock card ("รายงานสินค้าและวัตถุดิบ"): a page header with the
// office, the product and the month of its first row, the column heads and
// the opening line; one line a movement with its running balance.
class StockCardLayout : public report::Layout {
    Q_OBJECT
public:
    struct Head {
        QString officeName, taxId;
        QString firstDate;           // the first listed row's date text
        QString productName, unit;   // of the first listed row
        QString startDate;
        double opening = 0;
    };
    explicit StockCardLayout(const Head &head, QObject *parent = nullptr);
};
