#pragma once
#include "harness/pty_pair.h"
#include "menu_fixture.h"
#include "platform/clock.h"
#include "platform/password_hash.h"
#include "platform/serial/serial_port.h"
#include "tenancy/tgate_in.h"

#include <QFile>

// The relay on COM3 is one end of a pty pair; every other port is a device
// that does not exist. Tenants:
//   0000042 สมชาย, password "4242": contracts on 205 (active), 101 (ended
//           since) and 306 (active, the newest)
//   0000007 Ann, password "77": a shop customer without a contract
//   0000008 ผู้เช่าเก่า, password "88": an ended contract only
//   0000009 ไม่มีรหัส: an active contract and no gate password
class GateTest : public TenancyWindowTest {
protected:
    void SetUp() override
    {
        TenancyWindowTest::SetUp();
        ASSERT_TRUE(pty.ok()) << pty.error().toStdString();
        serial::setPortMapper([this](int n) {
            return n == 3 ? pty.deviceA() : QStringLiteral("/nonexistent/COM%1").arg(n);
        });
        Clock::setFixed(QDateTime(QDate(2024, 1, 10), QTime(8, 30, 15)));
        App.RelayPort = QStringLiteral("1");
        App.UseSound = QStringLiteral("0");
        addCustomer("0000042", "สมชาย ใจดี", "4242", "3100500123456");
        addCustomer("0000007", "Ann Smith", "77", "");
        addCustomer("0000008", "ผู้เช่าเก่า", "88", "");
        addCustomer("0000009", "ไม่มีรหัส", "", "");
        addContract("205", "0000042", "1");
        addContract("101", "0000042", "0");
        addContract("306", "0000042", "1");
        addContract("102", "0000008", "0");
        addContract("103", "0000009", "1");
        setPortFiles("3\r\n");
    }
    void TearDown() override
    {
        TenancyWindowTest::TearDown();
        serial::setPortMapper({});
    }

    void addCustomer(const char *code, const char *name, const char *password, const char *card)
    {
        const QString pw = QString::fromUtf8(password);
        exec("INSERT INTO customer (cust_no, cust_name, cust_pass, cust_card) VALUES (:no, :name, :pass, :card)",
             {{":no", QString::fromUtf8(code)}, {":name", QString::fromUtf8(name)},
              {":pass", pw.isEmpty() ? QString() : PasswordHash::hash(pw)}, {":card", QString::fromUtf8(card)}});
    }
    void addContract(const char *room, const char *memNo, const char *flag)
    {
        exec("INSERT INTO h_booking_detail (room_no, mem_no, mem_name, fg_book) VALUES (:room, :mem, 'x', :flag)",
             {{":room", QLatin1String(room)}, {":mem", QLatin1String(memNo)}, {":flag", QLatin1String(flag)}});
    }
    void setPortFiles(const QByteArray &text)
    {
        writeDataFile("App_Gate_In.txt", text);
        writeDataFile("App_Gate_Out.txt", text);
    }
    void removePortFiles()
    {
        QFile::remove(dataFile("App_Gate_In.txt"));
        QFile::remove(dataFile("App_Gate_Out.txt"));
    }
    Tgate_in *gate(int direction)
    {
        return fromMenu<Tgate_in>(direction == 1 ? "mmgate_in" : "mmgate_out");
    }
    // Types the code and the password and leaves the password box.
    void pass(Tgate_in *w, const QString &code, const QString &password)
    {
        w->Edit7->setText(code);
        w->Edit1->setText(password);
        w->Edit1Exit();
    }
    QByteArray sent(int ms = 150) { return pty.readFor(ms); }

    PtyPair pty;
};
