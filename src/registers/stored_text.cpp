/*
 * Remembers a box's first length limit in a dynamic property and sets the limit afresh before each
 * text, since setText() truncates.
 */
#include "registers/stored_text.h"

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
