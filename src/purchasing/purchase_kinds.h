#pragma once
#include "documents/document_store.h"

#include <QString>
#include <QStringList>

// What a purchase document of each kind (1 to 8) is made of and writes: its
// tables and partner register, the price its lines start from, the values a
// new header and a saved line take, and who may write it. The purchase
// window and the purchase from an order both work from these.
namespace PurchaseKinds {

// Kinds 1 to 8; any other value counts as kind 1.
QString headerTable(int kind);   // invoice, order0, tmpord, quotation
QString lineTable(int kind);     // invoice1, order1, tmpord1, quotation1
// Kinds 3 to 6 buy from a supplier; the others deal with a customer.
bool fromSupplier(int kind);
QString partnerTable(int kind);  // supply or customer
// The product column a new line's unit price comes from.
QString priceColumn(int kind);   // pro_bprice when buying, pro_sprice when selling
// Kinds 1, 2, 7 and 8 sell; their lines count what they sell.
bool sells(int kind);

// A new document's header: its kind digit, the tax rate of its kind (7 for
// the VAT kinds, 0 for the others), collection state 0, fg_end "0", and
// every other column that a new document writes empty or 0.
DocumentStore::BillHeader newHeader(int kind);
// The header columns no purchase document has (the stay bills' room,
// timing, contract and payment columns): never written.
QStringList notWrittenHeaderColumns();
// What a changed header writes; the number, the time of its first save and
// the carried columns (of_no, ret_no, ref_bill, warn_date, ret_date,
// tax_rate, get_bill, get_money, fg_money, money_ok, earn, fp, fg_end,
// fg_bye) stay as stored.
QStringList changedColumns();
// BillingStatus of a new document: 1 for the cash term "สด", else 0.
int collectionStateOf(const QString &creditTerm);
// The document's p_bill: BillingKey of its due date and partner code, kept
// to the column's eleven characters (a partner code longer than seven is
// cut in the key only; cust_no keeps it whole).
QString billingKeyOf(const QString &dueDate, const QString &custNo);

// The posting code of a saved line: a tracked product (cut_stock not "0")
// posts 1 in sales, 2 in purchases, 3 in orders, 4 in quotations; an
// untracked product or a free-text line posts 2 in purchases and 0 in the
// other kinds, whatever the line held before.
double stockPost(int kind, const QString &cutStock);
// A line's tax rate: the product's for a tracked one, 7 otherwise.
double lineTaxRate(const QString &cutStock, double productTaxRate);
// The values a line save takes by kind: posting, tax rate and VAT pricing,
// and for a new line (autoId 0) earn 1 and no bill marks.
void applyLineValues(DocumentStore::BillLine &line, int kind, const QString &typeVat, double productTaxRate);

// The line columns no purchase document writes.
QStringList notWrittenLineColumns();

// Whether a login of level may write documents of kind: purchases levels
// 1 to 4 and the other kinds 1 to 3, as their menu commands allow.
bool mayWrite(int kind, int level);
// Header edit and delete, line edit and delete: levels 1 to 3.
bool mayChange(int level);

}  // namespace PurchaseKinds
