/*
 * Holds the fixed choices of the settings columns as lists built once and handed out by reference.
 * An item's position in its list is the value it stands for, so the order is part of the data:
 * settingsValueSets covers the columns with their own captions, and two plain lists cover the
 * document layouts. settingsValueSet searches the first of these by column name.
 */
#include "common/settings_values.h"

const QList<SettingsValueSet> &settingsValueSets()
{
    // For VIEW1 the values "0", "1" and "2" are the three captions in turn. Moving or inserting an
    // item changes what stored values mean, while adding one at the end leaves them alone.
    static const QList<SettingsValueSet> sets = {
        {QStringLiteral("LINE1"), QStringLiteral("  การพิมพ์ใบสำคัญ  "), {QStringLiteral("ฟอร์ม"), QStringLiteral("กระดาษเปล่า")}},
        {QStringLiteral("VIEW1"), QStringLiteral(" ใบสำคัญ "), {QStringLiteral("ดูก่อนพิมพ์"), QStringLiteral("พิมพ์เลย"), QStringLiteral("ไม่ใช้")}},
        {QStringLiteral("LINE4"), QStringLiteral("  โลโก้  "), {QStringLiteral("ไม่มีโลโก้"), QStringLiteral("มีโลโก้")}},
        {QStringLiteral("TYPE_VAT"), QStringLiteral("  รูปแบบภาษี  "), {QStringLiteral("ไม่รวม (EXT VAT)"), QStringLiteral("รวมแล้ว (INC VAT)")}},
        {QStringLiteral("HAVE_VAT"), QStringLiteral("  ระบบภาษี    "), {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")}},
        {QStringLiteral("POS_CHK_STK"), QStringLiteral("  ระบบ POS ตรวจนับจำนวนสินค้าก่อน หรือ ไม่  "), {QStringLiteral("ไม่นับ"), QStringLiteral("ตรวจนับ")}},
        {QStringLiteral("POS_PRINT"), QStringLiteral("***  รูปแบบค่าปริยายการพิมพ์    "), {QStringLiteral("ใบส่งของ"), QStringLiteral("ใบเสร็จ"), QStringLiteral("เอกสารชุด")}},
        {QStringLiteral("HIDE_DATE"), QStringLiteral("  แสดงวันที่ในใบสำคัญ  "), {QStringLiteral("ไม่แสดง"), QStringLiteral("แสดง")}},
        {QStringLiteral("FG_CONTROL"), QStringLiteral("  ใช้ ปิด-เปิด   ระบบไฟฟ้า (กรุณาสอบถาม)   "), {QStringLiteral("ไม่ใช้"), QStringLiteral("ใช้")}},
        {QStringLiteral("TIMMER"), QStringLiteral("  ใช้ระบบจับเวลา  "), {QStringLiteral("ไม่ใช้"), QStringLiteral("ใช้")}},
        {QStringLiteral("TYPE_CARD"), QStringLiteral("  รูปแแบบบัตร  "), {QStringLiteral("แบบที่ 1"), QStringLiteral("แบบที่ 2"), QStringLiteral("แบบที่ 3")}},
        {QStringLiteral("USE_SOUND"), QStringLiteral("  ใช้ระบบเสียงเตือน ผ่านเข้า หรือไม่   "), {QStringLiteral("ไม่ใช้"), QStringLiteral("ใช้")}},
        {QStringLiteral("PRINT_COPY"), QStringLiteral("  จำนวน Copy ที่สั่งพิมพ์  "), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
    };
    return sets;
}

// The pointer leads into the static list, so it stays valid while the program runs and the caller
// must not delete it. LINE5 and LINE6 have no set here and give nullptr.
const SettingsValueSet *settingsValueSet(const QString &column)
{
    for (const SettingsValueSet &set : settingsValueSets()) {
        // Column names match in any letter case, as they do in SQLite, so "line1" finds LINE1.
        if (set.column.compare(column, Qt::CaseInsensitive) == 0)
            return &set;
    }
    return nullptr;
}

const QStringList &documentLayoutCaptions()
{
    // The number in a caption is one more than its value: "0" is the caption starting with 1, "8"
    // the one starting with 9, and "9" the last, which starts with a dash.
    static const QStringList captions = {
        QStringLiteral("1  กระดาษสั้น (รหัส) 8.5 * 5.5 นิ้ว"),
        QStringLiteral("2  กระดาษยาว (รหัส) 8.5 * 11 นิ้ว"),
        QStringLiteral("3  กระดาษสั้น (ลำดับ) 8.5 * 5.5 นิ้ว"),
        QStringLiteral("4  กระดาษยาว (ลำดับ) 8.5 * 11 นิ้ว"),
        QStringLiteral("5. 8.5 * 5.5 นิ้ว รวมจำนวนสินค้าชนิดเดียวกัน"),
        QStringLiteral("6. กระดาษม้วน 3 นิ้ว (ยาว)"),
        QStringLiteral("7. กระดาษม้วน 3 นิ้ว* 6 นิ้ว"),
        QStringLiteral("8. 3 นิ้ว (ยาว)รวมจำนวนสินค้าชนิดเดียวกัน"),
        QStringLiteral("9. 3 นิ้ว* 6 นิ้วรวมจำนวนสินค้าชนิดเดียวกัน"),
        QStringLiteral("-  ลูกค้าสั่งทำพิเศษ"),
    };
    return captions;
}

const QStringList &posLayoutCaptions()
{
    // The first four entries equal those of documentLayoutCaptions, but from "4" on the lists
    // part: "4" is a 2.5 inch slip here and an 8.5 * 5.5 sheet there. A value must therefore be
    // looked up in the list of its own column.
    static const QStringList captions = {
        QStringLiteral("1  กระดาษสั้น (รหัส) 8.5 * 5.5 นิ้ว"),
        QStringLiteral("2  กระดาษยาว (รหัส) 8.5 * 11 นิ้ว"),
        QStringLiteral("3  กระดาษสั้น (ลำดับ) 8.5 * 5.5 นิ้ว"),
        QStringLiteral("4  กระดาษยาว (ลำดับ) 8.5 * 11 นิ้ว"),
        QStringLiteral("5  กระดาษ Slip 2.5 นิ้ว\nรายละเอียด"),
        QStringLiteral("6  กระดาษ Slip 2.5 นิ้ว สรุป"),
        QStringLiteral("7  กระดาษ Slip 3 นิ้ว รายละเอียด"),
        QStringLiteral("8  กระดาษ Slip 3 นิ้ว สรุป"),
        QStringLiteral("9  ลูกค้าสั่งทำพิเศษ"),
    };
    return captions;
}
