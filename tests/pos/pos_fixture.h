#pragma once
#include "app/tmain.h"
#include "documents/document_test_parts.h"
#include "harness/menu_window_test.h"
#include "platform/clock.h"
#include "pos/tpos_sql.h"

#include <QApplication>

#include <QTest>

// A write another workstation's lock held off.
inline const QString kLocked =
    QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");

// A counter over a small shop: today 15/01/2569; customers C7 (cash) and
// C8 (30 days); products P1 (price levels 50 / 45 / 40 / 35 / 30, tracked,
// 5 carried), P2 (100, untracked) and P7 (100 at 7 %); levels from 1, 10,
// 50, 100 and 500; the last kind-1 number SRVN1000041; a counter employee
// logged in; nothing printed unless a test asks.
class PosTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2026, 1, 15), QTime(10, 20, 30)));
        App.UserLevel = 5;
        App.LoginSaleNo = QStringLiteral("S01");
        App.LoginSaleName = QStringLiteral("สมหญิง ขายดี");
        exec("INSERT INTO customer (cust_no, cust_name, cust_card, cust_birth, cust_add1, cust_add2, cust_add4, cust_zip,"
             " cust_tel, cust_fax, cust_cre, cust_disc) VALUES"
             " ('C7', 'Ann Smith', '3100500123456', '12/03/2520', ' 7 Road ', 'Soi 2', ' Chiang Mai ', '50000',"
             "  '053-1', '053-2', 'สด', 5),"
             " ('C8', 'Bob Stone', '', '', 'Bangkok', '', '', '', '', '', '30 ว.', 0)");
        exec("INSERT INTO product (pro_no, pro_name, attrib, pro_unit, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5,"
             " tax_rate, cut_stock, pro_total) VALUES"
             " ('P1', 'Soap', 'white', 'bar', 50, 45, 40, 35, 30, 7, '1', 5),"
             " ('P2', 'Towel', '', 'piece', 100, 100, 100, 100, 100, 7, '0', 0),"
             " ('P7', 'Lamp', '', 'unit', 100, 100, 100, 100, 100, 7, '0', 0)");
        exec("UPDATE scale SET SCALE1 = 1, SCALE2 = 10, SCALE3 = 50, SCALE4 = 100, SCALE5 = 500");
        exec("UPDATE que SET QUE_INV_N = 'SRVN1000041', QUE_INV_V = 'SRVV2000007'");
        setSettings({{"VIEW1", "2"}, {"OF_NAME", " Roomvarn Shop "}, {"OF_ADD1", " 1 Main Rd "}, {"OF_ADD2", " Bangkok "}});
    }
    void TearDown() override
    {
        Db::setBusyTimeout(5000);
        MenuWindowTest::TearDown();
    }

    // The window as mmpos opens it.
    Tpos_sql *openPos()
    {
        // The counter is driven by the keyboard: its window has the focus.
        if (!mainWindow().isVisible()) {
            mainWindow().show();
            QApplication::setActiveWindow(&mainWindow());
            EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
        }
        trigger("mmpos");
        return WindowHost::find<Tpos_sql>();
    }
    static void press(QWidget *w, Qt::Key key) { QTest::keyClick(w, key); }
    static void type(QWidget *w, char c) { QTest::keyClick(w, c); }
    // Enter with the customer code, answering the confirmation.
    void startSale(Tpos_sql *w, const QString &code = QStringLiteral("C7"), bool yes = true)
    {
        w->Edit1->setText(code);
        prompts.answer(yes);
        press(w->Edit1, Qt::Key_Return);
    }
    // A product code typed with Enter, with a quantity typed after "*".
    static void sell(Tpos_sql *w, const QString &code, const QString &qty = {})
    {
        if (!qty.isEmpty()) {
            type(w->Edit4, '*');
            w->Edit5->setText(qty);
            press(w->Edit5, Qt::Key_Return);
        }
        w->Edit4->setText(code);
        press(w->Edit4, Qt::Key_Return);
    }
    QVariant headerValue(const QString &no, const char *column)
    {
        return value(QStringLiteral("SELECT %1 FROM invoice WHERE inv_no = :no").arg(QLatin1String(column)), {{":no", no}});
    }
    int lineRows(const QString &no) { return rowCount("invoice1", "inv_no = :no", {{":no", no}}); }
    // A purchase line (stk_post 2) or a stored sale line (1) of a product.
    void storeMovement(const char *table, const char *proNo, double qty, int post)
    {
        DocumentTestParts::insertRow(db, QLatin1String(table),
                                     {{"inv_no", "OLD"}, {"pro_no", QLatin1String(proNo)}, {"pro_qty", qty}, {"stk_post", post}});
    }
};
