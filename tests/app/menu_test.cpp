#include "app/main_menu.h"
#include "app/menu_rights.h"
#include "app/tmain.h"
#include "app/tpasswd_full.h"
#include "app/window_factory.h"
#include "common/data_folder.h"
#include "harness/window_test.h"
#include "platform/password_hash.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The main window started on the test's data folder, with one user per
// level ("u1" to "u5", password "pw<level>", each with an employee).
class MenuTest : public WindowTest {
protected:
    // The order matters: the program folder must point to the data folder and the users must exist
    // before TMAIN is built and FormCreate runs. An ASSERT that fails here skips the test body but
    // not TearDown, which therefore has to cope with a null main.
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(programDir.isValid());
        QString error;
        ASSERT_TRUE(DataFolder::writeAppPath(programDir.path(), dataFolder(), &error)) << error.toStdString();
        // Level 3, for example, gives the employee E3 in sale and the user u3 in market with AC1 =
        // 3 and PER_NO = E3. PER_NO is the link from the user to the employee.
        for (int level = 1; level <= 5; ++level) {
            exec(QStringLiteral("INSERT INTO sale (SALE_NO, SALE_NAME) VALUES (:no, :name)"),
                 {{QStringLiteral(":no"), QStringLiteral("E%1").arg(level)},
                  {QStringLiteral(":name"), QStringLiteral("พนักงาน %1").arg(level)}});
            // The password is stored as a hash, while login() types the plain text, so each login
            // also runs the program's own password check.
            exec(QStringLiteral("INSERT INTO market (USRNAME, PASSWD, NAME, AC1, PER_NO) VALUES (:u, :p, :n, :l, :e)"),
                 {{QStringLiteral(":u"), QStringLiteral("u%1").arg(level)},
                  {QStringLiteral(":p"), PasswordHash::hash(QStringLiteral("pw%1").arg(level))},
                  {QStringLiteral(":n"), QStringLiteral("User %1").arg(level)},
                  {QStringLiteral(":l"), level},
                  {QStringLiteral(":e"), QStringLiteral("E%1").arg(level)}});
        }
        main = std::make_unique<TMAIN>(programDir.path());
        ASSERT_TRUE(main->FormCreate());
    }
    void TearDown() override
    {
        // The child windows stand in the main window's MDI area, so they are closed while it still
        // exists, and the base fixture is taken down last.
        closeAllWindows();
        main.reset();
        WindowTest::TearDown();
    }

    // A missing name is recorded as a failure but null is still returned, since ASSERT macros
    // cannot be used in a function that returns a value. Callers that use the result at once
    // depend on the name being right.
    QAction *action(const char *name) const
    {
        QAction *a = main->action(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // This asks more than isEnabled(): an item that is enabled itself is still not usable while
    // the menu or submenu around it is locked, or when it is hidden.
    bool usable(const char *name) const { return MainMenu::isUsable(main.get(), QLatin1String(name)); }

    // Keeps the order of openWindows(), where the tests take the last entry as the newest window.
    // The cast also matches classes derived from T.
    template <class T> QList<T *> open() const
    {
        QList<T *> list;
        for (ChildWindow *w : WindowHost::openWindows()) {
            if (auto *t = dynamic_cast<T *>(w))
                list << t;
        }
        return list;
    }

    // Logs in through the menu's login window, as a user would.
    Tpasswd_full *login(const QString &name, const QString &password)
    {
        // The command adds a new login window on each use, so older ones may still be open and the
        // last one is the window just made.
        action("mmlogin1")->trigger();
        const QList<Tpasswd_full *> windows = open<Tpasswd_full>();
        if (windows.isEmpty()) {
            ADD_FAILURE() << "no login window";
            return nullptr;
        }
        Tpasswd_full *w = windows.last();
        w->Edit1->setText(name);
        w->Edit2->setText(password);
        w->Button1->click();
        // The window is returned whether or not the password was accepted. Callers learn the
        // result from App.UserLevel.
        return w;
    }
    // The ASSERT leaves just this helper, not the calling test, so after a failed login the test
    // runs on and may report follow-up failures.
    void loginAs(int level)
    {
        login(QStringLiteral("u%1").arg(level), QStringLiteral("pw%1").arg(level));
        ASSERT_EQ(App.UserLevel, level);
    }

    // Declared before main, so the folder is deleted after the window that was started on it.
    QTemporaryDir programDir;
    std::unique_ptr<TMAIN> main;
};

// The levels that enable each level-dependent command after a login.
const struct {
    const char *command;
    // One digit for each level that may use the command. "1235" for mmcash means that level 4 is
    // the one left out.
    const char *levels;
} kLevelRights[] = {
    {"mmCheck_Head", "12345"}, {"mmoutstock", "12345"},
    {"mminstock", "1234"}, {"mmref_cust", "1234"}, {"mmref_public", "1234"}, {"mmref_product", "1234"},
    {"mmref_supply", "1234"}, {"mmref_person", "1234"},
    {"mmcash", "1235"},
    {"mmedit", "123"}, {"mmorder", "123"}, {"mmpbill", "123"}, {"mmrbill", "123"}, {"mmgate_in", "123"},
    {"mmgate_out", "123"}, {"mmrep_gate", "123"}, {"mmref_office", "123"}, {"mmref_sys", "123"},
    {"mmprint_barcode", "123"}, {"mmlan", "123"},
    {"mmrep_instock", "12"}, {"mmrep_outstock", "12"}, {"mmincome", "12"}, {"mmnopaid", "12"},
    {"mmroom_expire", "12"}, {"mmrep_booking_lock", "12"}, {"mmrep_ever_booking_lock", "12"},
    {"mm_rep_room_status", "12"}, {"mmrep_cust", "12"}, {"mmrep_product", "12"}, {"mmrep_person", "12"},
    {"mmd_c", "12"}, {"mmStockCard", "12"}, {"mmbalance", "12"}, {"mmanalysis", "12"}, {"mmhistory", "12"},
    {"mmmove", "1"},
};

// Disabled themselves, not just through a parent, both at start-up and after a logout. The menus
// among them also lock the items they hold.
const char *const kLockedForNobody[] = {"mmCheck_Head", "mmlan", "mmroom", "mmback", "mmaccessory",
                                        "mmref", "mmreport", "mmtools", "mmmove"};
// Usable at start-up, after a failed login and after a logout.
const char *const kAlways[] = {"Serv", "mmlogin1", "N28", "CannotReadTHAI1", "EXIT1", "N19", "TOLVEWORK1"};
// The same names are marked hidden in the full table of EveryItemStandsInItsPlaceWithItsCaption,
// so the two lists have to be changed together.
const char *const kHidden[] = {"mmin_from_order", "mm", "mmgroup", "N38", "mmquotation", "mmfront", "mmpos", "N21",
                               "llll1", "mm_customer_com", "N43", "N25", "N39", "mmsalecom", "mmcommision",
                               "mmgraph", "N5"};

// actions() also returns hidden entries, which is why mmfront is expected in the list although
// users do not see it.
TEST_F(MenuTest, TheMenuBarHoldsTheMenusInOrderWithTheirCaptions)
{
    QStringList names;
    for (QAction *a : main->menuBar()->actions())
        names << a->objectName();
    EXPECT_EQ(names, (QStringList{"Serv", "mmlogin", "mmroom", "mmback", "mmaccessory", "mmfront", "mmref",
                                  "mmreport", "mmtools", "mmabout"}));
    EXPECT_TRUE(action("Serv")->text().isEmpty());
    EXPECT_FALSE(action("Serv")->icon().isNull());

    // text() returns the raw caption, so the "&" of the shortcut key and leading or trailing
    // spaces count in the comparison, as in the captions of EXIT1, N33 and mm_rep_room_status.
    const struct {
        const char *name;
        const char *caption;
    } captions[] = {
        {"mmlogin", "เริ่ม / เลิก"},
        {"EXIT1", "เ&ลิกการทำงาน ( EXIT )"},
        {"mmmove", "***Move ข้อมูลบางส่วนจาก Feastorn"},
        {"mmpbill", "ใบวางบิล  (ลูกหนี้)"},
        {"mmrbill", "รับวางบิล  (เจ้าหนี้)"},
        {"mmgroup", "***เพิ่ม - การเข้าพัก  (แบบเป็นกลุ่ม)"},
        {"N33", "รายการขาย/บริการตามห้องพัก "},
        {"mm_rep_room_status", " ประวัติการใช้งานห้องพัก"},
        {"mmrep_person", "พนักงาน"},
        {"N52", "ทะเบียนสินค้า"},
        {"mmgraph", "กราฟแสดงราบรับ-รายจ่าย (รายปี)"},
        {"mmprint_barcode", "พิมพ์บาร์โค๊ดสินค้า บนป้าย Sticker"},
    };
    for (const auto &c : captions) {
        // action() has already recorded a failure for a missing name. The test skips that row and
        // goes on to the next caption.
        if (QAction *a = action(c.name)) {
            EXPECT_EQ(a->text(), QString::fromUtf8(c.caption)) << c.name;
        }
    }

    // Submenus are found by name, both as a menu and as the item opening it.
    ASSERT_NE(main->menu(QStringLiteral("mmrep_instock")), nullptr);
    // Since the name leads to the menu's own action, disabling that action by name locks the whole
    // submenu.
    EXPECT_EQ(main->action(QStringLiteral("mmrep_instock")), main->menu(QStringLiteral("mmrep_instock"))->menuAction());
    QStringList inBuy;
    for (QAction *a : main->menu(QStringLiteral("mmrep_instock"))->actions())
        inBuy << a->objectName();
    EXPECT_EQ(inBuy, (QStringList{"N29", "N32"}));
}

// Every item of the menu in its order: the menu bar's items, each menu's
// items and each submenu's items where the submenu stands. Separators are
// left out.
struct MenuItem {
    QString name;
    QString caption;
    // The item's own visible flag, read without looking at the menu around it.
    bool hidden;
};

// Adds an item before it descends into the item's submenu, so the list reads as mmrep_instock,
// N29, N32, mmrep_outstock and so on. Results are appended to out, which lets the recursion fill
// one flat list.
void collect(QList<MenuItem> &out, const QList<QAction *> &actions)
{
    for (QAction *a : actions) {
        if (a->isSeparator())
            continue;
        out.append({a->objectName(), a->text(), !a->isVisible()});
        if (a->menu())
            collect(out, a->menu()->actions());
    }
}

TEST_F(MenuTest, EveryItemStandsInItsPlaceWithItsCaption)
{
    // The rows follow the order in which collect() walks the menu, so a new or moved item needs
    // its row at the same place. Captions do not identify an item: N25 and N52 share one, and of
    // these two N25 is hidden.
    const struct {
        const char *name;
        const char *caption;
        bool hidden;
    } expected[] = {
        {"Serv", "", false},
        {"mmlogin", "เริ่ม / เลิก", false},
        {"mmlogin1", "Login / Logout", false},
        {"N28", "ภาพรวมของโปรแกรม", false},
        {"mmdatatools", "ตรวจสอบ/แก้ไข ฐานข้อมูล", false},
        {"mmCheck_Head", "กำหนดเลขใบสำคัญ", false},
        {"CannotReadTHAI1", "Cannot Read THAI", false},
        {"mmlan", "การตั้งค่าระบบ LAN", false},
        {"EXIT1", "เ&ลิกการทำงาน ( EXIT )", false},
        {"mmmove", "***Move ข้อมูลบางส่วนจาก Feastorn", false},
        {"mmroom", "ห้องพัก", false},
        {"mmref_room", "ทะเบียนห้องพัก", false},
        {"mmbooking", "เปิดห้องพัก (ทำสัญญา)", false},
        {"mmcheck_out", "ปิดห้องพัก / ปิดบัญชี", false},
        {"mmroom_no_use", "ห้องพักว่าง พร้อมใช้งาน", false},
        {"mmroom_use", "ห้องพักไม่ว่าง ใช้งานอยู่", false},
        {"mmroom_all", "ห้องพักทั้งหมด", false},
        {"mmback", "ประจำวัน", false},
        {"mminstock", "ซื้อ - นำสินค้าเข้า STOCK", false},
        {"mmin_from_order", "เปิดใบซื้อ-รับสินค้าเข้า Stock จากใบสั่งซื้อ", true},
        {"mmoutstock", "การเข้าพัก - บริการ - ขายสินค้า", false},
        {"mm", "***work***", true},
        {"mmgroup", "***เพิ่ม - การเข้าพัก  (แบบเป็นกลุ่ม)", true},
        {"mmedit", "แก้ไข - การเข้าพัก - บริการ - ขายสินค้า", false},
        {"N38", "***เพิ่มใบสำคัญสำหรับห้องพักทุกห้องที่ยังอยู่ในสัญญา", true},
        {"mmorder", "ใบสั่งซื้อ", false},
        {"mmquotation", "***ใบเสนอราคา", true},
        {"mmpbill", "ใบวางบิล  (ลูกหนี้)", false},
        {"mmrbill", "รับวางบิล  (เจ้าหนี้)", false},
        {"mmcash", "เปิดลิ้นชักเก็บเงิน", false},
        {"mmaccessory", "ผ่านเข้า - ออก", false},
        {"mmgate_in", "ผ่านเข้า", false},
        {"mmgate_out", "ผ่านออก", false},
        {"mmrep_gate", "รายงานการผ่านเข้า-ออก", false},
        {"mmfront", "ระบบหน้าร้าน", true},
        {"mmpos", "ขาย / จำหน่าย", true},
        {"N21", "เปิดลิ้นชักเก็บเงิน", true},
        {"mmref", "ข้อมูลอ้างอิง", false},
        {"mmref_cust", "ทะเบียนลูกค้า-ผู้เข้าพัก", false},
        {"mmref_public", "ทะเบียนสาธารณูปโภค", false},
        {"mmref_product", "ทะเบียนสินค้า-บริการ", false},
        {"llll1", "ระดับราคาสินค้า", true},
        {"mmref_supply", "ทะเบียนผู้ขาย", false},
        {"mmref_person", "ทะเบียนพนักงาน", false},
        {"mmref_office", "สถานประกอบการ", false},
        {"mmref_sys", "การตั้งค่าระบบ", false},
        {"mmreport", "ระบบรายงาน", false},
        {"mmrep_instock", "ซื้อ - นำเข้า", false},
        {"N29", "รายการซื้อ/นำเข้า", false},
        {"N32", "รายงานภาษีซื้อ/นำเข้า", false},
        {"mmrep_outstock", "บริการ - จำหน่าย", false},
        {"N33", "รายการขาย/บริการตามห้องพัก ", false},
        {"N51", "รายงานสรุปการขาย/บริการตามวันที่และเวลา", false},
        {"N55", "รายงานสรุปการขาย/บริการตามวันที่และพนักงาน", false},
        {"N1", "รายงานสรุปการขาย/บริการตามรายละเอียด", false},
        {"N34", "รายงานภาษีขาย/บริการ", false},
        {"N31", "รายได้ทั้งหมด", false},
        {"mmincome", "รายได้จากห้องพัก", false},
        {"N14", "รายได้จากการขายสินค้า", false},
        {"N15", "รายได้จากค่าสาธารณูปโภค", false},
        {"mmnopaid", "ห้องพักที่ยังไม่ได้เก็บเงิน", false},
        {"mmrep_booking_lock", "รายงานการทำสัญญาห้องพัก", false},
        {"mmrep_ever_booking_lock", "รายงานห้องพักที่เคยทำสัญญา", false},
        {"mmroom_expire", "ห้องพักที่กำลังจะหมดสัญญา", false},
        {"mm_rep_room_status", " ประวัติการใช้งานห้องพัก", false},
        {"mmrep_cust", "ลูกค้า", false},
        {"N24", "ทะเบียนลูกค้า", false},
        {"mm_customer_com", "ค่านายหน้าตัวแทนลูกค้าทัวร์", true},
        {"N43", "ที่มีการสั่งซื้อ / ไม่สั่งซื้อ", true},
        {"mmrep_product", "สินค้า", false},
        {"N25", "ทะเบียนสินค้า", true},
        {"N52", "ทะเบียนสินค้า", false},
        {"N39", "***สินค้าที่มีการซื้อ / ขาย", true},
        {"N9", "สินค้าที่ซื้อมาก", false},
        {"N10", "สินค้าที่ขายมาก", false},
        {"N41", "สินค้าถึงจุดต้องสั่งซื้อ", false},
        {"mmrep_person", "พนักงาน", false},
        {"N20", "ทะเบียนพนักงาน", false},
        {"mmsalecom", "ผลงานพนักงาน", true},
        {"mmcommision", "***ค่าคอมมิสชั่น (นายหน้า)", true},
        {"mmd_c", "รายรับ - รายจ่าย", false},
        {"mmStockCard", "รายงานสินค้าและวัตถุดิบ (Stock Card)", false},
        {"mmgraph", "กราฟแสดงราบรับ-รายจ่าย (รายปี)", true},
        {"mmbalance", "วิเคราะห์ราคาเฉลี่ยซื้อ - ขาย", false},
        {"mmanalysis", "วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อสินค้า)", false},
        {"mmhistory", "วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อลูกค้า)", false},
        {"mmtools", "เครื่องมือ", false},
        {"N5", "พิมพ์คูปองซัก-รีด", true},
        {"mmprint_barcode", "พิมพ์บาร์โค๊ดสินค้า บนป้าย Sticker", false},
        {"N44", "พิมพ์ใบแจ้งหนี้ (ออกเป็นชุด)", false},
        {"mmabout", "Help", false},
        {"N19", "วิธีใช้งาน", false},
        {"TOLVEWORK1", "เกี่ยวกับเรา", false},
    };
    QList<MenuItem> items;
    collect(items, main->menuBar()->actions());
    // Has to stop the test on a mismatch, because the loop below uses the same index for both
    // lists and would run past the end of the shorter table.
    ASSERT_EQ(items.size(), int(std::size(expected)));
    for (int i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].name, QLatin1String(expected[i].name));
        EXPECT_EQ(items[i].caption, QString::fromUtf8(expected[i].caption)) << expected[i].name;
        EXPECT_EQ(items[i].hidden, expected[i].hidden) << expected[i].name;
        EXPECT_EQ(action(expected[i].name), main->action(items[i].name));
    }
}

// SetUp adds no user called admin, so this login needs an account that the new data folder already
// has.
TEST_F(MenuTest, TheAdministratorOfANewDataFolderCanUseEveryVisibleCommand)
{
    login(QStringLiteral("admin"), kAdminPassword);
    ASSERT_EQ(App.UserLevel, 1);
    QList<MenuItem> items;
    collect(items, main->menuBar()->actions());
    for (const MenuItem &item : items) {
        // Hidden items are left out because usable() is false for them at any level. Menus and
        // submenus are checked like the commands.
        if (!item.hidden) {
            EXPECT_TRUE(usable(item.name.toLatin1().constData())) << item.name.toStdString();
        }
    }
}

// The levels are logged in one after another without a logout, so a login that made a hidden item
// visible would also show up in the later rounds.
TEST_F(MenuTest, HiddenItemsAreNeverUsable)
{
    for (int level = 1; level <= 5; ++level) {
        loginAs(level);
        for (const char *name : kHidden) {
            EXPECT_FALSE(action(name)->isVisible()) << name;
            EXPECT_FALSE(usable(name)) << name << " at level " << level;
        }
    }
}

TEST_F(MenuTest, BeforeAnyLoginOnlyTheFreeCommandsWork)
{
    for (const char *name : kLockedForNobody)
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    for (const char *name : kAlways)
        EXPECT_TRUE(usable(name)) << name;
    EXPECT_TRUE(usable("mmdatatools"));
    // These three stand in mmref, mmreport and mmroom, menus that are disabled until a login. N31
    // and mmbooking depend on no level themselves and are held back by their menu alone.
    EXPECT_FALSE(usable("mmref_cust")) << "its menu is locked";
    EXPECT_FALSE(usable("N31"));
    EXPECT_FALSE(usable("mmbooking"));
}

TEST_F(MenuTest, ALoginSetsEveryLevelDependentCommandByTheLevel)
{
    // Compares the table with the program's own list in both directions: a command missing from
    // either side, or listed twice in one of them, makes the sorted lists differ.
    QStringList tested;
    for (const auto &r : kLevelRights)
        tested << QLatin1String(r.command);
    tested.sort();
    QStringList known = MenuRights::levelDependent();
    known.sort();
    EXPECT_EQ(tested, known);

    for (int level = 1; level <= 5; ++level) {
        loginAs(level);
        for (const auto &r : kLevelRights) {
            // Turns the level into its digit and looks for it in the string. Level 4 becomes '4',
            // which "1234" of mminstock contains and "1235" of mmcash does not.
            const bool expected = QByteArray(r.levels).contains(char('0' + level));
            EXPECT_EQ(action(r.command)->isEnabled(), expected) << r.command << " at level " << level;
            // Agrees with isEnabled() here because the menus holding these commands are open for
            // each of the five levels, as the next loop checks.
            EXPECT_EQ(usable(r.command), expected) << r.command << " at level " << level;
        }
        for (const char *menu : {"mmlogin", "mmroom", "mmback", "mmaccessory", "mmref", "mmreport", "mmtools"})
            EXPECT_TRUE(action(menu)->isEnabled()) << menu;
        // What no level restricts works whenever its menu is open.
        for (const char *free : {"mmref_room", "mmbooking", "mmcheck_out", "mmroom_no_use", "mmroom_use", "mmroom_all",
                                 "N31", "N14", "N15", "N44", "mmdatatools"})
            EXPECT_TRUE(usable(free)) << free << " at level " << level;
    }
}

TEST_F(MenuTest, ALoginAfterAnotherLeavesExactlyTheLastLevelsCommands)
{
    // The pairs go both up and down in rights. From 1 to 4, mmmove and mmcash must be locked
    // again; from 4 to 1 they must open. From 2 to 5, mminstock closes while mmcash stays; from 5
    // to 3, mmedit opens.
    const std::pair<int, int> orders[] = {{1, 4}, {4, 1}, {2, 5}, {5, 3}};
    for (const auto &[first, second] : orders) {
        SCOPED_TRACE(testing::Message() << first << " then " << second);
        loginAs(first);
        loginAs(second);
        for (const auto &r : kLevelRights) {
            EXPECT_EQ(usable(r.command), QByteArray(r.levels).contains(char('0' + second))) << r.command;
        }
        // Both login windows are still open at this point, and the last one belongs to the second
        // login.
        const Tpasswd_full *w = open<Tpasswd_full>().last();
        // isVisibleTo() asks whether the panel would show if its window did, so the answer does
        // not depend on the window being on screen.
        EXPECT_EQ(w->Panel2->isVisibleTo(w), second == 1) << "the register is for level 1 only";
        closeAllWindows();
    }
}

TEST_F(MenuTest, AUserWithoutAnEmployeeGetsTheCommandsOfTheLevel)
{
    // SetUp creates the employees E1 to E5, so 'none' matches no row in sale. The login must still
    // succeed with level 3 and just add a message.
    exec(QStringLiteral("UPDATE market SET PER_NO = 'none' WHERE USRNAME = 'u3'"));
    loginAs(3);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ยังไม่ได้กำหนดพนักงาน..."));
    for (const auto &r : kLevelRights) {
        EXPECT_EQ(usable(r.command), QByteArray(r.levels).contains('3')) << r.command;
    }
}

// All these commands stand in submenus that levels 1 and 2 may open. At level 3 the submenu is
// disabled but the item keeps its own enabled flag, so code that asks isEnabled() alone would take
// N29 for allowed.
TEST_F(MenuTest, SubmenuCommandsFollowTheirSubmenu)
{
    loginAs(2);
    for (const char *name : {"N29", "N32", "N33", "N51", "N55", "N1", "N34", "N24", "N52", "N9", "N10", "N41", "N20"})
        EXPECT_TRUE(usable(name)) << name;
    loginAs(3);
    for (const char *name : {"N29", "N32", "N33", "N51", "N55", "N1", "N34", "N24", "N52", "N9", "N10", "N41", "N20"}) {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
        EXPECT_FALSE(usable(name)) << name;
    }
}

TEST_F(MenuTest, LevelThreeSeesOnlyTheThreeIncomeReports)
{
    loginAs(3);
    QStringList usableReports;
    // A std::function, because a lambda held in an auto variable could not call itself by name.
    // Submenu headings are walked into but not counted, so the list holds commands alone, in menu
    // order.
    const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                walk(a->menu());
            else if (usable(a->objectName().toLatin1().constData()))
                usableReports << a->objectName();
        }
    };
    walk(main->menu(QStringLiteral("mmreport")));
    // These three stand directly in mmreport and have no level of their own. The other reports are
    // limited to levels 1 and 2, either themselves or through their submenu.
    EXPECT_EQ(usableReports, (QStringList{"N31", "N14", "N15"}));
}

// After one wrong password mmdatatools stays locked for the life of this TMAIN, through later
// logins and a logout. Without a failed login it stays usable after a logout, as
// LogoutLocksWhatTheStartUpLocks shows.
TEST_F(MenuTest, AFailedLoginLocksTheDatabaseToolsUntilTheNextStart)
{
    login(QStringLiteral("u1"), QStringLiteral("wrong"));
    EXPECT_EQ(App.UserLevel, 0);
    EXPECT_TRUE(prompts.shown.isEmpty()) << "a wrong password shows no message";
    for (const char *name : {"mmCheck_Head", "mmback", "mmlan", "mminstock", "mmoutstock", "mmedit", "mmorder",
                             "mmpbill", "mmrbill", "mmcash", "mmdatatools", "mmroom", "mmaccessory", "mmref",
                             "mmreport", "mmtools", "mmmove"})
        EXPECT_FALSE(usable(name)) << name;
    for (const char *name : kAlways)
        EXPECT_TRUE(usable(name)) << name;

    loginAs(1);
    EXPECT_FALSE(usable("mmdatatools")) << "a later login does not open the tools again";
    // The stored password is pw1, so this also checks that case counts. The failure takes away the
    // level 1 login that was in force and sets the level back to 0.
    login(QStringLiteral("u1"), QStringLiteral("PW1"));
    ASSERT_EQ(App.UserLevel, 0);
    for (const QString &name : MenuRights::levelDependent())
        EXPECT_FALSE(usable(name.toLatin1().constData())) << name.toStdString() << " after a failed login";
    loginAs(1);
    EXPECT_TRUE(usable("mmref_cust"));
    action("mmlogin1")->trigger();
    // Button3 logs out. It is pressed in a freshly opened login window, not in the one that was
    // used to log in.
    open<Tpasswd_full>().last()->Button3->click();
    EXPECT_FALSE(usable("mmdatatools"));

    closeAllWindows();
    // The old main window is destroyed first. Assigning the new one directly would build it while
    // the old one still existed, which is not how a restart goes.
    main.reset();
    main = std::make_unique<TMAIN>(programDir.path());
    ASSERT_TRUE(main->FormCreate());
    EXPECT_TRUE(usable("mmdatatools")) << "the next start opens them";
}

TEST_F(MenuTest, LogoutLocksWhatTheStartUpLocks)
{
    loginAs(1);
    action("mmref_sys")->trigger();
    // The two are the login window, which stays open after a successful login, and the window that
    // mmref_sys opened after it.
    ASSERT_EQ(WindowHost::openWindows().size(), 2);
    ChildWindow *opened = WindowHost::openWindows().last();
    Tpasswd_full *w = login(QStringLiteral("u1"), QStringLiteral("pw1"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Button3->isEnabled());
    w->Button3->click();
    EXPECT_EQ(App.UserLevel, 0);
    // Only the pointer is compared. The window is closed by now, so w must not be dereferenced
    // from here on.
    EXPECT_FALSE(open<Tpasswd_full>().contains(w)) << "logout closes the login window";
    for (const char *name : kLockedForNobody)
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    for (const char *name : kAlways)
        EXPECT_TRUE(usable(name)) << name;
    EXPECT_TRUE(usable("mmdatatools"));
    // E1 is the PER_NO of u1. Logging out resets the level but keeps who was logged in last.
    EXPECT_EQ(App.LoginSaleNo, QStringLiteral("E1")) << "the employee values stay";
    EXPECT_TRUE(WindowHost::openWindows().contains(opened)) << "windows opened before stay open";
}

TEST_F(MenuTest, EveryUseOfTheLoginCommandOpensANewWindow)
{
    action("mmlogin1")->trigger();
    action("mmlogin1")->trigger();
    const QList<Tpasswd_full *> windows = open<Tpasswd_full>();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_NE(windows[0], windows[1]);
    // Each login window gets a frame of its own in the MDI area. The login command has no
    // single-instance rule, unlike the document commands tested below.
    EXPECT_EQ(main->mdiArea->subWindowList().size(), 2);
    EXPECT_EQ(windows[0]->height(), Tpasswd_full::kHeight) << "the frame is sized to the window's height";
    EXPECT_EQ(windows[0]->width(), Tpasswd_full::kWidth) << "and wide enough for the register";
}

TEST_F(MenuTest, ShellCommandsOpenTheirFiles)
{
    action("Serv")->trigger();
    action("N28")->trigger();
    action("N19")->trigger();
    EXPECT_EQ(shell.opened, (QStringList{"Product/product.html", "help_video/overview.mp4", "help_book/index.html"}));
    action("CannotReadTHAI1")->trigger();
    // Exactly one prompt also shows that the three commands before it opened their files without a
    // message, and it makes the access to shown[0] valid.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].kind, ScriptedPrompts::Kind::Info);
    EXPECT_FALSE(prompts.lastText().contains(QLatin1Char('\n')));
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("\"Technic\"")));
}

// A stand-in for a single-instance document window: it keeps its open flag
// as the real ones do and copies its opening values at first activation.
class StandInWindow : public ChildWindow {
public:
    // Tells which open flag in App this window keeps. FormActivate and FormClose use it without a
    // null check, so a derived class has to set it in its constructor.
    bool AppState::*flag = nullptr;
    QString entryMode;
    int kind = 0;

protected:
    void FormActivate() override
    {
        // Copied so that a test can still see what the command had set when the window opened,
        // even after App has been changed.
        entryMode = App.DocEntryMode;
        kind = App.DocKind;
        App.*flag = true;
    }
    // Clearing the flag is what lets the command open a new window after this one is closed.
    void FormClose() override { App.*flag = false; }
};

// A class of its own rather than just another flag value, because open<T>() and the finder in
// provideStandIn() tell windows apart by type.
class StandInMobile : public StandInWindow {
public:
    StandInMobile() { flag = &AppState::MobileIsOpen; }
};

class StandInInstock : public StandInWindow {
public:
    StandInInstock() { flag = &AppState::InstockIsOpen; }
};

// Registers two functions under the window's name: one opens a new T, the other finds one that is
// already open. Two names registered with the same T would find each other's window, so each name
// needs its own type.
template <class T> void provideStandIn(const QString &windowName)
{
    WindowFactory::provide(windowName, {[] { return static_cast<ChildWindow *>(openChild<T>()); },
                                        []() -> ChildWindow * {
                                            // Null means that no such window is open. The return
                                            // type is written out because w and nullptr have
                                            // different types and could not be deduced together.
                                            for (ChildWindow *w : WindowHost::openWindows()) {
                                                if (dynamic_cast<T *>(w))
                                                    return w;
                                            }
                                            return nullptr;
                                        }});
}

class SingleWindowTest : public MenuTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, as it creates the users and the main window that
        // loginAs needs.
        MenuTest::SetUp();
        provideStandIn<StandInMobile>(QStringLiteral("Tmobile"));
        provideStandIn<StandInInstock>(QStringLiteral("Tinstock"));
        loginAs(1);
        // Removes the login window that loginAs left open, so the tests can count windows from
        // zero. The login itself stays in force.
        closeAllWindows();
    }
    void TearDown() override
    {
        for (const char *name : {"Tmobile", "Tinstock", "Tmove_order", "Twork", "Tpos_sql"})
            WindowFactory::withdraw(QLatin1String(name));
        MenuTest::TearDown();
    }
    // Null when the window does not sit directly in an MDI frame.
    static QMdiSubWindow *frameOf(QWidget *w) { return qobject_cast<QMdiSubWindow *>(w->parentWidget()); }
};

TEST_F(SingleWindowTest, AnOpenDocumentWindowIsOnlyRestoredAndKeepsItsMode)
{
    action("mmoutstock")->trigger();
    ASSERT_EQ(open<StandInMobile>().size(), 1);
    StandInMobile *w = open<StandInMobile>().first();
    EXPECT_EQ(w->entryMode, QStringLiteral("1"));
    EXPECT_EQ(w->kind, 1);
    ASSERT_NE(frameOf(w), nullptr);
    // Minimised on purpose, so that the restoring by the next command can be seen.
    frameOf(w)->showMinimized();
    ASSERT_TRUE(frameOf(w)->isMinimized());

    // mmedit uses the same window as mmoutstock but would open it in mode "0". With the window
    // already open it must bring it back and leave the mode at "1"; after the close below, the
    // same command does open it with "0".
    action("mmedit")->trigger();
    ASSERT_EQ(open<StandInMobile>().size(), 1);
    EXPECT_EQ(open<StandInMobile>().first(), w);
    EXPECT_FALSE(frameOf(w)->isMinimized());
    EXPECT_EQ(main->mdiArea->activeSubWindow(), frameOf(w));
    EXPECT_EQ(App.DocEntryMode, QStringLiteral("1")) << "restoring sets no opening values";

    w->closeWindow();
    EXPECT_FALSE(App.MobileIsOpen);
    action("mmedit")->trigger();
    ASSERT_EQ(open<StandInMobile>().size(), 1);
    EXPECT_EQ(open<StandInMobile>().first()->entryMode, QStringLiteral("0"));
}

TEST_F(SingleWindowTest, ThePurchaseOrderCommandRefusesWhileThePurchaseWindowIsOpen)
{
    action("mminstock")->trigger();
    ASSERT_EQ(open<StandInInstock>().size(), 1);
    StandInInstock *w = open<StandInInstock>().first();
    EXPECT_EQ(w->kind, 3);

    // mminstock and mmorder share the Tinstock window, with DocKind 3 and 5. Showing an open
    // purchase as an order would mix the two, so the command shows a message, and DocKind stays 3
    // because the refusal comes before any value is set.
    action("mmorder")->trigger();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น"));
    EXPECT_EQ(open<StandInInstock>().size(), 1);
    EXPECT_EQ(App.DocKind, 3);

    frameOf(w)->showMinimized();
    // Cleared so that the next check sees messages from mminstock alone. That command restores its
    // own window where mmorder refuses.
    prompts.clear();
    action("mminstock")->trigger();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(open<StandInInstock>().size(), 1);
    EXPECT_FALSE(frameOf(w)->isMinimized());

    w->closeWindow();
    action("mmorder")->trigger();
    ASSERT_EQ(open<StandInInstock>().size(), 1);
    EXPECT_EQ(open<StandInInstock>().first()->kind, 5);
}

// Taking the flag as a template argument makes a distinct type for each flag, which
// provideStandIn() needs to tell the windows apart.
template <bool AppState::*Flag> class StandInFor : public StandInWindow {
public:
    StandInFor() { flag = Flag; }
};

TEST_F(SingleWindowTest, EverySingleInstanceCommandOpensOnceAndThenOnlyRestores)
{
    provideStandIn<StandInFor<&AppState::MoveOrderIsOpen>>(QStringLiteral("Tmove_order"));
    provideStandIn<StandInFor<&AppState::WorkIsOpen>>(QStringLiteral("Twork"));
    provideStandIn<StandInFor<&AppState::PosIsOpen>>(QStringLiteral("Tpos_sql"));
    const struct {
        const char *command;
        int kind;
        const char *entryMode;   // nullptr: the command sets none
    } commands[] = {
        {"mminstock", 3, nullptr}, {"mmin_from_order", 3, nullptr}, {"mmoutstock", 1, "1"}, {"mm", 1, "1"},
        {"mmedit", 1, "0"},        {"mmorder", 5, nullptr},         {"mmpos", 1, nullptr},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.command);
        // "-" and -1 are values that none of the commands set. If a window then reports "-", its
        // command left the entry mode alone, as expected for mminstock, while mmoutstock must
        // replace it with "1".
        App.DocEntryMode = QStringLiteral("-");
        App.DocKind = -1;
        prompts.clear();
        // mm, mmin_from_order and mmpos are hidden in the menu, so they can be tested just by
        // triggering the action directly.
        action(c.command)->trigger();
        ASSERT_EQ(WindowHost::openWindows().size(), 1);
        auto *w = dynamic_cast<StandInWindow *>(WindowHost::openWindows().first());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind, c.kind);
        EXPECT_EQ(w->entryMode, c.entryMode ? QString::fromLatin1(c.entryMode) : QStringLiteral("-"));
        frameOf(w)->showMinimized();

        // A second use sets no opening values and makes no second window.
        App.DocKind = -1;
        action(c.command)->trigger();
        ASSERT_EQ(WindowHost::openWindows().size(), 1);
        EXPECT_EQ(WindowHost::openWindows().first(), w);
        EXPECT_EQ(App.DocKind, -1);
        // mmorder refuses even when it opened the window itself, so it is the one command here
        // that shows a message and does not restore.
        if (QLatin1String(c.command) == QLatin1String("mmorder")) {
            EXPECT_EQ(prompts.lastText(), QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น"));
            EXPECT_TRUE(frameOf(w)->isMinimized()) << "the refusal leaves the window as it is";
        } else {
            EXPECT_TRUE(prompts.shown.isEmpty());
            EXPECT_FALSE(frameOf(w)->isMinimized());
        }
        // Clears the open flag and the window before the next row, which may use the same window
        // and expects to find exactly one afterwards.
        w->closeWindow();
        closeAllWindows();
    }
}

TEST_F(SingleWindowTest, AStaleOpenFlagDoesNotLockTheCommand)
{
    // The flag says open but there is no such window. The command must look for the window itself
    // and open a new one, or it would stay blocked until the next start.
    App.MobileIsOpen = true;
    action("mmoutstock")->trigger();
    EXPECT_EQ(open<StandInMobile>().size(), 1);
}

TEST_F(SingleWindowTest, ACommandWhoseWindowIsNotProvidedOpensNothing)
{
    WindowFactory::withdraw(QStringLiteral("Tpos_sql"));
    action("mmpos")->trigger();
    EXPECT_TRUE(WindowHost::openWindows().isEmpty());
    // mmpos sets DocKind to 1 when its window can be opened, as the table above shows. The 0 means
    // that the opening values are left alone when there is no window to give them to.
    EXPECT_EQ(App.DocKind, 0);
}

} // namespace
