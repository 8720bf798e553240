/*
 * Drives the TrPro report window against a MariaDB server that belongs to this test program and is
 * filled from kSchema. A test opens the window from the menu, sets the period, presses the
 * window's buttons and compares rows, totals, messages and captured print jobs with figures worked
 * out from the inserted data. The server and its settings file are shared by the tests, so the
 * fixture writes the working settings before and after each one. The last test starts a second
 * server on the same port to see how a failed start is reported.
 */
#include "harness/mariadb_server.h"
#include "reports/mysql_report_settings.h"
#include "reports/report_totals.h"
#include "reports/reports_fixture.h"
#include "reports/trpro.h"

#include <QFile>
#include <QRadioButton>
#include <QSqlQuery>

namespace {

// The five tables in lower case as the report reads them, with purchases
// and sales around January 2567 (a kind 3 purchase without VAT, a kind 4
// one, a kind 5 order left out, a sale of a product without VAT, a sale on
// each side of a year end, and a February return with a negative amount).
const QStringList kSchema{
    "CREATE TABLE product (pro_no VARCHAR(15), pro_name VARCHAR(50), last_buy VARCHAR(10), last_sale VARCHAR(10),"
    " tax_rate DOUBLE)",
    "CREATE TABLE order0 (inv_no VARCHAR(11), inv_date VARCHAR(10))",
    "CREATE TABLE order1 (`auto` INT AUTO_INCREMENT PRIMARY KEY, inv_no VARCHAR(11), pro_no VARCHAR(15),"
    " pro_qty DOUBLE, price DOUBLE, tax_rate DOUBLE, stk_post INT)",
    "CREATE TABLE invoice (inv_no VARCHAR(11), inv_date VARCHAR(10))",
    "CREATE TABLE invoice1 (`auto` INT AUTO_INCREMENT PRIMARY KEY, inv_no VARCHAR(11), pro_no VARCHAR(15),"
    " pro_qty DOUBLE, price DOUBLE, tax_rate DOUBLE, stk_post INT)",
    "INSERT INTO product VALUES ('P1', 'ปากกา', '05/01/2567', '31/12/2566', 7), ('P2', 'สมุด', '20/01/2567', '', 7),"
    " ('P3', 'ยางลบ', '', '15/01/2567', 0)",
    "INSERT INTO order0 VALUES ('BUY03000001', '05/01/2567'), ('BUY04000001', '20/01/2567'),"
    " ('BUY04000002', '31/12/2566'), ('BUY05000001', '10/01/2567'), ('BUY03000004', '01/02/2567')",
    "INSERT INTO order1 (inv_no, pro_no, pro_qty, price, tax_rate, stk_post) VALUES"
    " ('BUY03000001', 'P1', 2, 100, 0, 2), ('BUY03000001', 'P3', 5, 25, 0, 0), ('BUY04000001', 'P2', 5, 100, 0, 2),"
    " ('BUY04000002', 'P1', 1, 10, 7, 2), ('BUY05000001', 'P1', 9, 900, 7, 0), ('BUY03000004', 'P3', -1, -500, 0, 2)",
    "INSERT INTO invoice VALUES ('INV02000001', '15/01/2567'), ('INV01000001', '31/12/2566'),"
    " ('INV01000002', '01/01/2567')",
    "INSERT INTO invoice1 (inv_no, pro_no, pro_qty, price, tax_rate, stk_post) VALUES"
    " ('INV02000001', 'P3', 3, 30, 0, 1), ('INV01000001', 'P1', 1, 50, 0, 1), ('INV01000002', 'P2', 2, 40, 0, 1)",
};

// Registering from a static initialiser gets the environment in before the tests run, and kSchema,
// defined above in the same file, is ready by then. GoogleTest owns the object, so nothing here
// may delete it. The cast brings back the derived type that the call returns as a plain
// Environment.
const MariaDbServer *const server = static_cast<MariaDbServer *>(
    testing::AddGlobalTestEnvironment(new MariaDbServer(kSchema)));

// Wraps the window's state in short string lists, so that a test can compare order, filter and
// totals in one line each.
class TrProTest : public ReportsTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and taken down last; the settings are written while it
        // is in place.
        ReportsTest::SetUp();
        server->writeSettings(server->values());
    }
    void TearDown() override
    {
        // Tests may leave broken settings behind, such as a wrong password; the working ones are
        // put back for whatever runs next.
        server->writeSettings(server->values());
        ReportsTest::TearDown();
    }
    TrPro *open() { return fromMenu<TrPro>("N39"); }
    // Reads the model the grid shows, in its present order and with its filter applied, as
    // "invoice product".
    static QStringList rows(const TrPro *w)
    {
        QStringList out;
        for (int r = 0; r < w->Rows->rowCount(); ++r) {
            const TrProRow &row = w->Rows->row(r);
            out << row.invNo + " " + row.proNo;
        }
        return out;
    }
    // The three figures are quantity, VAT, and amount with VAT.
    static QStringList totals(const TrPro *w)
    {
        return {w->Totals->text(0), w->Totals->text(1), w->Totals->text(2)};
    }
    // Searches the collected messages for the server's password, which must not reach the user.
    bool passwordShown() const
    {
        for (const QString &t : prompts.texts())
            if (t.contains(server->password()))
                return true;
        return false;
    }
};

TEST_F(TrProTest, OpensOnTheCurrentMonthWithTheReportsOff)
{
    TrPro *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "รายงานขาย  ");
    EXPECT_EQ(w->Picker1->date(), QDate(2024, 1, 1));
    EXPECT_EQ(w->Picker2->date(), QDate(2024, 1, 31));
    // Index 0 of group1 is purchases, index 1 of RadioGroup2 is the filter switched off, and index
    // 0 of RadioGroup3 sorts by date.
    EXPECT_EQ(w->group1->index(), 0);
    EXPECT_EQ(w->RadioGroup2->index(), 1);
    EXPECT_EQ(w->RadioGroup3->index(), 0);
    EXPECT_FALSE(w->SpeedButton4->isEnabled());
    EXPECT_FALSE(w->SpeedButton3->isEnabled());
    EXPECT_FALSE(w->SpeedButton5->isEnabled());
    EXPECT_EQ(w->Rows->rowCount(), 0);
    // Closing the start date's calendar, or a double click, ends the period
    // with the start date's month.
    w->Picker1->setDate(QDate(2024, 2, 5));
    // The signal is sent by hand, so no calendar has to pop up. February 2024 checks a leap year:
    // the period ends on the 29th.
    emit w->Picker1->calendarClosed();
    EXPECT_EQ(w->Picker2->date(), QDate(2024, 2, 29));
    w->Picker1->setDate(QDate(2023, 12, 5));
    emit w->Picker1->doubleClicked();
    EXPECT_EQ(w->Picker2->date(), QDate(2023, 12, 31));
}

TEST_F(TrProTest, PurchasesOfThePeriodWithTheirSevenPercent)
{
    TrPro *w = open();
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    // Newest first; the order of kind 5 and the other months left out.
    EXPECT_EQ(rows(w), (QStringList{"BUY04000001 P2", "BUY03000001 P1", "BUY03000001 P3"}));
    // Kind 4: 100 + 7; kind 3: 100 and 25 without VAT.
    EXPECT_EQ(totals(w), (QStringList{"12.00", "7.00", "232.00"}));
    EXPECT_EQ(w->windowTitle(), "รายงาน  สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด  ");
    EXPECT_EQ(w->Edit1->text(), "P2");
    EXPECT_TRUE(w->SpeedButton4->isEnabled());
    EXPECT_FALSE(w->SpeedButton3->isEnabled());
    EXPECT_EQ(w->loaded().front().lastBuy, "20/01/2567");
    // MariaDB by default reads || as a logical OR, not as joining strings, so a query using it to
    // build text would give wrong values without an error.
    EXPECT_FALSE(w->queryText().contains("||"));
    // Over a compressed connection.
    QSqlQuery status(w->connection());
    ASSERT_TRUE(status.exec("SHOW SESSION STATUS LIKE 'Compression'"));
    ASSERT_TRUE(status.next());
    EXPECT_EQ(status.value(1).toString(), "ON");
}

TEST_F(TrProTest, SalesAcrossAYearEndAndASaleWithoutVatOnItsProduct)
{
    TrPro *w = open();
    ASSERT_NE(w, nullptr);
    period(w->Picker1, w->Picker2, QDate(2023, 12, 31), QDate(2024, 1, 15));
    clickButton(w, "ประมวลผล");
    // Switching to sales fills the list by itself; the button is not pressed again.
    w->group1->item(1)->click();
    EXPECT_EQ(w->windowTitle(), "รายงานขาย  สินค้าที่ขาย");
    // Dates are stored as day/month/year text. Compared as plain text, 31/12/2566 would come
    // before 15/01/2567; the expected order is the one of the calendar.
    EXPECT_EQ(rows(w), (QStringList{"INV02000001 P3", "INV01000002 P2", "INV01000001 P1"}));
    // Kind 2 adds 7 percent though its product carries none: 32.10 and 2.10.
    EXPECT_EQ(totals(w), (QStringList{"6.00", "2.10", "122.10"}));
}

TEST_F(TrProTest, EachSortIsDescending)
{
    TrPro *w = open();
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    // Index 1 sorts by product number. It also puts back the title the window opens with and
    // enables SpeedButton3 and SpeedButton5.
    w->RadioGroup3->item(1)->click();
    EXPECT_EQ(rows(w), (QStringList{"BUY03000001 P3", "BUY04000001 P2", "BUY03000001 P1"}));
    EXPECT_EQ(w->windowTitle(), "รายงานขาย  ");
    EXPECT_TRUE(w->SpeedButton3->isEnabled());
    EXPECT_TRUE(w->SpeedButton5->isEnabled());
    w->RadioGroup3->item(2)->click();
    // ยางลบ, สมุด, ปากกา in descending code-point order.
    EXPECT_EQ(rows(w), (QStringList{"BUY04000001 P2", "BUY03000001 P3", "BUY03000001 P1"}));
    w->RadioGroup3->item(0)->click();
    EXPECT_EQ(rows(w), (QStringList{"BUY04000001 P2", "BUY03000001 P1", "BUY03000001 P3"}));
    EXPECT_FALSE(w->SpeedButton3->isEnabled());
    EXPECT_EQ(totals(w), (QStringList{"12.00", "7.00", "232.00"}));
}

TEST_F(TrProTest, ACellFiltersTheRowsAndTheTotalsFollow)
{
    TrPro *w = open();
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    // "กรอง" before any cell was clicked goes back to "ไม่กรอง".
    w->RadioGroup2->item(0)->click();
    EXPECT_EQ(w->RadioGroup2->index(), 1);
    EXPECT_EQ(w->Rows->rowCount(), 3);

    // A click on a cell takes its column as the criterion and its value as the text, and turns the
    // filter on. P2 and P3 both have quantity 5, so the totals are 10, 7 and 107 + 25 = 132.
    w->DBGrid4CellClick(w->Rows->index(0, 4));   // quantity 5
    EXPECT_EQ(w->Label11->text(), "จำนวน =");
    EXPECT_EQ(w->Edit1->text(), "5");
    EXPECT_EQ(w->RadioGroup2->index(), 0);
    EXPECT_EQ(rows(w), (QStringList{"BUY04000001 P2", "BUY03000001 P3"}));
    EXPECT_EQ(totals(w), (QStringList{"10.00", "7.00", "132.00"}));
    EXPECT_TRUE(w->SpeedButton3->isEnabled());

    w->RadioGroup2->item(1)->click();
    EXPECT_EQ(w->Rows->rowCount(), 3);
    EXPECT_FALSE(w->SpeedButton3->isEnabled());
    EXPECT_EQ(totals(w), (QStringList{"12.00", "7.00", "232.00"}));

    // Row 1 is P1 only because the filter was taken off just before, which brought back the order
    // P2, P1, P3.
    w->DBGrid4CellClick(w->Rows->index(1, 1));   // the name ปากกา
    EXPECT_EQ(w->Label11->text(), "ชื่อสินค้า =");
    EXPECT_EQ(rows(w), QStringList{"BUY03000001 P1"});
    EXPECT_EQ(totals(w), (QStringList{"2.00", "0.00", "100.00"}));

    // Leaving the switch with it off shows every row but keeps the two
    // reports as they were.
    w->RadioGroup2->setIndex(1);
    w->RadioGroup2Exit();
    EXPECT_EQ(w->Rows->rowCount(), 3);
    EXPECT_TRUE(w->SpeedButton3->isEnabled());
    EXPECT_EQ(totals(w), (QStringList{"12.00", "7.00", "232.00"}));

    // An empty value box turns the filter off.
    w->Edit1->clear();
    w->RadioGroup2->item(0)->click();
    EXPECT_EQ(w->RadioGroup2->index(), 1);
    EXPECT_EQ(w->Rows->rowCount(), 3);
}

TEST_F(TrProTest, TheThreeLayoutsPrintANegativeTotalWithItsSign)
{
    TrPro *w = open();
    ASSERT_NE(w, nullptr);
    // February holds a single purchase line, P3 with quantity -1 and price -500, so each total is
    // that line's own figure.
    period(w->Picker1, w->Picker2, QDate(2024, 2, 1), QDate(2024, 2, 29));
    clickButton(w, "ประมวลผล");
    EXPECT_EQ(totals(w), (QStringList{"-1.00", "0.00", "-500.00"}));
    // The sort by product enables the report buttons, which are off in the date order without a
    // filter.
    w->RadioGroup3->item(1)->click();
    clickButton(w, " รายงาน 1");
    clickButton(w, "รายงาน 2");
    clickButton(w, "สรุป");
    ASSERT_EQ(sink.jobCount(), 3);
    // Jobs are numbered in the order of the clicks: 0 is the list, 1 the list grouped by product,
    // 2 the summary, which has no invoice lines.
    const report::PageModel &list = sink.model(0);
    EXPECT_EQ(list.textOf("title"), "รายงาน ");
    EXPECT_EQ(list.textOf("subtitle"), "สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด ระหว่างวันที่ 01/02/2567 ถึงวันที่ 29/02/2567");
    EXPECT_EQ(list.textOf("inv_no"), "BUY03000004");
    EXPECT_EQ(list.textOf("price"), "-500.00");
    EXPECT_EQ(list.textOf("sum_amount"), "-500.00");
    EXPECT_EQ(list.textOf("c_sum_amount"), "รวมเงิน");
    EXPECT_EQ(list.textOf("sum_vat"), "");   // 0 stays empty
    EXPECT_EQ(list.textOf("footerNote"), "สถานะ  0:ยังไม่ดำเนินการ  1:รับเงินแล้ว  2:รอเรียกเก็บ");
    const report::PageModel &grouped = sink.model(1);
    EXPECT_EQ(grouped.textOf("subtitle"), "สินค้าที่ซื้อ ระหว่างวันที่ 01/02/2567 ถึงวันที่ 29/02/2567");
    EXPECT_EQ(grouped.textOf("g_name_caption"), "** ชื่อสินค้า");
    EXPECT_EQ(grouped.textOf("g_pro_name"), "ยางลบ");
    EXPECT_EQ(grouped.textOf("inv_no"), "BUY03000004");
    EXPECT_EQ(grouped.textOf("c_sum_amount"), "รวมเป็นเงินทั้งสิ้น");
    EXPECT_EQ(grouped.textOf("sum_amount"), "-500.00");
    const report::PageModel &summary = sink.model(2);
    EXPECT_EQ(summary.textOf("g_pro_no"), "P3");
    EXPECT_TRUE(summary.findAll("inv_no").isEmpty());
    EXPECT_TRUE(summary.findAll("h_inv_no").isEmpty());
    EXPECT_TRUE(summary.findAll("footerNote").isEmpty());
    EXPECT_EQ(summary.textOf("sum_amount"), "-500.00");
}

TEST_F(TrProTest, ConnectionFailuresGiveTheirMessageAndAnEmptyList)
{
    struct Case {
        const char *name;
        QVariantMap settings;
        QString expected;   // a part of the message
    };
    QVariantMap noUser = server->values();
    // Two values are taken out, so the message has to name both and not stop at the first.
    noUser.remove("user");
    noUser.remove("schema");
    QVariantMap badPort = server->values();
    badPort["port"] = "abc";
    QVariantMap wrongPassword = server->values();
    // The wrong password contains the right one, so passwordShown() would notice a message quoting
    // either.
    wrongPassword["password"] = "not-" + server->password();
    QVariantMap nobody = server->values();
    // Nothing is expected to listen on port 1, so the connection is refused and the message must
    // name the host.
    nobody["port"] = "1";
    const Case cases[] = {
        {"missing", noUser, "ไม่มีค่า user, schema"},
        {"port abc", badPort, "port ต้องเป็นเลขจำนวนเต็ม 1 ถึง 65535"},
        {"wrong password", wrongPassword, "Access denied"},
        {"nothing listens", nobody, "127.0.0.1"},
    };
    for (const Case &c : cases) {
        // Settings are written and old messages cleared before the window opens, so the single
        // message counted below belongs to this case. Closing the windows at the end lets the next
        // case start with a new one.
        server->writeSettings(c.settings);
        prompts.clear();
        TrPro *w = open();
        ASSERT_NE(w, nullptr);
        clickButton(w, "ประมวลผล");
        ASSERT_EQ(prompts.texts().size(), 1) << c.name;
        EXPECT_TRUE(prompts.texts().first().contains(c.expected)) << c.name << ": " << prompts.texts().first().toStdString();
        EXPECT_EQ(w->Rows->rowCount(), 0) << c.name;
        EXPECT_EQ(totals(w), (QStringList{"0.00", "0.00", "0.00"})) << c.name;
        EXPECT_FALSE(passwordShown()) << c.name;
        closeAllWindows();
    }
}

TEST_F(TrProTest, ASettingsFileOthersMayReadIsRefused)
{
    const QString path = MySqlReportSettings::filePath();
    // Qt reports the rights of the current user beside those of the owner. The user bits are
    // masked out, so that what remains must be exactly read and write for the owner.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    TrPro *w = open();
    ASSERT_NE(w, nullptr);
    clickButton(w, "ประมวลผล");
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().contains("ต้องอ่านได้เฉพาะเจ้าของเท่านั้น"));
    EXPECT_EQ(w->Rows->rowCount(), 0);
}

}  // namespace

namespace {

// A server that cannot take its port ends at once, and its log says why.
TEST(MariaDbServerTest, AFailedStartGivesTheReasonFromTheServerLog)
{
    MariaDbServer second({});
    // Takes the port the shared server already holds, so the second one cannot bind it.
    second.usePort(server->port());
    QString reason;
    EXPECT_FALSE(second.start(&reason));
    EXPECT_TRUE(reason.startsWith("mariadbd ended; log: ")) << reason.toStdString();
    // Two wordings are accepted because the bind failure may be logged in either form.
    EXPECT_TRUE(reason.contains("Address already in use") || reason.contains("Bind on TCP/IP port"))
        << reason.toStdString();
    // This server was not handed to GoogleTest, so its TearDown has to be called here.
    second.TearDown();
    // The test program's own server still answers through the settings.
    EXPECT_EQ(MySqlReportSettings::filePath(), server->configFolder() + "/roomvarn/mysql_report.ini");
}

}  // namespace
