#pragma once
// Small pieces the document window's files share.
#include "platform/list_grid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabBar>
#include <QTabWidget>
#include <QString>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

class Db;

namespace MobileParts {

inline const QString kNormal = QStringLiteral("normal");
inline const QString kAdd = QStringLiteral("add");
inline const QString kEdit = QStringLiteral("edit");

// A save that another workstation's lock held off.
inline const QString kSaveLocked =
    QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");

// A new bill the store refuses, or one that gets no number.
inline const QString kSaveRefused = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");

inline void setChoice(QButtonGroup *group, int index)
{
    if (QAbstractButton *b = group->button(index))
        b->setChecked(true);
}

// A box's text set without its signals, which would run the box's handlers.
inline void setQuietText(QComboBox *box, const QString &text)
{
    const QSignalBlocker quiet(box);
    box->setEditText(text);
}

// Enter or the keypad's Enter pressed.
inline bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

inline QString amountText(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }

// A stored number shown for editing reads back as the same value.
inline QString editText(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

// A small coloured marker square.
inline QFrame *makeShape(const QString &name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFixedSize(16, 16);
    f->setFrameShape(QFrame::Box);
    return f;
}
inline void paint(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

// The print commands a button state enables, by the window's own kind:
// state 0 as first activated, 1 entry, any other browsing.
struct PrintStates {
    bool invoice = false, receipt = false, set = false;
};
inline PrintStates printStatesFor(int buttonState, int kind)
{
    PrintStates p;
    if (buttonState == 0) {
        p.invoice = p.receipt = kind != 3 && kind != 4;
        p.set = kind == 2;
    } else if (buttonState != 1) {
        p.invoice = true;
        p.receipt = kind <= 2;
        p.set = kind == 2;
    }
    return p;
}

// The contract and stay dates are ISO date texts.
inline QDate isoDate(const QString &text) { return QDate::fromString(text.left(10), Qt::ISODate); }

// The window's widgets under their component names.
inline QPushButton *makeButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
inline QLineEdit *makeBox(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}
inline QLabel *makeLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}
// An editable choice box that adds nothing typed to its list.
inline QComboBox *makeChoiceBox(const QString &name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
// Pages whose tabs are hidden: the window turns them.
inline QTabWidget *makeHiddenTabs(const QString &name, QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(name);
    tabs->tabBar()->hide();
    return tabs;
}
inline QWidget *addNamedPage(QTabWidget *tabs, const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    tabs->addTab(page, name);
    return page;
}
inline QTableView *makeGrid(const QString &name, QAbstractItemModel *model, QWidget *parent)
{
    return makeListGrid(name, model, parent);
}
// The radio group of the platform: a framed column of choices by index.
inline QGroupBox *makeRadioGroup(const QString &caption, const QString &name, const QStringList &items, QButtonGroup *&group,
                          QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto *v = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items.at(i), box);
        r->setObjectName(name + QString::number(i));
        group->addButton(r, i);
        v->addWidget(r);
    }
    return box;
}


// The rooms of the room table by their use flag into box, in acc_index
// order: "0" the free ones, "1" those in use, any other filter every room
// not excluded. An entry shows the room's column and holds its name as
// data; the first is chosen, an empty list empties the box. The box's
// signals stay quiet; a failed read is shown.
void fillPlaceBox(QComboBox *box, const Db &db, const QString &column, const QString &useFilter);

// Runs the prepared q into model, every row fetched; a failure is shown and
// leaves model as it was.
bool showWholeQuery(QSqlQueryModel *model, QSqlQuery &&q);

// The model of the lines grid.
QSqlQueryModel *makeLineListModel(QObject *parent);

// The salesperson choice: every employee's name in stored order, the first
// chosen. A failed read is shown.
void fillSalesBox(QComboBox *box, const Db &db);

// Employees of level 4 never open the cash drawer after a payment.
inline bool opensDrawer(int userLevel) { return userLevel == 5 || (userLevel >= 1 && userLevel <= 3); }

// Bills and lines may be changed by levels 1 to 3, or while a supervisor's
// unlock stands.
inline bool mayChangeDocs(int userLevel, bool supervisorUnlock)
{
    return (userLevel >= 1 && userLevel <= 3) || supervisorUnlock;
}

} // namespace MobileParts
