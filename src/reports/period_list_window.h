#pragma once
#include "reports/period_list_layout.h"
#include "reports/report_window.h"

class ReportTotals;

// The period list frame on the report frame: the lines of one side's
// documents dated in the period (purchases: order0/order1, kinds "3"/"4";
// sales: invoice/invoice1, kinds "1"/"2", by the VAT system), their totals
// under the list, two layouts in detail and summary mode, and the export.
// A window of the family says what it adds: header columns and conditions,
// line conditions, the order, the grid, the layouts and the export file.
class PeriodListWindow : public ReportWindow {
    Q_OBJECT
public:
    // The totals panel's amounts, in their order.
    enum Amount { BeforeTax, Discount, AfterDiscount, Vat, Net };

    QPushButton *SpeedButton3 = nullptr;   // "&ประมวลผล"
    QPushButton *SpeedButton4 = nullptr;   // "รายงาน 1"
    QPushButton *SpeedButton5 = nullptr;   // "รายงานสรุป 1"
    QPushButton *SpeedButton6 = nullptr;   // "รายงาน 2"
    QPushButton *SpeedButton7 = nullptr;   // "รายงานสรุป 2"
    QPushButton *SpeedButton8 = nullptr;   // "Export"
    QPushButton *SpeedButton1 = nullptr;   // "เ&ลิก"
    QPushButton *SpeedButton2 = nullptr;   // "เ&ลิก"
    ReportTotals *Panel_total = nullptr;

    // 0 purchases, 1 sales, fixed at the first activation.
    int side() const { return m_side; }
    // "1" detail, "2" summary: the last report button's.
    const QString &printMode() const { return m_printMode; }
    // Every column of a line l but those the row takes from its header.
    static constexpr const char *kLineColumns =
        "l.auto, l.time_beg, l.time_end, l.pro_no, l.pro_name, l.pro_type, l.count_beg, l.count_end, l.attrib,"
        " l.attrib2, l.pro_qty, l.pro_unit, l.unit_price, l.earn, l.warn_date, l.discount, l.v_status, l.price,"
        " l.s_price, l.fg_bill, l.p_bill, l.tax_rate, l.tax, l.total, l.cut_stock, l.stk_post, l.per_no, l.fg_send";

    // The calculated fields of a line row, each an empty input taken as 0:
    // tt_price (pro_qty x unit_price), total_price (price), total_rate_vat
    // (tax) and total_vat (total).
    static void addLineAmounts(ReportListModel *list);

    // What a run reads: the list, then the discounts for D.
    struct Statement {
        QString sql;
        QVariantMap params;
    };
    Statement listStatement() const;
    Statement discountStatement() const;

    // The totals of the last run (all 0 after a failed one).
    const PeriodList::Totals &totals() const { return m_totals; }

public slots:
    void SpeedButton3Click() { RunReport(); }
    void SpeedButton4Click() { previewLayout(1, QStringLiteral("1")); }
    void SpeedButton5Click() { previewLayout(1, QStringLiteral("2")); }
    void SpeedButton6Click() { previewLayout(2, QStringLiteral("1")); }
    void SpeedButton7Click() { previewLayout(2, QStringLiteral("2")); }
    void SpeedButton8Click();
    void SpeedButton1Click() { closeWindow(); }
    void SpeedButton2Click() { closeWindow(); }
    void RunReport();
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
    // The design of layout 1 or 2 in a mode; a window may add to the layout.
    virtual PeriodList::Design design(int layout, bool summary) const;
    virtual void extendLayout(PeriodList::Layout &, int /*layout*/) const {}
    virtual QString exportFile() const { return QStringLiteral("Report_Buy.csv"); }
    virtual QString exportReportName() const { return QStringLiteral("Report_Buy .."); }

    // Puts the standard controls in the window, with extra controls (or
    // nullptr) in the top row and a note (or nullptr) under the grid.
    void build(QWidget *extra, QWidget *note);
    void firstActivation() override;

private:
    QString tables(QString *lines) const;
    static QString period();
    QString kindDigit() const;
    void previewLayout(int layout, const QString &mode);
    void showTotals();

    QString m_printMode = QStringLiteral("1");
    int m_side = 1;
    PeriodList::Totals m_totals;
};
