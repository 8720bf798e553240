/*
 * Holds the fixed list of credit terms and tests texts against it by exact match; the cash term is
 * the first entry, so the list's order matters.
 */
#include "common/credit_terms.h"

const QStringList &CreditTermTexts()
{
    // Static, because callers receive references to the list and its first entry.
    static const QStringList terms{
        QStringLiteral("สด"),     QStringLiteral("3 ว."),   QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
        QStringLiteral("30 ว."),  QStringLiteral("45 ว."),  QStringLiteral("60 ว."), QStringLiteral("90 ว."),
        QStringLiteral("120 ว."), QStringLiteral("0 ด."),   QStringLiteral("1 ด."),  QStringLiteral("2 ด."),
        QStringLiteral("3 ด."),   QStringLiteral("4 ด."),   QStringLiteral("5 ด."),  QStringLiteral("6 ด."),
    };
    return terms;
}

bool IsCreditTerm(const QString &text) { return CreditTermTexts().contains(text); }

const QString &CashTerm() { return CreditTermTexts().first(); }

bool IsCashTerm(const QString &text) { return text == CashTerm(); }
