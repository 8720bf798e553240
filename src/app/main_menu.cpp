/*
 * Builds the whole menu bar of the main window, then has each group of commands connected to what
 * it opens. Every menu and action gets an object name, and that name is the key by which the
 * connecting functions and the rights code find it later, so a renamed entry must be renamed there
 * too. Visibility is settled here and the enabled flags come from MenuState, while isUsable puts
 * both together by walking from a command up to the menu bar. build has to run before
 * lockForNobody, because names that have no action yet are skipped.
 */
#include "app/main_menu.h"

#include "app/menu_commands.h"
#include "app/menu_rights.h"
#include "app/tmain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace {
// Makes named menus and actions under one main window. It keeps nothing but the pointer, because
// the menu bar and the menus own what is added to them, so a short-lived object on the stack is
// enough.
class Builder {
public:
    explicit Builder(TMAIN *main) : m_main(main) {}

    QMenu *top(const char *name, const QString &caption) const
    {
        return named(m_main->menuBar()->addMenu(caption), name);
    }
    QMenu *sub(QMenu *parent, const char *name, const QString &caption) const
    {
        return named(parent->addMenu(caption), name);
    }
    // The action belongs to the menu and starts visible and enabled. It does nothing when chosen
    // until one of the connect functions finds it by its name.
    QAction *command(QMenu *menu, const char *name, const QString &caption) const
    {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    }
    // Kept for its place and rights, but never shown.
    QAction *hidden(QMenu *menu, const char *name, const QString &caption) const
    {
        QAction *a = command(menu, name, caption);
        // Only visibility is switched off. The action still exists for lookups by name, and since
        // MenuState::apply sets nothing but the enabled flag, no login makes it appear.
        a->setVisible(false);
        return a;
    }

private:
    static QMenu *named(QMenu *m, const char *name)
    {
        m->setObjectName(QLatin1String(name));
        // Menus are looked up as actions too: MenuState::apply enables mmreport through
        // TMAIN::action, which yields a QAction. The name on the QMenu alone would not serve that,
        // so the action that opens the menu carries it as well.
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    }
    TMAIN *m_main;
};

// The menu (or the menu bar) the action sits in.
QWidget *container(const QAction *a)
{
    // Qt lists here the objects the action was added to. The first widget that fits is taken,
    // which is enough because build puts each action in one place.
    for (QObject *o : a->associatedObjects()) {
        auto *w = qobject_cast<QWidget *>(o);
        // A menu whose own menuAction is a is the menu that a opens, not the one that holds it.
        // Returning it would hand isUsable the same action again and its loop would never end.
        auto *m = qobject_cast<QMenu *>(o);
        if (w && !(m && m->menuAction() == a))
            return w;
    }
    return nullptr;
}
}

// Menus and entries appear in the order in which they are added, so moving a line moves the entry
// on screen. A second call would add every entry again under the same names.
void MainMenu::build(TMAIN *main)
{
    const Builder b(main);

    // The product page, a picture on the menu bar.
    auto *serv = new QAction(main->style()->standardIcon(QStyle::SP_DesktopIcon), QString(), main);
    serv->setObjectName(QStringLiteral("Serv"));
    main->menuBar()->addAction(serv);

    // This menu is not in kNobody, so Login / Logout can be reached while nobody is logged in. For
    // the same reason mmCheck_Head, mmlan and mmmove are locked one by one in that list: closing
    // the menu above them is not an option.
    QMenu *start = b.top("mmlogin", QStringLiteral("เริ่ม / เลิก"));
    b.command(start, "mmlogin1", QStringLiteral("Login / Logout"));
    b.command(start, "N28", QStringLiteral("ภาพรวมของโปรแกรม"));
    start->addSeparator();
    b.command(start, "mmdatatools", QStringLiteral("ตรวจสอบ/แก้ไข ฐานข้อมูล"));
    b.command(start, "mmCheck_Head", QStringLiteral("กำหนดเลขใบสำคัญ"));
    b.command(start, "CannotReadTHAI1", QStringLiteral("Cannot Read THAI"));
    b.command(start, "mmlan", QStringLiteral("การตั้งค่าระบบ LAN"));
    start->addSeparator();
    // The & marks the letter after it as the keyboard mnemonic of the entry and is not shown as a
    // character.
    b.command(start, "EXIT1", QStringLiteral("เ&ลิกการทำงาน ( EXIT )"));
    start->addSeparator();
    b.command(start, "mmmove", QStringLiteral("***Move ข้อมูลบางส่วนจาก Feastorn"));

    QMenu *room = b.top("mmroom", QStringLiteral("ห้องพัก"));
    b.command(room, "mmref_room", QStringLiteral("ทะเบียนห้องพัก"));
    room->addSeparator();
    b.command(room, "mmbooking", QStringLiteral("เปิดห้องพัก (ทำสัญญา)"));
    b.command(room, "mmcheck_out", QStringLiteral("ปิดห้องพัก / ปิดบัญชี"));
    room->addSeparator();
    b.command(room, "mmroom_no_use", QStringLiteral("ห้องพักว่าง พร้อมใช้งาน"));
    b.command(room, "mmroom_use", QStringLiteral("ห้องพักไม่ว่าง ใช้งานอยู่"));
    b.command(room, "mmroom_all", QStringLiteral("ห้องพักทั้งหมด"));

    QMenu *back = b.top("mmback", QStringLiteral("ประจำวัน"));
    b.command(back, "mminstock", QStringLiteral("ซื้อ - นำสินค้าเข้า STOCK"));
    b.hidden(back, "mmin_from_order", QStringLiteral("เปิดใบซื้อ-รับสินค้าเข้า Stock จากใบสั่งซื้อ"));
    b.command(back, "mmoutstock", QStringLiteral("การเข้าพัก - บริการ - ขายสินค้า"));
    b.hidden(back, "mm", QStringLiteral("***work***"));
    b.hidden(back, "mmgroup", QStringLiteral("***เพิ่ม - การเข้าพัก  (แบบเป็นกลุ่ม)"));
    b.command(back, "mmedit", QStringLiteral("แก้ไข - การเข้าพัก - บริการ - ขายสินค้า"));
    b.hidden(back, "N38", QStringLiteral("***เพิ่มใบสำคัญสำหรับห้องพักทุกห้องที่ยังอยู่ในสัญญา"));
    back->addSeparator();
    b.command(back, "mmorder", QStringLiteral("ใบสั่งซื้อ"));
    b.hidden(back, "mmquotation", QStringLiteral("***ใบเสนอราคา"));
    back->addSeparator();
    b.command(back, "mmpbill", QStringLiteral("ใบวางบิล  (ลูกหนี้)"));
    b.command(back, "mmrbill", QStringLiteral("รับวางบิล  (เจ้าหนี้)"));
    back->addSeparator();
    b.command(back, "mmcash", QStringLiteral("เปิดลิ้นชักเก็บเงิน"));

    QMenu *gate = b.top("mmaccessory", QStringLiteral("ผ่านเข้า - ออก"));
    b.command(gate, "mmgate_in", QStringLiteral("ผ่านเข้า"));
    b.command(gate, "mmgate_out", QStringLiteral("ผ่านออก"));
    gate->addSeparator();
    b.command(gate, "mmrep_gate", QStringLiteral("รายงานการผ่านเข้า-ออก"));

    QMenu *front = b.top("mmfront", QStringLiteral("ระบบหน้าร้าน"));
    // Hiding the menu's action takes the whole menu off the bar. Its commands are hidden as well,
    // so showing the menu again would not be enough to bring them back.
    front->menuAction()->setVisible(false);
    b.hidden(front, "mmpos", QStringLiteral("ขาย / จำหน่าย"));
    b.hidden(front, "N21", QStringLiteral("เปิดลิ้นชักเก็บเงิน"));

    QMenu *ref = b.top("mmref", QStringLiteral("ข้อมูลอ้างอิง"));
    b.command(ref, "mmref_cust", QStringLiteral("ทะเบียนลูกค้า-ผู้เข้าพัก"));
    b.command(ref, "mmref_public", QStringLiteral("ทะเบียนสาธารณูปโภค"));
    b.command(ref, "mmref_product", QStringLiteral("ทะเบียนสินค้า-บริการ"));
    b.hidden(ref, "llll1", QStringLiteral("ระดับราคาสินค้า"));
    b.command(ref, "mmref_supply", QStringLiteral("ทะเบียนผู้ขาย"));
    b.command(ref, "mmref_person", QStringLiteral("ทะเบียนพนักงาน"));
    ref->addSeparator();
    b.command(ref, "mmref_office", QStringLiteral("สถานประกอบการ"));
    b.command(ref, "mmref_sys", QStringLiteral("การตั้งค่าระบบ"));

    QMenu *report = b.top("mmreport", QStringLiteral("ระบบรายงาน"));
    // The rights table names this submenu and not the commands in it. At level 3 mmreport is
    // enabled but mmrep_instock is not, so N29 and N32 are out of reach although their own flags
    // are still on. A new command added here is covered in the same way.
    QMenu *buy = b.sub(report, "mmrep_instock", QStringLiteral("ซื้อ - นำเข้า"));
    b.command(buy, "N29", QStringLiteral("รายการซื้อ/นำเข้า"));
    b.command(buy, "N32", QStringLiteral("รายงานภาษีซื้อ/นำเข้า"));
    QMenu *sell = b.sub(report, "mmrep_outstock", QStringLiteral("บริการ - จำหน่าย"));
    b.command(sell, "N33", QStringLiteral("รายการขาย/บริการตามห้องพัก "));
    b.command(sell, "N51", QStringLiteral("รายงานสรุปการขาย/บริการตามวันที่และเวลา"));
    b.command(sell, "N55", QStringLiteral("รายงานสรุปการขาย/บริการตามวันที่และพนักงาน"));
    b.command(sell, "N1", QStringLiteral("รายงานสรุปการขาย/บริการตามรายละเอียด"));
    b.command(sell, "N34", QStringLiteral("รายงานภาษีขาย/บริการ"));
    report->addSeparator();
    b.command(report, "N31", QStringLiteral("รายได้ทั้งหมด"));
    b.command(report, "mmincome", QStringLiteral("รายได้จากห้องพัก"));
    b.command(report, "N14", QStringLiteral("รายได้จากการขายสินค้า"));
    b.command(report, "N15", QStringLiteral("รายได้จากค่าสาธารณูปโภค"));
    report->addSeparator();
    b.command(report, "mmnopaid", QStringLiteral("ห้องพักที่ยังไม่ได้เก็บเงิน"));
    b.command(report, "mmrep_booking_lock", QStringLiteral("รายงานการทำสัญญาห้องพัก"));
    b.command(report, "mmrep_ever_booking_lock", QStringLiteral("รายงานห้องพักที่เคยทำสัญญา"));
    b.command(report, "mmroom_expire", QStringLiteral("ห้องพักที่กำลังจะหมดสัญญา"));
    b.command(report, "mm_rep_room_status", QStringLiteral(" ประวัติการใช้งานห้องพัก"));
    report->addSeparator();
    QMenu *cust = b.sub(report, "mmrep_cust", QStringLiteral("ลูกค้า"));
    b.command(cust, "N24", QStringLiteral("ทะเบียนลูกค้า"));
    b.hidden(cust, "mm_customer_com", QStringLiteral("ค่านายหน้าตัวแทนลูกค้าทัวร์"));
    b.hidden(cust, "N43", QStringLiteral("ที่มีการสั่งซื้อ / ไม่สั่งซื้อ"));
    QMenu *product = b.sub(report, "mmrep_product", QStringLiteral("สินค้า"));
    // N25 and N52 have the same caption; with N25 hidden the user sees a single entry, N52.
    b.hidden(product, "N25", QStringLiteral("ทะเบียนสินค้า"));
    b.command(product, "N52", QStringLiteral("ทะเบียนสินค้า"));
    b.hidden(product, "N39", QStringLiteral("***สินค้าที่มีการซื้อ / ขาย"));
    b.command(product, "N9", QStringLiteral("สินค้าที่ซื้อมาก"));
    b.command(product, "N10", QStringLiteral("สินค้าที่ขายมาก"));
    b.command(product, "N41", QStringLiteral("สินค้าถึงจุดต้องสั่งซื้อ"));
    QMenu *person = b.sub(report, "mmrep_person", QStringLiteral("พนักงาน"));
    b.command(person, "N20", QStringLiteral("ทะเบียนพนักงาน"));
    b.hidden(person, "mmsalecom", QStringLiteral("ผลงานพนักงาน"));
    b.hidden(person, "mmcommision", QStringLiteral("***ค่าคอมมิสชั่น (นายหน้า)"));
    report->addSeparator();
    b.command(report, "mmd_c", QStringLiteral("รายรับ - รายจ่าย"));
    b.command(report, "mmStockCard", QStringLiteral("รายงานสินค้าและวัตถุดิบ (Stock Card)"));
    b.hidden(report, "mmgraph", QStringLiteral("กราฟแสดงราบรับ-รายจ่าย (รายปี)"));
    b.command(report, "mmbalance", QStringLiteral("วิเคราะห์ราคาเฉลี่ยซื้อ - ขาย"));
    b.command(report, "mmanalysis", QStringLiteral("วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อสินค้า)"));
    b.command(report, "mmhistory", QStringLiteral("วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อลูกค้า)"));

    QMenu *tools = b.top("mmtools", QStringLiteral("เครื่องมือ"));
    b.hidden(tools, "N5", QStringLiteral("พิมพ์คูปองซัก-รีด"));
    b.command(tools, "mmprint_barcode", QStringLiteral("พิมพ์บาร์โค๊ดสินค้า บนป้าย Sticker"));
    b.command(tools, "N44", QStringLiteral("พิมพ์ใบแจ้งหนี้ (ออกเป็นชุด)"));

    QMenu *help = b.top("mmabout", QStringLiteral("Help"));
    b.command(help, "N19", QStringLiteral("วิธีใช้งาน"));
    b.command(help, "TOLVEWORK1", QStringLiteral("เกี่ยวกับเรา"));

    // Connecting comes last because each command is looked up by name and a missing one is passed
    // over without a message, which would leave an entry that does nothing. The single windows may
    // be connected before connectDocuments, connectPurchasing and connectPos register theirs,
    // since the factory is asked only when a command is chosen.
    connectSingleWindows(main);
    MenuCommands::connectShell(main);
    MenuCommands::connectSettings(main);
    MenuCommands::connectDevices(main);
    MenuCommands::connectPeople(main);
    MenuCommands::connectProducts(main);
    MenuCommands::connectTenancy(main);
    MenuCommands::connectDocuments(main);
    MenuCommands::connectBilling(main);
    MenuCommands::connectTenancyReports(main);
    MenuCommands::connectBatchPrint(main);
    MenuCommands::connectPurchasing(main);
    MenuCommands::connectReports(main);
    MenuCommands::connectPos(main);
}

void MainMenu::lockForNobody(TMAIN *main)
{
    // Uses the window it is given, whereas login and logout act on TMAIN::current().
    MenuState::apply(main, MenuRights::Event::StartUp);
}

bool MainMenu::isUsable(TMAIN *main, const QString &name)
{
    const QAction *a = main->action(name);
    // The flags of an action say nothing about the menus above it, so each step is checked in
    // turn. For N29 the walk goes from N29 to mmrep_instock, then to mmreport, and stops at the
    // menu bar. One hidden or disabled step makes the answer false.
    while (a) {
        if (!a->isVisible() || !a->isEnabled())
            return false;
        // The menu bar is not a QMenu, so the cast gives null there, as it does when there is no
        // container, and the walk ends.
        auto *menu = qobject_cast<QMenu *>(container(a));
        a = menu ? menu->menuAction() : nullptr;
    }
    // An unknown name never enters the loop; this keeps it from counting as usable.
    return main->action(name) != nullptr;
}
