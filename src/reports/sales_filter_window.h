#pragma once
#include "common/choice_group.h"
#include "reports/period_window.h"

#include <QLineEdit>

// The lighter period lists of sales: every sales line of the period (both
// document kinds), narrowed by one filter chosen in RadioGroup1 and typed
// in Edit1 (and Edit2), run on "&ประมวลผล", on Enter in a search box and
// whenever a picker's calendar closes. Their totals go to App.RepSumTotal
// to App.RepSumNet as well as to the panel; they print their own sums and
// export nothing.
class SalesFilterWindow : public PeriodWindow {
    Q_OBJECT
public:
    enum Amount { Total, Discount, AfterDiscount, Vat, Net };

    ChoiceGroup *RadioGroup1 = nullptr;    // "  โดย  "
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label2 = nullptr;              // the time list only
    QLineEdit *Edit2 = nullptr;

public slots:
    void RadioGroup1Click();
    void Edit1KeyPress() { RunReport(); }
    void Picker1CloseUp() { RunReport(); }
    void Picker2CloseUp() { RunReport(); }
    void DBGrid1CellClick(const QModelIndex &index);
    void RunReport() override;

protected:
    struct Filter {
        QString title;                // the window's caption
        QStringList items;            // the last one is "all"
        QString boxCaption;
        QString secondBoxCaption;     // empty: one box
        QString column, columnCaption;   // the printed filter column
        QString layoutTitle, summaryTitle;
        bool layout2 = true;          // false: "รายงาน 1" only
    };
    SalesFilterWindow(QString AppState::*handOverValue, const Filter &filter, QWidget *parent);

    // The grid's columns; by default those of the time and name lists.
    virtual QList<ReportListColumn> gridColumns() const;
    // The filter's condition for the chosen item ("AND ..."), with its values.
    virtual QString condition(int item, QVariantMap &params) const = 0;
    // What a click on a row puts into the search boxes.
    virtual void takeFromRow(int row) = 0;
    // Whether the chosen item uses the search boxes.
    bool needsBoxes() const { return RadioGroup1->index() >= 0 && RadioGroup1->index() < RadioGroup1->count() - 1; }

    // Makes the list and lays the window out; the window's constructor calls it.
    void build();
    void firstActivation() override;

    PeriodList::Design design(int layout, bool summary) const override;

private:
    void showTotals();

    Filter m_filter;
};
