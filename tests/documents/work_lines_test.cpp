/*
 * Checks bill lines at two levels: directly through WorkStore, and through the work window's line
 * panel, which ends in the same saves. Store tests build a line, save, change or delete it, then
 * read back the line row, the header totals and the stock on hand. Window tests open the window on
 * the bill of device 2, fill the panel by calling handlers or sending keys, press its buttons and
 * compare boxes, prompts and rows. Both share the database that the fixture fills, so a line
 * stored before the window opens or the device is chosen again is what the window then shows.
 */
#include "common/stock_on_hand.h"
#include "documents/work_fixture.h"
#include "documents/document_test_parts.h"
#include "documents/work_store.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

namespace DS = DocumentStore;

// WorkTest plus a tracked product P10 (carried 10, so 10 on hand) and an
// untracked service S20, and a header discount and deposit on the open
// bill of device 2.
class WorkLinesTest : public WorkTest {
protected:
    // The open bill of device 2 that WorkTest::SetUp stores. Lines from line() belong to it unless
    // a test replaces invNo.
    static constexpr const char *kBill = "SRVN1000001";

    void SetUp() override
    {
        // The base set-up has to run first, because it stores the bill that the UPDATE below
        // changes.
        WorkTest::SetUp();
        exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_TOTAL, CUT_STOCK, TAX_RATE) VALUES"
             " ('P10', 'น้ำดื่ม', 'ขวด', 10, 10, '1', 7), ('S20', 'ค่าบริการ', 'ครั้ง', 40, 0, '0', 0)");
        // The deposit is there to be ignored: the expected sums in these tests never have the 50
        // taken off.
        exec("UPDATE invoice SET earn = 50 WHERE inv_no = :no", {{":no", kBill}});
    }

    // Builds a line without saving it. autoId keeps its default, so saveLine adds a row; a test
    // that wants a change copies the line and sets autoId to the stored id. The posting values
    // suit a tracked sale, and a caller with an untracked product passes "0" for cutStock.
    static DS::BillLine line(const char *code, double qty, double price, const char *cutStock = "1")
    {
        DS::BillLine l;
        l.invNo = QString::fromLatin1(kBill);
        l.proNo = QLatin1String(code);
        l.proName = QStringLiteral("ชื่อ");
        l.accessoryNo = QStringLiteral("2");
        l.qty = qty;
        l.unitPrice = price;
        l.cutStock = QLatin1String(cutStock);
        l.stkPost = 1;
        return l;
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text, while the id
    // is bound. Only invoice1 is read, so lines of the purchase kinds need a query of their own.
    QVariant lineValue(qint64 autoId, const char *column)
    {
        return value(QStringLiteral("SELECT %1 FROM invoice1 WHERE auto = :a").arg(QLatin1String(column)), {{":a", autoId}});
    }
};

// Kind 1 works out no tax even at rate 7. Kind 2 with "0" adds it on top: 180 x 7 % = 12.6, so
// 192.6. Kind 2 with "1" takes it out of the price: 180 / 1.07 is about 168.22 net and 11.78 tax,
// and the total stays 180. The line discount is a percentage, but the header discount is an amount
// that lowers sum_total alone: 180 - 30 = 150.
TEST_F(WorkLinesTest, AmountsByKindVatPricingAndDiscountsWithNoDeposit)
{
    struct Case {
        int kind;
        const char *vat;
        double rate, lineDiscount, headerDiscount;
        double price, tax, total;          // the line
        double hTotal, hTax, hSumTotal;    // the header
    } cases[] = {
        // 2 x 100 less 10 %: 180.
        {1, "0", 7, 10, 0, 180, 0, 180, 180, 0, 180},
        {1, "0", 7, 10, 30, 180, 0, 180, 180, 0, 150},
        {2, "0", 7, 10, 0, 180, 12.6, 192.6, 180, 12.6, 192.6},
        {2, "1", 7, 10, 0, 180, 180 - 180 / 1.07, 180, 180 / 1.07, 180 - 180 / 1.07, 180},
        {2, "0", 0, 0, 0, 200, 0, 200, 200, 0, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " TYPE_VAT " << c.vat << " rate " << c.rate
                                        << " discount " << c.headerDiscount);
        // The header totals are sums over the bill's lines, so the line of the case before has to
        // go or it would be counted again.
        exec("DELETE FROM invoice1");
        exec("UPDATE invoice SET cust_disc = :d WHERE inv_no = :no", {{":d", c.headerDiscount}, {":no", kBill}});
        DS::BillLine l = line("S20", 2, 100, "0");
        l.discount = c.lineDiscount;
        l.taxRate = c.rate;
        const DS::LineResult r = WorkStore::saveLine(db, c.kind, l, QLatin1String(c.vat));
        ASSERT_EQ(r.outcome, DS::Outcome::Done);
        EXPECT_DOUBLE_EQ(lineValue(r.autoId, "price").toDouble(), c.price);
        // Tax and totals are compared with a tolerance because 180 / 1.07 has no exact binary
        // value.
        EXPECT_NEAR(lineValue(r.autoId, "tax").toDouble(), c.tax, 1e-9);
        EXPECT_NEAR(lineValue(r.autoId, "total").toDouble(), c.total, 1e-9);
        EXPECT_EQ(lineValue(r.autoId, "v_status").toString(), QLatin1String(c.vat));
        EXPECT_NEAR(billValue(kBill, "total").toDouble(), c.hTotal, 1e-9);
        EXPECT_NEAR(billValue(kBill, "tax").toDouble(), c.hTax, 1e-9);
        EXPECT_NEAR(billValue(kBill, "sum_total").toDouble(), c.hSumTotal, 1e-9) << "the deposit 50 is not taken off";
    }
}

// Follows one line through insert, change and delete. The header total moves with each step: 2 x
// 10 = 20, then 3 x 10 = 30, then 0.
TEST_F(WorkLinesTest, ANewLineWritesTheWorkColumnsAndAChangeKeepsWhatItDoesNotEnter)
{
    DS::BillLine l = line("P10", 2, 10);
    l.attrib = "SN-1";
    l.attrib2 = "สีดำ";
    l.warnDate = "01/08/2569";
    const DS::LineResult saved = WorkStore::saveLine(db, 1, l, "0");
    ASSERT_EQ(saved.outcome, DS::Outcome::Done);
    QSqlQuery q = db.exec("SELECT * FROM invoice1 WHERE auto = :a", {{":a", saved.autoId}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("inv_no").toString(), QLatin1String(kBill));
    EXPECT_EQ(q.value("accessory_no").toString(), QStringLiteral("2"));
    EXPECT_EQ(q.value("attrib").toString(), QStringLiteral("SN-1"));
    EXPECT_EQ(q.value("attrib2").toString(), QStringLiteral("สีดำ"));
    EXPECT_EQ(q.value("warn_date").toString(), QStringLiteral("01/08/2569"));
    EXPECT_EQ(q.value("earn").toDouble(), 1.0);
    EXPECT_EQ(q.value("s_price").toDouble(), 0.0);
    EXPECT_EQ(q.value("fg_bill").toInt(), 0);
    EXPECT_EQ(q.value("stk_post").toDouble(), 1.0);
    EXPECT_EQ(q.value("per_no").toString(), QStringLiteral("00001"));
    EXPECT_EQ(q.value("fg_send").toString(), QStringLiteral("0"));
    // These columns must stay NULL, not become 0 or an empty string, since a work line does not
    // fill them.
    EXPECT_TRUE(q.value("time_beg").isNull()) << "no line kind, time or meters";
    EXPECT_TRUE(q.value("pro_type").isNull());
    EXPECT_TRUE(q.value("count_beg").isNull());

    // Another program's marks on the line survive a change.
    exec("UPDATE invoice1 SET earn = 3, s_price = 8, fg_bill = 1, p_bill = 'P-1' WHERE auto = :a", {{":a", saved.autoId}});
    // The copy carries the stored id, which turns the save into an update. Only the quantity
    // differs, so a column that saveLine resets on update would show up in the checks below.
    DS::BillLine changed = l;
    changed.autoId = saved.autoId;
    changed.qty = 3;
    ASSERT_EQ(WorkStore::saveLine(db, 1, changed, "0").outcome, DS::Outcome::Done);
    EXPECT_EQ(lineValue(saved.autoId, "pro_qty").toDouble(), 3.0);
    EXPECT_EQ(lineValue(saved.autoId, "earn").toDouble(), 3.0);
    EXPECT_EQ(lineValue(saved.autoId, "s_price").toDouble(), 8.0);
    EXPECT_EQ(lineValue(saved.autoId, "fg_bill").toInt(), 1);
    EXPECT_EQ(lineValue(saved.autoId, "p_bill").toString(), QStringLiteral("P-1"));
    EXPECT_EQ(billValue(kBill, "sum_total").toDouble(), 30.0);

    // Deleting a line also rewrites the header, so sum_total falls from 30 to 0 in the same call.
    ASSERT_EQ(WorkStore::deleteLine(db, 1, kBill, saved.autoId, "0").outcome, DS::Outcome::Done);
    EXPECT_EQ(billValue(kBill, "sum_total").toDouble(), 0.0);
    // A second delete of the same id finds no row and reports that, instead of passing as done.
    EXPECT_EQ(WorkStore::deleteLine(db, 1, kBill, saved.autoId, "0").outcome, DS::Outcome::LineMissing);
}

TEST_F(WorkLinesTest, StockIsTestedForTrackedLinesAndADeviceLineNeverMovesIt)
{
    // 11 against 10 on hand is refused before anything is written, so the table stays empty.
    EXPECT_EQ(WorkStore::saveLine(db, 1, line("P10", 11, 10), "0").outcome, DS::Outcome::NotEnoughStock);
    EXPECT_EQ(rowCount("invoice1"), 0);
    // Exactly the quantity on hand is allowed and leaves 0, which sets up the next check: saving
    // the same 10 again passes only if the line's own quantity is given back first.
    const DS::LineResult ten = WorkStore::saveLine(db, 1, line("P10", 10, 10), "0");
    ASSERT_EQ(ten.outcome, DS::Outcome::Done);
    EXPECT_EQ(StockOnHand(db, "P10"), 0.0);
    DS::BillLine more = line("P10", 10, 10);
    more.autoId = ten.autoId;
    EXPECT_EQ(WorkStore::saveLine(db, 1, more, "0").outcome, DS::Outcome::Done) << "its own 10 count for the change";

    // The device line borrows P10's code.
    DS::BillLine device = line("P10", 5, 300);
    device.proName = "โต๊ะ 2";
    // line() has set cutStock "1" and stkPost 1. The last argument marks a device line and makes
    // applyPosting overwrite them with "0" and 0, so the 5 below are accepted although P10 has
    // none left.
    WorkStore::applyPosting(device, 1, "1", true, 7, true);
    const DS::LineResult d = WorkStore::saveLine(db, 1, device, "0");
    ASSERT_EQ(d.outcome, DS::Outcome::Done);
    EXPECT_EQ(lineValue(d.autoId, "cut_stock").toString(), QStringLiteral("0"));
    EXPECT_EQ(lineValue(d.autoId, "stk_post").toDouble(), 0.0);
    EXPECT_EQ(StockOnHand(db, "P10"), 0.0) << "the borrowed product's stock is unchanged";
}

// In mode "1" the posting code follows the kind in pairs, (kind + 1) / 2 in whole numbers: 1 and 2
// give 1, 3 gives 2, 5 gives 3 and 7 gives 4. The rate passed in is taken only when a product was
// picked; otherwise the line keeps its own.
TEST_F(WorkLinesTest, PostingByKindAndMode)
{
    struct Case {
        int kind;
        const char *mode;
        bool picked;
        double rate, stkPost;
    } cases[] = {
        {1, "1", true, 3, 1},   {2, "1", true, 3, 1},  {1, "1", false, 5, 1},  // a change keeps its rate
        {3, "1", true, 3, 2},   {5, "1", true, 3, 3},  {7, "1", true, 3, 4},
        {5, "0", true, 7, 9},   {3, "0", true, 7, 9},  // not posted: rate 7, its posting code kept
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode << " picked " << c.picked);
        DS::BillLine l;
        // The starting values 5 and 9 are ones that applyPosting sets in none of these cases, so
        // finding them afterwards proves that the field was left alone.
        l.taxRate = 5;
        l.stkPost = 9;
        WorkStore::applyPosting(l, c.kind, QLatin1String(c.mode), c.picked, 3);
        EXPECT_EQ(l.taxRate, c.rate);
        EXPECT_EQ(l.stkPost, c.stkPost);
    }
}

// The two lines are worth 40 and 2 x 25 = 50, so the sum of 40 after the delete shows that the
// second one went.
TEST_F(WorkLinesTest, TheLineDeleteAsksThenWritesTheTotalsAndAsksASupervisorBelowLevel3)
{
    const qint64 first = WorkStore::saveLine(db, 1, line("S20", 1, 40, "0"), "0").autoId;
    const qint64 second = WorkStore::saveLine(db, 1, line("S20", 2, 25, "0"), "0").autoId;
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->header().invNo, QLatin1String(kBill));
    ASSERT_EQ(w->Table4->rowCount(), 2);
    // The delete works on the grid's current row; row 1 is the line that was saved second.
    w->DBGrid2->setCurrentIndex(w->Table4->index(1, 0));

    prompts.answer(false);
    w->BitBtn2->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ต้องการลบข้อมูลนี้ ?"));
    EXPECT_EQ(rowCount("invoice1"), 2);

    prompts.answer(true);
    w->BitBtn2->click();
    EXPECT_EQ(rowCount("invoice1", "auto = :a", {{":a", second}}), 0);
    EXPECT_EQ(rowCount("invoice1", "auto = :a", {{":a", first}}), 1);
    EXPECT_EQ(billValue(kBill, "sum_total").toDouble(), 40.0);
    EXPECT_EQ(w->Table4->rowCount(), 1);

    // This removes the last line. Clearing the recorded prompts afterwards leaves only the message
    // that the click on the empty list gives.
    prompts.answer(true);
    w->BitBtn2->click();
    prompts.clear();
    w->BitBtn2->click();
    EXPECT_EQ(prompts.texts(), QStringList{"ไม่มีรายการลบ..."});
    EXPECT_EQ(billValue(kBill, "sum_total").toDouble(), 0.0);

    // The fixture's level 1 is why the clicks above went straight to the question. At level 4
    // Panel20 opens instead, and it does so before the list is looked at: the list is empty here,
    // yet no message about it appears.
    App.UserLevel = 4;
    prompts.clear();
    w->BitBtn2->click();
    EXPECT_FALSE(w->Panel20->isHidden());
    EXPECT_TRUE(prompts.shown.isEmpty());
}

// Runs the panel through a tracked product, a refused quantity, a device line and a change of that
// device line, all on one bill. The later numbers build on the earlier steps, so the order of the
// blocks matters.
TEST_F(WorkLinesTest, ANewLineLeavesThePanelOpenAndTheStockIsTested)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    w->BitBtn1->click();
    ASSERT_FALSE(w->Panel8->isHidden());
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("1"));
    w->MaskEdit1->setText("P10");
    // Calls the handler directly in place of a key press; it reads the product whose code is in
    // the box and fills the panel from it.
    w->MaskEdit1KeyPress();
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("น้ำดื่ม"));
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("10"));
    EXPECT_EQ(w->stockLabel->text(), QStringLiteral("  ปรับ Stock สินค้า"));
    w->Edit5->setText("2");
    w->Button2->click();
    QSqlQuery q = db.exec("SELECT pro_no, accessory_no, pro_qty, cut_stock, stk_post, tax_rate, earn FROM invoice1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("P10"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2"));
    EXPECT_EQ(q.value(2).toDouble(), 2.0);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("1"));
    EXPECT_EQ(q.value(4).toDouble(), 1.0);
    // The rate and the stock flag come from the product row of P10, not from anything typed in the
    // panel.
    EXPECT_EQ(q.value(5).toDouble(), 7.0);
    EXPECT_EQ(q.value(6).toDouble(), 1.0);
    // Releases the SELECT, which still stands on its first row, before the window works on the
    // database again.
    q.finish();
    EXPECT_EQ(billValue(kBill, "sum_total").toDouble(), 20.0);
    EXPECT_FALSE(w->Panel8->isHidden()) << "open for the next line";
    EXPECT_FALSE(w->Panel19->isHidden());
    EXPECT_EQ(w->Timer2->interval(), 500);
    // The timer's handler is called by hand so that the test need not wait the 500 ms for Panel19
    // to go away.
    w->Timer2Timer();
    EXPECT_TRUE(w->Panel19->isHidden());
    EXPECT_TRUE(w->MaskEdit1->text().isEmpty());
    EXPECT_EQ(w->Table4->rowCount(), 1);

    w->MaskEdit1->setText("P10");
    w->MaskEdit1KeyPress();
    // The first line took 2 of the 10, so 8 are left and 9 is one too many.
    w->Edit5->setText("9");
    prompts.clear();
    w->Button2->click();
    EXPECT_EQ(prompts.texts(), QStringList{"จำนวนไม่พอ..."});
    EXPECT_EQ(rowCount("invoice1"), 1);
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("9")) << "the panel keeps what was typed";

    // The device line: the device's name under P10's code, at a typed price.
    w->Button21->click();
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("โต๊ะ 2"));
    EXPECT_EQ(w->stockLabel->text(), QStringLiteral("  ไม่ปรับ Stock สินค้า"));
    ASSERT_FALSE(w->presetPanel->isHidden());
    EXPECT_EQ(w->Edit27->text(), QStringLiteral("300"));
    w->Edit28->setText("450");
    // A click on a preset box copies its text into the price box and closes the preset panel, so
    // the 450 must arrive in Edit10 without being typed there.
    QTest::mouseClick(w->Edit28, Qt::LeftButton);
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("450"));
    EXPECT_TRUE(w->presetPanel->isHidden());
    w->Edit10->setText("300");   // typed over the preset
    // 20 is more than the 8 on hand and would be refused for P10 itself. It passes because a
    // device line is not tracked.
    w->Edit5->setText("20");
    w->Button2->click();
    EXPECT_EQ(rowCount("invoice1", "pro_name = 'โต๊ะ 2' AND pro_no = 'P10' AND cut_stock = '0' AND stk_post = 0"), 1);
    EXPECT_EQ(StockOnHand(db, "P10"), 8.0) << "the borrowed product's stock is unchanged";
    // The bill now holds 2 x 10 = 20 for P10 and 20 x 300 = 6000 for the device.
    EXPECT_EQ(billValue(kBill, "sum_total").toDouble(), 6020.0);

    w->Button1->click();
    EXPECT_TRUE(w->Panel8->isHidden());
    EXPECT_EQ(w->LineMode, QStringLiteral("normal"));

    // Changed at its price only, the device line stays one: no price level
    // over its price, and still no stock moved.
    ASSERT_EQ(w->Table4->rowCount(), 2);
    // Row 0 is the P10 line and row 1 the device line added after it.
    w->DBGrid2->setCurrentIndex(w->Table4->index(1, 0));
    w->BitBtn3->click();
    ASSERT_EQ(w->LineMode, QStringLiteral("edit"));
    w->Edit10->setText("350");
    // This is the handler that applies price levels when the quantity is left. For a device line
    // it must not put a price of P10 over the 350.
    w->Edit5Exit();
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("350"));
    w->Button2->click();
    EXPECT_EQ(rowCount("invoice1", "pro_name = 'โต๊ะ 2' AND unit_price = 350 AND cut_stock = '0' AND stk_post = 0"), 1);
    EXPECT_EQ(StockOnHand(db, "P10"), 8.0) << "a changed device line moves no stock either";
}

// Guards against values left in the window by an earlier product. S20 is read first, and the P10
// line changed after it must not pick up S20's rate 0 or its stock flag '0'.
TEST_F(WorkLinesTest, AChangedLineKeepsItsStoredValuesUnlessAProductIsPickedAgainAndThenCloses)
{
    DS::BillLine stored = line("P10", 2, 10);
    // Rate 5 differs from both P10's 7 and S20's 0, so the stored rate read back later can only
    // have come from the line.
    stored.taxRate = 5;
    WorkStore::saveLine(db, 1, stored, "0");
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    // Another product read for a new line first.
    w->BitBtn1->click();
    w->MaskEdit1->setText("S20");
    w->MaskEdit1KeyPress();
    w->Button1->click();

    w->DBGrid2->setCurrentIndex(w->Table4->index(0, 0));
    w->BitBtn3->click();
    ASSERT_FALSE(w->Panel8->isHidden());
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("2"));
    // The panel adds the line's own quantity to the stock, because a change first gives it back: 8
    // + 2 = 10.
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("10")) << "8 on hand and the line's own 2";
    w->Edit5->setText("3");
    w->Button2->click();
    EXPECT_TRUE(w->Panel8->isHidden());
    EXPECT_EQ(w->LineMode, QStringLiteral("normal"));
    QSqlQuery q = db.exec("SELECT pro_no, pro_qty, tax_rate, cut_stock FROM invoice1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("P10"));
    EXPECT_EQ(q.value(1).toDouble(), 3.0);
    EXPECT_EQ(q.value(2).toDouble(), 5.0);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("1"));
    // A second row here would mean that the change had been saved as a new line.
    EXPECT_FALSE(q.next());
    q.finish();

    // Another product picked for it starts from 0 and takes that product's values.
    w->BitBtn3->click();
    // Picking a product during a change replaces the kept values: from here the rate and stock
    // flag are those of S20. The quantity goes to 0 as well, so it has to be entered again before
    // saving.
    w->MaskEdit1->setText("S20");
    w->MaskEdit1KeyPress();
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("0"));
    w->Edit5->setText("1");
    w->Button2->click();
    q = db.exec("SELECT pro_no, tax_rate, cut_stock FROM invoice1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("S20"));
    EXPECT_EQ(q.value(1).toDouble(), 0.0);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("0"));
}

}  // namespace

// With SCALE2 at 5, a quantity of 5 reaches the second level and takes PRO_SP2, 8, while 2 falls
// back to the first level and the normal price of 10.
TEST_F(WorkLinesTest, LeavingTheQuantityTakesThePriceLevelAndEnteringTheNameEmptiesTheFigures)
{
    exec("UPDATE scale SET SCALE1 = 1, SCALE2 = 5, SCALE3 = 0, SCALE4 = 0, SCALE5 = 0");
    exec("UPDATE product SET PRO_SP2 = 8, WARN_TERM = '1 ปี' WHERE PRO_NO = 'P10'");
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    w->BitBtn1->click();
    w->MaskEdit1->setText("P10");
    w->MaskEdit1KeyPress();
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("10"));
    w->Edit5->setText("5");
    // The focus events are sent straight to the boxes, so the handlers run without the window
    // being active or the focus really moving.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(w->Edit5, &out);
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("8"));
    // Going back below the threshold matters too: the price has to be worked out anew at each
    // exit, not only lowered.
    w->Edit5->setText("2");
    QCoreApplication::sendEvent(w->Edit5, &out);
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("10"));

    // Makes sure that there is something to empty; without it the check after the FocusIn could
    // pass on a box that was blank all along.
    EXPECT_FALSE(w->DBEdit19->text().isEmpty());
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(w->Edit8, &in);
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_TRUE(w->DBEdit19->text().isEmpty());
    EXPECT_TRUE(w->Edit10->text().isEmpty());
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("น้ำดื่ม"));
}

// The list is in code order, so after the refresh the rows are A01, P10 and S20. Enter takes the
// current row, 2, and the click handler takes the row it is given, 0.
TEST_F(WorkLinesTest, TheProductListTakesAProductByClickOrEnterAndRefreshRereadsIt)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    w->BitBtn1->click();
    ASSERT_EQ(w->DBGrid3->model()->rowCount(), 2) << "read when the panel first opens";
    exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_SPRICE, CUT_STOCK) VALUES ('A01', 'ถ่าน', 5, '1')");
    w->Button11->click();
    ASSERT_EQ(w->DBGrid3->model()->rowCount(), 3);
    w->DBGrid3->setCurrentIndex(w->DBGrid3->model()->index(2, 0));
    QTest::keyClick(w->DBGrid3, Qt::Key_Return);
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("S20"));
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("40"));
    w->DBGrid3CellClick(0);
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("A01"));
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("ถ่าน"));
}

// Three lookups are covered: a file whose name differs only in case, no file and no placeholder,
// and a code with a path in it. The label is empty only when the product's own picture was found.
TEST_F(WorkLinesTest, TheProductPictureIsFoundCaseBlindElseTempJpgWithItsLabel)
{
    QDir().mkpath(dataFolder() + "picture");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dataFolder() + "picture/p10.JPG", "JPG"));
    // Without this removal S20 would show the placeholder, and the case with no picture at all
    // could not be reached.
    ASSERT_TRUE(QFile::remove(dataFolder() + "picture/temp.jpg")) << "a new folder has its placeholder";
    exec("INSERT INTO product (PRO_NO, PRO_NAME, CUT_STOCK) VALUES ('../P10', 'x', '1')");
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    w->BitBtn1->click();
    const auto pick = [w](const char *code) {
        w->MaskEdit1->setText(QString::fromUtf8(code));
        w->MaskEdit1KeyPress();
    };
    pick("P10");
    EXPECT_FALSE(w->productPicture->pixmap().isNull());
    EXPECT_TRUE(w->productPictureLabel->text().isEmpty());
    pick("S20");
    EXPECT_TRUE(w->productPicture->pixmap().isNull()) << "no temp.jpg either";
    EXPECT_EQ(w->productPictureLabel->text(), QStringLiteral("ไม่พบรูป ..."));
    ASSERT_TRUE(image.save(dataFolder() + "picture/temp.jpg", "JPG"));
    // This is the file that the code "../P10" would lead to if it were joined to the picture
    // folder as a path.
    ASSERT_TRUE(image.save(dataFolder() + "P10.jpg", "JPG"));
    pick("../P10");
    EXPECT_FALSE(w->productPicture->pixmap().isNull()) << "temp.jpg, not a file outside the folder";
    // Both files hold the same image, so the pixmap alone cannot tell which was loaded. The label
    // does, since it is shown with the placeholder but not with a product's own picture.
    EXPECT_EQ(w->productPictureLabel->text(), QStringLiteral("ไม่พบรูป ..."));
}

namespace {

// Sets the document kind the work window reads at its first activation as
// well, as the command of another kind would.
class KindAtActivation : public EntryModeAtActivation {
public:
    KindAtActivation(const char *entryMode, int kind) : EntryModeAtActivation(QLatin1String(entryMode)), m_kind(kind) {}
    // Runs for each event of the application but acts only on those reaching a Twork. It keeps
    // setting the kind for as long as the object lives, so the object must outlive the opening of
    // the window.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (qobject_cast<Twork *>(watched))
            App.DocKind = m_kind;
        // The base sets the entry mode and returns false, which lets the event go on to the
        // window. Leaving the call out would lose the mode.
        return EntryModeAtActivation::eventFilter(watched, event);
    }

private:
    int m_kind;
};

// Typed key by key (Thai text, which the test keyboard lacks, put in whole),
// then Enter.
void typeInto(QLineEdit *box, const QString &text)
{
    // Key clicks insert into what is there, so the box has to be empty first.
    box->clear();
    bool latin = true;
    // One character outside ASCII sends the whole text through setText; "สินค้า 12" is not split
    // into typed and inserted parts.
    for (const QChar ch : text)
        latin = latin && ch.unicode() < 0x80;
    if (latin)
        QTest::keyClicks(box, text);
    else
        box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Kinds 1, 2, 7 and 8 use the selling captions and price, kinds 3 to 6 the buying ones. S20 gets a
// buying price of 25 beside its selling price of 40, so the price box shows which one was read.
TEST_F(WorkLinesTest, TheLineCaptionsFollowTheKind)
{
    exec("UPDATE product SET PRO_BPRICE = 25 WHERE PRO_NO = 'S20'");
    for (int kind = 1; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        // The kind is read at the window's first activation, so each turn needs a new window.
        closeMainWindow();
        KindAtActivation atActivation{"0", kind};
        Twork *w = openWork("0");
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->kind(), kind);
        // Each kind needs an open document on device 2 in its own header table, or there would be
        // nothing to add a line to. OR IGNORE keeps a document that is already stored under that
        // number.
        exec(QStringLiteral("INSERT OR IGNORE INTO %1 (inv_no, inv_date, accessory_no, fg_clear, cust_disc) VALUES"
                            " (:no, '01/08/2568', '2', '1', 0)")
                 .arg(WorkStore::headerTable(kind)),
             {{":no", w->head() + "000001"}});
        chooseDevice(w, "2");
        ASSERT_TRUE(w->hasDocument());
        w->BitBtn1->click();
        ASSERT_FALSE(w->Panel8->isHidden());
        const bool sells = kind <= 2 || kind >= 7;
        EXPECT_EQ(w->qtyLabel->text(), sells ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ"));
        EXPECT_EQ(w->priceLabel->text(), sells ? QStringLiteral("ราคาขาย") : QStringLiteral("ราคาซื้อ"));
        EXPECT_EQ(w->serialLabel->text(), QStringLiteral("หมายเลข / SN"));
        EXPECT_EQ(w->detail2Label->text(), QStringLiteral("รายละเอียด 2"));
        EXPECT_FALSE(w->serialLabel->isHidden());
        EXPECT_FALSE(w->detail2Label->isHidden());
        // A purchase kind takes the buying price.
        typeInto(w->MaskEdit1, "S20");
        EXPECT_EQ(w->Edit10->text(), sells ? QStringLiteral("40") : QStringLiteral("25"));
    }
}

// One list serves both searches. By code the case is ignored; by name it counts, and the first
// match in name order wins.
TEST_F(WorkLinesTest, TheProductBoxFindsByCodeOrByNameInAListReadOnce)
{
    // A few thousand products, and names that differ in case only.
    exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
         " INSERT INTO product (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, CUT_STOCK)"
         " SELECT printf('A%04d', i), printf('สินค้า %04d', i), 'ชิ้น', i, '0' FROM n");
    exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_SPRICE, CUT_STOCK) VALUES"
         " ('X01', 'Apple juice', 25, '0'), ('X02', 'apple pie', 35, '0')");
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    w->BitBtn1->click();
    // 2 products from the fixture, 3000 generated and 2 apples: the list is read whole, without a
    // limit on rows.
    ASSERT_EQ(w->list_part->rowCount(), 3004);

    // Nothing matches: nothing is taken, and "ตกลง" saves nothing.
    typeInto(w->MaskEdit1, "A9999");
    EXPECT_TRUE(w->Edit8->text().isEmpty());
    w->Button2->click();
    EXPECT_EQ(rowCount("invoice1"), 0);

    // By code, without regard to case; the product read is the list's.
    typeInto(w->MaskEdit1, "a2999");
    // The box takes the code as it is stored, not as it was typed.
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("A2999"));
    EXPECT_EQ(w->Edit8->text(), QStringLiteral("สินค้า 2999"));
    EXPECT_EQ(w->Edit10->text(), QStringLiteral("2999"));
    // The grid's current row moves to the product found, so the list and the boxes agree.
    EXPECT_EQ(w->list_part->index(w->DBGrid3->currentIndex().row(), 0).data().toString(), QStringLiteral("A2999"));

    // A product added at another workstation: not read again when the panel
    // opens again, read when the search choice changes.
    openSecondConnection()->exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_SPRICE, CUT_STOCK) VALUES ('Z01', 'apple tart', 45, '0')");
    w->Button1->click();
    w->BitBtn1->click();
    EXPECT_EQ(w->list_part->rowCount(), 3004);
    // The search choice is the point at which the list is read again, now in name order. Z01 comes
    // in with it: 3004 + 1 = 3005.
    w->searchByChoice->button(1)->click();
    EXPECT_EQ(w->codeLabel->text(), QStringLiteral("ชื่อสินค้า "));
    ASSERT_EQ(w->list_part->rowCount(), 3005);
    EXPECT_EQ(w->list_part->index(0, 1).data().toString(), QStringLiteral("Apple juice")) << "ordered by name";

    // By name, the first name that begins with the text, case counting.
    const struct {
        const char *typed, *name, *code;
    } cases[] = {
        {"apple", "apple pie", "X02"},
        {"Apple", "Apple juice", "X01"},
        {"apple t", "apple tart", "Z01"},
        {"สินค้า 12", "สินค้า 1200", "A1200"},
    };
    // "apple" passes over "Apple juice" and takes "apple pie", which sorts before "apple tart".
    // "สินค้า 12" begins the names 1200 to 1299, and 1200 comes first.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(w->MaskEdit1, QString::fromUtf8(c.typed));
        EXPECT_EQ(w->Edit8->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(w->MaskEdit1->text(), QString::fromUtf8(c.name)) << "the box shows the name";
    }
    // Emptied so that the name from the last case cannot be taken for a match.
    w->Edit8->clear();
    typeInto(w->MaskEdit1, "APPLE");
    EXPECT_TRUE(w->Edit8->text().isEmpty()) << "no name begins with it";

    // The line keeps the product's code.
    typeInto(w->MaskEdit1, "apple p");
    w->Button2->click();
    EXPECT_EQ(rowCount("invoice1", "pro_no = 'X02' AND pro_name = 'apple pie' AND unit_price = 35"), 1);
}

// A change to quantity q leaves q - 5 of P30 on hand, and that may not fall below 0: 5 leaves 0
// and passes, 4 leaves -1 and is refused. Moving the line to P31 takes all 8 back from P30, which
// leaves -5.
TEST_F(WorkLinesTest, AChangedPurchaseLineMayNotTakeBackMoreThanIsOnHand)
{
    // P30 has nothing carried and 5 sold: a purchase of 8 leaves 3 on hand.
    exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_TOTAL, CUT_STOCK) VALUES ('P30', 'สาย', 0, '1'), ('P31', 'ปลั๊ก', 0, '1')");
    exec("INSERT INTO invoice1 (inv_no, pro_no, pro_qty, stk_post, cut_stock) VALUES ('SRVN1000090', 'P30', 5, 1, '1')");
    const struct {
        int kind;
        const char *cutStock, *code;
        double qty;
        bool isNew;
        DS::Outcome outcome;
    } cases[] = {
        {3, "1", "P30", 5, false, DS::Outcome::Done},   // 8 less 3 on hand
        {3, "1", "P30", 4, false, DS::Outcome::NotEnoughStock},
        {4, "1", "P30", 0, false, DS::Outcome::NotEnoughStock},
        {3, "1", "P30", 20, false, DS::Outcome::Done},
        {3, "0", "P30", 0, false, DS::Outcome::Done},   // not tracked
        {3, "1", "P31", 0, false, DS::Outcome::NotEnoughStock},   // moved to another product: all 8 of P30 back
        {3, "1", "P30", 0, true, DS::Outcome::Done},    // a new line always passes
        {5, "1", "P30", 0, false, DS::Outcome::Done},   // an order moves no stock
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.code << " " << c.qty << (c.isNew ? " new" : ""));
        const QString header = WorkStore::headerTable(c.kind), lines = WorkStore::lineTable(c.kind);
        const QString no = QStringLiteral("DOC%1000001").arg(c.kind);
        // Both tables are emptied for each case, which is why the totals below can be read without
        // naming a document.
        exec(QStringLiteral("DELETE FROM %1").arg(lines));
        exec(QStringLiteral("DELETE FROM %1").arg(header));
        exec(QStringLiteral("INSERT INTO %1 (inv_no, accessory_no, fg_clear, cust_disc) VALUES (:no, '2', '1', 0)").arg(header),
             {{":no", no}});
        DS::BillLine purchase = line("P30", 8, 10);
        purchase.invNo = no;
        // The same pairing of kinds as in PostingByKindAndMode: 3 and 4 give 2, 5 gives 3.
        purchase.stkPost = (c.kind + 1) / 2;
        const DS::LineResult first = WorkStore::saveLine(db, c.kind, purchase, "0");
        ASSERT_EQ(first.outcome, DS::Outcome::Done);
        const double totalBefore = value(QStringLiteral("SELECT total FROM %1").arg(header)).toDouble();

        DS::BillLine changed = purchase;
        // An id of 0 makes saveLine add a line; the stored id makes it change the purchase of 8.
        changed.autoId = c.isNew ? 0 : first.autoId;
        changed.proNo = QLatin1String(c.code);
        changed.cutStock = QLatin1String(c.cutStock);
        changed.qty = c.qty;
        EXPECT_EQ(WorkStore::saveLine(db, c.kind, changed, "0").outcome, c.outcome);
        // A refused change must leave no trace, neither in the line's quantity nor in the header
        // total.
        if (c.outcome != DS::Outcome::Done) {
            EXPECT_EQ(value(QStringLiteral("SELECT pro_qty FROM %1 WHERE auto = :a").arg(lines), {{":a", first.autoId}}).toDouble(), 8.0);
            EXPECT_EQ(value(QStringLiteral("SELECT total FROM %1").arg(header)).toDouble(), totalBefore);
        }
    }
}

TEST_F(WorkLinesTest, OnALaptopScreenTheOpenPanelIsScrolledIntoViewUnsqueezedAndTabWalksItsRows)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    DocumentTestParts::showOnLaptopScreen(w);
    w->BitBtn1->click();
    DocumentTestParts::expectLinePanelReachable(w->Panel8, w->Button2);

    QStringList walked;
    w->MaskEdit1->setFocus();
    // The name is noted before Tab is pressed, so the walk starts with MaskEdit1 itself, and where
    // the seventh Tab leads is not checked.
    for (int i = 0; i < 7; ++i) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, (QStringList{"MaskEdit1", "Edit8", "Edit1", "DBEdit17", "DBEdit18", "Edit5", "Edit7"}));
    EXPECT_EQ(w->findChild<QLabel *>("warrantyLabel")->text(), QStringLiteral("รับประกัน"));

    // Closing the panel puts the line-mode marker back to yellow.
    EXPECT_EQ(w->Shape3->palette().color(QPalette::Window), QColor(Qt::blue));
    w->Button1->click();
    EXPECT_EQ(w->Shape3->palette().color(QPalette::Window), QColor(Qt::yellow));
}

// A line may count its own quantity as available only if it had taken that quantity from stock.
// This one was stored as a device line, so its 3 must not be added to P10's 10.
TEST_F(WorkLinesTest, ADeviceLineTurnedIntoItsProductGetsNoStockBackItNeverTook)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    // A device line borrowing P10, quantity 3; P10 keeps its 10 on hand.
    DS::BillLine device = line("P10", 3, 300);
    device.proName = "โต๊ะ 2";
    WorkStore::applyPosting(device, 1, "1", true, 7, true);
    ASSERT_EQ(WorkStore::saveLine(db, 1, device, "0").outcome, DS::Outcome::Done);
    // The line was stored behind the window's back, so the device is chosen again to load it.
    chooseDevice(w, "2");
    ASSERT_EQ(w->Table4->rowCount(), 1);
    w->DBGrid2->setCurrentIndex(w->Table4->index(0, 0));
    w->BitBtn3->click();
    w->MaskEdit1->setText("P10");
    w->MaskEdit1KeyPress();
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("10"));
    // 13 is 10 + 3, the largest quantity that would pass if the line's own 3 were wrongly given
    // back.
    w->Edit5->setText("13");
    prompts.clear();
    w->Button2->click();
    EXPECT_EQ(prompts.texts(), QStringList{"จำนวนไม่พอ..."});
    EXPECT_EQ(value("SELECT pro_qty FROM invoice1").toDouble(), 3.0);
    // The store refuses it as well, inside the save.
    DS::BillLine asProduct = device;
    // The same change without the window: the posting fields are set by hand to those of a tracked
    // sale. 13 is refused here too, while 10 uses up the stock exactly.
    asProduct.autoId = value("SELECT auto FROM invoice1").toLongLong();
    asProduct.cutStock = "1";
    asProduct.stkPost = 1;
    asProduct.qty = 13;
    EXPECT_EQ(WorkStore::saveLine(db, 1, asProduct, "0").outcome, DS::Outcome::NotEnoughStock);
    asProduct.qty = 10;
    EXPECT_EQ(WorkStore::saveLine(db, 1, asProduct, "0").outcome, DS::Outcome::Done);
    EXPECT_EQ(StockOnHand(db, "P10"), 0.0);
}

namespace {

TEST_F(WorkLinesTest, TheProductBoxShowsHowTheLinePosts)
{
    Twork *w = openWork("1");
    ASSERT_NE(w, nullptr);
    // The label is filled when the product box gets the focus, and that needs an active window.
    // The label is checked before the panel opens because opening it moves the focus there.
    QApplication::setActiveWindow(w->window());
    EXPECT_TRUE(w->postingLabel->text().isEmpty()) << "nothing before the product box is entered";
    w->BitBtn1->click();
    ASSERT_EQ(QApplication::focusWidget(), w->MaskEdit1);
    EXPECT_EQ(w->PostingMode, QStringLiteral("1"));
    EXPECT_EQ(w->postingLabel->text(), QStringLiteral(" ปรับ Stock สินค้า"));
    EXPECT_EQ(w->postingMarker->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_EQ(w->postingLabel->parentWidget(), w->Panel8) << "on the line panel";
}

// Saving a header works out its totals from the lines stored at that moment, not from the figures
// handed in. The header here was read before the other line existed.
TEST_F(WorkLinesTest, AChangedWorkHeaderStoresTheTotalsOfItsStoredLines)
{
    const QString no = QString::fromLatin1(kBill);
    const DS::BillHeader shown = WorkStore::bill(db, 1, no);
    // Another workstation's line, saved after this one showed the bill.
    auto other = openSecondConnection();
    // 3 x 40 = 120 becomes the new total, and the discount of 20 brings sum_total to 100. With the
    // deposit of 50 taken off it would be 50.
    ASSERT_EQ(WorkStore::saveLine(*other, 1, line("S20", 3, 40, "0"), "0").outcome, DS::Outcome::Done);
    DS::BillHeader h = shown;
    h.custDisc = 20;
    // No sum of the stored line gives this figure, so it would stand out if it were written.
    h.sumTotal = 996;   // what the window had worked out: never stored
    ASSERT_EQ(WorkStore::saveBill(db, 1, no, h, false, false, "0"), DS::Outcome::Done);
    EXPECT_EQ(value("SELECT total FROM invoice WHERE inv_no = :no", {{":no", no}}).toDouble(), 120.0);
    EXPECT_EQ(value("SELECT sum_total FROM invoice WHERE inv_no = :no", {{":no", no}}).toDouble(), 100.0)
        << "the discount off, no deposit";

    // An amount far too large is turned down as a whole, so the discount from the save before, 20,
    // is still there.
    h.custDisc = 1e300;
    EXPECT_EQ(WorkStore::saveBill(db, 1, no, h, false, false, "0"), DS::Outcome::OutOfRange);
    EXPECT_EQ(value("SELECT cust_disc FROM invoice WHERE inv_no = :no", {{":no", no}}).toDouble(), 20.0) << "nothing written";
}

}  // namespace
