#pragma once
#include "common/child_window.h"
#include "platform/report/row.h"

#include <QString>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QTableView;

// The customer list: customers chosen by code range, name, province, the
// cust_add5 letter or grade, printed as a list or as mailing labels. It
// writes nothing.
class TCustLBL : public ChildWindow {
    Q_OBJECT
public:
    enum Ordering { ByCode, ByName, ByProvince, ByAdd5, ByGrade };

    explicit TCustLBL(QWidget *parent = nullptr);
    ~TCustLBL() override;

    QGroupBox *RadioGroup1 = nullptr;       // "เรียงลำดับโดย"
    QRadioButton *orderButtons[5] = {};
    QLineEdit *Edit1 = nullptr;             // the start value
    QLineEdit *Edit2 = nullptr;             // the end value, also the search text
    QPushButton *Button1 = nullptr;         // "เริ่มต้น"
    QPushButton *Button2 = nullptr;         // "สิ้นสุด" / "ค้นหา"
    QPushButton *Button3 = nullptr;         // "สร้างรายงาน"
    QPushButton *Button4 = nullptr;         // "แสดงข้อมูลทั้งหมด"
    QPushButton *Button5 = nullptr;         // "แสดงเฉพาะข้อมูลที่เลือก"
    QPushButton *Button6 = nullptr;         // "พิมพ์ป้ายชื่อลูกค้า"
    QPushButton *Button7 = nullptr;         // "รายงาน"
    QPushButton *Button8 = nullptr;         // "เ&ลิก"
    QTableView *DBGrid1 = nullptr;

    Ordering ordering() const;
    void setOrdering(Ordering ordering);    // as a click on the choice does
    // What the grid shows now.
    bool showsChoiceList() const;
    int selectionCount() const;
    QString selectionText(int row, const QString &column) const;
    int choiceCount() const;

public slots:
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void Edit2Enter();
    void DBGrid1CellClick(const QModelIndex &index);
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();

protected:
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readChoiceList();
    void buildSelection();
    void showChoiceList();
    void showSelection();
    bool isPrefixOrdering() const;
    QString choiceValue(int row) const;
    int choiceRow() const;
    report::Rows selectedRows() const;

    QButtonGroup *m_orderGroup = nullptr;
    QSqlQueryModel *m_choices = nullptr;
    QSqlQueryModel *m_selection = nullptr;
    int m_choiceRow = 0;
    bool m_released = false;
};
