#pragma once
#include "reports/history_window.h"

// The purchase or sale history of every product or one.
class Trep_history_pro : public HistoryWindow {
    Q_OBJECT
public:
    explicit Trep_history_pro(QWidget *parent = nullptr);

    static QString title(bool sales);
    // The search list of products, by code or by name.
    void LoadProductList() { loadSearchList(); }

protected:
    void firstActivation() override;
    Source source() const override { return stockLines(QStringLiteral("p.pro_no")); }
    QString runningTitle() const override;
    QString processedTitle() const override { return title(sales()); }
    void directionChanged() override;
    QString searchListSql() const override;
    int chosenColumn() const override { return 0; }
    void searchByChanged() override;
    void backClick() override;
    ProductList::Design reportDesign() const override;
};
