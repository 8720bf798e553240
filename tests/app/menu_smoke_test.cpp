#include "app/tmain.h"
#include "app/tpasswd_full.h"
#include "common/billing_key.h"
#include "harness/menu_window_test.h"
#include "harness/recording_print_sink.h"
#include "platform/clock.h"
#include "tenancy/ttable_status.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Answers every question with yes and every input box with cancel when the
// test queued nothing, so that a command may ask what it likes.
class PermissivePrompts : public ScriptedPrompts {
public:
    bool question(const QString &text, const QString &title) override
    {
        if (pendingAnswers() == 0) {
            shown.append({Kind::Question, text});
            return true;
        }
        return ScriptedPrompts::question(text, title);
    }
    bool confirm(const QString &text, const QString &title) override
    {
        if (pendingAnswers() == 0) {
            shown.append({Kind::Confirm, text});
            return true;
        }
        return ScriptedPrompts::confirm(text, title);
    }
    std::optional<QString> input(const QString &title, const QString &label, const QString &initial) override
    {
        if (pendingAnswers() == 0) {
            shown.append({Kind::Input, label.isEmpty() ? title : label});
            return std::nullopt;
        }
        return ScriptedPrompts::input(title, label, initial);
    }
};

// Qt's own complaints while the windows run: a wrong statement, a value read
// off no row, a connection to a signal that does not exist.
QStringList g_qtMessages;
QtMessageHandler g_previousHandler = nullptr;
void collectMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The offscreen platform's notice of what it cannot do is no fault.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("This plugin does not support")))
        g_qtMessages << text;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Texts that only a fault shows: the engine's own words, or a statement.
const QRegularExpression kFaultText(
    QStringLiteral("no such (table|column|function)|syntax error|SQL|sqlite|QSqlQuery|Parameter count|"
                   "not positioned|unable to|cannot (open|read|prepare)|near \"|constraint|mismatch|"
                   "No such (signal|slot)|is still in use|datatype|out of range|assert"),
    QRegularExpression::CaseInsensitiveOption);

// The office on an ordinary day: 20 rooms, some let, tenants, goods and
// services, a utility, a supplier, an employee, a few bills (some unpaid,
// some paid), a gate pass, and the administrator logged in.
class MenuSmokeTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        Prompts::install(&permissive);
        g_qtMessages.clear();
        g_previousHandler = qInstallMessageHandler(collectMessage);
        Clock::setFixed(QDateTime(QDate(2025, 5, 15), QTime(10, 0)));

        for (int i = 1; i <= 20; ++i) {
            const QString flag = i <= 6 ? QStringLiteral("1") : (i == 20 ? QStringLiteral("2") : QStringLiteral("0"));
            exec("INSERT INTO accessory (acc_index, accessory_no, accessory_name, fg_use, acc_price1, acc_price2,"
                 " acc_price3, acc_price4, acc_price5, tax_rate) VALUES (:i, :no, :name, :flag, 3500, 3600, 0, 0, 0, 7)",
                 {{":i", i}, {":no", QString::number(100 + i)}, {":name", QStringLiteral("ห้อง %1").arg(100 + i)},
                  {":flag", flag}});
        }
        exec("INSERT INTO customer (cust_no, cust_name, cust_card, cust_add1, cust_add2, cust_add4, cust_zip,"
             " cust_tel, cust_cre, cust_disc, cust_group, cust_com) VALUES"
             " ('0000001', 'สมชาย ใจดี', '3100500123456', '12 ถนนหนึ่ง', 'แขวงสอง', 'กรุงเทพ', '10110', '081',"
             "  '30 ว.', 0, 'A', 0),"
             " ('0000002', 'สมหญิง รักเรียน', '', '9 ซอยสาม', '', 'เชียงใหม่', '50000', '', 'สด', 5, 'A', 0),"
             " ('0000003', 'Ann Smith', '', 'x', '', '', '', '', 'สด', 0, 'B', 2.5)");
        exec("INSERT INTO supply (CUST_NO, CUST_NAME, CUST_ADD1, CUST_CRE) VALUES ('S001', 'ร้านค้าส่ง', '1 ถนน', 'สด')");
        exec("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES ('E1', 'พนักงาน หนึ่ง')");
        exec("UPDATE market SET PER_NO = 'E1' WHERE USRNAME = 'admin'");
        exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_GROUP, PRO_UNIT, PRO_BPRICE, PRO_SPRICE, F_VAT, PRO_TOTAL,"
             " PRO_RORDER, CUT_STOCK, TAX_RATE, PRO_SP2, PRO_SP3, PRO_SP4, PRO_SP5) VALUES"
             " ('8850001000011', 'น้ำดื่ม', 'A', 'ขวด', 5, 10, '1', 100, 20, '1', 7, 9, 0, 0, 0),"
             " ('8850001000028', 'บะหมี่', 'A', 'ซอง', 4, 7, '1', 3, 10, '1', 7, 0, 0, 0, 0),"
             " ('S01', 'ซักรีด', 'B', 'ชิ้น', 0, 20, '1', 0, 0, '0', 7, 15, 0, 0, 0)");
        exec("INSERT INTO public (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, F_VAT, TAX_RATE) VALUES"
             " ('W', 'ค่าน้ำ', 'หน่วย', 18, '1', 7), ('E', 'ค่าไฟ', 'หน่วย', 8, '1', 7)");

        // Rooms 101 to 106 let; 101's contract ends this month.
        for (int i = 1; i <= 6; ++i) {
            const QString cust = QStringLiteral("000000%1").arg(1 + (i - 1) % 3);
            exec("INSERT INTO h_booking_detail (room_no, cont_ref, room_price, book_earn, room_tax, mem_no, mem_name,"
                 " mem_add1, room_unit_count, mem_cre, mem_com, book_beg, book_end, tbook_beg, tbook_end, fg_book,"
                 " book_rem, book_date) VALUES (:room, 'REF', 3500, 7000, 7, :mem, 'ผู้เช่า', '12 ถนนหนึ่ง', 'เดือน',"
                 " 'สด', 0, '2024-06-01', :end, '01/06/2567', '', '1', '', '2024-06-01')",
                 {{":room", QString::number(100 + i)}, {":mem", cust},
                  {":end", i == 1 ? QStringLiteral("2025-05-31") : QStringLiteral("2026-05-31")}});
        }
        const qint64 book = value("SELECT min(book_id) FROM h_booking_detail").toLongLong();
        const struct {
            const char *no, *room, *cust, *name, *date, *due, *end;
            double sum;
        } bills[] = {
            {"INV10000001", "101", "0000001", "สมชาย ใจดี", "01/04/2568", "30/04/2568", "1", 3745},
            {"INV10000002", "101", "0000001", "สมชาย ใจดี", "01/05/2568", "31/05/2568", "0", 3745},
            {"INV10000003", "102", "0000002", "สมหญิง รักเรียน", "02/05/2568", "31/05/2568", "0", 3852},
            {"INV10000004", "", "0000003", "Ann Smith", "10/05/2568", "10/05/2568", "1", 21.4},
        };
        for (const auto &b : bills) {
            exec("INSERT INTO invoice (inv_no, inv_type, inv_date, inv_time, accessory_no, book_id, cust_no, cust_name,"
                 " sale_no, sale_name, tax_rate, total, tax, sum_total, cash, due_date, p_bill, fg_bill, fg_ok,"
                 " fg_end, fg_clear, time_begin, cust_cre, accessory_price)"
                 " VALUES (:no, '1', :date, '10:00', :room, :book, :cust, :name, 'E1', 'พนักงาน หนึ่ง', 7, :total,"
                 " :tax, :sum, :cash, :due, :key, 0, 0, :end, '1', '2025-05-01 10:00:00', 'สด', 3500)",
                 {{":no", b.no}, {":date", b.date}, {":room", b.room}, {":book", QString(b.room).isEmpty() ? 0 : book},
                  {":cust", b.cust}, {":name", b.name}, {":total", b.sum / 1.07}, {":tax", b.sum - b.sum / 1.07},
                  {":sum", b.sum}, {":cash", QString(b.end) == QLatin1String("1") ? b.sum : 0.0}, {":due", b.due},
                  {":key", BillingKey(b.due, b.cust)}, {":end", b.end}});
            exec("INSERT INTO invoice1 (inv_no, cust_no, pro_no, pro_name, pro_type, accessory_no, pro_qty, pro_unit,"
                 " unit_price, price, s_price, tax_rate, tax, total, cut_stock, per_no)"
                 " VALUES (:no, :cust, '8850001000011', 'น้ำดื่ม', 1, :room, 2, 'ขวด', 10, 20, 20, 7, 1.4, 21.4,"
                 " '1', 'E1')",
                 {{":no", b.no}, {":cust", b.cust}, {":room", b.room}});
        }
        exec("INSERT INTO in_out (gate_id, access_no, cust_no, cust_name, time_in, room_no, fg_in_out, status)"
             " VALUES ('1', '0000001', '0000001', 'สมชาย ใจดี', '2025-05-15 08:00:00', '101', '1', '1')");

        // An office screen: the windows open inside a main window of its size.
        mainWindow().resize(1366, 768);
        mainWindow().show();
        login();
    }
    void TearDown() override
    {
        MenuWindowTest::TearDown();
        qInstallMessageHandler(g_previousHandler);
        g_previousHandler = nullptr;
    }

    // As the user does it: the login command, the name, the password, Login.
    void login()
    {
        trigger("mmlogin1");
        auto *w = WindowHost::find<Tpasswd_full>();
        ASSERT_NE(w, nullptr);
        w->Edit1->setText(QStringLiteral("admin"));
        w->Edit2->setText(kAdminPassword);
        w->Button1->click();
        ASSERT_EQ(App.UserLevel, 1) << permissive.texts().join(QLatin1Char('\n')).toStdString();
        closeAllWindows();
        permissive.clear();
    }

    // Every command of the menu bar and its menus, in menu order, with the
    // menus themselves left out.
    QList<QAction *> commands()
    {
        QList<QAction *> list;
        std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
            for (QAction *a : actions) {
                if (a->isSeparator())
                    continue;
                if (a->menu())
                    walk(a->menu()->actions());
                else
                    list << a;
            }
        };
        walk(mainWindow().menuBar()->actions());
        return list;
    }

    // On a laptop's screen the frame holds the window's boxes without
    // squeezing them (a taller window scrolls its page), within the main
    // window's area.
    static void expectRoomForItsBoxes(ChildWindow *w)
    {
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(frame, nullptr) << w->metaObject()->className();
        const QSize room = frame->mdiArea()->viewport()->size();
        const QSize needed = frame->minimumSizeHint();
        EXPECT_LE(needed.height(), room.height()) << w->metaObject()->className();
        EXPECT_LE(needed.width(), room.width()) << w->metaObject()->className();
        EXPECT_GE(frame->width(), needed.width()) << w->metaObject()->className();
        EXPECT_GE(frame->height(), needed.height()) << w->metaObject()->className();
        EXPECT_TRUE(QRect(QPoint(), room).contains(frame->geometry())) << w->metaObject()->className();
    }

    PermissivePrompts permissive;
    RecordingPrintSink sink;
};

TEST_F(MenuSmokeTest, EveryMenuCommandOpensWithoutAFault)
{
    // EXIT1 ends the program.
    const QStringList skipped{QStringLiteral("EXIT1")};
    const QList<QAction *> all = commands();
    ASSERT_GT(all.size(), 60);

    QStringList report;
    mainWindow().resize(1366, 768);
    mainWindow().show();
    QApplication::processEvents();
    int triggered = 0;
    for (QAction *a : all) {
        const QString name = a->objectName();
        if (skipped.contains(name))
            continue;
        SCOPED_TRACE(name.toStdString());
        const qsizetype promptsBefore = permissive.shown.size();
        const qsizetype messagesBefore = g_qtMessages.size();
        const QList<ChildWindow *> windowsBefore = WindowHost::openWindows();
        trigger(name.toLatin1().constData());
        QApplication::processEvents();
        ++triggered;
        QStringList opened;
        for (ChildWindow *w : WindowHost::openWindows()) {
            if (!windowsBefore.contains(w))
                opened << QString::fromLatin1(w->metaObject()->className());
        }
        report << name + QStringLiteral(" opened ") + (opened.isEmpty() ? QStringLiteral("nothing") : opened.join(QLatin1Char(' ')));
        for (ChildWindow *w : WindowHost::openWindows()) {
            if (!windowsBefore.contains(w))
                expectRoomForItsBoxes(w);
        }
        for (qsizetype i = promptsBefore; i < permissive.shown.size(); ++i) {
            const QString &text = permissive.shown.at(i).text;
            report << name + QStringLiteral(": ") + text;
            EXPECT_FALSE(text.contains(kFaultText)) << text.toStdString();
            EXPECT_NE(permissive.shown.at(i).kind, ScriptedPrompts::Kind::Error) << text.toStdString();
        }
        for (qsizetype i = messagesBefore; i < g_qtMessages.size(); ++i) {
            report << name + QStringLiteral(" (Qt): ") + g_qtMessages.at(i);
            ADD_FAILURE() << "Qt complained: " << g_qtMessages.at(i).toStdString();
        }
    }
    EXPECT_EQ(triggered, all.size() - 1);
    EXPECT_FALSE(WindowHost::openWindows().isEmpty());

    closeAllWindows();
    QApplication::processEvents();
    EXPECT_TRUE(WindowHost::openWindows().isEmpty());
    for (const QString &m : g_qtMessages)
        EXPECT_FALSE(m.contains(kFaultText)) << m.toStdString();
    // What the boxes said, for whoever reads the log of a failure.
    if (HasFailure() || qEnvironmentVariableIsSet("SMOKE_DEBUG"))
        std::cerr << report.join(QLatin1Char('\n')).toStdString() << std::endl;
}

} // namespace

namespace {

// The board is read at a glance: every room's state without scrolling
// sideways, a dozen rooms at once.
TEST_F(MenuSmokeTest, TheRoomBoardShowsTheStateOfADozenRoomsAtOnce)
{
    trigger("mmroom_all");
    auto *board = WindowHost::find<TTable_Status>();
    ASSERT_NE(board, nullptr);
    QApplication::processEvents();
    QTableView *grid = board->DBGrid1;
    ASSERT_EQ(grid->model()->rowCount(), 19);
    const QRect status = grid->visualRect(grid->model()->index(0, TTable_Status::ColStatus));
    EXPECT_TRUE(grid->viewport()->rect().contains(status));
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(11, TTable_Status::ColStatus))));
}

} // namespace

namespace {

// The board refreshes itself; closed (by its own command or by the program's
// exit, which then asks about the backup) it must not refresh again off its
// closed connection while it waits to be deleted.
TEST_F(MenuSmokeTest, AClosedRoomBoardNoLongerRefreshes)
{
    trigger("mmroom_all");
    auto *board = WindowHost::find<TTable_Status>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Timer1->isActive());
    const QPointer<QTimer> timer = board->Timer1;
    board->closeWindow();
    ASSERT_FALSE(timer.isNull());
    EXPECT_FALSE(timer->isActive());
}

} // namespace
