#pragma once
// Small pieces the document window's files share.
#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QString>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace MobileParts {

inline const QString kNormal = QStringLiteral("normal");
inline const QString kAdd = QStringLiteral("add");
inline const QString kEdit = QStringLiteral("edit");

inline void setChoice(QButtonGroup *group, int index)
{
    if (QAbstractButton *b = group->button(index))
        b->setChecked(true);
}

inline QString amountText(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }

// A stored number shown for editing reads back as the same value.
inline QString editText(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

inline void paint(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

// The contract and stay dates are ISO date texts.
inline QDate isoDate(const QString &text) { return QDate::fromString(text.left(10), Qt::ISODate); }

// --- widget builders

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
inline QTableView *makeGrid(const QString &name, QSqlQueryModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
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

// The supervisor log-in panel: floats over the window where the guarded
// commands place it.
inline QGroupBox *makeSupervisorPanel(QWidget *owner, QLineEdit *&user, QLineEdit *&password, QPushButton *&login,
                                      QPushButton *&quit, QPushButton *&revoke)
{
    auto *panel = new QGroupBox(owner);
    panel->setObjectName(QStringLiteral("Panel20"));
    paint(panel, Qt::red);
    auto *g = new QGridLayout(panel);
    user = makeBox(QStringLiteral("Edit16"), panel);
    user->setEchoMode(QLineEdit::Password);
    password = makeBox(QStringLiteral("Edit20"), panel);
    password->setEchoMode(QLineEdit::Password);
    login = makeButton(QStringLiteral("เข้าใช้งาน"), QStringLiteral("Button16"), panel);
    quit = makeButton(QStringLiteral("เลิก"), QStringLiteral("Button17"), panel);
    revoke = makeButton(QStringLiteral("อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."),
                        QStringLiteral("Button15"), panel);
    g->addWidget(makeLabel(QStringLiteral("ชื่อผู้ใช้งาน"), QString(), panel), 0, 0);
    g->addWidget(user, 0, 1);
    g->addWidget(makeLabel(QStringLiteral("รหัสผ่าน"), QString(), panel), 1, 0);
    g->addWidget(password, 1, 1);
    g->addWidget(login, 2, 0);
    g->addWidget(quit, 2, 1);
    g->addWidget(revoke, 3, 0, 1, 2);
    revoke->hide();
    panel->adjustSize();
    panel->hide();
    return panel;
}

inline void showSupervisorPanel(QWidget *panel, QLineEdit *user, QLineEdit *password)
{
    panel->move(170, 298);
    user->clear();
    password->clear();
    panel->show();
    panel->raise();
    user->setFocus();
}

} // namespace MobileParts
