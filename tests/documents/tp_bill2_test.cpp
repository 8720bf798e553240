/*
 * Drives the TP_Bill2 window through its own widgets over an invoice table and checks grids,
 * labels, buttons, prompts and the fg_ok values left in the database. Choosing a filter lists a
 * range of due dates: groups by p_bill in DBGrid2, the selected group's bills in DBGrid1, that
 * group's total in Label1 and the total of the listing in Label6. An edit runs from BitBtn1
 * through a status to BitBtn2, which saves, or BitBtn3, which cancels. Much here rests on one
 * rule: what is shown, saved and printed belongs to the window's last processing.
 */
#include "billing_fixture.h"

#include "harness/capturing_prompts.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>

namespace {

using TP_Bill2Test = BillingTest;

// The years are Buddhist, 543 ahead of the Gregorian ones: the expected range is May 2025, so the
// test needs a clock that reads a day of that month.
TEST_F(TP_Bill2Test, OpensWithTheCurrentMonthAndNothingListedUntilAFilterIsChosen)
{
    standardBills();
    TP_Bill2 *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  "));
    EXPECT_EQ(w->Picker1->thaiText(), QStringLiteral("01/05/2568"));
    EXPECT_EQ(w->Picker2->thaiText(), QStringLiteral("31/05/2568"));
    // QButtonGroup gives -1 while no button is checked. That is why the process button below lists
    // nothing and gives no message, although standardBills has put May bills in the table.
    EXPECT_EQ(w->filterButtons->checkedId(), -1);
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0.00"));
    for (QPushButton *b : {w->SpeedButton5, w->SpeedButton6, w->BitBtn1, w->BitBtn2, w->BitBtn3, w->BitBtn4})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->SpeedButton1->isEnabled());
    EXPECT_FALSE(w->RadioGroup3->isEnabled());
    EXPECT_TRUE(w->Button1->isHidden());

    clickButton(w, QStringLiteral("ประมวลผล"));
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  "));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // Each use of the command makes another window.
    TP_Bill2 *second = openFromMenu();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, w);
}


// The processing caption and cursor are gone again when a click returns, so they must be read from
// within. A listing that fails raises a prompt halfway, and the installed capture notes caption
// and cursor at that moment.
TEST_F(TP_Bill2Test, ProcessingShowsItsCaptionAndTheWaitCursor)
{
    CapturingPrompts capture;
    Prompts::install(&capture);
    TP_Bill2 *w = openFromMenu();
    capture.window = w;
    exec("ALTER TABLE invoice RENAME TO invoice_away");   // every listing fails, in the middle of processing

    clickButton(w, QStringLiteral("ประมวลผล"));
    ASSERT_FALSE(capture.captions.isEmpty());
    EXPECT_EQ(capture.captions.first(), QStringLiteral("การวางบิล / เก็บเงิน    ....กำลังประมวลผล...."));
    EXPECT_TRUE(capture.waiting.first());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  "));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    capture.captions.clear();
    chooseFilter(w, 0);
    ASSERT_FALSE(capture.captions.isEmpty());
    EXPECT_EQ(capture.captions.first(), QStringLiteral("การวางบิล / เก็บเงิน  ....กำลังประมวลผล...."));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  "));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);

    // The table gets its name back, and the fixture's prompts return before capture, a local
    // object, goes out of scope.
    exec("ALTER TABLE invoice_away RENAME TO invoice");
    Prompts::install(&prompts);
}

TEST_F(TP_Bill2Test, EachFilterListsItsGroupsWithTheirTotals)
{
    standardBills();
    TP_Bill2 *w = openFromMenu();

    chooseFilter(w, 0);   // a filter change lists at once
    // A key joins year, month and customer number: 68, 05 and 0000125. Customer 0000230 therefore
    // has one group for May, 68050000230, and another for June, 68060000230.
    EXPECT_EQ(column(w->DBGrid2, 0), (QStringList{"68050000125", "68050000230"}));
    EXPECT_EQ(column(w->DBGrid2, 1), (QStringList{"บริษัท ก", "ร้าน ข"}));
    // The grid shows the database sum (20.008); fg_bill 1 is left out.
    EXPECT_EQ(column(w->DBGrid2, 2), (QStringList{"20.01", "2.68"}));
    // GroupTotal keeps the raw sum; rounding to 20.01 is left to the grid. The expected value is
    // written as the same addition, so both sides carry the same binary error.
    EXPECT_DOUBLE_EQ(w->GroupTotal(0), 10.004 + 10.004);
    // Everything listed, fg_bill 1 included, each bill in cents: 10.00 + 10.00 + 100.00 + 2.68.
    EXPECT_EQ(w->Label6->text(), QStringLiteral("122.68"));
    // Units are ten-thousandths: 122.68 times 10,000 is 1,226,800.
    EXPECT_EQ(w->PBillListTotal, Money::fromUnits(1226800));
    // The first group's bills, the one due on the range's last day among them.
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{"INV10000001", "INV10000002"}));
    EXPECT_EQ(column(w->DBGrid1, 2), (QStringList{"10/05/2568", "31/05/2568"}));
    EXPECT_EQ(column(w->DBGrid1, 3), (QStringList{"10.00", "10.00"}));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("20.00"));
    EXPECT_TRUE(w->SpeedButton6->isEnabled());
    EXPECT_TRUE(w->SpeedButton5->isEnabled());
    EXPECT_TRUE(w->BitBtn4->isEnabled());
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    selectGroup(w, 1);
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{"INV10000004"}));   // a NULL fg_bill counts as not 1
    EXPECT_EQ(column(w->DBGrid1, 3), (QStringList{"2.68"}));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("2.68"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("122.68"));

    // No bill has status 1 yet. The empty listing must also clear what the former one left: both
    // totals go to 0.00 and the buttons that need a group are disabled.
    chooseFilter(w, 1);
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 0);
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w->SpeedButton6->isEnabled());
    EXPECT_FALSE(w->SpeedButton5->isEnabled());
    EXPECT_FALSE(w->BitBtn4->isEnabled());
    EXPECT_FALSE(w->BitBtn1->isEnabled());

    chooseFilter(w, 2);
    EXPECT_EQ(column(w->DBGrid2, 0), (QStringList{"68050000230"}));
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{"INV10000006"}));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("7.50"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("7.50"));

    // June: the bill due on the 1st only.
    setRange(w, QStringLiteral("01/06/2568"), QStringLiteral("30/06/2568"));
    chooseFilter(w, 0);
    EXPECT_EQ(column(w->DBGrid2, 0), (QStringList{"68060000230"}));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("50.00"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Label1 rounds each bill and then adds, while the grid rounds the raw sum once, so the two may
// differ by a cent. Two bills of 2.665 give 2.67 + 2.67 = 5.34 in the label but 5.33 in the grid.
TEST_F(TP_Bill2Test, GroupTotalsAddEachBillInCents)
{
    struct Case {
        QList<double> amounts;
        const char *label;   // Label1: each bill rounded, then added
        const char *grid;    // the grid: the database sum, rounded once
    };
    // Halves go away from zero: -2.675 becomes -2.68, and with 5 the label shows 2.32, while the
    // raw 2.325 becomes 2.33 in the grid. The nearest double to 2.675 lies slightly below it, so
    // rounding the binary value would give 2.67; the expected 2.68 needs the decimal value.
    const Case cases[] = {
        {{10.004, 10.004}, "20.00", "20.01"},
        {{2.675}, "2.68", "2.68"},
        {{2.665, 2.665}, "5.34", "5.33"},
        {{-2.675, 5}, "2.32", "2.33"},
        {{-10.004, -10.004}, "-20.00", "-20.01"},
        {{-0.005}, "-0.01", "-0.01"},
        {{1250.5, 0.1, 0.2}, "1,250.80", "1,250.80"},
        {{999999.995}, "1,000,000.00", "1,000,000.00"},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Padding to seven digits, 0000001, 0000002 and so on, makes the keys sort in the order of
        // the cases, so that grid row and case index agree in the loop below.
        const QString cust = QStringLiteral("%1").arg(++n, 7, 10, QLatin1Char('0'));
        int i = 0;
        for (double amount : c.amounts)
            bill(QStringLiteral("INV%1%2").arg(cust).arg(++i), cust, QStringLiteral("ลูกค้า %1").arg(n), "05/05/2568", amount);
    }
    TP_Bill2 *w = openFromMenu();
    chooseFilter(w, 0);
    ASSERT_EQ(w->DBGrid2->model()->rowCount(), n);
    for (int row = 0; row < n; ++row) {
        selectGroup(w, row);
        EXPECT_EQ(w->Label1->text(), QLatin1String(cases[row].label)) << row;
        EXPECT_EQ(cell(w->DBGrid2, row, 2), QLatin1String(cases[row].grid)) << row;
    }
}

// The window keeps the range it last processed. Selecting and saving go by that range, for
// otherwise a touched picker would let a save reach bills that were not on show.
TEST_F(TP_Bill2Test, PickersChangedSinceTheLastProcessChangeNothing)
{
    standardBills();
    TP_Bill2 *w = openFromMenu();
    chooseFilter(w, 0);
    setRange(w, QStringLiteral("01/06/2568"), QStringLiteral("30/06/2568"));

    selectGroup(w, 1);
    selectGroup(w, 0);
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{"INV10000001", "INV10000002"}));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("122.68"));

    // A June bill of the same key would match the pickers, not the range.
    bill("INV10000007", "0000125", "บริษัท ก", "05/06/2568", 3);
    // The stored key is changed by hand because a June date gives the customer a June key. Now key
    // and status match the group, and the due date alone keeps the bill out.
    exec("UPDATE invoice SET p_bill = '68050000125' WHERE inv_no = 'INV10000007'");
    w->BitBtn1Click();
    chooseStatus(w, 2);
    w->BitBtn2Click();
    EXPECT_EQ(status("INV10000001"), 2);
    EXPECT_EQ(status("INV10000002"), 2);
    EXPECT_EQ(status("INV10000007"), 0);
    EXPECT_EQ(status("INV10000003"), 0);   // fg_bill 1 is not the group's
}

TEST_F(TP_Bill2Test, StatusSaveMovesTheGroupToItsNewStatus)
{
    standardBills();
    TP_Bill2 *w = openFromMenu();
    chooseFilter(w, 0);

    clickButton(w, QStringLiteral("แก้ไข"));
    EXPECT_TRUE(w->RadioGroup3->isEnabled());
    EXPECT_EQ(w->statusButtons->checkedId(), 0);   // the bill's own status
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());

    // Cancel writes nothing.
    chooseStatus(w, 1);
    clickButton(w, QStringLiteral("ยกเลิก"));
    EXPECT_FALSE(w->RadioGroup3->isEnabled());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_EQ(status("INV10000001"), 0);

    // A second workstation settles one bill meanwhile.
    auto other = openSecondConnection();
    // The window still shows this bill with status 0. The save has to compare the stored status
    // with the one it listed, or it would turn the other workstation's 2 back into 1.
    other->exec("UPDATE invoice SET fg_ok = 2 WHERE inv_no = 'INV10000002'");

    clickButton(w, QStringLiteral("แก้ไข"));
    chooseStatus(w, 1);
    clickButton(w, QStringLiteral("บันทึก"));
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(status("INV10000001"), 1);
    EXPECT_EQ(status("INV10000002"), 2);   // no longer matched: left alone
    EXPECT_EQ(status("INV10000003"), 0);
    EXPECT_EQ(status("INV10000004"), 0);   // another group

    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w->SpeedButton6->isEnabled());
    EXPECT_FALSE(w->SpeedButton5->isEnabled());
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_FALSE(w->RadioGroup3->isEnabled());
    // The group list waits for the next process.
    EXPECT_EQ(w->DBGrid2->model()->rowCount(), 2);

    chooseFilter(w, 1);
    EXPECT_EQ(column(w->DBGrid2, 0), (QStringList{"68050000125"}));
    EXPECT_EQ(column(w->DBGrid1, 0), (QStringList{"INV10000001"}));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("10.00"));
}

TEST_F(TP_Bill2Test, AFailedSaveRollsBackAndKeepsTheEdit)
{
    standardBills();
    TP_Bill2 *w = openFromMenu();
    chooseFilter(w, 0);
    // The second bill's update fails after the first has been written.
    exec("CREATE TRIGGER refuse BEFORE UPDATE OF fg_ok ON invoice WHEN old.inv_no = 'INV10000002'"
         " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    w->BitBtn1Click();
    chooseStatus(w, 2);
    w->BitBtn2Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")});
    // RAISE(ABORT) undoes just the statement that met it. A bill written by an earlier statement
    // comes back to 0 through a rollback of the whole transaction.
    EXPECT_EQ(status("INV10000001"), 0);
    EXPECT_EQ(status("INV10000002"), 0);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 2);
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_TRUE(w->RadioGroup3->isEnabled());

    // The lock of another workstation is a failure too.
    exec("DROP TRIGGER refuse");
    auto other = openSecondConnection();
    // BEGIN IMMEDIATE takes SQLite's write lock at once. Reading stays possible, so w2 can open
    // and list, and the lock is met at the save.
    other->exec("BEGIN IMMEDIATE");
    Db::setBusyTimeout(50);
    TP_Bill2 *w2 = openFromMenu();
    Db::setBusyTimeout(5000);
    chooseFilter(w2, 0);
    w2->BitBtn1Click();
    chooseStatus(w2, 2);
    prompts.clear();
    w2->BitBtn2Click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    other->exec("ROLLBACK");
    EXPECT_EQ(status("INV10000001"), 0);

    // Once free, the same press saves.
    w2->BitBtn2Click();
    EXPECT_EQ(status("INV10000001"), 2);
    EXPECT_EQ(status("INV10000002"), 2);
}

// The right is checked at the moment of saving, not just when the window or the edit is opened:
// the level changes under an open edit, 0 after a logout, 4 for an employee, and both are refused.
TEST_F(TP_Bill2Test, AfterALogoutTheSaveWritesNothing)
{
    standardBills();
    TP_Bill2 *w = openFromMenu();
    chooseFilter(w, 0);
    w->BitBtn1Click();
    chooseStatus(w, 1);
    App.UserLevel = 0;
    w->BitBtn2Click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    EXPECT_EQ(status("INV10000001"), 0);

    App.UserLevel = 4;   // an employee has no right to it either
    w->BitBtn2Click();
    EXPECT_EQ(status("INV10000001"), 0);

    App.UserLevel = 3;
    w->BitBtn2Click();
    EXPECT_EQ(status("INV10000001"), 1);
}

TEST_F(TP_Bill2Test, ACustomerRenamedBetweenBillsOfOneKeyIsOneGroup)
{
    // The latest bill is neither the first nor the last by due date.
    bill("INV10000001", "0000125", "บริษัท ก", "10/05/2568", 100);
    bill("INV10000003", "0000125", "บริษัท ก จำกัด", "05/05/2568", 50);
    bill("INV10000002", "0000125", "บริษัท ก", "20/05/2568", 25);
    TP_Bill2 *w = openFromMenu();
    chooseFilter(w, 0);
    EXPECT_EQ(column(w->DBGrid2, 1), QStringList{QStringLiteral("บริษัท ก จำกัด")});
    EXPECT_EQ(column(w->DBGrid2, 2), QStringList{QStringLiteral("175.00")});
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 3);
}

TEST_F(TP_Bill2Test, BillsStoredWithoutAKeyAreAGroupOfTheirOwn)
{
    standardBills();
    exec("INSERT INTO invoice (inv_no, due_date, cust_no, cust_name, sum_total, p_bill, fg_ok)"
         " VALUES ('INV10000008', '05/05/2568', '0000001', 'เก่า', 40, NULL, 0)");
    TP_Bill2 *w = openFromMenu();
    chooseFilter(w, 0);
    ASSERT_EQ(column(w->DBGrid2, 0), (QStringList{"", "68050000125", "68050000230"}));
    EXPECT_EQ(column(w->DBGrid1, 0), QStringList{QStringLiteral("INV10000008")});
    w->BitBtn1Click();
    chooseStatus(w, 2);
    w->BitBtn2Click();
    // In SQL nothing equals NULL, so a plain comparison of p_bill with the group's key would
    // update no row and the bill would stay at 0.
    EXPECT_EQ(status("INV10000008"), 2);
    EXPECT_EQ(status("INV10000001"), 0);
}

// May is listed first so that there is something to clear. The July bill has status 0 and is in
// range, but its empty key is the sole group, and that ends in the message and an empty window,
// unlike the NULL key listed beside others above.
TEST_F(TP_Bill2Test, ARangeWhoseOnlyBillHasNoKeyIsReported)
{
    standardBills();
    exec("INSERT INTO invoice (inv_no, due_date, cust_no, cust_name, sum_total, p_bill, fg_bill, fg_ok)"
         " VALUES ('INV10000009', '05/07/2568', '', 'เงินสด', 40, '', 0, 0)");
    TP_Bill2 *w = openFromMenu();
    chooseFilter(w, 0);   // May first: its groups and totals
    ASSERT_EQ(w->Label1->text(), QStringLiteral("20.00"));

    setRange(w, QStringLiteral("01/07/2568"), QStringLiteral("31/07/2568"));
    clickButton(w, QStringLiteral("ประมวลผล"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("ไม่พบข้อมูลการวางบิลนี้..")});
    EXPECT_EQ(w->wholeList().count, 0);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w->SpeedButton6->isEnabled());
    EXPECT_FALSE(w->SpeedButton5->isEnabled());
    EXPECT_FALSE(w->BitBtn4->isEnabled());
}

TEST_F(TP_Bill2Test, TheFirstPickerEndsTheRangeWithItsMonth)
{
    TP_Bill2 *w = openFromMenu();
    // Leap years follow the Gregorian year. 2568 divides by 4, yet it is 2025 and its February
    // ends on the 28th; 2567 does not, but it is 2024 and ends on the 29th. The last row starts on
    // a month's last day and must stay there.
    const struct { const char *from, *end; } cases[] = {
        {"10/02/2567", "29/02/2567"},   // 2024, a leap year
        {"10/02/2568", "28/02/2568"},
        {"01/12/2568", "31/12/2568"},
        {"30/04/2568", "30/04/2568"},
    };
    for (const auto &c : cases) {
        w->Picker1->setThaiText(QLatin1String(c.from));
        w->Picker1CloseUp();
        EXPECT_EQ(w->Picker2->thaiText(), QLatin1String(c.end)) << c.from;
    }

    // The same when the calendar closes, and from a double click in the box.
    w->Picker1->setThaiText(QStringLiteral("05/02/2571"));
    QWidget *popup = w->Picker1->calendarWidget()->window();
    popup->show();
    popup->hide();
    EXPECT_EQ(w->Picker2->thaiText(), QStringLiteral("29/02/2571"));

    w->Picker1->setThaiText(QStringLiteral("05/02/2563"));
    auto *box = w->Picker1->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(w->Picker2->thaiText(), QStringLiteral("29/02/2563"));
}

TEST_F(TP_Bill2Test, EnterMovesThroughThePaymentPanel)
{
    TP_Bill2 *w = openFromMenu();
    w->activateWindow();
    // focusWidget reports a widget just for the active application window, so the window is
    // activated before any focus is set.
    QApplication::setActiveWindow(w->window());
    const QList<QLineEdit *> order{w->DBEdit1, w->DBEdit2, w->DBEdit3, w->DBEdit4, w->DBEdit5, w->DBEdit6};
    w->DBEdit1->setFocus();
    for (int i = 0; i + 1 < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(order[i], Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit6);
    for (QLineEdit *e : order)
        EXPECT_TRUE(e->text().isEmpty());
}

// Both windows list before either is checked or printed. Were the totals shared, the second
// listing's 7.50 would show up in the first window and on its papers.
TEST_F(TP_Bill2Test, TwoWindowsKeepAndPrintTheirOwnTotals)
{
    standardBills();
    TP_Bill2 *first = openFromMenu();
    TP_Bill2 *second = openFromMenu();
    chooseFilter(first, 0);
    chooseFilter(second, 2);
    EXPECT_EQ(first->Label1->text(), QStringLiteral("20.00"));
    EXPECT_EQ(second->Label1->text(), QStringLiteral("7.50"));
    EXPECT_EQ(first->Label6->text(), QStringLiteral("122.68"));
    EXPECT_EQ(second->Label6->text(), QStringLiteral("7.50"));

    clickButton(second, QStringLiteral("ใบวางบิล"));
    clickButton(first, QStringLiteral("ใบวางบิล"));
    clickButton(first, QStringLiteral("รายงาน"));
    ASSERT_EQ(sink.jobCount(), 3);
    EXPECT_EQ(sink.model(0).textOf("total"), QStringLiteral("7.50"));
    // The key 68050000230 prints as 68-05-000230: the customer number loses the first of its seven
    // digits.
    EXPECT_EQ(sink.model(0).textOf("billNo"), QStringLiteral("68-05-000230"));
    EXPECT_EQ(sink.model(1).textOf("total"), QStringLiteral("20.00"));
    EXPECT_EQ(sink.model(1).textOf("billNo"), QStringLiteral("68-05-000125"));
    EXPECT_EQ(sink.model(2).textOf("sum"), QStringLiteral("122.68"));
    EXPECT_EQ(first->PBillAmountText, QStringLiteral("20.00"));
    EXPECT_EQ(second->PBillAmountText, QStringLiteral("7.50"));
}

} // namespace
