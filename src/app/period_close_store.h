#pragma once
#include "platform/db_rows.h"

#include <QString>
#include <functional>

class Db;

// The close of a trading period: every product's stock is carried into one
// opening purchase document and the period's purchase and sales documents
// are removed, so that the next period starts from an empty history. One
// transaction: the carry, the deletes, the counters and the opening
// document are stored together or not at all.
namespace PeriodClose {

// Every product in code order with the quantity it carries (columns
// pro_no, pro_name, carry): its pro_total plus its posted purchases less
// its posted sales. Throws DbError.
DbRows carriedProducts(const Db &db);

// The number of the opening document: the prefix, the purchase kind of the
// VAT system and the first counter.
QString openingNumber(const QString &prefix, const QString &haveVat);
// The kind digit of the VAT system: "3" without VAT, "4" with it.
QString kindDigit(const QString &haveVat);

struct Request {
    QString number;     // see openingNumber
    QString haveVat;    // HAVE_VAT
    QString vatPricing; // TYPE_VAT
    QString today;      // the opening document's date, as inv_date holds it
};

enum class Outcome {
    Done,
    NoProducts,   // nothing to carry: nothing was changed
};

// Runs the close. progress is told the place (from 1) of each opening line
// as it is written. Throws DbError: nothing is then changed.
Outcome close(const Db &db, const Request &request, const std::function<void(int)> &progress = {});

}  // namespace PeriodClose
