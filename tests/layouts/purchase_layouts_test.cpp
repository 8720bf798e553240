/*
 * Renders the goods-received, purchase order and quotation layouts from documents written straight
 * into their tables, and checks the figures, texts, hidden items and line order of the resulting
 * page model. A table of members drives the tests: each one builds a document number for a member,
 * stores the document under it and renders it through the layout factory. Settings and the copy
 * count are global state, so a test sets them before the render that should see them. The last
 * test goes through the print sink instead, to follow the life of a previewed layout.
 */
#include "common/kelufunc.h"
#include "harness/recording_print_sink.h"
#include "layout_fixture.h"
#include "layouts/layout_factory.h"
#include "layouts/purchase_layouts.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The three layouts, each with its tables and the kinds it prints.
struct Member {
    // flatKind is the kind printed without VAT and vatKind the one with it; the kind also becomes
    // a digit of the document number.
    const char *className;
    QString header, lines;
    int flatKind, vatKind;
};
// The order matters: the expected texts further down are matched to it by index, and two tests
// take kMembers[1] as the purchase order.
const std::vector<Member> kMembers{
    {"TPrnINSTOCK8", "order0", "order1", 3, 4},
    {"TPrnORD3", "tmpord", "tmpord1", 5, 6},
    {"TPrnQUO3", "quotation", "quotation1", 7, 8},
};

class PurchaseLayoutsTest : public LayoutTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the row below goes into the database the fixture works
        // on.
        LayoutTest::SetUp();
        // This supplier shares the code C001 with the fixture's customer but has another address,
        // so the printed address tells which of the two records a layout read.
        exec("INSERT INTO supply (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax)"
             " VALUES ('C001', 'บริษัท ผู้ขาย', '7 ถนนเจ็ด', '', 'ลำปาง', '52000', '054-7', '')");
    }

    // Stores a document of partner C001 in the member's tables, its lines in
    // this order.
    void addDocument(const Member &m, const QString &no, const std::vector<Line> &lines, const QVariantMap &header = {})
    {
        // Defaults for a complete header. A test passes only what it wants changed, such as
        // {":disc", 50.0}.
        QVariantMap h{{":no", no},         {":date", "08/03/2567"}, {":ref", "PR-1"}, {":sale", "S01"},
                      {":term", "30 ว."},  {":due", "07/04/2567"}, {":rate", 7.0},  {":disc", 0.0},
                      {":cust", "C001"},   {":name", "ชื่อในหัวเอกสาร"}};
        // insert() replaces the value of a key that is already there, so the caller's entries win
        // over the defaults.
        for (auto it = header.constBegin(); it != header.constEnd(); ++it)
            h.insert(it.key(), it.value());
        // SQL can't bind a table name as a parameter, so it is put into the text with arg(), while
        // the values stay bound.
        exec(QStringLiteral("INSERT INTO %1 (inv_no, inv_date, ref_order, sale_no, cust_cre, due_date, tax_rate,"
                            " discount, cust_no, cust_name) VALUES (:no, :date, :ref, :sale, :term, :due, :rate,"
                            " :disc, :cust, :name)")
                 .arg(m.header),
             h);
        // The amount stored is quantity times unit price with the line discount left out of it,
        // and a negative proType is stored as NULL, the state of a line that was given no kind.
        for (const Line &l : lines)
            exec(QStringLiteral("INSERT INTO %1 (inv_no, pro_no, pro_name, pro_type, pro_qty, pro_unit, unit_price,"
                                " discount, price, tax_rate) VALUES (:no, :code, :name, :type, :qty, 'ชิ้น', :price,"
                                " :disc, :amount, :rate)")
                     .arg(m.lines),
                 {{":no", no}, {":code", l.code}, {":name", QStringLiteral("สินค้า ") + l.code},
                  {":type", l.proType < 0 ? QVariant() : QVariant(l.proType)}, {":qty", l.qty},
                  {":price", l.unitPrice}, {":disc", l.discount}, {":amount", l.qty * l.unitPrice},
                  {":rate", l.taxRate}});
    }

    // Builds a four-letter head, the kind as one digit and the counter padded to six digits: kind
    // 5 of TPrnORD3 with counter 1 gives TORD5000001. The number test relies on these widths.
    static QString number(const Member &m, int kind, int counter = 1)
    {
        const QString head = QString::fromLatin1(m.className) == "TPrnINSTOCK8" ? QStringLiteral("PURC")
                             : QString::fromLatin1(m.className) == "TPrnORD3"   ? QStringLiteral("TORD")
                                                                                 : QStringLiteral("TQUO");
        return head + QString::number(kind) + QStringLiteral("%1").arg(counter, 6, 10, QLatin1Char('0'));
    }

    // A failed make is reported with EXPECT and answered with an empty model, because ASSERT can't
    // be used in a function that returns a value.
    report::PageModel renderMember(const Member &m, const QString &no, int kind, int subKind = 1)
    {
        std::unique_ptr<report::Layout> layout(LayoutFactory::make(m.className, request(no, kind, subKind)));
        EXPECT_NE(layout, nullptr) << m.className;
        return layout ? layout->render() : report::PageModel{};
    }
};

// In VAT kinds the prices here include the tax: 2 x 535 = 1,070 splits into 1,000 and 70 at 7%.
// Flat kinds add up plainly: 4 x 200 + 200 = 1,000, less the discount of 50, gives 950.
TEST_F(PurchaseLayoutsTest, VatAndFlatKindsCountAsTheSalesKindsDo)
{
    setSettings({{"TYPE_VAT", "1"}});
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.className);
        const QString vatNo = number(m, m.vatKind), flatNo = number(m, m.flatKind);
        // The header discount of 50 is stored for the VAT document too, to show that this kind
        // neither prints nor deducts it.
        addDocument(m, vatNo, {{"P1", 2, 535, 0, 7}}, {{":disc", 50.0}});
        addDocument(m, flatNo, {{"P1", 4, 200}, {"P2", 1, 200}}, {{":disc", 50.0}});

        const report::PageModel vat = renderMember(m, vatNo, m.vatKind);
        EXPECT_EQ(shown(vat, "sum"), "1,000.00");
        EXPECT_EQ(shown(vat, "vat"), "70.00");
        EXPECT_EQ(shown(vat, "discount"), "");
        EXPECT_EQ(shown(vat, "afterDiscount"), "1,000.00");
        EXPECT_EQ(shown(vat, "grandTotal"), "1,070.00");
        EXPECT_EQ(shown(vat, "words"), "<" + ThaiBahtText(1070.0) + ">");
        if (m.vatKind != 4) {   // no creator hands a goods-received note kind 4
            EXPECT_EQ(shown(vat, "taxCaption"), "ภาษี [VAT]");
            EXPECT_EQ(shown(vat, "taxSign"), "%");
            EXPECT_EQ(shown(vat, "taxRate"), "7");
        }

        const report::PageModel flat = renderMember(m, flatNo, m.flatKind);
        EXPECT_EQ(shown(flat, "sum"), "1,000.00");
        EXPECT_EQ(shown(flat, "discount"), "50.00");
        EXPECT_EQ(shown(flat, "afterDiscount"), "950.00");
        EXPECT_EQ(shown(flat, "grandTotal"), "950.00");
        EXPECT_EQ(shown(flat, "vat"), "");
        // The caption is printed empty, whereas the sign and the rate below are not printed at
        // all; shown() and isShown() tell these two states apart.
        EXPECT_EQ(shown(flat, "taxCaption"), "");
        EXPECT_FALSE(isShown(flat, "taxSign"));
        EXPECT_FALSE(isShown(flat, "taxRate"));
        EXPECT_EQ(shown(flat, "words"), "<" + ThaiBahtText(950.0) + ">");
    }
    // No document of that number: zero figures, nothing reported.
    const report::PageModel none = renderMember(kMembers[1], "TORD5999999", 5);
    EXPECT_EQ(shown(none, "grandTotal"), "0.00");
    EXPECT_EQ(shown(none, "words"), "<ศูนย์บาทถ้วน>");
    EXPECT_EQ(shown(none, "custAdd1"), "");
    // A missing document must not raise a message either.
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(PurchaseLayoutsTest, TitlesCaptionsSignaturesAndTheOwnDate)
{
    // One row for each entry of kMembers, in the same order.
    struct Expected {
        QString title, partnerCode, partnerName, sale, statement, firstSignature, address;
    };
    const std::vector<Expected> expected{
        {"ใบนำเข้าสินค้า", "รหัสผู้ขาย", "ชื่อผู้ขาย", "พนักงาน", "", "ผู้สั่งซื้อ", "7 ถนนเจ็ด"},
        {"ใบสั่งซื้อ", "รหัสผู้ขาย", "ชื่อผู้ขาย", "พนักงานขาย", "*** จัดส่งสินค้าตามรายการข้างบนนี้", "ผู้สั่งซื้อ",
         "7 ถนนเจ็ด"},
        {"ใบเสนอราคา", "รหัสลูกค้า", "ชื่อลูกค้า", "พนักงานขาย", "", "ผู้เสนอราคา", "12 ถนนหนึ่ง แขวงสอง"},
    };
    // The layouts must ignore this setting: the copies checked below stay at 1.
    App.PrintCopy = 3;
    for (size_t i = 0; i < kMembers.size(); ++i) {
        const Member &m = kMembers[i];
        const Expected &e = expected[i];
        SCOPED_TRACE(m.className);
        const QString no = number(m, m.flatKind);
        addDocument(m, no, {{"P1", 1, 100}});
        // Every creator hands sub-kind 1; the titles hold for a receipt too.
        for (int subKind : {1, 2}) {
            SCOPED_TRACE(subKind);
            const report::PageModel p = renderMember(m, no, m.flatKind, subKind);
            EXPECT_EQ(shown(p, "title"), e.title);
            EXPECT_EQ(shown(p, "subtitle"), "");
            EXPECT_EQ(shown(p, "capCustNo"), e.partnerCode);
            EXPECT_EQ(shown(p, "capCustName"), e.partnerName);
            EXPECT_EQ(shown(p, "capSale"), e.sale);
            EXPECT_EQ(shown(p, "capRef"), "อ้างถึง");
            // The name comes from the document's own header, while the address on the next line
            // comes from the partner's record.
            EXPECT_EQ(shown(p, "custName"), "ชื่อในหัวเอกสาร");
            EXPECT_EQ(shown(p, "custAdd1"), e.address);
            EXPECT_EQ(shown(p, "statement"), e.statement);
            // The width is checked for all three layouts, even where the statement is empty, so
            // the item has to exist on the page in any case; find() is dereferenced without a
            // test.
            EXPECT_DOUBLE_EQ(p.pages[0].find("statement")->rect.width(), 102.4);
            // Two signature places: the first and the manager.
            EXPECT_EQ(shown(p, "capReceiver"), e.firstSignature);
            EXPECT_EQ(shown(p, "capManager"), "ผู้จัดการ");
            const QStringList blank{"", "-"};   // emptied, or not printed at all
            EXPECT_TRUE(blank.contains(shown(p, "capSender")));
            EXPECT_TRUE(blank.contains(shown(p, "capCollector")));
            EXPECT_TRUE(isShown(p, "sigLine1"));
            EXPECT_TRUE(isShown(p, "sigLine4"));
            EXPECT_FALSE(isShown(p, "sigLine2"));
            EXPECT_FALSE(isShown(p, "sigLine3"));
            for (const char *pay : {"payTitle", "payNote", "payCash", "payCard", "payCardLine", "payCheque"})
                EXPECT_FALSE(isShown(p, pay)) << pay;
            EXPECT_FALSE(isShown(p, "room"));
            EXPECT_EQ(p.copies, 1);
            EXPECT_EQ(p.pageSize, QSizeF(215.9, 279.4));
            // The printed number is cut after the head and after the kind digit: TORD5000001
            // becomes TORD-5-000001.
            EXPECT_EQ(shown(p, "number"), no.left(4) + "-" + no.mid(4, 1) + "-" + no.mid(5));
            // Printed a week after its date, the document shows its own date.
            EXPECT_EQ(shown(p, "date"), "08/03/2567");
            EXPECT_EQ(p.pages[0].find("date")->font.family, "CordiaUPC");
            EXPECT_DOUBLE_EQ(p.pages[0].find("date")->rect.width(), 34.4);
            EXPECT_EQ(shown(p, "dueDate"), "07/04/2567");
            EXPECT_EQ(shown(p, "taxLine"), "เลขประจำตัวผู้เสียภาษี  0105");
        }
    }
}

TEST_F(PurchaseLayoutsTest, HideDateHidesTheOrderAndQuotationDatesOnly)
{
    // The value "0" is the one that hides the dates.
    setSettings({{"HIDE_DATE", "0"}});
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.className);
        const QString no = number(m, m.flatKind);
        addDocument(m, no, {{"P1", 1, 100}});
        const report::PageModel p = renderMember(m, no, m.flatKind);
        // The goods-received note ignores the setting and goes on printing both its dates.
        const bool shows = QString::fromLatin1(m.className) == "TPrnINSTOCK8";
        EXPECT_EQ(isShown(p, "date"), shows);
        EXPECT_EQ(isShown(p, "dueDate"), shows);
        // Only the value goes; the caption of the date stays in place.
        EXPECT_EQ(shown(p, "capDate"), "วันที่");
    }
}

TEST_F(PurchaseLayoutsTest, PrePrintedFormAndDocumentSetSwitchAsTheTemplate)
{
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.className);
        const QString no = number(m, m.vatKind);
        addDocument(m, no, {{"P1", 1, 100, 0, 7}});
        // With LINE1 at "0" the paper already carries frames and captions, so the layout leaves
        // these out and prints the values, the title, the office lines and the two signature
        // captions.
        setSettings({{"LINE1", "0"}});
        const report::PageModel form = renderMember(m, no, m.vatKind);
        for (const char *hidden : {"box1", "box2", "vrule", "footRule", "totalBox", "capCustNo", "capCustName",
                                   "capAddress", "capRef", "capDate", "capNo", "capSale", "capTerm", "capDue",
                                   "colCode", "colAmount", "capSum", "taxCaption", "capGrand", "taxSign", "sigLine1",
                                   "sigLine4"})
            EXPECT_FALSE(isShown(form, hidden)) << hidden;
        for (const char *visible : {"title", "ofName", "ofAddress", "capReceiver", "capManager", "custName", "vat"})
            EXPECT_TRUE(isShown(form, visible)) << visible;

        // LINE1 goes back to "1" first, so what is hidden from here on is due to sub-kind 0 alone.
        setSettings({{"LINE1", "1"}});
        const report::PageModel set = renderMember(m, no, m.vatKind, 0);
        for (const char *hidden : {"box1", "title", "subtitle", "capCustNo", "colCode", "capSum", "sigLine1"})
            EXPECT_FALSE(isShown(set, hidden)) << hidden;
        EXPECT_TRUE(isShown(set, "ofName"));
        // Hiding captions leaves the sums as they were: 100 plus 7% is 107.00.
        EXPECT_EQ(shown(set, "grandTotal"), "107.00");
    }
}

// The last value of each line is its kind: C has 2, A has 0 and B has 1. The goods-received note
// keeps C, A, B as saved, while orders and quotations sort by kind into A, B, C.
TEST_F(PurchaseLayoutsTest, LineOrderOfEachLayout)
{
    // Saved in this order, with line kinds the purchase window leaves empty
    // in orders and quotations.
    const std::vector<Line> lines{{"C", 1, 1, 0, 0, {}, {}, 2}, {"A", 1, 1, 0, 0, {}, {}, 0},
                                  {"B", 1, 1, 0, 0, {}, {}, 1}};
    // With -1 both lines are stored without a kind. They then tie in a sort by kind, and the saved
    // order C, A must hold in each layout.
    const std::vector<Line> unkinded{{"C", 1, 1, 0, 0, {}, {}, -1}, {"A", 1, 1, 0, 0, {}, {}, -1}};
    const QStringList asSaved{"C", "A", "B"}, byKind{"A", "B", "C"};
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.className);
        addDocument(m, number(m, m.flatKind, 1), lines);
        // A second counter keeps this document apart from the first one of the same kind in the
        // same tables.
        addDocument(m, number(m, m.flatKind, 2), unkinded);
        QStringList codes, plain;
        const report::PageModel kinded = renderMember(m, number(m, m.flatKind, 1), m.flatKind);
        const report::PageModel withoutKinds = renderMember(m, number(m, m.flatKind, 2), m.flatKind);
        for (const report::PageItem *it : kinded.findAll("code"))
            codes << it->text;
        for (const report::PageItem *it : withoutKinds.findAll("code"))
            plain << it->text;
        EXPECT_EQ(codes, QString::fromLatin1(m.className) == "TPrnINSTOCK8" ? asSaved : byKind);
        EXPECT_EQ(plain, (QStringList{"C", "A"}));
    }
}

TEST_F(PurchaseLayoutsTest, APreviewReleasesTheLayoutWhateverView1Says)
{
    const Member &order = kMembers[1];
    addDocument(order, number(order, 5), {{"P1", 1, 100}});
    RecordingPrintSink sink;
    setSettings({{"VIEW1", "1"}});
    // A QPointer is needed here, as a plain pointer couldn't show that the layout was deleted.
    QPointer<report::Layout> layout = LayoutFactory::make("TPrnORD3", request(number(order, 5), 5, 1));
    ASSERT_FALSE(layout.isNull());
    // Until it is previewed, the layout belongs to the application object.
    EXPECT_EQ(layout->parent(), QCoreApplication::instance());
    layout->preview();
    // The test closes no preview itself: delivering the pending deletions has to be enough to free
    // the layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(layout.isNull());
    // The sink keeps the page model, so it can still be read after the layout is gone.
    EXPECT_EQ(sink.lastModel().textOf("title"), "ใบสั่งซื้อ");
}

} // namespace
