#pragma once
#include <QString>

class QLineEdit;
class QWidget;

// A register box: a line edit under its component name that takes at most
// maxLength characters typed (no limit for 0).
QLineEdit *makeRegisterBox(QWidget *parent, const char *name, int maxLength = 0);

// A register box limits what is typed, but a stored value longer than that
// limit (written by a window whose box is wider, or by an import) shows whole,
// so that an edit does not cut it on save. The box's own limit returns for the
// next shorter value.
void setStoredText(QLineEdit *box, const QString &text);
