#pragma once
#include "reports/income_window.h"

#include <QLabel>

// All income: every line of the paid bills, with the way each was paid.
class Trep_sale_all : public IncomeWindow {
    Q_OBJECT
public:
    explicit Trep_sale_all(QWidget *parent = nullptr);

    QLabel *Label_note = nullptr;   // the payment codes

    // "เงินสด", "เงินโอน", "บัตรเครดิต" for "0", "1", "2"; else empty.
    static QString PaymentKindText(const QString &kind);
    // Before each group footer of layout 1: the footer row's payment as text.
    static void PageFooterBand1BeforePrint(report::Band &band, report::Context &context);

protected:
    QList<ReportListColumn> gridColumns() const override;
    QString headerColumns() const override;
    PeriodList::Design design(int layout, bool summary) const override;
    void extendLayout(PeriodList::Layout &layout, int number) const override;
};
