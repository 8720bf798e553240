#pragma once
#include "common/partner_pick.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QString>
#include <QTableView>
#include <utility>

class Db;

// The partner list page of the document windows: the codes and names of a
// partner register, the search choice "รหัส" / "ชื่อ", the search box,
// "ใช้ข้อมูลนี้" and "ยกเลิก". The window shows the page and takes the
// partner the page names.
struct PartnerListPage {
    QGroupBox *RadioGroup2 = nullptr;   // "ค้นหาโดย": "รหัส", "ชื่อ"
    QButtonGroup *custChoice = nullptr;
    QLineEdit *Edit26 = nullptr;
    QTableView *DBGrid1 = nullptr;
    QSqlQueryModel *custList = nullptr;
    QPushButton *Button7 = nullptr;     // "ใช้ข้อมูลนี้"
    QPushButton *Button3 = nullptr;     // "ยกเลิก"

    // The page's controls into page, the search choice at firstChoice (0
    // code, 1 name); owner keeps the list.
    void buildPartnerListPage(QWidget *page, QObject *owner, int firstChoice);
    bool partnerByName() const;
    // The codes and names of table (customer or supply), ordered by
    // orderColumn; a failed read is shown.
    void readPartnerList(const Db &db, const QString &table, const QString &orderColumn);
    // Enter in the search box: the list moves to the first row whose code
    // equals the text ignoring case (by code) or whose name begins with it
    // (by name), and the box shows that row's code or name. False when none does.
    bool locatePartner();
    // A click in the list: its code or name into the box.
    void partnerCellClick();
    // Another search choice: the search box emptied and focused for it.
    void restartPartnerSearch();
    // Enter in the search box: a row found hands the focus to "ใช้ข้อมูลนี้".
    void partnerSearchEntered();
    // The condition (on :value) and the value that read the partner the box
    // names: the code as it is, or the name matched as typed, its wildcard
    // characters standing for themselves.
    std::pair<QString, QString> chosenPartner() const;

    // The first partner of table (customer or supply) that condition, on
    // :value, finds; false without one, and for a failed read, which is shown.
    static bool readPartnerRow(const Db &db, const QString &table, const QString &condition, const QString &value,
                               PartnerRecord &p);

    // The page's controls to the window's handlers of the same names; the
    // window's event filter sees the list.
    template <class Window>
    void connectPartnerListPage(Window *w)
    {
        QObject::connect(custChoice, &QButtonGroup::idClicked, w, [w](int) { w->RadioGroup2Click(); });
        QObject::connect(Edit26, &QLineEdit::returnPressed, w, &Window::Edit26KeyPress);
        QObject::connect(DBGrid1, &QTableView::clicked, w, [w](const QModelIndex &) { w->DBGrid1CellClick(); });
        QObject::connect(Button7, &QPushButton::clicked, w, &Window::Button7Click);
        QObject::connect(Button3, &QPushButton::clicked, w, &Window::Button3Click);
        DBGrid1->installEventFilter(w);
    }
};
