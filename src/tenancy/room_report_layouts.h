#pragma once
#include "platform/report/layout.h"

// The printed room usage history with its period line. Rows carry inv_no,
// inv_date, cust_no, cust_name, accessory_no, accessory_price,
// time_begin_text and time_end_text.
class TrepRoomUsageReport : public report::Layout {
    Q_OBJECT
public:
    TrepRoomUsageReport(const QString &fromText, const QString &toText, QObject *parent = nullptr);
};

// The printed list of unpaid bills to work through: a numbered line a bill
// with room for a remark and a tick, the total owed and the page number.
// Rows carry accessory_no, inv_no, inv_date and sum_total.
class TrepNoPaidReport : public report::Layout {
    Q_OBJECT
public:
    TrepNoPaidReport(double unpaidTotal, QObject *parent = nullptr);

protected:
    void beforeGeneration() override;
};
