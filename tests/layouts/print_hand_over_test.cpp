/*
 * Tests the way from a print command to a printed document: a code picks the layout and an action,
 * a request captures what to print, the factory makes the layout, and the layout runs and is
 * released. RecordingLayoutFactory notes what is made, RecordingPrintSink what is printed, and
 * prompts the messages shown. The shared App values may change once a request is captured; from
 * then on the layout has to follow the request.
 */
#include "harness/recording_layout_factory.h"
#include "harness/recording_print_sink.h"
#include "layout_fixture.h"
#include "layouts/half_page_layout.h"
#include "layouts/layout_by_code.h"
#include "layouts/tprndo8.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

class PrintHandOverTest : public LayoutTest {};

const QString kNoDocumentSet = QStringLiteral("ไม่มีเอกสารชุด สำหรับแบบพิมพ์นี้...");
const QString kNoTaxInvoice = QStringLiteral("รูปแบบนี้ไม่สามารถใช้เป็นใบกำกับภาษีได้...");

// A plain TEST without the fixture: texts go in and results are compared, with no data folder
// behind them.
TEST(LayoutByCode, EveryCodeAndAnyOtherValue)
{
    // Codes 0 to 8 have a layout each, and any other text falls back to TPrnDO8. The text counts
    // as it stands: " 4" with its blank is not code 4.
    const std::vector<std::pair<QString, QString>> table{
        {"0", "TPrnDO9s"},          {"1", "TPrnDO8"},        {"2", "TPrnDO4s"},           {"3", "TPrnDO9"},
        {"4", "TPrnDO9sSUM"},       {"5", "TrWork_Detail"},  {"6", "TrWork_Page"},        {"7", "TrWork_Detail_Sum"},
        {"8", "TrWork_Page_Sum"},   {"9", "TPrnDO8"},        {"X", "TPrnDO8"},            {"", "TPrnDO8"},
        {"10", "TPrnDO8"},          {" 4", "TPrnDO8"},
    };
    for (const auto &[code, layout] : table) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(LayoutByCode(code).className, layout);
        // The size has to be tested as well, because the comparison is by text: "55" also lies
        // between "5" and "8".
        const bool roll = code.size() == 1 && code >= "5" && code <= "8";
        EXPECT_EQ(LayoutByCode(code).rollPaper, roll);
    }
    EXPECT_EQ(PrintActionFor("0"), PrintAction::Preview);
    EXPECT_EQ(PrintActionFor("1"), PrintAction::Print);
    // Only the exact texts "0" and "1" name an action; "01" is not read as a number.
    for (const char *other : {"2", "", "01", "x"})
        EXPECT_EQ(PrintActionFor(other), PrintAction::None) << other;
}

TEST_F(PrintHandOverTest, TheHandOverSetsTheSharedValuesAndCapturesTheRequest)
{
    // The number and the room are also passed as arguments; among the shared values the checks
    // below look at the kind and sub-kind.
    App.PrintDocNo = "ABCD2000015";
    App.PrintRoomNo = "205";
    const PrintRequest r = PrintRequest::handOver("ABCD2000015", 2, 1, "205", PrintAction::Print);
    EXPECT_EQ(App.PrintDocKind, 2);
    EXPECT_EQ(App.PrintSubKind, 1);
    EXPECT_EQ(r.docNo, "ABCD2000015");
    EXPECT_EQ(r.kind, 2);
    EXPECT_EQ(r.subKind, 1);
    EXPECT_EQ(r.roomNo, "205");
    EXPECT_EQ(r.action, PrintAction::Print);
}

TEST_F(PrintHandOverTest, SalesDocumentCommandByCodeSubKindAndAction)
{
    // line5 and haveVat are the texts handed to PrintSalesDocument. messages lists the expected
    // prompts in order, and an empty list means that none may appear.
    struct Case {
        const char *line5;
        int subKind;
        PrintAction action;
        const char *haveVat;
        QStringList messages;
        QString made;   // empty: nothing
    };
    // Codes 5 to 8, the roll layouts, have two rules of their own. Sub-kind 0 is refused with
    // kNoDocumentSet whatever the action, even None. For the other sub-kinds, haveVat "1" brings
    // up kNoTaxInvoice, but the layout is made all the same. Action None makes nothing and, once
    // past the first rule, shows nothing either.
    const std::vector<Case> cases{
        {"4", 2, PrintAction::Print, "1", {}, "TPrnDO9sSUM"},
        {"2", 1, PrintAction::Preview, "0", {}, "TPrnDO4s"},
        {"2", 1, PrintAction::Print, "0", {}, "TPrnDO4s"},
        {"9", 0, PrintAction::Preview, "1", {}, "TPrnDO8"},
        {"6", 1, PrintAction::Preview, "1", {kNoTaxInvoice}, "TrWork_Page"},
        {"5", 2, PrintAction::Print, "1", {kNoTaxInvoice}, "TrWork_Detail"},
        {"5", 2, PrintAction::Print, "0", {}, "TrWork_Detail"},
        {"6", 1, PrintAction::None, "1", {}, ""},
        {"1", 1, PrintAction::None, "0", {}, ""},
        {"7", 0, PrintAction::Preview, "1", {kNoDocumentSet}, ""},
        {"8", 0, PrintAction::Print, "0", {kNoDocumentSet}, ""},
        {"5", 0, PrintAction::None, "1", {kNoDocumentSet}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("LINE5 %1 sub-kind %2 action %3").arg(c.line5).arg(c.subKind).arg(int(c.action)).toStdString());
        RecordingLayoutFactory factory;
        // The factory is new in each row, but prompts belongs to the fixture and would carry the
        // messages of earlier rows along.
        prompts.clear();
        const PrintRequest r{"ABCD1000001", 1, c.subKind, "101", c.action};
        PrintSalesDocument(r, c.line5, c.haveVat);
        EXPECT_EQ(prompts.texts(), c.messages);
        if (c.made.isEmpty()) {
            EXPECT_TRUE(factory.made.empty());
        } else {
            // Fatal on failure, because last() needs a layout to have been made.
            ASSERT_EQ(factory.made.size(), 1u);
            EXPECT_EQ(factory.last().className, c.made);
            EXPECT_EQ(factory.last().request.subKind, c.subKind);
            EXPECT_EQ(factory.last().request.action, c.action);
        }
    }
}

TEST_F(PrintHandOverTest, FactoryMakesEachSalesLayoutByName)
{
    addBill("ABCD1000001", {{"P1", 1, 100}});
    for (const char *name : {"TPrnDO8", "TPrnDO9", "TPrnDO4s", "TPrnDO9s", "TPrnDO9sSUM", "TPrnDO2", "TPrnDO1"}) {
        SCOPED_TRACE(name);
        RecordingPrintSink sink;
        QPointer<report::Layout> layout = LayoutFactory::make(name, request("ABCD1000001", 1, 1));
        ASSERT_FALSE(layout.isNull());
        EXPECT_EQ(layout->objectName(), name);
        // These layouts belong to the application itself, unlike that of TPrnDO4ss2, whose parent
        // is its window.
        EXPECT_EQ(layout->parent(), QCoreApplication::instance());
        // The layout was neither printed nor previewed, so no run releases it, and it would stay
        // with the application until the end.
        delete layout;
    }
    // An unknown name is reported by the result: null from make, false from run.
    EXPECT_EQ(LayoutFactory::make("TNoSuchLayout", request("ABCD1000001", 1, 1)), nullptr);
    EXPECT_FALSE(LayoutFactory::run("TNoSuchLayout", request("ABCD1000001", 1, 1)));
}

TEST_F(PrintHandOverTest, ARunPrintsTheRequestedDocumentAndReleasesTheLayoutOnce)
{
    addBill("ABCD1000001", {{"P1", 1, 100}});
    // A second bill in the database makes a layout that picks the wrong document show up in the
    // printed number.
    addBill("ABCD1000002", {{"P2", 1, 200}});
    RecordingPrintSink sink;
    // The preview prints before it closes, so both rounds count as printed and the total below is
    // 2.
    sink.modalAction = RecordingPrintSink::PreviewAction::PrintThenClose;
    for (PrintAction action : {PrintAction::Preview, PrintAction::Print}) {
        SCOPED_TRACE(int(action));
        App.PrintDocNo = "ABCD1000001";
        App.PrintRoomNo = "101";
        PrintRequest r = request("ABCD1000001", 1, 1, "101");
        r.action = action;
        // With true the real layout is made as well; findChild below looks for it under the
        // application.
        RecordingLayoutFactory factory(true);
        ASSERT_TRUE(LayoutFactory::run("TPrnDO9s", r));
        // The layout still exists when run returns and goes with the deferred delete delivered
        // below, so the pointer has to be taken in between.
        QPointer<QObject> layout = QCoreApplication::instance()->findChild<TPrnDO9s *>();
        ASSERT_FALSE(layout.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(layout.isNull());
        EXPECT_EQ(sink.mode(sink.jobCount() - 1),
                  action == PrintAction::Print ? report::PrintMode::Print : report::PrintMode::PreviewModal);
        EXPECT_EQ(sink.lastModel().textOf("number"), "ABCD-1-000001");
        EXPECT_EQ(sink.lastModel().textOf("room"), "ห้อง  101");
    }
    EXPECT_EQ(sink.printedCount(), 2);
    // The database is not held once the generation is over.
    EXPECT_EQ(Db::openCount(App.DbFileName), 1);
}

TEST_F(PrintHandOverTest, TheLayoutPrintsItsRequestWhateverTheSharedValuesSayLater)
{
    addBill("ABCD1000001", {{"P1", 1, 100}});
    addBill("ABCD1000002", {{"P2", 1, 200}});
    App.PrintDocNo = "ABCD1000001";
    App.PrintRoomNo = "101";
    // The request is fixed at this point, with an empty room although App.PrintRoomNo holds 101.
    TPrnDO8 layout(PrintRequest::handOver("ABCD1000001", 1, 1, "", PrintAction::Preview));
    // All four shared values now describe something else. A render that went back to them would
    // print ABCD1000002, room 999 and the title of a VAT receipt.
    App.PrintDocNo = "ABCD1000002";
    App.PrintRoomNo = "999";
    App.PrintDocKind = 2;
    App.PrintSubKind = 2;
    const report::PageModel m = layout.render();
    EXPECT_EQ(m.textOf("number"), "ABCD-1-000001");
    EXPECT_EQ(m.textOf("title"), "ใบแจ้งหนี้");
    EXPECT_EQ(m.textOf("grandTotal"), "100.00");
    // A creator that hands no room prints none, whatever PrintRoomNo holds.
    EXPECT_EQ(m.textOf("room"), "ห้อง  ");
}

TEST_F(PrintHandOverTest, AFailedGenerationIsShownOnceAndReleasesTheLayout)
{
    RecordingPrintSink sink;
    // No database is stored under this name, so the generation fails before there is anything to
    // preview. The user gets one message, the sink gets no job, and the layout still has to be
    // released.
    App.DbFileName = dataFile("missing.abs");
    QPointer<report::Layout> layout = LayoutFactory::make("TPrnDO8", request("ABCD1000001", 1, 1));
    layout->preview();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(layout.isNull());
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(sink.jobCount(), 0);
}

} // namespace
