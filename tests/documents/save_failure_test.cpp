// A failed header or line save names its cause: the lock message only
// while another workstation holds the file.
#include "documents/lines_fixture.h"
#include "platform/db_failure.h"

#include <functional>
#include <vector>

namespace {

namespace DS = DocumentStore;

// SCOPED_TRACE prints the cause as a number: 0 is Lock, 1 ReadOnly, 2 DiskFull and 3 Deleted.
enum class Cause { Lock, ReadOnly, DiskFull, Deleted };

class SaveFailureTest : public LinesTest {
protected:
    // Brings the cause about for the window's connection; undoCause() ends it.
    void makeCause(Tmobile *w, Cause c, const char *deleteSql)
    {
        switch (c) {
        case Cause::Lock:
            other = openSecondConnection();
            // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row. The
            // connection stays in other because closing it would end the transaction and with it
            // the lock.
            other->exec("BEGIN IMMEDIATE");
            break;
        case Cause::ReadOnly:
            // query_only acts on this one connection: its writes fail with SQLite's read-only
            // error while reads go on.
            w->Database1.exec("PRAGMA query_only = ON");
            break;
        case Cause::DiskFull:
            // Fixes the file's limit at its present size, so a write that needs one more page
            // fails as on a full disk.
            w->Database1.exec(QStringLiteral("PRAGMA max_page_count = %1")
                                  .arg(w->Database1.scalar("PRAGMA page_count").toLongLong()));
            break;
        case Cause::Deleted:
            // The temporary connection commits the deletion by itself and is gone after this
            // statement, while the window still shows the row.
            openSecondConnection()->exec(QLatin1String(deleteSql));
            break;
        }
    }
    void undoCause(Tmobile *w)
    {
        // Called the same way for each cause; a step whose cause was not brought about has nothing
        // to undo. A deletion is not reversed.
        if (other)
            other->exec("ROLLBACK");
        other.reset();
        Db::setBusyTimeout(5000);
        w->Database1.exec("PRAGMA query_only = OFF");
        w->Database1.exec("PRAGMA max_page_count = 1073741823");
    }
    // For each case: the bill shown, the entry made, the cause brought
    // about, the save pressed and the cause ended; the one message shown
    // must be the case's, then check looks at the window.
    template <class Case>
    void expectEachCause(const std::vector<Case> &cases, const char *deleteSql, const std::function<void(Tmobile *)> &enter,
                         const std::function<void(Tmobile *)> &save, const std::function<void(Tmobile *, Cause)> &check)
    {
        for (const Case &c : cases) {
            SCOPED_TRACE(int(c.cause));
            // The window's connection waits this long for a lock.
            Db::setBusyTimeout(c.cause == Cause::Lock ? 50 : 5000);
            Tmobile *w = openBill();
            ASSERT_NE(w, nullptr);
            enter(w);
            makeCause(w, c.cause, deleteSql);
            prompts.clear();
            save(w);
            undoCause(w);
            // The list must hold this one text, so a general message shown next to the specific
            // one fails too.
            EXPECT_EQ(prompts.texts(), QStringList{c.text});
            check(w, c.cause);
            closeAllWindows();
        }
    }
    std::unique_ptr<Db> other;
};

const QString kBillNo = QString::fromLatin1(LinesTest::kBill);
const QString kLocked =
    QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
const QString kFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");

// Built at the call, so it names the database file that App holds at that time. 8 is SQLite's
// read-only code.
QString readOnlyText()
{
    return kFailed + '\n' + DbFailure::lastingCause(8, {}, App.DbFileName);
}
QString fullText()
{
    // 13 is SQLite's code for a full database or disk.
    return kFailed + '\n' + DbFailure::lastingCause(13, {}, App.DbFileName);
}

struct CauseCase {
    Cause cause;
    QString text;
};

TEST_F(SaveFailureTest, AFailedHeaderSaveNamesItsCause)
{
    storeLine(kBillNo, 1, 350);
    // Deleted has to come last: its rows are not put back, and the next openBill would find no
    // bill.
    const std::vector<CauseCase> cases{
        {Cause::Lock, kLocked},
        {Cause::ReadOnly, readOnlyText()},
        {Cause::DiskFull, fullText()},
        {Cause::Deleted, QStringLiteral("ไม่พบบิลนี้แล้ว อาจถูก USER อื่นลบไประหว่างนี้ จึงบันทึกไม่ได้...")},
    };
    // The remark entered below is 20000 Thai letters of three bytes each in UTF-8, 60000 bytes or
    // some 15 pages of 4096, so the DiskFull limit really stops the save.
    expectEachCause(
        cases, "DELETE FROM invoice",
        [](Tmobile *w) {
            w->SpeedButton4Click();
            w->refBox->setText("typed");
            // A long remark needs new pages of the file.
            w->remarkBox->setPlainText(QString(20000, QChar(u'ก')));
        },
        [](Tmobile *w) { w->Button88Click(); },
        [this](Tmobile *w, Cause cause) {
            EXPECT_EQ(w->DocMode, QStringLiteral("edit")) << "the entry stays with its typed values";
            EXPECT_EQ(w->refBox->text(), QStringLiteral("typed"));
            // After Deleted there is no stored header left to compare.
            if (cause != Cause::Deleted) {
                EXPECT_NE(billValue(kBillNo, "ref_order").toString(), QStringLiteral("typed"));
            }
        });
}

TEST_F(SaveFailureTest, AFailedLineSaveNamesItsCause)
{
    exec("INSERT INTO invoice1 (inv_no, pro_no, pro_name, pro_type, pro_qty, unit_price, discount, tax_rate, cut_stock, stk_post)"
         " VALUES (:no, 'S20', 'ค่าซักรีด', 2, 2, 40, 0, 0, '0', 1)",
         {{":no", kBillNo}});
    // There is no DiskFull case here: changing a quantity from 2 to 3 gives the file no reason to
    // grow.
    const std::vector<CauseCase> cases{
        {Cause::Lock, kLocked},
        {Cause::ReadOnly, readOnlyText()},
        {Cause::Deleted, QStringLiteral("ไม่พบรายการนี้แล้ว อาจถูก USER อื่นลบไประหว่างนี้ จึงบันทึกไม่ได้...")},
    };
    expectEachCause(
        cases, "DELETE FROM invoice1",
        [](Tmobile *w) {
            w->BitBtn3Click();
            ASSERT_EQ(w->LineMode, QStringLiteral("edit"));
            w->Edit5->setText("3");
        },
        [](Tmobile *w) { w->Button2Click(); },
        [this](Tmobile *w, Cause) {
            EXPECT_EQ(w->LineMode, QStringLiteral("edit")) << "the panel stays open with the line typed";
            EXPECT_EQ(w->Edit5->text(), QStringLiteral("3"));
            EXPECT_NE(value("SELECT pro_qty FROM invoice1").toDouble(), 3.0);
        });
}

TEST(SaveFailureTexts, OnlyAHeldFileGetsTheLockMessage)
{
    // An extended SQLite code keeps its primary code in the low byte: 261 is 256 + 5, so it counts
    // as busy. Codes 8, 13 and 19 get the failure text with the message on a second line.
    const struct {
        int code;
        const char *message;
        const char *text;
    } cases[] = {
        {5, "database is locked", "lock"},               // busy
        {6, "database table is locked", "lock"},         // locked
        {261, "database is locked", "lock"},             // an extended busy code
        {8, "ไฟล์อ่านอย่างเดียว", "failed\nไฟล์อ่านอย่างเดียว"},
        {13, "ดิสก์เต็ม", "failed\nดิสก์เต็ม"},
        {19, "UNIQUE constraint failed", "failed\nUNIQUE constraint failed"},
        {0, "", "failed"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DbFailure::saveFailure(c.code, QString::fromUtf8(c.message), "lock", "failed"), QString::fromUtf8(c.text))
            << c.code;
}

}  // namespace
