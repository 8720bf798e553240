#pragma once
#include "common/document_numbers.h"
#include "common/document_totals.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <vector>

class Db;

// The writes of stay, service and sales bills (invoice, invoice1) and the
// room flag and counters they keep. Every write runs in one transaction of
// its own with the state it depends on tested inside it; none shows a box.
// Windows, the billing windows and the benchmarks call these alike.
namespace DocumentStore {

// One invoice row as the window holds it for the bill in hand.
struct BillHeader {
    QString invNo, ofNo, retNo, refBill, pBill, invType, invDate, invTime, accessoryNo;
    double accessoryPrice = 0;
    qint64 bookId = 0;
    QString timeBegin;   // ISO dates, as the contract's period is stored
    double timeAll = 0;
    QString timeEnd, warnDate, retDate;
    QString custNo, custName, custCard, custBirth, saleNo, saleName, refOrder;
    double taxRate = 0, total = 0, tax = 0, sumTotal = 0, cash = 0;
    QString dueDate, getBill;
    int fgBill = 0;
    QString getMoney;
    int fgMoney = 0;
    QString moneyOk;
    int fgOk = 0;
    QString custCre;
    double custDisc = 0, custCom = 0, earn = 0, discount = 0;
    QString fp, fgEnd, fgBye, fgClear, fgTime, timer, rem;
    // Written by the payment, not by the header save.
    QString fgTypePrice, remPrice;
    qint64 accIndex = 0;

    static BillHeader fromRecord(const QSqlRecord &row);
    void setTotals(const DocumentTotals &t);
};

enum class Outcome {
    Done,
    NeedsFirstNumber,   // the kind has no number of its head yet: ask for the first one
    NumberInvalid,      // the counter cannot give a number (not six digits, or past 999999)
    Missing,            // the bill is no longer stored
    HasLines,           // the bill still has lines
};

struct SaveResult {
    Outcome outcome = Outcome::Done;
    QString number;   // the number the new bill was stored under
};

// Stores a new bill under the next number of its kind, taken from the
// counter read inside the transaction: the counter is written back, the
// header inserted with its account open (fg_clear and fg_time "1", cash 0)
// and the time of the save, and the room marked occupied. firstNumber is
// the six digits typed for a kind whose counter lacks head; a counter that
// has gained head meanwhile gives its next number instead. Throws DbError
// (a duplicate number, a lock held too long): nothing is then written.
SaveResult saveNewBill(const Db &db, int kind, const QString &head, const BillHeader &header,
                       const QString &firstNumber = {});

// Stores a changed header under its number. The bill keeps its contract,
// room price, cash, account and timing flags and payment columns, and the
// room's flag is left alone. Throws DbError.
Outcome saveBill(const Db &db, const QString &invNo, const BillHeader &header);

// Removes a bill that has no lines and sets the counters back to the
// highest numbers still stored. Throws DbError.
Outcome deleteBill(const Db &db, const QString &invNo, const DocumentNumbers::Prefixes &prefixes);

// --- reads

// The stored header (fromRecord of an empty record when there is none).
BillHeader bill(const Db &db, const QString &invNo, bool *found = nullptr);
// The lines of a bill as the totals take them, in list order.
std::vector<TotalsLine> totalsLines(const Db &db, const QString &invNo);
int lineCount(const Db &db, const QString &invNo);

// The active contract of a room (column names lower case; empty when there
// is none). Of two active contracts the one whose period holds today wins,
// else the newest.
QVariantMap activeContract(const Db &db, const QString &roomNo, const QDate &today);
// A sale row by name: its code, "0" when no employee has the name.
QString saleNoByName(const Db &db, const QString &saleName);

}  // namespace DocumentStore
