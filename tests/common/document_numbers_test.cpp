/*
 * Checks how document numbers are built, counted and handed out. A number is a head of five
 * characters, four of prefix and one kind digit, followed by a six-digit counter. The rule tests
 * need no database. The others store documents in a data folder, let rebuildCounters derive the
 * single que row from them, and read that row back; takeNewNumber then continues from a counter or
 * asks for a first number.
 */
#include "common/document_numbers.h"
#include "harness/window_test.h"

#include <QRandomGenerator>

namespace DN = DocumentNumbers;

namespace {

// Entry 0 belongs to kind 1 and entry 3 to kind 4. The four texts differ, so a mixed-up index
// shows in the head.
const DN::Prefixes kPrefixes{QStringLiteral("ABCD"), QStringLiteral("EFGH"), QStringLiteral("IJKL"), QStringLiteral("MNOP")};

TEST(DocumentNumberRules, HeadsFollowThePrefixesForKindsOneToFourOnly)
{
    // Kinds 5 to 8 have fixed heads that no prefix changes, and the kind digit alone separates 5
    // from 6 and 7 from 8.
    const QStringList expected{"ABCD1", "EFGH2", "IJKL3", "MNOP4", "TORD5", "TORD6", "TQUO7", "TQUO8"};
    for (int kind = 1; kind <= 8; ++kind)
        EXPECT_EQ(DN::headOf(kind, kPrefixes), expected[kind - 1]) << kind;
}

TEST(DocumentNumberRules, NextNumberAfterAStoredOne)
{
    // An empty number marks a case where only the invalid flag is checked.
    struct Case { const char *stored; const char *number; bool valid; };
    const Case cases[] = {
        {"ABCD1000041", "ABCD1000042", true},
        {"ABCD1000099", "ABCD1000100", true},
        {"ABCD1999998", "ABCD1999999", true},
        {"ABCD1999999", "ABCD11000000", false},   // would pass eleven characters
        {"ABCD10000x1", "", false},
        {"ABCD100001", "", false},                 // counter part not six digits
    };
    for (const Case &c : cases) {
        const DN::NewNumber n = DN::nextAfter(QString::fromUtf8(c.stored));
        EXPECT_EQ(n.valid, c.valid) << c.stored;
        // The text of an invalid result is deliberately not compared, so callers have to test
        // valid before using number.
        if (c.valid) {
            EXPECT_EQ(n.number, QString::fromUtf8(c.number)) << c.stored;
        }
    }
}

TEST(DocumentNumberRules, FirstNumberChecks)
{
    // The answer holds only the six counter digits, and leading zeros count towards the length.
    EXPECT_TRUE(DN::firstNumberProblems(QStringLiteral("001007")).isEmpty());
    EXPECT_EQ(DN::firstNumberProblems(QStringLiteral("00107")),
              QStringList{QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.")});
    EXPECT_EQ(DN::firstNumberProblems(QStringLiteral("0a1007")),
              QStringList{QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.")});
    // Both checks run, they do not stop at the first: "0a07" is too short and also holds a letter,
    // which gives two messages.
    EXPECT_EQ(DN::firstNumberProblems(QStringLiteral("0a07")).size(), 2);
    EXPECT_EQ(DN::fromFirstNumber(QStringLiteral("ABCD1"), QStringLiteral("001007")).number, QStringLiteral("ABCD1001007"));
    // "-00001" is six characters long and would convert to an integer, so neither a length check
    // nor a conversion is enough to reject it.
    EXPECT_FALSE(DN::fromFirstNumber(QStringLiteral("ABCD1"), QStringLiteral("-00001")).valid);
    EXPECT_FALSE(DN::fromFirstNumber(QStringLiteral("ABCD1"), QStringLiteral("+12345")).valid);   // a sign is no digit
}

TEST(DocumentNumberRules, TempNumbersStayInRange)
{
    // The fixed seed makes a failure repeatable.
    QRandomGenerator random(7);
    for (int i = 0; i < 200; ++i) {
        const QString t = DN::tempNumber(random);
        ASSERT_TRUE(t.startsWith(QStringLiteral("TEMP")));
        bool ok = false;
        const int n = t.mid(4).toInt(&ok);
        ASSERT_TRUE(ok);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 999998);
        // The number is not zero-padded: a leading 0 may appear only when the whole number is 0.
        EXPECT_FALSE(t.mid(4).size() > 1 && t.at(4) == QLatin1Char('0'));
    }
}

// Adds two helpers to the data folder fixture: one stores a bare document number in a table, the
// other reads one column of que.
class DocumentCountersTest : public DataFolderTest {
protected:
    void store(const QString &table, const QString &number)
    {
        exec(QStringLiteral("INSERT INTO %1 (inv_no) VALUES (:n)").arg(table), {{":n", number}});
    }
    // A NULL and an empty text both come back as an empty string here, so tests that must tell
    // them apart ask in SQL.
    QString counter(const char *column) { return value(QStringLiteral("SELECT %1 FROM que").arg(QLatin1String(column))).toString(); }
};

// Kinds share tables in pairs: invoice holds 1 and 2, order0 holds 3 and 4, tmpord holds 5 and 6,
// quotation holds 7 and 8. Only the head tells them apart, so ABCD2000777 counts for neither kind
// 1 (ABCD1) nor kind 2 (EFGH2), although its counter part is the highest of the two.
TEST_F(DocumentCountersTest, RebuildTakesTheHighestNumberOfEachHead)
{
    store("invoice", "ABCD1000009");
    store("invoice", "ABCD1000010");
    store("invoice", "WXYZ1000099");   // an old prefix
    store("invoice", "EFGH2000003");
    store("invoice", "ABCD2000777");   // kind 2 under kind 1's prefix
    store("order0", "IJKL3000005");
    store("order0", "MNOP4000001");
    store("tmpord", "TORD5000012");
    store("tmpord", "TORD6000002");
    store("quotation", "TQUO7000004");
    exec("UPDATE que SET QUE_QUO_V = 'TQUO8000050'");   // no such document any more

    const auto values = DN::rebuildCounters(db, kPrefixes);
    // The returned values start with kind 1 at index 0 and match what was written to the row.
    EXPECT_EQ(values[0], QStringLiteral("ABCD1000010"));
    EXPECT_EQ(counter("QUE_INV_N"), QStringLiteral("ABCD1000010"));
    EXPECT_EQ(counter("QUE_INV_V"), QStringLiteral("EFGH2000003"));
    EXPECT_EQ(counter("QUE_ORD_N"), QStringLiteral("IJKL3000005"));
    EXPECT_EQ(counter("QUE_ORD_V"), QStringLiteral("MNOP4000001"));
    EXPECT_EQ(counter("QUE_QUO2_N"), QStringLiteral("TORD5000012"));
    EXPECT_EQ(counter("QUE_QUO2_V"), QStringLiteral("TORD6000002"));
    EXPECT_EQ(counter("QUE_QUO_N"), QStringLiteral("TQUO7000004"));
    // The stale counter is cleared rather than kept, because a rebuild trusts the stored documents
    // and not the old row.
    EXPECT_EQ(counter("QUE_QUO_V"), QString());
    EXPECT_EQ(rowCount("que"), 1);
}

TEST_F(DocumentCountersTest, APrefixChangeLeavesOldNumbersUncounted)
{
    store("invoice", "ABCD1000010");
    DN::Prefixes changed = kPrefixes;
    changed[0] = QStringLiteral("WXYZ");
    DN::rebuildCounters(db, changed);
    EXPECT_EQ(counter("QUE_INV_N"), QString());
}

// Readers compare a counter with '': an empty counter is a text, not NULL,
// in a new data folder and after a rebuild.
TEST_F(DocumentCountersTest, ACounterWithoutANumberHoldsAnEmptyText)
{
    const QString nulls = QStringLiteral(
        "SELECT count(*) FROM que WHERE QUE_ORD_N IS NULL OR QUE_ORD_V IS NULL OR QUE_QUO_N IS NULL"
        " OR QUE_QUO_V IS NULL OR QUE_INV_N IS NULL OR QUE_INV_V IS NULL OR QUE_QUO2_N IS NULL"
        " OR QUE_QUO2_V IS NULL OR QUE_REN_N IS NULL OR SERV_ORD_V IS NULL");
    EXPECT_EQ(value(nulls).toInt(), 0) << "a new data folder";
    EXPECT_EQ(rowCount("que", "QUE_INV_N = ''"), 1);

    // The NULLs are planted so that the rebuild has to replace them: one column receives a number,
    // the other an empty text.
    exec("UPDATE que SET QUE_INV_N = NULL, QUE_QUO_V = NULL");
    store("invoice", "ABCD1000010");
    DN::rebuildCounters(db, kPrefixes);
    EXPECT_EQ(value(nulls).toInt(), 0) << "after a rebuild";
    EXPECT_EQ(rowCount("que", "QUE_INV_N = 'ABCD1000010' AND QUE_QUO_V = '' AND QUE_ORD_N = ''"), 1);
}

TEST_F(DocumentCountersTest, RebuildPutsTheRowKeyBackAndMakesAMissingRow)
{
    exec("UPDATE que SET QUE_SRV_N = 'x', QUE_SRV_V = 'y'");
    DN::rebuildCounters(db, kPrefixes);
    EXPECT_EQ(counter("QUE_SRV_N"), QStringLiteral("0"));
    EXPECT_EQ(counter("QUE_SRV_V"), QStringLiteral("0"));

    // With the row gone, an UPDATE alone would change nothing, so the rebuild must also be able to
    // insert it. The later writeCounter for kind 5 then finds a row to write to.
    exec("DELETE FROM que");
    store("tmpord", "TORD5000001");
    DN::rebuildCounters(db, kPrefixes);
    EXPECT_EQ(rowCount("que"), 1);
    EXPECT_EQ(counter("QUE_SRV_N"), QStringLiteral("0"));
    EXPECT_EQ(counter("QUE_QUO2_N"), QStringLiteral("TORD5000001"));
    EXPECT_TRUE(DN::writeCounter(db, 5, QStringLiteral("TORD5000002")));
    EXPECT_EQ(counter("QUE_QUO2_N"), QStringLiteral("TORD5000002"));
}

TEST_F(DocumentCountersTest, AHeadWithQuoteMarksIsOnlyAValue)
{
    // The quote and the semicolon would break a statement that had the head pasted into it. As a
    // bound value it is plain text, and this five-character head still matches.
    DN::Prefixes odd = kPrefixes;
    odd[0] = QStringLiteral("A'B;");
    store("invoice", "A'B;1000003");
    DN::rebuildCounters(db, odd);
    EXPECT_EQ(counter("QUE_INV_N"), QStringLiteral("A'B;1000003"));
}

TEST_F(DocumentCountersTest, TakeNewNumberAsksForTheFirstNumber)
{
    // Empty counter: asked; the typed answer is used as it stands.
    prompts.answerInput(QStringLiteral("001007"));
    DN::NewNumber n = DN::takeNewNumber(db, 1, kPrefixes);
    EXPECT_TRUE(n.valid);
    EXPECT_TRUE(n.firstNumber);
    EXPECT_EQ(n.number, QStringLiteral("ABCD1001007"));

    // Cancelled: the default answer.
    prompts.cancelInput();
    // Cancelling does not abort: kind 2 gets 000001 under its own head and the result is valid.
    n = DN::takeNewNumber(db, 2, kPrefixes);
    EXPECT_TRUE(n.valid);
    EXPECT_EQ(n.number, QStringLiteral("EFGH2000001"));

    // A counter under another head asks again.
    exec("UPDATE que SET QUE_INV_N = 'WXYZ1000040'");
    // Clearing drops the earlier prompts, so index 0 below is the input box of this call.
    prompts.clear();
    prompts.answerInput(QStringLiteral("00107"));
    n = DN::takeNewNumber(db, 1, kPrefixes);
    EXPECT_FALSE(n.valid);
    // The first text is the input box's own prompt.
    EXPECT_EQ(prompts.texts().value(0), QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001"));
    EXPECT_EQ(prompts.texts().mid(1), QStringList{QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.")});

    prompts.clear();
    prompts.answerInput(QStringLiteral("0a1007"));
    n = DN::takeNewNumber(db, 1, kPrefixes);
    EXPECT_FALSE(n.valid);
    EXPECT_EQ(prompts.texts().mid(1),
              (QStringList{QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."),
                           QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง")}));

    // A counter of the head: the next number, nothing asked.
    exec("UPDATE que SET QUE_INV_N = 'ABCD1000041'");
    // No answer is scripted here, since a counter that already carries the head ABCD1 leads
    // straight to 1000042.
    prompts.clear();
    n = DN::takeNewNumber(db, 1, kPrefixes);
    EXPECT_TRUE(n.valid);
    EXPECT_FALSE(n.firstNumber);
    EXPECT_EQ(n.number, QStringLiteral("ABCD1000042"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(DocumentCountersTest, ARebuildWaitsForNoOtherWriterAndChangesNothingWhenLocked)
{
    store("invoice", "ABCD1000005");
    // The timeout is a static setting, not one of a single connection. It is short while these two
    // are opened, so that a wait on the lock does not hold up the test, and is set to 5000 again
    // afterwards.
    Db::setBusyTimeout(50);
    auto other = openSecondConnection();
    Db mine;
    ASSERT_TRUE(mine.open(App.DbFileName));
    Db::setBusyTimeout(5000);
    {
        // The open write holds the database until this scope ends. It is never committed, so
        // ABCD1000006 disappears with it and the rebuild that follows finds 1000005 as the highest
        // number.
        Transaction lock(*other);
        other->exec("INSERT INTO invoice (inv_no) VALUES ('ABCD1000006')");
        EXPECT_THROW(DN::rebuildCounters(mine, kPrefixes), DbError);
    }
    EXPECT_EQ(counter("QUE_INV_N"), QString());
    DN::rebuildCounters(mine, kPrefixes);
    EXPECT_EQ(counter("QUE_INV_N"), QStringLiteral("ABCD1000005"));
}

} // namespace
