#pragma once
#include "common/child_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

class ThaiDateEdit;

// The start of a stay of one customer in several rooms. It shows its boxes
// and panels and lists the free rooms; it saves, prints and books nothing.
class Tcheck_group : public ChildWindow {
    Q_OBJECT
public:
    explicit Tcheck_group(QWidget *parent = nullptr);

    // Customer and period boxes: neither filled nor read.
    QLineEdit *custNoBox = nullptr;     // "รหัสลูกค้า"
    QLineEdit *custNameBox = nullptr;   // "ชื่อลูกค้า "
    QLineEdit *addressBox = nullptr;    // "ที่อยู่"
    QLineEdit *provinceBox = nullptr;   // "จังหวัด"
    QLineEdit *zipBox = nullptr;        // "รหัสไปรษณีย์"
    QLineEdit *telBox = nullptr;        // "โทร."
    QLineEdit *cardBox = nullptr;       // "เลขบัตรประชาชน"
    ThaiDateEdit *fromDate = nullptr;   // "ตั้งแต่วันที่"
    ThaiDateEdit *toDate = nullptr;     // "ถึงวันที่"
    QTableView *roomGrid = nullptr;
    QStatusBar *statusBar = nullptr;

    // "เพิ่ม": the first two show the room panel, the third does nothing.
    QPushButton *addButton1 = nullptr;
    QPushButton *addButton2 = nullptr;
    QPushButton *addButton3 = nullptr;
    QPushButton *searchButton = nullptr;   // "ค้นหา"
    QPushButton *startButton = nullptr;    // "เริ่มดำเนินการ"

    QGroupBox *roomPanel = nullptr;        // "ห้องที่ใช้ได้"
    QComboBox *roomBox = nullptr;          // acc_index of the free rooms
    QPushButton *roomOkButton = nullptr;
    QPushButton *roomCancelButton = nullptr;

    QGroupBox *searchPanel = nullptr;
    QLineEdit *searchBox = nullptr;
    QPushButton *searchOkButton = nullptr;
    QPushButton *searchCancelButton = nullptr;

    QGroupBox *commandPanel = nullptr;
    QPushButton *quitButton1 = nullptr;    // "เลิก": closes the window
    QPushButton *quitButton2 = nullptr;    // the other three "เลิก" do nothing
    QPushButton *quitButton3 = nullptr;
    QPushButton *quitButton4 = nullptr;
    QPushButton *printButton = nullptr;    // "พิมพ์ใบนำเข้าแบบหลายห้องพัก"

    int tag() const { return m_tag; }

public slots:
    // Fills the room box with the order numbers of the rooms of filter: "0"
    // free, "1" occupied, anything else all rooms not excluded.
    void FillRooms(const QString &filter);

protected:
    void FormActivate() override;

private:
    int m_tag = 0;
};
