/*
 * Gives the room contract tests a fixed day, four rooms, two customers and helpers that write
 * contracts and bills straight into the tables. Tests build a starting state with the store
 * helpers, open the window in a mode, and read the result back with roomFlag and contractValue.
 * Boxes go to the scripted prompts of the base fixture until a test switches to the hooked ones,
 * which can act while a box is up.
 */
#pragma once
#include "harness/recording_print_sink.h"
#include "harness/window_test.h"
#include "platform/clock.h"
#include "platform/thai_date_edit.h"
#include "tenancy/troom_booking.h"

#include <functional>

// Prompts that let a test act at the moment a box appears (a second
// workstation writing while the user reads a question, say).
class HookedPrompts : public ScriptedPrompts {
public:
    // Called with the text of the box, before the scripted prompt deals with it. For a question
    // this is before the answer returns to the window, so a change made here falls between asking
    // and acting. Left empty, the boxes behave as in the base class.
    std::function<void(const QString &)> onBox;
    void info(const QString &text, const QString &title) override
    {
        if (onBox)
            onBox(text);
        ScriptedPrompts::info(text, title);
    }
    bool question(const QString &text, const QString &title) override
    {
        if (onBox)
            onBox(text);
        return ScriptedPrompts::question(text, title);
    }
};

// Rooms 101 to 104 (104 excluded from the board), two customers, today
// 10 January 2024.
class BookingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2024, 1, 10), QTime(9, 0)));
        App.HaveVat = QStringLiteral("1");
        // In fg_use, '0' is a free room, '1' one in use and '2' one excluded. Room 102 is in use
        // although no contract is stored for it.
        exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use, acc_price1, acc_price2, acc_price3,"
             " acc_price4, acc_price5, tax_rate) VALUES"
             " (1, '101', 'ห้อง 101', '0', 3500, 3600, 3700, 3800, 3900, 7),"
             " (2, '102', 'ห้อง 102', '1', 4000, 0, 0, 0, 0, 7),"
             " (3, '103', 'ห้องมุม', '0', 4500, 0, 0, 0, 0, 0),"
             " (4, '104', 'ห้อง 104', '2', 5000, 0, 0, 0, 0, 7)");
        exec("INSERT INTO customer (cust_no, cust_name, cust_card, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel,"
             " cust_fax, cust_email, cust_cre, cust_com, cust_disc, cust_group) VALUES"
             " ('0000042', 'สมชาย ใจดี', '3100500123456', '12 ถนนหนึ่ง', 'แขวงสอง', 'กรุงเทพ', '10110', '02-1', '',"
             " '', '30 ว.', 2.5, 5, 'A'),"
             " ('0000007', 'Ann Smith', '', 'x', '', '', '', '', '', '', 'สด', 0, 0, 'A')");
    }
    void TearDown() override
    {
        // The hooked prompts are a member of this fixture and end with it, so the base prompts are
        // put back before the base class tears down.
        Prompts::install(&prompts);
        WindowTest::TearDown();
    }

    Troom_booking *open(const char *mode)
    {
        // The mode is a global that has to be set before the window is created.
        App.BookingMode = QLatin1String(mode);
        return openWindow<Troom_booking>();
    }

    // An active contract, stored as the window would have stored it.
    qint64 storeContract(const QString &room, const QDate &from, const QDate &to, const QString &memNo = QStringLiteral("0000042"))
    {
        // Only the contract is written; fg_use of the room stays as it was, so a test that needs
        // the room in use must set it too. Dates are stored as ISO text such as 2024-06-30.
        exec("INSERT INTO h_booking_detail (room_no, cont_ref, room_price, book_earn, room_tax, mem_no, mem_name,"
             " room_unit_count, mem_cre, mem_com, book_beg, book_end, tbook_beg, tbook_end, fg_book, book_rem)"
             " VALUES (:room, 'REF', 3500, 7000, 7, :mem, 'สมชาย ใจดี', 'เดือน', 'สด', 0, :beg, :end, '', '', '1', 'หมายเหตุ')",
             {{":room", room}, {":mem", memNo}, {":beg", from.toString(Qt::ISODate)}, {":end", to.toString(Qt::ISODate)}});
        // The highest id is the row just inserted, as long as ids grow with each insert and nobody
        // else adds a contract in between.
        return value("SELECT max(book_id) FROM h_booking_detail").toLongLong();
    }
    // The flag runs against its name: "0" is a paid bill, "1" an unpaid one. Every bill starts
    // with fg_clear '1'.
    void storeBill(const QString &no, const QString &room, qint64 bookId, const QString &paidFlag)
    {
        exec("INSERT INTO invoice (inv_no, accessory_no, book_id, fg_end, fg_clear) VALUES (:no, :room, :id, :end, '1')",
             {{":no", no}, {":room", room}, {":id", bookId}, {":end", paidFlag}});
    }
    QString roomFlag(const QString &room)
    {
        return value("SELECT fg_use FROM accessory WHERE accessory_no = :r", {{":r", room}}).toString();
    }
    QVariant contractValue(qint64 id, const char *column)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; the id is
        // bound.
        return value(QStringLiteral("SELECT %1 FROM h_booking_detail WHERE book_id = :id").arg(QLatin1String(column)), {{":id", id}});
    }
    // Opens the entry page for room and fills the tenant boxes.
    void startAdd(Troom_booking *w, const QString &room)
    {
        w->roomBox->setText(room);
        w->Button2Click();
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // goes on with the boxes unfilled.
        ASSERT_EQ(w->mode(), Troom_booking::Mode::Add);
        w->refBox->setText(QStringLiteral("DOC-1"));
        w->tenantNameBox->setText(QStringLiteral("ผู้เช่าใหม่"));
        w->add1Box->setText(QStringLiteral("1 หมู่ 2"));
        w->telBox->setText(QStringLiteral("081"));
        w->unitBox->setText(QStringLiteral("เดือน"));
        w->priceBox->setEditText(QStringLiteral("3500"));
        w->depositBox->setText(QStringLiteral("7000"));
    }
    void setPeriod(Troom_booking *w, const QDate &from, const QDate &to)
    {
        w->startDate->setDate(from);
        w->endDate->setDate(to);
    }
    // From here on boxes are recorded in hooked, so answers and checks must use it instead of
    // prompts.
    void useHookedPrompts() { Prompts::install(&hooked); }

    RecordingPrintSink sink;
    HookedPrompts hooked;
};
