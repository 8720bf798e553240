#include "harness/recording_print_sink.h"
#include "menu_fixture.h"
#include "tenancy/ttable_status.h"

#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

const QString kFree = QStringLiteral("ว่าง");
const QString kTaken = QStringLiteral("ไม่ว่าง");

// Names sort otherwise than order numbers; 103 is excluded, 104 holds a
// flag no window writes but an older version may have left.
class BoardTest : public TenancyWindowTest {
protected:
    void SetUp() override
    {
        TenancyWindowTest::SetUp();
        exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use) VALUES"
             " (1, '101', 'ค ห้องหนึ่ง', '0'), (2, '102', 'ก ห้องสอง', '1'), (3, '103', 'ข ห้องสาม', '2'),"
             " (4, '104', 'ง ห้องสี่', '9'), (5, '105', 'จ ห้องห้า', '0')");
    }
    TTable_Status *board(const char *command) { return fromMenu<TTable_Status>(command); }
    // The board's rows as "code status".
    static QStringList rows(TTable_Status *w)
    {
        QStringList out;
        for (int r = 0; r < w->roomModel->rowCount(); ++r)
            out << w->roomModel->index(r, TTable_Status::ColCode).data().toString() + QLatin1Char(' ')
                       + w->roomModel->index(r, TTable_Status::ColStatus).data().toString();
        return out;
    }
    RecordingPrintSink sink;
};

TEST_F(BoardTest, EachCommandShowsItsRoomsAndNeverTheExcludedOnes)
{
    struct Case { const char *command, *caption, *video; int filter; QStringList rows; };
    const Case cases[] = {
        {"mmroom_no_use", "รายชื่อห้องพักว่าง...", "room_free.mp4", 0, {"101 " + kFree, "105 " + kFree}},
        {"mmroom_use", "รายชื่อห้องพักที่ไม่ว่าง...", "room_used.mp4", 1, {"102 " + kTaken}},
        {"mmroom_all", "รายชื่อห้องพักทั้งหมด...", "room_all.mp4", 2,
         {"102 " + kTaken, "101 " + kFree, "104 " + kTaken, "105 " + kFree}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        TTable_Status *w = board(c.command);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->tag(), c.filter);
        EXPECT_EQ(rows(w), c.rows);
        EXPECT_EQ(w->roomModel->headerData(TTable_Status::ColCode, Qt::Horizontal).toString(), "หมายเลข");
        EXPECT_EQ(w->roomModel->headerData(TTable_Status::ColName, Qt::Horizontal).toString(), "ชื่อห้องพัก");
        EXPECT_EQ(w->roomModel->headerData(TTable_Status::ColStatus, Qt::Horizontal).toString(), "สถานะห้องพัก");
        EXPECT_TRUE(w->DBGrid1->isColumnHidden(TTable_Status::ColIndex));
        EXPECT_TRUE(w->DBGrid1->isColumnHidden(TTable_Status::ColFlag));
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->pos(), QPoint(197, 5));
        w->Image1->click();
        EXPECT_EQ(shell.opened.last(), QStringLiteral("help_video/") + QLatin1String(c.video));
        closeAllWindows();
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(BoardTest, SortsByNameFirstAndByOrderNumberOnRequest)
{
    TTable_Status *w = board("mmroom_all");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->sortChoice->currentText(), "2 ชื่อห้องพัก");
    w->sortChoice->setCurrentIndex(TTable_Status::ByIndex);
    EXPECT_EQ(w->sortChoice->currentText(), "1 เลขที่ห้องพัก");
    EXPECT_EQ(rows(w), (QStringList{"101 " + kFree, "102 " + kTaken, "104 " + kTaken, "105 " + kFree}));
    // Automatic: the commands stay off after a change of the sort.
    EXPECT_FALSE(w->printButton->isEnabled());
    w->sortChoice->setCurrentIndex(TTable_Status::ByName);
    EXPECT_EQ(rows(w).first(), "102 " + kTaken);
}

TEST_F(BoardTest, TheTimerRunsOnlyWhileTheRefreshIsAutomatic)
{
    TTable_Status *w = board("mmroom_no_use");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Timer1->interval(), 3000);
    EXPECT_EQ(w->refreshChoice->currentText(), "อัตโนมัติ");
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_FALSE(w->printButton->isEnabled());
    EXPECT_FALSE(w->refreshButton->isEnabled());

    w->refreshChoice->setCurrentIndex(TTable_Status::Manual);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(w->printButton->isEnabled());
    EXPECT_TRUE(w->refreshButton->isEnabled());

    // Manual: the board shows the last rebuild until Refresh.
    exec("UPDATE accessory SET fg_use = '1' WHERE accessory_no = '101'");
    EXPECT_EQ(rows(w).size(), 2);
    w->sortChoice->setCurrentIndex(TTable_Status::ByIndex);
    EXPECT_TRUE(w->printButton->isEnabled()) << "a sort change keeps the manual commands";
    exec("UPDATE accessory SET fg_use = '0' WHERE accessory_no = '102'");
    clickButton(w, "Refresh");
    EXPECT_EQ(rows(w), (QStringList{"102 " + kFree, "105 " + kFree}));
    EXPECT_TRUE(w->refreshButton->isEnabled());

    w->refreshChoice->setCurrentIndex(TTable_Status::Automatic);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_FALSE(w->printButton->isEnabled());
    EXPECT_FALSE(w->refreshButton->isEnabled());
}

TEST_F(BoardTest, ARoomTakenOnAnotherWorkstationShowsAtTheNextTickWhereTheUserWas)
{
    exec("DELETE FROM accessory");
    db.exec("BEGIN");
    for (int i = 1; i <= 500; ++i)
        exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use) VALUES (:i, :no, :name, '0')",
             {{":i", i}, {":no", QString::number(1000 + i)}, {":name", QStringLiteral("ห้อง %1").arg(1000 + i)}});
    db.exec("COMMIT");

    TTable_Status *w = board("mmroom_all");
    ASSERT_NE(w, nullptr);
    w->resize(500, 300);
    ASSERT_EQ(w->roomModel->rowCount(), 500);
    w->DBGrid1->selectRow(299);
    ASSERT_EQ(w->currentRoom(), "1300");
    w->DBGrid1->verticalScrollBar()->setValue(250);
    const int scroll = w->DBGrid1->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);

    auto other = openSecondConnection();
    other->exec("UPDATE accessory SET fg_use = '1' WHERE accessory_no IN ('1300', '1400')");
    w->Timer1Timer();
    EXPECT_EQ(w->roomModel->index(299, TTable_Status::ColStatus).data().toString(), kTaken);
    EXPECT_EQ(w->roomModel->index(399, TTable_Status::ColStatus).data().toString(), kTaken);
    EXPECT_EQ(w->currentRoom(), "1300");
    EXPECT_EQ(w->DBGrid1->verticalScrollBar()->value(), scroll);
    EXPECT_EQ(w->roomModel->rowCount(), 500);
}

TEST_F(BoardTest, TwoBoardsPrintTheirOwnTitlesAndRows)
{
    TTable_Status *free = board("mmroom_no_use");
    TTable_Status *all = board("mmroom_all");
    ASSERT_TRUE(free && all);
    for (TTable_Status *w : {free, all})
        w->refreshChoice->setCurrentIndex(TTable_Status::Manual);
    clickButton(free, "พิมพ์");
    clickButton(all, "พิมพ์");
    ASSERT_EQ(sink.jobCount(), 2);
    EXPECT_EQ(sink.mode(0), report::PrintMode::PreviewModal);

    const report::PageModel &freePage = sink.model(0);
    EXPECT_EQ(freePage.textOf("title"), "ห้องพักว่าง");
    EXPECT_EQ(freePage.textOf("h_accessory_no"), "เลขที่ห้องพัก");
    EXPECT_EQ(freePage.textOf("h_accessory_name"), "ชื่อห้องพัก");
    EXPECT_EQ(freePage.textOf("h_status"), "สถานะห้องพัก");
    QStringList codes;
    for (const report::PageItem *i : freePage.findAll("accessory_no"))
        codes << i->text;
    EXPECT_EQ(codes, (QStringList{"101", "105"}));

    const report::PageModel &allPage = sink.model(1);
    EXPECT_EQ(allPage.textOf("title"), "ห้องพักทั้งหมด");
    QStringList statuses;
    for (const report::PageItem *i : allPage.findAll("status"))
        statuses << i->text;
    EXPECT_EQ(statuses, (QStringList{kTaken, kFree, kTaken, kFree}));
    EXPECT_FALSE(allPage.containsText("103"));
}

TEST_F(BoardTest, TheOccupiedBoardPrintsItsTitle)
{
    TTable_Status *w = board("mmroom_use");
    ASSERT_NE(w, nullptr);
    w->refreshChoice->setCurrentIndex(TTable_Status::Manual);
    clickButton(w, "พิมพ์");
    EXPECT_EQ(sink.lastModel().textOf("title"), "ห้องพักใช้งาน");
    EXPECT_EQ(sink.lastModel().textOf("accessory_name"), "ก ห้องสอง");
}

}  // namespace
