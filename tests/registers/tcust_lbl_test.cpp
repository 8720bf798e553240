// The customer list window and its two printouts, opened from the menu.
#include "harness/recording_print_sink.h"
#include "harness/menu_window_test.h"
#include "platform/clock.h"
#include "registers/customer_list_layouts.h"
#include "registers/tcust_lbl.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

namespace {

// Opens the customer list window from the menu over five seeded customers and checks its
// orderings, its search and its two printouts. The grid shows either the choices for the current
// ordering or the customers selected, and showsChoiceList() tells which. Changing the ordering
// empties the two boxes and loads new choices; typing, a grid click or the start and end buttons
// fill them, and Button3Click() turns them into the selection that Button6 and Button7 print. The
// print jobs are read from a recording sink, while the last two tests render the layouts directly
// from rows made in memory.
class TCustLBLTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2026, 12, 31), QTime(10, 0)));

        // code, name, add1, add2, province, zip, add5, grade
        const char *rows[][8] = {
            {"0000001", "สมชาย ใจดี", "12/3 ถนนสุขุมวิท", " แขวงคลองเตย ", " กรุงเทพฯ ", " 10110 ", "A", "G1"},
            {"0000002", "มาลี สวยงาม", "9 หมู่ 2", "ตำบลในเมือง", "เชียงใหม่", "50000", "B", "G2"},
            {"0000003", "Anna Lee", "1 Main Rd", "", "ขอนแก่น", "40000", "C", "G1"},
            {"0000004", "สมศรี มีสุข", "4 ซอย 5", "", nullptr, "", "B", "G3"},
            {"0000005", "Bob", "", "", "กรุงเทพฯ", "10200", "D", "G2"},
        };
        // The first and fifth customers share a province, but the first has blanks around it. The
        // two therefore count as different choices, and a prefix search for one does not find the
        // other.
        for (const auto &r : rows) {
            QVariantMap p;
            // In the order of the columns in rows, since both are read with the same index.
            const char *names[] = {":no", ":name", ":a1", ":a2", ":a4", ":zip", ":a5", ":grp"};
            // A null pointer is stored as NULL and an empty string as an empty text, so the fourth
            // customer has no province at all but an empty zip.
            for (int i = 0; i < 8; ++i)
                p.insert(names[i], r[i] ? QVariant(QString::fromUtf8(r[i])) : QVariant());
            exec("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_add5, "
                 "cust_group) VALUES (:no, :name, :a1, :a2, :a4, :zip, :a5, :grp)",
                 p);
        }
    }
    void TearDown() override
    {
        // The clock is fixed for the whole process; left so, it would give later tests this date.
        Clock::reset();
        MenuWindowTest::TearDown();
    }
    TCustLBL *openFromMenu()
    {
        trigger("N24");
        // Gives null when the menu entry opened no such window, which is why the tests assert the
        // result before using it.
        return WindowHost::find<TCustLBL>();
    }
    // Keeps the order of the selection, so comparing the result checks the sorting as well as the
    // customers found.
    QStringList selectedCodes(TCustLBL *w) const
    {
        QStringList codes;
        for (int i = 0; i < w->selectionCount(); ++i)
            codes << w->selectionText(i, "cust_no");
        return codes;
    }
    RecordingPrintSink sink;
};

TEST_F(TCustLBLTest, EachOrderingSetsItsListBoxesAndButton)
{
    TCustLBL *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "รายงานลูกค้า  ");
    EXPECT_TRUE(w->showsChoiceList());
    EXPECT_EQ(w->choiceCount(), 5);

    struct Case {
        TCustLBL::Ordering ordering;
        int choices;        // distinct values, NULL counted as one
        bool startEnabled;
        const char *endCaption;
    };
    // The letters A, B, C, B, D give four choices and the grades G1, G2, G1, G3, G2 give three. A
    // new window already works by code, so with ByCode last its click is a real change.
    const Case cases[] = {
        {TCustLBL::ByName, 5, false, "ค้นหา"},
        {TCustLBL::ByProvince, 5, false, "ค้นหา"},   // NULL, ขอนแก่น, กรุงเทพฯ twice spelled two ways, เชียงใหม่
        {TCustLBL::ByAdd5, 4, true, "สิ้นสุด"},
        {TCustLBL::ByGrade, 3, false, "ค้นหา"},
        {TCustLBL::ByCode, 5, true, "สิ้นสุด"},
    };
    for (const Case &c : cases) {
        // Filled in before the click so that the emptying below can be seen.
        w->Edit1->setText("x");
        w->Edit2->setText("y");
        QRadioButton *b = w->orderButtons[c.ordering];
        // A click in the middle of a wide radio button can fall beyond its text, where Qt does not
        // count it as a hit.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));   // on its indicator
        EXPECT_EQ(w->ordering(), c.ordering);
        EXPECT_EQ(w->windowTitle(), "รายงานลูกค้า  แสดงข้อมูลทั้งหมด");
        EXPECT_TRUE(w->Edit1->text().isEmpty());
        EXPECT_TRUE(w->Edit2->text().isEmpty());
        EXPECT_TRUE(w->showsChoiceList());
        EXPECT_EQ(w->choiceCount(), c.choices) << c.ordering;
        EXPECT_EQ(w->Edit1->isEnabled(), c.startEnabled);
        EXPECT_EQ(w->Button1->isEnabled(), c.startEnabled);
        EXPECT_EQ(w->Button2->text(), QString::fromUtf8(c.endCaption));
    }
}

TEST_F(TCustLBLTest, CodeRangesInEitherOrderSelectTheSameCustomers)
{
    TCustLBL *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    w->Edit1->setText("0000002");
    w->Edit2->setText("0000004");
    w->Button3Click();
    EXPECT_EQ(selectedCodes(w), QStringList({"0000002", "0000003", "0000004"}));
    EXPECT_FALSE(w->showsChoiceList());

    w->Edit1->setText("0000004");
    w->Edit2->setText("0000002");
    // Enter in the end box starts the search just as Button3 does, and bounds given the wrong way
    // round must select the same range.
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    EXPECT_EQ(selectedCodes(w), QStringList({"0000002", "0000003", "0000004"}));
    EXPECT_EQ(w->windowTitle(), "รายงานลูกค้า  แสดงเฉพาะข้อมูลที่เลือก");

    // both boxes empty: only an empty code would match
    w->Edit1->clear();
    w->Edit2->clear();
    w->Button3Click();
    EXPECT_EQ(w->selectionCount(), 0);
}

TEST_F(TCustLBLTest, StartAndEndButtonsTakeTheChoiceListRow)
{
    TCustLBL *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    // The choices are in code order, so row 1 is 0000002 and row 3, below, is 0000004.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_EQ(w->Edit1->text(), "0000002");
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(3, 0));
    // The end button also runs the search: the selection is complete without a call to
    // Button3Click().
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    EXPECT_EQ(w->Edit2->text(), "0000004");
    EXPECT_EQ(selectedCodes(w), QStringList({"0000002", "0000003", "0000004"}));
    EXPECT_EQ(w->windowTitle(), "รายงานลูกค้า  ");
}

TEST_F(TCustLBLTest, PrefixOrderingsTakeTheEndBoxAsTheBeginning)
{
    TCustLBL *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    w->setOrdering(TCustLBL::ByName);
    // A widget has the focus only while its window is active, which is not certain in a test run,
    // so an inactive window passes too.
    EXPECT_TRUE(w->Edit2->hasFocus() || !w->isActiveWindow());
    // Begins both สมชาย and สมศรี, customers 1 and 4. The start box plays no part in this
    // ordering.
    w->Edit2->setText("สม");
    QTest::keyClick(w->Edit2, Qt::Key_Return);
    EXPECT_EQ(selectedCodes(w), QStringList({"0000001", "0000004"}));   // by name

    // an empty end box takes everyone, a customer without a province too
    w->setOrdering(TCustLBL::ByProvince);
    w->Button3Click();
    EXPECT_EQ(w->selectionCount(), 5);
    w->Edit2->setText("กรุงเทพฯ");
    w->Button3Click();
    EXPECT_EQ(selectedCodes(w), QStringList({"0000005"}));   // the other starts with a blank

    // a click on a grid row puts its value in the end box
    w->setOrdering(TCustLBL::ByGrade);
    QAbstractItemModel *choices = w->DBGrid1->model();
    // Row 1 of the grades is G2, which customers 2 and 5 have.
    w->DBGrid1CellClick(choices->index(1, 0));
    EXPECT_EQ(w->Edit2->text(), "G2");
    w->Button3Click();
    EXPECT_EQ(selectedCodes(w), QStringList({"0000002", "0000005"}));
    // After the search the grid shows customers and no longer choices, so a click must leave the
    // end box as it is. The model is fetched anew because the grid may have changed it.
    w->DBGrid1CellClick(w->DBGrid1->model()->index(0, 0));
    EXPECT_EQ(w->Edit2->text(), "G2");

    // the range orderings ignore a click
    w->setOrdering(TCustLBL::ByCode);
    w->DBGrid1CellClick(w->DBGrid1->model()->index(2, 0));
    EXPECT_TRUE(w->Edit2->text().isEmpty());
}

TEST_F(TCustLBLTest, TheLetterOrderingIsARange)
{
    TCustLBL *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    w->setOrdering(TCustLBL::ByAdd5);
    // Turned round, this is the range B to C. Customers 2 and 4 share the letter B and come in
    // code order, then customer 3 with C.
    w->Edit1->setText("C");
    w->Edit2->setText("B");
    w->Button3Click();
    EXPECT_EQ(selectedCodes(w), QStringList({"0000002", "0000004", "0000003"}));
}

TEST_F(TCustLBLTest, ShowAllAndShowSelected)
{
    TCustLBL *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    w->setOrdering(TCustLBL::ByGrade);
    QTest::mouseClick(w->Button4, Qt::LeftButton);
    // Showing everything goes back to code order and puts the first and last codes in the boxes,
    // so the next search covers all five customers.
    EXPECT_EQ(w->ordering(), TCustLBL::ByCode);
    EXPECT_EQ(w->Edit1->text(), "0000001");
    EXPECT_EQ(w->Edit2->text(), "0000005");
    EXPECT_TRUE(w->showsChoiceList());
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 0);

    QTest::mouseClick(w->Button5, Qt::LeftButton);
    EXPECT_EQ(w->selectionCount(), 5);
    EXPECT_FALSE(w->showsChoiceList());
    EXPECT_EQ(w->windowTitle(), "รายงานลูกค้า  ");

    // With one box empty Button5 refuses with a message, unlike Button3, which searches with empty
    // boxes.
    w->Edit1->clear();
    prompts.clear();
    QTest::mouseClick(w->Button5, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList({"ยังไม่กำหนดค่า..."}));
}

TEST_F(TCustLBLTest, PrintingAnEmptySelectionOpensNothing)
{
    TCustLBL *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    // Nothing has been selected yet, so both print buttons must answer with the message. The
    // search for 9 below finds no customer and leads to the third.
    QTest::mouseClick(w->Button6, Qt::LeftButton);
    QTest::mouseClick(w->Button7, Qt::LeftButton);
    w->Edit1->setText("9");
    w->Edit2->setText("9");
    w->Button3Click();
    QTest::mouseClick(w->Button6, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList({"ไม่พบข้อมูล", "ไม่พบข้อมูล", "ไม่พบข้อมูล"}));
    EXPECT_EQ(sink.jobCount(), 0);

    QTest::mouseClick(w->Button4, Qt::LeftButton);
    w->Button3Click();
    QTest::mouseClick(w->Button6, Qt::LeftButton);
    QTest::mouseClick(w->Button7, Qt::LeftButton);
    // Asserted because the lines below read jobs 0 and 1.
    ASSERT_EQ(sink.jobCount(), 2);
    EXPECT_EQ(sink.mode(0), report::PrintMode::PreviewModal);
    EXPECT_TRUE(sink.model(0).containsText("กรุณาส่ง"));
    EXPECT_TRUE(sink.model(1).containsText("รายงานข้อมูลลูกค้า"));

    QTest::mouseClick(w->Button8, Qt::LeftButton);
    // The closed window is deleted later, by an event that is delivered here by hand; until then
    // the host could still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowHost::find<TCustLBL>(), nullptr);
}

// Makes numbered customers without a database. The blanks around the second address line, the
// province and the zip are there for the layouts to trim.
report::Rows customers(int count)
{
    report::Rows rows;
    for (int i = 1; i <= count; ++i)
        rows << report::Row(QVariantMap{{"cust_name", QStringLiteral("ลูกค้า %1").arg(i)},
                                        {"cust_add1", "12/3 ถนนสุขุมวิท"},
                                        {"cust_add2", "  แขวงคลองเตย  "},
                                        {"cust_add4", " กรุงเทพฯ "},
                                        {"cust_zip", " 10110 "}});
    return rows;
}

TEST(CustomerLabels, TwoAcrossThenDownThenANewPage)
{
    // A page holds twelve labels, two across and six down, so thirteen customers put exactly one
    // on a second page.
    TrCustLabels labels(customers(13));
    const report::PageModel m = labels.render();
    ASSERT_EQ(m.pageCount(), 2);
    EXPECT_EQ(m.pageSize, QSizeF(215.9, 279.4));
    EXPECT_EQ(m.margins, QMarginsF(9.9, 9.9, 9.9, 9.9));

    const auto names = m.pages[0].findAll("name");
    ASSERT_EQ(names.size(), 12);
    EXPECT_EQ(names[0]->text, "ลูกค้า 1");
    EXPECT_EQ(names[1]->text, "ลูกค้า 2");
    EXPECT_DOUBLE_EQ(names[1]->rect.top(), names[0]->rect.top());      // side by side
    EXPECT_GT(names[1]->rect.left(), names[0]->rect.left() + 97.0);
    EXPECT_DOUBLE_EQ(names[2]->rect.left(), names[0]->rect.left());    // the third below the first
    // The distance from one row of labels to the next. The sums are in floating point, hence the
    // small tolerance.
    EXPECT_NEAR(names[2]->rect.top() - names[0]->rect.top(), 38.6, 1e-9);
    EXPECT_NEAR(names[0]->rect.left(), 9.9 + 6.9, 1e-9);
    EXPECT_EQ(m.pages[1].findAll("name").size(), 1);
    EXPECT_EQ(m.textOf("name", 1), "ลูกค้า 13");

    EXPECT_EQ(m.textOf("add1"), "12/3 ถนนสุขุมวิท");
    EXPECT_EQ(m.textOf("add2"), "แขวงคลองเตย");
    // Both parts lose their outer blanks and are joined by two new ones.
    EXPECT_EQ(m.textOf("provinceZip"), "กรุงเทพฯ  10110");
    EXPECT_EQ(m.pages[0].findAll("sendTo").size(), 12);
    EXPECT_EQ(m.textOf("pageCaption"), "หน้า");
    EXPECT_EQ(m.textOf("pageNumber", 1), "2");
}

TEST(CustomerList, NumberedEntriesUnderTitleAndDate)
{
    Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    TrCustList list(customers(12));
    const report::PageModel m = list.render();
    // Reset right after rendering, since a plain TEST has no TearDown and the assertion below
    // could leave the test early.
    Clock::reset();
    ASSERT_EQ(m.pageCount(), 2);
    EXPECT_EQ(m.textOf("title"), "รายงานข้อมูลลูกค้า");
    EXPECT_EQ(m.pages[0].find("title")->font.pointSize, 18);
    EXPECT_EQ(m.textOf("dateCaption"), "วันที่");
    // The year is printed in the Buddhist era: 2026 + 543 = 2569.
    EXPECT_EQ(m.textOf("date"), "05/03/2569");
    const auto numbers = m.findAll("number");
    // Collected over both pages, so the numbering must run on from 1 to 12 and not start again on
    // the second page.
    ASSERT_EQ(numbers.size(), 12);
    EXPECT_EQ(numbers.front()->text, "1");
    EXPECT_EQ(numbers.back()->text, "12");
    // The second line is trimmed and joined to the first with no blank between them.
    EXPECT_EQ(m.textOf("address"), "12/3 ถนนสุขุมวิทแขวงคลองเตย");
    EXPECT_EQ(m.textOf("provinceZip"), "กรุงเทพฯ  10110");
    EXPECT_EQ(m.textOf("pageNumber", 1), "2");
    EXPECT_EQ(m.pages[1].find("pageCaption")->band, report::BandKind::PageFooter);
}

}  // namespace
