/*
 * Drives the customer register through its buttons and boxes, then checks the customer table, the
 * prompts and the printed page. CustTest stores rows, opens the window as the menu does and reads
 * columns back. The pick tests open the register for a PickingWindow, which logs what it is handed
 * when the register closes. App.CustPickMode is shared by all windows, so these tests also check
 * that a register keeps the role it was opened with and that the mode ends at "0". Printing goes
 * to a recording sink, whose page model the card and envelope tests read.
 */
#include "common/partner_pick.h"
#include "harness/db_worker_process.h"
#include "harness/recording_print_sink.h"
#include "harness/window_test.h"
#include "harness/zbar.h"
#include "platform/password_hash.h"
#include "platform/report/painter.h"
#include "registers/tref_cust_sql.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

// Stands in for a document window that picks a customer.
class PickingWindow : public ChildWindow, public PartnerReceiver {
public:
    // Both calls write into one list, so a test sees their order and number as well as the data.
    // The record is copied and can be read after the register is gone.
    void receiveCustomer(const PartnerRecord &p) override
    {
        received = p;
        events << QStringLiteral("customer");
    }
    void UpdateDueDate() override { events << QStringLiteral("due date"); }
    PartnerRecord received;
    QStringList events;
};

// Gives the register tests direct access to the customer table, so that the window's work is
// compared with what is really stored.
class CustTest : public WindowTest {
protected:
    // Writes straight to the table, past the register's rules for codes and passwords, which lets
    // a test store codes such as "ABC". Fields missing from the map become null, except credit,
    // which is "สด", and the two rates, which are 0.
    void addCustomer(const QString &no, const QString &name, const QVariantMap &more = {})
    {
        QVariantMap v{{":no", no}, {":name", name}, {":add1", more.value("add1")}, {":add2", more.value("add2")},
                      {":add4", more.value("add4")}, {":zip", more.value("zip")}, {":cre", more.value("cre", "สด")},
                      {":com", more.value("com", 0.0)}, {":disc", more.value("disc", 0.0)}, {":pass", more.value("pass")},
                      {":birth", more.value("birth")}, {":card", more.value("card")}};
        exec("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_cre, cust_com,"
             " cust_disc, cust_pass, cust_birth, cust_card)"
             " VALUES (:no, :name, :add1, :add2, :add4, :zip, :cre, :com, :disc, :pass, :birth, :card)",
             v);
    }
    QVariant column(const QString &col, const QString &no)
    {
        // A column name cannot be bound as a parameter, so it is joined into the statement; the
        // code is bound.
        return value("SELECT " + col + " FROM customer WHERE cust_no = :no", {{":no", no}});
    }
    TRef_Cust_Sql *openFromMenu()
    {
        // Has to come before the window is made, because a register settles on opening whether it
        // is a picker.
        App.CustPickMode = "0";
        return openWindow<TRef_Cust_Sql>();
    }
    void typeNew(TRef_Cust_Sql *w, const QString &name)
    {
        clickButton(w, "เพิ่ม");
        w->nameEdit->setText(name);
    }
    // closeWindow leaves the object alive until its deferred delete is handled. This handles it at
    // once, so the pointer must not be used afterwards.
    void closeAndSettle(ChildWindow *w)
    {
        w->closeWindow();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Takes the place of a printer: a print job ends here as a page model that tests can search by
    // item name.
    RecordingPrintSink sink;
};

// --- adding and the new-code rule

TEST_F(CustTest, AddMakesTheNextCodeAndStoresTheBoxes)
{
    auto *w = openFromMenu();
    EXPECT_EQ(w->windowTitle(), " ทะเบียนลูกค้า");
    typeNew(w, "สมชาย ใจดี");
    // Code and password are only placeholders until save. The code is made then and put into the
    // box, as the check after Button8Click shows.
    EXPECT_EQ(w->custNoEdit->text(), "AUTO");
    EXPECT_EQ(w->passEdit->text(), "AUTO");
    EXPECT_EQ(w->creditBox->currentText(), "สด");
    EXPECT_EQ(w->photoName->text(), "Temp.jpg");
    w->cardEdit->setText("1234567890123");
    w->add1Edit->setText("1 ถนนหนึ่ง");
    w->add4Edit->setText("เชียงใหม่");
    w->zipEdit->setText("50000");
    // The credit box is an editable combo box, so a term can be typed as well as chosen. Save
    // accepts it only in certain forms.
    w->creditBox->setEditText("30 ว.");
    w->groupEdit->setText("A");
    w->Button8Click();
    ASSERT_EQ(rowCount("customer"), 1);
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(w->custNoEdit->text(), "0000001");
    EXPECT_EQ(column("cust_name", "0000001").toString(), "สมชาย ใจดี");
    EXPECT_EQ(column("cust_card", "0000001").toString(), "1234567890123");
    EXPECT_EQ(column("cust_add4", "0000001").toString(), "เชียงใหม่");
    EXPECT_EQ(column("cust_cre", "0000001").toString(), "30 ว.");
    EXPECT_EQ(column("cust_group", "0000001").toString(), "A");
    EXPECT_EQ(column("cust_disc", "0000001").toDouble(), 0.0);
    EXPECT_EQ(column("cust_com", "0000001").toDouble(), 0.0);
}

// Only codes made up of digits count, and the highest plus one is padded to seven places: 999
// gives 0001000. "12X" is passed over and not read as 12, or the fourth case would give 0000013 in
// place of 0000010.
TEST_F(CustTest, NewCodesCountFromTheHighestDigitOnlyCode)
{
    const struct {
        QStringList stored;
        QString next;
    } cases[] = {
        {{}, "0000001"},
        {{"999"}, "0001000"},
        {{"0000009", "0000010"}, "0000011"},
        {{"0000009", "ABC", "12X", "Z"}, "0000010"},
        {{"ABC"}, "0000001"},
        {{"10", "0000009"}, "0000011"},
    };
    for (const auto &c : cases) {
        // Each case needs its own stored codes only, as one row left over from the last could
        // raise the maximum.
        exec("DELETE FROM customer");
        for (const QString &no : c.stored)
            addCustomer(no, "x " + no);
        auto *w = openFromMenu();
        EXPECT_EQ(w->NextCustomerCode(), c.next) << c.stored.join(',').toStdString();
        // Saving as well shows that the stored row gets the same code that NextCustomerCode
        // announced.
        typeNew(w, "new");
        w->Button8Click();
        EXPECT_EQ(rowCount("customer", "cust_no = :n", {{":n", c.next}}), 1) << c.next.toStdString();
        closeAllWindows();
    }
}

TEST_F(CustTest, TwoWorkstationsAddingAtOnceGetCodesOfTheirOwn)
{
    // Two windows in one process play the two workstations. Both are in "add" before either saves,
    // so a code chosen when the add began would be the same for both.
    auto *first = openFromMenu();
    auto *second = openFromMenu();
    typeNew(first, "first");
    typeNew(second, "second");
    first->Button8Click();
    second->Button8Click();   // the code is made at save, after the other's row
    EXPECT_EQ(column("cust_name", "0000001").toString(), "first");
    EXPECT_EQ(column("cust_name", "0000002").toString(), "second");
    EXPECT_EQ(second->custNoEdit->text(), "0000002");
    // The table itself refuses a second row under a code.
    EXPECT_THROW(addCustomer("0000001", "again"), DbError);
    EXPECT_EQ(rowCount("customer"), 2);
}

// The other workstation is in the middle of its own add when this one
// saves: the code is made once the other's row is in.
TEST_F(CustTest, ACustomerAddedMeanwhileOnAnotherWorkstationGetsTheCodeBefore)
{
    auto *w = openFromMenu();
    typeNew(w, "ของเรา");
    // A second process, since the point is to wait for a lock on the database file that somebody
    // else holds.
    DbWorkerProcess other;
    other.start({"hold", App.DbFileName, "INSERT INTO customer (cust_no, cust_name) VALUES ('0000001', 'เครื่องอื่น')", "600"});
    // Without this wait the save might run before the other side holds its lock, and the test
    // would prove nothing.
    ASSERT_TRUE(other.waitFor("locked"));
    w->Button8Click();   // waits for the other's commit
    ASSERT_TRUE(other.waitFor("committed"));
    // Had the code been chosen before the wait, both rows would claim 0000001 and the message
    // about a duplicate would appear.
    EXPECT_FALSE(prompts.saw("รหัสข้อมูลซ้ำ ...")) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(column("cust_name", "0000001").toString(), "เครื่องอื่น");
    EXPECT_EQ(column("cust_name", "0000002").toString(), "ของเรา");
}

TEST_F(CustTest, AutoPasswordIsRandomShownOnceAndStoredAsHash)
{
    auto *w = openFromMenu();
    typeNew(w, "ผู้เช่า");
    w->Button8Click();
    ASSERT_EQ(rowCount("customer"), 1);
    // This prompt is the one place where the password can be read, because the table keeps only a
    // hash of it.
    const QString message = prompts.lastText();
    ASSERT_TRUE(message.startsWith("รหัสผ่านของผู้เข้าพัก 0000001 คือ ")) << message.toStdString();
    // The password is the last word of the message, so everything after the last blank is taken.
    const QString password = message.section(' ', -1);
    // It is checked as text of seven digits, not just as a number, because leading zeros belong to
    // it: 0012345 is a possible password.
    EXPECT_EQ(password.size(), 7);
    EXPECT_TRUE(password.toInt() >= 0 && password.contains(QRegularExpression("^[0-9]{7}$")));
    const QString stored = column("cust_pass", "0000001").toString();
    // The stored text must differ from the password, yet verify must accept the pair; together
    // these show that a hash was stored.
    EXPECT_NE(stored, password);
    EXPECT_TRUE(PasswordHash::verify(stored, password));
    EXPECT_FALSE(PasswordHash::verify(stored, "0000001"));   // the code is never the password
    EXPECT_TRUE(w->passEdit->text().isEmpty());                 // nor is the stored one shown
}

TEST_F(CustTest, TypedPasswordIsHashedAndAnEmptyBoxKeepsTheStoredOne)
{
    auto *w = openFromMenu();
    typeNew(w, "ผู้เช่า");
    w->passEdit->setText("4321");
    w->Button8Click();
    // A password that the user typed is known already and is not shown again; only a generated one
    // is announced.
    EXPECT_FALSE(prompts.saw("รหัสผ่านของผู้เข้าพัก 0000001 คือ 4321"));
    const QString first = column("cust_pass", "0000001").toString();
    EXPECT_TRUE(PasswordHash::verify(first, "4321"));

    w->editClick();
    // The box opens empty on an edit, so an empty box has to mean "unchanged". If save hashed the
    // empty text, any edit would lock the customer out.
    EXPECT_TRUE(w->passEdit->text().isEmpty());
    w->telEdit->setText("081");
    w->Button8Click();
    // Compares the stored text itself, so the column has to come through the edit exactly as it
    // was.
    EXPECT_EQ(column("cust_pass", "0000001").toString(), first);
    EXPECT_EQ(column("cust_tel", "0000001").toString(), "081");

    w->editClick();
    w->passEdit->setText("9999");
    w->Button8Click();
    EXPECT_TRUE(PasswordHash::verify(column("cust_pass", "0000001").toString(), "9999"));
}

// A term has to match exactly: the unit written out, an empty box and "30 ว. " with a blank at the
// end are all refused. A refused save stores nothing and stays in "add".
TEST_F(CustTest, SaveChecksNameThenCreditTerm)
{
    const struct {
        QString name, credit, message;
    } cases[] = {
        {"", "สด", "ไม่มีข้อมูลชื่อลูกค้า ... "},
        {"a", "30 วัน", "ข้อมูลเครดิตไม่ถูกต้อง"},
        {"a", "", "ข้อมูลเครดิตไม่ถูกต้อง"},
        {"a", "30 ว. ", "ข้อมูลเครดิตไม่ถูกต้อง"},
    };
    auto *w = openFromMenu();
    for (const auto &c : cases) {
        typeNew(w, c.name);
        w->creditBox->setEditText(c.credit);
        w->Button8Click();
        EXPECT_EQ(prompts.lastText(), c.message) << c.credit.toStdString();
        EXPECT_EQ(w->RegisterMode, "add");
        EXPECT_EQ(rowCount("customer"), 0);
        // The window is still in "add" after a refusal; cancel leads back to browsing so that the
        // next round can press the add button.
        w->cancelClick();
    }
    // The counterpart to the refused cases: a term in months passes, so the check does not simply
    // reject whatever was typed.
    typeNew(w, "a");
    w->creditBox->setEditText("6 ด.");
    w->Button8Click();
    EXPECT_EQ(rowCount("customer"), 1);
}

TEST_F(CustTest, FailedInsertKeepsTheTypedCustomer)
{
    // The trigger makes the engine refuse the insert after the window's own checks have passed,
    // which is the only way to reach this message here.
    exec("CREATE TRIGGER no_insert BEFORE INSERT ON customer BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto *w = openFromMenu();
    typeNew(w, "ยังอยู่");
    w->Button8Click();
    EXPECT_EQ(prompts.lastText(), "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    EXPECT_EQ(w->RegisterMode, "add");
    // The typed name has to survive the failure, so that the user can try again without entering
    // it a second time.
    EXPECT_EQ(w->nameEdit->text(), "ยังอยู่");
    EXPECT_EQ(rowCount("customer"), 0);
}

TEST_F(CustTest, ASaveIntoAReadOnlyFileNamesTheCause)
{
    auto *w = openFromMenu();
    // The engine's read-only state stands in for a file whose mode forbids
    // writing (which binds no superuser).
    w->Database1.exec("PRAGMA query_only = ON");
    typeNew(w, "ยังอยู่");
    w->Button8Click();
    // The usual message is followed by a line break and the cause. In the test before this one the
    // same message stands alone, with nothing after it.
    EXPECT_TRUE(prompts.lastText().startsWith("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ \n")) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("อ่านอย่างเดียว")));
    EXPECT_EQ(w->RegisterMode, "add");
    EXPECT_EQ(w->nameEdit->text(), "ยังอยู่");
}

// --- editing, cancel, delete

TEST_F(CustTest, EditKeepsCodeAndCommissionAndClearsTheDiscount)
{
    // Both rates start above zero, so the two outcomes can be told apart: commission 2.5 survives
    // the save while discount 7 becomes 0.
    addCustomer("0000001", "one", {{"com", 2.5}, {"disc", 7.0}});
    addCustomer("0000002", "two");
    auto *w = openFromMenu();
    EXPECT_EQ(w->custNoEdit->text(), "0000002");   // the last row
    // The window opens on the last row, so the test moves to the customer whose rates it set.
    w->firstRow();
    clickButton(w, "แก้ไข");
    EXPECT_TRUE(w->custNoEdit->isReadOnly());
    EXPECT_EQ(w->focusWidget(), w->nameEdit);
    w->nameEdit->setText("one renamed");
    w->Button8Click();
    EXPECT_EQ(column("cust_name", "0000001").toString(), "one renamed");
    EXPECT_EQ(column("cust_com", "0000001").toDouble(), 2.5);
    EXPECT_EQ(column("cust_disc", "0000001").toDouble(), 0.0);
    EXPECT_EQ(w->custNoEdit->text(), "0000001");
}


// The contract window takes a tenant's e-mail up to the column's 100
// characters; the register's box takes 25 typed.
TEST_F(CustTest, EditKeepsAStoredValueLongerThanItsBoxTakesTyped)
{
    // 52 characters in all: more than the 25 the box takes, less than the 100 of the column.
    const QString email = QString(40, QLatin1Char('m')) + "@example.org";
    addCustomer("0000001", "one");
    exec("UPDATE customer SET cust_email = :e", {{":e", email}});
    auto *w = openFromMenu();
    // QLineEdit cuts even setText at its maximum length. The box must therefore allow more while
    // it shows a stored row, or the save below would write back a shortened address.
    EXPECT_EQ(w->emailEdit->text(), email);
    clickButton(w, "แก้ไข");
    w->nameEdit->setText("one renamed");
    w->Button8Click();
    EXPECT_EQ(column("cust_email", "0000001").toString(), email);

    typeNew(w, "two");
    // For a new customer the limit is in force again: of the 52 characters only the first 25
    // remain.
    w->emailEdit->setText(email);
    EXPECT_EQ(w->emailEdit->text().size(), 25) << "typing keeps the box's own limit";
}
TEST_F(CustTest, CancelShowsItsMessageAndReturnsToTheLastRow)
{
    addCustomer("0000001", "one");
    addCustomer("0000002", "two");
    auto *w = openFromMenu();
    // The edit is made on the first row and the register ends on the second, so the test shows
    // that cancel goes to the last row and not back to the edited one.
    w->firstRow();
    w->editClick();
    w->nameEdit->setText("typed");
    clickButton(w, "ยกเลิก");
    EXPECT_EQ(prompts.lastText(), "ข้อมูล ถูกยกเลิก... ");
    EXPECT_EQ(w->RegisterMode, "normal");
    EXPECT_EQ(w->custNoEdit->text(), "0000002");
    EXPECT_EQ(column("cust_name", "0000001").toString(), "one");
}

TEST_F(CustTest, DeleteRemovesTheCustomerOnYes)
{
    addCustomer("0000001", "one");
    addCustomer("0000002", "two");
    auto *w = openFromMenu();
    w->firstRow();
    // The answer has to be ready before the click, because the question is asked and answered
    // while the click is being handled.
    prompts.answer(true);
    clickButton(w, "ลบ");
    EXPECT_EQ(prompts.lastText(), "ต้องการลบข้อมูลนี้ ?");
    EXPECT_EQ(rowCount("customer", "cust_no = '0000001'"), 0);
    // With the current row gone, the register has to show the one that is left.
    EXPECT_EQ(w->custNoEdit->text(), "0000002");
}

TEST_F(CustTest, CommandsFollowTheState)
{
    addCustomer("0000001", "one");
    auto *w = openFromMenu();
    EXPECT_EQ(w->closeButton->text(), "เลิก");
    EXPECT_TRUE(w->envelopeButton->isEnabled());
    EXPECT_TRUE(w->cardButton->isEnabled());
    EXPECT_FALSE(w->passEdit->isReadOnly());   // writable while browsing
    EXPECT_TRUE(w->nameEdit->isReadOnly());
    // Typing there while browsing has no effect on a later edit.
    w->cardEdit->setText("typed while browsing");
    w->passEdit->setText("1");
    w->editClick();
    // The stored card number is null, so entering the edit must load the row again and drop what
    // was typed. Otherwise a later save would store it.
    EXPECT_EQ(w->cardEdit->text(), "");
    EXPECT_EQ(w->passEdit->text(), "");
    w->cancelClick();
    w->addClick();
    // During an add the envelope is switched off, while the card button stays on.
    EXPECT_FALSE(w->envelopeButton->isEnabled());
    EXPECT_TRUE(w->cardButton->isEnabled());
    EXPECT_TRUE(w->custNoEdit->isReadOnly());
}

TEST_F(CustTest, EnterRunsThroughTheBoxesAndTheGradeLeadsToSave)
{
    auto *w = openFromMenu();
    w->addClick();
    QTest::keyClick(w->nameEdit, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->cardEdit);
    w->emailEdit->setFocus();
    QTest::keyClick(w->emailEdit, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->creditBox);
    // The key goes to the line edit inside the combo box, which is where a user's typing arrives.
    QTest::keyClick(w->creditBox->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->groupEdit);
    QTest::keyClick(w->groupEdit, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->saveButton);
    // By default an editable QComboBox adds the typed text to its list on Enter. The count shows
    // that the register has turned this off.
    EXPECT_EQ(w->creditBox->count(), 16);   // Enter added nothing to the list

    w->nameEdit->setText("สมศรี รักงาน");
    QTest::keyClick(w->saveButton, Qt::Key_Return);
    EXPECT_EQ(rowCount("customer", "cust_name = :n", {{":n", "สมศรี รักงาน"}}), 1) << "Enter on save saves";
    EXPECT_EQ(w->RegisterMode, "normal");
}

// --- search

TEST_F(CustTest, SearchByCodeAndByName)
{
    // The names are chosen for their case: sorted by character code, "Anna" and "Bob" come before
    // "anna lower".
    addCustomer("0000001", "Anna");
    addCustomer("0000002", "Bob");
    addCustomer("A0003", "anna lower");
    auto *w = openFromMenu();
    clickButton(w, "?");
    EXPECT_TRUE(w->searchByName->isChecked());
    EXPECT_EQ(w->searchLabel->text(), "ชื่อที่ต้องการค้นหา");
    // The grid follows the chosen order.
    EXPECT_EQ(w->searchGrid->model()->index(0, 1).data().toString(), "Anna");
    EXPECT_EQ(w->searchGrid->model()->headerData(0, Qt::Horizontal).toString(), "รหัสลูกค้า");
    EXPECT_EQ(w->searchGrid->model()->headerData(1, Qt::Horizontal).toString(), "ชื่อลูกค้า");

    w->searchText->setText("ann");   // case counts for names
    QTest::keyClick(w->searchText, Qt::Key_Return);
    // "ann" passes over "Anna" and lands on "anna lower", whose code is A0003.
    EXPECT_EQ(w->custNoEdit->text(), "A0003");
    EXPECT_EQ(w->focusWidget(), w->searchGrid);
    EXPECT_TRUE(w->isSearchShown());

    w->searchByCode->setChecked(true);
    EXPECT_EQ(w->searchLabel->text(), "รหัสที่ต้องการค้นหา");
    w->searchText->setText("a0003");
    w->searchConfirm();
    EXPECT_EQ(w->custNoEdit->text(), "A0003");
    // The focus tells the two kinds of search apart: a search by name leaves it in the grid, a
    // search by code on the button that goes back.
    EXPECT_EQ(w->focusWidget(), w->searchBack);
    // This text is typed but not confirmed. Going back has to search for it first, since the
    // current row is still A0003 and not Bob's.
    w->searchText->setText("0000002");
    clickButton(w, "กลับ");
    EXPECT_EQ(w->nameEdit->text(), "Bob");
    EXPECT_FALSE(w->isSearchShown());
}

// What is copied depends on the chosen order and not on the clicked column: cell 0 holds the code,
// yet the first click yields the name.
TEST_F(CustTest, GridClickCopiesTheChosenColumn)
{
    addCustomer("0000001", "Anna");
    auto *w = openFromMenu();
    w->searchClick();
    const QModelIndex cell = w->searchGrid->model()->index(0, 0);
    w->searchGridClicked(cell);
    EXPECT_EQ(w->searchText->text(), "Anna");
    w->searchByCode->setChecked(true);
    // The index is asked for again, because a change of order may reset the model and leave the
    // old index invalid.
    w->searchGridClicked(w->searchGrid->model()->index(0, 0));
    EXPECT_EQ(w->searchText->text(), "0000001");
}

// --- photo

TEST_F(CustTest, PhotoIsTheCodesPictureElseTheStandIn)
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dataFile("pict_card/0000001.jpg"), "JPG"));
    ASSERT_TRUE(red.save(dataFile("pict_card/temp.jpg"), "JPG"));
    addCustomer("0000001", "with photo");
    addCustomer("0000002", "without");
    // Used as a file name, this code would lead out of pict_card to the folder above.
    addCustomer("../0000001", "escaping");
    auto *w = openFromMenu();
    w->firstRow();   // "../0000001" sorts first
    EXPECT_EQ(w->photoName->text(), "../0000001.jpg");
    EXPECT_TRUE(w->photoFile().endsWith("pict_card/temp.jpg"));
    w->nextRow();
    EXPECT_TRUE(w->photoFile().endsWith("pict_card/0000001.jpg"));
    EXPECT_FALSE(w->photo->pixmap().isNull());
    w->nextRow();
    EXPECT_EQ(w->photoName->text(), "0000002.jpg");
    EXPECT_TRUE(w->photoFile().endsWith("pict_card/temp.jpg"));
}

// --- the hand-back

TEST_F(CustTest, PickHandsTheCurrentCustomerBackToTheAskingWindow)
{
    addCustomer("0000001", "one");
    // Each field has a value of its own, so two fields swapped on the way to the receiver would be
    // noticed. As the last row, this customer is current when the register opens.
    addCustomer("0000002", "two", {{"add1", "a1"}, {"add2", "a2"}, {"add4", "p"}, {"zip", "10110"}, {"cre", "15 ว."},
                                   {"com", 3.0}, {"disc", 5.0}, {"birth", "01/01/2530"}, {"card", "123"}});
    auto *doc = openWindow<PickingWindow>();
    auto *w = TRef_Cust_Sql::pickFor(doc);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->closeButton->text(), "กลับใช้ข้อมูลนี้");
    closeAndSettle(w);
    // Closing is what hands the customer over, and the due date is updated only after the customer
    // has arrived.
    ASSERT_EQ(doc->events, QStringList({"customer", "due date"}));
    EXPECT_EQ(doc->received.code, "0000002");
    EXPECT_EQ(doc->received.name, "two");
    EXPECT_EQ(doc->received.birth, "01/01/2530");
    EXPECT_EQ(doc->received.card, "123");
    EXPECT_EQ(doc->received.add1, "a1");
    EXPECT_EQ(doc->received.add2, "a2");
    EXPECT_EQ(doc->received.add4, "p");
    EXPECT_EQ(doc->received.zip, "10110");
    EXPECT_EQ(doc->received.credit, "15 ว.");
    EXPECT_EQ(doc->received.commission, 3.0);
    EXPECT_EQ(doc->received.discount, 5.0);
    EXPECT_EQ(App.CustPickMode, "0");
}

// What was typed for a new customer is dropped on closing. The receiver gets the row that was
// current before the add, and the table does not grow.
TEST_F(CustTest, ClosingDuringAnAddHandsBackTheRowThatWasCurrent)
{
    addCustomer("0000001", "one");
    auto *doc = openWindow<PickingWindow>();
    auto *w = TRef_Cust_Sql::pickFor(doc);
    w->addClick();
    w->nameEdit->setText("typed, not saved");
    closeAndSettle(w);
    EXPECT_EQ(doc->received.name, "one");
    EXPECT_EQ(rowCount("customer"), 1);
}

TEST_F(CustTest, CancelledPickHandsNothingBack)
{
    addCustomer("0000001", "one");
    auto *doc = openWindow<PickingWindow>();
    auto *w = TRef_Cust_Sql::pickFor(doc);
    w->addClick();
    // In a picker, cancel ends the pick itself and not just the add: the mode returns to "0" and
    // closing sends nothing. The caption does not change and so is no sign of it.
    w->cancelClick();
    EXPECT_EQ(App.CustPickMode, "0");
    EXPECT_EQ(w->closeButton->text(), "กลับใช้ข้อมูลนี้");
    closeAndSettle(w);
    EXPECT_TRUE(doc->events.isEmpty());
}

TEST_F(CustTest, RegisterFromTheMenuHandsNothingBack)
{
    addCustomer("0000001", "one");
    auto *doc = openWindow<PickingWindow>();
    auto *w = openFromMenu();
    // A pick left standing elsewhere does not make this register a picker.
    App.CustPickMode = "1";
    closeAndSettle(w);
    EXPECT_TRUE(doc->events.isEmpty());
    // A plain register also sets the shared mode back to "0" when it closes.
    EXPECT_EQ(App.CustPickMode, "0");
}

TEST_F(CustTest, PickStaysWithItsWindowWhenTheMenuOpensAnotherRegister)
{
    addCustomer("0000001", "one");
    auto *doc = openWindow<PickingWindow>();
    auto *picker = TRef_Cust_Sql::pickFor(doc);
    auto *plain = openFromMenu();   // resets the shared mode to "0"
    EXPECT_EQ(plain->closeButton->text(), "เลิก");
    EXPECT_EQ(picker->closeButton->text(), "กลับใช้ข้อมูลนี้");
    closeAndSettle(plain);
    EXPECT_TRUE(doc->events.isEmpty());
    // The shared mode has been "0" since the plain register opened, so the picker can only hand
    // back if it remembers its own role and its receiver.
    closeAndSettle(picker);
    EXPECT_EQ(doc->events, QStringList({"customer", "due date"}));
    EXPECT_EQ(doc->received.code, "0000001");
}

TEST_F(CustTest, AskingWindowClosedMeanwhileGetsNothing)
{
    addCustomer("0000001", "one");
    auto *doc = openWindow<PickingWindow>();
    // The list lives inside the asking window, so it may be read only until that window is deleted
    // further down.
    QStringList *events = &doc->events;
    bool docGone = false;
    QObject::connect(doc, &QObject::destroyed, [&docGone] { docGone = true; });
    auto *w = TRef_Cust_Sql::pickFor(doc);
    doc->closeWindow();   // still alive until deferred deletes run
    ASSERT_FALSE(docGone);
    // closeAndSettle would not do here: it would delete the asking window as well, before its list
    // can be checked. A receiver that is closed but still alive must already get nothing.
    w->closeWindow();
    EXPECT_TRUE(events->isEmpty());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(docGone);
    EXPECT_EQ(App.CustPickMode, "0");
}

// --- cards and envelope

class CardTest : public CustTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, as the customer added at the end needs the open
        // database.
        CustTest::SetUp();
        App.OfName = "หอพักสุขใจ";
        // The blanks around the address are there to be trimmed: on the card the line starts with
        // 99.
        App.OfAdd1 = " 99 ถนนสาย ";
        App.OfAdd2 = "ตำบลหนึ่ง";
        App.OfAdd4 = "เชียงใหม่";
        App.OfZip = "50200";
        App.OfTel = "053-000000";
        addCustomer("0000007", "นางสาวเจ็ด");
    }
    // The design is stored in the settings before the window opens and prints. The result is a
    // reference into the sink, so read it before printing again.
    const report::PageModel &printCard(const QString &typeCard)
    {
        setSettings({{"TYPE_CARD", typeCard}});
        auto *w = openFromMenu();
        w->cardClick();
        return sink.lastModel();
    }
};

TEST_F(CardTest, EachDesignCarriesItsTexts)
{
    // The positions are in millimetres from the margin. For design 0 the barcode starts at 13.8,
    // which is 23.8 from the edge of the page with the 10 mm margin added.
    const struct {
        QString type, frontTitle;
        double codeTop, barcodeLeft, barcodeTop;
    } cases[] = {
        {"0", "หอพักสุขใจ", 22.8, 13.8, 49.7},
        {"1", "บัตรประจำตัวผู้เข้าพัก", 20.6, 13.8, 50.8},
        {"2", "บัตรประจำตัวผู้เข้าพัก", 30.2, 93.4, 49.7},
    };
    for (const auto &c : cases) {
        const report::PageModel &m = printCard(c.type);
        ASSERT_EQ(m.pageCount(), 1) << c.type.toStdString();
        EXPECT_EQ(m.textOf("frontTitle"), c.frontTitle);
        EXPECT_EQ(m.textOf("backTitle"), "หอพักสุขใจ");
        EXPECT_EQ(m.textOf("code"), "0000007");
        EXPECT_EQ(m.textOf("name"), "นางสาวเจ็ด");
        // No contract was stored for this customer, so the room line shows its substitute text.
        EXPECT_EQ(m.textOf("room"), "---ไม่ได้เข้าพัก---");
        EXPECT_EQ(m.textOf("addressA"), "99 ถนนสาย  ตำบลหนึ่ง");
        EXPECT_EQ(m.textOf("addressB"), "เชียงใหม่  50200  Tel. 053-000000");
        for (const char *text : {"เลขที่", "ห้อง", "ชื่อ", "ผู้อนุมัติ", "เจ้าของบัตร", "โปรดนำบัตรนี้มาแสดงทุกครั้งที่เข้าใช้งาน"})
            EXPECT_TRUE(m.containsText(QString::fromUtf8(text))) << text;
        const report::PageItem *bar = m.pages[0].find("barcode");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text, "0000007");
        EXPECT_EQ(bar->barcode.symbology, barcode::Symbology::Code39);
        // The check character is part of the bars, but no text is printed below them; the code has
        // an item of its own on the card.
        EXPECT_FALSE(bar->barcode.options.showText);
        EXPECT_TRUE(bar->barcode.options.checkDigit);
        // Positions on the page include the 10 mm margins.
        EXPECT_NEAR(bar->rect.left(), 10 + c.barcodeLeft, 0.01);
        EXPECT_NEAR(bar->rect.top(), 10 + c.barcodeTop, 0.01);
        EXPECT_NEAR(m.pages[0].find("code")->rect.top(), 10 + c.codeTop, 0.01);
        // Otherwise the next round would have an old register standing open beside the one for its
        // design.
        closeAllWindows();
    }
}

TEST_F(CardTest, OtherDesignValuesPrintNothing)
{
    printCard("3");
    EXPECT_EQ(sink.jobCount(), 0);
}

TEST_F(CardTest, RoomIsTheFirstActiveContract)
{
    // Room 101 has the flag "0" and is skipped, 205 and 306 are both active and the first of them
    // is taken, and 999 belongs to another customer.
    exec("INSERT INTO h_booking_detail (room_no, mem_no, fg_book) VALUES ('101', '0000007', '0')");
    exec("INSERT INTO h_booking_detail (room_no, mem_no, fg_book) VALUES ('205', '0000007', '1')");
    exec("INSERT INTO h_booking_detail (room_no, mem_no, fg_book) VALUES ('306', '0000007', '1')");
    exec("INSERT INTO h_booking_detail (room_no, mem_no, fg_book) VALUES ('999', '0000008', '1')");
    EXPECT_EQ(printCard("0").textOf("room"), "205");
    // printCard leaves its window open, so it can be asked about other codes directly.
    auto *w = WindowHost::find<TRef_Cust_Sql>();
    EXPECT_EQ(w->TenantRoomText("0000008"), "999");
    // The quotes have to be compared as part of the code. Were they read as SQL, the condition
    // would match every row and a room would come back.
    EXPECT_EQ(w->TenantRoomText("' OR '1'='1"), "---ไม่ได้เข้าพัก---");
}

TEST_F(CardTest, CardShowsThePhoto)
{
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // The picture is found by the customer's code, so it must be in place before the card is
    // printed.
    ASSERT_TRUE(blue.save(dataFile("pict_card/0000007.jpg"), "JPG"));
    const report::PageItem *photo = printCard("1").pages[0].find("photo");
    ASSERT_NE(photo, nullptr);
    EXPECT_FALSE(photo->image.isNull());
}

TEST_F(CardTest, CardBarcodeDecodesToTheCode)
{
    const report::PageModel &m = printCard("0");
    QTemporaryDir dir;
    const QString png = dir.filePath("card.png");
    ASSERT_TRUE(report::writePng(m, 0, png, 300));
    // The reader returns the check character as ordinary data. For 0000007 the character values
    // add up to 7, and 7 modulo 43 is the character 7, so the text read is 00000077.
    EXPECT_EQ(zbarRead(png, "code39"), QString("0000007") + barcode::code39CheckCharacter("0000007"));
}

TEST_F(CustTest, EnvelopeNamesTheCurrentCustomerWithTheAddressReadByCode)
{
    // The sender comes from the settings. The name loses its outer blanks, and the empty second
    // address line is left out, so the remaining parts are joined by single blanks.
    setSettings({{"OF_NAME", " หอพักสุขใจ "}, {"OF_ADD1", "99 ถนนสาย"}, {"OF_ADD2", " "}, {"OF_ADD4", "เชียงใหม่"}, {"OF_ZIP", "50200"}});
    addCustomer("0000001", "หนึ่ง", {{"add1", "บ้านหนึ่ง"}, {"add2", "ซอยหนึ่ง"}, {"add4", "ลำปาง"}, {"zip", "52000"}});
    // The register opens on this customer, whose address differs, so an envelope that missed the
    // move to the first row would show the wrong house.
    addCustomer("0000002", "สอง", {{"add1", "บ้านสอง"}});
    auto *w = openFromMenu();
    w->firstRow();
    clickButton(w, "ซอง จม.");
    const report::PageModel &m = sink.lastModel();
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.textOf("office1"), "หอพักสุขใจ");
    EXPECT_EQ(m.textOf("office2"), "99 ถนนสาย เชียงใหม่ 50200");
    EXPECT_TRUE(m.containsText("กรุณาส่ง"));
    EXPECT_EQ(m.textOf("toName"), "หนึ่ง");
    EXPECT_EQ(m.textOf("toAdd1"), "บ้านหนึ่ง");
    EXPECT_EQ(m.textOf("toAdd2"), "ซอยหนึ่ง");
    EXPECT_EQ(m.textOf("toAdd4"), "ลำปาง 52000");
}

}  // namespace
