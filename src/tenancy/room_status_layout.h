#pragma once
#include "platform/report/layout.h"

// The room status board's printout: a title naming the board's filter and
// one line a room. Rows carry accessory_no, accessory_name and status.
class TrRoomStatus : public report::Layout {
    Q_OBJECT
public:
    explicit TrRoomStatus(const QString &titleText, QObject *parent = nullptr);
};
