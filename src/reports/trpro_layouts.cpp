/*
 * Turns a Data value into a ProductList layout: the layout number picks the columns, then the
 * totals, the optional product group and the rows go onto the same object. Number 1 gives the flat
 * list, other numbers the grouped columns, and 3 also switches two bands off. Nothing is queried
 * or sorted here, so the caller hands over finished rows, totals and period texts.
 */
#include "reports/trpro_layouts.h"

#include "reports/product_list_layout.h"

namespace TrProLayouts {

namespace {
const QString kAmount = QStringLiteral("###,###,##0.00");
const QString kLegend = QStringLiteral("สถานะ  0:ยังไม่ดำเนินการ  1:รับเงินแล้ว  2:รอเรียกเก็บ");
}  // namespace

QString totalText(Money m) { return m == Money() ? QString() : m.grouped(); }

report::Layout *make(int layout, const Data &data)
{
    const QString period = QStringLiteral(" ระหว่างวันที่ ") + data.from + QStringLiteral(" ถึงวันที่ ") + data.to;
    ProductList::Design d{layout == 1 ? QStringLiteral("รายงาน ") : QStringLiteral("รายงาน")};
    d.pageNumberInFooter = true;
    d.footerRule = false;
    if (layout == 1) {
        d.subtitle = (data.sales ? QStringLiteral("สินค้าที่ ขาย ในช่วงเวลาที่กำหนด") : QStringLiteral("สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด"))
                     + period;
        // The columns adjoin, each start being the previous start plus width: 0 + 28 = 28, 28 + 24
        // = 52, up to 166 + 29.9 = 195.9. A changed width must move the starts after it.
        d.columns = {{QStringLiteral("inv_no"), QStringLiteral("เลขใบส่งของ"), 0, 28},
                     {QStringLiteral("inv_date"), QStringLiteral("ว.ด.ป.ส่งของ"), 28, 24},
                     {QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), 52, 30},
                     {QStringLiteral("pro_name"), QStringLiteral("สินค้า"), 82, 64},
                     {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), 146, 20, kAmount, Qt::AlignRight},
                     {QStringLiteral("price"), QStringLiteral("จำนวนเงิน"), 166, 29.9, kAmount, Qt::AlignRight}};
    } else {
        d.subtitle = (data.sales ? QStringLiteral("สินค้าที่ขาย") : QStringLiteral("สินค้าที่ซื้อ")) + period;
        d.columns = {{QStringLiteral("inv_no"), QStringLiteral("เลขใบส่งของ"), 20, 35},
                     {QStringLiteral("inv_date"), QStringLiteral("ว.ด.ป.ส่งของ"), 55, 30},
                     {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), 120, 30, kAmount, Qt::AlignRight},
                     {QStringLiteral("price"), QStringLiteral("จำนวนเงิน"), 155, 40.9, kAmount, Qt::AlignRight}};
    }
    if (layout != 3)
        d.footerNote = kLegend;
    const QString amountCaption = layout == 1 ? QStringLiteral("รวมเงิน") : QStringLiteral("รวมเป็นเงินทั้งสิ้น");
    d.totals = {{QStringLiteral("sum_vat"), QStringLiteral("ภาษี"), totalText(data.vat), 155, 40.9, 120, 30, 2},
                {QStringLiteral("sum_amount"), amountCaption, totalText(data.amount), 155, 40.9, 120, 35, 9}};
    auto *l = new ProductList::Layout(d);
    // The grouped columns leave out the product, so the group head carries its name and code. Rows
    // of one product must already stand together in data.rows.
    if (layout != 1) {
        auto &g = l->addGroup(QStringLiteral("product"), data.groupField);
        auto &head = g.header(7);
        head.text(QStringLiteral("g_name_caption"), {0, 0, 25, 6}, QStringLiteral("** ชื่อสินค้า"));
        head.field(QStringLiteral("g_pro_name"), {25, 0, 90, 6}, QStringLiteral("pro_name"));
        head.text(QStringLiteral("g_code_caption"), {118, 0, 22, 6}, QStringLiteral("รหัสสินค้า"));
        head.field(QStringLiteral("g_pro_no"), {140, 0, 55, 6}, QStringLiteral("pro_no"));
    }
    // The rows are still needed with the details off, because the group heads take pro_name and
    // pro_no from them.
    if (layout == 3) {
        l->columnHeaderBand()->enabled = false;
        l->detailBand()->enabled = false;
    }
    l->setRows(data.rows);
    return l;
}

}  // namespace TrProLayouts
