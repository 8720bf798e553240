#include "platform/thai_date_edit.h"

#include "platform/thai_calendar.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLineEdit>

namespace {

// Day, month and year as typed so far: up to 2, 2 and 4 digits between two
// slashes. Whole when every part has all its digits and the day and month
// are in their ranges, whether or not that day exists in that month: the
// box then moves on to the next part, and only a date that exists is taken.
QValidator::State shape(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() > 3)
        return QValidator::Invalid;
    static constexpr int kDigits[] = {2, 2, 4};
    static constexpr int kMost[] = {31, 12, 9999};
    bool whole = parts.size() == 3;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part.size() > kDigits[i])
            return QValidator::Invalid;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QValidator::Invalid;
        }
        if (part.toInt() > kMost[i])
            return QValidator::Invalid;
        if (part.size() < kDigits[i] || (i < 2 && part.toInt() == 0))
            whole = false;
    }
    return whole ? QValidator::Acceptable : QValidator::Intermediate;
}

QDate parse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 10 || t[2] != QLatin1Char('/') || t[5] != QLatin1Char('/'))
        return {};
    bool okD = false, okM = false, okY = false;
    const int d = t.mid(0, 2).toInt(&okD);
    const int m = t.mid(3, 2).toInt(&okM);
    const int y = t.mid(6, 4).toInt(&okY);
    if (!okD || !okM || !okY)
        return {};
    return QDate(y - kBuddhistEraOffset, m, d);
}
}

ThaiDateEdit::ThaiDateEdit(QWidget *parent) : ThaiDateEdit(QDate::currentDate(), parent) {}

ThaiDateEdit::ThaiDateEdit(const QDate &date, QWidget *parent) : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setCalendarWidget(new ThaiCalendar(this));
    // Let the widget re-render its text through textFromDateTime.
    setDate(date);
    // The calendar drops down in a pop-up window of its own, whose hiding is
    // the one sign of its closing; the box's text takes the double click.
    if (QCalendarWidget *calendar = calendarWidget())
        calendar->window()->installEventFilter(this);
    if (QLineEdit *box = lineEdit())
        box->installEventFilter(this);
}

bool ThaiDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && calendarWidget() && watched == calendarWidget()->window()
        && watched != window())
        emit calendarClosed();
    else if (event->type() == QEvent::MouseButtonDblClick && watched == lineEdit())
        emit doubleClicked();
    else if (event->type() == QEvent::MouseButtonRelease && watched == lineEdit())
        emit clicked();
    return QDateEdit::eventFilter(watched, event);
}

QString ThaiDateEdit::thaiText() const { return textFromDateTime(QDateTime(date(), QTime())); }

bool ThaiDateEdit::setThaiText(const QString &text)
{
    const QDate d = parse(text);
    if (!d.isValid())
        return false;
    setDate(d);
    return true;
}

QString ThaiDateEdit::textFromDateTime(const QDateTime &dateTime) const
{
    const QDate d = dateTime.date();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year() + kBuddhistEraOffset, 4, 10, QLatin1Char('0'));
}

QDateTime ThaiDateEdit::dateTimeFromText(const QString &text) const
{
    // A date that does not exist, or lies outside the box's range, is not
    // taken: the box keeps its date and shows it again when left.
    const QDate d = parse(text);
    const bool taken = d.isValid() && d >= minimumDate() && d <= maximumDate();
    return QDateTime(taken ? d : date(), QTime());
}

QValidator::State ThaiDateEdit::validate(QString &input, int &) const
{
    return shape(input);
}

void ThaiDateEdit::fixup(QString &) const {}
