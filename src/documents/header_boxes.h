#pragma once
#include "common/partner_pick.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The header boxes the document windows share: the document's number,
// date, credit term, due date, salesperson, reference and discount, and
// its party's code, name, address, province, post code, telephone and fax,
// laid out row by row in the header grid.
struct HeaderBoxes {
    QLineEdit *numberBox = nullptr;
    QLineEdit *dateBox = nullptr;
    QComboBox *ComboBox1 = nullptr;     // credit term
    QLineEdit *dueDateBox = nullptr;
    QLabel *employeeLabel = nullptr;
    QComboBox *salesBox = nullptr;
    QLabel *refLabel = nullptr;         // "อ้างถึง"
    QLineEdit *refBox = nullptr;
    QLabel *discountLabel = nullptr;    // "ส่วนลดรวม (บาท)"
    QLineEdit *DBEdit6 = nullptr;       // header discount
    QLabel *partyCodeLabel = nullptr;
    QLabel *partyNameLabel = nullptr;
    QLineEdit *custCodeBox = nullptr;
    QPushButton *Button10 = nullptr;    // "เพิ่ม": the customer register
    QLineEdit *custNameBox = nullptr;
    QLineEdit *add1Box = nullptr;
    QLineEdit *add2Box = nullptr;
    QLineEdit *provinceBox = nullptr;
    QLineEdit *zipBox = nullptr;
    QLineEdit *telBox = nullptr;
    QLineEdit *faxBox = nullptr;

    // The rows from the number to the discount, then those of the party.
    void buildDocumentBoxes(QWidget *page, QGridLayout *grid, int &row);
    void buildPartyBoxes(QWidget *page, QGridLayout *grid, int &row, const QString &codeBoxName);

    // Read-only while a document is browsed; the code, date, reference and
    // discount open for entry.
    void lockHeaderBoxes();
    void unlockHeaderBoxes();
    void clearPartyBoxes();
    // The party's code, name and address in their boxes.
    void showParty(const PartnerRecord &p);
    // Where Enter moves from a box of the shared order; nullptr for the
    // boxes whose windows decide.
    QWidget *nextHeaderBox(QObject *from) const;
};
