#pragma once
#include <QString>
#include <QVariant>

class QLineEdit;
class QWidget;

// A register box: a line edit under its component name that takes at most
// maxLength characters typed (no limit for 0).
QLineEdit *makeRegisterBox(QWidget *parent, const char *name, int maxLength = 0);

// Every box that shows a stored value is filled through these. A box limit
// limits what is typed, but a stored value longer than that limit (written by
// a window whose box is wider, or by an import) shows whole, so that an edit
// does not cut it on save. The box's own limit returns for the next shorter
// value, an empty one included.
void setStoredText(QLineEdit *box, const QString &text);

// The shortest text that reads back as the same double, so that a number
// shown for editing is stored unchanged when its box is left alone; a NULL
// shows as nullText.
QString storedNumberText(const QVariant &value, const QString &nullText = QString());
void setStoredNumber(QLineEdit *box, const QVariant &value, const QString &nullText = QString());
