#pragma once
#include "common/document_numbers.h"
#include "common/document_totals.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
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
    LineMissing,        // the line changed or deleted is no longer stored
    HasLines,           // the bill still has lines
    NoLines,            // the bill has no lines
    NotEnoughStock,     // the line would take more than the item has on hand
    InUse,              // the device is not free: in use, excluded or not there
    OutOfRange,         // an amount of the line or the bill's total is not one Money holds
};

struct SaveResult {
    Outcome outcome = Outcome::Done;
    QString number;   // the number the new bill was stored under
};

// Stores a new bill under the next number of its kind, taken from the
// counter read inside the transaction: the counter is written back, the
// header inserted with its account open (fg_clear and fg_time "1", cash 0)
// and the time of the save, its totals worked out there (no lines yet:
// OutOfRange for a discount and deposit Money does not hold), and the room
// marked occupied. firstNumber is
// the six digits typed for a kind whose counter lacks head; a counter that
// has gained head meanwhile gives its next number instead. Throws DbError
// (a duplicate number, a lock held too long): nothing is then written.
SaveResult saveNewBill(const Db &db, int kind, const QString &head, const BillHeader &header,
                       const QString &firstNumber = {});

// Whether a changed header writes its paid flag (fg_end).
enum class PaidFlag {
    Kept,       // as stored when the save runs: only the payment and its cancel write it
    FromTerm,   // the header's: its credit term was chosen in its box during this entry
};

// Stores a changed header under its number. The bill keeps its contract,
// room price, cash, account and timing flags and payment columns, and the
// room's flag is left alone; its paid flag as paid says. Its totals are
// worked out inside the transaction from the lines stored then, under the
// header's discount and deposit and vatPricing (TYPE_VAT): never the
// window's figures, which another workstation's line save may have made
// stale. OutOfRange (nothing written) when they fall outside Money. Throws
// DbError.
Outcome saveBill(const Db &db, const QString &invNo, const BillHeader &header, int kind, const QString &vatPricing,
                 PaidFlag paid = PaidFlag::Kept);

// Removes a bill that has no lines and sets the counters back to the
// highest numbers still stored. Throws DbError.
Outcome deleteBill(const Db &db, const QString &invNo, const DocumentNumbers::Prefixes &prefixes);

// The steps of a header save, for the windows whose saves differ; each
// runs inside the caller's transaction and throws DbError.
namespace InTransaction {
// The next number of kind from the counter, written back (see saveNewBill).
SaveResult takeNumber(const Db &db, int kind, const QString &head, const QString &firstNumber);
// Inserts every column a header save writes but those left out.
void insertHeader(const Db &db, const QString &table, const BillHeader &row, const QStringList &leftOut = {});
// Sets the given columns of the row stored under invNo; the rows changed.
int updateHeader(const Db &db, const QString &table, const QString &invNo, const BillHeader &row, const QStringList &columns);
// How a changed bill's term keeps its collection state (fg_ok).
enum class TermKeeps {
    SameTerm,       // while the term stays the same
    CashOrCredit,   // while it stays cash ("สด"), or stays a credit term
};
// The collection state a changed bill stores into row: the stored one
// while its stored term keeps it, else that of its new term (1 cash, 0
// credit). Read in the save's transaction, so a state another workstation's
// billing set after the bill was shown is not written back.
void settleCollectionState(const Db &db, const QString &table, const QString &invNo, BillHeader &row, TermKeeps keeps);
}  // namespace InTransaction

// The columns a changed header of the document window writes.
QStringList enteredColumns();
// The time of a first save, as inv_time holds it.
QString timeOfSave();

// One invoice1 row as the line panel holds it.
struct BillLine {
    qint64 autoId = 0;   // 0 for a line not stored yet
    QString invNo, timeBeg, proNo, proName;
    int proType = 2;     // 0 room, 1 utility, 2 goods or service
    double countBeg = 0, countEnd = 0;
    QString accessoryNo, attrib, attrib2;
    double qty = 1;
    QString unit;
    double unitPrice = 0, earn = 1;
    QString warnDate;
    double discount = 0;
    QString vStatus = QStringLiteral("0");
    double price = 0, sPrice = 0;
    int fgBill = 0;
    QString pBill;
    double taxRate = 0, tax = 0, total = 0;
    QString cutStock = QStringLiteral("0");
    double stkPost = 0;
    QString perNo, fgSend;

    static BillLine fromRecord(const QSqlRecord &row);
};

struct LineResult {
    Outcome outcome = Outcome::Done;
    DocumentTotals totals;   // the header's amounts as now stored
    qint64 autoId = 0;       // the saved line
};

// The quantity an item has for a line: its stock on hand (the item's
// carried count, plus the posted movements when it is stock-tracked), plus
// the quantity the stored line autoId already takes of the same item.
// Utility lines (proType 1) count against public, others against product.
double AvailableForLine(const Db &db, int proType, const QString &proNo, const QString &cutStock, qint64 autoId = 0,
                        const QString &lineTable = QStringLiteral("invoice1"));

// A product's carried count (pro_total) and its movements, whatever its
// cut_stock: what the counter may sell of it.
double AvailableAtCounter(const Db &db, const QString &proNo);

// Where a window keeps its lines and how it writes them. The default is the
// stay and service bills': invoice and invoice1, every line column, posted
// as a sale (stk_post 1), totals with the header's deposit.
struct LineSetup {
    QString headerTable = QStringLiteral("invoice");
    QString lineTable = QStringLiteral("invoice1");
    // The work window's lines: no line kind, times or meters; a change keeps
    // the stored earn, s_price, fg_bill and p_bill; stk_post as given; the
    // totals take no deposit.
    bool workLines = false;
    // How the line is tested against the stock on hand of a tracked item:
    // a sale may take no more than there is; a changed purchase line may
    // not take back more than there is (a new one always passes).
    // EveryProduct (the counter's): a sale may take no more than the
    // product's carried count and its movements, whatever its cut_stock.
    enum class StockCheck { None, Sale, Purchase, EveryProduct };
    StockCheck stockCheck = StockCheck::Sale;
    // What the check counts on hand: the item's carried count and its posted
    // lines (AvailableForLine), or the posted lines alone (StockMovement),
    // for every item.
    enum class OnHand { CarriedAndLines, LinesAlone };
    OnHand onHand = OnHand::CarriedAndLines;
    // Line columns the window never writes, beside those the work lines leave out.
    QStringList notWritten;
    // The header's totals from its stored lines, in place of the rule with
    // the header's own discount and deposit.
    std::function<DocumentTotals(const std::vector<TotalsLine> &lines)> totals;
    // Written into the header with every line saved.
    struct Salesperson {
        QString no, name;
    };
    std::optional<Salesperson> salesperson;
};

namespace InTransaction {
// The header's totals from its lines as stored now and its own stored
// discount and deposit (none for setup's work lines), or by setup's own
// totals rule when it has one, written into the
// header and handed back in totals. Missing when the bill is gone,
// OutOfRange when a total falls outside Money (the caller then writes
// nothing: it must not commit).
Outcome writeTotals(const Db &db, const QString &invNo, int kind, const QString &vatPricing, const LineSetup &setup,
                    DocumentTotals &totals);
}

// Stores a line of a bill of kind 1 or 2 (a new one when autoId is 0, else
// the stored line autoId, keeping its inv_no) with its net, tax and total
// under vatPricing (TYPE_VAT), posted as a sale (stk_post 1), and writes the
// header's new totals, all in one transaction. An item that is not
// "cut_stock 0" is tested by setup's stock check inside the transaction
// (a sale against AvailableForLine; a changed purchase line's new quantity
// not below its stored one less the stock on hand): NotEnoughStock writes
// nothing. Missing when the bill is gone, LineMissing when the changed
// line is; OutOfRange when an amount of the line (LineAmountsHeld) or the
// bill's new total is one Money does not hold. Throws DbError (a lock held
// too long): nothing is then written.
LineResult saveLine(const Db &db, const BillLine &line, int kind, const QString &vatPricing, const LineSetup &setup = {});

// Deletes the stored line autoId of bill invNo and writes the header's new
// totals in one transaction. LineMissing when the line is gone, OutOfRange when
// the new totals fall outside Money. Throws DbError.
LineResult deleteLine(const Db &db, const QString &invNo, qint64 autoId, int kind, const QString &vatPricing,
                      const LineSetup &setup = {});

// Marks a bill paid ("0") with its payment kind and note. Missing when the
// bill is gone. Throws DbError.
Outcome payBill(const Db &db, const QString &invNo, const QString &paymentKind, const QString &note);
// Marks a bill with lines unpaid again; NoLines leaves it as it is.
Outcome cancelPayment(const Db &db, const QString &invNo);

// --- reads

// The stored header in table (fromRecord of an empty record when there is none).
BillHeader bill(const Db &db, const QString &invNo, bool *found = nullptr, const QString &table = QStringLiteral("invoice"));
// The lines of a bill as the totals take them, in list order.
std::vector<TotalsLine> totalsLines(const Db &db, const QString &invNo, const QString &lineTable = QStringLiteral("invoice1"));
int lineCount(const Db &db, const QString &invNo);

// The active contract of a room (column names lower case; empty when there
// is none). Of two active contracts the one whose period holds today wins,
// else the newest.
QVariantMap activeContract(const Db &db, const QString &roomNo, const QDate &today);
// A sale row by name: its code, "0" when no employee has the name.
QString saleNoByName(const Db &db, const QString &saleName);
// The salesperson of a shown bill by its code as the register has it now;
// the bill's own when the code is gone.
void refreshSalesperson(const Db &db, BillHeader &header);

}  // namespace DocumentStore
