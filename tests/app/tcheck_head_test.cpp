/*
 * Checks the window that shows the document counters of the que table and rebuilds them from the
 * stored documents. The tests put documents, counters and prefixes into the database, open the
 * window, press its buttons, and compare both the boxes and the table. Prefix settings must be in
 * place before the window opens, because it keeps those it read then.
 */
#include "app/tcheck_head.h"
#include "harness/window_test.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

class CheckHeadTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Prefixes 5 and 7 are set to values that the rebuild is expected to ignore: kinds 5 and 7
        // still count TORD and TQUO documents.
        setSettings({{"PREFIX1", "ABCD"}, {"PREFIX2", "EFGH"}, {"PREFIX3", "IJKL"}, {"PREFIX4", "MNOP"},
                     {"PREFIX5", "ZZZZ"}, {"PREFIX7", "YYYY"}});
    }
    // Kinds count from 1, the boxes from 0.
    QString box(Tcheck_head *w, int kind) { return w->counterBoxes[size_t(kind - 1)]->text(); }
};

TEST_F(CheckHeadTest, ShowsTheStoredCountersReadOnly)
{
    exec("UPDATE que SET QUE_INV_N = 'ABCD1000007', QUE_QUO_V = 'TQUO8000002'");
    auto *w = openWindow<Tcheck_head>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" กำหนดเลขใบสำคัญ"));
    EXPECT_EQ(box(w, 1), QStringLiteral("ABCD1000007"));
    EXPECT_EQ(box(w, 8), QStringLiteral("TQUO8000002"));
    EXPECT_EQ(box(w, 3), QString());
    for (QLineEdit *b : w->counterBoxes)
        EXPECT_TRUE(b->isReadOnly());
}

TEST_F(CheckHeadTest, RebuildUsesThePrefixesReadAtActivation)
{
    // The highest number with the prefix wins, here 1000010. QRST1000050 is higher but would count
    // only under the prefix set later.
    exec("INSERT INTO invoice (inv_no) VALUES ('ABCD1000009'), ('ABCD1000010'), ('QRST1000050')");
    exec("INSERT INTO tmpord (inv_no) VALUES ('TORD5000003'), ('ZZZZ5000009')");
    exec("INSERT INTO quotation (inv_no) VALUES ('TQUO7000001')");
    // Neither counter has documents behind it, so the rebuild must clear them: the order counter
    // to empty, the service counter to 0.
    exec("UPDATE que SET QUE_SRV_N = '9', QUE_ORD_N = 'IJKL3000444'");
    auto *w = openWindow<Tcheck_head>();
    ASSERT_NE(w, nullptr);

    // A prefix changed after the window opened is not seen by its rebuilds.
    setSettings({{"PREFIX1", "QRST"}});
    clickButton(w, QStringLiteral("ปรับปัจจุบัน"));

    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(box(w, 1), QStringLiteral("ABCD1000010"));
    EXPECT_EQ(box(w, 3), QString());
    EXPECT_EQ(box(w, 5), QStringLiteral("TORD5000003"));
    EXPECT_EQ(box(w, 7), QStringLiteral("TQUO7000001"));
    EXPECT_EQ(value("SELECT QUE_INV_N FROM que").toString(), QStringLiteral("ABCD1000010"));
    EXPECT_EQ(value("SELECT QUE_ORD_N FROM que").toString(), QString());
    EXPECT_EQ(value("SELECT QUE_SRV_N FROM que").toString(), QStringLiteral("0"));
}

TEST_F(CheckHeadTest, AFailedRebuildShowsTheEngineMessageAfterTheRollback)
{
    // Connections opened between the two calls get the short timeout, so the blocked rebuild gives
    // up after 50 ms rather than 5 seconds.
    Db::setBusyTimeout(50);
    auto *w = openWindow<Tcheck_head>();
    auto other = openSecondConnection();
    Db::setBusyTimeout(5000);
    ASSERT_NE(w, nullptr);
    exec("INSERT INTO invoice (inv_no) VALUES ('ABCD1000001')");
    {
        // The uncommitted update holds SQLite's write lock until the block ends, so the rebuild
        // inside it cannot write.
        Transaction lock(*other);
        other->exec("UPDATE que SET QUE_INV_V = 'EFGH2000001'");
        w->Button1Click();
        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Error);
        EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("locked"), Qt::CaseInsensitive)) << prompts.lastText().toStdString();
    }
    EXPECT_EQ(value("SELECT QUE_INV_N FROM que").toString(), QString());
    // The window holds no lock: the other workstation still writes.
    other->exec("UPDATE que SET QUE_INV_V = ''");
}

TEST_F(CheckHeadTest, CloseButtonClosesTheWindow)
{
    auto *w = openWindow<Tcheck_head>();
    ASSERT_NE(w, nullptr);
    // Turns null once the window is really deleted, not merely hidden.
    QPointer<Tcheck_head> alive(w);
    clickButton(w, QStringLiteral("เลิก"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
