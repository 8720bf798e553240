/*
 * Drives the supplier billing window through its buttons and boxes and checks the grids, totals,
 * stored statuses and printed report that result. A typical test stores purchases in order0, opens
 * the window from the menu and processes a month, which fills DBGrid2 with groups and DBGrid1 with
 * the selected group's purchases. Processing has to come first, because picks, edits and the
 * report work on the list it leaves. Some tests change order0 by SQL while the window is open, to
 * see what a save or a reload makes of it.
 */
#include "creditor_billing_fixture.h"

#include "common/choice_group.h"
#include "purchasing/trpbill1.h"

#include "harness/capturing_prompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using TR_BillTest = CreditorBillingTest;

// Expects 07/2550 without setting a clock here, so the date comes from the fixture. Purchases for
// that month are stored on purpose: the grids must be empty because nothing was processed, not
// because there was nothing to find.
TEST_F(TR_BillTest, OpensOnTheCurrentMonthWithNothingListed)
{
    standardPurchases();
    TR_Bill *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การรับวางบิล / จ่ายเงิน  "));
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("07"));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("2550"));
    EXPECT_EQ(w->ComboBox1->count(), 12);
    // Years are Buddhist, 543 ahead of the Gregorian ones. The list runs from 2539 to 2555, which
    // makes 2555 - 2539 + 1 = 17 entries. ASSERT is used because itemText(16) means nothing in a
    // shorter list.
    ASSERT_EQ(w->ComboBox2->count(), 17);
    EXPECT_EQ(w->ComboBox2->itemText(0), QStringLiteral("2539"));
    EXPECT_EQ(w->ComboBox2->itemText(16), QStringLiteral("2555"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0.00"));
    for (QPushButton *b : {w->BitBtn1, w->BitBtn2, w->BitBtn3, w->BitBtn4})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->SpeedButton2->isEnabled());
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_FALSE(w->RadioGroup1->isEnabled());
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);

    // Until the first processing a pick only resets the caption.
    w->setWindowTitle(QStringLiteral("x"));
    pick(w->ComboBox1, QStringLiteral("08"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การรับวางบิล / จ่ายเงิน  "));
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);

    // Each use of the command makes another window.
    TR_Bill *second = openFromMenu();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, w);
    // Closing the second window must take it out of the open windows; the check compares the
    // pointer only and does not touch the window behind it.
    clickButton(second, QStringLiteral("เลิก"));
    EXPECT_FALSE(WindowHost::openWindows().contains(second));
}

TEST_F(TR_BillTest, AYearBeyondTheListIsShownAndATypedYearIsUsed)
{
    // 2026 + 543 = 2569, which lies past the last list entry, 2555. The year box must still show
    // it, and the period must be built from the shown text, not from a position in the list.
    Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    purchase("PO013000001", "S0001", "15/03/2569", 40);
    purchase("PO013000002", "S0001", "15/07/2550", 60);
    TR_Bill *w = openFromMenu();
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("03"));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("2569"));
    clickButton(w, QStringLiteral("ประมวลผล"));
    // A group key is the last two digits of the year, the month and the supplier number: 2569 and
    // 03 for S0001 give 6903S0001.
    EXPECT_EQ(column(w->DBGrid2, 0), QStringList{QStringLiteral("6903S0001")});

    // Typed text waits for the next processing.
    w->ComboBox2->setEditText(QStringLiteral("2550"));
    w->ComboBox1->setEditText(QStringLiteral("07"));
    EXPECT_EQ(column(w->DBGrid2, 0), QStringList{QStringLiteral("6903S0001")});
    clickButton(w, QStringLiteral("ประมวลผล"));
    EXPECT_EQ(w->period(), QStringLiteral("5007"));
    EXPECT_EQ(column(w->DBGrid2, 0), QStringList{QStringLiteral("5007S0001")});
    EXPECT_EQ(w->Label6->text(), QStringLiteral("60.00"));
}


TEST_F(TR_BillTest, ProcessingShowsItsNoticeAndAnEmptyKeyIsReported)
{
    // Boxes emptied: the period is empty, and only the purchases stored
    // without a key fall in it.
    purchase("PO013000001", "S0001", "20/07/2550", 10);
    // Blanks the stored key, so that an empty period has a purchase it could match. The test then
    // shows that such a purchase is reported as not found and not listed.
    exec("UPDATE order0 SET p_bill = ''");
    CapturingPrompts capture;
    Prompts::install(&capture);
    TR_Bill *w = openFromMenu();
    // The capture needs the window to note its caption at the moment a message appears. That is
    // the one point where the test can see the processing notice, since the caption is back to
    // normal when the click returns.
    capture.window = w;
    w->ComboBox1->setEditText(QString());
    w->ComboBox2->setEditText(QString());

    clickButton(w, QStringLiteral("ประมวลผล"));
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้..")});
    ASSERT_EQ(capture.captions.size(), 1);
    EXPECT_EQ(capture.captions.first(), QStringLiteral("การรับวางบิล / จ่ายเงิน    ....กำลังประมวลผล...."));
    EXPECT_TRUE(capture.waiting.first());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การรับวางบิล / จ่ายเงิน  "));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0.00"));
    // An empty result still counts as processed, so BitBtn4 becomes available, while BitBtn1 stays
    // off because there is no purchase to edit.
    EXPECT_TRUE(w->BitBtn4->isEnabled());
    EXPECT_FALSE(w->BitBtn1->isEnabled());

    // After it every pick reloads, with its own notice (a read that fails
    // shows the engine's message meanwhile).
    exec("ALTER TABLE order0 RENAME TO order0_away");
    pick(w->ComboBox1, QStringLiteral("07"));
    ASSERT_EQ(capture.captions.size(), 2);
    // This notice has two blanks before the dots, where the one from the button has four. The
    // strings are compared exactly, so they cannot be shared.
    EXPECT_EQ(capture.captions.at(1), QStringLiteral("การรับวางบิล / จ่ายเงิน  ....กำลังประมวลผล...."));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การรับวางบิล / จ่ายเงิน  "));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
    exec("ALTER TABLE order0_away RENAME TO order0");
    // Puts the fixture's prompts back before the local capture goes out of scope.
    Prompts::install(&prompts);
}

TEST_F(TR_BillTest, ListsTheMonthsCreditPurchasesByKeyAndSupplier)
{
    standardPurchases();
    TR_Bill *w = openFromMenu();
    clickButton(w, QStringLiteral("ประมวลผล"));
    EXPECT_TRUE(prompts.texts().isEmpty());
    // Neither the cash purchase, nor August 2550, nor July 2551; fg_bill 1
    // counts in the total.
    EXPECT_EQ(column(w->DBGrid2, 0), (QStringList{"5007S0001", "5007S0999", "5007SUP0001", "5007SUP0001"}));
    EXPECT_EQ(column(w->DBGrid2, 1), (QStringList{"บริษัท ก", "", "ร้าน ข", "ร้าน ค"}));
    // The first group's 180.25 is more than its listed purchases, 100.25 + 50.00 = 150.25. The
    // other 30.00 is the fg_bill 1 purchase, which counts here but is not shown in DBGrid1.
    EXPECT_EQ(column(w->DBGrid2, 2), (QStringList{"180.25", "7.50", "11.00", "12.00"}));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("210.75"));
    // Money counts ten-thousandths, so 180.25 + 7.50 + 11.00 + 12.00 = 210.75 is held as 2107500
    // units.
    EXPECT_EQ(w->RBillTotal, Money::fromUnits(2107500));
    EXPECT_TRUE(w->BitBtn4->isEnabled());

    // The first group's purchases, fg_bill 1 left out.
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{"PO013000001", "PO013000002"}));
    EXPECT_EQ(column(w->DBGrid1, 1), (QStringList{"01/07/2550", "01/07/2550"}));
    EXPECT_EQ(column(w->DBGrid1, 2), (QStringList{"20/07/2550", "31/07/2550"}));
    EXPECT_EQ(column(w->DBGrid1, 3), (QStringList{"100.25", "50.00"}));
    EXPECT_EQ(column(w->DBGrid1, 4), (QStringList{"0", "0"}));
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // Two suppliers of one cut key: each group only its own supplier's.
    selectGroup(w, 2);
    EXPECT_EQ(column(w->DBGrid1, 0), QStringList{QStringLiteral("PO013000006")});
    selectGroup(w, 3);
    EXPECT_EQ(column(w->DBGrid1, 0), QStringList{QStringLiteral("PO013000007")});
    selectGroup(w, 1);
    EXPECT_EQ(column(w->DBGrid1, 0), QStringList{QStringLiteral("PO013000005")});
    // The lookup takes the full supplier number, not the cut one from the key. S0999 has no name
    // to give and yields an empty string, which is the blank in the name column above.
    EXPECT_EQ(w->SupplierName(QStringLiteral("SUP00012")), QStringLiteral("ร้าน ค"));
    EXPECT_EQ(w->SupplierName(QStringLiteral("S0999")), QString());

    // August: its one purchase; a month without any: empty, no message.
    pick(w->ComboBox1, QStringLiteral("08"));
    EXPECT_EQ(column(w->DBGrid2, 0), QStringList{QStringLiteral("5008S0001")});
    EXPECT_EQ(w->Label6->text(), QStringLiteral("800.00"));
    pick(w->ComboBox2, QStringLiteral("2549"));
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Each group's sum is rounded to four decimals before it is added, and only the finished total is
// rounded to two for display. The cases are chosen so that another order of rounding would give
// other units or another text.
TEST_F(TR_BillTest, TheGrandTotalAddsEachGroupToFourDecimals)
{
    struct Case {
        QList<double> groups;
        qint64 units;     // RBillTotal
        const char *shown;
    };
    const Case cases[] = {
        {{0.004, 0.004, 0.004}, 120, "0.01"},           // cents first would give 0.00
        {{0.00495, 0.00495}, 100, "0.01"},              // each 0.0050
        {{0.00004, 0.00004}, 0, "0.00"},                // each below a ten-thousandth
        {{1250.5, 0.1, 0.2}, 12508000, "1,250.80"},
        {{-2.675, 5}, 23250, "2.33"},
        {{999999.995}, 9999999950, "1,000,000.00"},
    };
    for (const Case &c : cases) {
        exec("DELETE FROM order0");
        int n = 0;
        for (double amount : c.groups) {
            ++n;
            // Every amount gets a supplier of its own (S1, S2 and so on), so each forms its own
            // group and is rounded by itself. With one shared supplier the amounts would be summed
            // inside a single group.
            purchase(QStringLiteral("PO0130000%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("S%1").arg(n), "20/07/2550",
                     amount);
        }
        TR_Bill *w = openFromMenu();
        clickButton(w, QStringLiteral("ประมวลผล"));
        ASSERT_EQ(w->DBGrid2->model()->rowCount(), n);
        EXPECT_EQ(w->RBillTotal.units(), c.units) << c.shown;
        EXPECT_EQ(w->Label6->text(), QLatin1String(c.shown));
        w->closeWindow();
    }
}

TEST_F(TR_BillTest, TheEditCycleShowsTheCurrentStatus)
{
    standardPurchases();
    exec("UPDATE order0 SET fg_ok = 2 WHERE inv_no = 'PO013000002'");
    TR_Bill *w = openFromMenu();
    w->activateWindow();
    // Qt reports a focus widget only for the active window, so without this the focus check after
    // the edit button could not succeed.
    QApplication::setActiveWindow(w->window());
    clickButton(w, QStringLiteral("ประมวลผล"));
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));

    clickButton(w, QStringLiteral("แก้ไข"));
    EXPECT_TRUE(w->RadioGroup1->isEnabled());
    // The radio index equals the stored fg_ok. Row 1 holds 2 and row 0 holds 0, so index 2 shows
    // that the status is read from the selected row, not from the first.
    EXPECT_EQ(w->RadioGroup1->index(), 2);
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit4);

    // Cancel writes nothing and keeps the choice.
    w->RadioGroup1->item(1)->click();
    clickButton(w, QStringLiteral("ยกเลิก"));
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_FALSE(w->BitBtn3->isEnabled());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_EQ(w->RadioGroup1->index(), 1);
    EXPECT_EQ(status("PO013000001"), 0);
    EXPECT_EQ(status("PO013000002"), 2);
}

// A save covers all the purchases that were on screen, not just the selected row, and writes only
// to those. Rows that joined the group since the list was read, or that no longer qualify, must
// keep their status.
TEST_F(TR_BillTest, TheStatusSaveMarksExactlyTheListedPurchases)
{
    standardPurchases();
    purchase("PO013000010", "S0001", "25/07/2550", 5);
    TR_Bill *w = openFromMenu();
    clickButton(w, QStringLiteral("ประมวลผล"));
    ASSERT_EQ(column(w->DBGrid1, 0), (QStringList{"PO013000001", "PO013000002", "PO013000010"}));

    // Meanwhile another workstation saves a purchase into the same group
    // and marks one listed purchase as billed elsewhere.
    auto other = openSecondConnection();
    // The new row meets every condition of the group (same key and supplier, fg_bill 0, credit
    // terms), so an update by key alone would wrongly mark it. Only its absence from the displayed
    // list protects it.
    other->exec("INSERT INTO order0 (inv_no, due_date, cust_no, sum_total, p_bill, fg_bill, fg_ok, cust_cre)"
                " VALUES ('PO013000011', '28/07/2550', 'S0001', 3, '5007S0001', 0, 0, '30 ว.')");

    clickButton(w, QStringLiteral("แก้ไข"));
    w->RadioGroup1->item(2)->click();
    clickButton(w, QStringLiteral("บันทึก"));
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(status("PO013000001"), 2);
    EXPECT_EQ(status("PO013000002"), 2);
    EXPECT_EQ(status("PO013000010"), 2);
    EXPECT_EQ(status("PO013000011"), 0);   // never on screen
    EXPECT_EQ(status("PO013000003"), 0);   // fg_bill 1
    EXPECT_EQ(status("PO013000004"), 1);   // cash
    EXPECT_EQ(status("PO013000006"), 0);   // the other groups
    EXPECT_EQ(status("PO013000008"), 0);

    // The list read again, the cycle over; the totals stay as listed.
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{"PO013000001", "PO013000002", "PO013000010", "PO013000011"}));
    EXPECT_EQ(column(w->DBGrid1, 4), (QStringList{"2", "2", "2", "0"}));
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 0);
    EXPECT_FALSE(w->RadioGroup1->isEnabled());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_FALSE(w->BitBtn3->isEnabled());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    // 210.75 plus the 5.00 of PO013000010 makes 215.75. The other workstation's 3.00 is missing,
    // although its row now shows in DBGrid1, because a save reads only the purchases again and not
    // the groups.
    EXPECT_EQ(w->Label6->text(), QStringLiteral("215.75"));

    // A listed purchase that no longer meets the conditions is left alone.
    other->exec("UPDATE order0 SET fg_bill = 1 WHERE inv_no = 'PO013000002'");
    clickButton(w, QStringLiteral("แก้ไข"));
    w->RadioGroup1->item(1)->click();
    clickButton(w, QStringLiteral("บันทึก"));
    EXPECT_EQ(status("PO013000001"), 1);
    EXPECT_EQ(status("PO013000002"), 2);
    // The reload after the first save put PO013000011 on screen, so this second save does include
    // it.
    EXPECT_EQ(status("PO013000011"), 1);

    // Suppliers sharing a cut key never change each other's purchases.
    selectGroup(w, 2);
    clickButton(w, QStringLiteral("แก้ไข"));
    w->RadioGroup1->item(1)->click();
    clickButton(w, QStringLiteral("บันทึก"));
    EXPECT_EQ(status("PO013000006"), 1);
    EXPECT_EQ(status("PO013000007"), 0);
}

TEST_F(TR_BillTest, ASaveAgainstAnotherWorkstationsLockChangesNothing)
{
    standardPurchases();
    auto other = openSecondConnection();
    Db::setBusyTimeout(50);
    TR_Bill *w = openFromMenu();
    // The timeout of 50 is in force only while the window opens; the setting is back to 5000
    // before the first click.
    Db::setBusyTimeout(5000);
    clickButton(w, QStringLiteral("ประมวลผล"));
    clickButton(w, QStringLiteral("แก้ไข"));
    w->RadioGroup1->item(2)->click();

    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row, so the save fails
    // on the lock alone. The ROLLBACK must follow the click, or the second save would be refused
    // as well.
    other->exec("BEGIN IMMEDIATE");
    clickButton(w, QStringLiteral("บันทึก"));
    other->exec("ROLLBACK");
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")});
    EXPECT_EQ(status("PO013000001"), 0);
    EXPECT_EQ(status("PO013000002"), 0);
    // A failed save leaves the edit cycle open with the choice intact, which is what lets the
    // later press succeed without choosing again.
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
    EXPECT_TRUE(w->RadioGroup1->isEnabled());
    EXPECT_EQ(column(w->DBGrid1, 4), (QStringList{"0", "0"}));

    // Once free, the same press saves.
    clickButton(w, QStringLiteral("บันทึก"));
    EXPECT_EQ(status("PO013000001"), 2);
    EXPECT_EQ(status("PO013000002"), 2);
    EXPECT_FALSE(w->BitBtn2->isEnabled());
}

TEST_F(TR_BillTest, AFailedUpdateRollsTheWholeGroupBack)
{
    standardPurchases();
    TR_Bill *w = openFromMenu();
    clickButton(w, QStringLiteral("ประมวลผล"));
    // RAISE(ABORT) undoes the failing statement but leaves a surrounding transaction open. The
    // status 0 expected for PO013000001, whose own update is not refused, therefore depends on the
    // save rolling back.
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF fg_ok ON order0 WHEN old.inv_no = 'PO013000002'"
         " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    clickButton(w, QStringLiteral("แก้ไข"));
    w->RadioGroup1->item(2)->click();
    clickButton(w, QStringLiteral("บันทึก"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    EXPECT_EQ(status("PO013000001"), 0);
    EXPECT_EQ(status("PO013000002"), 0);
    EXPECT_TRUE(w->BitBtn2->isEnabled());
}

TEST_F(TR_BillTest, ThePaymentPanelTakesNoTypingAndEnterWalksIt)
{
    standardPurchases();
    exec("INSERT INTO pbill (P_BILL, CUST_NO, M_PRICE, BANK) VALUES ('5007S0001', 'S0001', 150, 'กรุงไทย')");
    TR_Bill *w = openFromMenu();
    clickButton(w, QStringLiteral("ประมวลผล"));
    ASSERT_EQ(w->paymentRecord().size(), 1);
    EXPECT_EQ(w->paymentRecord().value(0, u"BANK").toString(), QStringLiteral("กรุงไทย"));
    // The payment record follows the selected group. Moving to one without a record also leaves
    // the fields empty, so any text found in them at the end can only have come from typing.
    selectGroup(w, 1);
    EXPECT_TRUE(w->paymentRecord().isEmpty());

    w->activateWindow();
    QApplication::setActiveWindow(w->window());
    // The order in which Enter moves the focus, which differs from the numbers in the names. The
    // loop stops before the last field, because Enter there has nowhere to go and must leave the
    // focus in place.
    const QList<QLineEdit *> order{w->DBEdit4, w->DBEdit6, w->DBEdit5, w->DBEdit1, w->DBEdit2, w->DBEdit3};
    w->DBEdit4->setFocus();
    for (int i = 0; i + 1 < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClicks(order[i], QStringLiteral("12"));
        QTest::keyClick(order[i], Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit3);
    QTest::keyClick(w->DBEdit3, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit3);
    for (QLineEdit *e : order)
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

TEST_F(TR_BillTest, TheReportPrintsTheListedGroups)
{
    standardPurchases();
    purchase("PO013000012", "S0002", "20/07/2550", 0.5);
    TR_Bill *w = openFromMenu();
    clickButton(w, QStringLiteral("ประมวลผล"));
    clickButton(w, QStringLiteral("รายงานรับวางบิล / จ่ายเงิน"));
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.model(0);
    EXPECT_EQ(m.margins, QMarginsF(5.08, 9.906, 5.08, 9.906));
    // Sizes are in millimetres: 215.9 by 279.4 is Letter paper, 8.5 by 11 inches.
    EXPECT_EQ(m.pageSize, QSizeF(215.9, 279.4));
    EXPECT_EQ(m.textOf("title"), QStringLiteral("รายงานรับ วางบิล"));
    EXPECT_EQ(m.textOf("period"), QStringLiteral("เดือน กรกฎาคม พ.ศ. 2550"));
    const report::PageItem *title = m.pages.at(0).find(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, (report::FontSpec{QStringLiteral("EucrosiaUPC"), 18, true}));
    EXPECT_EQ(m.pages.at(0).find(QStringLiteral("period"))->font, (report::FontSpec{QStringLiteral("EucrosiaUPC"), 14}));
    EXPECT_TRUE(m.pages.at(0).find(QStringLiteral("colAmount"))->font.bold);

    QStringList lines;
    for (const report::PageItem *count : m.findAll(QStringLiteral("count")))
        lines << count->text;
    EXPECT_EQ(lines, (QStringList{"1", "2", "3", "4", "5"}));
    QStringList keys, names, amounts;
    for (const report::PageItem *i : m.findAll(QStringLiteral("p_bill")))
        keys << i->text;
    for (const report::PageItem *i : m.findAll(QStringLiteral("supplier_name")))
        names << i->text;
    for (const report::PageItem *i : m.findAll(QStringLiteral("s_total")))
        amounts << i->text;
    EXPECT_EQ(keys, (QStringList{"5007S0001", "5007S0002", "5007S0999", "5007SUP0001", "5007SUP0001"}));
    EXPECT_EQ(names, (QStringList{"บริษัท ก", "", "", "ร้าน ข", "ร้าน ค"}));
    // Below one baht without the zero in the lines, with it in the total.
    EXPECT_EQ(amounts, (QStringList{"180.25", ".50", "7.50", "11.00", "12.00"}));
    EXPECT_EQ(m.textOf("capSum"), QStringLiteral("รวมเป็นเงิน"));
    // The extra 0.50 from S0002 brings the usual 210.75 to 211.25.
    EXPECT_EQ(m.textOf("sum"), QStringLiteral("211.25"));
    EXPECT_EQ(m.textOf("capPage"), QStringLiteral("หน้า"));
    EXPECT_EQ(m.textOf("page"), QStringLiteral("1"));
    // Released once its preview has closed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(qApp->findChildren<TrPbill1 *>().isEmpty());

    // Only a purchase below one baht: both formats on one sum.
    exec("DELETE FROM order0 WHERE inv_no <> 'PO013000012'");
    // The report prints the list in the window, so the deletion shows only after processing again.
    clickButton(w, QStringLiteral("ประมวลผล"));
    clickButton(w, QStringLiteral("รายงานรับวางบิล / จ่ายเงิน"));
    ASSERT_EQ(sink.jobCount(), 2);
    EXPECT_EQ(sink.model(1).textOf("s_total"), QStringLiteral(".50"));
    EXPECT_EQ(sink.model(1).textOf("sum"), QStringLiteral("0.50"));
}

TEST_F(TR_BillTest, TheReportNumbersItsPagesAndTotalsOnTheLast)
{
    // One purchase for each of 60 suppliers gives 60 groups and so 60 report lines, enough to run
    // past one page. At 10 each they total 600.00.
    for (int n = 1; n <= 60; ++n)
        purchase(QStringLiteral("PO013%1").arg(n, 6, 10, QLatin1Char('0')), QStringLiteral("S%1").arg(n, 4, 10, QLatin1Char('0')),
                 "20/07/2550", 10);
    TR_Bill *w = openFromMenu();
    clickButton(w, QStringLiteral("ประมวลผล"));
    clickButton(w, QStringLiteral("รายงานรับวางบิล / จ่ายเงิน"));
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.model(0);
    ASSERT_GE(m.pageCount(), 2);
    for (int page = 0; page < m.pageCount(); ++page) {
        EXPECT_EQ(m.textOf("page", page), QString::number(page + 1));
        EXPECT_EQ(m.textOf("title", page), QStringLiteral("รายงานรับ วางบิล"));
    }
    EXPECT_EQ(m.findAll(QStringLiteral("count")).size(), 60);
    EXPECT_EQ(m.findAll(QStringLiteral("count")).last()->text, QStringLiteral("60"));
    // The total must appear once, on the last page only, while title and page number repeat on
    // every page.
    EXPECT_EQ(m.findAll(QStringLiteral("sum")).size(), 1);
    EXPECT_EQ(m.textOf("sum", m.pageCount() - 1), QStringLiteral("600.00"));
}

TEST_F(TR_BillTest, AnEmptyListReportsTheProcessedPeriod)
{
    // No purchases are stored. The report still prints a page, with the period that was processed
    // and a total of 0.00.
    TR_Bill *w = openFromMenu();
    pick(w->ComboBox1, QStringLiteral("12"));
    pick(w->ComboBox2, QStringLiteral("2549"));
    clickButton(w, QStringLiteral("ประมวลผล"));
    clickButton(w, QStringLiteral("รายงานรับวางบิล / จ่ายเงิน"));
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.model(0).textOf("period"), QStringLiteral("เดือน ธันวาคม พ.ศ. 2549"));
    EXPECT_TRUE(sink.model(0).findAll(QStringLiteral("p_bill")).isEmpty());
    EXPECT_EQ(sink.model(0).textOf("sum"), QStringLiteral("0.00"));
}

TEST_F(TR_BillTest, TwoWindowsKeepTheirOwnListsAndTotals)
{
    standardPurchases();
    TR_Bill *first = openFromMenu();
    TR_Bill *second = openFromMenu();
    clickButton(first, QStringLiteral("ประมวลผล"));
    pick(second->ComboBox1, QStringLiteral("08"));
    clickButton(second, QStringLiteral("ประมวลผล"));
    EXPECT_EQ(first->Label6->text(), QStringLiteral("210.75"));
    EXPECT_EQ(second->Label6->text(), QStringLiteral("800.00"));
    // Printed in the reverse order of processing. If the windows shared a list or a total, the
    // first window's report would show the second's 800.00 instead of its own 210.75.
    clickButton(second, QStringLiteral("รายงานรับวางบิล / จ่ายเงิน"));
    clickButton(first, QStringLiteral("รายงานรับวางบิล / จ่ายเงิน"));
    ASSERT_EQ(sink.jobCount(), 2);
    EXPECT_EQ(sink.model(0).textOf("period"), QStringLiteral("เดือน สิงหาคม พ.ศ. 2550"));
    EXPECT_EQ(sink.model(0).textOf("sum"), QStringLiteral("800.00"));
    EXPECT_EQ(sink.model(1).textOf("sum"), QStringLiteral("210.75"));
}

} // namespace
