/*
 * Works out line and header amounts in plain doubles. compute sums LineNet and, for kinds with
 * VAT, LineTax over the lines; the held checks are separate, so callers run them before storing.
 */
#include "common/document_totals.h"

#include "common/money.h"

bool KindCarriesVat(int kind)
{
    return kind % 2 == 0;
}

double LineNet(const TotalsLine &line)
{
    const double gross = line.qty * line.unitPrice;
    const double off = line.discountPercent > 0 ? gross * line.discountPercent / 100 : 0;
    return gross - off;
}

double LineTax(const TotalsLine &line, const QString &vatPricing)
{
    // Written as a negation so that a NaN rate also ends here.
    if (!(line.taxRate > 0))
        return 0;
    const double net = LineNet(line);
    if (vatPricing == QLatin1String("0"))
        return net * line.taxRate / 100;
    // A net of 107 at 7 percent holds 107 - 107 / 1.07 = 7 of tax; with prices excluding VAT, 100
    // gives 7.
    if (vatPricing == QLatin1String("1"))
        return net - net / ((line.taxRate + 100) / 100);
    return 0;
}

DocumentTotals DocumentTotals::compute(const std::vector<TotalsLine> &lines, int kind, const QString &vatPricing,
                                       double headerDiscount, double headerDeposit)
{
    DocumentTotals t;
    const bool vat = KindCarriesVat(kind);
    for (const TotalsLine &line : lines) {
        t.total += LineNet(line);
        if (vat)
            t.tax += LineTax(line, vatPricing);
    }
    if (vat) {
        // The lines summed to 107 with the tax inside; total drops to 100 and sumTotal returns to
        // 107.
        if (vatPricing == QLatin1String("1"))
            t.total -= t.tax;
        t.sumTotal = t.total + t.tax;
    } else {
        t.discount = headerDiscount + headerDeposit;
        t.sumTotal = t.total - t.discount;
    }
    return t;
}

bool DocumentTotals::held() const
{
    return Money::holds(total) && Money::holds(discount) && Money::holds(tax) && Money::holds(sumTotal);
}

bool LineAmountsHeld(const TotalsLine &line, int kind, const QString &vatPricing)
{
    const double net = LineNet(line);
    const double tax = KindCarriesVat(kind) ? LineTax(line, vatPricing) : 0;
    // Gross is tested beside net because a 100 percent discount would hide a huge gross behind a
    // net of 0.
    for (const double v : {line.qty, line.unitPrice, line.discountPercent, line.taxRate, line.qty * line.unitPrice, net, tax,
                           net + tax}) {
        if (!Money::holds(v))
            return false;
    }
    return true;
}
