#pragma once
#include "reports/period_list_layout.h"
#include "reports/report_window.h"

#include <QPair>

class ReportTotals;

// What the period lists share on the report frame: the run, report and
// quit buttons, the totals panel, the print mode, and the window's order
// (the period and the window's own controls over the list, the panel under
// it). A list says what it runs and how its two layouts look.
class PeriodWindow : public ReportWindow {
    Q_OBJECT
public:
    QPushButton *SpeedButton3 = nullptr;   // "&ประมวลผล"
    QPushButton *SpeedButton4 = nullptr;   // "รายงาน 1"
    QPushButton *SpeedButton5 = nullptr;   // "รายงานสรุป 1"
    QPushButton *SpeedButton6 = nullptr;   // "รายงาน 2"
    QPushButton *SpeedButton7 = nullptr;   // "รายงานสรุป 2"
    QPushButton *SpeedButton1 = nullptr;   // "เ&ลิก"
    QPushButton *SpeedButton2 = nullptr;   // "เ&ลิก"
    ReportTotals *Panel_total = nullptr;

    // "1" detail, "2" summary: the last report button's.
    const QString &printMode() const { return m_printMode; }

    // The calculated fields of a line row, each an empty input taken as 0:
    // tt_price (pro_qty x unit_price), total_price (price), total_rate_vat
    // (tax) and total_vat (total).
    static void addLineAmounts(ReportListModel *list);
    // Every column of a line l but those the row takes from its header.
    static constexpr const char *kLineColumns =
        "l.auto, l.time_beg, l.time_end, l.pro_no, l.pro_name, l.pro_type, l.count_beg, l.count_end, l.attrib,"
        " l.attrib2, l.pro_qty, l.pro_unit, l.unit_price, l.earn, l.warn_date, l.discount, l.v_status, l.price,"
        " l.s_price, l.fg_bill, l.p_bill, l.tax_rate, l.tax, l.total, l.cut_stock, l.stk_post, l.per_no, l.fg_send";
    // The date key of the period: "(key of inv_date) BETWEEN :from AND :to".
    static QString periodCondition();

public slots:
    void SpeedButton3Click() { RunReport(); }
    void SpeedButton4Click() { previewLayout(1, QStringLiteral("1")); }
    void SpeedButton5Click() { previewLayout(1, QStringLiteral("2")); }
    void SpeedButton6Click() { previewLayout(2, QStringLiteral("1")); }
    void SpeedButton7Click() { previewLayout(2, QStringLiteral("2")); }
    void SpeedButton1Click() { closeWindow(); }
    void SpeedButton2Click() { closeWindow(); }
    virtual void RunReport() = 0;

protected:
    PeriodWindow(QString AppState::*handOverValue, QWidget *parent);

    // Makes the buttons and the panel's five amounts, captioned as given
    // ({name, caption}); withLayout2: "รายงานสรุป 1", "รายงาน 2" and
    // "รายงานสรุป 2" show with rows (else never).
    void makeControls(const QList<QPair<QString, QString>> &amounts, bool withLayout2 = true);
    // Makes the list over columns (with the line amounts) and lays the
    // window out: the period, then extra (the window's own controls, or
    // nullptr), the buttons and exportButton (or nullptr) over the list, the
    // note (or nullptr) and the panel under it.
    void layOut(QList<ReportListColumn> columns, QLayout *extra, QPushButton *exportButton, QWidget *note);

    // The design of layout 1 or 2 in a mode; a window may add to the layout.
    virtual PeriodList::Design design(int layout, bool summary) const = 0;
    virtual void extendLayout(PeriodList::Layout &, int /*layout*/) const {}

private:
    void previewLayout(int layout, const QString &mode);

    QString m_printMode = QStringLiteral("1");
};
