/*
 * Builds a window that shows one fixed Thai text on sharing a data folder between several
 * computers on a network. The constructor lays out a read-only box and loads it from
 * instructions(), which is static and touches no members, so the text can also be had without a
 * window. None of it comes from the database, so FormCreate closes Database1.
 */
#include "app/tlan.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TLan::TLan(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("Lan"));
    setWindowTitle(QStringLiteral(" การตั้งค่าระบบ LAN"));
    auto *layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The text brings its own line breaks and indents its continuation lines with spaces. Wrapping
    // would break that layout in a narrow window, so long lines are reached with the horizontal
    // bar instead.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(instructions());
    layout->addWidget(Memo1);
    resize(720, 480);
}

// Text only: the window has no use for the database file.
void TLan::FormCreate() { Database1.close(); }

QString TLan::instructions()
{
    return QStringLiteral(
        "การใช้งานโปรแกรม Roomvarn หลายเครื่องพร้อมกันในระบบ LAN\n"
        "ทุกเครื่องใช้ฐานข้อมูลชุดเดียวกัน คือโฟลเดอร์ข้อมูลของเครื่องแม่ (โฟลเดอร์ที่มีไฟล์ data.abs\n"
        "และโฟลเดอร์ backup, picture, pict_card) ซึ่งแชร์ไว้ให้ทุกเครื่องเมานต์ (mount) ใช้งาน\n"
        "\n"
        "1. ที่เครื่องแม่\n"
        "   1.1 ติดตั้งโปรแกรม และทดลองใช้งานให้เรียบร้อย\n"
        "   1.2 ปิดโปรแกรมทุกโปรแกรม\n"
        "   1.3 แชร์โฟลเดอร์ข้อมูลผ่านเครือข่าย (เช่น Samba หรือ NFS) โดยให้ผู้ใช้ในเครือข่าย\n"
        "       มีสิทธิ์อ่านและแก้ไขไฟล์ในโฟลเดอร์นั้น และเปิดการล็อกไฟล์ (file locking) ไว้\n"
        "       เพราะฐานข้อมูลใช้การล็อกไฟล์ป้องกันการบันทึกชนกัน\n"
        "   1.4 เครื่องแม่ใช้โฟลเดอร์ข้อมูลนี้ตามเดิม เท่านี้เครื่องแม่ก็แชร์ข้อมูลแล้ว\n"
        "\n"
        "2. ที่เครื่องลูก\n"
        "   2.1 ติดตั้งโปรแกรม และทดลองใช้งาน\n"
        "   2.2 เมานต์โฟลเดอร์ที่แชร์ของเครื่องแม่ไว้ที่ตำแหน่งเดียวกันทุกครั้งที่เปิดเครื่อง\n"
        "       เช่น /mnt/roomvarn/ (กำหนดใน /etc/fstab)\n"
        "       บนเครื่อง Windows ให้ใช้ Map network drive เป็นไดรฟ์ เช่น H:\\\n"
        "   2.3 เครื่องลูกไม่ต้องมีไฟล์ data.abs ของตัวเอง ข้อมูลทั้งหมดอยู่ที่เครื่องแม่\n"
        "       (โปรแกรมจะยังทำงานไม่ได้จนกว่าจะทำข้อ 3 เสร็จ)\n"
        "\n"
        "3. การเลือกฐานข้อมูล\n"
        "   3.1 ในโฟลเดอร์ของโปรแกรม เปิดไฟล์ app_path.txt ด้วยโปรแกรมแก้ไขข้อความ\n"
        "       ไฟล์นี้กำหนดตำแหน่งของฐานข้อมูลและรูปภาพ\n"
        "   3.2 แทนตำแหน่งเดิม (โฟลเดอร์ข้อมูลในเครื่อง) ด้วยตำแหน่งที่เมานต์ไว้\n"
        "       เช่น /mnt/roomvarn/ หรือ H:\\ (ลงท้ายด้วยเครื่องหมาย / หรือ \\)\n"
        "   3.3 บันทึกไฟล์ แล้วเปิดโปรแกรม โปรแกรมจะแสดงข้อมูลของเครื่องแม่\n"
        "\n"
        "หมายเหตุ: ก่อนใช้ ตรวจสอบ/แก้ไข ฐานข้อมูล (Repair, Compact) ต้องปิดโปรแกรมที่เครื่องอื่นทุกเครื่องก่อน\n"
        "\n"
        "------------------------------------ จบ ------------------------------------\n");
}
