/*
 * Feeds the shared text routines for dates, padding, amounts and baht wording with fixed cases.
 * Dates are dd/mm/yyyy texts in the Buddhist era, 543 years ahead of the Gregorian year, so 2567
 * is 2024 and a leap year. Several routines return success as a bool and write the result through
 * a reference; some also show a prompt on bad input. The fixture therefore captures the prompts,
 * and tests check whether one appeared as well as the value.
 */
#include "common/kelufunc.h"
#include "harness/scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    const char *start;
    const char *term;
    const char *expected;
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override { Prompts::install(&prompts); }
    void TearDown() override { Prompts::install(nullptr); }
    ScriptedPrompts prompts;
};

// The Thai literals are UTF-8, so Latin-1 conversion would garble them.
QString q(const char *s) { return QString::fromUtf8(s); }

TEST_F(Routines, CreditDueDate)
{
    // A term in months (ด.) runs to the end of the target month: 15/12/2566 plus one month is
    // 31/01/2567. A term in days (ว.) is plain addition: 28/02/2567 plus 3 passes the leap day and
    // gives 02/03. Cash, unknown and empty terms return the start date and still count as success.
    const DateCase cases[] = {
        {"31/01/2567", "1 ด.", "29/02/2567"},
        {"31/01/2567", "0 ด.", "31/01/2567"},
        {"31/01/2567", "สด", "31/01/2567"},
        {"15/12/2566", "1 ด.", "31/01/2567"},
        {"15/12/2566", "3 ด.", "31/03/2567"},
        {"10/01/2566", "1 ด.", "28/02/2566"},
        {"10/01/2567", "30 ว.", "09/02/2567"},
        {"28/02/2567", "3 ว.", "02/03/2567"},
        {"01/01/2567", "120 ว.", "30/04/2567"},
        {"05/05/2567", "อื่น ๆ", "05/05/2567"},
        {"05/05/2567", "", "05/05/2567"},
    };
    for (const DateCase &c : cases) {
        // The starting text would show up in the comparison if the routine returned true without
        // writing a result.
        QString result = QStringLiteral("unchanged");
        EXPECT_TRUE(CreditDueDate(q(c.start), q(c.term), result)) << c.start << " " << c.term;
        EXPECT_EQ(result, q(c.expected)) << c.start << " " << c.term;
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(Routines, DueAndEndDatesOfBadTextsLeaveTheResult)
{
    // The list mixes empty, blank-mask, non-digit and impossible dates. Callers may rely on their
    // old value surviving when false comes back.
    for (const char *bad : {"", "  /  /    ", "ab/cd/efgh", "31/04/2567", "00/01/2567"}) {
        QString result = QStringLiteral("kept");
        EXPECT_FALSE(CreditDueDate(q(bad), q("1 ด."), result)) << bad;
        EXPECT_FALSE(TermEndDate(q(bad), q("1 ด."), result)) << bad;
        EXPECT_EQ(result, QStringLiteral("kept")) << bad;
    }
}

TEST_F(Routines, TermEndDate)
{
    // The end date is the last day inside the term, so the start day counts: 7 days from 10/10 end
    // on 16/10, and one month from 05/03 ends on 04/04. Where the target month is too short, its
    // last day is used as it is: 31/03 plus one month gives 30/04, not 29/04.
    const DateCase cases[] = {
        {"05/03/2567", "1 ด.", "04/04/2567"},
        {"01/03/2567", "1 ด.", "31/03/2567"},
        {"01/12/2566", "1 ด.", "31/12/2566"},
        {"31/03/2567", "1 ด.", "30/04/2567"},
        {"28/01/2567", "1 ด.", "29/02/2567"},
        {"28/01/2566", "1 ด.", "28/02/2566"},
        {"30/01/2566", "1 ด.", "28/02/2566"},
        {"15/11/2566", "3 ด.", "14/02/2567"},
        {"01/01/2567", "1 ป.", "31/12/2567"},
        {"29/02/2567", "1 ป.", "28/02/2568"},
        {"29/02/2567", "3 ป.", "28/02/2570"},
        {"15/06/2567", "2 ป.", "15/06/2569"},
        {"10/10/2567", "7 ว.", "16/10/2567"},
        {"01/01/2567", "180 ว.", "28/06/2567"},
        {"10/10/2567", "", "10/10/2567"},
        {"10/10/2567", "9 ป.", "10/10/2567"},
    };
    for (const DateCase &c : cases) {
        QString result;
        EXPECT_TRUE(TermEndDate(q(c.start), q(c.term), result)) << c.start << " " << c.term;
        EXPECT_EQ(result, q(c.expected)) << c.start << " " << c.term;
    }
}

TEST_F(Routines, IsThaiDate)
{
    EXPECT_TRUE(IsThaiDate(q("29/02/2567")));
    // Blanks around the date are accepted, but day and month need two digits each, as "1/1/2567"
    // shows.
    EXPECT_TRUE(IsThaiDate(q(" 31/12/2566 ")));
    EXPECT_FALSE(IsThaiDate(q("29/02/2566")));
    EXPECT_FALSE(IsThaiDate(q("31/04/2567")));
    EXPECT_FALSE(IsThaiDate(q("1/1/2567")));
    EXPECT_FALSE(IsThaiDate(q("00/01/2567")));
    EXPECT_FALSE(IsThaiDate(q("xx/01/2567")));
    EXPECT_FALSE(IsThaiDate(q("01/13/2567")));
    // The leap rule has no century exception: 2443 is the year 1900.
    EXPECT_TRUE(IsThaiDate(q("29/02/2443")));
}

TEST_F(Routines, ThaiDateTextAndBack)
{
    EXPECT_EQ(ThaiDateText(QDate(2024, 1, 5)), q("05/01/2567"));
    // The zero date and the blank mask stand for each other, so an unset date prints as an empty
    // form field.
    EXPECT_EQ(ThaiDateText(ZeroDate()), q("  /  /    "));
    EXPECT_EQ(ThaiTextToDate(q("05/01/2567")), QDate(2024, 1, 5));
    EXPECT_TRUE(prompts.shown.isEmpty());

    // Both failures return the zero date. Only the prompt tells an incomplete text from a complete
    // one that names an impossible day.
    EXPECT_EQ(ThaiTextToDate(q("5/1/2567")), ZeroDate());
    EXPECT_EQ(prompts.lastText(), q("ข้อมูล วัน เดือน ปี  ไม่ครบ"));
    EXPECT_EQ(ThaiTextToDate(q("31/02/2567")), ZeroDate());
    EXPECT_EQ(prompts.lastText(), q("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที"));
}

TEST_F(Routines, MonthTextsPadsAndNumbers)
{
    EXPECT_EQ(MonthEndText(2, 2567), q("29/02/2567"));
    EXPECT_EQ(MonthEndText(2, 2566), q("28/02/2566"));
    EXPECT_EQ(MonthEndText(4, 2566), q("30/04/2566"));
    EXPECT_EQ(MonthEndText(12, 2566), q("31/12/2566"));
    EXPECT_EQ(MonthStartText(3, 2567), q("01/03/2567"));
    EXPECT_EQ(PadTimeText(q("9:05:03")), q("09:05:03"));
    EXPECT_EQ(PadTimeText(q("19:05:03")), q("19:05:03"));

    QString padded = q("kept");
    // Blanks are trimmed before padding. A text longer than the width is kept whole, never cut, so
    // the result can exceed six characters.
    EXPECT_TRUE(ZeroPadLeft(q(" 12 "), 6, padded));
    EXPECT_EQ(padded, q("000012"));
    EXPECT_TRUE(ZeroPadLeft(q("1234567"), 6, padded));
    EXPECT_EQ(padded, q("1234567"));
    padded = q("kept");
    // Only blanks means there is nothing to pad: false comes back and the output keeps its old
    // text.
    EXPECT_FALSE(ZeroPadLeft(q("   "), 6, padded));
    EXPECT_EQ(padded, q("kept"));

    EXPECT_TRUE(IsNumberText(q(" 12.50 ")));
    EXPECT_TRUE(prompts.shown.isEmpty());
    // A comma is not accepted as a decimal sign or a separator, and this check prompts by itself,
    // so callers need no message of their own.
    EXPECT_FALSE(IsNumberText(q("12,50")));
    EXPECT_EQ(prompts.lastText(), q("ตัวเลข...ไม่ถูกต้อง "));
}

TEST_F(Routines, ThaiBahtText)
{
    // The spaces belong to the expected text, including the leading and trailing ones. The amount
    // is rounded to two decimals first: 2.999 reads as three baht and 0.004 as zero. Negative
    // amounts also read as zero. A final one after a tens digit is เอ็ด, as in 21 and 111, but
    // stays หนึ่ง in 101.
    const struct {
        const char *amount;
        const char *words;
    } cases[] = {
        {"1500", " หนึ่งพัน ห้าร้อยบาทถ้วน"},
        {"1000000", "หนึ่งล้าน บาทถ้วน"},
        {"21.07", " ยี่สิบเอ็ดบาท เจ็ดสตางค์ "},
        {"0.50", " บาท ห้าสิบสตางค์ "},
        {"0", "ศูนย์บาทถ้วน"},
        {"-5", "ศูนย์บาทถ้วน"},
        {"101", " หนึ่งร้อยหนึ่งบาทถ้วน"},
        {"111", " หนึ่งร้อยสิบเอ็ดบาทถ้วน"},
        {"21000", " สองหมื่นหนึ่งพัน บาทถ้วน"},
        {"1", " หนึ่งบาทถ้วน"},
        {"31.31", " สามสิบเอ็ดบาท สามสิบเอ็ดสตางค์ "},
        {"999999999.99", "เก้าร้อยเก้าสิบเก้าล้าน เก้าแสนเก้าหมื่นเก้าพัน เก้าร้อยเก้าสิบเก้าบาท เก้าสิบเก้าสตางค์ "},
        {"12345678.9", "สิบสองล้าน สามแสนสี่หมื่นห้าพัน หกร้อยเจ็ดสิบแปดบาท เก้าสิบสตางค์ "},
        {"0.004", "ศูนย์บาทถ้วน"},
        {"2.999", " สามบาทถ้วน"},
        // A billion and more: the count of millions is spelled as a whole amount.
        {"1000000000", "หนึ่งพันล้าน บาทถ้วน"},
        {"2345000000", "สองพันสามร้อยสี่สิบห้าล้าน บาทถ้วน"},
        {"12001000000", "หนึ่งหมื่นสองพันหนึ่งล้าน บาทถ้วน"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ThaiBahtText(q(c.amount)), q(c.words)) << c.amount;
    // Text that is no number raises an exception here instead of a prompt, unlike IsNumberText.
    EXPECT_THROW(ThaiBahtText(q("abc")), std::invalid_argument);
}

} // namespace

namespace {

TEST_F(Routines, AnAmountIsAFiniteNumberMoneyHolds)
{
    // Being a number and being an amount are separate questions. Money counts ten-thousandths in
    // 64 bits, which ends near 922337203685477.58, so ...477 fits and ...478 does not. 1e308 is a
    // number too large for money, while 1e400 does not even fit a double.
    const struct {
        const char *text;
        bool number, amount;
    } cases[] = {
        {"96.3", true, true},          {" -20 ", true, true},       {"922337203685477", true, true},
        {"922337203685478", true, false}, {"1e308", true, false},   {"-1e308", true, false},
        {"1e400", false, false},       {"inf", false, false},       {"-inf", false, false},
        {"nan", false, false},         {"", false, false},          {"abc", false, false},
    };
    for (const auto &c : cases) {
        prompts.clear();
        EXPECT_EQ(IsNumberText(QString::fromLatin1(c.text)), c.number) << c.text;
        // IsNumberText may already have prompted for the same text. Without this clear, a rejected
        // amount would seem to prompt twice.
        prompts.clear();
        EXPECT_EQ(IsAmountText(QString::fromLatin1(c.text)), c.amount) << c.text;
        EXPECT_EQ(prompts.texts(), c.amount ? QStringList() : QStringList{"ตัวเลข...ไม่ถูกต้อง "}) << c.text;
        // Starting from 1 shows that a failed conversion really writes 0 and does not just leave
        // the variable alone.
        double v = 1;
        EXPECT_EQ(AmountFromText(QString::fromLatin1(c.text), v), c.amount) << c.text;
        if (!c.amount) {
            EXPECT_EQ(v, 0.0) << c.text;
        }
    }
}

}  // namespace
