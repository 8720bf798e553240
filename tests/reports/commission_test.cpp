/*
 * Checks the commission windows for employees and for agents against a few bills whose results can
 * be worked out by hand. SetUp inserts the bills, then employees() or agents() opens the window by
 * its menu command and sets January 2024 without processing. A test presses the buttons and
 * compares the rows of Query1, the total panel, the recorded prompts and the page printed to the
 * sink. The agent tests build on the employee data, so those bills are in the database there as
 * well.
 */
#include "common/choice_group.h"
#include "reports/analysis_fixture.h"
#include "reports/report_totals.h"
#include "reports/tfsaler.h"
#include "reports/trep_com_cust.h"

#include <QComboBox>

namespace {

// Expected in two situations: before the first processing, and after a processing that found no
// bills.
const QString kFirstAll = QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้.");

// Bills of January 2567 by two employees, one due in February, one without
// a salesperson, one of December due in January.
class CommissionTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        // The inherited set-up comes first, ahead of the inserts below.
        AnalysisTest::SetUp();
        // The third employee has no bill, which lets a test show that the employee box is filled
        // from the bills found and not from this table.
        exec("INSERT INTO sale (SALE_NO, SALE_NAME, SALE_COM) VALUES ('E1', 'สมชาย', 5), ('E2', 'สมหญิง', 10),"
             " ('E3', 'ไม่มีบิล', 3)");
        doc("invoice", {"SRVN1000001", "05/01/2567", "ลูกค้า ก", "C1", 1000, 0, "05/01/2567", "E1", "สมชาย"});
        // Serviced in January but due in February, so it counts by service date and drops out by
        // due date.
        doc("invoice", {"SRVN1000002", "20/01/2567", "ลูกค้า ข", "C2", 200, 0, "20/02/2567", "E2", "สมหญิง"});
        // The tax of 21 shows which amount commission is taken from: 5 % of 300 is 15.00, while 5
        // % of 321 would be 16.05.
        doc("invoice", {"SRVV2000001", "10/01/2567", "ลูกค้า ก", "C1", 300, 21, "10/01/2567", "E1", "สมชาย"});
        // No salesperson: the 50 still counts in the sales total, with a commission of 0.00.
        doc("invoice", {"SRVN1000003", "15/01/2567", "ลูกค้า ค", "C3", 50, 0, "15/01/2567", "", ""});
        // The reverse of the second bill: outside January by service date, inside it by due date.
        doc("invoice", {"SRVN1000004", "25/12/2566", "ลูกค้า ข", "C2", 400, 0, "25/01/2567", "E2", "สมหญิง"});
    }
    // Opens the window and sets the period, but leaves the processing to the test. Null is
    // returned when the window did not open, so callers assert on it first.
    TfSaleR *employees()
    {
        auto *w = fromMenu<TfSaleR>("mmsalecom");
        if (w)
            period(w->Picker1, w->Picker2, QDate(2024, 1, 1), QDate(2024, 1, 31));
        return w;
    }
    // Reads the first n totals as shown, thousands separators included, so expected values are
    // texts such as "1,550.00".
    static QStringList totals(const ReportTotals *t, int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << t->text(i);
        return out;
    }
    static QStringList names(const QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
};

TEST_F(CommissionTest, TheHiddenCommandOpensTheEmployeeWindowUnprocessed)
{
    auto *w = employees();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label_from->text(), "วันที่บริการตั้งแต่");
    EXPECT_TRUE(w->GroupBox1->isHidden());
    EXPECT_TRUE(w->unprocessed());
    EXPECT_EQ(totals(w->Panel_total, 2), (QStringList{"0.00", "0.00"}));
    // Before a processing of all employees has found bills, one employee
    // cannot be chosen.
    w->RadioGroup1->item(1)->click();
    // Exactly one message is expected, and the checks after it show that the choice falls back to
    // all employees without running a query.
    EXPECT_EQ(prompts.texts(), QStringList{kFirstAll});
    EXPECT_EQ(w->RadioGroup1->index(), 0);
    EXPECT_TRUE(w->GroupBox1->isHidden());
    EXPECT_EQ(w->Query1->rowCount(), 0);
}

TEST_F(CommissionTest, BothDateBases)
{
    auto *w = employees();
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    // The order is that of the bill numbers, not of the dates: the bill of the 20th stands before
    // the one of the 15th.
    EXPECT_EQ(column(w->Query1, "INV_NO"), (QStringList{"SRVN1000001", "SRVN1000002", "SRVN1000003", "SRVV2000001"}));
    // Rate times net total: 5 % of 1000, 10 % of 200, none for the bill without a salesperson, 5 %
    // of 300. Together they make the 85.00 below.
    EXPECT_EQ(column(w->Query1, "value_com"), (QStringList{"50.00", "20.00", "0.00", "15.00"}));
    EXPECT_EQ(totals(w->Panel_total, 2), (QStringList{"1,550.00", "85.00"}));
    // Changing the date basis lists the bills anew without another press of the process button.
    w->RadioGroup2->item(TfSaleR::ByDueDate)->click();
    EXPECT_EQ(w->Label_from->text(), "วันที่ครบชำระตั้งแต่");
    EXPECT_EQ(column(w->Query1, "INV_NO"), (QStringList{"SRVN1000001", "SRVN1000003", "SRVN1000004", "SRVV2000001"}));
    // Sales are 1000 + 50 + 400 + 300 = 1,750 and commission is 50 + 0 + 40 + 15 = 105.
    EXPECT_EQ(totals(w->Panel_total, 2), (QStringList{"1,750.00", "105.00"}));
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.model(0);
    EXPECT_EQ(m.textOf("title"), "ผลงานพนักงานขาย");
    // The subtitle names the date basis now in force, here the due date, with the days in Buddhist
    // years.
    EXPECT_EQ(m.textOf("subtitle"), "วันที่ครบชำระ ตั้งแต่วันที่ 01/01/2567 ถึงวันที่  31/01/2567");
    EXPECT_EQ(m.textOf("f_sales"), "1,750.00");
    EXPECT_EQ(m.textOf("f_commission"), "105.00");
    EXPECT_EQ(m.textOf("note"), "____________________________________");
}

TEST_F(CommissionTest, TheEmployeeBoxOffersEachNamedEmployeeOnceInNameOrder)
{
    auto *w = employees();
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    EXPECT_TRUE(w->found());
    // E1 has two bills but appears once. The bill without a salesperson adds no blank entry, and
    // E3 is missing because no bill names that employee.
    EXPECT_EQ(names(w->ComboBox1), (QStringList{"สมชาย", "สมหญิง"}));
    EXPECT_EQ(w->ComboBox1->currentText(), "สมชาย");
    w->RadioGroup1->item(1)->click();
    EXPECT_FALSE(w->GroupBox1->isHidden());
    // Switching to one employee filters at once to the entry that is current in the box.
    EXPECT_EQ(column(w->Query1, "INV_NO"), (QStringList{"SRVN1000001", "SRVV2000001"}));
    w->ComboBox1->setCurrentIndex(1);
    // QComboBox emits activated for a user's choice only, not for setCurrentIndex, so the test has
    // to send it itself.
    emit w->ComboBox1->activated(1);
    EXPECT_EQ(column(w->Query1, "INV_NO"), QStringList{"SRVN1000002"});
    // The filtered list must not refill the box, or the other employee could no longer be chosen.
    EXPECT_EQ(names(w->ComboBox1), (QStringList{"สมชาย", "สมหญิง"}));
    w->RadioGroup1->item(0)->click();
    EXPECT_TRUE(w->GroupBox1->isHidden());
    EXPECT_EQ(w->Query1->rowCount(), 4);
    // An empty month finds nothing, and then no employee can be chosen.
    period(w->Picker1, w->Picker2, QDate(2024, 3, 1), QDate(2024, 3, 31));
    clickButton(w, "ประมวลผล");
    EXPECT_FALSE(w->found());
    EXPECT_EQ(totals(w->Panel_total, 2), (QStringList{"0.00", "0.00"}));
    w->RadioGroup1->item(1)->click();
    EXPECT_EQ(prompts.lastText(), kFirstAll);
}

TEST_F(CommissionTest, ARateChangedInTheRegisterChangesPastBills)
{
    auto *w = employees();
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    ASSERT_EQ(w->Panel_total->text(TfSaleR::Commission), "85.00");
    exec("UPDATE sale SET SALE_COM = 7.5 WHERE SALE_NO = 'E1'");
    clickButton(w, "ประมวลผล");
    EXPECT_EQ(column(w->Query1, "value_com"), (QStringList{"75.00", "20.00", "0.00", "22.50"}));
    EXPECT_EQ(w->Panel_total->text(TfSaleR::Commission), "117.50");
}

TEST_F(CommissionTest, ClickingABillShowsItsNumber)
{
    auto *w = employees();
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    const QModelIndex cell = w->Query1->index(1, 0);
    // Item views take mouse events on their viewport, and visualRect is given in the viewport's
    // coordinates. Row 1 is the second bill in number order.
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, w->DBGrid1->visualRect(cell).center());
    EXPECT_EQ(prompts.lastText(), "หมายเลขใบสำคัญ = SRVN1000002");
}

// Agent customers: a bill with commission holding a room line and a goods
// line, one without commission, one of another agent.
class AgentCommissionTest : public CommissionTest {
protected:
    void SetUp() override
    {
        // The employees' bills are stored too, but they have no lines and a cust_com of 0, so the
        // agent report leaves them out.
        CommissionTest::SetUp();
        exec("INSERT INTO accessory (accessory_no, accessory_name) VALUES ('A101', 'ห้อง 101'), ('A102', 'ห้อง 102')");
        exec("INSERT INTO customer (cust_no, cust_name) VALUES ('T1', 'ทัวร์ ก'), ('T2', 'ทัวร์ ข')");
        // The header total stays 0 on purpose, as the amounts expected in the report come from the
        // lines. The 10 at the end is the commission rate.
        doc("invoice", {"SRVN1000011", "05/01/2567", "ทัวร์ ก", "T1", 0, 0, {}, {}, {}, 10});
        item("invoice1", {"SRVN1000011", "A101", 2, 1000, 1000, 0, "0"});
        // A goods line on a bill with commission: its 50 must not be added to the room's 1,000.
        item("invoice1", {"SRVN1000011", "P1", 1, 50, 50, 1});
        // custCom keeps its default of 0, so the room line of this bill must not be listed.
        doc("invoice", {"SRVN1000012", "06/01/2567", "ทัวร์ ข", "T2"});
        item("invoice1", {"SRVN1000012", "A102", 1, 500, 500, 0, "0"});
        doc("invoice", {"SRVV2000011", "07/01/2567", "ทัวร์ ข", "T2", 0, 0, {}, {}, {}, 7.5});
        // Net 333.33 and total 356.66 differ so that the test can tell which one the report uses.
        item("invoice1", {"SRVV2000011", "A102", 1, 333.33, 356.66, 0, "0"});
    }
    Trep_com_cust *agents()
    {
        auto *w = fromMenu<Trep_com_cust>("mm_customer_com");
        if (w)
            period(w->Picker1, w->Picker2, QDate(2024, 1, 1), QDate(2024, 1, 31));
        return w;
    }
};

TEST_F(AgentCommissionTest, RoomLinesOfBillsWithCommissionOnly)
{
    auto *w = agents();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " ค่านายหน้า ");
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid4),
              (QStringList{"ชื่อลูกค้า", "เลขที่ใบสำคัญ", "วันที่", "จำนวน", "ราคา", "%", "ค่านายหน้า"}));
    // There is nothing to print before the first processing.
    EXPECT_FALSE(w->SpeedButton4->isEnabled());
    clickButton(w, "ประมวลผล");
    EXPECT_EQ(w->windowTitle(), "รายงาน    ");
    EXPECT_EQ(column(w->Query1, "inv_no"), (QStringList{"SRVN1000011", "SRVV2000011"}));
    EXPECT_EQ(column(w->Query1, "m_price"), (QStringList{"1,000.00", "356.66"}));
    // Commission is taken from the line's total, tax included: 7.5 % of 356.66 is 26.7495, shown
    // as 26.75. The quantity is not multiplied in: two of A101 with a total of 1,000 at 10 % give
    // 100.00.
    EXPECT_EQ(column(w->Query1, "m_com"), (QStringList{"100.00", "26.75"}));
    EXPECT_EQ(totals(w->Panel_total, 3), (QStringList{"3.00", "1,356.66", "126.75"}));
    // The three totals are the sums of their columns.
    Money q, a, c;
    for (int r = 0; r < w->Query1->rowCount(); ++r) {
        q += Money::fromDouble(w->Query1->value(r, u"pro_qty").toDouble());
        a += Money::fromDouble(w->Query1->value(r, u"m_price").toDouble());
        c += Money::fromDouble(w->Query1->value(r, u"m_com").toDouble());
    }
    // The sums are built as Money, row by row, so they can be compared exactly and without
    // rounding noise from adding doubles.
    EXPECT_EQ(w->total(HistoryWindow::Quantity), q);
    EXPECT_EQ(w->total(HistoryWindow::Amount), a);
    EXPECT_EQ(w->total(Trep_com_cust::Commission), c);
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.model(0);
    EXPECT_EQ(m.textOf("title"), " รายงานค่านายหน้า ");
    EXPECT_EQ(m.textOf("subtitle"), " ระหว่างวันที่ 01/01/2567 ถึงวันที่ 31/01/2567");
    // The name comes from the accessory table: the line itself was stored with the name "สินค้า
    // A101".
    EXPECT_EQ(m.textOf("accessory_name"), "ห้อง 101");
    EXPECT_EQ(m.textOf("s_pro_qty"), "3.00");
    EXPECT_EQ(m.textOf("s_m_price"), "1,356.66");
    EXPECT_EQ(m.textOf("s_m_com"), "126.75");
}

TEST_F(AgentCommissionTest, OneAgentThroughTheSearchPanel)
{
    auto *w = agents();
    ASSERT_NE(w, nullptr);
    w->RadioGroup2->item(1)->click();
    clickButton(w, "ค้นหา");
    w->Edit2->setText("ทัวร์ ข");
    enter(w->Edit2);
    EXPECT_EQ(w->chosen(), "ทัวร์ ข");
    // Going back from the panel puts the chosen name in the main box, and the list is then already
    // filtered without a press of the process button.
    clickButton(w, "กลับ");
    EXPECT_EQ(w->Edit1->text(), "ทัวร์ ข");
    // This agent has two bills in January, but SRVN1000012 carries no commission.
    EXPECT_EQ(column(w->Query1, "inv_no"), QStringList{"SRVV2000011"});
    // Nobody of the name: the message and an empty list.
    w->Edit1->setText("ไม่มีใคร");
    enter(w->Edit1);
    EXPECT_EQ(prompts.lastText(), "ไม่พบข้อมูลที่ค้นหา...");
    period(w->Picker1, w->Picker2, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // Cleared so that the next check sees the processing's own message and would notice if it came
    // twice.
    prompts.clear();
    clickButton(w, "ประมวลผล");
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่พบข้อมูลที่ค้นหา..."});
    EXPECT_EQ(totals(w->Panel_total, 3), (QStringList{"0.00", "0.00", "0.00"}));
}

}  // namespace
