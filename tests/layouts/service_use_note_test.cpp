/*
 * Checks the four variants of the service-use note, a narrow strip that is printed plain or with
 * the rows of one product summed, and with totals on each page or only at the end. Most tests
 * store a bill, fill in its line totals and render a note directly for each entry of kNotes,
 * comparing the page model. The totals must be stored after the bill, since they are an update of
 * its rows. One test reads the texts back from a PDF, and the last one goes through the layout
 * code, the factory and the print sink to see that a note's window is deleted with its job.
 */
#include "harness/pdf_text.h"
#include "harness/recording_layout_factory.h"
#include "harness/recording_print_sink.h"
#include "layout_fixture.h"
#include "layouts/layout_by_code.h"
#include "layouts/layout_factory.h"
#include "layouts/service_use_note.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using Variant = ServiceUseNote::Variant;

// Ties the layout code of a note to its window class, its layout's object name and the variant to
// construct.
struct NoteClass {
    const char *line5, *className, *layoutName;
    Variant variant;
};
// Tests pick entries by index: 0 and 1 are the plain notes, 2 and 3 the summed ones, so the order
// has to stay.
const std::vector<NoteClass> kNotes{
    {"5", "TrWork_Detail", "QrWork_Detail", Variant::Detail},
    {"6", "TrWork_Page", "QrWork_Page", Variant::Page},
    {"7", "TrWork_Detail_Sum", "QrWork_Detail_Sum", Variant::DetailSum},
    {"8", "TrWork_Page_Sum", "QrWork_Page_Sum", Variant::PageSum},
};

class ServiceUseNoteTest : public LayoutTest {
protected:
    // Stores each line's TOTAL as the document window does: the net plus its
    // tax when prices exclude VAT, the net otherwise and for kind 1.
    void storeLineTotals(const QString &no, bool vatKind, const QString &typeVat)
    {
        // For a net of 1,000 at 7% the first form stores 1,000 + 1,000 x 7 / 100 = 1,070. It is a
        // column expression, so it goes into the statement as text and can't be bound like the
        // number.
        const QString total = vatKind && typeVat == "0" ? QStringLiteral("price + price * tax_rate / 100")
                                                        : QStringLiteral("price");
        exec(QStringLiteral("UPDATE invoice1 SET total = %1 WHERE inv_no = :no").arg(total), {{":no", no}});
    }

    report::PageModel renderNote(const NoteClass &n, const PrintRequest &r)
    {
        // Built on the stack without the factory, so no window and no deferred deletion are
        // involved.
        ServiceUseNote note(r, n.variant);
        return note.render();
    }

    // Returns the text of each item of that name in printing order, which shows both the number of
    // rows and their sequence.
    static QStringList texts(const report::PageModel &m, const QString &name)
    {
        QStringList out;
        for (const report::PageItem *it : m.findAll(name))
            out << it->text;
        return out;
    }
};

TEST_F(ServiceUseNoteTest, VatNoteFiguresAndItsNote)
{
    setSettings({{"TYPE_VAT", "1"}});
    // Prices include VAT here: 2 x 535 = 1,070, of which 1,000 is net. The line shows the gross
    // amount and the sum the net one.
    addBill("ABCD2000001", {{"P1", 2, 535, 0, 7}});
    storeLineTotals("ABCD2000001", true, "1");
    for (const NoteClass &n : kNotes) {
        SCOPED_TRACE(n.className);
        const report::PageModel m = renderNote(n, request("ABCD2000001", 2, 1));
        EXPECT_EQ(texts(m, "amount"), QStringList{"1,070.00"});
        EXPECT_EQ(shown(m, "sum"), "1,000.00");
        // A discount of zero is printed as "0", without the two decimals that the other amounts
        // have.
        EXPECT_EQ(shown(m, "discount"), "0");
        EXPECT_EQ(shown(m, "grandTotal"), "1,070.00");
        EXPECT_EQ(shown(m, "notTaxInvoice"), "*** ไม่ใช่ใบกำกับภาษี");
        EXPECT_EQ(shown(m, "title"), "ใบแจ้งหนี้");
        // Neither the VAT nor the amount in words is printed.
        EXPECT_FALSE(isShown(m, "vat"));
        EXPECT_FALSE(isShown(m, "words"));
    }
    // Under prices without VAT the plain notes print each line with its tax,
    // the summed notes each product before tax.
    setSettings({{"TYPE_VAT", "0"}});
    // Now 2 x 500 = 1,000 is net and the tax of 70 comes on top. The grand total is 1,070 in each
    // variant, though the summed notes show 1,000.00 on the line.
    addBill("ABCD2000002", {{"P1", 2, 500, 0, 7}});
    storeLineTotals("ABCD2000002", true, "0");
    for (const NoteClass &n : kNotes) {
        SCOPED_TRACE(n.className);
        const bool summed = n.variant == Variant::DetailSum || n.variant == Variant::PageSum;
        const report::PageModel m = renderNote(n, request("ABCD2000002", 2, 2));
        EXPECT_EQ(texts(m, "amount"), QStringList{summed ? "1,000.00" : "1,070.00"});
        EXPECT_EQ(shown(m, "grandTotal"), "1,070.00");
        EXPECT_EQ(shown(m, "title"), "ใบเสร็จรับเงิน");
    }
}

TEST_F(ServiceUseNoteTest, FlatNoteDiscountTextsAndTitles)
{
    // 2 x 300 + 4 x 100 = 1,000, less the discount of 50, gives 950. The header gets a name of its
    // own to show that the note doesn't print that one.
    addBill("ABCD1000001", {{"P1", 2, 300}, {"P2", 4, 100}}, {{":disc", 50.0}, {":name", "ชื่อในหัวบิล"}});
    storeLineTotals("ABCD1000001", false, "0");
    // The blanks around the number must be trimmed before "Tel." is put in front of it.
    setSettings({{"OF_TEL", "  053-1  "}});
    for (const NoteClass &n : kNotes) {
        SCOPED_TRACE(n.className);
        const report::PageModel m = renderNote(n, request("ABCD1000001", 1, 2, "204"));
        EXPECT_EQ(shown(m, "sum"), "1,000.00");
        EXPECT_EQ(shown(m, "discount"), "50.00");
        EXPECT_EQ(shown(m, "grandTotal"), "950.00");
        // The line saying that the note is no tax invoice is left empty for kind 1.
        EXPECT_EQ(shown(m, "notTaxInvoice"), "");
        EXPECT_EQ(shown(m, "room"), "#204");
        EXPECT_EQ(shown(m, "capNumber"), "#");
        EXPECT_EQ(shown(m, "number"), "ABCD1000001");
        EXPECT_EQ(shown(m, "date"), "01/03/2567");
        EXPECT_EQ(shown(m, "ofName"), "หอพักสุขใจ");
        EXPECT_EQ(shown(m, "ofTel"), "Tel.053-1");
        EXPECT_EQ(shown(m, "taxLine"), "เลขประจำตัวผู้เสียภาษี  0105");
        EXPECT_EQ(shown(m, "custName"), "สมชาย ใจดี");   // the customer's own name
        EXPECT_EQ(shown(m, "saleNo"), "S01");
        EXPECT_EQ(shown(m, "capStaff"), "เจ้าหน้าที่");
        EXPECT_EQ(texts(m, "qty"), (QStringList{"2", "4"}));
        EXPECT_EQ(texts(m, "name"), (QStringList{"สินค้า P1", "สินค้า P2"}));
    }

    struct TitleCase {
        int kind, subKind;
        QString title;
    };
    // The sub-kind chooses the title, 1 for an invoice and 2 for a receipt, but just for kinds 1
    // and 2; other pairs leave it empty. The same bill serves all cases, so the kind is taken from
    // the request.
    const std::vector<TitleCase> titles{{1, 1, "ใบแจ้งหนี้"}, {1, 2, "ใบเสร็จรับเงิน"}, {2, 1, "ใบแจ้งหนี้"},
                                        {2, 2, "ใบเสร็จรับเงิน"}, {1, 0, ""}, {2, 0, ""}, {1, 3, ""}, {3, 1, ""}};
    // With an empty telephone or tax number the whole line is empty, its leading words included.
    // LINE4 at "0" takes the logo away.
    setSettings({{"OF_TEL", ""}, {"OF_TAXID", ""}, {"LINE4", "0"}});
    for (const TitleCase &c : titles) {
        SCOPED_TRACE(QStringLiteral("kind %1 sub-kind %2").arg(c.kind).arg(c.subKind).toStdString());
        const report::PageModel m = renderNote(kNotes[0], request("ABCD1000001", c.kind, c.subKind));
        EXPECT_EQ(shown(m, "title"), c.title);
        EXPECT_EQ(shown(m, "ofTel"), "");
        EXPECT_EQ(shown(m, "taxLine"), "");
        EXPECT_FALSE(isShown(m, "logo"));
    }
}

TEST_F(ServiceUseNoteTest, PaperMarginsCopiesAndTheStrip)
{
    addBill("ABCD1000001", {{"P1", 1, 100}});
    storeLineTotals("ABCD1000001", false, "0");
    setSettings({{"PRN_TOP", 4}, {"PRN_LEFT", 2}});
    App.PrintCopy = 2;
    for (const NoteClass &n : kNotes) {
        SCOPED_TRACE(n.className);
        const report::PageModel m = renderNote(n, request("ABCD1000001", 1, 1));
        EXPECT_EQ(m.pageSize, QSizeF(215.9, 165.1));
        // QMarginsF takes left, top, right, bottom, so PRN_LEFT comes out first and PRN_TOP
        // second.
        EXPECT_EQ(m.margins, QMarginsF(2, 4, 0, 8.5));
        EXPECT_EQ(m.copies, 2);
        // Each item has to lie within the strip, 6.1 to 55.8 from the left margin. With a margin
        // of 2 that is 8.1 to 57.8 on the page; the 1e-9 absorbs floating-point rounding.
        for (const report::PageItem &it : m.pages[0].items) {
            EXPECT_GE(it.rect.left(), 2 + 6.1 - 1e-9) << it.name.toStdString();
            EXPECT_LE(it.rect.right(), 2 + 55.8 + 1e-9) << it.name.toStdString();
        }
        EXPECT_EQ(m.pages[0].find("title")->font, (report::FontSpec{"CordiaUPC", 11, true}));
        EXPECT_EQ(m.pages[0].find("sum")->font, (report::FontSpec{"CordiaUPC", 12, true}));
        EXPECT_EQ(m.pages[0].find("saleNo")->font, (report::FontSpec{"CordiaUPC", 9}));
        const bool pageVariant = n.variant == Variant::Page || n.variant == Variant::PageSum;
        // The note about the tax invoice is the one text checked here whose font differs between
        // the variants.
        const report::FontSpec note = pageVariant ? report::FontSpec{"EucrosiaUPC", 9, false, true}
                                                  : report::FontSpec{"CordiaUPC", 11, true};
        EXPECT_EQ(m.pages[0].find("notTaxInvoice")->font, note);
    }
}

TEST_F(ServiceUseNoteTest, LongNotesRepeatTheirTotalsOnlyInThePageVariants)
{
    std::vector<Line> lines;
    // Forty different codes, P00 to P39, leave the summed notes nothing to merge, so all variants
    // print 40 rows. At 10 each they come to 400.
    for (int i = 0; i < 40; ++i)
        lines.push_back({QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), 1, 10});
    addBill("ABCD1000001", lines);
    storeLineTotals("ABCD1000001", false, "0");
    for (const NoteClass &n : kNotes) {
        SCOPED_TRACE(n.className);
        const report::PageModel m = renderNote(n, request("ABCD1000001", 1, 1));
        // The checks below mean nothing on a single page, so the test stops if the bill doesn't
        // fill two.
        ASSERT_GE(m.pageCount(), 2);
        const bool pageVariant = n.variant == Variant::Page || n.variant == Variant::PageSum;
        int totals = 0, headers = 0;
        for (int p = 0; p < m.pageCount(); ++p) {
            totals += isShown(m, "grandTotal", p) ? 1 : 0;
            headers += isShown(m, "ofName", p) ? 1 : 0;
            // A repeated total must be that of the whole bill, not a running sum of the pages so
            // far.
            if (isShown(m, "grandTotal", p)) {
                EXPECT_EQ(shown(m, "grandTotal", p), "400.00");
            }
        }
        EXPECT_EQ(totals, pageVariant ? m.pageCount() : 1);
        // Together with the count above, this puts the single total of the other two variants on
        // the last page.
        EXPECT_TRUE(isShown(m, "grandTotal", m.pageCount() - 1));
        // The header prints once, but on every page of the long summed note.
        EXPECT_EQ(headers, n.variant == Variant::DetailSum ? m.pageCount() : 1);
        // No row is lost or printed twice at a page break.
        EXPECT_EQ(m.findAll("amount").size(), 40);
    }
}

TEST_F(ServiceUseNoteTest, SummedNotesAddTheRowsOfOneCodeAndKeepFreeTextLinesApart)
{
    // The rows of A add up to 1 + 2 + 3 = 6 pieces and 600, and B stays at 2 and 100. The two
    // free-text lines of 5 and 7 are not merged, so the total is 712.
    addBill("ABCD1000001", {{"A", 1, 100}, {"", 1, 5}, {"B", 2, 50}, {"A", 2, 100}, {"", 1, 7}, {"A", 3, 100}});
    // The free-text lines can't be told apart by code, so their unit prices pick the row that gets
    // each name.
    exec("UPDATE invoice1 SET pro_name = 'ค่าซักผ้า' WHERE inv_no = 'ABCD1000001' AND unit_price = 5");
    exec("UPDATE invoice1 SET pro_name = 'ค่าส่ง' WHERE inv_no = 'ABCD1000001' AND unit_price = 7");
    storeLineTotals("ABCD1000001", false, "0");
    for (const NoteClass &n : {kNotes[2], kNotes[3]}) {
        SCOPED_TRACE(n.className);
        const report::PageModel m = renderNote(n, request("ABCD1000001", 1, 1));
        EXPECT_EQ(texts(m, "qty"), (QStringList{"1", "1", "6", "2"}));
        // In the summed notes the free-text lines come first, then the products by code.
        EXPECT_EQ(texts(m, "name"), (QStringList{"ค่าซักผ้า", "ค่าส่ง", "สินค้า A", "สินค้า B"}));
        EXPECT_EQ(texts(m, "amount"), (QStringList{"5.00", "7.00", "600.00", "100.00"}));
        EXPECT_EQ(shown(m, "grandTotal"), "712.00");
    }
    // The plain notes print every line in line-kind and saved order.
    const report::PageModel plain = renderNote(kNotes[0], request("ABCD1000001", 1, 1));
    // Each of the six rows is still there, with the three of A unmerged.
    EXPECT_EQ(texts(plain, "qty"), (QStringList{"1", "1", "2", "2", "1", "3"}));
}

TEST_F(ServiceUseNoteTest, NoBillNoCustomer)
{
    // For a bill that doesn't exist the number is printed empty, not as requested, and the sums
    // are zero.
    const report::PageModel none = renderNote(kNotes[1], request("ABCD1999999", 1, 1));
    EXPECT_EQ(shown(none, "number"), "");
    EXPECT_EQ(shown(none, "date"), "");
    EXPECT_EQ(shown(none, "custName"), "");
    EXPECT_TRUE(none.findAll("amount").isEmpty());
    EXPECT_EQ(shown(none, "sum"), "0.00");
    EXPECT_EQ(shown(none, "discount"), "0");
    EXPECT_EQ(shown(none, "grandTotal"), "0.00");

    // Here the bill exists but its customer has no record: the name stays empty, and neither case
    // raises a message.
    addBill("ABCD1000001", {{"P1", 1, 100}}, {{":cust", "C999"}});
    const report::PageModel stranger = renderNote(kNotes[0], request("ABCD1000001", 1, 1));
    EXPECT_EQ(shown(stranger, "custName"), "");
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(ServiceUseNoteTest, PdfHoldsTheThaiTexts)
{
    addBill("ABCD1000001", {{"P1", 2, 300}}, {{":disc", 50.0}});
    storeLineTotals("ABCD1000001", false, "0");
    const report::PageModel m = renderNote(kNotes[1], request("ABCD1000001", 1, 2, "101"));
    // Reading the text back from the PDF checks more than the page model does: the Thai strings
    // have to survive the output. The amount looked for is 2 x 300 - 50 = 550.00.
    const QString text = pdfText(m, dataFile("note.pdf"));
    for (const char *expected : {"ใบเสร็จรับเงิน", "หอพักสุขใจ", "สมชาย ใจดี", "รวมเงิน", "เป็นเงิน", "550.00", "#101"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(ServiceUseNoteTest, LayoutCodesFiveToEightMakeTheNotesInWindowsThatGoWithTheirJob)
{
    addBill("ABCD1000001", {{"P1", 1, 100}});
    storeLineTotals("ABCD1000001", false, "0");
    RecordingPrintSink sink;
    for (const NoteClass &n : kNotes) {
        SCOPED_TRACE(n.className);
        // A new recorder for each pass keeps the count of layouts made at exactly one.
        RecordingLayoutFactory factory(true);
        ASSERT_TRUE(PrintSalesDocument(PrintRequest{"ABCD1000001", 1, 1, "101", PrintAction::Print}, n.line5, "0"));
        ASSERT_EQ(factory.made.size(), 1u);
        EXPECT_EQ(factory.last().className, n.className);
        EXPECT_EQ(sink.lastModel().title(), "ใบแจ้งหนี้ ABCD1000001") << "named after the document, not " << n.className;
        EXPECT_EQ(sink.lastModel().textOf("room"), "#101");

        QPointer<report::Layout> layout = LayoutFactory::make(n.className, request("ABCD1000001", 1, 1));
        ASSERT_FALSE(layout.isNull());
        EXPECT_EQ(layout->objectName(), n.layoutName);
        // The cast gives null for a parent of another type, so the assertion checks the window's
        // class as well as its presence.
        auto *window = qobject_cast<ServiceUseNoteWindow *>(layout->parent());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), n.className);
        EXPECT_EQ(window->caption(), " ใบใช้บริการ");
        // The window is tracked from before the preview, because by the end of the pass it has to
        // be deleted along with its layout.
        QPointer<QObject> held(window);
        layout->preview(false);
        // The print above may have added a job as well, so the index of the newest one is taken
        // from the sink and not counted here.
        sink.closePreview(sink.jobCount() - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(layout.isNull());
        EXPECT_TRUE(held.isNull());
    }
    // No window may be left under the application object, including those made by
    // PrintSalesDocument, which the test holds no pointer to.
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<ServiceUseNoteWindow *>().isEmpty());
}

} // namespace
