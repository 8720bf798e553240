#pragma once
#include <QString>

class QLineEdit;

// A register box limits what is typed, but a stored value longer than that
// limit (written by a window whose box is wider, or by an import) shows whole,
// so that an edit does not cut it on save. The box's own limit returns for the
// next shorter value.
void setStoredText(QLineEdit *box, const QString &text);
