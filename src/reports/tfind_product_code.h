#pragma once
#include "reports/report_window.h"

#include "common/choice_group.h"
#include "common/stock_on_hand.h"

#include <QLineEdit>

// The product search: products found by name, code or group with their
// quantity on hand (stock-tracked products only; 0 for the others), from a
// snapshot of the stock sums taken at the first activation, and the list
// found printed.
class Tfind_product_code : public ReportWindow {
    Q_OBJECT
public:
    explicit Tfind_product_code(QWidget *parent = nullptr);

    ChoiceGroup *RadioGroup1 = nullptr;   // " ค้นหาโดย "
    ChoiceGroup *RadioGroup2 = nullptr;   // " จัด เรียงโดย  "
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QTableView *DBGrid2 = nullptr;
    QPushButton *SpeedButton8 = nullptr;  // "พิมพ์"
    QPushButton *SpeedButton2 = nullptr;  // "เลิก"

    // The statement of a search in the current mode and order, with its
    // parameter.
    struct Statement {
        QString sql;
        QVariantMap params;
    };
    Statement searchStatement() const;
    const StockSums &stockSums() const { return m_sums; }

public slots:
    void Search();
    void RadioGroup1Click(int mode);
    void DBGrid2CellClick(const QModelIndex &index);
    void DBGrid2DblClick(const QModelIndex &index);
    void SpeedButton8Click();

protected:
    void firstActivation() override;

private:
    StockSums m_sums;
};
