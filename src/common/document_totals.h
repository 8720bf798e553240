#pragma once
#include <QString>
#include <vector>

// One line of a document as the totals see it (invoice1 and its purchase
// twins): quantity, unit price, discount percent and tax rate percent.
struct TotalsLine {
    double qty = 0;
    double unitPrice = 0;
    double discountPercent = 0;
    double taxRate = 0;
};

// The four amounts of a document header. Nothing is rounded: the stored
// header keeps the exact figures and only the display formats them.
struct DocumentTotals {
    double total = 0;
    double discount = 0;
    double tax = 0;
    double sumTotal = 0;

    // Kinds 2, 4, 6 and 8 carry VAT; the odd kinds take the header discount
    // and the deposit instead. vatPricing is TYPE_VAT: "0" prices exclude
    // VAT, "1" include it, anything else counts no tax.
    static DocumentTotals compute(const std::vector<TotalsLine> &lines, int kind, const QString &vatPricing,
                                  double headerDiscount, double headerDeposit);

    // True when all four amounts are finite and within what Money holds:
    // a bill whose total falls outside is never stored.
    bool held() const;
};

// gross less the line's discount percent (a percent of 0 or below takes nothing off)
double LineNet(const TotalsLine &line);

// The VAT part of a line under the VAT pricing setting
double LineTax(const TotalsLine &line, const QString &vatPricing);

bool KindCarriesVat(int kind);

// True when a line's typed values (quantity, unit price, discount percent,
// rate) and the amounts worked out of them (gross, net, tax, total) are all
// finite and within what Money holds.
bool LineAmountsHeld(const TotalsLine &line, int kind, const QString &vatPricing);
