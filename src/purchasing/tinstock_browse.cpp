/*
 * Keeps the window on one document out of the list read for m_kind and m_head. Navigator steps and
 * a number picked on the search page end in moveToRow, which sets m_billRow and calls
 * ShowDocument. That reads the header, lines and partner into m_header, Table4 and m_partner,
 * which the entry and line handlers then work on. Totals are computed separately by RecalcTotals,
 * so line changes can refresh them without reading the header again.
 */
#include "purchasing/tinstock.h"

#include "common/app_state.h"
#include "documents/tmobile_parts.h"
#include "platform/db.h"
#include "platform/prompts.h"
#include "purchasing/purchase_kinds.h"
#include "purchasing/purchase_store.h"
#include "registers/navigator.h"
#include "registers/register_boxes.h"

// The document list, the document shown, its totals, the search page and
// the partner search page.

using namespace MobileParts;

// --- the document list

void Tinstock::OpenDocumentList()
{
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT inv_no, inv_date, cust_name FROM %1 WHERE %2 ORDER BY inv_no")
                  .arg(PurchaseKinds::headerTable(m_kind), DocumentNumbers::headCondition()));
    DocumentNumbers::bindHead(q, m_head);
    // If the query fails, the document on show stays; otherwise the window lands on the highest
    // number, since the list is ordered by inv_no.
    if (showWholeQuery(m_billList, std::move(q)))
        lastDocument();
}

void Tinstock::moveToRow(int row)
{
    // The row may be out of range: priorDocument can pass -1, and so does lastDocument on an empty
    // list. The code below therefore uses m_billRow and not the argument.
    takeBillRow(row);
    DBNavigator1->setPosition(m_billRow, billCount());
    ShowDocument();
}

void Tinstock::moveToNumber(const QString &docNo)
{
    for (int row = 0; row < billCount(); ++row) {
        // This is a prefix match and the first hit wins, so "PO1" stops at "PO10" if no "PO1"
        // stands before it. Without a match the current document stays.
        if (m_billList->index(row, 0).data().toString().startsWith(docNo)) {
            moveToRow(row);
            return;
        }
    }
}

void Tinstock::firstDocument() { moveToRow(0); }
void Tinstock::priorDocument() { moveToRow(m_billRow - 1); }
void Tinstock::nextDocument() { moveToRow(m_billRow + 1); }
void Tinstock::lastDocument() { moveToRow(billCount() - 1); }

void Tinstock::openLines(const QString &docNo)
{
    QSqlQuery q(Database1.handle());
    // The column order matters: the grid's amount delegates are set by position, on unit_price (5)
    // and price (7). Other code reads the fields by name.
    q.prepare(QStringLiteral("SELECT pro_no, pro_name, cut_stock, pro_qty, pro_unit, unit_price, discount, price, warn_date, attrib2,"
                             " attrib, auto, inv_no, earn, v_status, s_price, fg_bill, p_bill, tax_rate, stk_post, tax, total"
                             " FROM %1 WHERE inv_no = :no ORDER BY auto")
                  .arg(PurchaseKinds::lineTable(m_kind)));
    q.bindValue(QStringLiteral(":no"), docNo);
    if (!showWholeQuery(Table4, std::move(q)))
        return;
    showLineColumns(Table4, {DBGrid2});
}

// --- the document shown

void Tinstock::ShowDocument()
{
    // While a document is being added or edited, moving through the list must not overwrite the
    // entry boxes.
    if (DocMode != kNormal)
        return;
    const QString number = shownRowNumber();
    bool found = false;
    try {
        // An empty list gives a blank header and leaves found false, so the boxes are cleared
        // instead of keeping the previous document.
        m_header = billCount() > 0 ? PurchaseStore::document(Database1, m_kind, number, &found) : DocumentStore::BillHeader{};
    } catch (const DbError &e) {
        prompts().error(e.message());
        m_header = DocumentStore::BillHeader{};
    }
    m_hasDoc = found;
    // The number must be in its box before RecalcTotals runs, because the totals are looked up by
    // that box's text.
    setStoredText(numberBox, m_header.invNo);
    openLines(m_header.invNo);

    // The partner's particulars as the register has them now; the term and
    // the discount are the document's.
    PartnerRecord p;
    p.code = m_header.custNo;
    p.name = m_header.custName;
    p.card = m_header.custCard;
    p.birth = m_header.custBirth;
    if (m_hasDoc) {
        PartnerRecord stored;
        // If the register no longer has the partner, the name, card and birth stored in the
        // document are shown.
        if (readPartner(QStringLiteral("cust_no = :value"), m_header.custNo, stored))
            p = stored;
    }
    m_partner = p;
    showPartnerValues(p);
    RecalcTotals();
    showHeaderBoxes(m_header);
    showParty(p);
    DBEdit6->setText(editText(DocMode == kNormal ? m_header.discount : m_header.custDisc));
    showTaxTotal(m_kind % 2 == 0);
    m_currentDocNo = m_header.invNo;
    App.PrintDocNo = m_currentDocNo;
    SpeedButton4->setEnabled(m_hasDoc && m_buttonState != 1);
}

void Tinstock::RecalcTotals()
{
    const bool entering = DocMode == kAdd || DocMode == kEdit;
    // During entry the typed discount counts, and text that is not a number gives 0. Otherwise the
    // header's custDisc is used.
    const double discount = entering ? DBEdit6->text().trimmed().toDouble() : m_header.custDisc;
    try {
        m_totals = PurchaseStore::totalsOf(Database1, m_kind, numberBox->text(), m_typeVat, discount);
    } catch (const DbError &e) {
        // m_totals keeps its earlier values here, and the amounts on screen are not redrawn.
        prompts().error(e.message());
        return;
    }
    showBillAmounts(*this);
}

// --- the search page

void Tinstock::SpeedButton5Click()
{
    showPage(TabSheet2);
    setChoice(search->accountChoice, 2);
    RadioGroup3Click();
}

void Tinstock::RadioGroup3Click()
{
    search->listWholeHead(Database1, PurchaseKinds::headerTable(m_kind), m_head);
}

void Tinstock::RadioGroup4Click() { RadioGroup3Click(); }

void Tinstock::Edit15KeyPress()
{
    search->locate();
    search->Button6->setFocus();
}

void Tinstock::DBGrid4CellClick() { search->cellClick(); }

void Tinstock::Button6Click()
{
    QString number, room;
    // The number is copied out before the model is cleared, as the selection is lost with the
    // rows.
    const bool any = search->chosen(number, room);
    search->model->clear();
    showMainPage();
    if (any)
        moveToNumber(number);
}

// --- the partner search page

void Tinstock::openPartnerList() { readPartnerList(Database1, PurchaseKinds::partnerTable(m_kind), QStringLiteral("cust_name")); }

void Tinstock::openPartnerPage()
{
    showPage(list_cust);
    openPartnerList();
    restartPartnerSearch();
}

void Tinstock::RadioGroup2Click() { restartPartnerSearch(); }

void Tinstock::Edit26KeyPress() { partnerSearchEntered(); }

void Tinstock::DBGrid1KeyPress() { Button7->setFocus(); }

void Tinstock::DBGrid1CellClick() { partnerCellClick(); }

void Tinstock::Button7Click()
{
    // The main page comes back first, so a refused code is reported where the partner code box is.
    showMainPage();
    const auto [condition, value] = chosenPartner();
    PartnerRecord p;
    if (!readPartner(condition, value, p)) {
        refusePartyCode();
        return;
    }
    takePartner(p, true);
}

void Tinstock::Button3Click()
{
    // Leaving without a choice does not touch m_partner.
    showMainPage();
    custCodeBox->setFocus();
}
