#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>

class Db;
class QRandomGenerator;
class QSqlQuery;

// Document numbers: an 11-character text made of the kind's five-character
// head (four-character prefix and the kind digit) and a six-digit counter.
// The last number issued for each of the eight kinds is kept in the one row
// of `que`, keyed by QUE_SRV_N = "0".
namespace DocumentNumbers {

constexpr int kKindCount = 8;
constexpr int kHeadLength = 5;
constexpr int kCounterLength = 6;

// The counter of a kind that has no number yet: an empty text, never NULL,
// so that readers comparing it with '' find it.
inline const QString kNoNumber = QStringLiteral("");

// PREFIX1 to PREFIX4 of the settings record, for kinds 1 to 4.
using Prefixes = std::array<QString, 4>;
Prefixes readPrefixes(const Db &db);   // throws DbError

struct KindInfo {
    int kind;
    QString headerTable;     // "invoice", "order0", "tmpord", "quotation"
    QString counterColumn;   // the column of `que`, e.g. "QUE_INV_N"
    QString fixedPrefix;     // "TORD" / "TQUO"; empty where a prefix setting applies
    QString caption;         // as the number maintenance window labels the kind
};
// Kind 1 to 8; any other value is a programming error (asserts, gives kind 1).
const KindInfo &kindInfo(int kind);

// The head of a kind: its prefix followed by the kind digit.
QString headOf(int kind, const Prefixes &prefixes);

// The documents of one head, selected as a range of the `inv_no` index
// rather than through a function of the column, so that a list by head
// reads the head's rows only: the condition over `column` (no user text
// reaches it) with the values ":head" and ":headEnd" of headValues. It
// selects exactly the rows whose first five characters are the head.
QString headCondition(const QString &column = QStringLiteral("inv_no"));
QVariantMap headValues(const QString &head);
// The same values bound on a prepared query.
void bindHead(QSqlQuery &query, const QString &head);

// "TEMP" followed by a random whole number from 0 to 999998: what a new
// document shows until its first save gives it a real number.
QString tempNumber(QRandomGenerator &random);

// The stored last number of a kind, as text (empty when there is none).
// Throws DbError.
QString readCounter(const Db &db, int kind);

// True when a stored counter does not belong to head (none given yet, or
// the prefix changed since), so the first number has to be asked for.
bool needsFirstNumber(const QString &stored, const QString &head);

struct NewNumber {
    QString number;            // the number built (may be invalid)
    bool valid = false;        // may be used for a new document
    bool firstNumber = false;  // built from a typed first number
    QString lastCounterText;   // the counter part of the stored number
    QString firstNumberText;   // the typed first number
};

// The number after a stored one of the same head. Invalid when the counter
// part is not six digits, or when it would pass 999999 (the number must
// keep its 11 characters).
NewNumber nextAfter(const QString &stored);

// The messages a typed first number earns, in the order they are shown;
// none for a valid one.
QStringList firstNumberProblems(const QString &answer);
// The number made of head and a typed first number, exactly as typed.
NewNumber fromFirstNumber(const QString &head, const QString &answer);

// The whole rule for a new number of a kind: reads the counter, asks for
// the first number when needed ("000001" when the box is cancelled) and
// shows the refusal messages. Runs outside any transaction, since it may
// show boxes. Never throws: a database error shows the failure message.
NewNumber takeNewNumber(const Db &db, int kind, const Prefixes &prefixes);

// Writes the number back as the kind's last number. Runs inside the
// document save's transaction. Throws DbError; false when no counters row
// was found.
bool writeCounter(const Db &db, int kind, const QString &number);

// The highest stored number of each kind whose first five characters are
// the kind's head (empty when none), written into the counters row with the
// row key put back to "0"; a missing counters row is inserted. Runs inside
// the caller's transaction. Returns the eight values by kind. Throws DbError.
std::array<QString, kKindCount> rebuildCountersIn(const Db &db, const Prefixes &prefixes);
// The same in a transaction of its own, so that a number taken by another
// workstation meanwhile is either counted or waits. Throws DbError.
std::array<QString, kKindCount> rebuildCounters(const Db &db, const Prefixes &prefixes);

}  // namespace DocumentNumbers
