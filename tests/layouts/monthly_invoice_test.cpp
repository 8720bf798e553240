/*
 * Tests the monthly invoice, a window object that holds the layout it prints as QuickRep1. The
 * first two tests build the window directly and render that layout; the last one takes the layout
 * from the factory and runs it against a recording sink, watching App.BatchPrintDone and the
 * lifetime of both objects. Window and layout go by a deferred delete, so a check that they are
 * gone needs flushDeletes before it.
 */
#include "common/kelufunc.h"
#include "harness/recording_print_sink.h"
#include "layout_fixture.h"
#include "layouts/layout_factory.h"
#include "layouts/tprndo4ss2.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

class MonthlyInvoiceTest : public LayoutTest {
protected:
    // addBill writes no room, so it is added afterwards; the UPDATE finds its row only once the
    // bill is stored.
    void addRoomBill(const QString &no, const QString &room, std::vector<Line> lines, const QVariantMap &header = {})
    {
        addBill(no, lines, header);
        exec("UPDATE invoice SET accessory_no = :room WHERE inv_no = :no", {{":room", room}, {":no", no}});
    }

    // A deferred delete takes effect when its event is delivered. The tests do not return to an
    // event loop, so they deliver these events by hand.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(MonthlyInvoiceTest, PrintsTheInvoicesOwnRoomTheDayOfPrintingAndTheInvoiceTitle)
{
    addRoomBill("ABCD1000001", "102", {{"P1", 2, 600}});
    App.PrintRoomNo = "999";   // the document window shows another room
    // The request and App both say 999, the bill says 102. The bill has to win, and its room is
    // written back to App.PrintRoomNo.
    TPrnDO4ss2 window(request("ABCD1000001", 1, 2, "999"));
    const report::PageModel m = window.QuickRep1->render();
    EXPECT_EQ(shown(m, "room"), "ห้อง  102");
    EXPECT_EQ(App.PrintRoomNo, "102");
    EXPECT_EQ(shown(m, "date"), "15/03/2567");
    EXPECT_EQ(shown(m, "title"), "ใบแจ้งหนี้");   // a kind-1 receipt reads as an invoice
    EXPECT_EQ(shown(m, "grandTotal"), "1,200.00");
    EXPECT_EQ(m.pages[0].find("words")->font.family, "CordiaUPC");
    EXPECT_EQ(shown(m, "words"), "<" + ThaiBahtText(1200.0) + ">");

    // A VAT bill keeps the half page's titles and its tax.
    addRoomBill("ABCD2000001", "103", {{"P1", 1, 850, 0, 7}});
    // The temporary window lives to the end of this statement, while the model is a value of its
    // own. The tax checked below is 7 % of 850, 59.50.
    const report::PageModel vat = TPrnDO4ss2(request("ABCD2000001", 2, 2)).QuickRep1->render();
    EXPECT_EQ(shown(vat, "title"), "ใบเสร็จรับเงิน/ใบกำกับภาษี");
    EXPECT_EQ(shown(vat, "vat"), "59.50");
    EXPECT_EQ(shown(vat, "room"), "ห้อง  103");
}

TEST_F(MonthlyInvoiceTest, HideDateHidesTheDueDateOnlyAndThePaperIsTheHalfPage)
{
    addRoomBill("ABCD1000001", "101", {{"P1", 1, 1200}});
    struct Case {
        double top;
        const char *hideDate;
        int copies;
        QMarginsF margins;
        bool dueDate;
    };
    // A top margin above 22 mm leaves no bottom margin.
    const std::vector<Case> cases{{5, "0", 1, {8, 5, 5.08, 17}, false}, {30, "1", 3, {8, 30, 5.08, 0}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.top);
        setSettings({{"PRN_TOP", c.top}, {"HIDE_DATE", c.hideDate}});
        App.PrintCopy = c.copies;
        // The window is built anew for each row, after the settings and App.PrintCopy have been
        // changed.
        const report::PageModel m = TPrnDO4ss2(request("ABCD1000001", 1, 1)).QuickRep1->render();
        EXPECT_EQ(m.pageSize, QSizeF(215.9, 139.7));
        // The bottom margin is 22 less the top, but not below 0: 22 - 5 = 17, while a top of 30
        // gives 0.
        EXPECT_EQ(m.margins, c.margins);
        EXPECT_EQ(m.copies, c.copies);
        EXPECT_EQ(shown(m, "date"), "15/03/2567");
        EXPECT_EQ(shown(m, "dueDate"), c.dueDate ? "31/03/2567" : "-");
        // The caption stays in both rows; HIDE_DATE "0" takes away only the date beside it.
        EXPECT_EQ(shown(m, "capDue"), "วันครบกำหนด");
    }
}

TEST_F(MonthlyInvoiceTest, EachCompletedPrintingAcknowledgesAndTheWindowGoesWithItsJob)
{
    addRoomBill("ABCD1000001", "101", {{"P1", 1, 1200}});
    RecordingPrintSink sink;
    // VIEW1 must make no difference: the same steps have to end the same way with both values.
    for (const char *view1 : {"0", "1"}) {
        SCOPED_TRACE(view1);
        setSettings({{"VIEW1", view1}});
        // Printed at once.
        App.BatchPrintDone = "0";
        // QPointer turns null by itself when its object is destroyed, which is how the test sees
        // the release. The window is the parent of the layout, so deleting it takes the layout
        // along.
        QPointer<report::Layout> layout = LayoutFactory::make("TPrnDO4ss2", request("ABCD1000001", 1, 1));
        ASSERT_FALSE(layout.isNull());
        QPointer<QObject> window = layout->parent();
        EXPECT_EQ(window->objectName(), "TPrnDO4ss2");
        // The acknowledgement is set by the time print returns; the two objects go later, with the
        // deferred delete.
        layout->print();
        EXPECT_EQ(App.BatchPrintDone, "1");
        flushDeletes();
        EXPECT_TRUE(layout.isNull());
        EXPECT_TRUE(window.isNull());

        // A preview closed unprinted leaves the acknowledgement as it was;
        // one printed from sets it.
        sink.modelessAction = RecordingPrintSink::PreviewAction::KeepOpen;
        App.BatchPrintDone = "0";
        layout = LayoutFactory::make("TPrnDO4ss2", request("ABCD1000001", 1, 1));
        window = layout->parent();
        layout->preview(false);
        // jobCount() - 1 is the job just started. Its preview was kept open, so it is closed here
        // without printing.
        sink.closePreview(sink.jobCount() - 1);
        EXPECT_EQ(App.BatchPrintDone, "0");
        flushDeletes();
        EXPECT_TRUE(window.isNull());
        layout = LayoutFactory::make("TPrnDO4ss2", request("ABCD1000001", 1, 1));
        layout->preview(false);
        sink.printFromPreview(sink.jobCount() - 1);
        EXPECT_EQ(App.BatchPrintDone, "1");
    }
    // Also takes what the last print from a preview has left to delete; after it the application
    // must own no such window.
    flushDeletes();
    EXPECT_EQ(QCoreApplication::instance()->findChildren<TPrnDO4ss2 *>().size(), 0);
}

} // namespace
