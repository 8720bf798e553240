#pragma once
#include "platform/report/layout.h"

// The contract list as the contract window shows it, one line a contract.
// Rows carry book_id, cont_ref, room_name, mem_no, cust_name, tbook_beg,
// tbook_end and fg_book.
class TrBookingList : public report::Layout {
    Q_OBJECT
public:
    explicit TrBookingList(QObject *parent = nullptr);
};
