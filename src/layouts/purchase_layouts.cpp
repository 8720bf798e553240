#include "layouts/purchase_layouts.h"

#include "common/document_totals.h"

namespace {
const char *const kClassNames[] = {"TPrnINSTOCK8", "TPrnORD3", "TPrnQUO3"};
}

PurchaseLayout::PurchaseLayout(const PrintRequest &request, Member member, QObject *parent)
    : TPrnDO8(request, parent), m_member(member)
{
    setObjectName(QLatin1String(kClassNames[int(member)]));
    setJobName(objectName());
    if (member != Member::Quotation) {
        setText("capCustNo", QStringLiteral("รหัสผู้ขาย"));
        setText("capCustName", QStringLiteral("ชื่อผู้ขาย"));
    }
    if (member == Member::GoodsReceived)
        setText("capSale", QStringLiteral("พนักงาน"));
    report::Item *date = item(QStringLiteral("date"));
    date->rect.setWidth(34.4);
    date->centred();
    date->font.family = QStringLiteral("CordiaUPC");
    item(QStringLiteral("statement"))->rect.setWidth(102.4);
}

DocumentTables PurchaseLayout::tables() const
{
    switch (m_member) {
    case Member::GoodsReceived:
        return {QStringLiteral("order0"), QStringLiteral("order1"), QStringLiteral("supply"), QStringLiteral("auto")};
    case Member::PurchaseOrder:
        return {QStringLiteral("tmpord"), QStringLiteral("tmpord1"), QStringLiteral("supply"),
                QStringLiteral("pro_type, auto")};
    case Member::Quotation:
        break;
    }
    return {QStringLiteral("quotation"), QStringLiteral("quotation1"), QStringLiteral("customer"),
            QStringLiteral("pro_type, auto")};
}

void PurchaseLayout::prepare()
{
    // The template lays out the page, the switches and the texts; what
    // these documents print otherwise is set over it.
    TPrnDO8::prepare();
    const int kind = request().kind;
    page().copies = 1;
    show({"room"}, false);

    const DocumentFigures figures = DocumentFigures::of(data(), kind, 8);
    const bool vatKind = KindCarriesVat(kind);
    setText("sum", FigureText(figures.sum));
    setText("discount", figures.discount > 0 ? FigureText(figures.discount) : QString());
    setText("afterDiscount", FigureText(figures.afterDiscount));
    setText("vat", vatKind ? FigureText(figures.vat) : QString());
    setText("grandTotal", FigureText(figures.grandTotal));
    setText("words", AmountInWords(figures.grandTotal));

    applyTitles(kind);

    setText("date", data().header.text(QStringLiteral("INV_DATE")));
    if (m_member == Member::GoodsReceived)
        show({"date", "dueDate"}, true);
}

void PurchaseLayout::applyTitles(int kind)
{
    const bool vatKind = KindCarriesVat(kind);
    const bool quotation = m_member == Member::Quotation;
    setText("title", m_member == Member::GoodsReceived ? QStringLiteral("ใบนำเข้าสินค้า")
                     : quotation                       ? QStringLiteral("ใบเสนอราคา")
                                                       : QStringLiteral("ใบสั่งซื้อ"));
    setText("subtitle", QString());
    // Of the tax items the template has shown the rate; the pre-printed form
    // keeps the sign hidden.
    setText("taxCaption", vatKind ? QStringLiteral("ภาษี [VAT]") : QString());
    show({"taxRate"}, vatKind);
    show({"taxSign"}, vatKind && setting(QStringLiteral("LINE1")) != QLatin1String("0"));
    setText("statement", m_member == Member::PurchaseOrder ? QStringLiteral("*** จัดส่งสินค้าตามรายการข้างบนนี้")
                                                           : QString());
    setText("capReceiver", quotation ? QStringLiteral("ผู้เสนอราคา") : QStringLiteral("ผู้สั่งซื้อ"));
    setText("capSender", QString());
    setText("capCollector", QString());
    show({"sigLine2", "sigLine3"}, false);
    show({"payTitle", "payNote", "payCash", "payCard", "payCardLine", "payCheque"}, false);
}
