#pragma once
#include "reports/history_window.h"

// The commission due to agent customers: the room lines of the bills that
// carry a commission rate for their customer, with the commission of each
// line and its total beside the quantity and amount totals.
class Trep_com_cust : public HistoryWindow {
    Q_OBJECT
public:
    enum { Commission = Amount + 1 };

    explicit Trep_com_cust(QWidget *parent = nullptr);

    // The agent window's names for a run, its statement, its sums and its
    // list of customers.
    void RunCommission() { RunHistory(); }
    ReportQuery QueryCommission() const { return QueryHistory(); }
    void SumCommission();
    void LoadCustomerList() { loadSearchList(); }

protected:
    void firstActivation() override;
    Source source() const override;
    QString runningTitle() const override { return processedTitle() + QStringLiteral("...กำลังประมวลผล..."); }
    QString processedTitle() const override { return QStringLiteral("รายงาน    "); }
    QString searchListSql() const override;
    int chosenColumn() const override { return 1; }
    void searchEnter() override;
    void backClick() override;
    void SumHistory() override { SumCommission(); }
    ProductList::Design reportDesign() const override;
};
