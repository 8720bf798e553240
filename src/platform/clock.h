#pragma once
#include <QDateTime>

// Today's date and the time of day for every rule that depends on them.
// Tests fix the clock so that backups, due dates and save times are
// repeatable.
namespace Clock {
QDateTime now();
QDate today();
void setFixed(const QDateTime &moment);   // tests
void reset();                             // back to the system clock
}
