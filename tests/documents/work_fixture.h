#pragma once
#include "documents/document_test_parts.h"
#include "documents/twork.h"
#include "harness/menu_window_test.h"
#include "platform/clock.h"

#include <QApplication>
#include <QEvent>

// Sets the entry mode the work window reads at its first activation, after
// the menu command has set its own: any event reaching the new window
// before that does.
class EntryModeAtActivation : public QObject {
public:
    explicit EntryModeAtActivation(QString mode) : m_mode(std::move(mode)) { qApp->installEventFilter(this); }
    ~EntryModeAtActivation() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (qobject_cast<Twork *>(watched))
            App.DocEntryMode = m_mode;
        return false;
    }

private:
    QString m_mode;
};

// Devices 1 (free), 2 (in use, with its open bill SRVN1000001), 3 (excluded)
// and 5 (free), and the room "5" (acc_index 9) with a stay bill
// SRVN1000002 of its own; customers, two salespeople, today 01/08/2568;
// VIEW1 "2".
class WorkTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2025, 8, 1), QTime(9, 5, 3)));
        App.UserLevel = 1;
        App.WorkSaleNo = QStringLiteral("S01");
        App.WorkSaleName = QStringLiteral("สมหญิง ขายดี");
        exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use) VALUES"
             " (1, 'D01', 'โต๊ะ 1', '0'), (2, 'D02', 'โต๊ะ 2', '1'), (3, 'D03', 'โต๊ะ 3', '2'),"
             " (5, 'D05', 'เครื่องนวด', '0'), (9, '5', 'ห้อง 5', '1')");
        exec("INSERT INTO customer (cust_no, cust_name, cust_card, cust_birth, cust_add1, cust_add2, cust_add4, cust_zip,"
             " cust_tel, cust_fax, cust_cre, cust_com, cust_disc) VALUES"
             " ('0000042', 'สมชาย ใจดี', '3100500123456', '12/03/2520', '12 ถนนหนึ่ง', 'แขวงสอง', 'กรุงเทพ', '10110',"
             "  '02-1', '02-2', '30 ว.', 2.5, 0),"
             " ('C0007', 'Ann Smith', '111', '01/01/2530', '7 Road', '', 'Chiang Mai', '50000', '053', '', 'สด', 1, 0),"
             " ('C1000', 'ร้าน 1000', '', '', '', '', '', '', '', '', '7 ว.', 0, 0),"
             " ('C100P', 'ร้าน 100%', '', '', '', '', '', '', '', '', '15 ว.', 0, 0),"
             " ('CAXB', 'AxB', '', '', '', '', '', '', '', '', '7 ว.', 0, 0),"
             " ('CA_B', 'A_B', '', '', '', '', '', '', '', '', '45 ว.', 0, 0)");
        exec("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('S01', 'สมหญิง ขายดี'), ('S02', 'Bob')");
        storeBill("SRVN1000001", "2", {{"fg_clear", "1"}, {"fg_time", "1"}});
        storeBill("SRVN1000002", "5", {{"fg_end", "1"}, {"fg_clear", "1"}, {"book_id", 3}, {"cust_name", "ผู้เช่าห้อง 5"}});
        exec("UPDATE que SET QUE_INV_N = 'SRVN1000002'");
        // Nothing prints unless a test asks for it.
        setSettings({{"VIEW1", "2"}});
    }
    void TearDown() override
    {
        Db::setBusyTimeout(5000);
        MenuWindowTest::TearDown();
    }

    // A bill as stored before; a work bill has no paid flag.
    void storeBill(const QString &no, const char *device, const QVariantMap &columns = {})
    {
        QVariantMap row{{"inv_no", no},          {"inv_type", no.mid(4, 1)}, {"inv_date", "01/07/2568"},
                        {"accessory_no", QLatin1String(device)},            {"cust_no", "0000042"},
                        {"cust_name", "สมชาย ใจดี"}, {"sale_no", "S02"},      {"sale_name", "Bob"},
                        {"cust_cre", "30 ว."},   {"due_date", "31/07/2568"}, {"fg_clear", "0"},
                        {"fg_time", "0"},        {"fg_ok", 0},               {"total", 100.0},
                        {"sum_total", 100.0},    {"cust_disc", 0.0},         {"discount", 0.0},
                        {"tax", 0.0},            {"cash", 0.0},              {"time_begin", "2025-07-01 08:00:00"},
                        {"time_end", "2025-07-01 08:00:00"},                  {"timer", "1"},
                        {"tax_rate", 0.0},       {"p_bill", "6807" "0000042"}};
        DocumentTestParts::insertRow(db, QStringLiteral("invoice"), row, columns);
    }
    QVariant billValue(const QString &no, const char *column)
    {
        return value(QStringLiteral("SELECT %1 FROM invoice WHERE inv_no = :no").arg(QLatin1String(column)), {{":no", no}});
    }
    QString deviceFlag(int accIndex)
    {
        return value("SELECT fg_use FROM accessory WHERE acc_index = :i", {{":i", accIndex}}).toString();
    }
    QString counter() { return value("SELECT QUE_INV_N FROM que").toString(); }

    // The window as its hidden menu command opens it, in the entry mode the
    // test asks for.
    Twork *openWork(const char *entryMode = "1")
    {
        EntryModeAtActivation mode{QLatin1String(entryMode)};
        trigger("mm");
        Twork *w = WindowHost::find<Twork>();
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_EQ(w->entryMode(), QLatin1String(entryMode));
        }
        return w;
    }
    static QStringList devices(Twork *w)
    {
        QStringList list;
        for (int i = 0; i < w->ComboBox2->count(); ++i)
            list << w->ComboBox2->itemText(i);
        return list;
    }
    static void chooseDevice(Twork *w, const QString &device)
    {
        w->ComboBox2->setEditText(device);
        w->ComboBox2Click();
    }
    static void enterCustomer(Twork *w, const QString &code)
    {
        w->custCodeBox->setText(code);
        w->Edit2KeyPress();
    }
    // A new bill for device, for the customer 0000042, saved.
    static void newBill(Twork *w, const QString &device, const QString &code = QStringLiteral("0000042"))
    {
        w->SpeedButton1Click();
        w->ComboBox2->setEditText(device);
        enterCustomer(w, code);
        w->Button88Click();
    }
    QString lastNumber() { return value("SELECT max(inv_no) FROM invoice").toString(); }
};
