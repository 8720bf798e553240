#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

class Db;
class RecordTableModel;

// The document search page of the document windows: the bills of one head
// by account state ("ปิดบัญชีแล้ว", "ยังไม่ปิดบัญชี", "ทั้งหมด"), ordered by
// number, date, name or room, with a search box that finds the first row
// beginning with its text. The windows connect its controls to their
// handlers and take the chosen row back.
class DocumentSearchPage {
public:
    // Builds the page into page; firstField is the field chosen at opening.
    DocumentSearchPage(QWidget *page, int firstField);

    QGroupBox *RadioGroup3 = nullptr;   // account state
    QButtonGroup *accountChoice = nullptr;
    QGroupBox *RadioGroup4 = nullptr;   // search field
    QButtonGroup *fieldChoice = nullptr;
    QLabel *searchLabel = nullptr;
    QLineEdit *Edit15 = nullptr;
    QTableView *DBGrid4 = nullptr;
    RecordTableModel *model = nullptr;
    QPushButton *Button6 = nullptr;     // "กลับ"

    // Sets the account choice as the entry mode allows ("ยังไม่ปิดบัญชี"
    // and locked for new bills, "ปิดบัญชีแล้ว" otherwise).
    void start(bool newBills);
    // Lists the bills of head in table; condition is the window's own fixed
    // restriction (empty for none). Shows failures through prompts().
    void refresh(const Db &db, const QString &table, const QString &head, const QString &condition = {});
    // Enter in the search box.
    void locate();
    // A click in the list.
    void cellClick();
    // The chosen row's number and room; false when no row is chosen.
    bool chosen(QString &number, QString &room) const;
    // "กลับ": the chosen row's number and room as chosen() gives them, the
    // number then in the search box; the list is let go either way.
    bool takeChosen(QString &number, QString &room);
    // Enter in the list moves on to "กลับ"; true when box is the list.
    bool listEnter(QObject *box);

    // The page's controls to the window's handlers of the same names; the
    // window's event filter sees the list.
    template <class Window>
    void connectTo(Window *w)
    {
        QObject::connect(accountChoice, &QButtonGroup::idClicked, w, [w](int) { w->RadioGroup3Click(); });
        QObject::connect(fieldChoice, &QButtonGroup::idClicked, w, [w](int) { w->RadioGroup4Click(); });
        QObject::connect(Edit15, &QLineEdit::returnPressed, w, &Window::Edit15KeyPress);
        QObject::connect(DBGrid4, &QTableView::clicked, w, [w](const QModelIndex &) { w->DBGrid4CellClick(); });
        QObject::connect(Button6, &QPushButton::clicked, w, &Window::Button6Click);
        DBGrid4->installEventFilter(w);
    }

private:
    int field() const;
};
