#include "platform/thai_date_edit.h"

namespace {
constexpr int kEraOffset = 543;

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
    return QDate(y - kEraOffset, m, d);
}
}

ThaiDateEdit::ThaiDateEdit(QWidget *parent) : ThaiDateEdit(QDate::currentDate(), parent) {}

ThaiDateEdit::ThaiDateEdit(const QDate &date, QWidget *parent) : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    // Let the widget re-render its text through textFromDateTime.
    setDate(date);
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
        .arg(d.year() + kEraOffset, 4, 10, QLatin1Char('0'));
}

QDateTime ThaiDateEdit::dateTimeFromText(const QString &text) const
{
    const QDate d = parse(text);
    return QDateTime(d.isValid() ? d : date(), QTime());
}

QValidator::State ThaiDateEdit::validate(QString &input, int &) const
{
    if (parse(input).isValid())
        return QValidator::Acceptable;
    return input.size() <= 10 ? QValidator::Intermediate : QValidator::Invalid;
}
