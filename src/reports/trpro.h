#pragma once
#include "reports/report_window.h"

#include "common/choice_group.h"
#include "common/money.h"

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QSqlDatabase>

#include <vector>

class ReportTotals;

// One line of the product report as the server gave it.
struct TrProRow {
    QString proNo, proName, lastBuy, lastSale, lineInvNo, invNo, invDate, key;
    double qty = 0, price = 0;
};

// The rows the filter lets through, as the grid shows them.
class TrProModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(std::vector<const TrProRow *> rows);
    const TrProRow &row(int r) const { return *m_rows.at(size_t(r)); }
    int rowCount(const QModelIndex & = {}) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex & = {}) const override { return 6; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<const TrProRow *> m_rows;
};

// The product report over a MySQL connection: the purchase or sale lines
// of a period, line by line, sorted, filtered by a clicked cell, with the
// quantity, amount and 7 percent VAT totals and three layouts.
class TrPro : public ReportWindow {
    Q_OBJECT
public:
    explicit TrPro(QWidget *parent = nullptr);
    ~TrPro() override;

    ChoiceGroup *group1 = nullptr;        // " สินค้าที่.....ในช่วงเวลาที่กำหนด "
    ChoiceGroup *RadioGroup2 = nullptr;   // " กรองข้อมูล "
    ChoiceGroup *RadioGroup3 = nullptr;   // " เรียงลำดับโดย "
    QLabel *Label11 = nullptr;            // the condition
    QLineEdit *Edit1 = nullptr;           // its value
    QTableView *DBGrid4 = nullptr;
    TrProModel *Rows = nullptr;
    QPushButton *SpeedButton1 = nullptr;  // "ประมวลผล"
    QPushButton *SpeedButton4 = nullptr;  // " รายงาน 1"
    QPushButton *SpeedButton3 = nullptr;  // "รายงาน 2"
    QPushButton *SpeedButton5 = nullptr;  // "สรุป"
    QPushButton *SpeedButton2 = nullptr;  // "เลิก"
    ReportTotals *Totals = nullptr;       // quantity, VAT, amount

    struct Sums {
        Money qty, amount, vat;
    };
    const Sums &sums() const { return m_sums; }
    // The statement of the current direction and order (positional values:
    // the two kinds, then the start and end keys).
    QString queryText() const;
    // The rows of the last query, and those the filter lets through.
    const std::vector<TrProRow> &loaded() const { return m_loaded; }

    // The window's MySQL connection (open after a query reached the server).
    QSqlDatabase connection() const { return QSqlDatabase::database(m_connection, false); }

    // Adds a line's share to sums, as the report's rule says.
    static void addRow(Sums &sums, const TrProRow &row);

public slots:
    void SpeedButton1Click();
    void group1Click();
    void RadioGroup3Click();
    void RadioGroup2Click();
    // The focus left the filter switch.
    void RadioGroup2Exit();
    void DBGrid4CellClick(const QModelIndex &index);
    void SpeedButton4Click();
    void SpeedButton3Click();
    void SpeedButton5Click();

protected:
    void firstActivation() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applySwitch(bool mayDisable);
    bool QueryProducts();
    void SumProducts();
    void applyFilter();
    bool keeps(const TrProRow &row) const;
    void setTwoReports(bool on);
    QString sideWords(bool spaced) const;
    void preview(int layout);

    QString m_connection;
    bool m_processed = false;
    int m_filterColumn = -1;   // none yet
    QString m_filterValue;
    std::vector<TrProRow> m_loaded;
    Sums m_sums;
};
