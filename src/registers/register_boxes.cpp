#include "registers/register_boxes.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>

void setStoredText(QLineEdit *box, const QString &text)
{
    static const char *const kTypingLimit = "typingLimit";
    QVariant limit = box->property(kTypingLimit);
    if (!limit.isValid()) {
        limit = box->maxLength();
        box->setProperty(kTypingLimit, limit);
    }
    box->setMaxLength(std::max(limit.toInt(), int(text.size())));
    box->setText(text);
}

QLineEdit *makeRegisterBox(QWidget *parent, const char *name, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}
