/*
 * Gives the purchase tests a database with known suppliers, products and settings, a fixed clock,
 * and helpers to store and read rows. SetUp runs before each test; the store helpers then add
 * documents as if saved earlier, straight into the tables and past the checks of PurchaseStore.
 * Tests compare against these values, so a change here can shift their results.
 */
#pragma once
#include "documents/document_test_parts.h"
#include "harness/menu_window_test.h"
#include "platform/clock.h"

// Suppliers S0001 ("30 ว.", discount 5), S0002 ("สด") and the eight-character
// S1234567; the customer C0001; employees E1 "สมศรี" and E2 "Bob"; products
// P1 (tracked, buys at 50, sells at 80, rate 7, "30 ว." warranty, 100
// carried), P2 (untracked, rate 0) and P3 (tracked, rate 10); the prefix
// PO01 for purchases; nothing printed; today 15/01/2567 (2024).
class PurchaseTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        // Saved documents take their time from here: a new purchase is expected with inv_time
        // 09:05:03.
        Clock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(9, 5, 3)));
        App.UserLevel = 1;
        exec("INSERT INTO supply (cust_no, cust_name, cust_card, cust_birth, cust_add1, cust_add2, cust_add4, cust_zip,"
             " cust_tel, cust_fax, cust_cre, cust_disc) VALUES"
             " ('S0001', 'ร้านวัสดุ', '3100500123456', '12/03/2520', '12 ถนนหนึ่ง', 'แขวงสอง', 'กรุงเทพ', '10110',"
             "  '02-1', '02-2', '30 ว.', 5),"
             " ('S0002', 'Cash Supply', '', '', '7 Road', '', 'Chiang Mai', '50000', '053', '', 'สด', 0),"
             " ('S1234567', 'Long Code Co', '', '', '', '', '', '', '', '', '30 ว.', 0)");
        exec("INSERT INTO customer (cust_no, cust_name, cust_cre, cust_disc) VALUES ('C0001', 'ลูกค้า หนึ่ง', '7 ว.', 3)");
        exec("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('E1', 'สมศรี'), ('E2', 'Bob')");
        // P1's pro_total of 100 must not show up in on hand, which is counted from posted lines.
        exec("INSERT INTO product (pro_no, pro_name, pro_unit, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5,"
             " cut_stock, tax_rate, warn_term, pro_total) VALUES"
             " ('P1', 'กระดาษ', 'รีม', 50, 80, 75, 70, 65, 60, '1', 7, '30 ว.', 100),"
             " ('P2', 'ค่าขนส่ง', 'ครั้ง', 20, 30, 0, 0, 0, 0, '0', 0, '', 0),"
             " ('P3', 'หมึก', 'ขวด', 100, 150, 0, 0, 0, 0, '1', 10, '', 0)");
        // PO01 followed by the kind 3 makes the head PO013 of the purchase numbers in these tests.
        setSettings({{"PREFIX3", "PO01"}, {"PREFIX4", "PV01"}, {"PREFIX1", "SL01"}, {"VIEW1", "2"}, {"HAVE_VAT", "0"},
                     {"TYPE_VAT", "0"}});
    }

    // A purchase line as stored before, posted as given.
    void storeLine(const char *table, const char *invNo, const char *proNo, double qty, double stkPost, const char *cut = "1")
    {
        // The posting state is stored as passed, not worked out, so a test can put an order line
        // into order1 or store a sale that was not posted.
        DocumentTestParts::insertRow(db, QLatin1String(table),
                                     {{"inv_no", invNo}, {"pro_no", proNo}, {"pro_qty", qty}, {"stk_post", stkPost},
                                      {"cut_stock", cut}, {"unit_price", 1.0}, {"discount", 0.0}, {"tax_rate", 0.0}});
    }
    // A stored purchase header of kind.
    void storeHeader(const char *table, const char *invNo, const QVariantMap &columns = {})
    {
        // inv_type is the fifth character of the number: PO013000001 gives 3, TORD5000001 gives 5.
        // Entries in columns replace the defaults of the same name, as when a test sets its own
        // cust_name.
        DocumentTestParts::insertRow(db, QLatin1String(table),
                                     {{"inv_no", invNo}, {"inv_type", QString::fromLatin1(invNo).mid(4, 1)}, {"inv_date", "10/01/2567"},
                                      {"cust_no", "S0001"}, {"cust_name", "ร้านวัสดุ"}, {"cust_cre", "30 ว."}, {"fg_ok", 0},
                                      {"fg_end", "0"}, {"cust_disc", 0.0}, {"inv_time", "08:00:00"}, {"tax_rate", 0.0}},
                                     columns);
    }
    QVariant column(const char *table, const QString &invNo, const char *name)
    {
        // Table and column names cannot be bound in SQL, so they go into the text; the number is
        // bound.
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE inv_no = :no").arg(QLatin1String(name), QLatin1String(table)),
                     {{":no", invNo}});
    }
};
