#pragma once
#include "reports/history_window.h"

// The purchase or sale history of every partner or one (suppliers for
// purchases, customers for sales), a partner being the name stored on the
// documents.
class Trep_history_na : public HistoryWindow {
    Q_OBJECT
public:
    explicit Trep_history_na(QWidget *parent = nullptr);

    static QString title(bool sales);

protected:
    void firstActivation() override;
    Source source() const override { return stockLines(QStringLiteral("h.cust_name")); }
    QString runningTitle() const override;
    QString processedTitle() const override { return title(sales()) + QLatin1Char(' '); }
    void directionChanged() override;
    QString searchListSql() const override;
    int chosenColumn() const override { return 1; }
    void searchEnter() override;
    void backClick() override;
    ProductList::Design reportDesign() const override;
};
