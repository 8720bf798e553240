#pragma once
#include "layouts/half_page_layout.h"
#include "layouts/layout_window.h"

// The monthly invoice of the batch printer: the half page with row numbers,
// printing the room of the invoice itself (left in PrintRoomNo too), always
// the day of printing (HIDE_DATE "0" hides the due date only), "ใบแจ้งหนี้"
// for a kind-1 invoice or receipt and the words in the figures' face. Each
// completed printing sets BatchPrintDone to "1", whatever VIEW1 says.
class MonthlyInvoiceLayout : public TPrnDO4s {
    Q_OBJECT
public:
    explicit MonthlyInvoiceLayout(const PrintRequest &request, QObject *parent = nullptr);

protected:
    void prepare() override;
    void afterPrint() override;
};

// The window that holds the monthly invoice; it goes with the invoice's job.
class TPrnDO4ss2 : public LayoutWindow {
    Q_OBJECT
public:
    explicit TPrnDO4ss2(const PrintRequest &request, QObject *parent = nullptr);

    MonthlyInvoiceLayout *const QuickRep1;
};
