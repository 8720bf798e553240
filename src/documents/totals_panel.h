#pragma once
#include "common/document_totals.h"
#include "documents/document_store.h"

#include <QLabel>
#include <QWidget>

// The totals row under the lines of the document windows: the lines' total,
// the header discount, the tax and the grand total "รวมสุทธิ".
struct TotalsPanel {
    QWidget *grandTotalPanel = nullptr;
    QLabel *Label55 = nullptr;                // lines total
    QLabel *discountTotalCaption = nullptr;   // "ลดรวม"
    QLabel *Label19 = nullptr;                // header discount total
    QLabel *taxCaption = nullptr;             // "ภาษี"
    QLabel *Label16 = nullptr;                // tax total
    QLabel *taxUnit = nullptr;
    QLabel *Panel3 = nullptr;                 // grand total

    // The row, on page; the caller places it.
    QWidget *buildTotalsPanel(QWidget *page);
    void showAmounts(double total, double discount, double tax, double sumTotal);
    // The amounts stored with a bill, or those worked out for it.
    void showAmountsOf(const DocumentStore::BillHeader &stored);
    void showAmountsOf(const DocumentTotals &worked);
    // The amounts of a new document, before it has lines.
    void clearAmounts();
    void showDiscountTotal(bool shown);
    void showTaxTotal(bool shown);
};
