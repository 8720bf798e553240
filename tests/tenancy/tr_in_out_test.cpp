/*
 * Exercises the gate log window over a small set of stored passes: listing by date range and
 * direction, the printed report and the CSV export. The window is opened from the menu,
 * ListPasses() fills passModel from in_out, and the report and the export then work from the rows
 * listed. The direction buttons change the column titles at once, but the rows and the export's
 * direction change only with the next ListPasses(). Prompts and print jobs are recorded, and
 * exported files are read back from the data folder.
 */
#include "harness/recording_print_sink.h"
#include "harness/unwritable_folder.h"
#include "menu_fixture.h"
#include "platform/clock.h"
#include "platform/thai_date_edit.h"
#include "tenancy/tr_in_out.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>

namespace {

const QString kExportedIn = QStringLiteral("Export ข้อมูล TO : Report_In.csv เรียบร้อยแล้ว...");
const QString kExportedOut = QStringLiteral("Export ข้อมูล TO : Report_Out.csv เรียบร้อยแล้ว...");

// Passes around 10 January 2024 (today), stored as the gate stores them;
// the last one was logged after the others with an earlier moment.
class GateLogTest : public TenancyWindowTest {
protected:
    void SetUp() override
    {
        TenancyWindowTest::SetUp();
        // Must be fixed before a window opens: the pickers start on this date, and the report
        // prints 15:45:00 as its time.
        Clock::setFixed(QDateTime(QDate(2024, 1, 10), QTime(15, 45, 0)));
        // The moments sit on the edges of the day. 00:00:00 and 23:59:30 on the 10th belong to it,
        // while 23:59:59 on the 9th and 00:00:00 on the 11th fall just outside. The quotation
        // marks in one name and the empty room in the last row give the report and the export
        // something awkward to carry.
        passIn("0000042", "สมชาย ใจดี", "306", "2024-01-10T00:00:00");
        passIn("0000050", "ชื่อมี \"คำพูด\" ยาว", "205", "2024-01-10T23:59:30");
        passIn("0000052", "พรุ่งนี้", "207", "2024-01-11T00:00:00");
        passIn("0000053", "เมื่อวาน", "208", "2024-01-09T23:59:59");
        passOut("0000042", "สมชาย ใจดี", "306", "2024-01-10T12:00:05");
        passIn("0000051", "นางสาว ทดสอบ", "", "2024-01-10T06:00:00");
    }
    void passIn(const char *code, const char *name, const char *room, const char *moment)
    {
        // Fills time_in and leaves time_out NULL, as an entry does. The values are bound, so names
        // with quotation marks go in unchanged.
        exec("INSERT INTO in_out (gate_id, access_no, cust_no, cust_name, room_no, time_in, fg_in_out, status)"
             " VALUES ('1', '', :c, :n, :r, :t, '1', '1')",
             {{":c", QString::fromUtf8(code)}, {":n", QString::fromUtf8(name)}, {":r", QString::fromUtf8(room)},
              {":t", QString::fromUtf8(moment)}});
    }
    void passOut(const char *code, const char *name, const char *room, const char *moment)
    {
        // The counterpart fills time_out and leaves time_in NULL, with fg_in_out 0. The status
        // column is 1 here as well, so it cannot tell the directions apart.
        exec("INSERT INTO in_out (gate_id, access_no, cust_no, cust_name, room_no, time_out, fg_in_out, status)"
             " VALUES ('1', '', :c, :n, :r, :t, '0', '1')",
             {{":c", QString::fromUtf8(code)}, {":n", QString::fromUtf8(name)}, {":r", QString::fromUtf8(room)},
              {":t", QString::fromUtf8(moment)}});
    }
    Tr_in_out *open() { return fromMenu<Tr_in_out>("mmrep_gate"); }
    static QStringList listed(Tr_in_out *w, int column = GatePassModel::ColCode)
    {
        // Reads the model and not the grid, so it also works for columns the grid hides, and it
        // keeps the model's row order.
        QStringList out;
        for (int r = 0; r < w->passModel->rowCount(); ++r)
            out << w->passModel->index(r, column).data().toString();
        return out;
    }
    static QString title(Tr_in_out *w, int column)
    {
        return w->DBGrid1->model()->headerData(column, Qt::Horizontal).toString();
    }
    static QByteArray fixture(const char *name)
    {
        QFile f(QStringLiteral(TENANCY_FIXTURES "/") + QLatin1String(name));
        // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. If
        // the file cannot be opened, the failure is recorded and an empty array comes back.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    }
    RecordingPrintSink sink;
};

TEST_F(GateLogTest, OpensOnTodayWithPassesInAndNothingToReport)
{
    Tr_in_out *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "  รายงานการผ่านเข้า - ออก");
    EXPECT_EQ(w->Picker1->date(), QDate(2024, 1, 10));
    EXPECT_EQ(w->Picker2->date(), QDate(2024, 1, 10));
    EXPECT_EQ(w->rangeBegin(), QDateTime(QDate(2024, 1, 10), QTime(0, 0, 0)));
    // The stored moments have whole seconds, so 23:59:59 takes in the last one of the day and
    // leaves out the next midnight.
    EXPECT_EQ(w->rangeEnd(), QDateTime(QDate(2024, 1, 10), QTime(23, 59, 59)));
    EXPECT_TRUE(w->inButton->isChecked());
    // Nothing has been listed yet, so there is nothing to report or export; a listing with rows
    // reverses these two states.
    EXPECT_TRUE(w->SpeedButton4->isHidden());
    EXPECT_FALSE(w->SpeedButton8->isEnabled());
    EXPECT_TRUE(w->Panel3->isHidden());
    EXPECT_EQ(title(w, GatePassModel::ColDate), "วันที่เข้า");
    EXPECT_EQ(title(w, GatePassModel::ColTime), "เวลาเข้า");
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(GatePassModel::ColGate));
    EXPECT_EQ(w->DBGrid1->columnWidth(GatePassModel::ColDate), 91);
    auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pos(), QPoint(1, 1));
}

TEST_F(GateLogTest, ListsTheWholeDaysOfTheRangeInTheOrderTheyWereLogged)
{
    Tr_in_out *w = open();
    ASSERT_NE(w, nullptr);
    clickButton(w, "&ประมวลผล");
    EXPECT_EQ(listed(w), (QStringList{"0000042", "0000050", "0000051"}));
    // Years are shown in the Buddhist era: 2024 + 543 = 2567.
    EXPECT_EQ(listed(w, GatePassModel::ColDate), (QStringList{"10/01/2567", "10/01/2567", "10/01/2567"}));
    // 06:00:00 comes after 23:59:30 because that pass was logged last; sorting by time would put
    // it second.
    EXPECT_EQ(listed(w, GatePassModel::ColTime), (QStringList{"00:00:00", "23:59:30", "06:00:00"}));
    EXPECT_EQ(listed(w, GatePassModel::ColStatus), (QStringList{"1", "1", "1"}));
    EXPECT_FALSE(w->SpeedButton4->isHidden());
    EXPECT_TRUE(w->SpeedButton8->isEnabled());

    w->Picker2->setDate(QDate(2024, 1, 11));
    w->ListPasses();
    // With the 11th included, 0000052 comes in ahead of 0000051, again in the order of logging.
    EXPECT_EQ(listed(w), (QStringList{"0000042", "0000050", "0000052", "0000051"}));

    // Passes out, dated by their time out.
    w->outButton->click();
    w->ListPasses();
    // The range still covers the 10th and the 11th, but only one exit falls into it.
    EXPECT_EQ(listed(w), QStringList{"0000042"});
    EXPECT_EQ(listed(w, GatePassModel::ColTime), QStringList{"12:00:05"});
    // The column shows fg_in_out. The status field of this row is 1, so a model reading that field
    // would fail here.
    EXPECT_EQ(listed(w, GatePassModel::ColStatus), QStringList{"0"});

    // A day without passes.
    w->Picker1->setDate(QDate(2024, 2, 1));
    w->Picker2->setDate(QDate(2024, 2, 1));
    w->ListPasses();
    EXPECT_EQ(w->passModel->rowCount(), 0);
    // An empty result must bring back the state of a newly opened window, not keep the buttons of
    // the previous listing.
    EXPECT_TRUE(w->SpeedButton4->isHidden());
    EXPECT_FALSE(w->SpeedButton8->isEnabled());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(GateLogTest, ADirectionChangeRetitlesTheColumnsAndKeepsTheRows)
{
    Tr_in_out *w = open();
    ASSERT_NE(w, nullptr);
    w->ListPasses();
    w->outButton->click();
    EXPECT_EQ(title(w, GatePassModel::ColDate), "วันที่ออก");
    EXPECT_EQ(title(w, GatePassModel::ColTime), "เวลาออก");
    // The rows are still the three entries; a fresh listing of exits would hold 0000042 alone.
    EXPECT_EQ(listed(w), (QStringList{"0000042", "0000050", "0000051"}));
    w->inButton->click();
    EXPECT_EQ(title(w, GatePassModel::ColDate), "วันที่เข้า");
}

TEST_F(GateLogTest, TheReportShowsTheRowsAndTheirCount)
{
    Tr_in_out *w = open();
    ASSERT_NE(w, nullptr);
    w->ListPasses();
    clickButton(w, "รายงาน");
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.model(0);
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.textOf("title"), "รายงานการผ่านเข้า");
    EXPECT_EQ(sink.jobTitles(), QStringList{"รายงานการผ่านเข้า"}) << "the job is named after the report";
    // The suggested PDF name is the job title with .pdf added.
    EXPECT_EQ(sink.pdfFileNames(), QStringList{"รายงานการผ่านเข้า.pdf"});
    // The moment comes from the fixed clock, with the year again in the Buddhist era.
    EXPECT_EQ(m.textOf("printed"), "10/01/2567 15:45:00");
    EXPECT_EQ(m.textOf("pageCaption"), "หน้า");
    EXPECT_EQ(m.textOf("page"), "1");
    EXPECT_EQ(m.textOf("h_room_no"), "เลขห้อง");
    EXPECT_EQ(m.textOf("h_mdate"), "วันที่เข้า");
    EXPECT_EQ(m.textOf("h_mtime_out"), "เวลาเข้า");
    EXPECT_EQ(m.textOf("h_fg_in_out"), "สถานะ");
    QStringList names;
    for (const report::PageItem *i : m.findAll("cust_name"))
        names << i->text;
    // Names appear as stored and in the listed order, without the quoting that a CSV file needs.
    EXPECT_EQ(names, (QStringList{"สมชาย ใจดี", "ชื่อมี \"คำพูด\" ยาว", "นางสาว ทดสอบ"}));
    EXPECT_EQ(m.textOf("countCaption"), "รวมจำนวน");
    EXPECT_EQ(m.textOf("count"), "3");

    // After a change of direction the report takes the new titles.
    w->outButton->click();
    clickButton(w, "รายงาน");
    EXPECT_EQ(sink.lastModel().textOf("h_mdate"), "วันที่ออก");
    EXPECT_EQ(sink.lastModel().textOf("h_mtime_out"), "เวลาออก");
}

TEST_F(GateLogTest, TheExportIsTheFixtureByteForByte)
{
    Tr_in_out *w = open();
    ASSERT_NE(w, nullptr);
    w->ListPasses();
    clickButton(w, "Export");
    EXPECT_EQ(prompts.texts(), QStringList{kExportedIn});
    // Comparing raw bytes also pins down the encoding, the quoting and the line ends, which a
    // comparison of decoded text could miss.
    EXPECT_EQ(readDataFile("Report_In.csv"), fixture("Report_In.csv"));

    w->outButton->click();
    // Needed before the export: without a new listing it would still write the entries to
    // Report_In.csv.
    w->ListPasses();
    clickButton(w, "Export");
    EXPECT_EQ(prompts.lastText(), kExportedOut);
    const QByteArray out = readDataFile("Report_Out.csv");
    EXPECT_TRUE(out.startsWith("<Tolve Brackwel 3.0>\r\nReport_Out ..\r\n\r\n")) << out.left(60).toStdString();
    // The last field is followed by a blank and a line break, and then by two lines that hold one
    // blank each.
    EXPECT_TRUE(out.contains("\"12:00:05\",\"0\" \r\n \r\n \r\n"));
}

TEST_F(GateLogTest, AnExportAfterADirectionChangeKeepsTheListedDirection)
{
    Tr_in_out *w = open();
    ASSERT_NE(w, nullptr);
    w->ListPasses();
    w->outButton->click();
    clickButton(w, "Export");
    // The file name and the prompt follow the direction in force at the last ListPasses(), not the
    // button now pressed, so that the name fits the rows inside.
    EXPECT_EQ(prompts.texts(), QStringList{kExportedIn});
    EXPECT_EQ(readDataFile("Report_In.csv"), fixture("Report_In.csv"));
    EXPECT_FALSE(QFile::exists(dataFile("Report_Out.csv")));
}

TEST_F(GateLogTest, ASecondExportReplacesTheFirst)
{
    Tr_in_out *w = open();
    ASSERT_NE(w, nullptr);
    // The first export holds four rows and the second three. Writing the shorter one over the
    // longer without cutting it off would leave old bytes at the end, and the comparison with the
    // fixture would show them.
    w->Picker2->setDate(QDate(2024, 1, 11));
    w->ListPasses();
    clickButton(w, "Export");
    const QByteArray first = readDataFile("Report_In.csv");
    ASSERT_TRUE(first.contains("0000052"));

    w->Picker2->setDate(QDate(2024, 1, 10));
    w->ListPasses();
    clickButton(w, "Export");
    EXPECT_EQ(readDataFile("Report_In.csv"), fixture("Report_In.csv"));
    // The pattern also catches a temporary or backup copy left beside the export.
    EXPECT_EQ(QDir(dataFolder()).entryList({"Report_In*"}, QDir::Files), QStringList{"Report_In.csv"});
}

TEST_F(GateLogTest, AnUnwritableDataFolderKeepsTheOldFileAndSaysWhy)
{
    writeDataFile("Report_In.csv", "old export\r\n");
    Tr_in_out *w = open();
    ASSERT_NE(w, nullptr);
    w->ListPasses();
    {
        // The block keeps the folder locked for the export alone, so the window opens and lists
        // under normal conditions. If the lock did not take hold, the export could succeed, so
        // ok() stops the test first.
        UnwritableFolder locked(dataFolder());
        ASSERT_TRUE(locked.ok());
        clickButton(w, "Export");
    }
    ASSERT_EQ(prompts.texts().size(), 1);
    // The wording of the failure is left open; it only has to be something other than the success
    // message, and not empty.
    EXPECT_NE(prompts.lastText(), kExportedIn);
    EXPECT_FALSE(prompts.lastText().isEmpty());
    // The old content must be intact to the byte, so a failed export may not empty or cut the file
    // before it gives up.
    EXPECT_EQ(readDataFile("Report_In.csv"), QByteArray("old export\r\n"));
}

}  // namespace
