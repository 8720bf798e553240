/*
 * Gives the tables, defaults, posting codes and rights of a purchase document from its kind,
 * without touching the database. Kinds go in pairs: 1 and 2 sales, 3 and 4 purchases, 5 and 6
 * orders, 7 and 8 quotations, the even one of a pair carrying VAT. The store and the window both
 * ask here.
 */
#include "purchasing/purchase_kinds.h"

#include "common/billing_key.h"
#include "common/credit_terms.h"
#include "common/document_numbers.h"

namespace PurchaseKinds {

namespace {

// Folding a stray kind to 1 also keeps the index in lineTable within its four names.
int known(int kind) { return kind >= 1 && kind <= DocumentNumbers::kKindCount ? kind : 1; }

const QString kUntracked = QStringLiteral("0");
constexpr int kBillingKeyLength = 11;

} // namespace

QString headerTable(int kind) { return DocumentNumbers::kindInfo(known(kind)).headerTable; }

QString lineTable(int kind)
{
    // Integer division maps a pair to one table: kinds 3 and 4 give index 1, order1; 7 and 8 give
    // 3, quotation1.
    static const char *const kLines[] = {"invoice1", "order1", "tmpord1", "quotation1"};
    return QLatin1String(kLines[(known(kind) - 1) / 2]);
}

// A kind outside 1 to 8 gives false, the same answer as kind 1, so it needs no folding.
bool fromSupplier(int kind) { return kind >= 3 && kind <= 6; }

QString partnerTable(int kind) { return fromSupplier(kind) ? QStringLiteral("supply") : QStringLiteral("customer"); }

QString priceColumn(int kind) { return fromSupplier(kind) ? QStringLiteral("pro_bprice") : QStringLiteral("pro_sprice"); }

bool sells(int kind) { return !fromSupplier(known(kind)); }

DocumentStore::BillHeader newHeader(int kind)
{
    DocumentStore::BillHeader h;
    h.invType = QString::number(known(kind));
    h.taxRate = known(kind) % 2 == 0 ? 7 : 0;
    h.fgOk = 0;
    h.fgEnd = QStringLiteral("0");
    return h;
}

QStringList notWrittenHeaderColumns()
{
    return {QStringLiteral("accessory_price"), QStringLiteral("book_id"),    QStringLiteral("time_all"),
            QStringLiteral("cash"),            QStringLiteral("fg_clear"),   QStringLiteral("fg_time"),
            QStringLiteral("timer"),           QStringLiteral("accessory_no"), QStringLiteral("time_begin"),
            QStringLiteral("time_end"),        QStringLiteral("cust_com"),   QStringLiteral("rem")};
}

QStringList changedColumns()
{
    // PurchaseStore::saveDocument updates by this list; a column added here gets overwritten at
    // each header change.
    return {QStringLiteral("p_bill"),    QStringLiteral("inv_type"),  QStringLiteral("inv_date"),  QStringLiteral("cust_no"),
            QStringLiteral("cust_name"), QStringLiteral("cust_card"), QStringLiteral("cust_birth"), QStringLiteral("sale_no"),
            QStringLiteral("sale_name"), QStringLiteral("ref_order"), QStringLiteral("total"),     QStringLiteral("discount"),
            QStringLiteral("tax"),       QStringLiteral("sum_total"), QStringLiteral("due_date"),  QStringLiteral("fg_bill"),
            QStringLiteral("fg_ok"),     QStringLiteral("cust_cre"),  QStringLiteral("cust_disc")};
}

int collectionStateOf(const QString &creditTerm) { return IsCashTerm(creditTerm) ? 1 : 0; }

// Codes that agree in their first seven characters share a key, so a reader must compare cust_no
// as well.
QString billingKeyOf(const QString &dueDate, const QString &custNo) { return BillingKey(dueDate, custNo).left(kBillingKeyLength); }

double stockPost(int kind, const QString &cutStock)
{
    const int k = known(kind);
    const bool purchase = k == 3 || k == 4;
    // The text must be exactly "0"; an empty one goes on as tracked.
    if (cutStock == kUntracked)
        return purchase ? 2 : 0;
    // Kinds 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3, 7 and 8 give 4.
    return (k + 1) / 2;
}

double lineTaxRate(const QString &cutStock, double productTaxRate) { return cutStock == kUntracked ? 7 : productTaxRate; }

void applyLineValues(DocumentStore::BillLine &line, int kind, const QString &typeVat, double productTaxRate)
{
    line.stkPost = stockPost(kind, line.cutStock);
    line.taxRate = lineTaxRate(line.cutStock, productTaxRate);
    line.vStatus = typeVat;
    // A stored line keeps its earn, s_price and bill marks, so changing it does not undo its
    // billing.
    if (line.autoId == 0) {
        line.earn = 1;
        line.sPrice = 0;
        line.fgBill = 0;
        line.pBill.clear();
    }
}

QStringList notWrittenLineColumns()
{
    return {QStringLiteral("cust_no"), QStringLiteral("accessory_no"), QStringLiteral("per_no"), QStringLiteral("fg_send")};
}

bool mayWrite(int kind, int level)
{
    const int k = known(kind);
    // Level 4 may thus write kind 3 but not kind 5, and mayChange still refuses it changes to
    // stored documents.
    const int highest = k == 3 || k == 4 ? 4 : 3;
    return level >= 1 && level <= highest;
}

bool mayChange(int level) { return level >= 1 && level <= 3; }

}  // namespace PurchaseKinds
