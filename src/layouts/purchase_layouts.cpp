/*
 * Prints purchase and quotation documents by running the TPrnDO8 template on a changed request and
 * then overwriting what differs. The constructor sets captions and geometry once, tables() picks
 * the database tables by m_member, and prepare() lets the template fill the page before putting
 * this document's own texts over it.
 */
#include "layouts/purchase_layouts.h"

#include "common/document_totals.h"

namespace {

const char *const kClassNames[] = {"TPrnINSTOCK8", "TPrnORD3", "TPrnQUO3"};

// The stay bill of the same tax treatment.
PrintRequest asTemplateKind(PrintRequest request)
{
    // The request is a copy, so the caller keeps its own kind; the template sees only 1 or 2.
    request.kind = KindCarriesVat(request.kind) ? 2 : 1;
    return request;
}

} // namespace

PurchaseLayout::PurchaseLayout(const PrintRequest &request, Member member, QObject *parent)
    : TPrnDO8(asTemplateKind(request), parent), m_member(member)
{
    // The names are indexed by Member, so both lists must keep the same order.
    setObjectName(QLatin1String(kClassNames[int(member)]));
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
    // Quotation breaks out of the switch to reach this return.
    return {QStringLiteral("quotation"), QStringLiteral("quotation1"), QStringLiteral("customer"),
            QStringLiteral("pro_type, auto")};
}

void PurchaseLayout::prepare()
{
    // Must come first: the template sets its own texts and visibility, and the lines below replace
    // them.
    TPrnDO8::prepare();
    page().copies = 1;
    show({"room"}, false);

    const bool quotation = m_member == Member::Quotation;
    setText("title", m_member == Member::GoodsReceived ? QStringLiteral("ใบนำเข้าสินค้า")
                     : quotation                       ? QStringLiteral("ใบเสนอราคา")
                                                       : QStringLiteral("ใบสั่งซื้อ"));
    setText("subtitle", QString());
    setText("statement", m_member == Member::PurchaseOrder ? QStringLiteral("*** จัดส่งสินค้าตามรายการข้างบนนี้")
                                                           : QString());
    // Two signature places: the first and the manager's.
    setText("capReceiver", quotation ? QStringLiteral("ผู้เสนอราคา") : QStringLiteral("ผู้สั่งซื้อ"));
    setText("capSender", QString());
    setText("capCollector", QString());
    show({"sigLine2", "sigLine3"}, false);
    show({"payTitle", "payNote", "payCash", "payCard", "payCardLine", "payCheque"}, false);

    setText("date", data().header.text(QStringLiteral("INV_DATE")));
    // Runs after the template's prepare(), so goods received shows both dates whatever that
    // decided.
    if (m_member == Member::GoodsReceived)
        show({"date", "dueDate"}, true);
}
