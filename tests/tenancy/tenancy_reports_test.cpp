/*
 * Drives the four tenancy reports as a user would: a menu command opens the window, dates and
 * choices are set, the process button fills the grid, and the print button sends a page model to
 * the recording sink. The helpers write contracts, bills and bill lines straight into the
 * database, which has to happen before processing because the grids show the result of that query.
 * Expected texts are those on display, with Buddhist years and formatted amounts. The fixed clock
 * settles the pickers' starting dates. A derived fixture adds a common set of bills for the room
 * usage report.
 */
#include "common/choice_group.h"
#include "harness/menu_window_test.h"
#include "harness/recording_print_sink.h"
#include "platform/clock.h"
#include "platform/thai_date_edit.h"
#include "platform/report_list_model.h"
#include "tenancy/tenancy_report_queries.h"
#include "tenancy/trep_no_paid.h"
#include "tenancy/trep_room_status.h"
#include "tenancy/trepbooking_aspire.h"
#include "tenancy/trepbooking_lock.h"

#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// Rooms 101 to 103, today 10 January 2024 (Buddhist year 2567).
class TenancyReportsTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2024, 1, 10), QTime(9, 0)));
        // Room 102 has a name that does not contain its code, so a report showing it must have
        // looked it up in this table. Room 103 has the other use flag.
        exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use) VALUES"
             " (1, '101', 'ห้อง 101', '1'), (2, '102', 'ห้องมุม', '1'), (3, '103', 'ห้อง 103', '0')");
    }

    // The window the command opened; every use opens a new one.
    template <class T> T *open(const char *command)
    {
        // Comparing the count before and after shows that the command opened exactly one new
        // window, even when one of the same class is already open. The cast gives null for another
        // class, so callers check the result before using it.
        const int before = int(WindowHost::openWindows().size());
        trigger(command);
        EXPECT_EQ(int(WindowHost::openWindows().size()), before + 1) << command;
        return WindowHost::openWindows().isEmpty() ? nullptr : qobject_cast<T *>(WindowHost::openWindows().last());
    }

    qint64 contract(const QString &room, const QDate &from, const QDate &to, bool active, const QString &memNo = "0000001",
                    double price = 3500)
    {
        // The two text date columns are left empty, so dates seen in a report must come from
        // book_beg and book_end. The deposit 7000 and the claim 250 are the same for all
        // contracts.
        exec("INSERT INTO h_booking_detail (room_no, room_price, book_earn, room_tax, mem_no, mem_name, mem_cre,"
             " book_beg, book_end, tbook_beg, tbook_end, fg_book, cont_claim)"
             " VALUES (:room, :price, 7000, 0, :mem, 'สมชาย ใจดี', 'สด', :beg, :end, '', '', :flag, 250)",
             {{":room", room}, {":price", price}, {":mem", memNo}, {":beg", from.toString(Qt::ISODate)},
              {":end", to.toString(Qt::ISODate)}, {":flag", active ? "1" : "0"}});
        // Takes the highest number as that of the row just inserted, which holds as long as
        // numbers rise with each contract.
        return value("SELECT max(book_id) FROM h_booking_detail").toLongLong();
    }

    void bill(const QString &no, const QString &room, const QString &timeBegin, const QString &clear, const QString &paid,
              double sum = 0)
    {
        // The bill's kind is the fifth character of its number: 1 for SRVN1000001 and 2 for
        // SRVV2000003. In the reports below, fg_clear "1" is an open account, and fg_end "1" an
        // unpaid bill. The total is stored as given and is not worked out from the lines.
        exec("INSERT INTO invoice (inv_no, inv_type, inv_date, accessory_no, accessory_price, cust_no, cust_name,"
             " time_begin, time_end, fg_clear, fg_end, sum_total)"
             " VALUES (:no, substr(:no, 5, 1), '05/01/2567', :room, 3500, '0000001', 'สมชาย ใจดี', :beg, '2024-12-31',"
             " :clear, :paid, :sum)",
             {{":no", no}, {":room", room}, {":beg", timeBegin}, {":clear", clear}, {":paid", paid}, {":sum", sum}});
    }

    void line(const QString &no, int type, const QString &code, double total)
    {
        // Type 0 is the room line that the usage report looks for. Name and description are made
        // from the code, so each line can be told apart by its code.
        exec("INSERT INTO invoice1 (inv_no, pro_type, pro_no, pro_name, pro_unit, attrib, pro_qty, total, stk_post)"
             " VALUES (:no, :type, :code, :name, 'หน่วย', :attrib, 1, :total, 1)",
             {{":no", no}, {":type", type}, {":code", code}, {":name", QStringLiteral("ชื่อ ") + code},
              {":attrib", QStringLiteral("รายละเอียด ") + code}, {":total", total}});
    }

    // Reads the display text, so the comparison covers the formatting of dates and amounts and not
    // just the stored values.
    static QStringList column(const QAbstractItemModel *model, int col)
    {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, col).data().toString();
        return out;
    }
    // Leaves out hidden columns, so the result is the row of headings a user sees.
    static QStringList headings(const QAbstractItemModel *model, const QTableView *grid)
    {
        QStringList out;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                out << model->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    // Clicks the button itself instead of setting an index, so the window's reaction to the choice
    // runs too.
    static void choose(ChoiceGroup *group, int item) { group->item(item)->click(); }

    RecordingPrintSink sink;
};

// --- contract report

TEST_F(TenancyReportsTest, ContractReportListsTheModesContractsStartingInTheRange)
{
    // Starts on the last day of the range and the other expected contract on the first, which
    // shows that both ends are included.
    const qint64 lastDay = contract("101", QDate(2024, 1, 31), QDate(2025, 1, 30), true);
    contract("102", QDate(2023, 12, 31), QDate(2024, 12, 30), true);            // the day before the range
    // Starts inside the range but is no longer active, so it belongs to the second window's list
    // and not to the first.
    const qint64 ended = contract("103", QDate(2024, 1, 15), QDate(2024, 6, 30), false);
    const qint64 firstDay = contract("102", QDate(2024, 1, 1), QDate(2024, 3, 31), true, "0000002", 4200.5);

    auto *w = open<Trepbooking_lock>("mmrep_booking_lock");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(App.BookingReportMode, QStringLiteral("1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" รายงานการทำสัญญาห้องพัก"));
    EXPECT_EQ(w->DateTimePicker1->date(), QDate(2024, 1, 10));
    EXPECT_EQ(w->DateTimePicker2->date(), QDate(2024, 1, 10));
    EXPECT_EQ(w->RadioGroup2->index(), 2);
    EXPECT_TRUE(w->Edit1->isHidden());
    EXPECT_TRUE(w->SpeedButton8->isEnabled());

    w->DateTimePicker1->setDate(QDate(2024, 1, 1));
    w->DateTimePicker2->setDate(QDate(2024, 1, 31));
    w->Button12->click();
    // The contract starting on 1 January comes first although it was stored last: the preset
    // order, choice 2, goes by start date.
    EXPECT_EQ(column(w->Query2, 0), (QStringList{QString::number(firstDay), QString::number(lastDay)}));
    EXPECT_EQ(headings(w->Query2, w->DBGrid2),
              (QStringList{"เลขที่จอง", "เลขที่ห้อง", "รหัสลูกค้า", "ชื่อลูกค้า", "ชื่อห้อง", "ราคา", "เริ่ม", "สิ้นสุด", "#"}));
    // The first row as the grid shows it: room name by the join, price and dates as the program writes them.
    QStringList first;
    for (int c = 0; c < 9; ++c)
        first << w->Query2->index(0, c).data().toString();
    EXPECT_EQ(first, (QStringList{QString::number(firstDay), "102", "0000002", "สมชาย ใจดี", "ห้องมุม", "4,200.50",
                                  "01/01/2567", "31/03/2567", "1"}));
    EXPECT_TRUE(w->SpeedButton8->isEnabled());

    struct Order { int choice; QList<qint64> ids; };
    // Choices 0 and 1 both put the 31 January contract first, as it has the lower number and the
    // lower room. Choice 2 turns the pair round.
    for (const Order &o : {Order{0, {lastDay, firstDay}}, Order{1, {lastDay, firstDay}}, Order{2, {firstDay, lastDay}}}) {
        choose(w->RadioGroup2, o.choice);
        w->Button12->click();
        QStringList want;
        for (qint64 id : o.ids)
            want << QString::number(id);
        EXPECT_EQ(column(w->Query2, 0), want) << "order " << o.choice;
    }

    // The first window is still open, so this also shows that the two modes work side by side.
    auto *ever = open<Trepbooking_lock>("mmrep_ever_booking_lock");
    ASSERT_NE(ever, nullptr);
    EXPECT_EQ(ever->windowTitle(), QStringLiteral(" รายงานห้องพักที่เคยทำสัญญา"));
    ever->DateTimePicker1->setDate(QDate(2024, 1, 1));
    ever->DateTimePicker2->setDate(QDate(2024, 1, 31));
    ever->Button12->click();
    // The same range now gives just the ended contract, and the last column shows its flag 0.
    EXPECT_EQ(column(ever->Query2, 0), QStringList{QString::number(ended)});
    EXPECT_EQ(column(ever->Query2, 8), QStringList{"0"});
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Takes the report from all rooms to one room and back, watching the room box and the print button
// on the way.
TEST_F(TenancyReportsTest, ContractReportForOneRoomAndThePrintCommand)
{
    contract("101", QDate(2024, 1, 10), QDate(2025, 1, 9), true);
    const qint64 corner = contract("102", QDate(2024, 1, 10), QDate(2025, 1, 9), true);
    contract("!rff14", QDate(2024, 1, 10), QDate(2025, 1, 9), true);   // the sentinel code is never "every room"

    auto *w = open<Trepbooking_lock>("mmrep_booking_lock");
    ASSERT_NE(w, nullptr);
    w->Button12->click();
    // Three contracts match the date, but two are listed: the third one's code has no row in the
    // room table.
    EXPECT_EQ(w->Query2->rowCount(), 2);

    choose(w->RadioGroup5, 1);
    EXPECT_FALSE(w->Edit1->isHidden());
    EXPECT_FALSE(w->Label1->isHidden());
    w->Button12->click();
    EXPECT_EQ(w->Query2->rowCount(), 0) << "an empty room box lists nothing";
    // An empty result switches printing off; the next result with a row switches it on again.
    EXPECT_FALSE(w->SpeedButton8->isEnabled());

    w->Edit1->setText("102");
    // Return in the room box has to process the report by itself; the button is not clicked here.
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(column(w->Query2, 0), QStringList{QString::number(corner)});
    EXPECT_TRUE(w->SpeedButton8->isEnabled());

    choose(w->RadioGroup5, 0);
    EXPECT_TRUE(w->Edit1->isHidden());
}

// Printing is possible before the first processing. The page then has its title and captions but
// no contract, although one is stored that matches the preset dates.
TEST_F(TenancyReportsTest, PrintBeforeProcessingPreviewsWithoutLines)
{
    contract("101", QDate(2024, 1, 10), QDate(2025, 1, 9), true);
    auto *w = open<Trepbooking_lock>("mmrep_booking_lock");
    ASSERT_NE(w, nullptr);
    w->SpeedButton8->click();
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("title"), QStringLiteral("รายงานการทำสัญญาห้องพัก"));
    EXPECT_EQ(sink.jobTitles(), QStringList{"รายงานการทำสัญญาห้องพัก"});
    EXPECT_TRUE(m.findAll("book_id").isEmpty());
    EXPECT_TRUE(m.containsText("ค่าปรับ"));
}

// --- expiring contracts

TEST_F(TenancyReportsTest, ExpiringContractsFromThePickersDate)
{
    // Ends on the picker's own date and must still be listed, while the contract ending the day
    // before must not.
    const qint64 today = contract("101", QDate(2023, 1, 11), QDate(2024, 1, 10), true);
    contract("102", QDate(2023, 1, 1), QDate(2024, 1, 9), true);                  // ended yesterday by date
    contract("103", QDate(2023, 6, 1), QDate(2024, 6, 1), false);                  // ended contract, never listed
    const qint64 later = contract("102", QDate(2022, 12, 1), QDate(2024, 3, 31), true, "0000002");

    auto *w = open<Trepbooking_aspire>("mmroom_expire");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" รายงานห้องพักที่กำลังจะสิ้นสุดสัญญา"));
    EXPECT_EQ(w->DateTimePicker1->date(), QDate(2024, 1, 10));
    EXPECT_EQ(w->RadioGroup2->index(), 2);

    const QString a = QString::number(today), b = QString::number(later);
    struct Order { int choice; QStringList ids; };
    // Only choice 2 puts the second contract first, since it began earlier, on 1 December 2022
    // against 11 January 2023. By number, room or end date it comes after the other.
    for (const Order &o : {Order{0, {a, b}}, Order{1, {a, b}}, Order{2, {b, a}}, Order{3, {a, b}}}) {
        choose(w->RadioGroup2, o.choice);
        w->Button12->click();
        EXPECT_EQ(column(w->Query2, 0), o.ids) << "order " << o.choice;
    }
    // The rows are in the order of the last choice tried, and 2023 and 2022 appear as 2566 and
    // 2565.
    EXPECT_EQ(column(w->Query2, 6), (QStringList{"11/01/2566", "01/12/2565"}));
    EXPECT_EQ(column(w->Query2, 7), (QStringList{"10/01/2567", "31/03/2567"}));

    w->SpeedButton8->click();
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("title"), QStringLiteral("รายงานห้องพักที่กำลังจะสิ้นสุดสัญญา"));
    EXPECT_EQ(sink.jobTitles().last(), QStringLiteral("รายงานห้องพักที่กำลังจะสิ้นสุดสัญญา"));
    for (const char *caption : {"เลขสัญญา", "วันเริ่ม", "วันสิ้นสุด", "เลขห้อง", "รหัส - ชื่อผู้ทำสัญญา", "ราคา", "ชื่อห้อง"})
        EXPECT_TRUE(m.containsText(QString::fromUtf8(caption))) << caption;
    // With several rows on the page textOf gives the first, here room 101.
    EXPECT_EQ(m.textOf("book_beg_text"), QStringLiteral("11/01/2566"));
    EXPECT_EQ(m.textOf("room_price"), QStringLiteral("3,500.00"));
    EXPECT_EQ(m.textOf("room_name"), QStringLiteral("ห้อง 101"));

    // Later than both active contracts' ends, the last of which is 31 March. The contract running
    // to June is still left out because it is not active.
    w->DateTimePicker1->setDate(QDate(2024, 4, 1));
    w->Button12->click();
    EXPECT_EQ(w->Query2->rowCount(), 0);
    EXPECT_FALSE(w->SpeedButton8->isEnabled());
}

// Follows one contract through to paper, with a price and customer that differ from the helper's
// defaults, so that each printed field can be traced to its column.
TEST_F(TenancyReportsTest, ContractReportPrintout)
{
    const qint64 id = contract("102", QDate(2024, 1, 10), QDate(2025, 1, 9), true, "0000002", 4200.5);
    auto *w = open<Trepbooking_lock>("mmrep_booking_lock");
    ASSERT_NE(w, nullptr);
    w->Button12->click();
    w->SpeedButton8->click();
    const report::PageModel &m = sink.lastModel();
    for (const char *caption : {"เลขที่จอง", "วันเริ่มจอง", "วันสิ้นสุด", "รหัสผู้จอง", "ชื่อผู้จอง", "เลขห้อง", "ชื่อห้อง",
                                "ราคา", "มัดจำ", "ค่าปรับ"})
        EXPECT_TRUE(m.containsText(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(m.textOf("book_id"), QString::number(id));
    EXPECT_EQ(m.textOf("book_beg_text"), QStringLiteral("10/01/2567"));
    // The end date falls in the following year: 2025 + 543 = 2568.
    EXPECT_EQ(m.textOf("book_end_text"), QStringLiteral("09/01/2568"));
    EXPECT_EQ(m.textOf("room_name"), QStringLiteral("ห้องมุม"));
    EXPECT_EQ(m.textOf("room_price"), QStringLiteral("4,200.50"));
    // Deposit and claim are the fixed 7000 and 250 from the contract helper, printed with
    // thousands separators and two decimals.
    EXPECT_EQ(m.textOf("book_earn"), QStringLiteral("7,000.00"));
    EXPECT_EQ(m.textOf("cont_claim"), QStringLiteral("250.00"));
}

// --- room usage

class RoomUsageTest : public TenancyReportsTest {
protected:
    // The lines of other types are there to be ignored: a report that counted them would show more
    // rows than there are room lines.
    void SetUp() override
    {
        TenancyReportsTest::SetUp();
        // An open account whose stay began on the last day of 2023, with two
        // room lines; a closed one stored with a date-time, begun 2 January;
        // one begun after the range.
        bill("SRVN1000001", "101", "2023-12-31", "1", "0");
        line("SRVN1000001", 0, "101", 3500);
        line("SRVN1000001", 1, "E01", 400);
        line("SRVN1000001", 2, "P001", 20);
        line("SRVN1000001", 0, "101", 1750);
        bill("SRVN1000002", "102", "2024-01-02 00:00:00", "0", "0");
        line("SRVN1000002", 2, "P002", 30);
        line("SRVN1000002", 0, "102", 4000);
        bill("SRVN1000003", "101", "2024-01-06", "1", "1");
        line("SRVN1000003", 0, "101", 3500);
    }

    // The range from 25 December to 5 January takes in the first two bills and leaves out the
    // third, begun on 6 January. It passes on a null window, so callers check the result.
    Trep_room_status *openAcrossTheYearEnd()
    {
        auto *w = open<Trep_room_status>("mm_rep_room_status");
        if (w) {
            w->DateTimePicker1->setDate(QDate(2023, 12, 25));
            w->DateTimePicker2->setDate(QDate(2024, 1, 5));
        }
        return w;
    }
};

// A bill appears once for each of its room lines, so the first bill takes two rows. Choice 1 lists
// open accounts, 0 closed ones and 2 both.
TEST_F(RoomUsageTest, OneRowPerRoomLineByAccountState)
{
    auto *w = openAcrossTheYearEnd();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ประวัติการใช้งานห้องพัก"));
    EXPECT_EQ(w->RadioGroup1->index(), 1);
    EXPECT_EQ(w->RadioGroup2->index(), 2);
    EXPECT_TRUE(w->SpeedButton8->isEnabled());

    struct Case { int state; QStringList bills; };
    for (const Case &c : {Case{1, {"SRVN1000001", "SRVN1000001"}}, Case{0, {"SRVN1000002"}},
                          Case{2, {"SRVN1000001", "SRVN1000001", "SRVN1000002"}}}) {
        choose(w->RadioGroup1, c.state);
        w->Button12->click();
        EXPECT_EQ(column(w->Query2, 0), c.bills) << "state " << c.state;
    }
    EXPECT_EQ(headings(w->Query2, w->DBGrid2), (QStringList{"เลขใบสำคัญ", "วันที่", "รหัสลูกค้า", "ชื่อลูกค้า", "เลขที่ห้อง",
                                                           "ชื่อห้อง", "ราคา", "เริ่ม", "สิ้นสุด", "สถานะ"}));
    EXPECT_EQ(column(w->Query2, 5), (QStringList{"ห้อง 101", "ห้อง 101", "ห้องมุม"}));
    // The price is the one stored on the bill, not the line's total: the lines hold 3500, 1750 and
    // 4000, yet each row shows 3,500.00.
    EXPECT_EQ(column(w->Query2, 6), (QStringList{"3,500.00", "3,500.00", "3,500.00"}));
    // The second bill was stored with a time of day, which must neither keep it out of the range
    // nor show up in the text.
    EXPECT_EQ(column(w->Query2, 7), (QStringList{"31/12/2566", "31/12/2566", "02/01/2567"}));
    EXPECT_EQ(column(w->Query2, 8), (QStringList{"31/12/2567", "31/12/2567", "31/12/2567"}));
    EXPECT_EQ(column(w->Query2, 9), (QStringList{"1", "1", "0"}));

    // The first two stays began on 31 December and 2 January. The first one lasts through 1
    // January but is not listed, so the start date decides and not the days in between.
    w->DateTimePicker1->setDate(QDate(2024, 1, 1));
    w->DateTimePicker2->setDate(QDate(2024, 1, 1));
    w->Button12->click();
    EXPECT_EQ(w->Query2->rowCount(), 0);
    EXPECT_FALSE(w->SpeedButton8->isEnabled());
}

TEST_F(RoomUsageTest, OrdersOneRoomAndTheGridClick)
{
    auto *w = openAcrossTheYearEnd();
    ASSERT_NE(w, nullptr);
    // Widened to bring in the third bill, begun on 6 January; without it the three orders would
    // look the same.
    w->DateTimePicker2->setDate(QDate(2024, 1, 31));
    choose(w->RadioGroup1, 2);
    struct Order { int choice; QStringList bills; };
    // Choice 1 goes by room, so the third bill for room 101 moves ahead of the second for room
    // 102. The other two choices give the same sequence with this data.
    for (const Order &o : {Order{0, {"SRVN1000001", "SRVN1000001", "SRVN1000002", "SRVN1000003"}},
                           Order{1, {"SRVN1000001", "SRVN1000001", "SRVN1000003", "SRVN1000002"}},
                           Order{2, {"SRVN1000001", "SRVN1000001", "SRVN1000002", "SRVN1000003"}}}) {
        choose(w->RadioGroup2, o.choice);
        w->Button12->click();
        EXPECT_EQ(column(w->Query2, 0), o.bills) << "order " << o.choice;
    }

    // Under "ทั้งหมด" a click empties the room box; under "เฉพาะหมายเลข" it takes the row's room.
    w->Edit1->setText("zzz");
    // The rectangle is in viewport coordinates, which is why the click goes to the viewport and
    // not to the grid. It stays valid for the second click because the rows do not change in
    // between.
    const QRect third = w->DBGrid2->visualRect(w->Query2->index(2, 1));   // SRVN1000002, room 102
    QTest::mouseClick(w->DBGrid2->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(w->Edit1->text(), QString());
    choose(w->RadioGroup5, 1);
    QTest::mouseClick(w->DBGrid2->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("102"));
    // Processes with the room taken from the click, which leaves the one bill for room 102.
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(column(w->Query2, 0), QStringList{"SRVN1000002"});
}

// Each bill's room line is found through the index of a bill's lines by
// kind, and the rows are those found without it.
TEST_F(RoomUsageTest, RoomLinesAreFoundThroughTheLinesIndexWithTheSameRows)
{
    const TenancyReports::Statement st =
        TenancyReports::roomUsage(false, QString(), 2, QDate(2023, 1, 1), QDate(2024, 12, 31), 2);
    // Asks SQLite how it would run the report's own statement, with the same parameters bound,
    // instead of timing it.
    QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + st.sql, st.params);
    QStringList steps;
    // Column 3 of the plan holds the readable description of a step.
    while (plan.next())
        steps << plan.value(3).toString();
    // Both the bill number and the line type must be used for the search, and the index alone must
    // be enough. A change to the statement or to the index that loses this fails here, even though
    // the rows stay right.
    EXPECT_TRUE(steps.join(' ').contains("COVERING INDEX invoice1_kind (inv_no=? AND pro_type=?)")) << steps.join(" | ").toStdString();

    auto *w = openAcrossTheYearEnd();
    ASSERT_NE(w, nullptr);
    w->DateTimePicker2->setDate(QDate(2024, 1, 31));
    // Collects each column, hidden ones included, for the three account states in each of the
    // three orders, so the two runs are compared in full.
    auto everyList = [&] {
        QList<QStringList> lists;
        for (int state = 0; state < 3; ++state) {
            choose(w->RadioGroup1, state);
            for (int order = 0; order < 3; ++order) {
                choose(w->RadioGroup2, order);
                w->Button12->click();
                for (int c = 0; c < w->Query2->columnCount(); ++c)
                    lists << column(w->Query2, c);
            }
        }
        return lists;
    };
    const QList<QStringList> indexed = everyList();
    // Without the index SQLite has to find the lines another way; the second run must still give
    // the same rows in the same order.
    exec("DROP INDEX invoice1_kind");
    EXPECT_EQ(everyList(), indexed);
    // Guards against two equal but empty runs. Lists are stored by state, order and column, so
    // state 2 with order 0 starts after 2 * 3 = 6 rounds of columns, and its first column holds
    // the bill numbers.
    EXPECT_EQ(indexed.value(6 * w->Query2->columnCount()), (QStringList{"SRVN1000001", "SRVN1000001", "SRVN1000002", "SRVN1000003"}));
}

// Prints with the preset choices, so the page has the open account's two room lines. The heading
// repeats the chosen range with Buddhist years, 2566 and 2567 on either side of the year end.
TEST_F(RoomUsageTest, Printout)
{
    auto *w = openAcrossTheYearEnd();
    ASSERT_NE(w, nullptr);
    w->Button12->click();
    w->SpeedButton8->click();
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("title"), QStringLiteral("รายงานการใช้ห้องพัก"));
    EXPECT_EQ(m.textOf("period"), QStringLiteral("ตั้งแต่วันที่ 25/12/2566     ถึงวันที่ 05/01/2567"));
    for (const char *caption : {"เลขใบสำคัญ", "วันที่", "รหัสลูกค้า", "ชื่อลูกค้า", "เลขห้องพัก", "ราคา", "วันเริ่ม", "วันสิ้นสุด"})
        EXPECT_TRUE(m.containsText(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(m.findAll("inv_no").size(), 2);
    EXPECT_EQ(m.textOf("inv_no"), QStringLiteral("SRVN1000001"));
    // This is the bill's own date, a fixed text in the helper, and not the start of the stay.
    EXPECT_EQ(m.textOf("inv_date"), QStringLiteral("05/01/2567"));
    EXPECT_EQ(m.textOf("cust_name"), QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(m.textOf("accessory_price"), QStringLiteral("3,500.00"));
    EXPECT_EQ(m.textOf("time_begin_text"), QStringLiteral("31/12/2566"));
    EXPECT_EQ(m.textOf("time_end_text"), QStringLiteral("31/12/2567"));
}

// --- unpaid rooms

TEST_F(TenancyReportsTest, UnpaidRoomsListEveryKindWithTheirTotalAndLines)
{
    // The amounts end in an exact eighth, so they show rounding for display: 1200.125 is shown as
    // 1,200.13 while the sum goes on with the full value.
    bill("SRVN1000007", "102", "2024-01-01", "1", "1", 1200.125);
    line("SRVN1000007", 0, "102", 1000);
    line("SRVN1000007", 2, "P001", 200.125);
    // The settled bill: its 500 must be missing from both the list and the total.
    bill("SRVV2000003", "101", "2024-01-01", "1", "1", 850.5);
    line("SRVV2000003", 1, "E01", 850.5);
    bill("SRVN1000002", "103", "2024-01-01", "1", "0", 500);   // paid

    auto *w = open<Trep_no_paid>("mmnopaid");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ห้องพักที่ยังไม่ชำระเงิน"));
    EXPECT_EQ(w->RadioGroup1->index(), 0);
    w->SpeedButton3->click();
    // The preset order goes by room, which puts the bill for 101 first although it was stored
    // second.
    EXPECT_EQ(column(w->Query1, 0), (QStringList{"101", "102"}));
    EXPECT_EQ(column(w->Query1, 1), (QStringList{"SRVV2000003", "SRVN1000007"}));
    EXPECT_EQ(column(w->Query1, 3), (QStringList{"850.50", "1,200.13"}));
    // The total is added up from unrounded amounts: 850.5 + 1200.125 = 2050.625, which prints
    // below as 2,050.63.
    EXPECT_DOUBLE_EQ(w->unpaidTotal(), 2050.625);
    // After processing the lines are the last bill's, in their order.
    EXPECT_EQ(w->shownBill(), QStringLiteral("SRVN1000007"));
    EXPECT_EQ(column(w->lineQuery, 0), (QStringList{"102", "P001"}));
    EXPECT_EQ(headings(w->lineQuery, w->lineGrid), (QStringList{"รหัสสินค้า", "ชื่อสินค้า", "หน่วยนับ", "รายละเอียด", "เป็นเงิน"}));
    EXPECT_EQ(column(w->lineQuery, 4), (QStringList{"1,000.00", "200.13"}));

    const QRect first = w->DBGrid1->visualRect(w->Query1->index(0, 0));
    // A click on a row replaces the lines below with those of that row's bill.
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(w->shownBill(), QStringLiteral("SRVV2000003"));
    EXPECT_EQ(column(w->lineQuery, 0), QStringList{"E01"});

    // Choice 1 goes by bill number, and SRVN sorts before SRVV. The last row is now the other
    // bill, so the lines shown after processing change with it.
    choose(w->RadioGroup1, 1);
    w->SpeedButton3->click();
    EXPECT_EQ(column(w->Query1, 1), (QStringList{"SRVN1000007", "SRVV2000003"}));
    EXPECT_EQ(w->shownBill(), QStringLiteral("SRVV2000003"));

    w->SpeedButton2->click();
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("title"), QStringLiteral(" ห้องพักที่ยังไม่ชำระเงิน"));
    EXPECT_EQ(m.textOf("printDate"), QStringLiteral("10/01/2567"));
    for (const char *caption : {"ที่", "เลขที่ห้อง", "เลขใบสำคัญ", "วันที่", "จำนวนรวมเงิน", "หมายเหตุ", "พิมพ์บิลแล้ว", "รวม", "หน้า"})
        EXPECT_TRUE(m.containsText(QString::fromUtf8(caption))) << caption;
    const auto numbers = m.findAll("no");
    ASSERT_EQ(numbers.size(), 2);
    // Rows are numbered from 1 on the page, apart from the room and bill numbers.
    EXPECT_EQ(numbers.at(1)->text, QStringLiteral("2"));
    // The page follows the order on screen, so the bill for room 102 is now the first one printed.
    EXPECT_EQ(m.textOf("inv_no"), QStringLiteral("SRVN1000007"));
    EXPECT_EQ(m.textOf("sum_total"), QStringLiteral("1,200.13"));
    EXPECT_EQ(m.findAll("remark").size(), 2);
    EXPECT_EQ(m.findAll("printed").size(), 2);
    EXPECT_EQ(m.textOf("sum"), QStringLiteral("2,050.63"));
    EXPECT_EQ(m.textOf("page"), QStringLiteral("1"));
}

// The one bill here is paid, so nothing is unpaid. The sum must read 0.00 both before the first
// processing and after one that finds no rows.
TEST_F(TenancyReportsTest, UnpaidReportOfAnEmptyListSumsToZero)
{
    bill("SRVN1000002", "103", "2024-01-01", "1", "0", 500);
    auto *w = open<Trep_no_paid>("mmnopaid");
    ASSERT_NE(w, nullptr);
    w->SpeedButton2->click();   // before processing
    EXPECT_TRUE(sink.lastModel().findAll("inv_no").isEmpty());
    EXPECT_EQ(sink.lastModel().textOf("sum"), QStringLiteral("0.00"));
    w->SpeedButton3->click();
    EXPECT_EQ(w->Query1->rowCount(), 0);
    EXPECT_EQ(w->lineQuery->rowCount(), 0);
    // With no rows there is no last bill to show, so the bill number and the lines stay empty.
    EXPECT_EQ(w->shownBill(), QString());
    w->SpeedButton2->click();
    EXPECT_EQ(sink.lastModel().textOf("sum"), QStringLiteral("0.00"));
    // The first window is still open, and the command must open another instead of returning to
    // it.
    EXPECT_NE(open<Trep_no_paid>("mmnopaid"), w);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

}  // namespace
