#pragma once
#include "common/child_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

class ChoiceGroup;
class ReportListModel;

// The unpaid rooms: every unpaid bill with the total still owed, the lines
// of the bill under the cursor, and the printed list to work through.
class Trep_no_paid : public ChildWindow {
    Q_OBJECT
public:
    explicit Trep_no_paid(QWidget *parent = nullptr);

    ChoiceGroup *RadioGroup1 = nullptr;    // "เลขห้องพัก" / "เลขใบสำคัญ"
    QPushButton *SpeedButton3 = nullptr;   // "ประมวลผล"
    QPushButton *SpeedButton2 = nullptr;   // "รายงาน"
    QPushButton *SpeedButton1 = nullptr;   // "เลิก"
    QTableView *DBGrid1 = nullptr;         // the bills
    ReportListModel *Query1 = nullptr;
    QLabel *linesLabel = nullptr;          // "รายการ"
    QTableView *lineGrid = nullptr;        // the lines of the bill under the cursor
    ReportListModel *lineQuery = nullptr;

    // The sum of the listed bills' sum_total, not rounded.
    double unpaidTotal() const { return m_total; }
    // The bill whose lines are shown; empty when none is.
    QString shownBill() const { return m_shownBill; }

public slots:
    void SpeedButton3Click();
    void DBGrid1CellClick(const QModelIndex &index);
    void SpeedButton2Click();
    void SpeedButton1Click() { closeWindow(); }

protected:
    void FormActivate() override;

private:
    void showLines(int billRow);

    double m_total = 0;
    QString m_shownBill;
};
