/*
 * Builds the row of total labels and fills it from a stored bill or from freshly worked totals,
 * both by way of showAmounts so that the figures are formatted alike. buildTotalsPanel has to run
 * first, since the other methods use the label pointers it sets.
 */
#include "documents/totals_panel.h"

#include "documents/tmobile_parts.h"

#include <QHBoxLayout>

using namespace MobileParts;

QWidget *TotalsPanel::buildTotalsPanel(QWidget *page)
{
    // page becomes the Qt parent and so deletes the row with itself.
    grandTotalPanel = new QWidget(page);
    grandTotalPanel->setObjectName(QStringLiteral("grandTotalPanel"));
    auto *row = new QHBoxLayout(grandTotalPanel);
    Label55 = makeLabel(QStringLiteral("0.00"), QStringLiteral("Label55"), grandTotalPanel);
    discountTotalCaption = makeLabel(QStringLiteral("ลดรวม"), QStringLiteral("discountTotalCaption"), grandTotalPanel);
    Label19 = makeLabel(QStringLiteral("0.00"), QStringLiteral("Label19"), grandTotalPanel);
    taxCaption = makeLabel(QStringLiteral("ภาษี"), QStringLiteral("taxCaption"), grandTotalPanel);
    Label16 = makeLabel(QStringLiteral("0.00"), QStringLiteral("Label16"), grandTotalPanel);
    taxUnit = makeLabel(QStringLiteral("บาท"), QStringLiteral("taxUnit"), grandTotalPanel);
    Panel3 = makeLabel(QStringLiteral("0.00"), QStringLiteral("Panel3"), grandTotalPanel);
    // The leading stretch pushes the labels to the right end of the row.
    row->addStretch();
    row->addWidget(makeLabel(QStringLiteral("รวม"), QString(), grandTotalPanel));
    for (QWidget *w : std::initializer_list<QWidget *>{Label55, discountTotalCaption, Label19, taxCaption, Label16, taxUnit})
        row->addWidget(w);
    row->addWidget(makeLabel(QStringLiteral("รวมสุทธิ"), QString(), grandTotalPanel));
    row->addWidget(Panel3);
    return grandTotalPanel;
}

void TotalsPanel::showAmounts(double total, double discount, double tax, double sumTotal)
{
    // amountText groups thousands and keeps two decimals, so 1234.5 shows as 1,234.50.
    Label55->setText(amountText(total));
    Label19->setText(amountText(discount));
    Label16->setText(amountText(tax));
    Panel3->setText(amountText(sumTotal));
}

void TotalsPanel::showAmountsOf(const DocumentStore::BillHeader &stored)
{
    showAmounts(stored.total, stored.discount, stored.tax, stored.sumTotal);
}

void TotalsPanel::showAmountsOf(const DocumentTotals &worked)
{
    showAmounts(worked.total, worked.discount, worked.tax, worked.sumTotal);
}

void TotalsPanel::clearAmounts()
{
    // Leaves the figures blank rather than 0.00; the captions stay.
    for (QLabel *l : {Label19, Label55, Label16, Panel3})
        l->clear();
}

void TotalsPanel::showDiscountTotal(bool shown)
{
    // Caption and figure go together. A hidden Label19 still takes new amounts, so it is up to
    // date when shown again.
    discountTotalCaption->setVisible(shown);
    Label19->setVisible(shown);
}

void TotalsPanel::showTaxTotal(bool shown)
{
    for (QLabel *l : {taxCaption, Label16, taxUnit})
        l->setVisible(shown);
}
