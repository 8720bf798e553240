/*
 * Tests the supplier register in its two roles: a plain register opened from the menu, and a
 * picker opened by pickFor for a purchase window. The first part covers add, edit, cancel, delete
 * and search against table supply. For the picker, a small receiver window records what it is
 * given and in which order, and closing the register is what triggers the handing over.
 * App.SupplyPickMode is shared by all windows, so some tests set or disturb it to show that it
 * does not by itself make a register a picker.
 */
#include "common/partner_pick.h"
#include "harness/recording_print_sink.h"
#include "harness/window_test.h"
#include "registers/tref_supply_sql.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

// Stands in for the purchase window.
class PurchaseWindow : public ChildWindow, public PartnerReceiver {
public:
    // Keeps a copy of the record, so the test can look at it after the register that sent it is
    // gone.
    void receiveSupplier(const PartnerRecord &p) override
    {
        received = p;
        events << QStringLiteral("supplier");
    }
    // Logged in the same list as the supplier, which makes the order of the two calls testable.
    void UpdateDueDate() override { events << QStringLiteral("due date"); }
    PartnerRecord received;
    QStringList events;
};

class SupplyTest : public WindowTest {
protected:
    void addSupplier(const QString &no, const QString &name, double disc = 0, const QString &card = {})
    {
        exec("INSERT INTO supply (CUST_NO, CUST_NAME, CUST_CRE, CUST_DISC, CUST_CARD, CUST_BIRTH, CUST_ADD1, CUST_ZIP)"
             " VALUES (:no, :name, '7 ว.', :disc, :card, '02/02/2540', :add1, '10200')",
             {{":no", no}, {":name", name}, {":disc", disc}, {":card", card}, {":add1", "addr " + name}});
    }
    QVariant column(const QString &col, const QString &no)
    {
        return value("SELECT " + col + " FROM supply WHERE CUST_NO = :no", {{":no", no}});
    }
    TRef_Supply_Sql *openFromMenu() { return openWindow<TRef_Supply_Sql>(); }
    // The window is deleted later, through the event loop. Sending the deferred deletes here makes
    // it happen at once, so the next step starts without the old window. The pointer passed in
    // must not be used afterwards.
    void closeAndSettle(ChildWindow *w)
    {
        w->closeWindow();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RecordingPrintSink sink;
};

TEST_F(SupplyTest, OpensOnTheFirstRow)
{
    addSupplier("S01", "one");
    addSupplier("S02", "two");
    auto *w = openFromMenu();
    EXPECT_EQ(w->windowTitle(), " ทะเบียนผู้ขาย");
    EXPECT_EQ(w->custNoEdit->text(), "S01");
    EXPECT_EQ(w->closeButton->text(), "เลิก");
    EXPECT_EQ(w->custNoEdit->maxLength(), 7);
}

TEST_F(SupplyTest, AddStoresElevenColumnsWithTheDefaults)
{
    auto *w = openFromMenu();
    clickButton(w, "เพิ่ม");
    EXPECT_EQ(w->focusWidget(), w->custNoEdit);
    EXPECT_EQ(w->creditBox->currentText(), "สด");
    EXPECT_EQ(w->discEdit->text(), "0");
    w->custNoEdit->setText("S10");
    w->add1Edit->setText("a1");
    w->telEdit->setText("02-1");
    // The credit box accepts free text; the form is checked at save.
    w->creditBox->setEditText("30 ว.");
    w->groupEdit->setText("B");
    w->saveClick();   // the name may be empty
    ASSERT_EQ(rowCount("supply"), 1);
    // A NULL would give empty text here too, so this shows that an empty name is no obstacle, not
    // how it is stored.
    EXPECT_EQ(column("CUST_NAME", "S10").toString(), "");
    EXPECT_EQ(column("CUST_ADD1", "S10").toString(), "a1");
    EXPECT_EQ(column("CUST_TEL", "S10").toString(), "02-1");
    EXPECT_EQ(column("CUST_CRE", "S10").toString(), "30 ว.");
    EXPECT_EQ(column("CUST_GROUP", "S10").toString(), "B");
    EXPECT_EQ(column("CUST_DISC", "S10").toDouble(), 0.0);
    // The card is not among the columns an add writes, so it stays NULL.
    EXPECT_TRUE(column("CUST_CARD", "S10").isNull());
    EXPECT_EQ(w->RegisterMode, "normal");
}

TEST_F(SupplyTest, SaveChecksCodeThenCreditTerm)
{
    auto *w = openFromMenu();
    w->addClick();
    // Nothing is filled in, and the prompt about the code comes first.
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "ไม่มีข้อมูลรหัสลูกค้า ... ");
    EXPECT_EQ(w->focusWidget(), w->custNoEdit);
    w->custNoEdit->setText("S1");
    // A number with the full word วัน is refused, while the short form in "30 ว." passes.
    w->creditBox->setEditText("30 วัน");
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "ข้อมูลเครดิตไม่ถูกต้อง");
    EXPECT_EQ(rowCount("supply"), 0);
    EXPECT_EQ(w->RegisterMode, "add");
    w->creditBox->setEditText("30 ว.");
    w->saveClick();
    EXPECT_EQ(rowCount("supply"), 1);
}

TEST_F(SupplyTest, ATakenCodeIsRefusedOnLeavingTheBoxAndAtSave)
{
    addSupplier("S01", "one");
    auto *w = openFromMenu();
    // Focus events reach a widget only in an active window. Without the wait, setFocus would not
    // make the code box lose the focus, and the check on leaving it would not run.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->addClick();
    w->custNoEdit->setText("S01");
    w->nameEdit->setFocus();   // the focus leaves the code box
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    // The focus is sent back to the code box, although the name box was asked for.
    EXPECT_EQ(w->focusWidget(), w->custNoEdit);
    EXPECT_FALSE(w->saveButton->isEnabled());
    // A free code lifts the lock on the save button.
    w->custNoEdit->setText("S02");
    w->nameEdit->setFocus();
    EXPECT_TRUE(w->saveButton->isEnabled());
    // Taken meanwhile by another workstation: refused at save.
    addSupplier("S02", "elsewhere");
    // The prompt expected next has the same text as the earlier one, which would satisfy the check
    // if it were still there.
    prompts.clear();
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    EXPECT_EQ(w->RegisterMode, "add");
    // The row stored by the other side is not overwritten.
    EXPECT_EQ(column("CUST_NAME", "S02").toString(), "elsewhere");
}

TEST_F(SupplyTest, EditChangesTheCodeOfTheRowFoundByTheOldCode)
{
    addSupplier("S01", "one", 4.5, "TAX1");
    addSupplier("S02", "two");
    auto *w = openFromMenu();
    w->editClick();
    EXPECT_FALSE(w->custNoEdit->isReadOnly());
    // The row has to be found by S01, the code it was read with, since S09 is not in the table
    // yet.
    w->custNoEdit->setText("S09");
    w->saveClick();
    EXPECT_EQ(rowCount("supply", "CUST_NO = 'S01'"), 0);
    EXPECT_EQ(column("CUST_NAME", "S09").toString(), "one");
    EXPECT_EQ(column("CUST_DISC", "S09").toDouble(), 4.5);   // the hidden discount goes back as read
    EXPECT_EQ(column("CUST_CARD", "S09").toString(), "TAX1");
    EXPECT_EQ(w->custNoEdit->text(), "S09");

    // A changed code that another supplier holds is refused.
    w->editClick();
    // Differs from the stored S02 only in case and is still refused.
    w->custNoEdit->setText("s02");
    w->saveClick();
    EXPECT_EQ(prompts.lastText(), "รหัสข้อมูลซ้ำ ...");
    EXPECT_EQ(rowCount("supply", "CUST_NO = 'S09'"), 1);
}

TEST_F(SupplyTest, CancelAndDelete)
{
    addSupplier("S01", "one");
    addSupplier("S02", "two");
    auto *w = openFromMenu();
    w->editClick();
    w->nameEdit->setText("typed");
    w->cancelClick();
    EXPECT_EQ(prompts.lastText(), "ข้อมูล ถูกยกเลิก... ");
    // Cancel ends on the last row, S02, not on S01 that was being edited. The deletes below
    // therefore apply to S02.
    EXPECT_EQ(w->custNoEdit->text(), "S02");
    EXPECT_EQ(column("CUST_NAME", "S01").toString(), "one");

    prompts.answer(false);
    w->deleteClick();
    EXPECT_EQ(rowCount("supply"), 2);
    prompts.answer(true);
    w->deleteClick();
    EXPECT_EQ(rowCount("supply", "CUST_NO = 'S02'"), 0);
}

TEST_F(SupplyTest, SearchKeepsCodeOrderAndClosesThePanel)
{
    addSupplier("S01", "Zeta");
    addSupplier("S02", "Alpha two");
    addSupplier("S03", "Alpha three");
    auto *w = openFromMenu();
    w->searchClick();
    EXPECT_EQ(w->searchBy->title(), "  ค้นหาโดย  ");
    w->searchByCode->setChecked(true);
    // Code is checked first, so choosing name is a real change whatever was set at the start. The
    // grid must still list S01, Zeta, on top; sorted by name, an Alpha would be there.
    w->searchByName->setChecked(true);
    EXPECT_EQ(w->searchGrid->model()->index(0, 0).data().toString(), "S01");
    EXPECT_EQ(w->searchGrid->model()->headerData(0, Qt::Horizontal).toString(), "รหัสผู้ขาย");
    w->searchText->setText("Alpha");
    QTest::keyClick(w->searchText, Qt::Key_Return);
    // Both Alpha names match. By name "Alpha three" would come first, so S02 shows that code order
    // decides.
    EXPECT_EQ(w->custNoEdit->text(), "S02");   // the first in code order
    EXPECT_FALSE(w->isSearchShown());

    w->searchClick();
    w->searchText->setText("nobody");
    w->searchBackClick();
    EXPECT_EQ(w->custNoEdit->text(), "S02");   // nothing found: the row stays

    w->searchClick();
    w->searchByCode->setChecked(true);
    w->searchText->setText("s03");
    // Leaving the panel searches as well, by code now and without regard to case.
    w->searchBackClick();
    EXPECT_EQ(w->nameEdit->text(), "Alpha three");
}

TEST_F(SupplyTest, PickHandsTheSupplierBackOnlyWhileItStands)
{
    addSupplier("S01", "one", 2.0, "TAX1");
    auto *purchase = openWindow<PurchaseWindow>();

    auto *w = TRef_Supply_Sql::pickFor(purchase);
    EXPECT_EQ(w->closeButton->text(), "กลับใช้ข้อมูลนี้");
    closeAndSettle(w);
    // The supplier must arrive before the due date is worked out, as the call for the due date
    // passes no data of its own.
    ASSERT_EQ(purchase->events, QStringList({"supplier", "due date"}));
    EXPECT_EQ(purchase->received.code, "S01");
    EXPECT_EQ(purchase->received.card, "TAX1");
    EXPECT_EQ(purchase->received.birth, "02/02/2540");
    EXPECT_EQ(purchase->received.add1, "addr one");
    EXPECT_EQ(purchase->received.zip, "10200");
    EXPECT_EQ(purchase->received.credit, "7 ว.");
    EXPECT_EQ(purchase->received.discount, 2.0);
    EXPECT_EQ(App.SupplyPickMode, "0");

    // Cancelled pick.
    purchase->events.clear();
    w = TRef_Supply_Sql::pickFor(purchase);
    // Starting an add and cancelling it gives up the pick: the mode returns to "0" and closing
    // hands nothing over, although a supplier is on display.
    w->addClick();
    w->cancelClick();
    EXPECT_EQ(App.SupplyPickMode, "0");
    closeAndSettle(w);
    EXPECT_TRUE(purchase->events.isEmpty());

    // From the menu.
    w = openFromMenu();
    // Set by hand after a plain opening. The register was given no receiver, so the mode alone
    // must not make it deliver.
    App.SupplyPickMode = "1";
    closeAndSettle(w);
    EXPECT_TRUE(purchase->events.isEmpty());

    // The purchase window closed meanwhile.
    w = TRef_Supply_Sql::pickFor(purchase);
    // The receiver is closed first but deleted only when the deferred deletes are sent at the end.
    // Until then its list can be read, so the check has to come before that line.
    QStringList *events = &purchase->events;
    purchase->closeWindow();
    w->closeWindow();
    EXPECT_TRUE(events->isEmpty());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SupplyTest, ARegisterFromTheMenuIsNoPickerWhateverTheSharedMode)
{
    addSupplier("S01", "one");
    auto *purchase = openWindow<PurchaseWindow>();
    // Picker and plain register are open at the same time, and the plain one is closed first. That
    // must neither deliver anything nor cost the picker its receiver.
    auto *picker = TRef_Supply_Sql::pickFor(purchase);
    auto *plain = openFromMenu();   // the menu leaves the shared mode at "1"
    EXPECT_EQ(plain->closeButton->text(), "เลิก");
    closeAndSettle(plain);
    EXPECT_TRUE(purchase->events.isEmpty());
    EXPECT_EQ(picker->closeButton->text(), "กลับใช้ข้อมูลนี้");
    closeAndSettle(picker);
    EXPECT_EQ(purchase->events, QStringList({"supplier", "due date"}));
}

TEST_F(SupplyTest, EnvelopeIsAddressedToTheSupplier)
{
    // The empty OF_ADD2 must leave no gap: the parts join to "1 Road Prov 10110" with single
    // spaces.
    setSettings({{"OF_NAME", "Office"}, {"OF_ADD1", "1 Road"}, {"OF_ADD2", ""}, {"OF_ADD4", "Prov"}, {"OF_ZIP", "10110"}});
    addSupplier("S01", "one");
    auto *w = openFromMenu();
    EXPECT_TRUE(w->envelopeButton->isEnabled());
    clickButton(w, "ซอง จม.");
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("office2"), "1 Road Prov 10110");
    EXPECT_EQ(m.textOf("toName"), "one");
    EXPECT_EQ(m.textOf("toAdd1"), "addr one");
    // No fourth address line is stored, so only the joining space and the zip are printed.
    EXPECT_EQ(m.textOf("toAdd4"), " 10200");
    w->addClick();
    // During an add there is no stored supplier to address, and the button is off.
    EXPECT_FALSE(w->envelopeButton->isEnabled());
}

}  // namespace
