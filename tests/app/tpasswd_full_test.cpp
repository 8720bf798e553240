/*
 * Drives a login window and the user register behind it through their public widgets and slots,
 * then checks the outcome in the global App values, the widgets, and the market and sale tables.
 * Each test starts from three employees and one user, admin, who is tied to employee 001. A login
 * fills App and the labels, and a level 1 login also shows the register in Panel2. There
 * RegisterMode goes from normal to add or edit, and a save or cancel brings it back, while a
 * refused save leaves it as it was. Messages collect in prompts, so an empty prompts.shown is how
 * a test proves that something happened silently.
 */
#include "app/tpasswd_full.h"
#include "harness/window_test.h"
#include "platform/password_hash.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// The login window without a main window: it sets only the login values.
class LoginWindowTest : public WindowTest {
protected:
    // The base SetUp has to come first: the UPDATE below changes a row that must already exist,
    // and without an admin row it would change nothing and raise no error.
    void SetUp() override
    {
        WindowTest::SetUp();
        // The codes begin with 0, A and B, so one typed character picks out one employee. They
        // also sort in this order, which the search test relies on when it expects list rows 0, 1
        // and 2.
        addEmployee(QStringLiteral("001"), QStringLiteral("สมชาย ใจดี"));
        addEmployee(QStringLiteral("A02"), QStringLiteral("สมศรี รักงาน"));
        addEmployee(QStringLiteral("B03"), QStringLiteral("มานะ อดทน"));
        exec(QStringLiteral("UPDATE market SET PER_NO = '001' WHERE USRNAME = 'admin'"));
    }
    void addEmployee(const QString &code, const QString &name)
    {
        exec(QStringLiteral("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES (:c, :n)"),
             {{QStringLiteral(":c"), code}, {QStringLiteral(":n"), name}});
    }
    // Writes straight to the table and so passes by the checks of the register. The employee code
    // is not compared with sale here, which lets a test create a user whose employee does not
    // exist. AC1 holds the level.
    void addUser(const QString &name, const QString &password, int level, const QString &employee)
    {
        exec(QStringLiteral("INSERT INTO market (USRNAME, PASSWD, NAME, AC1, PER_NO) VALUES (:u, :p, :n, :l, :e)"),
             {{QStringLiteral(":u"), name}, {QStringLiteral(":p"), PasswordHash::hash(password)},
              {QStringLiteral(":n"), QStringLiteral("Name of ") + name}, {QStringLiteral(":l"), level},
              {QStringLiteral(":e"), employee}});
    }
    // setText replaces what the boxes held, so this can be called again on the same window to
    // switch users or to make a login fail after a good one.
    void login(Tpasswd_full *w, const QString &name, const QString &password)
    {
        w->Edit1->setText(name);
        w->Edit2->setText(password);
        clickButton(w, QStringLiteral("Login"));
    }
    // Leaves App.UserLevel at 1 and the register standing on the row of admin. The check is an
    // EXPECT, so a failed login is reported but the caller still gets the window and goes on.
    Tpasswd_full *openAsAdmin()
    {
        Tpasswd_full *w = openWindow<Tpasswd_full>();
        login(w, QStringLiteral("admin"), kAdminPassword);
        EXPECT_TRUE(w->Panel2->isVisibleTo(w));
        return w;
    }
    QString storedHash(const QString &user) const
    {
        return value(QStringLiteral("SELECT PASSWD FROM market WHERE USRNAME = :u"), {{QStringLiteral(":u"), user}})
            .toString();
    }
    // Compares the pointer with the list and does not dereference it, so it may be called after
    // the window has closed.
    static bool isOpen(Tpasswd_full *w) { return WindowHost::openWindows().contains(w); }
};

TEST_F(LoginWindowTest, OpensWithTheLoginBoxesOnly)
{
    Tpasswd_full *w = openWindow<Tpasswd_full>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" รหัสผ่าน"));
    EXPECT_EQ(w->height(), Tpasswd_full::kHeight);
    EXPECT_FALSE(w->Panel2->isVisibleTo(w));
    EXPECT_FALSE(w->Panel4->isVisibleTo(w));
    EXPECT_FALSE(w->Button2->isVisibleTo(w));
    EXPECT_TRUE(w->Button1->isEnabled());
    // This depends on App.UserLevel at the moment of opening, not on a login made in this window;
    // the logout test opens a window with the level already set and finds the button enabled.
    EXPECT_FALSE(w->Button3->isEnabled()) << "nobody is logged in";
    EXPECT_FALSE(w->searchButton->isEnabled());
    EXPECT_TRUE(w->searchByCode->isChecked());
    EXPECT_TRUE(w->Label9->text().isEmpty());
    EXPECT_TRUE(w->Label14->text().isEmpty());
    // focusWidget() of the window names the child that was last given the focus, so the check
    // works even when the test window is not the active one.
    EXPECT_EQ(w->focusWidget(), w->Edit1);
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
    for (QLineEdit *box : {w->Edit2, w->Edit5, w->Edit6}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        // The echo mode only says that the text is masked; the character drawn comes from the
        // style. The box is passed along so that a style set on that box is the one asked.
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), int('x'));
    }
}

// Both boxes are empty here, and Enter still moves on: the boxes are not checked until the login
// itself.
TEST_F(LoginWindowTest, EnterMovesFromNameToPasswordToLogin)
{
    Tpasswd_full *w = openWindow<Tpasswd_full>();
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->Edit2);
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->Button1);
    EXPECT_EQ(App.UserLevel, 0) << "Enter only moves on";
}

TEST_F(LoginWindowTest, EnterOnTheLoginButtonLogsIn)
{
    Tpasswd_full *w = openWindow<Tpasswd_full>();
    QApplication::setActiveWindow(w);
    QTest::keyClicks(w->Edit1, QStringLiteral("admin"));
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    QTest::keyClicks(w->Edit2, kAdminPassword);
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    ASSERT_EQ(w->focusWidget(), w->Button1);
    // Checked between the two key presses on purpose: if Enter in the password box already logged
    // in, the check after the button press would pass all the same.
    EXPECT_EQ(App.UserLevel, 0);
    QTest::keyClick(w->Button1, Qt::Key_Return);
    EXPECT_EQ(App.UserLevel, 1);
    EXPECT_TRUE(w->Panel2->isVisibleTo(w));
}

// The values come by way of two tables: the name finds the market row, its PER_NO 001 finds the
// sale row, and code and name are joined in Label14 as "001 : name". The greeting uses NAME from
// market, not the employee name.
TEST_F(LoginWindowTest, TheNameIsCaseBlindAndSetsTheLoginValues)
{
    Tpasswd_full *w = openWindow<Tpasswd_full>();
    login(w, QStringLiteral("ADMIN"), kAdminPassword);
    EXPECT_EQ(App.UserLevel, 1);
    EXPECT_EQ(App.LoginSaleNo, QStringLiteral("001"));
    EXPECT_EQ(App.LoginSaleName, QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(w->Label14->text(), QStringLiteral("001 : สมชาย ใจดี"));
    EXPECT_EQ(w->Label9->text(), QStringLiteral("Hello Administrator"));
    EXPECT_TRUE(w->Button2->isVisibleTo(w));
    EXPECT_TRUE(w->Button3->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->Button2);
    EXPECT_TRUE(w->Panel2->isVisibleTo(w)) << "the administrator gets the register";
    EXPECT_TRUE(isOpen(w)) << "the window stays open after a login";
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// Starts from a good login because the labels and panels of a new window are empty and hidden
// anyway; only after a login does the check show that a failure clears them.
TEST_F(LoginWindowTest, APasswordInOtherCapitalsFailsSilentlyAndClearsTheLabels)
{
    Tpasswd_full *w = openAsAdmin();
    // Needs at least one lower-case letter in kAdminPassword, as otherwise the upper-case text
    // would be the same password and the login would succeed.
    login(w, QStringLiteral("admin"), kAdminPassword.toUpper());
    EXPECT_EQ(App.UserLevel, 0);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_TRUE(w->Label9->text().isEmpty());
    EXPECT_TRUE(w->Label14->text().isEmpty());
    EXPECT_FALSE(w->Button2->isVisibleTo(w));
    EXPECT_FALSE(w->Panel2->isVisibleTo(w));
    EXPECT_EQ(w->focusWidget(), w->Edit1);

    // An unknown name ends exactly like a wrong password, with level 0 and no message.
    login(w, QStringLiteral("nobody"), kAdminPassword);
    EXPECT_EQ(App.UserLevel, 0);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(LoginWindowTest, AUserWithoutAnEmployeeKeepsTheLevelAndIsTold)
{
    // No employee 999 is in sale, so the password matches but the step from PER_NO to an employee
    // finds nothing. The level is set all the same, while the labels and buttons that need an
    // employee stay as they were.
    addUser(QStringLiteral("clerk"), QStringLiteral("pw"), 4, QStringLiteral("999"));
    Tpasswd_full *w = openWindow<Tpasswd_full>();
    login(w, QStringLiteral("clerk"), QStringLiteral("pw"));
    EXPECT_EQ(App.UserLevel, 4);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ยังไม่ได้กำหนดพนักงาน..."));
    EXPECT_FALSE(w->Button2->isVisibleTo(w));
    EXPECT_FALSE(w->Button3->isEnabled()) << "Logout stays as it was";
    EXPECT_TRUE(w->Label9->text().isEmpty());
    EXPECT_TRUE(w->Label14->text().isEmpty());
    EXPECT_FALSE(w->Panel2->isVisibleTo(w));
}

TEST_F(LoginWindowTest, AUserWithoutAValidLevelIsNotLoggedIn)
{
    addUser(QStringLiteral("clerk"), QStringLiteral("pw"), 4, QStringLiteral("A02"));
    // The password of ghost is right and employee B03 exists, so the level 0 is the one thing that
    // stops this login.
    addUser(QStringLiteral("ghost"), QStringLiteral("pw"), 0, QStringLiteral("B03"));
    Tpasswd_full *w = openWindow<Tpasswd_full>();
    login(w, QStringLiteral("clerk"), QStringLiteral("pw"));
    ASSERT_EQ(App.UserLevel, 4);
    login(w, QStringLiteral("ghost"), QStringLiteral("pw"));
    EXPECT_EQ(App.UserLevel, 0);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_TRUE(w->Label9->text().isEmpty());
    EXPECT_TRUE(w->Label14->text().isEmpty());
    EXPECT_FALSE(w->Button2->isVisibleTo(w));
    // A02 belongs to clerk. B03 here would mean that the refused login had already written its
    // employee.
    EXPECT_EQ(App.LoginSaleNo, QStringLiteral("A02")) << "the employee of the last real login stays";
    // The slot is called directly because the button is hidden at this point. It must check the
    // level itself: LoginSaleNo still holds A02 and would otherwise be taken over as the working
    // employee.
    w->Button2Click();
    EXPECT_TRUE(App.WorkSaleNo.isEmpty());
}

// The register is visible from the first login, so the second one has to hide it actively; leaving
// it untouched would give a level 4 user the user list.
TEST_F(LoginWindowTest, ALevelFourLoginAfterAnAdministratorHidesTheRegister)
{
    addUser(QStringLiteral("clerk"), QStringLiteral("pw"), 4, QStringLiteral("A02"));
    Tpasswd_full *w = openAsAdmin();
    login(w, QStringLiteral("clerk"), QStringLiteral("pw"));
    EXPECT_EQ(App.UserLevel, 4);
    EXPECT_FALSE(w->Panel2->isVisibleTo(w));
    EXPECT_EQ(App.LoginSaleNo, QStringLiteral("A02"));
    EXPECT_EQ(w->Label9->text(), QStringLiteral("Hello Name of clerk"));
}

TEST_F(LoginWindowTest, WorkingEmployeeIsTheLoggedInUsersAndClosesTheWindow)
{
    addUser(QStringLiteral("clerk"), QStringLiteral("pw"), 4, QStringLiteral("A02"));
    Tpasswd_full *w = openWindow<Tpasswd_full>();
    login(w, QStringLiteral("clerk"), QStringLiteral("pw"));
    // Sets the working employee and closes the window in one step. The pointer is afterwards just
    // compared by isOpen, not used.
    clickButton(w, QStringLiteral("เข้าที่ทำงาน"));
    EXPECT_EQ(App.WorkSaleNo, QStringLiteral("A02"));
    EXPECT_EQ(App.WorkSaleName, QStringLiteral("สมศรี รักงาน"));
    EXPECT_EQ(App.LoginSaleNo, QStringLiteral("A02"));
    EXPECT_EQ(App.LoginSaleName, QStringLiteral("สมศรี รักงาน"));
    EXPECT_EQ(App.UserLevel, 4);
    EXPECT_FALSE(isOpen(w));
}

// For an administrator the employee comes from the row on display in the register, not from the
// login: admin has 001, but after one step to zeta the values become B03. The login employee
// changes too, while the level stays that of admin.
TEST_F(LoginWindowTest, AnAdministratorMaySetAnotherUsersEmployeeToWork)
{
    addUser(QStringLiteral("zeta"), QStringLiteral("pw"), 4, QStringLiteral("B03"));
    Tpasswd_full *w = openAsAdmin();
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("admin")) << "the register stands on the logged-in user";
    // One step is enough because zeta comes after admin both by name and by order of insertion.
    w->nextClick();
    ASSERT_EQ(w->Edit4->text(), QStringLiteral("zeta"));
    w->Button2Click();
    EXPECT_EQ(App.WorkSaleNo, QStringLiteral("B03"));
    EXPECT_EQ(App.LoginSaleName, QStringLiteral("มานะ อดทน"));
    EXPECT_EQ(App.UserLevel, 1);
}

TEST_F(LoginWindowTest, WorkingEmployeeDoesNothingWithoutALogin)
{
    Tpasswd_full *w = openAsAdmin();
    // The failed login drops the level to 0 although an administrator was logged in just before,
    // so the click below finds nobody logged in and must neither set an employee nor close the
    // window.
    login(w, QStringLiteral("admin"), QStringLiteral("wrong"));
    w->Button2Click();
    EXPECT_TRUE(App.WorkSaleNo.isEmpty());
    EXPECT_TRUE(isOpen(w));
}

TEST_F(LoginWindowTest, LogoutEndsTheLevelAndKeepsTheEmployee)
{
    Tpasswd_full *w = openAsAdmin();
    clickButton(w, QStringLiteral("Logout"));
    EXPECT_EQ(App.UserLevel, 0);
    // Logout resets the level alone; code that wants to know whether someone is logged in has to
    // look at UserLevel, since LoginSaleNo keeps its last value.
    EXPECT_EQ(App.LoginSaleNo, QStringLiteral("001"));
    EXPECT_FALSE(isOpen(w));

    // Set by hand to stand for a login made earlier, so the new window can learn of it from App
    // alone.
    App.UserLevel = 2;
    Tpasswd_full *again = openWindow<Tpasswd_full>();
    EXPECT_TRUE(again->Button3->isEnabled()) << "someone logged in can log out at once";
}

TEST_F(LoginWindowTest, BrowsingShowsEachUserButNeverAPassword)
{
    addUser(QStringLiteral("bee"), QStringLiteral("pw"), 3, QStringLiteral("A02"));
    Tpasswd_full *w = openAsAdmin();
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("admin"));
    EXPECT_EQ(w->Edit7->text(), QStringLiteral("001"));
    EXPECT_EQ(w->Edit9->text(), QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(w->chosenLevel(), 1);
    // The table holds a hash, which is no use in an input box. The box stays empty, and a save in
    // edit mode reads empty as "keep the password".
    EXPECT_TRUE(w->Edit5->text().isEmpty());
    EXPECT_TRUE(w->addButton->isEnabled());
    EXPECT_TRUE(w->editButton->isEnabled());
    EXPECT_FALSE(w->saveButton->isEnabled());
    EXPECT_FALSE(w->cancelButton->isEnabled());

    w->nextClick();
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("bee"));
    EXPECT_EQ(w->Edit9->text(), QStringLiteral("สมศรี รักงาน"));
    EXPECT_EQ(w->chosenLevel(), 3);
    EXPECT_TRUE(w->Edit5->text().isEmpty());
    EXPECT_TRUE(w->Edit6->text().isEmpty());
    // Stepping past the end is harmless: the register neither wraps round to admin nor goes blank.
    w->nextClick();
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("bee")) << "the last row stays";
    w->priorClick();
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("admin"));
}

TEST_F(LoginWindowTest, ANewUserGetsLevelFiveAndAHashedPassword)
{
    Tpasswd_full *w = openAsAdmin();
    clickButton(w, QStringLiteral("เพิ่ม"));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("add"));
    // Level 5 is preset so that a user saved without choosing a level does not become an
    // administrator.
    EXPECT_EQ(w->chosenLevel(), 5);
    EXPECT_TRUE(w->Edit4->text().isEmpty());
    EXPECT_FALSE(w->addButton->isEnabled());
    EXPECT_FALSE(w->priorButton->isEnabled());
    EXPECT_TRUE(w->saveButton->isEnabled());
    EXPECT_TRUE(w->searchButton->isEnabled());
    // The name is also the beginning of admin, so finding the saved row again by prefix could land
    // on the wrong user.
    w->Edit4->setText(QStringLiteral("adm"));
    w->Edit5->setText(QStringLiteral("Secret1"));
    w->Edit6->setText(QStringLiteral("Secret1"));
    clickButton(w, QStringLiteral("บันทึก"));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    ASSERT_EQ(rowCount(QStringLiteral("market"), QStringLiteral("USRNAME = 'adm'")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT AC1 FROM market WHERE USRNAME = 'adm'")).toInt(), 5);
    // The register has no box for NAME, so a new user has none. QString() compares equal to an
    // empty string as well, so the check accepts NULL and empty text alike.
    EXPECT_EQ(value(QStringLiteral("SELECT NAME FROM market WHERE USRNAME = 'adm'")).toString(), QString());
    const QString hash = storedHash(QStringLiteral("adm"));
    // Two checks are needed: the stored text differs from the typed password, and verify still
    // accepts that password against it.
    EXPECT_NE(hash, QStringLiteral("Secret1"));
    EXPECT_TRUE(PasswordHash::verify(hash, QStringLiteral("Secret1")));
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("adm")) << "the saved row is shown";
    EXPECT_TRUE(w->Edit5->text().isEmpty());

    // The new user can log in.
    login(w, QStringLiteral("ADM"), QStringLiteral("Secret1"));
    EXPECT_EQ(App.UserLevel, 5);
}

// Adding clears the user name but keeps the employee of the row that was on display, here 001 from
// admin.
TEST_F(LoginWindowTest, ANewUserStartsWithTheEmployeeOnDisplay)
{
    Tpasswd_full *w = openAsAdmin();
    w->addClick();
    EXPECT_EQ(w->Edit7->text(), QStringLiteral("001"));
    EXPECT_EQ(w->Edit9->text(), QStringLiteral("สมชาย ใจดี"));
    w->Edit4->setText(QStringLiteral("second"));
    w->Edit5->setText(QStringLiteral("pw"));
    w->Edit6->setText(QStringLiteral("pw"));
    w->saveClick();
    EXPECT_EQ(value(QStringLiteral("SELECT PER_NO FROM market WHERE USRNAME = 'second'")).toString(), QStringLiteral("001"));

    // Another employee searched out goes with the next one.
    w->addClick();
    w->searchClick();
    w->Edit8->setText(QStringLiteral("B"));
    w->Edit8Enter();
    // Closing the search is what copies the selected employee into Edit7 and Edit9; the new row
    // gets it on the save.
    w->closeSearchClick();
    EXPECT_EQ(w->Edit7->text(), QStringLiteral("B03"));
    w->Edit4->setText(QStringLiteral("third"));
    w->Edit5->setText(QStringLiteral("pw"));
    w->Edit6->setText(QStringLiteral("pw"));
    w->saveClick();
    EXPECT_EQ(value(QStringLiteral("SELECT PER_NO FROM market WHERE USRNAME = 'third'")).toString(), QStringLiteral("B03"));
}

TEST_F(LoginWindowTest, AChosenLevelIsStored)
{
    Tpasswd_full *w = openAsAdmin();
    w->addClick();
    w->Edit4->setText(QStringLiteral("boss"));
    w->Edit5->setText(QStringLiteral("x"));
    w->Edit6->setText(QStringLiteral("x"));
    // The index counts from 0 and the level from 1, so levelButtons[1] is level 2, the value
    // expected in AC1.
    w->levelButtons[1]->click();
    w->saveClick();
    EXPECT_EQ(value(QStringLiteral("SELECT AC1 FROM market WHERE USRNAME = 'boss'")).toInt(), 2);
}

TEST_F(LoginWindowTest, ADuplicateNameInAnyCaseIsRefusedAndTheRowStaysInEditing)
{
    Tpasswd_full *w = openAsAdmin();
    for (const QString &name : {QStringLiteral("admin"), QStringLiteral("Admin")}) {
        // Without this the second pass could succeed on the message left by the first.
        prompts.clear();
        w->addClick();
        w->Edit4->setText(name);
        w->Edit5->setText(QStringLiteral("pw"));
        w->Edit6->setText(QStringLiteral("pw"));
        w->saveClick();
        EXPECT_EQ(prompts.lastText(), QStringLiteral("มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่...")) << name.toStdString();
        EXPECT_EQ(w->RegisterMode, QStringLiteral("add"));
        EXPECT_EQ(w->Edit4->text(), name);
        EXPECT_EQ(rowCount(QStringLiteral("market")), 1);
        // Returns to normal mode so that the next pass starts with a new add; the refused save has
        // left the window in add mode.
        w->cancelClick();
    }
}

TEST_F(LoginWindowTest, DifferentPasswordsAreRefused)
{
    Tpasswd_full *w = openAsAdmin();
    w->addClick();
    w->Edit4->setText(QStringLiteral("new"));
    w->Edit5->setText(QStringLiteral("one"));
    // Differs from the other box in one capital, so the two are compared exactly, unlike user
    // names.
    w->Edit6->setText(QStringLiteral("One"));
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง"));
    EXPECT_EQ(w->focusWidget(), w->Edit5);
    EXPECT_EQ(w->RegisterMode, QStringLiteral("add"));
    EXPECT_EQ(rowCount(QStringLiteral("market")), 1);
}

// The order of the checks matters: an empty name ends the save silently before the password is
// looked at. Once a name is there, the empty password brings the first message, which is why
// exactly one is counted after two saves.
TEST_F(LoginWindowTest, ANewUserNeedsAPasswordAndAnEmptyNameSavesNothing)
{
    Tpasswd_full *w = openAsAdmin();
    w->addClick();
    w->saveClick();
    EXPECT_TRUE(prompts.shown.isEmpty()) << "an empty user name does nothing";
    EXPECT_EQ(w->RegisterMode, QStringLiteral("add"));
    w->Edit4->setText(QStringLiteral("new"));
    w->saveClick();
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(w->focusWidget(), w->Edit5);
    EXPECT_EQ(w->RegisterMode, QStringLiteral("add"));
    EXPECT_EQ(rowCount(QStringLiteral("market")), 1);
}

TEST_F(LoginWindowTest, AnEditWithEmptyPasswordBoxesKeepsThePassword)
{
    addUser(QStringLiteral("bee"), QStringLiteral("pw"), 3, QStringLiteral("A02"));
    // Kept to compare the stored text itself, which shows that the column was left alone.
    const QString before = storedHash(QStringLiteral("bee"));
    Tpasswd_full *w = openAsAdmin();
    w->nextClick();
    clickButton(w, QStringLiteral("แก้ไข"));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("bee"));
    EXPECT_TRUE(w->Edit5->text().isEmpty());
    // Renames in the same save, so the hash, level and NAME must all be found under the new name:
    // the row is changed in place rather than replaced by a new one.
    w->Edit4->setText(QStringLiteral("bee2"));
    w->levelButtons[3]->click();
    w->saveClick();
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
    EXPECT_EQ(storedHash(QStringLiteral("bee2")), before);
    EXPECT_EQ(value(QStringLiteral("SELECT AC1 FROM market WHERE USRNAME = 'bee2'")).toInt(), 4);
    EXPECT_EQ(value(QStringLiteral("SELECT NAME FROM market WHERE USRNAME = 'bee2'")).toString(),
              QStringLiteral("Name of bee")) << "the name without a box is kept";

    // The saved row is still on display, so this edits bee2. Filled password boxes now replace the
    // hash that the empty ones kept.
    w->editClick();
    w->Edit5->setText(QStringLiteral("fresh"));
    w->Edit6->setText(QStringLiteral("fresh"));
    w->saveClick();
    EXPECT_TRUE(PasswordHash::verify(storedHash(QStringLiteral("bee2")), QStringLiteral("fresh")));
}

TEST_F(LoginWindowTest, AnEditAddressesTheUserByTheNameItWasReadWith)
{
    // A compaction on another workstation may renumber the rows of this
    // table while the window stays open.
    addUser(QStringLiteral("bee"), QStringLiteral("pw"), 3, QStringLiteral("A02"));
    addUser(QStringLiteral("cat"), QStringLiteral("pw"), 4, QStringLiteral("A02"));
    Tpasswd_full *w = openAsAdmin();
    w->nextClick();
    ASSERT_EQ(w->Edit4->text(), QStringLiteral("bee"));
    auto other = openSecondConnection();
    const QVariant beeRow = other->scalar(QStringLiteral("SELECT rowid FROM market WHERE USRNAME = 'bee'"));
    const QVariant catRow = other->scalar(QStringLiteral("SELECT rowid FROM market WHERE USRNAME = 'cat'"));
    // The order counts because a rowid is unique: bee moves away to 1000 first, then cat takes the
    // number that bee had. If bee was 2 and cat 3, cat is now 2, and a save that went by the
    // remembered rowid would rename cat.
    other->exec(QStringLiteral("UPDATE market SET rowid = 1000 WHERE rowid = :b"), {{QStringLiteral(":b"), beeRow}});
    other->exec(QStringLiteral("UPDATE market SET rowid = :b WHERE rowid = :c"), {{QStringLiteral(":b"), beeRow}, {QStringLiteral(":c"), catRow}});
    w->editClick();
    w->Edit4->setText(QStringLiteral("bee2"));
    w->saveClick();
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
    EXPECT_EQ(rowCount(QStringLiteral("market"), QStringLiteral("USRNAME = 'cat'")), 1);
    EXPECT_EQ(rowCount(QStringLiteral("market"), QStringLiteral("USRNAME = 'bee2'")), 1);
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("bee2"));

    // a user deleted meanwhile is no saved row
    other->exec(QStringLiteral("DELETE FROM market WHERE USRNAME = 'bee2'"));
    prompts.clear();
    w->editClick();
    w->Edit4->setText(QStringLiteral("bee3"));
    w->saveClick();
    // An UPDATE that matches no row is not an SQL error, so the save has to notice that nothing
    // was changed. It stays in edit mode, gives a message and does not create bee3.
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
    EXPECT_EQ(rowCount(QStringLiteral("market"), QStringLiteral("USRNAME = 'bee3'")), 0);
    EXPECT_FALSE(prompts.shown.isEmpty());
}

TEST_F(LoginWindowTest, RenamingOntoAnotherUserIsRefusedByNameAndStaysInEditing)
{
    addUser(QStringLiteral("bee"), QStringLiteral("pw"), 3, QStringLiteral("A02"));
    Tpasswd_full *w = openAsAdmin();
    w->nextClick();
    w->editClick();
    // Clashes with admin in other capitals, so the comparison ignores case in a rename as it does
    // for a new user. Exactly one message is expected, the one that names the duplicate.
    w->Edit4->setText(QStringLiteral("ADMIN"));
    w->saveClick();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่..."));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("ADMIN"));
    EXPECT_EQ(rowCount(QStringLiteral("market"), QStringLiteral("USRNAME = 'bee'")), 1);
}

TEST_F(LoginWindowTest, TheLastUserOfLevelOneKeepsIt)
{
    const QString kept = QStringLiteral("ต้องมีผู้ใช้ระดับ 1 (Admin) อย่างน้อย 1 คน จึงเปลี่ยนระดับของผู้ใช้นี้ไม่ได้");
    // Reads the level from the table on every call, so it shows what was stored and not what the
    // buttons display.
    auto ac1 = [this](const char *user) {
        return value(QStringLiteral("SELECT AC1 FROM market WHERE USRNAME = :u"), {{QStringLiteral(":u"), QLatin1String(user)}}).toInt();
    };
    Tpasswd_full *w = openAsAdmin();
    w->editClick();
    // Asks for level 2 while admin is the one user of level 1, so the save must be refused.
    w->levelButtons[1]->click();
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), kept);
    EXPECT_EQ(w->RegisterMode, QStringLiteral("edit"));
    EXPECT_EQ(ac1("admin"), 1);

    // Another workstation adds a second administrator meanwhile: now one of
    // the two may step down, and the other is the last.
    auto other = openSecondConnection();
    // Goes in through a second connection, so the open window is not told. The text stored as
    // password is not used for a login here.
    other->exec(QStringLiteral("INSERT INTO market (USRNAME, PASSWD, AC1) VALUES ('boss', 'x', 1)"));
    prompts.clear();
    // Nothing is clicked again: the window is still in edit mode with level 2 chosen. That this
    // save succeeds shows that the level 1 users are counted at save time, two now, and not
    // remembered from the opening.
    w->saveClick();
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(ac1("admin"), 2);
    // Reaches a row that another connection inserted after the window had opened, so the register
    // has read its users anew by now. That leaves boss as the last user of level 1.
    w->nextClick();
    ASSERT_EQ(w->Edit4->text(), QStringLiteral("boss"));
    w->editClick();
    w->levelButtons[4]->click();
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), kept);
    EXPECT_EQ(ac1("boss"), 1);
    // Other changes of the last administrator's row still go through.
    w->levelButtons[0]->click();
    // A rename with level 1 chosen again leaves the number of administrators at one, so the rule
    // does not stand in its way.
    w->Edit4->setText(QStringLiteral("boss2"));
    w->saveClick();
    EXPECT_EQ(ac1("boss2"), 1);
}

TEST_F(LoginWindowTest, CancelDropsTheTypedRow)
{
    Tpasswd_full *w = openAsAdmin();
    w->addClick();
    w->Edit4->setText(QStringLiteral("gone"));
    clickButton(w, QStringLiteral("ยกเลิก"));
    EXPECT_EQ(w->RegisterMode, QStringLiteral("normal"));
    // The register goes back to the row that was on display before the add, and the typed name is
    // dropped without reaching the table.
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("admin"));
    EXPECT_TRUE(w->addButton->isEnabled());
    EXPECT_FALSE(w->saveButton->isEnabled());
    EXPECT_EQ(rowCount(QStringLiteral("market")), 1);
}

TEST_F(LoginWindowTest, EnterMovesThroughTheRegisterBoxesToTheLevel)
{
    Tpasswd_full *w = openAsAdmin();
    w->addClick();
    QTest::keyClick(w->Edit9, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->Edit4);
    QTest::keyClick(w->Edit4, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->Edit5);
    QTest::keyClick(w->Edit5, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->Edit6);
    QTest::keyClick(w->Edit6, Qt::Key_Return);
    // Index 4 is level 5, the level that adding has preset.
    EXPECT_EQ(w->focusWidget(), w->levelButtons[4]);
}

TEST_F(LoginWindowTest, TheEmployeeSearchPicksTheEmployeeOfTheRow)
{
    // The small letter differs from A02 in sale on purpose: opening the search must still find the
    // employee of the row.
    exec(QStringLiteral("UPDATE market SET PER_NO = 'a02' WHERE USRNAME = 'admin'"));
    Tpasswd_full *w = openAsAdmin();
    w->editClick();
    clickButton(w, QStringLiteral("ค้น"));
    EXPECT_EQ(w->height(), Tpasswd_full::kSearchHeight);
    EXPECT_TRUE(w->Panel4->isVisibleTo(w));
    // These buttons are locked while the search is open, so the row cannot be saved, cancelled or
    // changed for another until the search is closed.
    for (QWidget *b : std::initializer_list<QWidget *>{w->addButton, w->editButton, w->saveButton, w->cancelButton,
                                                        w->searchButton})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // An ASSERT, because the row numbers checked below mean 001, A02 and B03 only if the list
    // holds exactly these three.
    ASSERT_EQ(w->employeeList->model()->rowCount(), 3);
    EXPECT_EQ(w->employeeList->currentIndex().row(), 1) << "positioned on a02 without regard to case";

    // By name: the first whose name begins with the text, letter case counting.
    w->searchByName->click();
    // Changing the search key empties the box, so a code typed before is not searched for as a
    // name.
    EXPECT_TRUE(w->Edit8->text().isEmpty());
    w->Edit8->setText(QStringLiteral("มา"));
    QTest::keyClick(w->Edit8, Qt::Key_Return);
    EXPECT_EQ(w->employeeList->currentIndex().row(), 2);
    EXPECT_EQ(w->focusWidget(), w->closeSearchButton);

    w->searchByCode->click();
    w->Edit8->setText(QStringLiteral("a"));
    w->Edit8Enter();
    // The selection stays on row 2 from the name search. A match that ignored case would have
    // moved it to A02 in row 1, so the earlier position is what makes the difference visible.
    EXPECT_EQ(w->employeeList->currentIndex().row(), 2) << "a code prefix in other capitals finds nothing";
    w->Edit8->setText(QStringLiteral("0"));
    w->Edit8Enter();
    EXPECT_EQ(w->employeeList->currentIndex().row(), 0);

    clickButton(w, QStringLiteral("ปิด"));
    EXPECT_EQ(w->height(), Tpasswd_full::kHeight);
    EXPECT_FALSE(w->Panel4->isVisibleTo(w));
    EXPECT_EQ(w->Edit7->text(), QStringLiteral("001"));
    EXPECT_EQ(w->Edit9->text(), QStringLiteral("สมชาย ใจดี"));
    EXPECT_TRUE(w->saveButton->isEnabled());
    EXPECT_TRUE(w->cancelButton->isEnabled());
    EXPECT_TRUE(w->searchButton->isEnabled());
    // Closing the search has changed the boxes alone; the table gets 001 in place of a02 with this
    // save.
    w->saveClick();
    EXPECT_EQ(value(QStringLiteral("SELECT PER_NO FROM market WHERE USRNAME = 'admin'")).toString(), QStringLiteral("001"));
}

TEST_F(LoginWindowTest, TheHelpPictureOpensTheLoginVideo)
{
    Tpasswd_full *w = openWindow<Tpasswd_full>();
    w->Image1->click();
    // Compares the whole list, so the click must open exactly one file, and by this relative path.
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("help_video/login.mp4")});
}

} // namespace
