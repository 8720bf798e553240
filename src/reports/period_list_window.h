#pragma once
#include "reports/period_window.h"

// The period list frame: the lines of one side's documents dated in the
// period (purchases: order0/order1, kinds "3"/"4"; sales: invoice/invoice1,
// kinds "1"/"2", by the VAT system), the period totals under the list, two
// layouts in detail and summary mode, and the export. A window of the
// family says what it adds: header columns and conditions, line
// conditions, the order, the grid, the layouts and the export file.
class PeriodListWindow : public PeriodWindow {
    Q_OBJECT
public:
    // The totals panel's amounts, in their order.
    enum Amount { BeforeTax, Discount, AfterDiscount, Vat, Net };

    QPushButton *SpeedButton8 = nullptr;   // "Export"

    // 0 purchases, 1 sales, fixed at the first activation.
    int side() const { return m_side; }

    // What a run reads: the list, then the discounts for D.
    using Statement = ReportQuery;
    Statement listStatement() const;
    Statement discountStatement() const;

    // The totals of the last run (all 0 after a failed one).
    const PeriodList::Totals &totals() const { return m_totals; }

public slots:
    void SpeedButton8Click();
    void RunReport() override;
    void ApplyVatLayout();

protected:
    // handOverValue: the side's value set by the opener; none: the sales side.
    PeriodListWindow(QString AppState::*handOverValue, QWidget *parent);

    // The window's title; by default the side's caption.
    virtual QString title() const;
    // The party column's caption.
    QString partyCaption() const;
    // The grid's columns, calculated fields included.
    virtual QList<ReportListColumn> gridColumns() const;
    // Header columns the list selects besides inv_no, inv_date, cust_no and
    // cust_disc (", h.accessory_no").
    virtual QString headerColumns() const { return {}; }
    // Conditions on the header h and on the line l ("AND ..."), with their
    // values; the header's also narrow the discount query.
    virtual QString headerConditions(QVariantMap &params) const;
    virtual QString lineConditions(QVariantMap &) const { return {}; }
    virtual QString order() const { return QStringLiteral("h.inv_no, l.auto"); }
    // The discount query takes only the bills that have a listed line.
    virtual bool discountOfListedBills() const { return false; }
    // The first printed column and, in summary mode, the bill's first key
    // in the group footer: {field, caption}.
    virtual QPair<QString, QString> firstColumn() const
    {
        return {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ")};
    }
    PeriodList::Design design(int layout, bool summary) const override;
    virtual QString exportFile() const { return QStringLiteral("Report_Buy.csv"); }
    virtual QString exportReportName() const { return QStringLiteral("Report_Buy .."); }

    // Makes and lays out the controls, with the window's own (or nullptr)
    // beside the period and a note (or nullptr) under the grid. The
    // window's constructor calls it.
    void build(QWidget *extra, QWidget *note);
    void firstActivation() override;

private:
    QString tables(QString *lines) const;
    QString kindDigit() const;
    void showTotals();

    int m_side = 1;
    PeriodList::Totals m_totals;
};
