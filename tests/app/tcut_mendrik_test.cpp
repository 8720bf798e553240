/*
 * Exercises the window that closes a period: purchases and sales are deleted, and each product's
 * stock is carried into one opening purchase. Tests fill the database, open the window, press its
 * button and compare tables and counters with what they held before. The close demands sole use of
 * the data file, so the fixture gives up its own connection for the length of the click. Beside
 * the successful close, the tests cover tax, a failure halfway, refused input and an empty product
 * list, where the data must stay as it was.
 */
#include "app/tcheck_head.h"
#include "app/tcut_mendrik.h"
#include "common/document_numbers.h"
#include "common/stock_on_hand.h"
#include "harness/window_test.h"
#include "platform/clock.h"
#include "platform/db_maintenance.h"
#include "platform/record_table_model.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>
#include <QTableView>
#include <cmath>

namespace {

// Tables the close must leave alone. Tests compare their row counts, and add the purchase and
// sales tables to the list when nothing at all may change.
const QStringList kUntouched{QStringLiteral("tmpord"),   QStringLiteral("tmpord1"),  QStringLiteral("quotation"),
                             QStringLiteral("quotation1"), QStringLiteral("h_booking_detail"),
                             QStringLiteral("accessory"), QStringLiteral("customer"), QStringLiteral("in_out")};

class CutMendrikTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Documents made by the close carry this date, shown in the Buddhist era: 2024 + 543 gives
        // 15/03/2567.
        Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        setSettings({{"HAVE_VAT", "0"}, {"TYPE_VAT", "0"}, {"PREFIX3", "PURC"}, {"PREFIX4", "PURV"}});
        // Each of these counters starts with a value, so both a reset and an unwanted change can
        // be seen.
        exec("UPDATE que SET QUE_ORD_N = 'PURC3000012', QUE_ORD_V = 'PURV4000003', QUE_INV_N = 'RVNA1000020',"
             " QUE_INV_V = 'RVNV2000001', QUE_QUO_N = 'TORD5000004', QUE_QUO2_N = 'TQUO7000002', QUE_REN_N = 'REN0000009'");
    }
    void TearDown() override
    {
        // The fixed time is global and would otherwise carry over into later tests.
        Clock::reset();
        WindowTest::TearDown();
    }

    void addProduct(const QString &code, const QString &cutStock, double proTotal, double buyPrice, double taxRate)
    {
        exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_UNIT, PRO_BPRICE, PRO_TOTAL, CUT_STOCK, TAX_RATE)"
             " VALUES (:no, :name, 'ชิ้น', :price, :total, :cut, :rate)",
             {{":no", code}, {":name", "สินค้า " + code}, {":price", buyPrice}, {":total", proTotal},
              {":cut", cutStock}, {":rate", taxRate}});
    }
    // The defaults suit product lines, type 2; room bill lines pass 0 or 1. A post of 2 marks a
    // line counted as a purchase, 1 one counted as a sale, and 0 one not posted yet.
    void addLine(const char *table, const QString &invNo, const QString &code, double qty, double post, int proType = 2)
    {
        exec(QStringLiteral("INSERT INTO %1 (inv_no, pro_no, pro_type, pro_qty, stk_post) VALUES (:inv, :no, :type, :qty, :post)")
                 .arg(QLatin1String(table)),
             {{":inv", invNo}, {":no", code}, {":type", proType}, {":qty", qty}, {":post", post}});
    }

    // A month of an office: a tracked product with an imported stock,
    // posted and unposted purchases and sales, an untracked product, one
    // never moved, room bills, an order, a quotation, a contract, rooms,
    // customers and gate passes.
    void addPeriod()
    {
        addProduct("P001", "1", 5, 100, 7);
        addProduct("P002", "0", 0, 20, 0);
        addProduct("P003", "1", 0, 50, 7);
        exec("INSERT INTO order0 (inv_no, cust_cre) VALUES ('PURC3000011', 'สด'), ('PURC3000012', '30 วัน')");
        // Of the two purchases of P001 only this one, 10 pieces, is posted; the 3 pieces on the
        // next line must not count.
        addLine("order1", "PURC3000011", "P001", 10, 2);
        addLine("order1", "PURC3000012", "P001", 3, 0);
        addLine("order1", "PURC3000012", "P002", 2, 2);
        exec("INSERT INTO invoice (inv_no, accessory_no) VALUES ('RVNA1000019', '101'), ('RVNA1000020', '102')");
        // Lines for the room and for W are no products, and the close has to remove them with the
        // rest of the invoice.
        addLine("invoice1", "RVNA1000019", "101", 1, 0, 0);
        addLine("invoice1", "RVNA1000019", "W", 12, 0, 1);
        addLine("invoice1", "RVNA1000019", "P001", 4, 1);
        addLine("invoice1", "RVNA1000020", "P001", 2, 0);
        addLine("invoice1", "RVNA1000020", "P002", 1, 1);
        exec("INSERT INTO tmpord (inv_no) VALUES ('TORD5000004')");
        addLine("tmpord1", "TORD5000004", "P001", 8, 0);
        exec("INSERT INTO quotation (inv_no) VALUES ('TQUO7000002')");
        addLine("quotation1", "TQUO7000002", "P003", 1, 0);
        exec("INSERT INTO h_booking_detail (room_no, mem_no) VALUES ('101', 'C0001')");
        exec("INSERT INTO accessory (accessory_no, acc_index) VALUES ('101', 1), ('102', 2)");
        exec("INSERT INTO customer (cust_no, cust_name) VALUES ('C0001', 'ผู้เช่า')");
        exec("INSERT INTO in_out (gate_id, cust_no) VALUES ('1', 'C0001')");
    }

    // Row counts by table name, so two states can be compared as a whole.
    QMap<QString, int> counts(const QStringList &tables) const
    {
        QMap<QString, int> m;
        for (const QString &t : tables)
            m.insert(t, rowCount(t));
        return m;
    }
    // The counter row as a map. Names are put in lower case so lookups do not depend on how the
    // columns were declared.
    QVariantMap counters() const
    {
        QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM que"));
        q.next();
        QVariantMap m;
        for (int i = 0; i < q.record().count(); ++i)
            m.insert(q.record().fieldName(i).toLower(), q.value(i));
        return m;
    }

    // The close needs sole use of the file, so the test's own connection
    // steps aside while the button runs.
    void pressCut(TCut_Mendrik *w)
    {
        // While this connection is closed, db cannot be used; results are read only after the
        // reopening below. A failed reopening ends just this helper, not the calling test.
        db.close();
        QTest::mouseClick(w->cutButton, Qt::LeftButton);
        QString error;
        ASSERT_TRUE(db.open(App.DbFileName, &error)) << error.toStdString();
    }
};

TEST_F(CutMendrikTest, OpensWithTheProductsAndTheirCarry)
{
    addPeriod();
    auto *w = openWindow<TCut_Mendrik>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cut_Mendrik"));
    EXPECT_EQ(w->prefixBox->text(), QStringLiteral("MOUI"));
    EXPECT_EQ(w->prefixBox->maxLength(), 4);
    EXPECT_EQ(w->kindBox->text(), QStringLiteral("3"));
    EXPECT_TRUE(w->kindBox->isReadOnly());
    EXPECT_EQ(w->counterBox->text(), QStringLiteral("000001"));
    EXPECT_TRUE(w->counterBox->isReadOnly());
    EXPECT_TRUE(w->cutButton->isEnabled());
    EXPECT_FALSE(w->quitButton->isEnabled());
    EXPECT_EQ(w->countLabel->text(), QStringLiteral(" จำนวนสินค้าทั้งสิ้น = 3"));
    const DbRows &rows = w->productModel->rows();
    ASSERT_EQ(rows.size(), 3);
    // pro_total 5, purchases posted 10, sales posted 4; unposted lines left out.
    EXPECT_EQ(rows.value(0, u"pro_no").toString(), QStringLiteral("P001"));
    EXPECT_DOUBLE_EQ(rows.value(0, u"carry").toDouble(), 11);
    // P002 is not tracked but carries its posted lines all the same: 0 + 2 - 1 = 1.
    EXPECT_DOUBLE_EQ(rows.value(1, u"carry").toDouble(), 1);
    // P003 has no stock and no posted lines, yet it stays in the list with 0.
    EXPECT_DOUBLE_EQ(rows.value(2, u"carry").toDouble(), 0);

    setSettings({{"HAVE_VAT", "1"}});
    closeAllWindows();
    // The kind is fixed when the window opens, so the changed setting is checked on a new one: 4
    // with VAT, 3 without.
    auto *vat = openWindow<TCut_Mendrik>();
    EXPECT_EQ(vat->kindBox->text(), QStringLiteral("4"));
}

TEST_F(CutMendrikTest, ClosesThePeriodInOneWrite)
{
    addPeriod();
    const QMap<QString, int> before = counts(kUntouched);
    const QVariantMap countersBefore = counters();
    // Taken before the close, as the same function must give the same stock afterwards from the
    // opening lines alone.
    const double onHand1 = StockOnHand(db, QStringLiteral("P001"));
    const double onHand3 = StockOnHand(db, QStringLiteral("P003"));

    auto *w = openWindow<TCut_Mendrik>();
    pressCut(w);

    EXPECT_EQ(prompts.lastText(), QStringLiteral("ปรับฐานข้อมูลเรียบร้อยแล้วแล้ว ..."));
    EXPECT_FALSE(w->cutButton->isEnabled());
    EXPECT_TRUE(w->quitButton->isEnabled());
    EXPECT_EQ(w->progressLabel->text(), QStringLiteral("3"));

    EXPECT_EQ(rowCount("invoice"), 0);
    EXPECT_EQ(rowCount("invoice1"), 0);
    EXPECT_EQ(rowCount("order0"), 1);
    // Three lines stood here before as well, so the count alone proves little; the contents are
    // compared further down.
    EXPECT_EQ(rowCount("order1"), 3);
    // The imported stock moves into the opening line. If PRO_TOTAL kept its 5, P001 would count
    // those pieces twice.
    EXPECT_EQ(rowCount("product", "PRO_TOTAL = 0"), 3);
    EXPECT_EQ(counts(kUntouched), before);

    QSqlQuery h = db.exec(QStringLiteral("SELECT * FROM order0"));
    ASSERT_TRUE(h.next());
    // The number is the prefix MOUI, the kind 3 and the six-digit counter 000001. These are
    // compared as text, so an empty value here could also be NULL.
    const QVariantMap header{{"inv_no", "MOUI3000001"}, {"of_no", "00001"},   {"inv_date", "15/03/2567"},
                             {"ref_order", "ปรับ Stock"}, {"cust_cre", "สด"},     {"money_ok", "0"},
                             {"fp", "0"},               {"fg_end", "0"},       {"fg_bye", "0"},
                             {"inv_time", "0"},         {"ret_no", ""},        {"p_bill", ""},
                             {"cust_no", ""},           {"sale_name", ""},     {"due_date", ""},
                             {"get_money", ""}};
    for (auto it = header.cbegin(); it != header.cend(); ++it)
        EXPECT_EQ(h.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    for (const char *zero : {"tax_rate", "total", "tax", "sum_total", "fg_bill", "fg_money", "cust_disc", "earn",
                             "discount", "fg_ok"}) {
        // NULL also converts to 0, so it has to be ruled out separately.
        EXPECT_FALSE(h.value(QLatin1String(zero)).isNull()) << zero;
        EXPECT_EQ(h.value(QLatin1String(zero)).toDouble(), 0) << zero;
    }

    // One opening line a product, in code order, posted as a purchase.
    QSqlQuery l = db.exec(QStringLiteral("SELECT pro_no, pro_name, pro_unit, pro_qty, unit_price, price, cut_stock,"
                                         " stk_post, p_bill FROM order1 ORDER BY auto"));
    // Quantity is the carry and price is quantity times purchase price: 11 * 100 = 1100 for P001.
    // P003 gets a line too, with quantity 0.
    const QList<QStringList> lines{{"P001", "สินค้า P001", "ชิ้น", "11", "100", "1100", "1", "2", ""},
                                   {"P002", "สินค้า P002", "ชิ้น", "1", "20", "20", "0", "2", ""},
                                   {"P003", "สินค้า P003", "ชิ้น", "0", "50", "0", "1", "2", ""}};
    for (const QStringList &expected : lines) {
        ASSERT_TRUE(l.next());
        for (int c = 0; c < expected.size(); ++c)
            EXPECT_EQ(l.value(c).toString(), expected[c]) << expected[0].toStdString() << " column " << c;
    }

    EXPECT_DOUBLE_EQ(StockOnHand(db, QStringLiteral("P001")), onHand1);
    EXPECT_DOUBLE_EQ(StockOnHand(db, QStringLiteral("P003")), onHand3);

    const QVariantMap countersAfter = counters();
    for (auto it = countersBefore.cbegin(); it != countersBefore.cend(); ++it) {
        // Only the purchase and invoice counters start over, with and without VAT; those for
        // orders, quotations and contracts keep their values because their documents stay.
        const bool reset = QStringList{"que_ord_n", "que_ord_v", "que_inv_n", "que_inv_v"}.contains(it.key());
        EXPECT_EQ(countersAfter.value(it.key()).toString(), reset ? QString() : it.value().toString())
            << it.key().toStdString();
        if (reset) {
            // The text comparison above cannot tell an empty string from NULL, and the counters
            // must be empty strings.
            EXPECT_FALSE(countersAfter.value(it.key()).isNull()) << it.key().toStdString();
        }
    }
    // The next purchase of the kind asks for its first number.
    EXPECT_TRUE(DocumentNumbers::needsFirstNumber(DocumentNumbers::readCounter(db, 3), QStringLiteral("PURC3")));
}

TEST_F(CutMendrikTest, OpeningLinesTakeTheTaxOfTheVatSystemAndPricing)
{
    struct Case {
        const char *haveVat, *typeVat;
        double rate, tax, total;
        const char *number;
    };
    // Tax contained in a price of 600 at 7 percent: 600 / 1.07 is about 560.75, which leaves about
    // 39.25.
    const double included = 600 - 600 / 1.07;
    // Without VAT there is no tax and the kind is 3. With VAT the kind is 4, and TYPE_VAT decides:
    // 0 adds the tax, 600 + 42 = 642, while 1 takes it out of the price and the total stays 600. A
    // rate of 0 gives no tax either way.
    const Case cases[] = {
        {"0", "0", 7, 0, 600, "MOUI3000001"},        {"0", "1", 7, 0, 600, "MOUI3000001"},
        {"1", "0", 7, 42, 642, "MOUI4000001"},       {"1", "1", 7, included, 600, "MOUI4000001"},
        {"1", "0", 0, 0, 600, "MOUI4000001"},        {"1", "1", 0, 0, 600, "MOUI4000001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.haveVat) + "/" + c.typeVat + " rate " + std::to_string(c.rate));
        // Each case starts without products and purchases, so the single row read below can only
        // come from its own close.
        exec("DELETE FROM product");
        exec("DELETE FROM order0");
        exec("DELETE FROM order1");
        setSettings({{"HAVE_VAT", c.haveVat}, {"TYPE_VAT", c.typeVat}});
        // A stock of 6 at 100 each gives the price of 600 used in every case.
        addProduct("P100", "1", 6, 100, c.rate);
        auto *w = openWindow<TCut_Mendrik>();
        pressCut(w);
        QSqlQuery q = db.exec(QStringLiteral("SELECT inv_no, price, tax, total, tax_rate FROM order1"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QLatin1String(c.number));
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 600);
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), c.tax);
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), c.total);
        EXPECT_DOUBLE_EQ(q.value(4).toDouble(), c.rate);
        EXPECT_EQ(value("SELECT inv_no FROM order0").toString(), QLatin1String(c.number));
        // The next case needs a window opened under its own settings, and a window left open could
        // deny it sole use of the file.
        closeAllWindows();
    }
    // Unrounded: the included tax keeps every digit.
    EXPECT_NE(included, std::round(included * 100) / 100);
}

TEST_F(CutMendrikTest, AFailureOnTheLastLineLeavesEveryTableAsItWas)
{
    addPeriod();
    const QStringList tables = kUntouched + QStringList{"order0", "order1", "invoice", "invoice1"};
    const QMap<QString, int> before = counts(tables);
    const QVariantMap countersBefore = counters();
    // P003 comes last in code order, so the lines for P001 and P002 have already been inserted
    // when the database refuses. Only a rollback of the whole close can restore the state.
    exec("CREATE TRIGGER refuse_opening BEFORE INSERT ON order1 WHEN NEW.pro_no = 'P003'"
         " BEGIN SELECT RAISE(ABORT, 'refused'); END");

    auto *w = openWindow<TCut_Mendrik>();
    pressCut(w);

    EXPECT_EQ(prompts.lastText(), QStringLiteral("ไม่สามารถทำรายการได้..."));
    EXPECT_EQ(counts(tables), before);
    EXPECT_EQ(counters(), countersBefore);
    // Row counts would not show a stock that was set to 0, so its value is checked as well.
    EXPECT_DOUBLE_EQ(value("SELECT PRO_TOTAL FROM product WHERE PRO_NO = 'P001'").toDouble(), 5);
    EXPECT_EQ(rowCount("order0", "inv_no = 'MOUI3000001'"), 0);
    // After a failure the window offers only the way out, just as after a success.
    EXPECT_FALSE(w->cutButton->isEnabled());
    EXPECT_TRUE(w->quitButton->isEnabled());
}

TEST_F(CutMendrikTest, RefusesWhatWouldBreakTheNumberOrTheSoleUse)
{
    addPeriod();
    const QStringList tables = kUntouched + QStringList{"order0", "order1", "invoice", "invoice1"};
    const QMap<QString, int> before = counts(tables);
    const QVariantMap countersBefore = counters();
    const QString shortText = QStringLiteral("หมวดนำหน้าใหม่ต้องมี 4 ตัวอักษร กรุณาแก้ไข");
    const QString ownText = QStringLiteral("หมวดนำหน้าใหม่ซ้ำกับหมวดนำหน้าของใบซื้อสินค้า กรุณาใช้หมวดอื่น");

    auto *w = openWindow<TCut_Mendrik>();
    // Three characters, none, and the prefix that PREFIX3 already gives to purchases. The last
    // would let opening numbers run into those of ordinary purchases.
    for (const auto &[prefix, message] : {std::pair{QStringLiteral("MOU"), shortText},
                                          std::pair{QStringLiteral(""), shortText},
                                          std::pair{QStringLiteral("PURC"), ownText}}) {
        w->prefixBox->setText(prefix);
        pressCut(w);
        EXPECT_EQ(prompts.lastText(), message) << prefix.toStdString();
        // Refused input can be corrected in the same window, unlike a failed close, which disables
        // the button.
        EXPECT_TRUE(w->cutButton->isEnabled());
    }
    // A valid prefix again, so the open window is the only reason left to refuse.
    w->prefixBox->setText(QStringLiteral("MOUI"));
    auto *other = openWindow<Tcheck_head>();
    ASSERT_NE(other, nullptr);
    pressCut(w);
    EXPECT_EQ(prompts.lastText(), DbMaintenance::inUseText());
    EXPECT_TRUE(w->cutButton->isEnabled());

    // Compared once after all four attempts, since none of them may have written anything.
    EXPECT_EQ(counts(tables), before);
    EXPECT_EQ(counters(), countersBefore);
}

TEST_F(CutMendrikTest, WithoutProductsDocumentsAndCountersAreKept)
{
    addPeriod();
    // Purchases and sales remain while there is no product to carry stock for; cutting them would
    // lose the documents without leaving an opening purchase.
    exec("DELETE FROM product");
    const QStringList tables = kUntouched + QStringList{"order0", "order1", "invoice", "invoice1"};
    const QMap<QString, int> before = counts(tables);
    const QVariantMap countersBefore = counters();

    auto *w = openWindow<TCut_Mendrik>();
    EXPECT_EQ(w->countLabel->text(), QStringLiteral(" จำนวนสินค้าทั้งสิ้น = 0"));
    pressCut(w);

    EXPECT_EQ(prompts.lastText(), QStringLiteral("ไม่มีข้อมูลสินค้า จึงไม่ได้ตัดข้อมูล"));
    EXPECT_EQ(counts(tables), before);
    EXPECT_EQ(counters(), countersBefore);
    EXPECT_EQ(rowCount("order0", "inv_no = 'MOUI3000001'"), 0);
    // The attempt counts as finished although nothing was cut, so the button is not offered again.
    EXPECT_FALSE(w->cutButton->isEnabled());
}

}  // namespace
