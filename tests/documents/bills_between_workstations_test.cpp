// One bill worked on at two workstations at once: a payment, line saves and
// the billing status set elsewhere survive this workstation's saves.
#include "documents/billing_fixture.h"
#include "documents/billing_store.h"
#include "documents/lines_fixture.h"
#include "harness/db_worker_process.h"

#include <cmath>
#include <limits>

namespace {

namespace DS = DocumentStore;

using BetweenWorkstationsTest = LinesTest;

const QString kBillNo = QString::fromLatin1(LinesTest::kBill);

// The bill's stored grand total against the one its stored lines give, read
// in one transaction so that no save comes between.
struct TotalsRead {
    double stored = 0, fromLines = 0;
};
TotalsRead readTotals(const Db &on, const QString &no)
{
    on.exec(QStringLiteral("BEGIN"));
    TotalsRead t;
    t.stored = on.scalar(QStringLiteral("SELECT sum_total FROM invoice WHERE inv_no = :no"), {{QStringLiteral(":no"), no}}).toDouble();
    const DS::BillHeader h = DS::bill(on, no);
    t.fromLines = DocumentTotals::compute(DS::totalsLines(on, no), 1, QStringLiteral("0"), h.custDisc, h.earn).sumTotal;
    on.exec(QStringLiteral("COMMIT"));
    return t;
}

TEST_F(BetweenWorkstationsTest, APaymentAndItsCancelSurviveTheOtherWorkstationsHeaderEdit)
{
    storeLine(kBillNo, 1, 350);
    exec("UPDATE invoice SET cust_cre = '30 ว.' WHERE inv_no = :no", {{":no", kBillNo}});
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    auto other = openSecondConnection();

    // B pays the bill A shows unpaid; A edits the reference and saves.
    ASSERT_EQ(DS::payBill(*other, kBillNo, "1", "โอน 123"), DS::Outcome::Done);
    w->SpeedButton4Click();
    w->refBox->setText("changed at A");
    w->Button88Click();
    EXPECT_EQ(billValue(kBillNo, "ref_order").toString(), QStringLiteral("changed at A"));
    EXPECT_EQ(billValue(kBillNo, "fg_end").toString(), QStringLiteral("0")) << "the payment stays";
    EXPECT_EQ(billValue(kBillNo, "fg_type_price").toString(), QStringLiteral("1"));
    EXPECT_EQ(billValue(kBillNo, "rem_price").toString(), QStringLiteral("โอน 123"));

    // B cancels the payment of the bill A now shows paid; A saves again.
    ASSERT_EQ(DS::cancelPayment(*other, kBillNo), DS::Outcome::Done);
    w->SpeedButton4Click();
    w->refBox->setText("again at A");
    w->Button88Click();
    EXPECT_EQ(billValue(kBillNo, "fg_end").toString(), QStringLiteral("1")) << "the cancel stays";

    // A term chosen in its box during the entry sets the flag as it says.
    for (const char *term : {"สด", "15 ว."}) {
        w->SpeedButton4Click();
        w->ComboBox1->setEditText(QString::fromUtf8(term));
        w->ComboBox1Click();
        w->Button88Click();
        EXPECT_EQ(billValue(kBillNo, "fg_end").toString(), QString::fromUtf8(term) == QStringLiteral("สด") ? "0" : "1") << term;
    }
}

TEST_F(BetweenWorkstationsTest, AHeaderSaveStoresTheTotalsOfTheLinesStoredWhenItRuns)
{
    storeLine(kBillNo, 1, 700);
    Tmobile *w = openBill();
    ASSERT_NE(w, nullptr);
    w->SpeedButton4Click();
    w->DBEdit6->setText("20");
    // B adds a line while A's entry shows totals worked out without it.
    auto other = openSecondConnection();
    DS::BillLine l;
    l.invNo = kBillNo;
    l.proNo = "S20";
    l.qty = 2;
    l.unitPrice = 108;
    ASSERT_EQ(DS::saveLine(*other, l, 1, "0").outcome, DS::Outcome::Done);
    w->Button88Click();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(billValue(kBillNo, "total").toDouble(), 916.0);
    EXPECT_EQ(billValue(kBillNo, "discount").toDouble(), 20.0);
    EXPECT_EQ(billValue(kBillNo, "sum_total").toDouble(), 896.0);
}

TEST_F(BetweenWorkstationsTest, HeaderEditsRacingLineSavesLeaveEveryTotalEqualToItsLines)
{
    storeLine(kBillNo, 1, 100);
    const DS::BillHeader shown = DS::bill(db, kBillNo);
    exec("PRAGMA synchronous = OFF");   // as the worker: the locks count, not the disk
    DbWorkerProcess worker;
    worker.start({"lines", App.DbFileName, kBillNo, "300"});
    ASSERT_TRUE(worker.waitFor("line"));
    // Until the worker's last save, and at least as many header saves; the
    // events bring in what the worker printed, a time-out of -1 only reads it.
    int saves = 0;
    const auto workerDone = [&worker] {
        QCoreApplication::processEvents();
        return worker.waitFor("line 300", -1) || worker.waitFor("failed", -1);
    };
    while (saves < 5000 && (saves < 300 || !workerDone())) {
        DS::BillHeader h = shown;   // as read when the bill was shown: its totals grow stale
        h.refOrder = QString::number(saves);
        ASSERT_EQ(DS::saveBill(db, kBillNo, h, 1, "0"), DS::Outcome::Done);
        ++saves;
        const TotalsRead t = readTotals(db, kBillNo);
        ASSERT_NEAR(t.stored, t.fromLines, 1e-6) << "after header save " << saves;
    }
    const QStringList lines = worker.finish();
    EXPECT_TRUE(worker.linesAfter("failed").isEmpty()) << worker.linesAfter("failed").join('\n').toStdString();
    EXPECT_EQ(worker.linesAfter("line ").size(), 300);
    const TotalsRead t = readTotals(db, kBillNo);
    EXPECT_NEAR(t.stored, t.fromLines, 1e-6);
    EXPECT_GE(saves, 300);
    EXPECT_LT(saves, 5000) << "the worker ended";
}

// --- debtor billing

using ListedBillsTest = BillingTest;

TEST_F(ListedBillsTest, TheStatusSaveChangesOnlyTheBillsListedOnScreen)
{
    bill("INV10000011", "0000125", "บริษัท ก", "10/05/2568", 80);
    TP_Bill2 *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    chooseFilter(w, 0);
    ASSERT_EQ(column(w->DBGrid1, 0), QStringList{"INV10000011"});

    // Another workstation saves a bill of the same customer and due month.
    auto other = openSecondConnection();
    other->exec("INSERT INTO invoice (inv_no, inv_date, due_date, cust_no, cust_name, sum_total, p_bill, fg_bill, fg_ok)"
                " VALUES ('INV10000012', '02/05/2568', '12/05/2568', '0000125', 'บริษัท ก', 1000, :key, 0, 0)",
                {{":key", BillingKey("12/05/2568", "0000125")}});

    clickButton(w, QStringLiteral("แก้ไข"));
    chooseStatus(w, 1);
    clickButton(w, QStringLiteral("บันทึก"));
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(status("INV10000011"), 1);
    EXPECT_EQ(status("INV10000012"), 0) << "never shown, so never marked received";
}

TEST_F(ListedBillsTest, AListedBillThatNoLongerMeetsTheListIsLeftAlone)
{
    // The rule the store keeps for every status save, tested on it alone.
    bill("INV10000021", "0000125", "บริษัท ก", "10/05/2568", 80);
    bill("INV10000022", "0000125", "บริษัท ก", "11/05/2568", 90);
    bill("INV10000023", "0000125", "บริษัท ก", "12/05/2568", 95);
    const BillingStore::Range range = BillingStore::rangeOf("01/05/2568", "31/05/2568", 0);
    const QString key = BillingKey("10/05/2568", "0000125");
    exec("UPDATE invoice SET fg_bill = 1 WHERE inv_no = 'INV10000022'");   // left out of the group meanwhile
    exec("UPDATE invoice SET fg_ok = 2 WHERE inv_no = 'INV10000023'");     // another status meanwhile
    EXPECT_EQ(BillingStore::setStatus(db, range, key, {"INV10000021", "INV10000022", "INV10000023", "INV19999999"}, 1), 1);
    EXPECT_EQ(status("INV10000021"), 1);
    EXPECT_EQ(status("INV10000022"), 0);
    EXPECT_EQ(status("INV10000023"), 2);
    EXPECT_EQ(BillingStore::setStatus(db, range, key, {}, 1), 0);
}

TEST_F(ListedBillsTest, AnInfiniteBillOfAnOldFileCannotWrapTheTotals)
{
    const double inf = std::numeric_limits<double>::infinity();
    bill("INV10000031", "0000125", "บริษัท ก", "10/05/2568", 80);
    bill("INV10000032", "0000125", "บริษัท ก", "11/05/2568", inf);
    bill("INV10000033", "0000125", "บริษัท ก", "12/05/2568", inf);
    exec("UPDATE invoice SET sum_total = NULL WHERE inv_no = 'INV10000031'");   // a NaN is stored as NULL
    bill("INV10000034", "0000125", "บริษัท ก", "13/05/2568", 1000);
    TP_Bill2 *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    chooseFilter(w, 0);
    ASSERT_EQ(w->DBGrid1->model()->rowCount(), 4);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("922,337,203,685,477.58")) << "saturated, not wrapped";
    EXPECT_EQ(w->Label6->text(), QStringLiteral("922,337,203,685,477.58"));
    EXPECT_GT(w->PBillTotal.units(), 0);
}

}  // namespace
