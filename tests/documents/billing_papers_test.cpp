/*
 * Checks the three papers printed from the billing window: billing note, receipt and monthly
 * report. A test stores bills, opens the window from the menu, lists the groups of one customer
 * and due month, and presses a print button by its caption. The recording sink keeps the resulting
 * page model, whose items are then read by name, and one test goes on to a real PDF. Office
 * details are read anew for each print, which lets a test change the settings while the window
 * stays open.
 */
#include "billing_fixture.h"
#include "common/kelufunc.h"
#include "documents/billing_papers.h"
#include "platform/report/painter.h"

#include <QApplication>
#include <QProcess>

namespace {

class BillingPapersTest : public BillingTest {
protected:
    void SetUp() override
    {
        BillingTest::SetUp();
        setSettings({{"OF_NAME", " หอพักสุขใจ "}, {"OF_ADD1", "99 ถนนสาม"}, {"OF_ADD2", "แขวงสี่"}, {"OF_ADD4", "เชียงใหม่"},
                     {"OF_ZIP", "50000"}, {"OF_TEL", "053-111"}, {"OF_FAX", ""}, {"OF_EMAIL", ""},
                     {"PRN_TOP", 12.5}, {"PRN_LEFT", 7}});
    }
    // A window listing one May group of the given amounts for customer 0000125.
    TP_Bill2 *windowWith(const QList<double> &amounts)
    {
        // All amounts go to one customer and one due month and so form a single group. The bill
        // numbers count up in the order of the list.
        int i = 0;
        for (double a : amounts)
            bill(QStringLiteral("INV2000000%1").arg(++i), "0000125", "บริษัท ก", "10/05/2568", a);
        TP_Bill2 *w = openFromMenu();
        chooseFilter(w, 0);
        return w;
    }
    // The result refers to the sink's latest model, so callers finish reading it before they press
    // again.
    const report::PageModel &press(TP_Bill2 *w, const QString &caption)
    {
        clickButton(w, caption);
        return sink.lastModel();
    }
};

TEST_F(BillingPapersTest, TheBillingNoteCarriesTheGroupItsBillsAndTheTotalInWords)
{
    TP_Bill2 *w = windowWith({1000, 250.5});
    // Counted with the billing window already open, so that a difference at the end can come only
    // from printing.
    const int connections = Db::openCount(App.DbFileName);
    const report::PageModel &m = press(w, QStringLiteral("ใบวางบิล"));
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.textOf("title"), QStringLiteral("ใบวางบิล"));
    // The group's key is 68050000125: year 68, month 05, customer 0000125. The printed number sets
    // off year and month and shows the last six digits of the customer code.
    EXPECT_EQ(m.textOf("billNo"), QStringLiteral("68-05-000125"));
    EXPECT_EQ(m.title(), QStringLiteral("ใบวางบิล 68-05-000125"));
    EXPECT_EQ(m.textOf("custName"), QStringLiteral("บริษัท ก"));
    // The setting has a space at both ends. Only the leading one is dropped on paper.
    EXPECT_EQ(m.textOf("ofName"), QStringLiteral("หอพักสุขใจ "));
    EXPECT_EQ(m.textOf("fromName"), QStringLiteral("หอพักสุขใจ "));
    EXPECT_EQ(m.textOf("dateLine"), QStringLiteral("______________________"));
    QStringList counts, numbers, amounts;
    for (const report::PageItem *i : m.findAll("count"))
        counts << i->text;
    for (const report::PageItem *i : m.findAll("inv_no"))
        numbers << i->text;
    for (const report::PageItem *i : m.findAll("sum_total"))
        amounts << i->text;
    EXPECT_EQ(counts, (QStringList{"1", "2"}));
    EXPECT_EQ(numbers, (QStringList{"INV20000001", "INV20000002"}));
    EXPECT_EQ(amounts, (QStringList{"1,000.00", "250.50"}));
    EXPECT_EQ(m.textOf("total"), QStringLiteral("1,250.50"));
    // The words are made from the plain amount, without the thousands separator that the printed
    // total has.
    EXPECT_EQ(m.textOf("words"), QLatin1Char('<') + ThaiBahtText(QStringLiteral("1250.50")) + QLatin1Char('>'));
    EXPECT_EQ(w->PBillAmountText, QStringLiteral("1250.50"));
    // The note's own connection went with it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An object released with deleteLater goes only when its DeferredDelete event is delivered. No
    // event loop runs at this point, so the call above delivers it, and the count is right only
    // after that.
    EXPECT_EQ(Db::openCount(App.DbFileName), connections);
}

TEST_F(BillingPapersTest, TotalsAndWords)
{
    // The double nearest to 2.675 lies slightly below it, so rounding its binary value would give
    // 2.67. The papers must show 2.68, in figures and in words.
    const struct { double amount; const char *total, *plain; } cases[] = {
        {1250.5, "1,250.50", "1250.50"},
        {20, "20.00", "20.00"},
        {2.675, "2.68", "2.68"},
    };
    int n = 0;
    for (const auto &c : cases) {
        // With the earlier bills gone, the new window lists one group holding just this case's
        // amount.
        exec("DELETE FROM invoice");
        bill(QStringLiteral("INV3000000%1").arg(++n), "0000230", "ร้าน ข", "10/05/2568", c.amount);
        TP_Bill2 *w = openFromMenu();
        chooseFilter(w, 0);
        for (const char *caption : {"ใบวางบิล", "ใบเสร็จ"}) {
            const report::PageModel &m = press(w, QString::fromUtf8(caption));
            EXPECT_EQ(m.textOf("total"), QLatin1String(c.total)) << caption;
            EXPECT_EQ(m.textOf("words"), QLatin1Char('<') + ThaiBahtText(QLatin1String(c.plain)) + QLatin1Char('>'));
        }
        w->closeWindow();
    }
}

TEST_F(BillingPapersTest, OfficeLines)
{
    // An empty part disappears together with its label and its space, and OF_ADD2 with two spaces
    // counts as empty. Values are trimmed, as " 053-111 " shows. Each contact part brings its own
    // leading space, so the line starts with a space unless it is wholly empty.
    const struct {
        const char *tel, *fax, *email, *add2, *add4, *zip;
        const char *address, *contact;
    } cases[] = {
        {"053-111", "053-222", "a@b.c", "แขวงสี่", "เชียงใหม่", "50000", "99 ถนนสาม แขวงสี่ เชียงใหม่ 50000",
         " Tel. 053-111 Fax. 053-222 Email : a@b.c"},
        {"", "053-222", "", "แขวงสี่", "เชียงใหม่", "50000", "99 ถนนสาม แขวงสี่ เชียงใหม่ 50000", " Fax. 053-222"},
        {" 053-111 ", "", " a@b.c", "  ", "", "50000", "99 ถนนสาม 50000", " Tel. 053-111 Email : a@b.c"},
        {"", "", "", "", "", "", "99 ถนนสาม", ""},
    };
    TP_Bill2 *w = windowWith({10});
    for (const auto &c : cases) {
        setSettings({{"OF_TEL", c.tel}, {"OF_FAX", c.fax}, {"OF_EMAIL", c.email}, {"OF_ADD2", c.add2},
                     {"OF_ADD4", c.add4}, {"OF_ZIP", c.zip}});
        for (const char *caption : {"ใบวางบิล", "ใบเสร็จ"}) {
            const report::PageModel &m = press(w, QString::fromUtf8(caption));
            EXPECT_EQ(m.textOf("ofAddress"), QString::fromUtf8(c.address)) << caption;
            EXPECT_EQ(m.textOf("ofContact"), QString::fromUtf8(c.contact)) << caption;
        }
    }
}

TEST_F(BillingPapersTest, TheReceiptCarriesTheCustomerAddressAndTheMargins)
{
    // Customer 0000230 is stored first, but the groups are listed by key. With one due month for
    // all, that is the order of the customer codes: 0000125 in row 0, 0000230 in row 1 and 0000999
    // in row 2.
    bill("INV40000001", "0000230", "ร้าน ข", "10/05/2568", 10);
    bill("INV40000002", "0000125", "บริษัท ก", "10/05/2568", 10);
    bill("INV40000003", "0000999", "ลูกค้าที่ลบแล้ว", "10/05/2568", 10);
    TP_Bill2 *w = openFromMenu();
    chooseFilter(w, 0);

    const report::PageModel &full = press(w, QStringLiteral("ใบเสร็จ"));
    EXPECT_EQ(full.textOf("title"), QStringLiteral("ใบเสร็จรับเงิน"));
    EXPECT_EQ(full.textOf("custName"), QStringLiteral("บริษัท ก"));
    EXPECT_EQ(full.textOf("custAddress"), QStringLiteral("12 ถนนหนึ่ง แขวงสอง กรุงเทพ 10110"));
    EXPECT_EQ(full.textOf("billNo"), QStringLiteral("68-05-000125"));
    EXPECT_EQ(full.title(), QStringLiteral("ใบเสร็จรับเงิน 68-05-000125"));
    // The margins are the PRN_TOP and PRN_LEFT set in SetUp.
    EXPECT_DOUBLE_EQ(full.margins.top(), 12.5);
    EXPECT_DOUBLE_EQ(full.margins.left(), 7);

    selectGroup(w, 1);   // only cust_add1 and the postcode
    // The two empty address fields leave no extra spaces between the street and the postcode.
    EXPECT_EQ(press(w, QStringLiteral("ใบเสร็จ")).textOf("custAddress"), QStringLiteral("9 ซอยสาม 50000"));
    EXPECT_EQ(w->PBillCustAddress, QStringLiteral("9 ซอยสาม 50000"));

    selectGroup(w, 2);   // no customer row
    const report::PageModel &missing = press(w, QStringLiteral("ใบเสร็จ"));
    // The address comes from the customer table and is empty without a row there, while the name
    // is the one kept in the bill and still prints.
    EXPECT_EQ(missing.textOf("custAddress"), QString());
    EXPECT_EQ(missing.textOf("custName"), QStringLiteral("ลูกค้าที่ลบแล้ว"));
}

TEST_F(BillingPapersTest, ReceiptPdfHoldsTheWordsAndTheChequeNote)
{
    TP_Bill2 *w = windowWith({1250.5});
    const report::PageModel &m = press(w, QStringLiteral("ใบเสร็จ"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("receipt.pdf");
    ASSERT_TRUE(report::writePdf(m, pdf));
    QProcess p;
    // The test needs the pdftotext program on the path. If it cannot start, waitForFinished
    // returns false and the assertion below fails.
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    text.remove(QLatin1Char(' '));
    // Extracted text can have spaces that the layout put in, so they are removed from both sides
    // before comparing. Line breaks stay, which means that each phrase must stand on one line of
    // the page.
    auto squeezed = [](QString s) { return s.remove(QLatin1Char(' ')); };
    EXPECT_TRUE(text.contains(squeezed(ThaiBahtText(QStringLiteral("1250.50"))))) << text.toStdString();
    EXPECT_TRUE(text.contains(squeezed(QStringLiteral("ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("68-05-000125"))) << text.toStdString();
}

TEST_F(BillingPapersTest, TheReportHeadsWithTheMonthOfTheFirstKey)
{
    const char *const months[] = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน",
                                  "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"};
    // The month is taken from the third and fourth characters of the key, so the number is padded
    // to two digits.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(TrBillRE::monthName(QStringLiteral("68%1000125").arg(m, 2, 10, QLatin1Char('0'))),
                  QString::fromUtf8(months[m - 1]))
            << m;
    // Month 00, month 13 and keys too short to hold a month all fall back to December, not to an
    // empty name.
    for (const char *key : {"6800000125", "6813000125", "68", ""})
        EXPECT_EQ(TrBillRE::monthName(QLatin1String(key)), QStringLiteral("ธันวาคม")) << key;

    // Forty groups over two pages, the first key due in March 2567.
    for (int i = 1; i <= 40; ++i)
        bill(QStringLiteral("INV5%1").arg(i, 10, 10, QLatin1Char('0')), QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')),
             QStringLiteral("ลูกค้า %1").arg(i), "15/03/2567", 10.004 * i);
    TP_Bill2 *w = openFromMenu();
    // The bills are due more than a year before the fixed date of the clock, so the range is set
    // by hand before the groups are listed.
    setRange(w, QStringLiteral("01/03/2567"), QStringLiteral("31/03/2567"));
    chooseFilter(w, 0);
    const report::PageModel &r = press(w, QStringLiteral("รายงาน"));
    EXPECT_EQ(r.textOf("title"), QStringLiteral("รายงานการ วางบิล"));
    EXPECT_EQ(r.textOf("month"), QStringLiteral("เดือน มีนาคม พ.ศ. 2567"));
    ASSERT_EQ(r.pageCount(), 2);
    EXPECT_EQ(r.textOf("page", 0), QStringLiteral("1"));
    EXPECT_EQ(r.textOf("page", 1), QStringLiteral("2"));
    EXPECT_EQ(r.textOf("capPage", 1), QStringLiteral("หน้า"));
    const QList<const report::PageItem *> keys = r.findAll("p_bill");
    // No page is given, so the items of both pages are found: 40 groups of one bill each.
    ASSERT_EQ(keys.size(), 40);
    EXPECT_EQ(keys.first()->text, QStringLiteral("67030000001"));
    EXPECT_EQ(r.findAll("count").last()->text, QStringLiteral("40"));
    EXPECT_EQ(r.findAll("group_total").first()->text, QStringLiteral("10.00"));
    // The last bill is 10.004 x 40 = 400.16, which is already whole cents, while the first was
    // rounded from 10.004 to 10.00.
    EXPECT_EQ(r.findAll("group_total").last()->text, QStringLiteral("400.16"));
    EXPECT_EQ(r.findAll("cust_name").last()->text, QStringLiteral("ลูกค้า 40"));
    // Each bill in cents: the sum of round(10.004 i, 2) for i = 1 to 40.
    qint64 cents = 0;
    // Money counts 100 units to the cent, hence the division here and the multiplication below.
    // The cents are added as integers, so no binary error builds up, and the total comes to
    // 8203.28.
    for (int i = 1; i <= 40; ++i)
        cents += Money::centsOf(10.004 * i).units() / 100;
    EXPECT_EQ(r.textOf("sum", 1), Money::fromUnits(cents * 100).grouped());
    EXPECT_EQ(r.textOf("capSum", 1), QStringLiteral("รวมเป็นเงิน"));
    EXPECT_EQ(r.textOf("sum", 0), QString());   // the summary ends the report
}

} // namespace
