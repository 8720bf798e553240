#pragma once
#include "common/child_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <tuple>

class ChoiceGroup;
class Db;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class ReportListModel;
class ThaiDateEdit;
namespace report { class Layout; }
namespace TenancyReports { struct Statement; }

// The pieces the tenancy report windows are made of, each under the name
// the window gives it.
namespace ReportWindowParts {
QPushButton *button(const QString &caption, const QString &name, QWidget *parent);
QLabel *label(const QString &caption, const QString &name, QWidget *parent);
ChoiceGroup *choices(const QString &caption, const QStringList &items, const QString &name, QWidget *parent);
// A picker showing today.
ThaiDateEdit *picker(const QString &name, QWidget *parent);
// Moves the window's frame in the main window to left, top.
void place(QWidget *window, int left, int top);

// "ทั้งหมด" / "เฉพาะหมายเลข" (RadioGroup5, on all) with the room number
// box (Edit1) and its caption (Label1), which only the second one shows.
std::tuple<ChoiceGroup *, QLabel *, QLineEdit *> roomNumberChoice(QWidget *parent);
// Shows or hides the room number box with its caption, focusing it when shown.
void showRoomNumber(bool shown, QLabel *caption, QLineEdit *box);
// Puts the room number choice in the first two columns of grid.
void addRoomNumberChoice(QGridLayout *grid, ChoiceGroup *group, QLabel *caption, QLineEdit *box);
// Puts the two period pickers with their captions (fromLabel, toLabel) in
// the two rows of grid from column on.
void addPeriod(QGridLayout *grid, int column, const QString &fromCaption, ThaiDateEdit *from,
               const QString &toCaption, ThaiDateEdit *to, QWidget *parent);
// "ประมวลผล" (Button12), "พิมพ์" (SpeedButton8) and "เลิก" (SpeedButton2).
std::tuple<QPushButton *, QPushButton *, QPushButton *> runPrintQuit(QWidget *parent);
// The run and print buttons on the left, the quit button on the right.
QHBoxLayout *commandRow(QPushButton *run, QPushButton *print, QPushButton *quit);
// The window's choices over its commands over its list, and its note (if
// any) under them.
void stack(QWidget *window, QLayout *choices, QLayout *commands, QTableView *list, QLabel *note = nullptr);

// The headings of the contract lists, before any column a list adds.
QStringList contractTitles();
// Shows the price column as an amount and the period columns as dates.
void showPriceAndPeriod(ReportListModel *list, int price, int begin, int end);
// Runs st into list; a failure is told in a message and leaves it empty.
void listInto(ReportListModel *list, const Db &db, const TenancyReports::Statement &st);
// Previews layout over the rows of list.
void previewList(report::Layout *layout, const ReportListModel *list);
}

// What the contract and room report windows share: the list a run fills,
// its run, print and quit buttons, the first picker and the order. Each
// window makes them in its own order and runs its own statement.
class ReportListWindow : public ChildWindow {
    Q_OBJECT
public:
    using ChildWindow::ChildWindow;

    ThaiDateEdit *DateTimePicker1 = nullptr;
    ChoiceGroup *RadioGroup2 = nullptr;   // order
    QPushButton *Button12 = nullptr;      // "ประมวลผล"
    QPushButton *SpeedButton8 = nullptr;  // "พิมพ์"
    QPushButton *SpeedButton2 = nullptr;  // "เลิก"
    QTableView *DBGrid2 = nullptr;
    ReportListModel *Query2 = nullptr;

    // Empty when no room has the code. Throws DbError.
    QString RoomNameOf(const QString &roomNo) const;

public slots:
    void SpeedButton2Click() { closeWindow(); }

protected:
    // Print is offered only over a list with rows.
    void DataSource2DataChange();
};

// A report list over a period of two pickers, of every room or of the one
// whose number is typed.
class RoomPeriodReportWindow : public ReportListWindow {
    Q_OBJECT
public:
    using ReportListWindow::ReportListWindow;

    ChoiceGroup *RadioGroup5 = nullptr;   // "ทั้งหมด" / "เฉพาะหมายเลข"
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    ThaiDateEdit *DateTimePicker2 = nullptr;

public slots:
    void RadioGroup5Click();
};
