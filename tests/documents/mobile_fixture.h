/*
 * Sets up the small rental office that the document window tests share and opens the window on it.
 * SetUp freezes the clock, signs a user in through the App global and fills rooms, customers,
 * salespeople and contracts. The store helpers add bills and lines straight to the tables, and the
 * value helpers read back what the window wrote. openFromMenu builds the main window on first use
 * and reaches Tmobile through a menu action. TearDown closes the windows before the main window
 * goes and resets the shared lock timeout.
 */
#pragma once
#include "documents/document_test_parts.h"
#include "app/tmain.h"
#include "documents/tmobile.h"
#include "harness/hooked_prompts.h"
#include "harness/window_test.h"
#include "platform/clock.h"
#include "platform/thai_date_edit.h"

#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Prompts that let another workstation act while a question is read.
using HookedPromptsForDelete = HookedPrompts;

// Rooms 101 to 105 (101, 102 and 105 occupied, 103 free, 104 excluded), a
// contract for 101 from 01/07/2568 to 30/06/2569 and one for 102, three
// customers, two salespeople, heads SRVN1 and SRVV2, today 01/08/2568.
class MobileTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // 1 August 2025 is 01/08/2568 in the Buddhist calendar (2025 + 543). Because the clock
        // stands still, a derived value such as a line's time_beg of 2025-08-01 09:05:03 can be
        // compared exactly.
        Clock::setFixed(QDateTime(QDate(2025, 8, 1), QTime(9, 5, 3)));
        App.UserLevel = 1;
        App.WorkSaleNo = QStringLiteral("S01");
        App.WorkSaleName = QStringLiteral("สมหญิง ขายดี");
        QImage temp(4, 4, QImage::Format_RGB32);
        temp.fill(Qt::gray);
        ASSERT_TRUE(temp.save(dataFile(QStringLiteral("picture/temp.jpg")), "JPG"));
        exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use, acc_price1, tax_rate) VALUES"
             " (1, '101', 'ห้อง 101', '1', 3500, 7), (2, '102', 'ห้อง 102', '1', 4000, 7),"
             " (3, '103', 'ห้อง 103', '0', 4500, 7), (4, '104', 'ห้อง 104', '2', 5000, 7),"
             " (5, '105', 'ห้อง 105', '1', 5000, 7)");
        exec("INSERT INTO customer (cust_no, cust_name, cust_card, cust_birth, cust_add1, cust_add2, cust_add4, cust_zip,"
             " cust_tel, cust_fax, cust_cre, cust_com, cust_disc, cust_group) VALUES"
             " ('0000042', 'สมชาย ใจดี', '3100500123456', '12/03/2520', '12 ถนนหนึ่ง', 'แขวงสอง', 'กรุงเทพ', '10110',"
             "  '02-1', '02-2', '30 ว.', 2.5, 0, 'A'),"
             " ('0000007', 'Ann Smith', '1111111111111', '01/01/2530', '7 Road', '', 'Chiang Mai', '50000', '053', '',"
             "  'สด', 1, 15, 'A'),"
             " ('0000055', 'ผู้เช่าใหม่', '', '', 'ที่อยู่ใหม่', '', '', '', '', '', '15 ว.', 0, 0, 'B')");
        exec("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('S01', 'สมหญิง ขายดี'), ('S02', 'Bob')");
        // The dates go in as ISO text with Christian years: 2025-07-01 is 01/07/2568. The ids are
        // kept so that tests can tie bills to these contracts.
        contract101 = storeContract("101", "0000042", "สมชาย ใจดี", "2025-07-01", "2026-06-30", "30 ว.", 3500);
        contract102 = storeContract("102", "0000007", "Ann Smith", "2025-01-01", "2025-12-31", "สด", 4000);
    }

    qint64 storeContract(const char *room, const char *memNo, const char *memName, const char *begin, const char *end,
                         const char *term, double price, const char *active = "1")
    {
        exec("INSERT INTO h_booking_detail (room_no, room_price, room_tax, mem_no, mem_name, mem_add1, mem_add2, mem_add4,"
             " mem_zip, mem_tel, mem_fax, mem_cre, book_beg, book_end, fg_book, book_rem) VALUES"
             " (:room, :price, 7, :mem, :name, 'ที่อยู่สัญญา', 'แขวง', 'จังหวัด', '10000', '081', '082', :term, :beg, :end,"
             " :active, 'จ่ายทุกต้นเดือน')",
             {{":room", QLatin1String(room)}, {":price", price}, {":mem", QLatin1String(memNo)},
              {":name", QString::fromUtf8(memName)}, {":term", QString::fromUtf8(term)}, {":beg", QLatin1String(begin)},
              {":end", QLatin1String(end)}, {":active", QLatin1String(active)}});
        // The highest id is that of the row just inserted, as long as ids rise and no other
        // connection adds a contract in between.
        return value("SELECT max(book_id) FROM h_booking_detail").toLongLong();
    }

    // A bill as an older version stored it.
    void storeBill(const QString &no, const char *room, qint64 bookId, const QVariantMap &columns = {})
    {
        // inv_type is the fifth character of the number: SRVV2000001 gives 2, and a number of four
        // characters gives an empty text. Callers pass in columns just what differs from these
        // defaults, such as fg_clear.
        QVariantMap row{{"inv_no", no}, {"inv_type", no.mid(4, 1)}, {"inv_date", "01/07/2568"}, {"accessory_no", QLatin1String(room)},
                        {"book_id", bookId}, {"cust_no", "0000042"}, {"cust_name", "สมชาย ใจดี"}, {"sale_no", "S02"},
                        {"sale_name", "Bob"}, {"cust_cre", "30 ว."}, {"due_date", "31/07/2568"}, {"fg_end", "1"},
                        {"fg_clear", "1"}, {"fg_time", "1"}, {"fg_ok", 0}, {"total", 3500.0}, {"sum_total", 3500.0},
                        {"cust_disc", 0.0}, {"earn", 0.0}, {"discount", 0.0}, {"tax", 0.0}, {"accessory_price", 3500.0},
                        {"time_begin", "2025-07-01"}, {"time_end", "2026-06-30"}, {"cash", 0.0}};
        DocumentTestParts::insertRow(db, QStringLiteral("invoice"), row, columns);
    }
    // Writes through on when another connection is to be the writer, and through the fixture's own
    // when on is null.
    void storeLine(const QString &no, double qty, double price, const Db *on = nullptr)
    {
        (on ? *on : db).exec("INSERT INTO invoice1 (inv_no, pro_no, pro_type, pro_qty, unit_price, discount, tax_rate)"
                             " VALUES (:no, 'P1', 2, :qty, :price, 0, 7)",
                             {{":no", no}, {":qty", qty}, {":price", price}});
    }
    QVariant billValue(const QString &no, const char *column)
    {
        // The column name is put into the statement as text because SQL binds values, not names;
        // the number is bound.
        return value(QStringLiteral("SELECT %1 FROM invoice WHERE inv_no = :no").arg(QLatin1String(column)), {{":no", no}});
    }
    QString counter(const char *column = "QUE_INV_N")
    {
        return value(QStringLiteral("SELECT %1 FROM que").arg(QLatin1String(column))).toString();
    }
    QString roomFlag(const char *room)
    {
        return value("SELECT fg_use FROM accessory WHERE accessory_no = :r", {{":r", QLatin1String(room)}}).toString();
    }

    // The window as the menu opens it: "1" new bills (mmoutstock), "0" existing ones (mmedit).
    Tmobile *openFromMenu(const char *entryMode)
    {
        // EXPECT is used here and ASSERT in the callers, since ASSERT cannot leave a function that
        // returns a value. The main window is kept, so a second call in one test uses the same one
        // again.
        if (!main) {
            EXPECT_TRUE(programDir.isValid());
            main = std::make_unique<TMAIN>(programDir.path());
        }
        QAction *a = main->action(QLatin1String(QLatin1String(entryMode) == QLatin1String("1") ? "mmoutstock" : "mmedit"));
        EXPECT_NE(a, nullptr);
        if (!a)
            return nullptr;
        // trigger() does nothing on a disabled action, so the action is enabled first whatever its
        // state was.
        a->setEnabled(true);
        a->trigger();
        Tmobile *w = WindowHost::find<Tmobile>();
        EXPECT_NE(w, nullptr);
        return w;
    }
    void TearDown() override
    {
        closeAllWindows();
        main.reset();
        // The timeout is static, so a short one set by a lock test would otherwise carry over into
        // the next test.
        Db::setBusyTimeout(5000);
        WindowTest::TearDown();
    }

    // Chooses a room as a click in the room box does.
    static void chooseRoom(Tmobile *w, const QString &room)
    {
        w->ComboBox2->setEditText(room);
        w->ComboBox2Click();
    }
    // A new bill for room, from its contract, with the typed defaults.
    static void startBill(Tmobile *w, const QString &room)
    {
        chooseRoom(w, room);
        w->Button23Click();
    }

    qint64 contract101 = 0, contract102 = 0;
    QTemporaryDir programDir;
    // Declared after programDir, whose path it is given, so it is destroyed before the folder is
    // removed.
    std::unique_ptr<TMAIN> main;
};
