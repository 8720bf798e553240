#pragma once
#include <QString>
#include <QStringList>

// The sixteen credit-term texts kept with customers, suppliers and contracts,
// in the order the choice lists show them ("สด" first).
const QStringList &CreditTermTexts();
// True when text is exactly one of them.
bool IsCreditTerm(const QString &text);
// The term of a bill paid on the spot, "สด", and whether text is it.
const QString &CashTerm();
bool IsCashTerm(const QString &text);
