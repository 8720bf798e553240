#pragma once
#include "platform/db_rows.h"

#include <QString>

class Db;

// The bills still to be paid (fg_end "1") that have an amount due, of every
// kind, by number: the batch printer's list of invoices.
namespace UnpaidBills {
// The statement, for the list and for timing it beside the engine's own API.
QString listSql();
DbRows list(const Db &db);                      // inv_no, accessory_no; throws DbError
DbRows one(const Db &db, const QString &billNo); // the bill of that number, paid or not
}
