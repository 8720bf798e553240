/*
 * Renders the contract note and the contract list and checks the resulting page models by item
 * name: texts, positions, fonts and colours. Most tests put values in the shared App object and
 * the settings, then build a TrEarn directly, so those values must be in place before render()
 * runs. The last two go through the booking window instead: contracts are stored in the database,
 * a print command is given, and the finished job is read back from the sink. Together they cover
 * the plain-paper form, the pre-printed form, both return conditions, the logo and the list.
 */
#include "booking_fixture.h"
#include "tenancy/booking_list_layout.h"
#include "tenancy/contract_note.h"

#include <QBuffer>
#include <QImage>

namespace {

class ContractNoteTest : public BookingTest {
protected:
    // The address parts carry stray blanks on purpose of the joins checked below: a leading and
    // trailing blank, an all-blank part and an empty one. Trimming them here would leave the
    // address expectations without anything to prove.
    void SetUp() override
    {
        // The base set-up has to come first, so that the settings and App values below are the
        // ones the note sees.
        BookingTest::SetUp();
        setSettings({{"PRN_TOP", 5}, {"PRN_LEFT", 8}, {"PRN_PREVIEW", "0"}, {"PRN_LOGO", "0"}});
        App.OfName = QStringLiteral("หอพักสุขใจ");
        App.OfAdd1 = QStringLiteral(" 99 ถนนสาม ");
        App.OfAdd2 = QStringLiteral("  ");
        App.OfAdd4 = QStringLiteral("เชียงใหม่");
        App.OfZip = QStringLiteral("50000");
        App.OfTel = QStringLiteral("053-1");
        App.OfEmail = QStringLiteral("a@b.c");
        App.PrintCopy = 2;
        App.ContractTitle = QStringLiteral("สัญญาเช่า");
        App.ContractBookId = QStringLiteral("12");
        App.ContractBegin = QStringLiteral("01/02/2567");
        App.ContractEnd = QStringLiteral("31/01/2568");
        App.ContractRef = QStringLiteral("DOC-1");
        App.ContractRoomName = QStringLiteral("ห้อง 101");
        App.ContractUnitCount = QStringLiteral("เดือน");
        App.ContractRoomPrice = QStringLiteral("3500");
        App.ContractDeposit = QStringLiteral("7000");
        App.ContractMemNo = QStringLiteral("0000042");
        App.ContractMemName = QStringLiteral("สมชาย ใจดี");
        App.ContractCustAdd1 = QStringLiteral(" 12 ถนนหนึ่ง");
        App.ContractCustAdd2 = QStringLiteral("");
        App.ContractCustAdd4 = QStringLiteral("กรุงเทพ ");
        App.ContractCustZip = QStringLiteral("10110");
        App.ContractCustTel = QStringLiteral("02-1");
    }
    // Builds a fresh note for each call, so a test can change App between two calls and compare
    // the results. The model is returned by value and outlives the note.
    report::PageModel render(TrEarn::Kind kind)
    {
        TrEarn note(kind);
        return note.render();
    }
};

TEST_F(ContractNoteTest, DepositNoteOnPlainPaper)
{
    const report::PageModel m = render(TrEarn::Kind::Deposit);
    EXPECT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.copies, 2);
    EXPECT_DOUBLE_EQ(m.margins.top(), 5);
    // Top 5 goes with bottom 17, a sum of 22; the pre-printed test sets top 30 and gets bottom 0,
    // not a negative margin.
    EXPECT_DOUBLE_EQ(m.margins.bottom(), 17);
    EXPECT_DOUBLE_EQ(m.margins.left(), 8);
    EXPECT_EQ(m.textOf("title"), QStringLiteral("สัญญาเช่า"));
    EXPECT_EQ(m.textOf("capThird"), QStringLiteral("อ้างถึงเอกสาร"));
    EXPECT_EQ(m.textOf("third"), QStringLiteral("DOC-1"));
    EXPECT_EQ(m.textOf("capPlace"), QStringLiteral("สัญญานี้กระทำที่"));
    // The four office parts are joined with single spaces and the all-blank second part leaves no
    // gap. The blank in front of 99 survives here, while the customer address below loses its
    // leading blank.
    EXPECT_EQ(m.textOf("ofAddress"), QStringLiteral(" 99 ถนนสาม เชียงใหม่ 50000"));
    EXPECT_EQ(m.textOf("ofContact"), QStringLiteral(" Tel. 053-1 Email : a@b.c"));
    // SetUp gives no tax number, so no tax text is expected; the pre-printed test sets one and
    // gets the line.
    EXPECT_EQ(m.textOf("taxLine"), QString());
    EXPECT_EQ(m.textOf("custAddress"), QStringLiteral("12 ถนนหนึ่ง กรุงเทพ 10110"));
    EXPECT_EQ(m.textOf("custContact"), QStringLiteral("Tel. 02-1"));
    EXPECT_EQ(m.textOf("capBookId"), QStringLiteral("เลขที่สัญญา"));
    EXPECT_EQ(m.textOf("roomPrice"), QStringLiteral("3500"));
    EXPECT_TRUE(m.containsText(QStringLiteral("ต่อหน้าพยาน")));
    EXPECT_TRUE(m.containsText(QStringLiteral("ผู้เช่า และ ผู้ให้เช่า ได้อ่านข้อความตามสัญญานี้ และยอมรับข้อความตามสัญญานี้ทุกประการ      จึงลงลายมือชื่อไว้เป็นสำคัญ")));
    EXPECT_FALSE(m.containsText(QStringLiteral("บัดนี้ สัญญาเช่าได้สิ้นสุดลงแล้ว ผู้เช่าจึงขอคืนห้องพักให้แก่ผู้ให้เช่า ")));
    // The condition boxes belong to the cancellation note, so a deposit note must not contain
    // them.
    EXPECT_TRUE(m.findAll(QStringLiteral("boxNormal")).isEmpty());
    EXPECT_EQ(m.findAll(QStringLiteral("rule")).size(), 1);
    // Item positions include the left margin: PRN_LEFT is 8 and the column offset is added to it.
    EXPECT_EQ(m.pages[0].find(QStringLiteral("ofName"))->rect.left(), 8 + TrEarn::kOfficeLeftPlain);
    EXPECT_EQ(m.pages[0].find(QStringLiteral("title"))->font.family, QStringLiteral("EucrosiaUPC"));
    EXPECT_EQ(m.pages[0].find(QStringLiteral("memName"))->font.pointSize, 12);
}

TEST_F(ContractNoteTest, CancellationNoteWithBothConditions)
{
    App.ContractTitle = QStringLiteral("ยกเลิกสัญญา - คืนเงินประกัน");
    App.ContractDamaged = true;
    App.ContractClaim = 1500;
    report::PageModel m = render(TrEarn::Kind::Cancellation);
    EXPECT_EQ(m.textOf("capThird"), QStringLiteral("วันเลิกสัญญา"));
    // A cancellation shows a date in the field where the deposit note shows App.ContractRef, so
    // DOC-1 must not appear here.
    EXPECT_EQ(m.textOf("third"), QStringLiteral("10/01/2567"));
    EXPECT_EQ(m.textOf("capPlace"), QStringLiteral("ใบยกเลิกสัญญานี้กระทำที่"));
    EXPECT_EQ(m.textOf("claim"), QStringLiteral("1500  บาท"));
    // A black background is the ticked box and a white one the empty box; exactly one of the two
    // is black in each render.
    EXPECT_EQ(m.pages[0].find(QStringLiteral("boxDamaged"))->background, QColor(Qt::black));
    EXPECT_EQ(m.pages[0].find(QStringLiteral("boxNormal"))->background, QColor(Qt::white));
    EXPECT_TRUE(m.containsText(QStringLiteral(" เกิดความเสียหาย หักเงินประกัน")));

    // ContractClaim still holds 1500, yet the claim item must vanish: the damage flag decides, not
    // the amount.
    App.ContractDamaged = false;
    m = render(TrEarn::Kind::Cancellation);
    EXPECT_TRUE(m.findAll(QStringLiteral("claim")).isEmpty());
    EXPECT_EQ(m.pages[0].find(QStringLiteral("boxNormal"))->background, QColor(Qt::black));
    EXPECT_EQ(m.pages[0].find(QStringLiteral("boxDamaged"))->background, QColor(Qt::white));
}

TEST_F(ContractNoteTest, PrePrintedFormPrintsValuesOnly)
{
    // PRN_PREVIEW "1" selects the form whose captions are already on the paper. The settings must
    // change before render() for the note to pick them up.
    setSettings({{"PRN_PREVIEW", "1"}, {"PRN_TOP", 30}});
    App.OfTaxId = QStringLiteral("0105551234567");
    App.ContractDamaged = true;
    App.ContractClaim = 250.5;
    const report::PageModel m = render(TrEarn::Kind::Cancellation);
    EXPECT_DOUBLE_EQ(m.margins.bottom(), 0);   // never below 0
    EXPECT_EQ(m.textOf("title"), QString());
    // None of these fixed captions, rules and signature items may be in the model, or they would
    // print over the form's own. The name is streamed so that a failure tells which one turned up.
    for (const char *caption : {"capBookId", "capPlace", "capMemName", "capLease", "capClosing", "capWitness", "rule",
                                "sign1", "capSign1", "bracket4"})
        EXPECT_TRUE(m.findAll(QLatin1String(caption)).isEmpty()) << caption;
    // This caption is printed even on the form, unlike the ones in the loop, since its wording
    // depends on the kind of note.
    EXPECT_EQ(m.textOf("capThird"), QStringLiteral("วันเลิกสัญญา"));
    EXPECT_EQ(m.textOf("memName"), QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(m.textOf("ofName"), QStringLiteral("หอพักสุขใจ"));
    EXPECT_EQ(m.textOf("taxLine"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105551234567"));
    // The amount is written without padding: 250.5 stays 250.5 and 1500 has no decimals, followed
    // by two spaces and the unit.
    EXPECT_EQ(m.textOf("claim"), QStringLiteral("250.5  บาท"));
    EXPECT_FALSE(m.findAll(QStringLiteral("boxDamaged")).isEmpty());
}

TEST_F(ContractNoteTest, TheLogoMovesTheOfficeLines)
{
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The picture is encoded as PNG in memory and the bytes are bound to the query, so no image
    // file is needed.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    exec("UPDATE veldasys SET PRN_LOGO = '1', OF_LOGO = :logo", {{":logo", png}});
    const report::PageModel m = render(TrEarn::Kind::Deposit);
    const report::PageItem *image = m.pages[0].find(QStringLiteral("logo"));
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->image.isNull());
    EXPECT_DOUBLE_EQ(m.pages[0].find(QStringLiteral("ofAddress"))->rect.left(), 8 + TrEarn::kOfficeLeftWithLogo);
}

TEST_F(ContractNoteTest, TheNoteCommandPrintsTheCurrentContractOnOnePage)
{
    // A second contract makes the selection count: a note that ignored selectContract could print
    // this one instead.
    storeContract("103", QDate(2024, 2, 1), QDate(2025, 1, 31));
    const qint64 id = storeContract("101", QDate(2024, 3, 1), QDate(2024, 8, 31));
    // The quarter shows that decimals of the stored price reach the note unchanged.
    exec("UPDATE h_booking_detail SET room_price = 3500.25 WHERE book_id = :id", {{":id", id}});
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->selectContract(id));
    w->printNote();
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.jobName, QStringLiteral(" ใบมัดจำ"));
    EXPECT_EQ(m.textOf("title"), QStringLiteral("สัญญาเช่า"));
    EXPECT_EQ(m.textOf("bookId"), QString::number(id));
    // Dates are printed in the Buddhist year, 543 ahead: 2024 becomes 2567.
    EXPECT_EQ(m.textOf("leaseBegin"), QStringLiteral("01/03/2567"));
    EXPECT_EQ(m.textOf("roomPrice"), QStringLiteral("3500.25"));
    EXPECT_EQ(m.textOf("roomName"), QStringLiteral("ห้อง 101"));
    // SetUp left DOC-1 in App.ContractRef, so REF proves that the command replaced the old value
    // before rendering.
    EXPECT_EQ(m.textOf("third"), QStringLiteral("REF"));
    EXPECT_EQ(App.ContractCustZip, QStringLiteral("10110"));
}

TEST_F(ContractNoteTest, TheListPrintoutHasALinePerListedContract)
{
    storeContract("103", QDate(2024, 2, 1), QDate(2025, 1, 31));
    // Stored last but expected first, so the order of insertion cannot pass for the sort by room.
    storeContract("101", QDate(2024, 3, 1), QDate(2024, 8, 31), "0000007");
    auto *w = open("1");
    ASSERT_NE(w, nullptr);
    w->printList();
    ASSERT_EQ(sink.jobCount(), 1);
    const report::PageModel &m = sink.lastModel();
    EXPECT_EQ(m.textOf("title"), QStringLiteral("การทำสัญญาห้องพัก"));
    const auto names = m.findAll(QStringLiteral("cust_name"));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0]->text, QStringLiteral("Ann Smith"));   // sorted by room: 101 first
    EXPECT_EQ(names[1]->text, QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(m.textOf("room_name"), QStringLiteral("ห้อง 101"));
    EXPECT_TRUE(m.containsText(QStringLiteral("วันเริ่มทำสัญญา")));
}

} // namespace
