#pragma once
#include "common/child_window.h"
#include "layouts/print_request.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

class DbRows;
class RecordTableModel;

// Prints the invoices of every unpaid bill on the monthly invoice layout:
// automatically one after the other, or one preview per bill. The list is
// built on request, and closed after each run. Writes nothing.
class Tprint_recieve : public ChildWindow {
    Q_OBJECT
public:
    explicit Tprint_recieve(QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;   // "ดำเนินการสร้างข้อมูล"
    QPushButton *Button2 = nullptr;   // "พิมพ์ใบแจ้งหนี้เป็นชุด AUTO"
    QPushButton *Button3 = nullptr;   // "พิมพ์ใบแจ้งหนี้กำหนด Manual"
    QTableView *DBGrid1 = nullptr;    // "เลขบิล", "เลขห้อง"
    QFrame *Panel1 = nullptr;
    QLabel *Label9 = nullptr;         // "SOUND = ON" / "SOUND = OFF"
    QLabel *Label10 = nullptr;        // "CONTROL = ON" / "CONTROL = OFF"
    QToolButton *Image2 = nullptr;    // help picture

    // "1" during an automatic run, "0" during a manual one.
    QString BatchAutoMode;

    // Bills in the list (0 before it is built and after a run).
    int listedBills() const;

public slots:
    void Button1Click();
    void DBGrid1DblClick();
    void Button2Click();
    void Button3Click();
    void Image2Click();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;

private:
    void showList(DbRows rows);
    void closeList();
    // Hands bill row over and makes its invoice; false (after naming the
    // bill) when it could not be printed or previewed.
    bool printBill(int row, PrintAction action);

    RecordTableModel *Query1 = nullptr;
};
