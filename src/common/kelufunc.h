#pragma once
#include <QDate>
#include <QString>

// The forms in which the program writes dates, times, counters and amounts.
// Date texts are "dd/mm/yyyy" with the Buddhist-era year (Gregorian + 543).

// The date the program stores for "no date".
QDate ZeroDate();

// One "0" in front when the text is not 8 characters (9:05:03 -> 09:05:03).
QString PadTimeText(const QString &time);
// The trimmed text with zeros in front up to width; a longer text is kept.
// An empty trimmed text leaves result unchanged (returns false).
bool ZeroPadLeft(const QString &text, int width, QString &result);
// The padded text, or an empty text for an empty one.
QString ZeroPadLeft(const QString &text, int width);

// "dd/mm/yyyy" (Buddhist era); the zero date or an invalid one gives "  /  /    ".
QString ThaiDateText(const QDate &date);
// The date of a date text; shows a message and gives ZeroDate() on a bad text.
QDate ThaiTextToDate(const QString &text);
// True when text is a valid date text (never throws).
bool IsThaiDate(const QString &text);
// The trimmed text as a finite decimal number; false (value 0) for
// an empty text, letters, "nan" and "inf": a stored NaN would read back as
// NULL, an infinite amount as no amount at all.
bool NumberFromText(const QString &text, double &value);
// True when text holds a control character (NUL, a line break, a tab...):
// a code holding one cannot be typed again to find its row.
bool ContainsControlCharacters(const QString &text);
// True when text is a finite decimal number; otherwise shows "ตัวเลข...ไม่ถูกต้อง ".
bool IsNumberText(const QString &text);
// NumberFromText of a value Money holds (Money::holds): false (value 0)
// for 1e308 as for "nan".
bool AmountFromText(const QString &text, double &value);
// IsNumberText of an amount: a number Money does not hold gets the same
// message.
bool IsAmountText(const QString &text);
// The message IsNumberText shows, for a computed amount refused later.
void ShowNumberRefused();

// Due date of a document date under a credit term. An empty or invalid
// document date leaves result unchanged (returns false).
bool CreditDueDate(const QString &docDate, const QString &term, QString &result);
// End date of a term that starts on startDate (the start day counts as the
// first day). An invalid start date leaves result unchanged (returns false).
bool TermEndDate(const QString &startDate, const QString &term, QString &result);

// The month's last day, and "01/mm/yyyy", for a month 1 to 12 of a Buddhist year.
QString MonthEndText(int month, int thaiYear);
QString MonthStartText(int month, int thaiYear);

// The amount in Thai words as printed on documents. Throws
// std::invalid_argument when the text is not a number.
QString ThaiBahtText(const QString &amountText);
QString ThaiBahtText(double amount);

// Days in a month under the Buddhist-era leap rule (no century rule).
int DaysInThaiMonth(int month, int thaiYear);
