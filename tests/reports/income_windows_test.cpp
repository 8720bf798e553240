/*
 * Saves one month of paid, unpaid and VAT bills, opens the income windows on it, and checks which
 * lines each window lists, totals, prints and exports. SetUp writes the bills before a window
 * opens. The tests then work through the buttons: SpeedButton3 runs the search, and printing or
 * export follows on the rows it found. The windows share the global App, whose HaveVat selects the
 * kind of bill, while the base fixture's sink and prompts collect the print jobs and messages to
 * check.
 */
#include "reports/report_totals.h"
#include "reports/reports_fixture.h"
#include "reports/trep_sale_all.h"
#include "reports/trep_sale_basic.h"
#include "reports/trep_sale_room.h"
#include "reports/trep_sale_sale.h"

#include <QRadioButton>

namespace {

// These values are item indexes in RadioGroup1, so their order must follow the buttons. The first
// three also equal the stored payment codes 0, 1 and 2; All comes last and matches no code.
enum Pay { Cash, Transfer, Card, All };

// January 2567: two paid bills of room 101 whose lines were saved in turns
// (cash with a room, a utility and a goods line; transfer with a room and a
// goods line), an unpaid bill, one with an empty paid flag, and a VAT bill.
class IncomeTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        // After the customer come the discount, the room, the unpaid flag (0 is paid) and the
        // payment code (0 is cash), so this bill is paid in cash with 10 off.
        Head cash{"INV01000001", "05/01/2567", "C001", 10, "101", "0", "0"};
        cash.remark = QStringLiteral("จ่ายที่เคาน์เตอร์");
        head("invoice", cash);
        head("invoice", {"INV01000002", "06/01/2567", "C002", 5, "101", "0", "1"});
        // The two bills' lines alternate, so a list in plain saving order would mix them and fail
        // the grouping checks. The number after the amounts is the line's kind: 0 room, 1 utility,
        // 2 goods.
        line("invoice1", {"INV01000001", "ค่าห้อง 1", 1.0, 3000, 3000, 0, 3000, 0, "101"});
        line("invoice1", {"INV01000002", "ค่าห้อง 2", 1.0, 2500, 2500, 0, 2500, 0, "101"});
        line("invoice1", {"INV01000001", "ค่าไฟ", 100.0, 2, 200, 0, 200, 1, "E"});
        line("invoice1", {"INV01000002", "น้ำดื่ม", 3.0, 10, 30, 0, 30, 2, "W"});
        line("invoice1", {"INV01000001", "ขนม", 5.0, 10, 50, 0, 50, 2, "S"});
        head("invoice", {"INV01000003", "07/01/2567", "C003", 7, "102", "1", "0"});
        line("invoice1", {"INV01000003", "ค่าห้องค้าง", 1.0, 2800, 2800, 0, 2800, 0, "102"});
        head("invoice", {"INV01000004", "08/01/2567", "C004", 3, "103", "", "0"});
        line("invoice1", {"INV01000004", "ค่าห้องว่าง", 1.0, 1000, 1000, 0, 1000, 0, "103"});
        head("invoice", {"INV02000001", "08/01/2567", "C005", 4, "104", "0", "0"});
        line("invoice1", {"INV02000001", "ค่าห้อง VAT", 1.0, 1000, 1000, 70, 1070, 0, "104"});
    }

    // Picks the payment before searching, so that the search reads the new choice.
    static void choose(IncomeWindow *w, int item)
    {
        w->RadioGroup1->item(item)->click();
        w->SpeedButton3Click();
    }
};

TEST_F(IncomeTest, APaidBillsLinesSpreadOverTheWindowsByKind)
{
    auto *rooms = january<Trep_sale_room>("mmincome");
    auto *all = january<Trep_sale_all>("N31");
    auto *goods = january<Trep_sale_sale>("N14");
    auto *utilities = january<Trep_sale_basic>("N15");
    ASSERT_TRUE(rooms && all && goods && utilities);
    EXPECT_EQ(App.ReportModeIncome, "1");
    for (IncomeWindow *w : std::initializer_list<IncomeWindow *>{rooms, all, goods, utilities}) {
        // No payment is selected at opening, and a search in that state takes cash and transfer
        // bills alike.
        EXPECT_EQ(w->RadioGroup1->index(), -1);
        EXPECT_EQ(w->side(), 1);
        w->SpeedButton3Click();
    }
    EXPECT_EQ(column(rooms->Query1, "pro_name"), (QStringList{"ค่าห้อง 1", "ค่าห้อง 2"}));
    EXPECT_EQ(column(utilities->Query1, "pro_name"), QStringList{"ค่าไฟ"});
    // The water line was saved before the snack line but belongs to the second bill, so it comes
    // after it: bills order the list first.
    EXPECT_EQ(column(goods->Query1, "pro_name"), (QStringList{"ขนม", "น้ำดื่ม"}));
    // Each bill's lines together, in the order they were saved.
    EXPECT_EQ(column(all->Query1, "pro_name"), (QStringList{"ค่าห้อง 1", "ค่าไฟ", "ขนม", "ค่าห้อง 2", "น้ำดื่ม"}));
    EXPECT_EQ(column(all->Query1, "fg_type_price"), (QStringList{"0", "0", "0", "1", "1"}));
    // D: the discounts of the bills listed, once each.
    EXPECT_EQ(rooms->Panel_total->text(PeriodListWindow::Discount), "15.00");
    // Only the cash bill has a utility line, so only its 10 is taken off: 200 - 10 = 190.
    EXPECT_EQ(utilities->Panel_total->text(PeriodListWindow::Discount), "10.00");
    EXPECT_EQ(utilities->Panel_total->text(PeriodListWindow::Net), "190.00");
    EXPECT_EQ(all->Panel_total->text(PeriodListWindow::Discount), "15.00");
    // 3000 + 200 + 50 + 2500 + 30 = 5780. The cash bill fills three rows, yet its discount counts
    // once, so the net is 5780 - 10 - 5 = 5765.
    EXPECT_EQ(all->Panel_total->text(PeriodListWindow::BeforeTax), "5,780.00");
    EXPECT_EQ(all->Panel_total->text(PeriodListWindow::Net), "5,765.00");
}

TEST_F(IncomeTest, EachPaymentChoiceNarrowsTheBillsAndTheirDiscounts)
{
    auto *w = january<Trep_sale_room>("mmincome");
    ASSERT_NE(w, nullptr);
    struct Case { int item; QStringList bills; const char *discount, *net; };
    // The net is the room lines less the discounts of the bills chosen: 3000 - 10 for cash, 2500 -
    // 5 for transfer, and 5500 - 15 for both. No bill was paid by card, so that case expects an
    // empty list with zero totals.
    const Case cases[] = {
        {Cash, {"INV01000001"}, "10.00", "2,990.00"},
        {Transfer, {"INV01000002"}, "5.00", "2,495.00"},
        {Card, {}, "0.00", "0.00"},
        {All, {"INV01000001", "INV01000002"}, "15.00", "5,485.00"},
    };
    // One window serves all the cases, so each choice has to replace the filter of the one before
    // it.
    for (const Case &c : cases) {
        choose(w, c.item);
        EXPECT_EQ(column(w->Query1, "inv_no"), c.bills) << c.item;
        EXPECT_EQ(w->Panel_total->text(PeriodListWindow::Discount), c.discount) << c.item;
        EXPECT_EQ(w->Panel_total->text(PeriodListWindow::Net), c.net) << c.item;
    }
    // The empty card result must not raise a message either.
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(IncomeTest, UnpaidBillsAndTheOtherVatKindAreNeverListed)
{
    auto *w = january<Trep_sale_all>("N31");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    const QStringList bills = column(w->Query1, "inv_no");
    EXPECT_FALSE(bills.contains("INV01000003"));
    // This bill's unpaid flag is empty, not 0. An empty flag does not count as paid.
    EXPECT_FALSE(bills.contains("INV01000004"));
    EXPECT_FALSE(bills.contains("INV02000001"));
    // The window stays open while the flag changes, so the next search must read App.HaveVat
    // afresh instead of a value kept from opening.
    App.HaveVat = QStringLiteral("1");
    w->SpeedButton3Click();
    EXPECT_EQ(column(w->Query1, "inv_no"), QStringList{"INV02000001"});
    EXPECT_EQ(w->Panel_total->text(PeriodListWindow::Vat), "70.00");
    // The discount comes off the amount with tax: 1000 + 70 - 4 = 1066.
    EXPECT_EQ(w->Panel_total->text(PeriodListWindow::Net), "1,066.00");
}

TEST_F(IncomeTest, TheAllIncomeWindowShowsThePaymentCodeAndItsNote)
{
    auto *w = january<Trep_sale_all>("N31");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "รายได้ทั้งหมด");
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid1),
              (QStringList{"เลขใบสำคัญ", "วันที่", "ลูกค้า", "ห้องพัก", "รายการ", "จำนวน", "เป็นเงิน", "รวม", "มูลค่าภาษี",
                           "รวมสุทธิ", "การจ่ายเงิน"}));
    EXPECT_EQ(w->Label_note->text(), "หมายเหตุ    การจ่ายเงิน   0 = สด   1 = เงินโอน      2 = บัตรเครดิต");
    EXPECT_EQ(Trep_sale_all::PaymentKindText("0"), "เงินสด");
    EXPECT_EQ(Trep_sale_all::PaymentKindText("1"), "เงินโอน");
    EXPECT_EQ(Trep_sale_all::PaymentKindText("2"), "บัตรเครดิต");
    // An empty or unknown code gives empty text, which the printed footer relies on for a bill
    // without a payment code.
    EXPECT_EQ(Trep_sale_all::PaymentKindText(""), "");
    EXPECT_EQ(Trep_sale_all::PaymentKindText("3"), "");

    w->SpeedButton3Click();
    w->SpeedButton8Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Export ข้อมูล TO : Report_Sale_Room.csv เรียบร้อยแล้ว..."});
    const QByteArray file = readDataFile("Report_Sale_Room.csv");
    EXPECT_TRUE(file.startsWith("<Tolve Harlune 3.0>\r\nReport_Sale_Room ..\r\n\r\n")) << file.left(60).toStdString();
    // The 5 stands for the rows listed, one line each; the other line ends belong to the text
    // around them. Another listed bill line in SetUp would change this count.
    EXPECT_EQ(file.count("\r\n"), 4 + 5 + 2);
}

TEST_F(IncomeTest, TwoBillsOfOneRoomPrintOneFooterEach)
{
    auto *w = january<Trep_sale_room>("mmincome");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    w->SpeedButton5Click();
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(w->printMode(), "2");
    // The footers group by bill and not by room, so room 101 appears twice, with 3000 and 2500
    // kept apart instead of one footer of 5500.
    EXPECT_EQ(printed(m, "fk_accessory_no"), (QStringList{"101", "101"}));
    EXPECT_EQ(printed(m, "f_total_vat"), (QStringList{"3,000.00", "2,500.00"}));
    EXPECT_EQ(m.textOf("title"), "รายได้จากห้องพัก");
    EXPECT_EQ(m.textOf("fk_caption_accessory_no"), "ห้องพัก");
    // The summary drops the headings of the detail columns and keeps the one above the footer
    // totals.
    EXPECT_TRUE(m.findAll("h_accessory_no").isEmpty());
    EXPECT_TRUE(m.findAll("h_tt_price").isEmpty());
    EXPECT_FALSE(m.findAll("h_total_vat").isEmpty());
}

TEST_F(IncomeTest, TheAllIncomeFooterTellsThePaymentAndItsRemark)
{
    // A paid bill whose payment code is empty, added before the window opens. It gives the footer
    // a third case next to cash and transfer.
    head("invoice", {"INV01000009", "09/01/2567", "C009", 0, "109", "0", ""});
    line("invoice1", {"INV01000009", "ไม่ระบุการจ่าย", 1.0, 10, 10, 0, 10});
    auto *w = january<Trep_sale_all>("N31");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    w->SpeedButton4Click();
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("title"), "รายได้ทั้งหมด");
    EXPECT_EQ(m.textOf("h_inv_no"), "เลขบิล");
    EXPECT_EQ(m.textOf("h_accessory_no"), "ห้องพัก");
    // One entry for each bill, in bill order. Missing payment or remark text prints as an empty
    // item and is not left out, so the positions in both lists still match the bills.
    EXPECT_EQ(printed(m, "paymentText"), (QStringList{"เงินสด", "เงินโอน", ""}));
    EXPECT_EQ(printed(m, "rem_price"), (QStringList{"จ่ายที่เคาน์เตอร์", "", ""}));
    // Prints the other layout from the same search; only this one is checked for a customer
    // heading.
    w->SpeedButton6Click();
    EXPECT_EQ(sink.lastModel().textOf("title"), "รายได้ทั้งหมด");
    EXPECT_EQ(sink.lastModel().textOf("h_cust_no"), "ลูกค้า");
}

}  // namespace
