/*
 * Tests the stock card of one product: the opening balance, the movements of a period with a
 * running balance, and the closing balance. SetUp stores documents before, inside and after
 * January 2567, and card() opens the window, sets period and code and processes it. Processing
 * fills a scratch table that the list shows, and the labels, the preview and the print must agree
 * with it. Purchases add to the balance, bills take from it, and a document of another kind is
 * listed without moving it.
 */
#include "reports/analysis_fixture.h"
#include "reports/report_totals.h"
#include "reports/trstock_card.h"

namespace {

// Movements of P1 around January 2567: a purchase and a bill before it, a
// purchase on its first day, an unposted bill of an untracked line, a
// document of another kind, a bill on its last day, a purchase in February,
// and a bill of another product.
class StockCardTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        // Ten bought here and three sold on the last day of 2566 leave the opening balance of 7
        // for January.
        doc("order0", {"BUY03000001", "20/12/2566", "ผู้ขาย ก"});
        item("order1", {"BUY03000001", "P1", 10, 0, 0, 2});
        doc("invoice", {"SRVN1000001", "31/12/2566", "ลูกค้า ข"});
        item("invoice1", {"SRVN1000001", "P1", 3});
        doc("order0", {"BUY04000001", "01/01/2567", "ผู้ขาย ก"});
        item("order1", {"BUY04000001", "P1", 5, 0, 0, 2});
        doc("invoice", {"SRVV2000001", "15/01/2567", "ลูกค้า ค"});
        item("invoice1", {"SRVV2000001", "P1", 2, 0, 0, 0, "0"});
        // Stored after the bill of 15 January but dated before it, so the list must sort by date
        // and not by order of entry.
        doc("invoice", {"SRVX5000001", "10/01/2567", "อื่น"});
        item("invoice1", {"SRVX5000001", "P1", 7});
        doc("invoice", {"SRVN1000002", "31/01/2567", "ลูกค้า ง"});
        item("invoice1", {"SRVN1000002", "P1", 1});
        // Dated after the period; if it were counted, the closing balance would be 13 and not 9.
        doc("order0", {"BUY03000002", "02/02/2567", "ผู้ขาย ก"});
        item("order1", {"BUY03000002", "P1", 4, 0, 0, 2});
        doc("invoice", {"SRVN1000003", "10/01/2567"});
        item("invoice1", {"SRVN1000003", "P2", 9, 0, 0, 1, "0"});
        setSettings({{"PACK", "1"}, {"OF_NAME", "หอพักทดสอบ"}, {"OF_TAXID", "0105551234567"}});
    }

    // The code is typed as text and not picked, so codes missing from the box can be tried too.
    // The period and the code must be in place before the processing button is clicked. Null is
    // returned when the window did not open, and callers assert on it.
    TrStock_Card *card(const QString &code, QDate from = QDate(2024, 1, 1), QDate to = QDate(2024, 1, 31))
    {
        auto *w = fromMenu<TrStock_Card>("mmStockCard");
        if (!w)
            return nullptr;
        period(w->Picker1, w->Picker2, from, to);
        w->ComboBox1->setEditText(code);
        clickButton(w, "ประมวลผล");
        return w;
    }
    static QStringList labels(const TrStock_Card *w)
    {
        return {w->Panel_total->text(TrStock_Card::Opening), w->Panel_total->text(TrStock_Card::Closing)};
    }
};

TEST_F(StockCardTest, OpensOnTheMonthWithTheTrackedCodesAndEmptyBalances)
{
    auto *w = fromMenu<TrStock_Card>("mmStockCard");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "รายงานสินค้าและวัตถุดิบ ");
    EXPECT_EQ(w->Picker1->date(), QDate(2024, 1, 1));
    EXPECT_EQ(w->Picker2->date(), QDate(2024, 1, 31));
    QStringList items;
    for (int i = 0; i < w->ComboBox1->count(); ++i)
        items << w->ComboBox1->itemText(i);
    // P2's only line is not tracked in stock.
    EXPECT_EQ(items, (QStringList{"", "P1"}));
    EXPECT_EQ(w->ComboBox1->currentText(), "");
    // The setting stored in SetUp is already in force when the window opens.
    EXPECT_EQ(w->StockCardPack(), "1");
    EXPECT_EQ(labels(w), (QStringList{"0.00", "0.00"}));
    EXPECT_EQ(shownCaptions(w->Query1, w->DBGrid1),
              (QStringList{"เลขใบสำคัญ", "วันที่", "รหัสสินค้า", "ชื่อสินค้า", "เข้า", "ออก", "คงเหลือ"}));
}

TEST_F(StockCardTest, TheOpeningBalanceIsWhatCameBeforeTheStartDay)
{
    auto *w = card("P1");
    ASSERT_NE(w, nullptr);
    // 10 bought less 3 sold, both before 1 January; the purchase on that day itself belongs to the
    // period.
    EXPECT_DOUBLE_EQ(w->openingBalance(), 7);
    EXPECT_EQ(column(w->Query1, "Inv_no"), (QStringList{"BUY04000001", "SRVX5000001", "SRVV2000001", "SRVN1000002"}));
    // A document of another kind shows no quantities and moves nothing; the
    // unposted, untracked line counts as any other.
    EXPECT_EQ(column(w->Query1, "min"), (QStringList{"5.00", "", "0.00", "0.00"}));
    EXPECT_EQ(column(w->Query1, "mout"), (QStringList{"0.00", "", "2.00", "1.00"}));
    // 7 + 5 = 12, then 12 - 2 = 10 and 10 - 1 = 9. The blank row in between leaves the balance as
    // it was for the row after it.
    EXPECT_EQ(column(w->Query1, "mbalance"), (QStringList{"12.00", "", "10.00", "9.00"}));
    EXPECT_DOUBLE_EQ(w->periodReceived(), 5);
    EXPECT_DOUBLE_EQ(w->periodIssued(), 3);
    EXPECT_EQ(labels(w), (QStringList{"7.00", "9.00"}));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(StockCardTest, RowsAcrossTheYearEndInCalendarOrder)
{
    auto *w = card("P1", QDate(2023, 12, 25), QDate(2024, 1, 5));
    ASSERT_NE(w, nullptr);
    // Sorted as plain text, 01/01/2567 would come before 31/12/2566, and the running balance would
    // be wrong from the first row.
    EXPECT_EQ(column(w->Query1, "Inv_Date"), (QStringList{"31/12/2566", "01/01/2567"}));
    EXPECT_EQ(column(w->Query1, "mbalance"), (QStringList{"7.00", "12.00"}));
    // Only the purchase of 20 December lies before this start, so the opening is 10; then 10 - 3 =
    // 7 and 7 + 5 = 12.
    EXPECT_EQ(labels(w), (QStringList{"10.00", "12.00"}));
}

TEST_F(StockCardTest, ThePackSettingDecidesTheRowBalancesNotTheLabels)
{
    struct Case {
        const char *pack;
        QStringList min, balance;
    };
    // With 0 the row balances start from nothing and not from the opening 7: 5, then 5 - 2 = 3 and
    // 3 - 1 = 2. With 2 the rows show no figures at all. The labels stay at 7 and 9 in both cases.
    const Case cases[] = {
        {"0", {"5.00", "", "0.00", "0.00"}, {"5.00", "", "3.00", "2.00"}},
        {"2", {"", "", "", ""}, {"", "", "", ""}},
    };
    for (const Case &c : cases) {
        // Changed before card() opens the window, so that the window works with the new value.
        setSettings({{"PACK", c.pack}});
        auto *w = card("P1");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(column(w->Query1, "min"), c.min) << c.pack;
        EXPECT_EQ(column(w->Query1, "mbalance"), c.balance) << c.pack;
        EXPECT_EQ(labels(w), (QStringList{"7.00", "9.00"})) << c.pack;
    }
}

TEST_F(StockCardTest, ScrollingAndTwoPreviewsShowTheSameBalances)
{
    auto *w = card("P1");
    ASSERT_NE(w, nullptr);
    const QStringList before = column(w->Query1, "mbalance");
    // The rows are visited out of order and one of them twice. A balance that was added up while
    // painting or moving would drift here, so it has to belong to the row itself.
    for (int r : {3, 0, 2, 1, 3})
        w->DBGrid1->setCurrentIndex(w->Query1->index(r, 0));
    w->DBGrid1->viewport()->repaint();
    EXPECT_EQ(column(w->Query1, "mbalance"), before);
    clickButton(w, "ดู");
    clickButton(w, "ดู");
    ASSERT_EQ(sink.jobCount(), 2);
    for (int j = 0; j < 2; ++j) {
        // The second preview must not carry on from the sums of the first one.
        EXPECT_EQ(printed(sink.model(j), "mbalance"), before) << j;
        EXPECT_EQ(sink.mode(j), report::PrintMode::PreviewModal);
    }
    // The last row's balance is the closing balance.
    EXPECT_EQ(before.last(), w->Panel_total->text(TrStock_Card::Closing));
}

TEST_F(StockCardTest, TheStartPickerMovesTheEndToItsMonthEnd)
{
    auto *w = fromMenu<TrStock_Card>("mmStockCard");
    ASSERT_NE(w, nullptr);
    w->Picker1->setDate(QDate(2024, 2, 10));
    closeCalendar(w->Picker1);
    // The two ways of picking a date, closing the calendar and double-clicking, are each tried
    // with a February: 2024 is a leap year and ends on the 29th, 2025 on the 28th.
    EXPECT_EQ(w->Picker2->thaiText(), "29/02/2567");
    w->Picker1->setDate(QDate(2025, 2, 3));
    doubleClick(w->Picker1);
    EXPECT_EQ(w->Picker2->thaiText(), "28/02/2568");
}

TEST_F(StockCardTest, AnEmptyOrUnknownCodeGivesNothingToPrint)
{
    // Nothing typed, blanks only and an unknown code all give the same empty card, and neither the
    // preview nor the print button may send a job for it.
    for (const char *code : {"", "  ", "NOPE"}) {
        auto *w = card(code);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Query1->rowCount(), 0) << code;
        EXPECT_EQ(labels(w), (QStringList{"0.00", "0.00"})) << code;
        clickButton(w, "ดู");
        clickButton(w, "พิมพ์");
        EXPECT_EQ(sink.jobCount(), 0) << code;
    }
}

TEST_F(StockCardTest, ATypedCodeOfAnUntrackedProductStillGivesItsCard)
{
    auto *w = card("P2");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(column(w->Query1, "Inv_no"), QStringList{"SRVN1000003"});
    // Tracking decides only which codes the box offers, not which lines count. With nothing
    // bought, the bill of 9 takes the balance below zero, and it is shown as it is.
    EXPECT_EQ(labels(w), (QStringList{"0.00", "-9.00"}));
}

TEST_F(StockCardTest, PickingAnotherCodeRunsAgainOnceProcessed)
{
    auto *w = fromMenu<TrStock_Card>("mmStockCard");
    ASSERT_NE(w, nullptr);
    period(w->Picker1, w->Picker2, QDate(2024, 1, 1), QDate(2024, 1, 31));
    w->ComboBox1->setCurrentIndex(1);
    // Setting the index in code does not make Qt emit activated, which is kept for a choice by the
    // user, so the test emits it by hand.
    emit w->ComboBox1->activated(1);
    // Before the first processing a pick only changes the box; from then on each pick runs the
    // card again.
    EXPECT_FALSE(w->processed());
    clickButton(w, "ประมวลผล");
    ASSERT_EQ(w->Query1->rowCount(), 4);
    w->ComboBox1->setCurrentIndex(0);
    emit w->ComboBox1->activated(0);
    EXPECT_EQ(w->Query1->rowCount(), 0);
    // Clicking a row puts the card's product back into the box.
    w->ComboBox1->setCurrentIndex(1);
    emit w->ComboBox1->activated(1);
    const QModelIndex cell = w->Query1->index(2, 0);
    // The click goes to the viewport because visualRect gives its coordinates relative to it.
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, w->DBGrid1->visualRect(cell).center());
    EXPECT_EQ(w->ComboBox1->currentText(), "P1");
}

TEST_F(StockCardTest, ThePrintedCardHeadsWithTheFirstRowAndTheOpeningLine)
{
    auto *w = card("P1");
    ASSERT_NE(w, nullptr);
    clickButton(w, "พิมพ์");
    ASSERT_EQ(sink.jobCount(), 1);
    EXPECT_EQ(sink.mode(0), report::PrintMode::Print);
    const report::PageModel &m = sink.model(0);
    EXPECT_EQ(m.textOf("title"), "รายงานสินค้าและวัตถุดิบ");
    // Month and Buddhist year are those of the chosen period, January 2567.
    EXPECT_EQ(m.textOf("month"), "เดือนภาษี  01    ปี  2567");
    EXPECT_EQ(m.textOf("officeName"), "หอพักทดสอบ");
    EXPECT_EQ(m.textOf("taxId"), "0105551234567");
    EXPECT_EQ(m.textOf("productName"), "สินค้า P1");
    EXPECT_EQ(m.textOf("unit"), "ชิ้น");
    EXPECT_EQ(m.textOf("today"), "10/01/2567");
    // The opening line carries the first day of the period and the balance of 7 brought forward to
    // it.
    EXPECT_EQ(m.textOf("openingDate"), "01/01/2567");
    EXPECT_EQ(m.textOf("opening"), "7.00");
    EXPECT_EQ(m.textOf("openingNote"), "ยอดยกมา");
    EXPECT_EQ(m.textOf("page"), "1");
    EXPECT_EQ(printed(m, "inv_no"), (QStringList{"BUY04000001", "SRVX5000001", "SRVV2000001", "SRVN1000002"}));
    EXPECT_EQ(printed(m, "cust_name"), (QStringList{"ผู้ขาย ก", "อื่น", "ลูกค้า ค", "ลูกค้า ง"}));
    // The row of another kind prints no quantities.
    EXPECT_EQ(printed(m, "min"), (QStringList{"5.00", "", "0.00", "0.00"}));
    EXPECT_EQ(printed(m, "mbalance"), (QStringList{"12.00", "", "10.00", "9.00"}));
}

TEST_F(StockCardTest, LongCodesAndNamesAreHeldWhole)
{
    // Fifteen characters of code and a hundred of name pass through the scratch table, which must
    // not cut either of them.
    const QString code = QStringLiteral("ABCDEFGHIJKLMNO");
    const QString name = QString(100, QChar(u'ก'));
    doc("invoice", {"SRVN1000009", "05/01/2567", name});
    item("invoice1", {"SRVN1000009", code, 1});
    auto *w = card(code);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(column(w->Query1, "Pro_No"), QStringList{code});
    EXPECT_EQ(w->Query1->value(0, u"Cust_Name").toString(), name);
}

TEST_F(StockCardTest, ClosingDropsTheScratchTable)
{
    auto *w = card("P1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Database1.scalar("SELECT count(*) FROM temp.stock").toInt(), 4);
    // Another processing replaces the table.
    clickButton(w, "ประมวลผล");
    // Still 4 and not 8: the rows of the first run are gone before the second run writes its own.
    EXPECT_EQ(w->Database1.scalar("SELECT count(*) FROM temp.stock").toInt(), 4);
    // The table lives in SQLite's temp schema, so the main schema must hold no table of that name.
    EXPECT_EQ(rowCount("sqlite_master", "name = 'stock'"), 0);
    w->closeWindow();
}

TEST_F(StockCardTest, AFailingStatementShowsTheEnginesMessageAndNoBalances)
{
    auto *w = card("P1");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Query1->rowCount(), 4);
    // Renaming the table makes the next processing fail in the database, after a first run that
    // did fill the list.
    exec("ALTER TABLE order1 RENAME TO order1_away");
    clickButton(w, "ประมวลผล");
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.lastText().contains("order1")) << prompts.lastText().toStdString();
    // The four rows and the balances of the earlier run must go as well, otherwise old figures
    // would stand beside the error message.
    EXPECT_EQ(w->Query1->rowCount(), 0);
    EXPECT_EQ(labels(w), (QStringList{"0.00", "0.00"}));
    EXPECT_FALSE(w->SpeedButton1->isHidden());
}

}  // namespace
