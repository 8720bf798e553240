/*
 * Builds the widgets that report windows have in common, arranges them, and carries a query's
 * result to the list and on to the preview. The makers return widgets under a given parent, and
 * separate functions place them in a grid, a row or a stack, so a window can connect signals in
 * between. listInto() fills a list and previewList() prints what it then holds. The window methods
 * at the end tie the print button and the room number box to the current state.
 */
#include "tenancy/report_window_parts.h"

#include "common/choice_group.h"
#include "common/iso_date_text.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "platform/prompts.h"
#include "platform/report/layout.h"
#include "platform/thai_date_edit.h"
#include "tenancy/contract_store.h"
#include "platform/report_list_model.h"
#include "tenancy/tenancy_report_queries.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ReportWindowParts {

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel *label(const QString &caption, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

ChoiceGroup *choices(const QString &caption, const QStringList &items, const QString &name, QWidget *parent)
{
    auto *g = new ChoiceGroup(caption, items, parent);
    g->setObjectName(name);
    return g;
}

ThaiDateEdit *picker(const QString &name, QWidget *parent)
{
    // Both ends of a period start at today until the user or the window changes them.
    auto *p = new ThaiDateEdit(Clock::today(), parent);
    p->setObjectName(name);
    return p;
}

void place(QWidget *window, int left, int top)
{
    // A window of another type is left where it is; the cast gives null for it, and for a null
    // window too.
    if (auto *child = qobject_cast<ChildWindow *>(window))
        child->placeAt(left, top);
}

std::tuple<ChoiceGroup *, QLabel *, QLineEdit *> roomNumberChoice(QWidget *parent)
{
    ChoiceGroup *group = choices(QStringLiteral("  แสดง  "), {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะหมายเลข")},
                                 QStringLiteral("RadioGroup5"), parent);
    // Starts on the first choice, which lists everything; the second asks for one number. The
    // caption and box are not hidden here: that is the work of showRoomNumber().
    group->setIndex(0);
    QLabel *caption = label(QStringLiteral("หมายเลขที่ต้องการค้นหา"), QStringLiteral("Label1"), parent);
    auto *box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Edit1"));
    return {group, caption, box};
}

void showRoomNumber(bool shown, QLabel *caption, QLineEdit *box)
{
    caption->setVisible(shown);
    box->setVisible(shown);
    // The cursor goes to the box when it appears, ready for typing; hiding it leaves the focus
    // call out.
    if (shown)
        box->setFocus();
}

void addRoomNumberChoice(QGridLayout *grid, ChoiceGroup *group, QLabel *caption, QLineEdit *box)
{
    // The group takes column 0 over two rows, and the caption and box share column 1, so a period
    // put in the same grid has to start at column 2 or later.
    grid->addWidget(group, 0, 0, 2, 1);
    grid->addWidget(caption, 0, 1);
    grid->addWidget(box, 1, 1);
}

// Takes up two columns and rows 0 and 1: with column 2, the captions stand in column 2 and the
// pickers in column 3.
void addPeriod(QGridLayout *grid, int column, const QString &fromCaption, ThaiDateEdit *from,
               const QString &toCaption, ThaiDateEdit *to, QWidget *parent)
{
    grid->addWidget(label(fromCaption, QStringLiteral("fromLabel"), parent), 0, column);
    grid->addWidget(from, 0, column + 1);
    grid->addWidget(label(toCaption, QStringLiteral("toLabel"), parent), 1, column);
    grid->addWidget(to, 1, column + 1);
}

// The order of the tuple is run, print, quit, the order commandRow() takes them in. All three have
// one type, so a swap would compile.
std::tuple<QPushButton *, QPushButton *, QPushButton *> runPrintQuit(QWidget *parent)
{
    return {button(QStringLiteral("ประมวลผล"), QStringLiteral("Button12"), parent),
            button(QStringLiteral("พิมพ์"), QStringLiteral("SpeedButton8"), parent),
            button(QStringLiteral("เลิก"), QStringLiteral("SpeedButton2"), parent)};
}

QHBoxLayout *commandRow(QPushButton *run, QPushButton *print, QPushButton *quit)
{
    auto *row = new QHBoxLayout;
    row->addWidget(run);
    row->addWidget(print);
    // The stretch takes the spare width and keeps the quit button at the far end, away from the
    // other two.
    row->addStretch();
    row->addWidget(quit);
    return row;
}

void stack(QWidget *window, QLayout *choices, QLayout *commands, QTableView *list, QLabel *note)
{
    // Given the window as its parent, the layout becomes that window's own, so the window must not
    // have one already.
    auto *v = new QVBoxLayout(window);
    v->addLayout(choices);
    v->addLayout(commands);
    // The factor 1 gives the list the extra height when the window grows; the note is optional and
    // may be null.
    v->addWidget(list, 1);
    if (note)
        v->addWidget(note);
}

// Headings go to columns by position, so a query shown under them must select in this order.
QStringList contractTitles()
{
    return {QStringLiteral("เลขที่จอง"), QStringLiteral("เลขที่ห้อง"), QStringLiteral("รหัสลูกค้า"),
            QStringLiteral("ชื่อลูกค้า"), QStringLiteral("ชื่อห้อง"), QStringLiteral("ราคา"),
            QStringLiteral("เริ่ม"), QStringLiteral("สิ้นสุด")};
}

// The three numbers are column positions from 0. Under contractTitles() they are 5 for the price,
// 6 for the beginning and 7 for the end.
void showPriceAndPeriod(ReportListModel *list, int price, int begin, int end)
{
    list->setShow(price, ReportListModel::amount());
    list->setShow(begin, IsoDateThaiText);
    list->setShow(end, IsoDateThaiText);
}

void listInto(ReportListModel *list, const Db &db, const TenancyReports::Statement &st)
{
    try {
        list->load(db, st.sql, st.params);
    } catch (const DbError &e) {
        // The error is shown and goes no further, so the caller carries on and has no result to
        // test.
        prompts().error(e.message());
    }
}

void previewList(report::Layout *layout, const ReportListModel *list)
{
    // The rows are handed over before the preview, which is made from them; they include the
    // "_text" entries that printRows() adds.
    layout->setRows(list->printRows());
    layout->preview();
}

}  // namespace ReportWindowParts

QString ReportListWindow::RoomNameOf(const QString &roomNo) const { return ContractStore::roomName(Database1, roomNo); }

// Printing is offered only while the list has rows, so this has to run again after the list
// changes.
void ReportListWindow::DataSource2DataChange() { SpeedButton8->setEnabled(Query2->rowCount() > 0); }

// Index 1 is the second choice, the one for a single number; any other index hides the caption and
// the box.
void RoomPeriodReportWindow::RadioGroup5Click() { ReportWindowParts::showRoomNumber(RadioGroup5->index() == 1, Label1, Edit1); }
