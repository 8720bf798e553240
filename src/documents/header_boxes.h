#pragma once
#include "common/partner_pick.h"
#include "documents/document_store.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

class QEvent;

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
    // The labels of the kind's party ("รหัสลูกค้า", "รหัสผู้ขาย" ...) and
    // salesperson, and the header discount, which the flat-rate kinds have.
    void showKindLabels(const char *codeLabel, const char *nameLabel, int kind);
    // A party code that names no party: "ไม่พบ รหัสลูกค้านี้..", the code
    // box emptied and focused.
    void refusePartyCode();
    // The party's code, name and address in their boxes.
    void showParty(const PartnerRecord &p);
    // A header save's checks over these boxes (HeaderChecksPass, the credit
    // term box focused for a bad term), then the header discount, which must
    // be an amount (its box focused). True when the save may go on.
    bool headerChecksPass(const std::function<void()> &showMainPage) const;
    // Where Enter moves from a box of the shared order; nullptr for the
    // boxes whose windows decide.
    QWidget *nextHeaderBox(QObject *from) const;

    // The box an event of watched belongs to: the credit term or salesperson
    // box for its line edit, else watched itself.
    QObject *headerBoxOf(QObject *watched) const;
    // What the windows do when the header boxes ask.
    struct HeaderHandlers {
        std::function<void()> termChosen, salesChosen, dateLeft;
    };
    // The header boxes' share of a window's event filter, for box (see
    // headerBoxOf): Enter in the credit term box chooses the term, in the
    // salesperson box the salesperson and moves on to the reference, and
    // then the event is taken (true). While a document is browsed the two
    // boxes hand a focus they get on to the due date and the reference; in
    // an entry the salesperson box is yellow while it has the focus; leaving
    // the date box runs dateLeft.
    bool headerEvent(QObject *box, QEvent *event, bool browsing, const HeaderHandlers &on);

    // The header's due date from its date and the credit term box, shown.
    void updateDueDate(DocumentStore::BillHeader &header);
    // Leaving the date box in an entry: header takes the date and its due date.
    void takeDateBox(DocumentStore::BillHeader &header, bool entering);
    // The number, date, credit term, salesperson, due date and reference of
    // header in their boxes.
    void showHeaderBoxes(const DocumentStore::BillHeader &header);
    // The party, salesperson, reference, discount and credit term a save
    // takes from the boxes; false (shown) when the salesperson's code could
    // not be read.
    bool readHeaderBoxes(DocumentStore::BillHeader &header, const Db &db);

    // The boxes' commands to the window's handlers of the same names, and
    // their keys and focus to its event filter.
    template <class Window>
    void connectHeaderBoxes(Window *w)
    {
        QObject::connect(Button10, &QPushButton::clicked, w, &Window::Button10Click);
        QObject::connect(ComboBox1, &QComboBox::activated, w, [w](int) { w->ComboBox1Click(); });
        QObject::connect(salesBox, &QComboBox::activated, w, [w](int) { w->salesChosen(); });
        for (QObject *o : std::initializer_list<QObject *>{numberBox, dateBox, ComboBox1, dueDateBox, salesBox, refBox, DBEdit6,
                                                           custCodeBox, custNameBox, add1Box, add2Box, provinceBox, zipBox, telBox,
                                                           ComboBox1->lineEdit(), salesBox->lineEdit()})
            o->installEventFilter(w);
    }
};
