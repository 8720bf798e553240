#pragma once
#include "platform/report/layout.h"

// The gate log report: a page header with the title, the printing moment and
// the page number, one line a pass and the count of lines at the foot. Rows
// carry room_no, cust_no, cust_name, mdate, mtime_out and fg_in_out.
class TrInOut : public report::Layout {
    Q_OBJECT
public:
    TrInOut(const QString &dateTitle, const QString &timeTitle, QObject *parent = nullptr);

protected:
    void beforeGeneration() override;
};
