/*
 * Works the print buttons and the account close of the bill window and checks which layout classes
 * are requested, with what data, and which messages appear. The order matters: settings are stored
 * first, the window opens under them, and a RecordingLayoutFactory is then set up so that it holds
 * just the requests of the clicks that follow. The factory's list and the fixture's prompts carry
 * the results. The last test goes the whole way from a new bill through typed lines and cash to
 * the page held by a RecordingPrintSink.
 */
#include "documents/work_fixture.h"
#include "harness/recording_layout_factory.h"
#include "harness/recording_print_sink.h"

#include <QTest>

namespace {

using DocumentTestParts::actionOfView1;
using DocumentTestParts::kNoDocumentSet;
using DocumentTestParts::kNoTaxInvoice;

class WorkPrintTest : public WorkTest {
protected:
    // The window on existing bills with these print settings, showing the
    // open bill of device 2.
    Twork *openWith(const char *line5, const char *view1, const char *haveVat = "0")
    {
        // An open window is merely brought back by the next open command, so it has to be closed
        // before the settings change; otherwise it would go on with the state it was opened in.
        closeMainWindow();
        setSettings({{"LINE5", line5}, {"VIEW1", view1}, {"HAVE_VAT", haveVat}});
        // With VAT on, the window shows SRVV numbers, and the fixture has no such bill for device
        // 2. One must be stored before the window opens, or there is nothing to print.
        if (QLatin1String(haveVat) == QLatin1String("1"))
            storeBillOnce("SRVV2000001");
        Twork *w = openWork("0");
        if (w)
            chooseDevice(w, "2");
        return w;
    }
    void storeBillOnce(const char *no)
    {
        // The table test calls openWith once per row against the same data, so the first call
        // inserts the bill and later calls find it. The value 1 in fg_clear makes it an open
        // account.
        if (rowCount("invoice", "inv_no = :n", {{":n", QLatin1String(no)}}) == 0)
            storeBill(QLatin1String(no), "2", {{"fg_clear", "1"}});
    }
};

TEST_F(WorkPrintTest, TheDeliveryAndReceiptGoByLine5AndTheSetByTheWindowsOwnTable)
{
    // The third column has three cases: a class name means a third layout is made, nullptr means
    // the document-set button ends in a message, and an empty string means neither layout nor
    // message. Codes 9 and X show that a value outside 0 to 8 falls back to TPrnDO8 for the two
    // single documents.
    const struct {
        const char *line5, *layout, *set;
    } table[] = {
        {"0", "TPrnDO9s", "TPrnDO9s"},   {"1", "TPrnDO8", "TPrnDO8"},         {"2", "TPrnDO4s", "TPrnDO4s"},
        {"3", "TPrnDO9", "TPrnDO9"},     {"4", "TPrnDO9sSUM", "TPrnDO2"},     {"5", "TrWork_Detail", "TPrnDO1"},
        {"6", "TrWork_Page", nullptr},   {"7", "TrWork_Detail_Sum", nullptr}, {"8", "TrWork_Page_Sum", "TPrnDO8"},
        {"9", "TPrnDO8", ""},            {"X", "TPrnDO8", ""},
    };
    for (const auto &c : table) {
        SCOPED_TRACE(c.line5);
        Twork *w = openWith(c.line5, "0", "1");
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->kind(), 2);
        ASSERT_EQ(w->header().invNo, "SRVV2000001");
        ASSERT_FALSE(w->SpeedButton9->isHidden());
        // A new factory per row starts with an empty list, so the counts below belong to this row
        // alone.
        RecordingLayoutFactory factory;
        prompts.clear();
        w->SpeedButton9->click();
        w->SpeedButton10->click();
        ASSERT_TRUE(w->SpeedButton7->isEnabled());
        w->SpeedButton7->click();
        // This guards the indexing of the first two entries; a smaller list ends the test instead
        // of being read past its end.
        ASSERT_GE(factory.made.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(factory.made[i].className, QLatin1String(c.layout));
            EXPECT_EQ(factory.made[i].request.docNo, "SRVV2000001");
            EXPECT_EQ(factory.made[i].request.kind, 2);
            EXPECT_EQ(factory.made[i].request.subKind, i == 0 ? 1 : 2);
            EXPECT_EQ(factory.made[i].request.roomNo, "2");
            EXPECT_EQ(factory.made[i].request.action, PrintAction::Preview);
        }
        // The layouts whose names begin with TrWork bring one tax notice per single document. Row
        // 5 therefore expects two messages and three layouts, and row 6 expects three messages and
        // two layouts, the third message being the one about the missing set.
        const bool roll = QByteArray(c.layout).startsWith("TrWork");
        QStringList messages;
        if (roll)
            messages << kNoTaxInvoice << kNoTaxInvoice;
        if (!c.set) {
            messages << kNoDocumentSet;
            EXPECT_EQ(factory.made.size(), 2u);
        } else if (!*c.set) {
            EXPECT_EQ(factory.made.size(), 2u) << "no document set for this code";
        } else {
            ASSERT_EQ(factory.made.size(), 3u);
            EXPECT_EQ(factory.last().className, QLatin1String(c.set));
            EXPECT_EQ(factory.last().request.subKind, 0);
        }
        EXPECT_EQ(prompts.texts(), messages);
        EXPECT_EQ(App.PrintSubKind, 0);
    }
}

TEST_F(WorkPrintTest, View1ChoosesPreviewOrPrintAndTwoDoesNothing)
{
    for (const char *view1 : {"0", "1", "2"}) {
        SCOPED_TRACE(view1);
        Twork *w = openWith("6", view1);
        ASSERT_NE(w, nullptr);
        RecordingLayoutFactory factory;
        prompts.clear();
        w->SpeedButton9->click();
        w->SpeedButton10->click();
        // For kind 1 this button is disabled, and Qt ignores click() on a disabled button. That is
        // why two layouts are expected below after three clicks.
        w->SpeedButton7->click();
        if (QLatin1String(view1) == QLatin1String("2")) {
            EXPECT_TRUE(factory.made.empty());
            EXPECT_TRUE(prompts.texts().isEmpty());
            continue;
        }
        ASSERT_EQ(factory.made.size(), 2u);
        EXPECT_EQ(factory.made[0].request.action, actionOfView1(view1));
        EXPECT_EQ(factory.made[0].request.kind, 1);
        EXPECT_FALSE(w->SpeedButton7->isEnabled()) << "kind 1 has no document set";
        EXPECT_TRUE(prompts.texts().isEmpty()) << "no tax warning without VAT";
    }
}

TEST_F(WorkPrintTest, AnAccountCloseOfTheNewBillsWindowPrintsAsPosPrintSays)
{
    // POS_PRINT 0, 1 and 2 lead to subKind 1, 2 and 0. The last row has VIEW1 at 2, so nothing is
    // made although POS_PRINT is 1, and its subKind is not compared.
    const struct {
        const char *posPrint, *view1, *haveVat;
        int subKind;
        bool made;
        QStringList messages;
    } cases[] = {
        {"0", "0", "0", 1, true, {}},
        {"1", "1", "0", 2, true, {}},
        {"2", "0", "1", 0, true, {kNoTaxInvoice}},
        {"1", "2", "0", 0, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.posPrint) + "/" + c.view1 + "/" + c.haveVat);
        closeMainWindow();
        setSettings({{"LINE5", "5"}, {"VIEW1", c.view1}, {"HAVE_VAT", c.haveVat}, {"POS_PRINT", c.posPrint}});
        Twork *w = openWork("1");
        ASSERT_NE(w, nullptr);
        if (QLatin1String(c.haveVat) == QLatin1String("1"))
            prompts.answerInput("000001");
        // Device 1 can be used in each round because the account close of the round before has
        // freed it.
        newBill(w, "1");
        // The number is kept now, because after the close the window moves on to another device
        // and its header no longer shows this bill.
        const QString no = w->header().invNo;
        RecordingLayoutFactory factory;
        prompts.clear();
        prompts.answer(true);
        w->Button12Click();
        ASSERT_EQ(billValue(no, "fg_clear").toString(), QStringLiteral("0"));
        EXPECT_EQ(prompts.texts(), QStringList{"ยืนยันการปิดบัญชี ?..."} + c.messages);
        ASSERT_EQ(factory.made.size(), c.made ? 1u : 0u);
        if (c.made) {
            EXPECT_EQ(factory.last().className, "TrWork_Detail");
            EXPECT_EQ(factory.last().request.docNo, no);
            EXPECT_EQ(factory.last().request.kind, QLatin1String(c.haveVat) == QLatin1String("1") ? 2 : 1);
            EXPECT_EQ(factory.last().request.subKind, c.subKind);
            EXPECT_EQ(factory.last().request.roomNo, "1");
        }
    }

    // The window on existing bills closes without printing.
    closeMainWindow();
    // VIEW1 is 0, which would give a preview, so the empty factory at the end is due to the entry
    // mode and not to the print setting.
    setSettings({{"VIEW1", "0"}, {"HAVE_VAT", "0"}});
    Twork *w = openWork("0");
    ASSERT_NE(w, nullptr);
    chooseDevice(w, "2");
    RecordingLayoutFactory factory;
    prompts.answer(true);
    w->Button12Click();
    EXPECT_EQ(billValue("SRVN1000001", "fg_clear").toString(), QStringLiteral("0"));
    EXPECT_TRUE(factory.made.empty());
}

TEST_F(WorkPrintTest, OneRunOpenNewBillCashCloseAndPrint)
{
    // These settings fix the outcome checked at the end: LINE5 1 gives TPrnDO8, VIEW1 1 gives
    // printing instead of preview, and POS_PRINT 1 gives subKind 2.
    setSettings({{"LINE5", "1"}, {"VIEW1", "1"}, {"POS_PRINT", "1"}, {"TIMMER", "1"}});
    App.UserLevel = 5;
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    // Two of P01 at 10 and one of S01 at 100 make 20 + 100 = 120, the total expected on the bill,
    // on the panel and on the page.
    exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_TOTAL, CUT_STOCK, TAX_RATE) VALUES"
         " ('P01', 'น้ำดื่ม', 'ขวด', 10, 50, '1', 7), ('S01', 'ค่าบริการ', 'ครั้ง', 100, 0, '0', 0)");
    newBill(w, "5", "C0007");
    const QString no = w->header().invNo;
    ASSERT_EQ(no, QStringLiteral("SRVN1000003"));
    EXPECT_EQ(deviceFlag(5), QStringLiteral("1"));

    // Two lines typed on the panel: the product, Enter, the quantity, Enter, "ตกลง".
    w->BitBtn1->click();
    ASSERT_FALSE(w->Panel8->isHidden());
    // The second code is typed in lower case on purpose; the printed page must show it as S01.
    for (const auto &[code, qty] : {std::pair{"P01", "2"}, std::pair{"s01", "1"}}) {
        SCOPED_TRACE(code);
        QTest::keyClicks(w->MaskEdit1, QLatin1String(code));
        QTest::keyClick(w->MaskEdit1, Qt::Key_Return);
        // keyClicks adds to the text already in the box, so the box is emptied first to get
        // exactly the quantity typed.
        w->Edit5->clear();
        QTest::keyClicks(w->Edit5, QLatin1String(qty));
        QTest::keyClick(w->Edit5, Qt::Key_Return);
        w->Button2->click();
        EXPECT_FALSE(w->Panel8->isHidden()) << "open for the next line";
    }
    w->Button1->click();
    EXPECT_EQ(rowCount("invoice1", "inv_no = :n", {{":n", no}}), 2);
    EXPECT_EQ(billValue(no, "sum_total").toDouble(), 120.0);
    EXPECT_EQ(w->Panel3->text(), QStringLiteral("120.00"));

    // The due amount goes into Edit22 and the money received into Edit21, so the change is 200 -
    // 120 = 80. The cash reaches the bill with the save made by the account close.
    w->Button20Click();
    w->Edit22->setText("120");
    w->Edit21->setText("200");
    w->Edit21KeyPress();
    EXPECT_EQ(w->changeLabel->text(), QStringLiteral("80.00"));
    w->Button18->click();
    RecordingLayoutFactory factory(true);
    // The sink has to exist before the account close, since the print job is sent during that
    // call.
    RecordingPrintSink sink;
    prompts.clear();
    prompts.answer(true);
    w->Button12Click();
    // The column holds the money handed over, not the 120 due.
    EXPECT_EQ(billValue(no, "cash").toDouble(), 200.0);
    EXPECT_EQ(billValue(no, "fg_clear").toString(), QStringLiteral("0"));
    EXPECT_EQ(deviceFlag(5), QStringLiteral("0"));
    ASSERT_EQ(factory.made.size(), 1u);
    EXPECT_EQ(factory.last().className, "TPrnDO8");
    EXPECT_EQ(factory.last().request.docNo, no);
    EXPECT_EQ(factory.last().request.subKind, 2);
    EXPECT_EQ(factory.last().request.action, PrintAction::Print);
    EXPECT_EQ(prompts.texts(), QStringList{"ยืนยันการปิดบัญชี ?..."});

    // The printed page holds both lines and the totals.
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.mode(0), report::PrintMode::Print);
    const report::PageModel &m = sink.lastModel();
    // Collects the texts of the items sharing one name, in page order, so one comparison checks
    // the number of printed lines, their order and their content.
    const auto texts = [&m](const char *name) {
        QStringList out;
        for (const report::PageItem *it : m.findAll(QLatin1String(name)))
            out << it->text;
        return out;
    };
    EXPECT_EQ(texts("code"), (QStringList{"P01", "S01"}));
    EXPECT_EQ(texts("name"), (QStringList{"น้ำดื่ม", "ค่าบริการ"}));
    EXPECT_EQ(texts("qty"), (QStringList{"2.00", "1.00"}));
    EXPECT_EQ(m.textOf("sum"), QStringLiteral("120.00"));
    EXPECT_EQ(m.textOf("grandTotal"), QStringLiteral("120.00"));
}

} // namespace
