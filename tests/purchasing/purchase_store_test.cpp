/*
 * Checks the saving, deleting, stock control and totals of purchase documents by reading back the
 * stored rows. Two helpers build a header and its lines, PurchaseKinds fills in what depends on
 * the kind, and PurchaseStore saves them. On hand is counted from the posted lines and in turn
 * decides whether a later line change passes. Several tests build up their rows step by step, so
 * the order of statements matters.
 */
#include "app/menu_rights.h"
#include "purchasing/purchase_fixture.h"
#include "purchasing/purchase_kinds.h"
#include "purchasing/purchase_store.h"

namespace {

namespace DS = DocumentStore;

using PurchaseStoreTest = PurchaseTest;

// A kind 3 header on a 30-day term: 15/01 plus 30 days falls due on 14/02/2567, and that due date,
// not the invoice date, gives the billing key 6702S0001.
DS::BillHeader purchaseHeader()
{
    DS::BillHeader h = PurchaseKinds::newHeader(3);
    h.invDate = "15/01/2567";
    h.dueDate = "14/02/2567";
    h.pBill = "6702S0001";
    h.custNo = "S0001";
    h.custName = "ร้านวัสดุ";
    h.custCre = "30 ว.";
    h.custDisc = 100;
    h.saleNo = "E1";
    h.saleName = "สมศรี";
    return h;
}

DS::BillLine line(const char *invNo, const char *proNo, double qty, double price, const char *cut, int kind,
                  double discount = 0, double productRate = 7)
{
    DS::BillLine l;
    l.invNo = QLatin1String(invNo);
    l.proNo = QLatin1String(proNo);
    l.qty = qty;
    l.unitPrice = price;
    l.discount = discount;
    l.cutStock = QLatin1String(cut);
    // Comes last, when quantity, price, discount and cutStock are set. A test that changes the
    // product rate afterwards applies it again.
    PurchaseKinds::applyLineValues(l, kind, "0", productRate);
    return l;
}

TEST_F(PurchaseStoreTest, ANewPurchaseTakesItsNumberAndKeepsItsCarriedColumnsWhenChanged)
{
    DS::SaveResult r = PurchaseStore::saveNewDocument(db, 3, "PO013", purchaseHeader(), "0");
    // An empty head has no number to count on from, so nothing is stored until the caller tries
    // again with a first number.
    EXPECT_EQ(r.outcome, DS::Outcome::NeedsFirstNumber);
    EXPECT_EQ(rowCount("order0"), 0);
    r = PurchaseStore::saveNewDocument(db, 3, "PO013", purchaseHeader(), "0", "000001");
    ASSERT_EQ(r.outcome, DS::Outcome::Done);
    EXPECT_EQ(r.number, "PO013000001");
    EXPECT_EQ(value("SELECT que_ord_n FROM que").toString(), "PO013000001");
    EXPECT_EQ(column("order0", r.number, "inv_time").toString(), "09:05:03");
    EXPECT_EQ(column("order0", r.number, "discount").toDouble(), 100.0);
    EXPECT_EQ(column("order0", r.number, "sum_total").toDouble(), -100.0) << "no lines yet: the header discount alone";
    EXPECT_EQ(column("order0", r.number, "fg_end").toString(), "0");
    EXPECT_TRUE(column("order0", r.number, "fg_clear").isNull()) << "a stay bill's column stays unwritten";

    // What the purchase does not enter stays as stored; billing's mark stays under the same term.
    exec("UPDATE order0 SET of_no = 'X1', earn = 3, fg_ok = 2, get_bill = '01/02/2567'");
    DS::BillHeader changed = purchaseHeader();
    changed.refOrder = "REF-9";
    // An entered time is dropped on a change: the row keeps 09:05:03 from its first save.
    changed.invTime = "23:59:59";
    ASSERT_EQ(PurchaseStore::saveDocument(db, 3, r.number, changed, "0"), DS::Outcome::Done);
    EXPECT_EQ(column("order0", r.number, "ref_order").toString(), "REF-9");
    EXPECT_EQ(column("order0", r.number, "of_no").toString(), "X1");
    EXPECT_EQ(column("order0", r.number, "earn").toDouble(), 3.0);
    EXPECT_EQ(column("order0", r.number, "get_bill").toString(), "01/02/2567");
    EXPECT_EQ(column("order0", r.number, "inv_time").toString(), "09:05:03");
    EXPECT_EQ(column("order0", r.number, "fg_ok").toInt(), 2);
    // fg_ok is taken from the header when the term differs from the stored one. Under the same
    // term the stored 2 survived; now fgOk 1 replaces it.
    changed.custCre = "สด";
    changed.fgOk = 1;
    ASSERT_EQ(PurchaseStore::saveDocument(db, 3, r.number, changed, "0"), DS::Outcome::Done);
    EXPECT_EQ(column("order0", r.number, "fg_ok").toInt(), 1) << "a new term settles it again";
    EXPECT_EQ(value("SELECT que_ord_n FROM que").toString(), "PO013000001");

    r = PurchaseStore::saveNewDocument(db, 3, "PO013", purchaseHeader(), "0");
    EXPECT_EQ(r.number, "PO013000002");
    EXPECT_EQ(PurchaseStore::saveDocument(db, 3, "PO013000099", changed, "0"), DS::Outcome::Missing);
}

TEST_F(PurchaseStoreTest, TheDeleteLeavesTheCountersAndRefusesADocumentWithLines)
{
    // The counter is set to the very number deleted below, so a delete that stepped it back would
    // show.
    exec("UPDATE que SET que_ord_n = 'PO013000007'");
    storeHeader("order0", "PO013000007");
    storeLine("order1", "PO013000007", "P1", 1, 2);
    EXPECT_EQ(PurchaseStore::deleteDocument(db, 3, "PO013000007"), DS::Outcome::HasLines);
    exec("DELETE FROM order1");
    EXPECT_EQ(PurchaseStore::deleteDocument(db, 3, "PO013000007"), DS::Outcome::Done);
    EXPECT_EQ(rowCount("order0"), 0);
    EXPECT_EQ(value("SELECT que_ord_n FROM que").toString(), "PO013000007");
    EXPECT_EQ(PurchaseStore::deleteDocument(db, 3, "PO013000007"), DS::Outcome::Missing);
}

TEST_F(PurchaseStoreTest, LinesPostByKindAndWriteThePurchaseColumnsOnly)
{
    // stkPost shows how the kinds post: 1 for sales, 2 for purchases, 3 for orders, 4 for kind 7.
    // Kinds 3 and 4 post untracked lines too, while those of kinds 1, 5 and 8 get 0. A tracked
    // line takes the product's rate of 10, an untracked one 7.
    const struct {
        int kind;
        const char *invNo;
        const char *cut;
        double stkPost, taxRate;
    } cases[] = {
        {1, "SL011000001", "1", 1, 10}, {1, "SL011000001", "0", 0, 7}, {3, "PO013000001", "1", 2, 10},
        {3, "PO013000001", "0", 2, 7}, {4, "PV014000001", "0", 2, 7},  {5, "TORD5000001", "1", 3, 10},
        {5, "TORD5000001", "0", 0, 7}, {6, "TORD6000001", "1", 3, 10}, {7, "TQUO7000001", "1", 4, 10},
        {8, "TQUO8000001", "0", 0, 7},
    };
    // Puts 100 of P3 on hand; without it the tracked sale of kind 1 would fail the stock check.
    storeLine("order1", "PO019000001", "P3", 100, 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.cut);
        const QString table = PurchaseKinds::headerTable(c.kind);
        // Kinds 1, 3 and 5 come up twice under one number, so the header is stored for the first
        // of the two.
        if (rowCount(table, "inv_no = :no", {{":no", c.invNo}}) == 0)
            storeHeader(table.toLatin1().constData(), c.invNo);
        const DS::LineResult r = PurchaseStore::saveLine(db, c.kind, line(c.invNo, "P3", 1, 10, c.cut, c.kind, 0, 10), "0");
        ASSERT_EQ(r.outcome, DS::Outcome::Done);
        const QString lines = PurchaseKinds::lineTable(c.kind);
        const auto stored = [&](const char *name) {
            return value(QStringLiteral("SELECT %1 FROM %2 WHERE auto = :a").arg(QLatin1String(name), lines), {{":a", r.autoId}});
        };
        EXPECT_EQ(stored("stk_post").toDouble(), c.stkPost);
        EXPECT_EQ(stored("tax_rate").toDouble(), c.taxRate);
        EXPECT_EQ(stored("earn").toDouble(), 1.0);
        for (const char *unwritten : {"cust_no", "pro_type", "per_no", "fg_send", "accessory_no"})
            EXPECT_TRUE(stored(unwritten).isNull()) << unwritten;
    }
    EXPECT_EQ(rowCount("invoice1"), 2) << "kind 1 writes the sales lines";

    // A line changed into an untracked product posts by the kind, not as it did.
    const DS::LineResult order = PurchaseStore::saveLine(db, 5, line("TORD5000001", "P1", 2, 10, "1", 5), "0");
    DS::BillLine changed = line("TORD5000001", "P2", 2, 10, "0", 5);
    // The id makes the save change the stored line; an id of 0 adds a new one.
    changed.autoId = order.autoId;
    // Values set behind the store's back: the change below must keep earn and p_bill but rewrite
    // stk_post from 3 to 0.
    exec("UPDATE tmpord1 SET earn = 9, p_bill = 'K' WHERE auto = :a", {{":a", order.autoId}});
    // line() worked with its default rate of 7; P2 has rate 0.
    PurchaseKinds::applyLineValues(changed, 5, "0", 0);
    ASSERT_EQ(PurchaseStore::saveLine(db, 5, changed, "0").outcome, DS::Outcome::Done);
    EXPECT_EQ(value("SELECT stk_post FROM tmpord1 WHERE auto = :a", {{":a", order.autoId}}).toDouble(), 0.0);
    EXPECT_EQ(value("SELECT earn FROM tmpord1 WHERE auto = :a", {{":a", order.autoId}}).toDouble(), 9.0) << "kept";
    EXPECT_EQ(value("SELECT p_bill FROM tmpord1 WHERE auto = :a", {{":a", order.autoId}}).toString(), "K");
}

TEST_F(PurchaseStoreTest, TheOnHandFigureCountsThePostedLinesAlone)
{
    // Both table and stk_post decide: order1 counts with 2, invoice1 with 1. The 40 in order1 drop
    // out by their stk_post and the 30 in tmpord1 by their table, which leaves 10 + 5 - 4 = 11.
    storeLine("order1", "PO013000001", "P1", 10, 2);
    storeLine("order1", "PO013000002", "P1", 5, 2);
    storeLine("order1", "TORD5000001", "P1", 40, 3);    // an order line: not received
    storeLine("tmpord1", "TORD5000001", "P1", 30, 2);   // not a purchase line
    storeLine("invoice1", "SL011000001", "P1", 4, 1);
    storeLine("invoice1", "SL011000002", "P1", 6, 0);   // not posted
    storeLine("order1", "PO013000003", "P3", 7, 2);
    EXPECT_EQ(PurchaseStore::OnHand(db, "P1"), 11.0) << "15 in, 4 out; pro_total 100 not counted";
    EXPECT_EQ(PurchaseStore::OnHand(db, "P2"), 0.0);
}

// The cases keep changing two saved lines, a purchase of 10 P1 and a sale of 2 P3. A sale may take
// what is on hand, plus its own stored quantity if the product stays the same. A purchase may
// shrink by no more than what is on hand.
TEST_F(PurchaseStoreTest, QuantityChecksCountTheStoredQuantityOnce)
{
    storeHeader("order0", "PO013000001");
    storeHeader("invoice", "SL011000001", {{"inv_type", "1"}});
    // P1: 10 received on the purchase line changed below, 3 sold elsewhere: 7 on hand.
    const DS::LineResult bought = PurchaseStore::saveLine(db, 3, line("PO013000001", "P1", 10, 50, "1", 3), "0");
    ASSERT_EQ(bought.outcome, DS::Outcome::Done);
    storeLine("invoice1", "SL019000009", "P1", 3, 1);
    // P3: 5 received.
    storeLine("order1", "PO013000009", "P3", 5, 2);
    const DS::LineResult sold = PurchaseStore::saveLine(db, 1, line("SL011000001", "P3", 2, 10, "1", 1), "0");
    ASSERT_EQ(sold.outcome, DS::Outcome::Done);   // P3: 3 on hand now, 2 of them taken by this line

    // autoId 0 means a new line. The sale moved to P1 asks for 8 with 7 on hand: adding its stored
    // 2 of P3 would let it pass, so the refusal proves they are left out.
    const struct {
        const char *what;
        int kind;
        qint64 autoId;
        const char *invNo, *proNo;
        double qty;
        const char *cut;
        bool passes;
    } cases[] = {
        {"a new sale within on hand", 1, 0, "SL011000001", "P3", 3, "1", true},
        {"a new sale past on hand", 1, 0, "SL011000001", "P3", 4, "1", false},
        {"an untracked sale", 1, 0, "SL011000001", "P2", 400, "0", true},
        {"a re-picked own product: on hand plus the stored 2", 1, sold.autoId, "SL011000001", "P3", 5, "1", true},
        {"...but not counted twice", 1, sold.autoId, "SL011000001", "P3", 6, "1", false},
        {"a sale changed to another product: its on hand alone", 1, sold.autoId, "SL011000001", "P1", 8, "1", false},
        {"a new purchase", 3, 0, "PO013000001", "P1", 1, "1", true},
        {"10 to 3 with 7 on hand: 3 >= 10 - 7", 3, bought.autoId, "PO013000001", "P1", 3, "1", true},
        {"10 to 2: 2 < 10 - 7", 3, bought.autoId, "PO013000001", "P1", 2, "1", false},
        {"moved to another product: the 7 on hand cannot give back 10", 3, bought.autoId, "PO013000001", "P3", 10, "1", false},
        {"orders are not checked", 5, 0, "TORD5000001", "P1", 1000, "1", true},
    };
    storeHeader("tmpord", "TORD5000001");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DS::BillLine l = line(c.invNo, c.proNo, c.qty, 10, c.cut, c.kind);
        l.autoId = c.autoId;
        const DS::LineResult r = PurchaseStore::saveLine(db, c.kind, l, "0");
        EXPECT_EQ(r.outcome == DS::Outcome::Done, c.passes);
        // Each case starts from the same lines.
        if (c.autoId == 0)
            exec(QStringLiteral("DELETE FROM %1 WHERE auto = :a").arg(PurchaseKinds::lineTable(c.kind)), {{":a", r.autoId}});
        // A passed change has altered one of these lines. With product and quantity put back, on
        // hand is again 10 - 3 = 7 for P1 and 5 - 2 = 3 for P3.
        exec("UPDATE order1 SET pro_no = 'P1', pro_qty = 10 WHERE auto = :a", {{":a", bought.autoId}});
        exec("UPDATE invoice1 SET pro_no = 'P3', pro_qty = 2 WHERE auto = :a", {{":a", sold.autoId}});
    }

    // A purchase line changed from 10 to 4 with 3 on hand is refused; one changed to 7 passes.
    exec("INSERT INTO invoice1 (inv_no, pro_no, pro_qty, stk_post) VALUES ('SL019000010', 'P1', 4, 1)");
    ASSERT_EQ(PurchaseStore::OnHand(db, "P1"), 3.0);
    DS::BillLine l = line("PO013000001", "P1", 4, 50, "1", 3);
    l.autoId = bought.autoId;
    EXPECT_EQ(PurchaseStore::saveLine(db, 3, l, "0").outcome, DS::Outcome::NotEnoughStock);
    // The limit itself passes: going from 10 to 7 takes back exactly the 3 on hand, while 4 would
    // have taken back 6.
    l.qty = 7;
    EXPECT_EQ(PurchaseStore::saveLine(db, 3, l, "0").outcome, DS::Outcome::Done);
}

TEST_F(PurchaseStoreTest, TotalsAsOneTable)
{
    // Each line is quantity, price, discount percent and tax rate. Kind 3: 2 x 50 less 10 % is 90,
    // plus 30 is 120, less 100 leaves 20, and the rate of 7 adds no tax. Kind 4 adds 7 % to the
    // 1000, or under typeVat 1 takes the tax out of it: 1000 - 1000 / 1.07. Mixed rates are taxed
    // line by line: 7 + 0 + 10 = 17.
    const struct {
        const char *what;
        int kind;
        const char *typeVat;
        double headerDiscount;
        std::vector<TotalsLine> lines;
        double total, discount, tax, sum;
    } cases[] = {
        {"kind 3: 2 x 50 at 10 % and 1 x 30, 100 off", 3, "0", 100, {{2, 50, 10, 7}, {1, 30, 0, 7}}, 120, 100, 0, 20},
        {"kind 3 under prices with VAT", 3, "1", 100, {{2, 50, 10, 7}, {1, 30, 0, 7}}, 120, 100, 0, 20},
        {"kind 4, prices without VAT", 4, "0", 0, {{10, 100, 0, 7}}, 1000, 0, 70, 1070},
        {"kind 4, prices with VAT", 4, "1", 0, {{10, 100, 0, 7}}, 1000 - (1000 - 1000 / 1.07), 0, 1000 - 1000 / 1.07, 1000},
        {"a free-text line at 7", 4, "0", 0, {{1, 1, 0, 7}}, 1, 0, 0.07, 1.07},
        {"mixed rates", 4, "0", 0, {{1, 100, 0, 7}, {2, 50, 0, 0}, {1, 100, 0, 10}}, 300, 0, 17, 317},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The running n keeps the numbers apart, so each case totals its own lines: PO013000001,
        // PO013000002, then PO014000003.
        const QString no = QStringLiteral("PO01%1%2").arg(c.kind).arg(++n, 6, 10, QLatin1Char('0'));
        storeHeader("order0", no.toLatin1().constData(), {{"cust_disc", c.headerDiscount}});
        for (const TotalsLine &t : c.lines)
            DocumentTestParts::insertRow(db, "order1", {{"inv_no", no}, {"pro_qty", t.qty}, {"unit_price", t.unitPrice},
                                                        {"discount", t.discountPercent}, {"tax_rate", t.taxRate}});
        const DocumentTotals t = PurchaseStore::totalsOf(db, c.kind, no, c.typeVat, c.headerDiscount);
        EXPECT_NEAR(t.total, c.total, 1e-9);
        EXPECT_NEAR(t.discount, c.discount, 1e-9);
        // The tax is compared unrounded: 65.42056 lies further than 1e-9 from 65.42, so rounding
        // inside totalsOf would fail here.
        EXPECT_NEAR(t.tax, c.tax, 1e-9);
        EXPECT_NEAR(t.sumTotal, c.sum, 1e-9);
    }
    EXPECT_EQ(QString::number(1000 - 1000 / 1.07, 'f', 2), "65.42");
}

// Year digits, month and supplier code are cut at eleven characters: 6702 leaves room for seven,
// so S1234567 loses its 7.
TEST(PurchaseKindsTest, TheBillingKeyKeepsItsElevenCharacters)
{
    EXPECT_EQ(PurchaseKinds::billingKeyOf("14/02/2567", "S0001"), "6702S0001");
    EXPECT_EQ(PurchaseKinds::billingKeyOf("14/02/2567", "S1234567"), "6702S123456");
    EXPECT_EQ(PurchaseKinds::collectionStateOf("สด"), 1);
    EXPECT_EQ(PurchaseKinds::collectionStateOf("30 ว."), 0);
}

TEST_F(PurchaseStoreTest, WritesFollowTheLevelsOfTheirMenuCommands)
{
    // The comparison is with MenuRights and not with a list of levels, so a changed menu right
    // must be matched by mayWrite. Kinds 3 and 4 go with one command, 5 and 6 with the other.
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        for (int kind : {3, 4})
            EXPECT_EQ(PurchaseKinds::mayWrite(kind, level), MenuRights::allows("mminstock", level));
        for (int kind : {5, 6})
            EXPECT_EQ(PurchaseKinds::mayWrite(kind, level), MenuRights::allows("mmorder", level));
    }
}

} // namespace
