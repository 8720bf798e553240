/*
 * Fills the order tables tmpord and tmpord1 before each test and gives the tests short ways to
 * drive the import window and read tables back. SetUp writes the headers through order() and their
 * lines through line(), both of which lay the caller's columns over a set of defaults.
 * openFromMenu() hands out the window that enterSupplier() and showOrder() act on, so it comes
 * before them. rowsOf() and row() query the database directly and do not depend on what the window
 * shows.
 */
#pragma once
#include "purchasing/tinstock_fixture.h"
#include "purchasing/tmove_order.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Purchase orders as the purchase window stores them, and the window of
// purchase from an order opened through its hidden menu command (beside
// the purchase window's fixture: its suppliers, employees and products).
//   TORD5000001: S0001, "30 ว.", สมศรี, discount 50: P1 10 x 50 and a
//                free-text line 1 x 500 (cut_stock "0", stk_post 0).
//   TORD5000002: S0002, "สด", Bob: P3 2 x 100. The last order of kind 3.
//   TORD6000001: S0001, "30 ว.", Bob: P1 1 x 107 at 7 percent.
class MoveOrderTest : public TinstockTest {
protected:
    void SetUp() override
    {
        // Before the inserts, which need the base fixture's database.
        TinstockTest::SetUp();
        // The name differs from the register's "ร้านวัสดุ", so a test can tell which of the two
        // was used. 1000 less 50 is 950, and 05/01 plus 30 days is the due date 04/02.
        order("TORD5000001", {{"cust_no", "S0001"}, {"cust_name", "ร้านวัสดุ (ใบสั่ง)"}, {"cust_cre", "30 ว."},
                              {"sale_no", "E1"}, {"sale_name", "สมศรี"}, {"ref_order", "REF-1"}, {"discount", 50.0},
                              {"cust_disc", 50.0}, {"total", 1000.0}, {"sum_total", 950.0}, {"of_no", "O1"},
                              {"ret_no", "R1"}, {"ref_bill", "B1"}, {"warn_date", "01/02/2567"}, {"ret_date", "02/02/2567"},
                              {"get_bill", "G1"}, {"get_money", "M1"}, {"fg_money", 1}, {"money_ok", "K1"}, {"earn", 3.0},
                              {"fp", "F"}, {"fg_end", "0"}, {"fg_bye", "Y"}, {"due_date", "04/02/2567"}, {"p_bill", "6702S0001"}});
        line("TORD5000001", {{"pro_no", "P1"}, {"pro_name", "กระดาษ"}, {"pro_qty", 10.0}, {"pro_unit", "รีม"},
                             {"unit_price", 50.0}, {"price", 500.0}, {"total", 500.0}, {"cut_stock", "1"}, {"stk_post", 3.0},
                             {"tax_rate", 7.0}, {"warn_date", "14/02/2567"}});
        // Holds values unlike line()'s defaults, such as attrib, s_price 1.5 and p_bill "X", so an
        // import that drops one of them is noticed.
        line("TORD5000001", {{"pro_no", ""}, {"pro_name", "ค่าแรงติดตั้ง"}, {"pro_qty", 1.0}, {"pro_unit", "งาน"},
                             {"unit_price", 500.0}, {"price", 500.0}, {"total", 500.0}, {"cut_stock", "0"}, {"stk_post", 0.0},
                             {"tax_rate", 7.0}, {"attrib", "SN-9"}, {"attrib2", "ชั้น 2"}, {"s_price", 1.5}, {"fg_bill", 1},
                             {"p_bill", "X"}});
        order("TORD5000002", {{"cust_no", "S0002"}, {"cust_name", "Cash Supply"}, {"cust_cre", "สด"}, {"sale_no", "E2"},
                              {"sale_name", "Bob"}, {"total", 200.0}, {"sum_total", 200.0}});
        line("TORD5000002", {{"pro_no", "P3"}, {"pro_name", "หมึก"}, {"pro_qty", 2.0}, {"pro_unit", "ขวด"}, {"unit_price", 100.0},
                             {"price", 200.0}, {"total", 200.0}, {"cut_stock", "1"}, {"stk_post", 3.0}, {"tax_rate", 10.0}});
        order("TORD6000001", {{"cust_no", "S0001"}, {"cust_name", "ร้านวัสดุ"}, {"cust_cre", "30 ว."}, {"sale_no", "E2"},
                              {"sale_name", "Bob"}, {"tax_rate", 7.0}, {"total", 100.0}, {"tax", 7.0}, {"sum_total", 107.0},
                              {"cust_disc", 5.0}});
        // The price includes its tax: 107 x 7 / 107 = 7, which leaves the header's total of 100.
        line("TORD6000001", {{"pro_no", "P1"}, {"pro_name", "กระดาษ"}, {"pro_qty", 1.0}, {"pro_unit", "รีม"}, {"unit_price", 107.0},
                             {"price", 107.0}, {"tax", 7.0}, {"total", 107.0}, {"cut_stock", "1"}, {"stk_post", 3.0},
                             {"tax_rate", 7.0}, {"v_status", "1"}});
    }
    // inv_type is the fifth character of the number: TORD5000001 gives "5", which the window lists
    // for kind 3, and TORD6000001 gives "6", listed for kind 4. A column the caller names replaces
    // its default, as inv_date does in the order search test.
    void order(const char *number, const QVariantMap &columns)
    {
        DocumentTestParts::insertRow(db, QStringLiteral("tmpord"),
                                     {{"inv_no", number}, {"inv_type", QString::fromLatin1(number).mid(4, 1)},
                                      {"inv_date", "05/01/2567"}, {"inv_time", "08:00:00"}, {"fg_ok", 0}, {"fg_bill", 0}},
                                     columns);
    }
    void line(const char *number, const QVariantMap &columns)
    {
        DocumentTestParts::insertRow(db, QStringLiteral("tmpord1"),
                                     {{"inv_no", number}, {"discount", 0.0}, {"earn", 1.0}, {"v_status", "0"}, {"tax", 0.0},
                                      {"s_price", 0.0}, {"fg_bill", 0}, {"p_bill", ""}, {"attrib", ""}, {"attrib2", ""},
                                      {"warn_date", ""}},
                                     columns);
    }

    // The command as the menu runs it.
    Tmove_order *openFromMenu()
    {
        trigger("mmin_from_order");
        // Null when the command opened no window, as for a user level that may not buy.
        return WindowHost::find<Tmove_order>();
    }
    // During an import an empty code opens the supplier search page. A code that is found also
    // sets the term and discount and empties the reference, so tests type those afterwards.
    static void enterSupplier(Tmove_order *w, const QString &code)
    {
        w->custCodeBox->setText(code);
        w->Edit2KeyPress();
    }
    // Takes at most billCount() steps, so a number that is not listed ends the walk. The failure
    // is recorded without stopping the test.
    static void showOrder(Tmove_order *w, const char *number)
    {
        w->firstOrder();
        for (int row = 0; row < w->billCount(); ++row, w->nextOrder()) {
            if (w->currentDocumentNumber() == QLatin1String(number))
                return;
        }
        ADD_FAILURE() << number << " is not listed";
    }
    // Every row of a table as text, to tell that nothing changed.
    QStringList rowsOf(const char *table, const char *order = "inv_no")
    {
        // Snapshots of tmpord1 pass "auto" as the order, since two of its lines share an inv_no
        // and could come back either way round. A null and an empty string read the same here.
        QStringList out;
        QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QLatin1String(table), QLatin1String(order)));
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }
    // The first matching row, keyed by lower-case column name, or an empty map. An absent key
    // reads as null, so a test checks isEmpty() before it relies on isNull().
    QVariantMap row(const char *table, const QString &where, const QVariantMap &params = {})
    {
        QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(QLatin1String(table), where), params);
        QVariantMap out;
        if (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                out.insert(q.record().fieldName(i).toLower(), q.value(i));
        }
        return out;
    }
};
