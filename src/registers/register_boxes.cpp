#include "registers/register_boxes.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>

namespace {
const char *const kTypingLimit = "typingLimit";

// The limit a box was made with. A box raised over it for a longer stored
// value takes it back once its text fits again (cleared, or cut short by the
// user), whichever way that text came.
int typingLimit(QLineEdit *box)
{
    const QVariant stored = box->property(kTypingLimit);
    if (stored.isValid())
        return stored.toInt();
    const int limit = box->maxLength();
    box->setProperty(kTypingLimit, limit);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, limit](const QString &text) {
        if (box->maxLength() > limit && text.size() <= limit) {
            const int cursor = box->cursorPosition();
            box->setMaxLength(limit);
            box->setCursorPosition(cursor);
        }
    });
    return limit;
}
}

void setStoredText(QLineEdit *box, const QString &text)
{
    box->setMaxLength(std::max(typingLimit(box), int(text.size())));
    box->setText(text);
}

QString storedNumberText(const QVariant &value, const QString &nullText)
{
    if (value.isNull())
        return nullText;
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

void setStoredNumber(QLineEdit *box, const QVariant &value, const QString &nullText)
{
    setStoredText(box, storedNumberText(value, nullText));
}

QLineEdit *makeRegisterBox(QWidget *parent, const char *name, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    typingLimit(e);
    return e;
}
