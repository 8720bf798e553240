/*
 * Carries a point-of-sale sale from cash discount through payment and printing, and reprints
 * stored sales. A discount is checked against the stored lines before the totals are rewritten,
 * and the resulting sale total is what the cash page measures the received money against. An
 * accepted amount leaves the cash and change in members that printing later hands to the layout
 * through App. Finishing marks the sale in the database first, then offers the print, and only
 * then clears the sale. The reprint page joins the same print path by putting the chosen number in
 * m_saleNo with zero cash and change.
 */
#include "pos/tpos_sql.h"

#include "common/app_state.h"
#include "common/cash_drawer.h"
#include "common/kelufunc.h"
#include "common/money.h"
#include "documents/header_save.h"
#include "documents/tmobile_parts.h"
#include "layouts/layout_factory.h"
#include "pos/pos_store.h"
#include "platform/prompts.h"
#include "platform/wait_cursor.h"

using namespace MobileParts;

namespace {

// The layouts of LINE6, by its value 0 to 8.
const char *const kPosLayouts[] = {"TPrnDO9s",          "TPrnDO8",         "TPrnDO4s",         "TPrnDO9", "tPos_Slip_Detail25",
                                   "tPos_Slip_Sum25",   "tPos_Slip_Detail", "tPos_Slip_Sum",    "TPrnDO8"};

// POS_PRINT "0" the delivery note, "1" the receipt, "2" the document set.
int subKindOf(const QString &posPrint)
{
    // Anything other than "1" or "2", an empty setting included, falls through to 1, the same
    // result as "0".
    if (posPrint == QLatin1String("1"))
        return 2;
    if (posPrint == QLatin1String("2"))
        return 0;
    return 1;
}

// Subtracts whole units, so the sign test on the change is free of floating-point remainders.
Money difference(Money a, Money b) { return Money::fromUnits(a.units() - b.units()); }

} // namespace

// --- the cash discount

void Tpos_sql::Button7Click()
{
    if (lines->rowCount() == 0)
        return;
    Panel6->show();
    DBEdit1->setFocus();
}

// Validates the discount typed in DBEdit1, then has the stored totals rewritten. m_cashDiscount
// and m_totals change only when the outcome is Done, so after a refusal the screen goes back to
// the discount accepted before.
void Tpos_sql::DBEdit1KeyPress()
{
    if (!loggedIn())
        return;
    double discount = 0;
    const bool number = AmountFromText(DBEdit1->text(), discount);
    double before = 0;
    try {
        // The upper limit is the sale's total at discount 0, worked out from the stored lines; a
        // discount already granted therefore does not lower it.
        before = PosStore::SaleTotals(DocumentStore::totalsLines(Database1, m_saleNo), m_kind, m_typeVat, 0).sumTotal;
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    // Both sides are compared as Money units. With a total of 100.00, 100 is accepted and 100.01
    // is not. The panel stays open for another try.
    if (!number || discount < 0 || Money::fromDouble(discount).units() > Money::fromDouble(before).units()) {
        prompts().warning(QStringLiteral("ส่วนลดเงินสดต้องเป็นตัวเลขตั้งแต่ 0 ถึง ") + Money::fromDouble(before).grouped());
        DBEdit1->setFocus();
        return;
    }
    Panel6->hide();
    try {
        const DocumentStore::LineResult r = PosStore::rewriteTotals(Database1, m_saleNo, m_kind, m_typeVat, discount,
                                                                    App.LoginSaleNo, App.LoginSaleName);
        if (r.outcome == DocumentStore::Outcome::Done) {
            m_cashDiscount = discount;
            m_totals = r.totals;
        } else {
            ShowSaveRefusal(r.outcome, kSaveLocked);
        }
    } catch (const DbError &e) {
        prompts().info(SaveFailureText(e, kSaveLocked));
    }
    // The discount the stored header holds, whatever became of the rewrite.
    DBEdit1->setText(editText(m_cashDiscount));
    showTotals();
    Edit4->setFocus();
}

// --- the cash page

void Tpos_sql::Button10Click() { openCashPage(false); }

// Asks before leaving the sale page. If the answer is no, Edit4 is emptied only when the plus key
// brought the user here; the button leaves its text alone.
void Tpos_sql::openCashPage(bool byPlusKey)
{
    if (!prompts().question(QStringLiteral("ต้องการจบรายการขายนี้..."), QStringLiteral("จบรายการขาย"))) {
        if (byPlusKey) {
            Edit4->clear();
            Edit4->setFocus();
        }
        return;
    }
    showPage(cash);
    setQuickButtonsEnabled(false);
    // Starts disabled; Edit6KeyPress enables it once the received cash covers the total.
    Button12->setEnabled(false);
    cashOfficeLabel->setText(m_officeName);
    changeLabel->clear();
    Edit4->clear();
    Edit6->clear();
    Edit6->setFocus();
}

// Takes the cash received and works out the change. For a total of 85.00, 100 gives 15.00 in
// change and moves on to Button12, while 80 is turned down and the box emptied.
void Tpos_sql::Edit6KeyPress()
{
    if (Edit6->text().isEmpty())
        return;
    // Zeroed first, so a rejected amount leaves no figures from an earlier entry for PrintSale to
    // pick up.
    m_cashIn = m_change = 0;
    OpenCashDrawer();
    if (!IsAmountText(Edit6->text())) {
        Edit6->clear();
        Edit6->setFocus();
        return;
    }
    const Money received = Money::fromDouble(Edit6->text().trimmed().toDouble());
    const Money change = difference(received, Money::fromDouble(m_totals.sumTotal));
    Edit6->setText(received.grouped());
    if (change.units() >= 0) {
        m_cashIn = received.units();
        m_change = change.units();
        changeLabel->setText(change.grouped());
        Button12->setEnabled(true);
        Button12->setFocus();
    } else {
        prompts().info(QStringLiteral(" จำนวนเงินไม่พอชำระค่าสินค้า.. "));
        Edit6->clear();
        Edit6->setFocus();
    }
}

// A failed kick is only reported; the caller carries on with the payment.
void Tpos_sql::OpenCashDrawer()
{
    // This counter knows its drawer on COM1 or COM2 only.
    if (m_drawerPort != 1 && m_drawerPort != 2)
        return;
    QString error;
    if (CashDrawer::kick(QString::number(m_drawerPort), serial::FlowControl::XonXoff, &error) == CashDrawer::Kick::Failed)
        prompts().error(error);
}

void Tpos_sql::Button11Click()
{
    showMainPage();
    setQuickButtonsEnabled(true);
    Edit4->setFocus();
}

void Tpos_sql::Button12Click() { FinishSale(); }

// Completes the sale in the database; a refusal or database error returns before anything is
// printed or cleared.
void Tpos_sql::FinishSale()
{
    Button10->setEnabled(false);
    if (!loggedIn())
        return;
    // Only now is the sale's money received.
    try {
        if (const DocumentStore::Outcome o = PosStore::finishSale(Database1, m_saleNo); o != DocumentStore::Outcome::Done) {
            ShowSaveRefusal(o, kSaveLocked);
            return;
        }
    } catch (const DbError &e) {
        prompts().info(SaveFailureText(e, kSaveLocked));
        return;
    }
    // PrintSale reads m_saleNo, m_cashIn and m_change, so the question comes ahead of the closing
    // and resetting below. With m_printAction at 2 there is no question.
    if (m_printAction != 2) {
        if (prompts().question(QStringLiteral("ต้องการพิมพ์ หรือไม่"), QStringLiteral("พิมพ์")))
            PrintSale();
        Button1->setEnabled(true);
    }
    CloseSaleData();
    ResetScreen();
    lines->clear();
    showMainPage();
}

void Tpos_sql::PrintSale()
{
    App.PrintDocNo = m_saleNo;
    // The fifth character of the document number is its kind. A character that is not a digit
    // converts to 0 and is stopped by the kind test further down.
    const int kind = m_saleNo.mid(4, 1).toInt();
    App.PrintDocKind = kind;
    App.PosCashIn = Money::fromUnits(m_cashIn).toDouble();
    App.PosChange = Money::fromUnits(m_change).toDouble();
    int line6 = -1;
    QString posPrint;
    try {
        // Settings are read again for each print, so a changed LINE6 or POS_PRINT applies without
        // reopening the window.
        const SystemSettings s = SystemSettings::read(Database1);
        m_officeName = s.text(QStringLiteral("OF_NAME"));
        m_prefixes = DocumentNumbers::readPrefixes(Database1);
        line6 = s.integer(QStringLiteral("LINE6"));
        m_printAction = s.integer(QStringLiteral("VIEW1"));
        posPrint = s.text(QStringLiteral("POS_PRINT"));
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    if (kind != 1 && kind != 2)
        return;
    // Keeps the index inside the nine entries of kPosLayouts; 5, for instance, selects
    // tPos_Slip_Sum25.
    if (line6 < 0 || line6 > 8)
        return;
    // A counter sale has no room: none is handed on.
    const PrintRequest request = PrintRequest::handOver(m_saleNo, kind, subKindOf(posPrint), QString(),
                                                        PrintActionFor(QString::number(m_printAction)));
    LayoutFactory::run(QLatin1String(kPosLayouts[line6]), request);
}

// --- the reprint page

void Tpos_sql::Button1Click()
{
    showPage(print);
    WaitCursor wait;
    try {
        // Lists the invoices whose first five characters equal the head for the current kind.
        // Ascending order puts the highest number last, which is the row selected below.
        printList->setRows(Database1.rows(QStringLiteral("SELECT inv_no, inv_date, cust_name, sum_total, due_date, cust_cre"
                                                         " FROM invoice WHERE substr(inv_no, 1, 5) = :head ORDER BY inv_no"),
                                          {{QStringLiteral(":head"), DocumentNumbers::headOf(m_kind, m_prefixes)}}));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    if (printList->rowCount() > 0)
        DBGrid2->selectRow(printList->rowCount() - 1);
}

void Tpos_sql::DBGrid2CellClick()
{
    const QModelIndex at = DBGrid2->currentIndex();
    if (!at.isValid())
        return;
    const DbRow row = printList->row(at.row());
    dueDateLabel->setText(row.value(QStringLiteral("due_date")).toString());
    creditLabel->setText(row.value(QStringLiteral("cust_cre")).toString());
}

void Tpos_sql::Button2Click()
{
    const QModelIndex at = DBGrid2->currentIndex();
    if (printList->rowCount() == 0 || !at.isValid()) {
        prompts().info(QStringLiteral("ไม่มีรายการให้พิมพ์..."));
        return;
    }
    m_saleNo = printList->row(at.row()).value(QStringLiteral("inv_no")).toString();
    DBGrid2CellClick();
    // A reprint has no cash entry of its own, so the amounts of the last payment must not reach
    // its printout.
    m_cashIn = m_change = 0;
    changeLabel->setText(QStringLiteral("0.00"));
    PrintSale();
}

void Tpos_sql::Button3Click()
{
    CloseSaleData();
    lines->clear();
    showMainPage();
    ResetScreen();
}
