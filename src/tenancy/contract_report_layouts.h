#pragma once
#include "platform/report/layout.h"

// The printed contract report, one line a contract. Rows carry book_id,
// book_beg_text, book_end_text, mem_no, mem_name, room_no, room_name,
// room_price, book_earn and cont_claim.
class TrepBookingLockReport : public report::Layout {
    Q_OBJECT
public:
    explicit TrepBookingLockReport(QObject *parent = nullptr);
};

// The printed report of contracts about to end. Rows carry book_id,
// book_beg_text, book_end_text, room_no, mem_no, mem_name, room_price and
// room_name.
class TrepBookingAspireReport : public report::Layout {
    Q_OBJECT
public:
    explicit TrepBookingAspireReport(QObject *parent = nullptr);
};
