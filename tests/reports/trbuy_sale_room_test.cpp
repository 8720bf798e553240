/*
 * Checks the sales list by room: the choice of a room, the order of rows, the export file and the
 * printed layout. The seeded bills are stored out of order and two rooms have names that are
 * easily confused, so sorting and room matching have to be done by the query and not by luck of
 * storage. Each test opens the window on January, and processing must come before export or print,
 * which work on the processed list.
 */
#include "reports/report_totals.h"
#include "reports/reports_fixture.h"
#include "reports/trbuy_sale_room.h"

#include <QLineEdit>

namespace {

const QString kExported = QStringLiteral("Export ข้อมูล TO : Report_Sale.csv เรียบร้อยแล้ว...");

// January 2567 sales of rooms 101 and A'1 (two bills of 101 saved in turns).
class RoomSalesTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        // Bill 2 is stored before bill 1, and the second line of bill 1 comes after the line of
        // bill 2. Rows in stored order would split bill 1.
        head("invoice", {"INV01000002", "06/01/2567", "C002", 4, "101"});
        head("invoice", {"INV01000001", "05/01/2567", "C001", 6, "101"});
        head("invoice", {"INV01000003", "07/01/2567", "C003", 9, "A'1"});
        // Room A is the part of A'1 before the apostrophe, so a room matched by its beginning or
        // cut at the quote would bring in the wrong bill.
        head("invoice", {"INV01000004", "08/01/2567", "C004", 2, "A"});
        line("invoice1", {"INV01000001", "ค่าห้อง", 1.0, 3000, 3000, 0, 3000, 0, "101"});
        line("invoice1", {"INV01000002", "ค่าห้อง", 1.0, 2900, 2900, 0, 2900, 0, "101"});
        line("invoice1", {"INV01000001", "ค่าไฟ", 10.0, 5, 50, 0, 50, 1, "E"});
        line("invoice1", {"INV01000003", "ค่าห้อง", 1.0, 2500, 2500, 0, 2500, 0, "A'1"});
        line("invoice1", {"INV01000004", "ค่าห้อง", 1.0, 100, 100, 0, 100, 0, "A"});
    }
};

TEST_F(RoomSalesTest, EveryRoomFirstThenAChosenOne)
{
    auto *w = january<Trbuy_sale_room>("N33");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(App.ReportModeBuySale, "1");
    EXPECT_EQ(w->windowTitle(), "รายการขาย-จำหน่าย");
    ASSERT_EQ(w->ComboBox2->count(), 4);
    EXPECT_EQ(w->ComboBox2->itemText(0), "ทั้งหมด");
    EXPECT_EQ(w->ComboBox2->itemText(1), "101");
    EXPECT_EQ(w->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid1).mid(0, 4), (QStringList{"ห้องพัก", "เลขใบสำคัญ", "วันที่", "ลูกค้า"}));
    w->SpeedButton3Click();
    // Rows go by room, then by bill: the first two are the lines of INV01000001, the third is
    // INV01000002.
    EXPECT_EQ(stored(w->Query1, "accessory_no"), (QStringList{"101", "101", "101", "A", "A'1"}));
    EXPECT_EQ(stored(w->Query1, "pro_name"), (QStringList{"ค่าห้อง", "ค่าไฟ", "ค่าห้อง", "ค่าห้อง", "ค่าห้อง"}));
    // 6 + 4 + 9 + 2 = 21.00 over all rooms; room 101 alone gives 6 + 4 = 10.00 below. Bill 1 has
    // two lines, yet its discount counts once.
    EXPECT_EQ(w->Panel_total->text(PeriodListWindow::Discount), "21.00");
    w->ComboBox2->setCurrentIndex(1);
    w->SpeedButton3Click();
    EXPECT_EQ(stored(w->Query1, "inv_no"), (QStringList{"INV01000001", "INV01000001", "INV01000002"}));
    EXPECT_EQ(w->Panel_total->text(PeriodListWindow::Discount), "10.00");
}

TEST_F(RoomSalesTest, ATypedRoomIsComparedAsTyped)
{
    auto *w = january<Trbuy_sale_room>("N33");
    ASSERT_NE(w, nullptr);
    struct Case { const char *typed; QStringList bills; const char *discount; };
    // The apostrophe has to reach the query as part of the name, not as the end of a string. An
    // unknown room gives an empty list and a zero discount, without a message.
    const Case cases[] = {
        {"A'1", {"INV01000003"}, "9.00"},
        {"A", {"INV01000004"}, "2.00"},
        {"999", {}, "0.00"},
    };
    for (const Case &c : cases) {
        w->ComboBox2->lineEdit()->setText(QString::fromUtf8(c.typed));
        w->SpeedButton3Click();
        EXPECT_EQ(stored(w->Query1, "inv_no"), c.bills) << c.typed;
        EXPECT_EQ(w->Panel_total->text(PeriodListWindow::Discount), c.discount) << c.typed;
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(RoomSalesTest, TheExportNamesItsOwnFile)
{
    auto *w = january<Trbuy_sale_room>("N33");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    w->SpeedButton8Click();
    EXPECT_EQ(prompts.texts(), QStringList{kExported});
    const QByteArray file = readDataFile("Report_Sale.csv");
    EXPECT_TRUE(file.startsWith("<Tolve Harlune 3.0>\r\nReport_Sale ..\r\n\r\n")) << file.left(60).toStdString();
    // The 5 stands for the five bill lines, one row each; the other six line ends belong to the
    // text around them, three of them to the start checked above.
    EXPECT_EQ(file.count("\r\n"), 4 + 5 + 2);
}

TEST_F(RoomSalesTest, TheLayoutsPutTheRoomFirst)
{
    auto *w = january<Trbuy_sale_room>("N33");
    ASSERT_NE(w, nullptr);
    w->SpeedButton3Click();
    w->SpeedButton4Click();
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("h_accessory_no"), "ห้องพัก");
    EXPECT_TRUE(m.findAll("h_inv_no").isEmpty());
    // One total per bill, in the order of the list: 3000 + 50 = 3,050.00 for bill 1, then bill 2,
    // room A and room A'1.
    EXPECT_EQ(printed(m, "f_total_vat"), (QStringList{"3,050.00", "2,900.00", "100.00", "2,500.00"}));
}

}  // namespace
