/*
 * Converts between Buddhist-era date texts, QDate, credit terms, typed numbers and amounts in Thai
 * words. A date text is cut into DateParts by splitDate and checked by validParts; the two term
 * functions then count months and years on those parts, but let QDate count days. Month lengths on
 * the parts come from DaysInThaiMonth. Typed numbers pass through NumberFromText, on which the
 * amount checks build. ThaiBahtText rounds to satang, splits the amount into millions, thousands
 * and units, and has a helper spell each group.
 */
#include "common/kelufunc.h"

#include "common/money.h"

#include "platform/prompts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// These are plain numbers, not yet a real date: 31/02/2567 can sit here until validParts has
// looked at it.
struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;   // Buddhist era
};

// The parts of a date text, or false when a part is not a number.
bool splitDate(const QString &text, DateParts &p)
{
    // The numbers are taken by position and the separators are not looked at, so 31-05-2567 splits
    // like 31/05/2567. After a false return the parts may be half filled.
    const QString t = text.trimmed();
    if (t.size() != 10)
        return false;
    bool okDay = false, okMonth = false, okYear = false;
    p.day = t.mid(0, 2).toInt(&okDay);
    p.month = t.mid(3, 2).toInt(&okMonth);
    p.year = t.mid(6, 4).trimmed().toInt(&okYear);
    return okDay && okMonth && okYear;
}

bool validParts(const DateParts &p)
{
    // 29/02/2567 passes because 2567 is a leap year, and 29/02/2566 does not. The year itself has
    // no range of its own.
    return p.month >= 1 && p.month <= 12 && p.day >= 1 && p.day <= DaysInThaiMonth(p.month, p.year);
}

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString partsText(int day, int month, int year) { return two(day) + QLatin1Char('/') + two(month) + QLatin1Char('/') + QString::number(year); }

// Leading number of a term text ("30 ว." -> 30) and its unit character.
bool parseTerm(const QString &term, int &n, QChar &unit)
{
    // The blank between number and unit is required: "30ว." gives one part and is refused.
    const QStringList parts = term.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return false;
    bool ok = false;
    n = parts[0].toInt(&ok);
    // The unit must be one character and a full stop. By now n may already be set, so callers use
    // it only after a true return.
    if (!ok || parts[1].size() != 2 || parts[1][1] != QLatin1Char('.'))
        return false;
    unit = parts[1][0];
    return true;
}

const QChar kDayUnit(0x0E27);     // ว
const QChar kMonthUnit(0x0E14);   // ด
const QChar kYearUnit(0x0E1B);    // ป

// The day of the date plays no part: 15/11/2567 plus 3 runs to month 14, which becomes month 2 of
// 2568, and the result is 28/02/2568. With n = 0 it is the end of the date's own month.
QString monthEndAfterMonths(const DateParts &p, int n)
{
    int month = p.month + n;
    int year = p.year;
    while (month > 12) {
        month -= 12;
        year += 1;
    }
    return partsText(DaysInThaiMonth(month, year), month, year);
}

// The day of the start date picks the rule. A start on the 1st ends with the month before the
// target, days 2 to 27 end one day earlier in the target month (15/01/2567 for one month gives
// 14/02/2567), and later days are fitted to the target month's length.
QString termEndAfterMonths(const DateParts &p, int n)
{
    int month = p.month + n;
    int year = p.year;
    while (month > 12) {
        month -= 12;
        year += 1;
    }
    const int last = DaysInThaiMonth(month, year);
    int day;
    if (p.day == 1) {
        // The term ends the day before the same date of the target month.
        int prevMonth = month - 1;
        // A target month of January steps back into the old year: 01/12/2567 for one month reaches
        // 1/2568 and ends on 31/12/2567.
        int prevYear = year;
        if (prevMonth < 1) {
            prevMonth = 12;
            prevYear -= 1;
        }
        return partsText(DaysInThaiMonth(prevMonth, prevYear), prevMonth, prevYear);
    } else if (p.day <= 27) {
        day = p.day - 1;
    } else if (p.day == 28) {
        day = last;
    } else {
        // Days 29 to 31 are cut to the month's length, so 31/01/2567 for one month gives
        // 29/02/2567.
        day = std::min(p.day, last);
    }
    return partsText(day, month, year);
}

QString termEndAfterYears(const DateParts &p, int n)
{
    // A start on 1 January ends with the last full year: 01/01/2567 for one year gives 31/12/2567.
    if (p.day == 1 && p.month == 1)
        return partsText(31, 12, p.year + n - 1);
    const int year = p.year + n;
    int day = p.day;
    // 29 February has no counterpart in a common year, so 29/02/2567 for one year gives
    // 28/02/2568.
    if (p.month == 2 && day == 29 && DaysInThaiMonth(2, year) == 28)
        day = 28;
    return partsText(day, p.month, year);
}

// Indexed by the digit itself. Entry 0 adds no word, which lets the helpers below append a zero
// digit without testing for it.
const QString kDigitWords[10] = {
    QString(),
    QStringLiteral("หนึ่ง"), QStringLiteral("สอง"), QStringLiteral("สาม"), QStringLiteral("สี่"), QStringLiteral("ห้า"),
    QStringLiteral("หก"), QStringLiteral("เจ็ด"), QStringLiteral("แปด"), QStringLiteral("เก้า"),
};

// Ten and twenty have their own forms, and a final one after a ten is เอ็ด: 21 gives ยี่สิบเอ็ด,
// while 1 alone gives หนึ่ง.
QString numberWords(int n)   // 0 to 99
{
    if (n < 10)
        return kDigitWords[n];
    const int tens = n / 10;
    const int unit = n % 10;
    QString word;
    if (tens == 1)
        word = QStringLiteral("สิบ");
    else if (tens == 2)
        word = QStringLiteral("ยี่สิบ");
    else
        word = kDigitWords[tens] + QStringLiteral("สิบ");
    if (unit == 1)
        word += QStringLiteral("เอ็ด");
    else
        word += kDigitWords[unit];
    return word;
}

// The word เอ็ด comes only after a ten, so 101 gives หนึ่งร้อยหนึ่ง and 111 gives
// หนึ่งร้อยสิบเอ็ด.
QString hundredsText(int abc)   // 0 to 999
{
    QString s;
    const int a = abc / 100;
    const int bc = abc % 100;
    if (a != 0)
        s = kDigitWords[a] + QStringLiteral("ร้อย");
    s += bc < 10 ? kDigitWords[bc] : numberWords(bc);
    return s;
}

// Each digit carries its own place word, so 250 gives สองแสนห้าหมื่น and no closing word for
// thousand is added.
QString thousandsText(int def)   // 0 to 999, the thousands group
{
    QString s;
    const int d = def / 100, e = (def / 10) % 10, f = def % 10;
    if (d != 0)
        s += kDigitWords[d] + QStringLiteral("แสน");
    if (e != 0)
        s += kDigitWords[e] + QStringLiteral("หมื่น");
    if (f != 0)
        s += kDigitWords[f] + QStringLiteral("พัน");
    return s;
}

// A whole number of millions in words. Below a thousand this is the
// three-digit group as it has always been spelled; larger counts (a billion
// baht and more) are spelled like a whole amount before the word for million.
QString millionsText(qint64 m)
{
    if (m < 1000)
        return hundredsText(static_cast<int>(m));
    QString s;
    // Each recursion divides by a million, so it ends soon. A count of 1,500 skips it and gives
    // หนึ่งพันห้าร้อย from the two lines below.
    if (m >= 1000000)
        s = millionsText(m / 1000000) + QStringLiteral("ล้าน");
    s += thousandsText(static_cast<int>((m / 1000) % 1000));
    s += hundredsText(static_cast<int>(m % 1000));
    return s;
}

} // namespace

QDate ZeroDate() { return QDate(1899, 12, 30); }

int DaysInThaiMonth(int month, int thaiYear)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // This keeps the table index in range; a bad month has 0 days, so no day can be valid in it.
    if (month < 1 || month > 12)
        return 0;
    // 2567 - 543 is 2024, which divides by 4, so its February has 29 days.
    if (month == 2 && (thaiYear - 543) % 4 == 0)
        return 29;
    return lengths[month - 1];
}

// One zero is added whatever the length, so the result has 8 characters only when the text had 7.
QString PadTimeText(const QString &time) { return time.size() != 8 ? QLatin1Char('0') + time : time; }

bool ZeroPadLeft(const QString &text, int width, QString &result)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    result = t.rightJustified(width, QLatin1Char('0'));
    return true;
}

QString ZeroPadLeft(const QString &text, int width)
{
    QString result;
    ZeroPadLeft(text, width, result);
    return result;
}

QString ThaiDateText(const QDate &date)
{
    if (!date.isValid() || date == ZeroDate())
        return QStringLiteral("  /  /    ");
    // The year is moved to the Buddhist era here, 2024 to 2567; ThaiTextToDate takes the 543 off
    // again.
    return partsText(date.day(), date.month(), date.year() + 543);
}

QDate ThaiTextToDate(const QString &text)
{
    // A text of the wrong length gets its own "incomplete" message; the blank date that
    // ThaiDateText writes ends up here too.
    if (text.trimmed().size() != 10) {
        prompts().info(QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ"));
        return ZeroDate();
    }
    DateParts p;
    QDate date;
    if (splitDate(text, p))
        date = QDate(p.year - 543, p.month, p.day);
    // The date stays invalid both when the text does not split and when QDate refuses the day, so
    // one message serves both cases.
    if (!date.isValid()) {
        prompts().info(QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที"));
        return ZeroDate();
    }
    return date;
}

// Shows no message, so a caller can test a text here before ThaiTextToDate would prompt.
bool IsThaiDate(const QString &text)
{
    DateParts p;
    return splitDate(text, p) && validParts(p);
}

bool NumberFromText(const QString &text, double &value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    ok = ok && std::isfinite(v);
    value = ok ? v : 0.0;
    return ok;
}

bool ContainsControlCharacters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

void ShowNumberRefused() { prompts().info(QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")); }

bool IsNumberText(const QString &text)
{
    double unused = 0;
    const bool ok = NumberFromText(text, unused);
    if (!ok)
        ShowNumberRefused();
    return ok;
}

bool AmountFromText(const QString &text, double &value)
{
    const bool ok = NumberFromText(text, value) && Money::holds(value);
    // NumberFromText has already stored a finite number that Money cannot hold, so the value is
    // cleared again here.
    if (!ok)
        value = 0.0;
    return ok;
}

bool IsAmountText(const QString &text)
{
    double unused = 0;
    const bool ok = AmountFromText(text, unused);
    if (!ok)
        ShowNumberRefused();
    return ok;
}

bool CreditDueDate(const QString &docDate, const QString &term, QString &result)
{
    DateParts p;
    if (!splitDate(docDate, p) || !validParts(p))
        return false;
    int n = 0;
    QChar unit;
    // Rebuilt from the numbers, so the result has slashes and two-digit days and months whatever
    // the input looked like.
    const QString start = partsText(p.day, p.month, p.year);
    if (!parseTerm(term, n, unit)) {
        // A term that cannot be read, or is not among those listed below, makes the document date
        // itself the due date.
        result = start;
    } else if (unit == kDayUnit && (n == 3 || n == 7 || n == 15 || n == 30 || n == 45 || n == 60 || n == 90 || n == 120)) {
        // 31/05/2567 with 30 days gives 30/06/2567.
        result = ThaiDateText(QDate(p.year - 543, p.month, p.day).addDays(n));
    } else if (unit == kMonthUnit && n >= 0 && n <= 6) {
        result = monthEndAfterMonths(p, n);
    } else {
        result = start;
    }
    return true;
}

bool TermEndDate(const QString &startDate, const QString &term, QString &result)
{
    DateParts p;
    if (!splitDate(startDate, p) || !validParts(p))
        return false;
    int n = 0;
    QChar unit;
    const QString start = partsText(p.day, p.month, p.year);
    if (!parseTerm(term, n, unit)) {
        result = start;
    } else if (unit == kDayUnit && (n == 3 || n == 7 || n == 15 || n == 30 || n == 45 || n == 60 || n == 90 || n == 120 || n == 180)) {
        // The start day is counted, hence n - 1: 01/06/2567 for 30 days ends on 30/06/2567.
        result = ThaiDateText(QDate(p.year - 543, p.month, p.day).addDays(n - 1));
    } else if (unit == kMonthUnit && n >= 1 && n <= 6) {
        result = termEndAfterMonths(p, n);
    } else if (unit == kYearUnit && n >= 1 && n <= 3) {
        result = termEndAfterYears(p, n);
    } else {
        result = start;
    }
    return true;
}

QString MonthEndText(int month, int thaiYear) { return partsText(DaysInThaiMonth(month, thaiYear), month, thaiYear); }

QString MonthStartText(int month, int thaiYear) { return QStringLiteral("01/") + two(month) + QLatin1Char('/') + QString::number(thaiYear); }

QString ThaiBahtText(const QString &amountText)
{
    double amount = 0;
    // Unlike the Is... checks, this shows no message; the caller has to catch the exception.
    if (!NumberFromText(amountText, amount))
        throw std::invalid_argument("not a number");
    return ThaiBahtText(amount);
}

QString ThaiBahtText(double amount)
{
    // Rounded to satang through its two-decimal text, as the printed amount is.
    const QString fixed = QString::number(amount, 'f', 2);
    // The product can fall just short of a whole number (1.15 * 100 is 114.99999999999999), so it
    // is rounded, not cut.
    const qint64 cents = std::llround(fixed.toDouble() * 100.0);
    // Amounts that round to 0.00 and negative amounts both take the words for zero.
    if (cents <= 0)
        return QStringLiteral("ศูนย์บาทถ้วน");
    const qint64 whole = cents / 100;
    const int satang = static_cast<int>(cents % 100);
    // 1,250,021.50 splits into 1 million, 250 thousands, 21 units and 50 satang.
    const qint64 millions = whole / 1000000;
    const int thousandsGroup = static_cast<int>((whole / 1000) % 1000);
    const int unitsGroup = static_cast<int>(whole % 1000);

    const QString millionsPart = millions > 0 ? millionsText(millions) + QStringLiteral("ล้าน") : QString();
    const QString thousandsPart = thousandsGroup != 0 ? thousandsText(thousandsGroup) : QString();
    QString bahtPart = (unitsGroup != 0 ? hundredsText(unitsGroup) : QString()) + QStringLiteral("บาท");
    if (satang == 0)
        bahtPart += QStringLiteral("ถ้วน");
    else
        bahtPart += QLatin1Char(' ') + numberWords(satang) + QStringLiteral("สตางค์ ");

    QString result = millionsPart;
    if (!thousandsPart.isEmpty())
        result += QLatin1Char(' ') + thousandsPart;
    // The blank is added even when no group stands before it, so an amount under a thousand baht
    // begins with a blank.
    result += QLatin1Char(' ') + bahtPart;
    return result;
}
