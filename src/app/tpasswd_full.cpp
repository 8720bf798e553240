/*
 * Logs users in and out, and lets a level 1 user maintain the user register kept in the market
 * table. A login is checked by UserLogin, sets the level and employee in App and adjusts the menu
 * through MenuState. The register works on m_users, an in-memory copy of the table, with m_row as
 * its current row or -1. RegisterMode ("normal", "add" or "edit") decides which register handlers
 * act, and setBrowsing and setEditing switch the controls to match. The employee search in Panel4
 * opens only during an add or edit and hands its pick back through Edit7 and Edit9.
 */
#include "app/tpasswd_full.h"

#include "app/menu_rights.h"
#include "common/app_state.h"
#include "common/help_files.h"
#include "common/user_login.h"
#include "platform/model_search.h"
#include "platform/password_box.h"
#include "platform/password_hash.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "registers/register_boxes.h"
#include "platform/list_grid.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Returns the widget it was given, so that creating, naming and storing it fit in one expression.
template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// The box has no parent yet; the layout that takes it in gives it one, and with it an owner.
QLineEdit *passwordBox(const char *name)
{
    auto *e = named(new QLineEdit, name);
    maskPasswordBox(e);
    return e;
}
}

Tpasswd_full::Tpasswd_full(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("Tpasswd_full"));
    setWindowTitle(QStringLiteral(" รหัสผ่าน"));

    // --- login
    Edit1 = named(new QLineEdit, "Edit1");
    Edit1->setMaxLength(16);
    Edit2 = passwordBox("Edit2");
    Button1 = named(new QPushButton(QStringLiteral("Login")), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("เข้าที่ทำงาน")), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("Logout")), "Button3");
    Label9 = named(new QLabel, "Label9");
    Label14 = named(new QLabel, "Label14");
    Image1 = HelpFiles::makePicture(this, QStringLiteral("Image1"));

    auto *loginArea = new QWidget;
    auto *login = new QGridLayout(loginArea);
    login->addWidget(new QLabel(QStringLiteral("Login Name")), 0, 0);
    login->addWidget(Edit1, 0, 1, 1, 2);
    login->addWidget(new QLabel(QStringLiteral("Password")), 1, 0);
    login->addWidget(Edit2, 1, 1, 1, 2);
    login->addWidget(Button1, 2, 1);
    login->addWidget(Button3, 2, 2);
    login->addWidget(Button2, 3, 1, 1, 2);
    login->addWidget(Label9, 4, 0, 1, 3);
    login->addWidget(Label14, 5, 0, 1, 3);
    login->addWidget(Image1, 6, 0);
    login->setRowStretch(7, 1);

    // --- user register
    Panel2 = named(new QFrame, "Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    Edit7 = named(new QLineEdit, "Edit7");
    Edit7->setReadOnly(true);
    searchButton = named(new QPushButton(QStringLiteral("ค้น")), "searchButton");
    Edit9 = named(new QLineEdit, "Edit9");
    Edit9->setReadOnly(true);
    Edit4 = named(new QLineEdit, "Edit4");
    // The same limit as the login box Edit1, so a name entered here can be typed there in full.
    Edit4->setMaxLength(16);
    Edit5 = passwordBox("Edit5");
    Edit6 = passwordBox("Edit6");
    levelGroup = new QButtonGroup(this);
    auto *levels = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto *r = new QRadioButton(QString::number(i + 1));
        r->setObjectName(QStringLiteral("level%1").arg(i + 1));
        // The button ids are the levels themselves, so checkedId() gives the level directly, while
        // levelButtons counts from 0: level 3 is id 3 and levelButtons[2].
        levelGroup->addButton(r, i + 1);
        levels->addWidget(r);
        levelButtons[size_t(i)] = r;
    }
    levels->addStretch();
    priorButton = named(new QToolButton, "priorButton");
    priorButton->setArrowType(Qt::LeftArrow);
    nextButton = named(new QToolButton, "nextButton");
    nextButton->setArrowType(Qt::RightArrow);
    addButton = named(new QPushButton(QStringLiteral("เพิ่ม")), "addButton");
    editButton = named(new QPushButton(QStringLiteral("แก้ไข")), "editButton");
    saveButton = named(new QPushButton(QStringLiteral("บันทึก")), "saveButton");
    cancelButton = named(new QPushButton(QStringLiteral("ยกเลิก")), "cancelButton");

    auto *reg = new QGridLayout(Panel2);
    reg->addWidget(new QLabel(QStringLiteral("รหัสพนักงาน")), 0, 0);
    reg->addWidget(Edit7, 0, 1);
    reg->addWidget(searchButton, 0, 2);
    reg->addWidget(new QLabel(QStringLiteral("ชื่อพนักงาน")), 1, 0);
    reg->addWidget(Edit9, 1, 1, 1, 2);
    reg->addWidget(new QLabel(QStringLiteral("User Name")), 2, 0);
    reg->addWidget(Edit4, 2, 1, 1, 2);
    reg->addWidget(new QLabel(QStringLiteral("Password")), 3, 0);
    reg->addWidget(Edit5, 3, 1, 1, 2);
    reg->addWidget(new QLabel(QStringLiteral("Password (อีกครั้ง)")), 4, 0);
    reg->addWidget(Edit6, 4, 1, 1, 2);
    reg->addWidget(new QLabel(QStringLiteral("กลุ่ม/ระดับใช้งาน")), 5, 0);
    reg->addLayout(levels, 5, 1, 1, 2);
    reg->addWidget(new QLabel(QStringLiteral("1. Admin     2 ผู้จัดการ    3.หัวหน้างาน ")), 6, 1, 1, 2);
    reg->addWidget(new QLabel(QStringLiteral("4.พนักงาน   5 พนักงานหน้า Counter ")), 7, 1, 1, 2);
    auto *commands = new QHBoxLayout;
    commands->addWidget(priorButton);
    commands->addWidget(nextButton);
    commands->addStretch();
    commands->addWidget(addButton);
    commands->addWidget(editButton);
    commands->addWidget(saveButton);
    commands->addWidget(cancelButton);
    reg->addLayout(commands, 8, 0, 1, 3);

    // --- employee search
    Panel4 = named(new QFrame, "Panel4");
    Panel4->setFrameShape(QFrame::StyledPanel);
    // The choice stands on one line with the search box, leaving the list
    // the room the fixed height allows.
    auto *searchBy = new QWidget;
    searchByCode = named(new QRadioButton(QStringLiteral("รหัส")), "searchByCode");
    searchByName = named(new QRadioButton(QStringLiteral("ชื่อ")), "searchByName");
    auto *by = new QHBoxLayout(searchBy);
    by->setContentsMargins(0, 0, 0, 0);
    by->addWidget(new QLabel(QStringLiteral(" ค้นหาโดย ")));
    by->addWidget(searchByCode);
    by->addWidget(searchByName);
    Edit8 = named(new QLineEdit, "Edit8");
    m_employees = new QSqlQueryModel(this);
    employeeList = makeListGrid(QStringLiteral("employeeList"), m_employees, nullptr);
    employeeList->horizontalHeader()->setStretchLastSection(true);
    closeSearchButton = named(new QPushButton(QStringLiteral("ปิด")), "closeSearchButton");
    auto *search = new QGridLayout(Panel4);
    search->addWidget(new QLabel(QStringLiteral("ค้นหา")), 0, 0);
    search->addWidget(searchBy, 0, 1);
    search->addWidget(Edit8, 0, 2);
    search->addWidget(closeSearchButton, 0, 3);
    search->addWidget(employeeList, 1, 0, 1, 4);

    auto *top = new QHBoxLayout;
    top->addWidget(loginArea);
    top->addWidget(Panel2, 1);
    top->addStretch();   // keeps the login boxes narrow while the register is hidden
    auto *root = new QVBoxLayout(this);
    // The window's height is what shows or hides the search panel.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    root->addLayout(top);
    root->addWidget(Panel4, 1);
    Panel2->hide();
    Panel4->hide();
    resize(kWidth, kHeight);

    connect(Button1, &QPushButton::clicked, this, &Tpasswd_full::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tpasswd_full::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tpasswd_full::Button3Click);
    connect(Image1, &QToolButton::clicked, this, &Tpasswd_full::Image1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tpasswd_full::Edit1Enter);
    connect(Edit2, &QLineEdit::returnPressed, this, &Tpasswd_full::Edit2Enter);
    connect(Edit9, &QLineEdit::returnPressed, this, &Tpasswd_full::Edit9Enter);
    connect(Edit4, &QLineEdit::returnPressed, this, &Tpasswd_full::Edit4Enter);
    connect(Edit5, &QLineEdit::returnPressed, this, &Tpasswd_full::Edit5Enter);
    connect(Edit6, &QLineEdit::returnPressed, this, &Tpasswd_full::Edit6Enter);
    connect(priorButton, &QToolButton::clicked, this, &Tpasswd_full::priorClick);
    connect(nextButton, &QToolButton::clicked, this, &Tpasswd_full::nextClick);
    connect(addButton, &QPushButton::clicked, this, &Tpasswd_full::addClick);
    connect(editButton, &QPushButton::clicked, this, &Tpasswd_full::editClick);
    connect(saveButton, &QPushButton::clicked, this, &Tpasswd_full::saveClick);
    connect(cancelButton, &QPushButton::clicked, this, &Tpasswd_full::cancelClick);
    connect(searchButton, &QPushButton::clicked, this, &Tpasswd_full::searchClick);
    // clicked comes from the user only. The setChecked() in FormActivate does not raise it, so
    // opening the window does not send the focus to Edit8.
    connect(searchByCode, &QRadioButton::clicked, this, &Tpasswd_full::searchChoiceChanged);
    connect(searchByName, &QRadioButton::clicked, this, &Tpasswd_full::searchChoiceChanged);
    connect(Edit8, &QLineEdit::returnPressed, this, &Tpasswd_full::Edit8Enter);
    connect(closeSearchButton, &QPushButton::clicked, this, &Tpasswd_full::closeSearchClick);
}

Tpasswd_full::~Tpasswd_full()
{
    // Covers a window destroyed without FormClose. After FormClose this does nothing, because
    // m_employees is already null.
    dropEmployeeList();
}

// The list's query must go while the window's connection is still open.
void Tpasswd_full::dropEmployeeList()
{
    if (!m_employees)
        return;
    // The view lets go of the model before the model is deleted.
    employeeList->setModel(nullptr);
    delete m_employees;
    m_employees = nullptr;
}

// Puts the controls in their opening state: both panels hidden, search by code, and the register
// in normal mode, which also abandons an add or edit left open.
void Tpasswd_full::FormActivate()
{
    setWindowHeight(kHeight);
    RegisterMode = QStringLiteral("normal");
    searchByCode->setChecked(true);
    searchButton->setEnabled(false);
    Edit8->clear();
    loadUsers();
    Button1->setEnabled(true);
    // Someone who is logged in can log out at once.
    Button3->setEnabled(App.UserLevel != 0);
    Panel2->hide();
    Panel4->hide();
    Label9->clear();
    Label14->clear();
    Button2->hide();
    Edit1->setFocus();
}

// Releases what was read from the database, including the password hashes in m_users. The search
// list is not made again, so searchClick and Edit8Enter do nothing from here on.
void Tpasswd_full::FormClose()
{
    dropEmployeeList();
    m_users.clear();
}

// The frame's extra size is the difference between its present size and the window's, so it has to
// be measured before the window is resized. With a frame 500 high around a window of 460 the extra
// is 40, and h = 300 makes the frame 340. A window without an MDI frame only resizes itself.
void Tpasswd_full::setWindowHeight(int h)
{
    // The frame adds its title bar and borders around the window.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->resize(kWidth + frame->width() - width(), h + frame->height() - height());
    resize(kWidth, h);
}

// --- login

void Tpasswd_full::Button1Click()
{
    // The old level goes before the check, so a wrong password or a database error leaves nobody
    // logged in.
    App.UserLevel = 0;
    std::optional<UserAccount> user;
    try {
        user = UserLogin::check(Database1, Edit1->text(), Edit2->text());
    } catch (const DbError &e) {
        prompts().error(e.message());
        MenuState::logout();
        return;
    }
    // Login stays usable while the register is open, so an add or edit may still be under way; it
    // is dropped without saving.
    endEdit();
    // A user row without a valid level logs nobody in.
    if (!user || user->level == 0) {
        // Nothing of an earlier login stays on show.
        m_loggedIn = false;
        Label9->clear();
        Label14->clear();
        Button2->hide();
        Edit1->setFocus();
        Panel2->hide();
        MenuState::login(0);
        return;
    }

    App.UserLevel = user->level;
    m_loggedIn = true;
    m_loginLevel = user->level;
    m_loginRowId = user->rowId;
    m_loginEmployee = user->employeeCode;
    // The rows are read afresh and the current row is set to the user's own, which is where the
    // register opens for an administrator.
    loadUsers();
    locateUser(user->rowId);

    try {
        // A login whose employee code has no row in sale still gets its menu below, but not
        // Button2, so it cannot take up work as an employee from here.
        QSqlQuery q = Database1.exec(QStringLiteral(" select sale_no, sale_name from sale  where sale_no =:q_sale_no "),
                                     {{QStringLiteral(":q_sale_no"), user->employeeCode}});
        if (q.next()) {
            App.LoginSaleNo = q.value(0).toString();
            App.LoginSaleName = q.value(1).toString();
            Label14->setText(App.LoginSaleNo + QStringLiteral(" : ") + App.LoginSaleName);
            Button3->setEnabled(true);
            Button2->show();
            Label9->setText(QStringLiteral("Hello ") + user->name);
            Button2->setFocus();
        } else {
            Label9->clear();
            Label14->clear();
            Button2->hide();
            prompts().info(QStringLiteral("ยังไม่ได้กำหนดพนักงาน..."));
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
    }

    MenuState::login(App.UserLevel);
    // Only level 1 gets to see the register. It opens for browsing, and changes need addClick or
    // editClick first.
    if (App.UserLevel == 1) {
        Panel2->show();
        setBrowsing();
        showUser();
    } else {
        Panel2->hide();
    }
}

void Tpasswd_full::Button2Click()
{
    // The level and employee used below belong to the last successful login, and a refused login
    // clears this flag.
    if (!m_loggedIn)
        return;
    Edit1->clear();
    Edit2->clear();
    // An administrator may set the employee of the register's current row;
    // everybody else works as the employee of their own login.
    QString code = m_loginEmployee;
    // The row is checked against the list because m_row is -1 when the register is empty. Example:
    // an administrator steps to a user with employee 007 and presses the button; the work then
    // runs under 007, not under the administrator's own code.
    if (m_loginLevel == 1 && Panel2->isVisibleTo(this) && m_row >= 0 && m_row < m_users.size())
        code = m_users[m_row].employeeCode;
    App.WorkSaleNo = code;
    // Cleared before the lookup, so an unknown code or a failed query leaves an empty name and not
    // that of the previous employee.
    App.WorkSaleName.clear();
    try {
        QSqlQuery q = Database1.exec(
            QStringLiteral("select sale_no, sale_name from sale where sale_no =:q_t_no order by sale_no "),
            {{QStringLiteral(":q_t_no"), code}});
        if (q.next())
            App.WorkSaleName = q.value(1).toString();
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    // The login fields take over the work employee, so after this both pairs name the same person.
    App.LoginSaleNo = App.WorkSaleNo;
    App.LoginSaleName = App.WorkSaleName;
    closeWindow();
}

void Tpasswd_full::Button3Click()
{
    MenuState::logout();
    // FormActivate reads this level: with 0 it opens the window with Logout disabled.
    App.UserLevel = 0;
    closeWindow();
}

void Tpasswd_full::Image1Click() { Shell::current().open(HelpFiles::loginVideo()); }

// Return moves along the boxes and does not submit: Edit1, Edit2, then the Login button; in the
// register Edit9, Edit4, Edit5, Edit6, then the level buttons.
void Tpasswd_full::Edit1Enter() { Edit2->setFocus(); }
void Tpasswd_full::Edit2Enter() { Button1->setFocus(); }
void Tpasswd_full::Edit9Enter() { Edit4->setFocus(); }
void Tpasswd_full::Edit4Enter() { Edit5->setFocus(); }
void Tpasswd_full::Edit5Enter() { Edit6->setFocus(); }

void Tpasswd_full::Edit6Enter()
{
    // With level 4 chosen the focus goes to levelButtons[3]; with none chosen it goes to the first
    // button.
    const int level = chosenLevel();
    levelButtons[size_t(level >= 1 ? level - 1 : 0)]->setFocus();
}

// --- user register

int Tpasswd_full::chosenLevel() const
{
    const int id = levelGroup->checkedId();
    return id >= 1 && id <= 5 ? id : 0;
}

void Tpasswd_full::chooseLevel(int level)
{
    if (level >= 1 && level <= 5) {
        levelButtons[size_t(level - 1)]->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared. This is the path for a level outside 1 to 5, such as the 0 of a user
    // without a valid level.
    levelGroup->setExclusive(false);
    for (QRadioButton *r : levelButtons)
        r->setChecked(false);
    levelGroup->setExclusive(true);
}

// Rereads the table and keeps the current row by its row id, since a position may shift: a user
// renamed from third to fifth place is found again at m_row 4. If the row has gone, the first one
// becomes current; an empty table or an error gives -1.
bool Tpasswd_full::loadUsers()
{
    const qint64 current = m_row >= 0 && m_row < m_users.size() ? m_users[m_row].rowId : 0;
    m_users.clear();
    try {
        QSqlQuery q = Database1.exec(QStringLiteral("SELECT rowid, USRNAME, PASSWD, NAME, AC1, PER_NO FROM market"
                                                    " ORDER BY USRNAME COLLATE NOCASE"));
        while (q.next()) {
            User u;
            u.rowId = q.value(0).toLongLong();
            u.userName = q.value(1).toString();
            u.passwordHash = q.value(2).toString();
            u.name = q.value(3).toString();
            u.level = UserLogin::levelOf(q.value(4));
            u.employeeCode = q.value(5).toString();
            m_users.append(u);
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        m_row = -1;
        return false;
    }
    m_row = m_users.isEmpty() ? -1 : 0;
    locateUser(current);
    return true;
}

// Leaves m_row alone when the id is not found. loadUsers relies on this: it sets the fallback row
// first and then calls here.
void Tpasswd_full::locateUser(qint64 rowId)
{
    for (int i = 0; i < m_users.size(); ++i) {
        if (m_users[i].rowId == rowId) {
            m_row = i;
            return;
        }
    }
}

// An unknown code and a failed query both give an empty name and no message, because this runs
// each time a row is shown.
QString Tpasswd_full::employeeName(const QString &code) const
{
    try {
        return Database1
            .scalar(QStringLiteral("select sale_name from sale where sale_no =:q_t_no"), {{QStringLiteral(":q_t_no"), code}})
            .toString();
    } catch (const DbError &) {
        return {};
    }
}

// Fills the boxes from m_users[m_row]; only the employee's name is looked up in the database. With
// no current row the boxes and the level are emptied. It overwrites whatever was typed, which is
// how cancelClick drops an entry.
void Tpasswd_full::showUser()
{
    if (m_row < 0 || m_row >= m_users.size()) {
        Edit7->clear();
        Edit9->clear();
        setStoredText(Edit4, QString());
        chooseLevel(0);
    } else {
        const User &u = m_users[m_row];
        Edit7->setText(u.employeeCode);
        Edit9->setText(employeeName(u.employeeCode));
        setStoredText(Edit4, u.userName);
        chooseLevel(u.level);
    }
    // Stored passwords are hashes and are never shown.
    Edit5->clear();
    Edit6->clear();
}

// Edit7 and Edit9 are left out because they are read-only throughout: the employee changes only
// through the search. Radio buttons have no read-only state, so they are disabled instead.
void Tpasswd_full::setBoxesWritable(bool writable)
{
    Edit4->setReadOnly(!writable);
    Edit5->setReadOnly(!writable);
    Edit6->setReadOnly(!writable);
    for (QRadioButton *r : levelButtons)
        r->setEnabled(writable);
}

void Tpasswd_full::setBrowsing()
{
    addButton->setEnabled(true);
    editButton->setEnabled(true);
    saveButton->setEnabled(false);
    cancelButton->setEnabled(false);
    searchButton->setEnabled(false);
    priorButton->setEnabled(true);
    nextButton->setEnabled(true);
    setBoxesWritable(false);
}

// The counterpart of setBrowsing. Prior and next are off so that m_row stays on the row being
// edited, because saveClick takes the old user name from it.
void Tpasswd_full::setEditing()
{
    addButton->setEnabled(false);
    editButton->setEnabled(false);
    saveButton->setEnabled(true);
    cancelButton->setEnabled(true);
    searchButton->setEnabled(true);
    priorButton->setEnabled(false);
    nextButton->setEnabled(false);
    setBoxesWritable(true);
}

// Leaves edit mode without saving and closes the search if it is open. The buttons are not
// touched, so a caller that keeps the register on show has to call setBrowsing as well.
void Tpasswd_full::endEdit()
{
    // isVisibleTo asks whether the panel is shown within this window, even while the window itself
    // is not visible.
    if (Panel4->isVisibleTo(this)) {
        if (m_employees)
            m_employees->clear();
        Panel4->hide();
        setWindowHeight(kHeight);
    }
    RegisterMode = QStringLiteral("normal");
}

void Tpasswd_full::priorClick()
{
    if (RegisterMode != QLatin1String("normal") || m_row <= 0)
        return;
    --m_row;
    showUser();
}

void Tpasswd_full::nextClick()
{
    // With three rows the last is 2, and 2 + 1 >= 3 stops there. An empty list has m_row -1, and
    // -1 + 1 >= 0 stops as well.
    if (RegisterMode != QLatin1String("normal") || m_row + 1 >= m_users.size())
        return;
    ++m_row;
    showUser();
}

void Tpasswd_full::addClick()
{
    RegisterMode = QStringLiteral("add");
    // The employee boxes keep what they show: a new user starts with the
    // employee of the row on display until another one is searched out.
    m_editName.clear();
    setStoredText(Edit4, QString());
    Edit5->clear();
    Edit6->clear();
    // A new user starts at level 5, so a level is chosen even if the buttons are left alone.
    chooseLevel(5);
    setEditing();
    Edit4->setFocus();
}

void Tpasswd_full::editClick()
{
    if (m_row < 0 || m_row >= m_users.size())
        return;
    RegisterMode = QStringLiteral("edit");
    // Shows the row as it was loaded and empties both password boxes; left empty, they mean that
    // the password stays.
    showUser();
    // NAME has no box in this window. An edit carries the loaded value through to the UPDATE here,
    // while addClick leaves it empty.
    m_editName = m_users[m_row].name;
    setEditing();
    Edit4->setFocus();
}

// Checks the entry, writes it in one transaction and returns to browsing on the saved row. Each
// refusal on the way leaves RegisterMode and the boxes as they are, so the user can correct the
// entry and save again.
void Tpasswd_full::saveClick()
{
    const bool adding = RegisterMode == QLatin1String("add");
    if (!adding && RegisterMode != QLatin1String("edit"))
        return;
    const QString userName = Edit4->text();
    if (userName.isEmpty())
        return;
    try {
        // An early answer for new users, before the password checks; letter case does not count,
        // so "ADMIN" clashes with "admin". The unique index still has the last word when the row
        // is written.
        if (adding && Database1.scalar(QStringLiteral("SELECT count(*) FROM market WHERE USRNAME = :name COLLATE NOCASE"),
                                       {{QStringLiteral(":name"), userName}}).toInt() > 0) {
            prompts().info(QStringLiteral("มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่..."));
            return;
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    // Compared before the test for an empty password, so filling in only one of the two boxes
    // counts as a mismatch and not as "keep the old one".
    if (Edit5->text() != Edit6->text()) {
        prompts().info(QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง"));
        Edit5->setFocus();
        return;
    }
    // An edit with the password boxes left empty keeps the stored password;
    // a new user needs one.
    if (adding && Edit5->text().isEmpty()) {
        prompts().info(QStringLiteral("กรุณาใส่รหัสผ่าน"));
        Edit5->setFocus();
        return;
    }
    // Stays invalid when no password was typed, and the UPDATE then leaves PASSWD out. An empty
    // result from the hashing is refused, so it never reaches the table.
    QVariant hash;
    if (!Edit5->text().isEmpty()) {
        const QString h = PasswordHash::hash(Edit5->text());
        if (h.isEmpty()) {
            prompts().error(QStringLiteral("สร้างรหัสผ่านไม่ได้"));
            return;
        }
        hash = h;
    }

    // Only the values both statements need. Each branch adds the others together with the
    // placeholders that use them.
    QVariantMap values{{QStringLiteral(":per_no"), Edit7->text()},
                       {QStringLiteral(":name"), m_editName},
                       {QStringLiteral(":usrname"), userName}};
    const int level = chosenLevel();
    qint64 savedRow = 0;
    // Declared out here so that the warning can wait until the transaction has ended, with no
    // message box open during it.
    bool lastAdministrator = false;
    try {
        Transaction t(Database1);
        if (adding) {
            values.insert(QStringLiteral(":passwd"), hash);
            values.insert(QStringLiteral(":ac1"), level);
            QSqlQuery q = Database1.exec(QStringLiteral("INSERT INTO market (PER_NO, NAME, USRNAME, PASSWD, AC1)"
                                                        " VALUES (:per_no, :name, :usrname, :passwd, :ac1)"),
                                         values);
            savedRow = q.lastInsertId().toLongLong();
        } else {
            // The row is addressed by the name it was read with: row ids of
            // this table may change under a compaction while the window stays
            // open, the unique user name does not.
            const QVariantMap row{{QStringLiteral(":old"), m_users[m_row].userName}};
            // Somebody must always be able to manage the users: the last
            // user of level 1 keeps it. Asked inside the write's transaction,
            // so that two administrators cannot demote each other at once.
            lastAdministrator = level != 0 && level != 1
                && Database1.scalar(QStringLiteral("SELECT AC1 FROM market WHERE USRNAME = :old"), row).toInt() == 1
                && Database1.scalar(QStringLiteral("SELECT count(*) FROM market WHERE AC1 = 1 AND USRNAME <> :old"), row).toInt() == 0;
            // Example: the only level 1 user is to become level 3. The stored level is 1 and the
            // count of others is 0, so nothing is written. With no level chosen, or with level 1,
            // the check does not apply.
            if (!lastAdministrator) {
                QString sql = QStringLiteral("UPDATE market SET PER_NO = :per_no, NAME = :name, USRNAME = :usrname");
                if (hash.isValid()) {
                    sql += QStringLiteral(", PASSWD = :passwd");
                    values.insert(QStringLiteral(":passwd"), hash);
                }
                // AC1 is written only when a level is chosen, so a user without a valid level can
                // be edited without being given one.
                if (level != 0) {
                    sql += QStringLiteral(", AC1 = :ac1");
                    values.insert(QStringLiteral(":ac1"), level);
                }
                sql += QStringLiteral(" WHERE USRNAME = :old");
                // The name as it was loaded, while :usrname is the one typed; they differ when the
                // user is being renamed.
                values.insert(QStringLiteral(":old"), m_users[m_row].userName);
                // A user deleted or renamed meanwhile on another workstation
                // takes no update: that is no saved row.
                if (Database1.execCount(sql, values) < 1)
                    throw DbError(QStringLiteral("ไม่พบผู้ใช้ %1 ที่จะบันทึก").arg(m_users[m_row].userName));
                // Looked up by the new name, since the update has just applied it. The row id in
                // m_users may be out of date, and locateUser needs the present one after the
                // reload.
                savedRow = Database1.scalar(QStringLiteral("SELECT rowid FROM market WHERE USRNAME = :usrname"),
                                            {{QStringLiteral(":usrname"), userName}})
                               .toLongLong();
            }
        }
        if (!lastAdministrator)
            t.commit();
    } catch (const DbError &e) {
        // The user names' unique index refuses a name another user holds
        // in any letter case, also one saved meanwhile on another
        // workstation.
        if (!e.refusedUniqueColumns().isEmpty())
            prompts().info(QStringLiteral("มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่..."));
        else
            prompts().error(e.message());
        return;
    }
    if (lastAdministrator) {
        prompts().warning(QStringLiteral("ต้องมีผู้ใช้ระดับ 1 (Admin) อย่างน้อย 1 คน จึงเปลี่ยนระดับของผู้ใช้นี้ไม่ได้"));
        return;
    }
    // The search panel cannot be open here, because searchClick turns the save button off, so
    // resetting the mode is enough.
    RegisterMode = QStringLiteral("normal");
    // The reload comes first because a new or changed name may alter the sort order; only then can
    // the saved row be located and shown.
    loadUsers();
    locateUser(savedRow);
    setBrowsing();
    showUser();
}

void Tpasswd_full::cancelClick()
{
    if (RegisterMode == QLatin1String("normal"))
        return;
    // An add never moves m_row, so after a cancelled add the row shown before it comes back.
    endEdit();
    setBrowsing();
    showUser();
}

void Tpasswd_full::searchClick()
{
    if (RegisterMode == QLatin1String("normal") || !m_employees)
        return;
    setWindowHeight(kSearchHeight);
    Panel4->show();
    // While the search is open the register's own buttons are off, and closeSearchClick turns on
    // again the three that belong to editing.
    for (QWidget *b : std::initializer_list<QWidget *>{addButton, editButton, saveButton, cancelButton, priorButton,
                                                        nextButton, searchButton})
        b->setEnabled(false);
    // The model moves back and forth in its rows: not a forward-only query.
    QSqlQuery q(Database1.handle());
    if (q.prepare(QStringLiteral(" select sale_no, sale_name from sale ")) && q.exec())
        m_employees->setQuery(std::move(q));
    else
        prompts().error(q.lastError().text());
    // Set on every opening, after the query: clear() drops the headings when the search closes,
    // and a model without columns accepts none.
    m_employees->setHeaderData(0, Qt::Horizontal, QStringLiteral("รหัสพนักงาน"));
    m_employees->setHeaderData(1, Qt::Horizontal, QStringLiteral("ชื่อพนักงาน"));
    // The model loads its rows in batches. Without this loop rowCount() and the search in
    // Edit8Enter would miss employees beyond the first batch.
    while (m_employees->canFetchMore())
        m_employees->fetchMore();
    const QString code = Edit7->text();
    for (int i = 0; i < m_employees->rowCount(); ++i) {
        // Starts the list on the employee already in Edit7, ignoring letter case. If the code is
        // not in the list, no row is selected.
        if (m_employees->index(i, 0).data().toString().compare(code, Qt::CaseInsensitive) == 0) {
            employeeList->selectRow(i);
            break;
        }
    }
    Edit8->setFocus();
}

void Tpasswd_full::searchChoiceChanged()
{
    Edit8->clear();
    Edit8->setFocus();
}

void Tpasswd_full::Edit8Enter()
{
    if (!m_employees)
        return;
    // The columns follow the SELECT in searchClick: 0 is the code, 1 the name.
    const int column = searchByName->isChecked() ? 1 : 0;
    const int row = FirstRowStartingWith(m_employees, column, Edit8->text());
    // Without a match the earlier selection stays.
    if (row >= 0)
        employeeList->selectRow(row);
    closeSearchButton->setFocus();
}

void Tpasswd_full::closeSearchClick()
{
    setWindowHeight(kHeight);
    Panel4->hide();
    searchButton->setEnabled(true);
    saveButton->setEnabled(true);
    cancelButton->setEnabled(true);
    // Has to be read before the model is cleared, which makes the index invalid. With no current
    // row Edit7 and Edit9 keep what they show. The pick is only put in the boxes here; it reaches
    // the table when saveClick writes Edit7 as PER_NO.
    const QModelIndex current = employeeList->currentIndex();
    if (m_employees && current.isValid()) {
        Edit7->setText(m_employees->index(current.row(), 0).data().toString());
        Edit9->setText(m_employees->index(current.row(), 1).data().toString());
    }
    if (m_employees)
        m_employees->clear();
}
