/*
 * Shows stored orders one at a time and turns the one on screen into a new purchase. A row move
 * passes through moveToRow into Data_MasterDataChange, which refills the header buffer, the line
 * model, the partner and the amounts. Button11Click then starts an import over those same buffers,
 * and the header entry and supplier handlers edit them in place. Button88Click checks the entry,
 * computes the totals and hands a header copy with the line records to OrderImport. DocMode ties
 * it together: in kNormal the buffers follow the list, in kAdd they belong to the import, so the
 * mode has to be set before a reload.
 */
#include "purchasing/tmove_order.h"

#include "common/app_state.h"
#include "common/billing_key.h"
#include "common/kelufunc.h"
#include "documents/header_checks.h"
#include "documents/header_save.h"
#include "documents/partner_header_keys.h"
#include "documents/tmobile_parts.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"
#include "platform/wait_cursor.h"
#include "purchasing/order_import.h"
#include "purchasing/purchase_kinds.h"
#include "purchasing/purchase_store.h"
#include "registers/navigator.h"

// The purchase-from-order window: opening, the source orders and the order
// shown, the import with its header entry and save, the search pages and
// the keys.

using namespace MobileParts;

// --- creation, activation, close

void Tmove_order::FormCreate() { hidePages(this); }

void Tmove_order::FormActivate()
{
    // The kind has to be settled before the head, the labels and the order list, which are all
    // derived from it.
    WaitCursor wait;
    startOnMainPage(this);
    lockHeaderBoxes();
    takeSessionDocument();
    readDocumentSettings(Database1);
    // Purchases into stock only: 3, or 4 under the VAT system.
    m_kind = 3;
    takeVatKind();
    m_head = DocumentNumbers::headOf(m_kind, m_prefixes);
    App.MoveOrderIsOpen = true;
    // A missing picture leaves the box empty.
    businessPicture->setPixmap(QPixmap(Files::findCaseBlind(App.AppPath, QStringLiteral("business.jpg"))));

    showKindLabels("รหัสผู้ขาย", "ชื่อผู้ขาย", m_kind);
    refLabel->setText(QStringLiteral("อ้างถึง"));
    showDiscountTotal(m_kind == 3);
    showTaxTotal(m_kind == 4);
    // Set before ListSourceOrders below: in another mode Data_MasterDataChange returns at once and
    // the first order would not be loaded.
    SetMode(kNormal);
    setToolBarState(false);
    ComboBox1->setEditText(QStringLiteral("    "));
    numberBox->setFocus();
    readPartnerList(Database1, QStringLiteral("supply"), QStringLiteral("cust_name"));
    fillSalesBox(salesBox, Database1);
    ListSourceOrders();
    showLoadedPages();
    numberBox->setFocus();
}

void Tmove_order::FormClose()
{
    App.MoveOrderIsOpen = false;
    for (QSqlQueryModel *m : {m_billList, orderLines, custList})
        m->clear();
    search->model->clear();
}

void Tmove_order::SpeedButton2Click()
{
    if (DocMode == kNormal)
        closeWindow();
}

void Tmove_order::SetMode(const QString &mode)
{
    DocMode = mode;
    paint(Shape2, mode == kAdd ? QColor(Qt::blue) : QColor(Qt::yellow));
}

// The two groups are opposites. Moving, searching or refreshing during an import would shift
// m_billRow while the header buffer stayed with the import, so the list position and the document
// shown would part.
void Tmove_order::setToolBarState(bool importing)
{
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton5, DBNavigator1, refreshButton, SpeedButton2})
        w->setEnabled(!importing);
    Button88->setEnabled(importing);
    SpeedButton6->setEnabled(importing);
}

// --- the source orders and the order shown

void Tmove_order::ListSourceOrders()
{
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT inv_no, inv_date, cust_name FROM tmpord WHERE %1 ORDER BY inv_no")
                  .arg(DocumentNumbers::headCondition()));
    // Orders sit two kinds above their purchases: kind 3 lists the orders of kind 5, kind 4 those
    // of kind 6. Data_MasterDataChange and RadioGroup3Click use the same offset, and the three
    // must agree.
    DocumentNumbers::bindHead(q, DocumentNumbers::headOf(m_kind + 2, m_prefixes));
    // A refresh does not keep the place: it ends on the highest inv_no, as the query sorts by it.
    // After a failed query the row and header stay untouched.
    if (showWholeQuery(m_billList, std::move(q)))
        lastOrder();
}

// Rows arrive here unchecked: priorOrder on row 0 and lastOrder on an empty list both pass -1. The
// navigator is therefore given m_billRow as takeBillRow left it, not the row asked for.
void Tmove_order::moveToRow(int row)
{
    takeBillRow(row);
    DBNavigator1->setPosition(m_billRow, billCount());
    Data_MasterDataChange();
}

void Tmove_order::firstOrder() { moveToRow(0); }
void Tmove_order::priorOrder() { moveToRow(m_billRow - 1); }
void Tmove_order::nextOrder() { moveToRow(m_billRow + 1); }
void Tmove_order::lastOrder() { moveToRow(billCount() - 1); }

void Tmove_order::openLines(const QString &orderNo)
{
    QSqlQuery q(Database1.handle());
    // The column order is part of the contract: the titles and the hiding below go by position, so
    // a column added in the middle shifts both. RecalcTotals reads by name and needs pro_qty,
    // unit_price, discount and tax_rate to stay selected.
    q.prepare(QStringLiteral("SELECT pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, warn_date, attrib2, attrib,"
                             " auto, earn, v_status, s_price, fg_bill, p_bill, tax_rate, tax, total, cut_stock"
                             " FROM tmpord1 WHERE inv_no = :no ORDER BY auto"));
    q.bindValue(QStringLiteral(":no"), orderNo);
    if (!showWholeQuery(orderLines, std::move(q)))
        return;
    static const char *const kTitles[] = {"รหัสสินค้า", "ชื่อสินค้า", "จำนวน",     "หน่วยนับ",     "ราคา/หน่วย",
                                          "ลด%",       "เป็นเงิน",  "ระยะประกัน", "รายละเอียด 2", "รายละเอียด / SN"};
    for (int i = 0; i < 10; ++i)
        orderLines->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(kTitles[i]));
    // Of the 20 columns, 0 to 6 stay visible and 7 to 19 are hidden. Hidden ones remain in the
    // model, so lineRecords still carries them into the import.
    for (int column = 7; column < orderLines->columnCount(); ++column)
        DBGrid2->setColumnHidden(column, true);
}

// Takes whole records from the model, not from the grid. QSqlQueryModel may count only the rows
// fetched so far, so a complete copy depends on openLines having loaded the full result.
std::vector<QSqlRecord> Tmove_order::lineRecords() const
{
    std::vector<QSqlRecord> lines;
    for (int row = 0; row < orderLines->rowCount(); ++row)
        lines.push_back(orderLines->record(row));
    return lines;
}

void Tmove_order::Data_MasterDataChange()
{
    // Keeps a list movement from overwriting the header being entered for an import.
    if (DocMode != kNormal)
        return;
    const QString number = shownRowNumber();
    // Stays false for an empty list and for a failed read. Both leave a blank header, so the
    // boxes, lines and amounts below are refreshed from it instead of keeping the previous
    // order's.
    bool found = false;
    try {
        m_header = billCount() > 0 ? PurchaseStore::document(Database1, m_kind + 2, number, &found) : DocumentStore::BillHeader{};
    } catch (const DbError &e) {
        prompts().error(e.message());
        m_header = DocumentStore::BillHeader{};
    }
    m_hasDoc = found;
    openLines(m_header.invNo);
    m_staffNo = m_header.saleNo;

    // The supplier as the register holds it now, or nobody; the term and
    // the discount are the order's.
    PartnerRecord p;
    if (m_hasDoc && !readPartnerRow(Database1, QStringLiteral("supply"), QStringLiteral("cust_no = :value"), m_header.custNo, p))
        p = PartnerRecord{};
    // Set after the register lookup, because the lookup fills the record and a miss resets it;
    // earlier values would be lost either way.
    p.credit = m_header.custCre;
    p.discount = m_header.custDisc;
    m_partner = p;
    ShowHeader();
    showAmountsOf(m_header);
    showTaxTotal(m_kind == 4);
    m_currentDocNo = m_header.invNo;
    App.PrintDocNo = m_currentDocNo;
}

void Tmove_order::ShowHeader()
{
    showParty(m_partner);
    showHeaderBoxes(m_header);
    // The box has two meanings: the order's discount from its totals while browsing, the
    // supplier's discount during an import.
    DBEdit6->setText(editText(DocMode == kNormal ? m_header.discount : m_header.custDisc));
}

// --- the import

void Tmove_order::Button11Click()
{
    SetMode(kAdd);
    unlockHeaderBoxes();
    setToolBarState(true);
    // A placeholder for the screen. The number reported after the save is the one importOrder
    // returns. The rest of the loaded order stays in m_header as the starting values of the
    // purchase.
    m_header.invNo = TempDocumentNumber();
    numberBox->setText(m_header.invNo);
    m_header.invDate = ThaiDateText(Clock::today());
    dateBox->setText(m_header.invDate);
    m_header.invType = QString::number(m_kind);
    m_header.fgOk = 0;
}

void Tmove_order::SpeedButton6Click()
{
    // kNormal has to come before lastOrder, which reloads the header and so discards what was
    // typed. The window ends on the last order, not on the one the import started from.
    SetMode(kNormal);
    lockHeaderBoxes();
    showMainPage();
    setToolBarState(false);
    lastOrder();
    ShowHeader();
    custCodeBox->setFocus();
}

void Tmove_order::RecalcTotals()
{
    std::vector<TotalsLine> lines;
    for (const QSqlRecord &r : lineRecords())
        lines.push_back({r.value(QStringLiteral("pro_qty")).toDouble(), r.value(QStringLiteral("unit_price")).toDouble(),
                         r.value(QStringLiteral("discount")).toDouble(), r.value(QStringLiteral("tax_rate")).toDouble()});
    // The box discount counts for kind 3 only: with 150 typed, kind 3 passes 150 and kind 4 passes
    // 0. Text that is no number would become 0 here, so Button88Click tests the box first.
    m_totals = DocumentTotals::compute(lines, m_kind, m_typeVat, m_kind == 3 ? DBEdit6->text().trimmed().toDouble() : 0, 0);
    showAmountsOf(m_totals);
}

bool Tmove_order::NewDocumentNumber()
{
    // Emptied first because the member goes to importOrder on each save; a number typed for an
    // earlier import must not be handed over again.
    m_firstNumber.clear();
    QString last;
    try {
        last = OrderImport::LastStoredNumber(Database1, m_head);
    } catch (const DbError &) {
        DocumentNumbers::showNumberFailure();
        return false;
    }
    if (last.isEmpty()) {
        // CheckFirstNumber: the typed number's messages stop the save.
        const DocumentNumbers::NewNumber n = DocumentNumbers::askFirstNumber(m_head);
        if (!n.valid)
            return false;
        m_firstNumber = n.firstNumberText;
        return true;
    }
    // Only tests that a next number exists; the number itself is not kept. On this path
    // importOrder receives an empty m_firstNumber and reports the number it used.
    return DocumentNumbers::nextNumberAfter(last).valid;
}

void Tmove_order::Button88Click()
{
    // The checks below return without leaving kAdd, so the entry stays on screen and can be
    // corrected and saved again. Nothing is handed to importOrder before all of them pass.
    if (DocMode != kAdd)
        return;
    if (!HeaderChecksPass(dateBox->text(), ComboBox1->currentText(), salesBox->currentText(), m_partner.code,
                          [this] { showMainPage(); }, ComboBox1))
        return;
    // The window writes purchases into stock: the purchase command's levels.
    if (!PurchaseKinds::mayWrite(m_kind, App.UserLevel)) {
        prompts().info(kSaveRefused);
        return;
    }
    // The code of the employee the box names, so code and name agree.
    const QString staffNo = StaffCodeOfName();
    if (staffNo.isEmpty() || staffNo == QLatin1String("0")) {
        prompts().info(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."));
        salesBox->setFocus();
        return;
    }
    if (!IsNumberText(DBEdit6->text())) {
        DBEdit6->setFocus();
        return;
    }
    RecalcTotals();
    // Asked last, so the user is prompted for a first number only once the rest of the entry has
    // passed.
    if (!NewDocumentNumber())
        return;

    // Works on a copy: fields not set below keep the values loaded from the order.
    DocumentStore::BillHeader h = m_header;
    h.invType = QString::number(m_kind);
    h.invDate = dateBox->text();
    h.custNo = m_partner.code;
    h.custName = m_partner.name;
    h.custCard = m_partner.card;
    h.custBirth = m_partner.birth;
    h.saleNo = staffNo;
    h.saleName = salesBox->currentText();
    h.refOrder = refBox->text();
    h.setTotals(m_totals);
    h.fgBill = 0;
    h.custCre = ComboBox1->currentText();
    h.fgOk = PurchaseKinds::collectionStateOf(h.custCre);
    h.custDisc = DBEdit6->text().trimmed().toDouble();
    // Order matters: the date box updates m_header, the due date is copied from there, and the
    // billing key is built from that due date and the supplier code.
    takeDateBox(m_header, true);
    h.dueDate = m_header.dueDate;
    h.pBill = PurchaseKinds::billingKeyOf(h.dueDate, h.custNo);

    DocumentStore::SaveResult saved;
    try {
        saved = OrderImport::importOrder(Database1, m_kind, m_head, h, lineRecords(), m_firstNumber);
    } catch (const DbError &e) {
        prompts().info(SaveFailureText(e, kSaveLocked));
        return;
    }
    if (saved.outcome != DocumentStore::Outcome::Done) {
        // A head whose last purchase was removed meanwhile, or a last number
        // that gives no next one.
        DocumentNumbers::showNumberFailure();
        return;
    }
    prompts().info(QStringLiteral("นำข้อมูลเข้า  โดยเปิด")
                   + (m_kind == 3 ? QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีเหมาจ่าย") : QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีมูลค่าเพิ่ม"))
                   + QStringLiteral("...เลขที่ ") + saved.number + QStringLiteral("  เรียบร้อยแล้ว"));
    lockHeaderBoxes();
    setToolBarState(false);
    // Back to kNormal before the list is read again, otherwise the reload would leave the import's
    // header in the buffer.
    SetMode(kNormal);
    numberBox->setFocus();
    ListSourceOrders();
}

// --- header entry

void Tmove_order::UpdateDueDate() { updateDueDate(m_header); }

QString Tmove_order::StaffCodeOfName()
{
    try {
        return DocumentStore::saleNoByName(Database1, salesBox->currentText());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return {};
    }
}

void Tmove_order::DBEdit1Exit() { takeDateBox(m_header, DocMode == kAdd); }

void Tmove_order::ComboBox1Click()
{
    if (DocMode == kAdd) {
        m_header.saleName = salesBox->currentText();
        m_staffNo = StaffCodeOfName();
        m_header.saleNo = m_staffNo;
        UpdateDueDate();
    }
    dueDateBox->setFocus();
}

void Tmove_order::ComboBox1KeyPress() { ComboBox1Click(); }

// Runs when a name is chosen in salesBox.
void Tmove_order::ComboBox3Click() { refBox->setFocus(); }

void Tmove_order::ComboBox3KeyPress() { ComboBox3Click(); }

void Tmove_order::DBGrid2KeyPress()
{
    // Enter walks the first six columns, the sixth wrapping to the first.
    const QModelIndex at = DBGrid2->currentIndex();
    if (at.isValid() && at.column() > 5)
        return;
    // From column 4 the cursor goes to 5, from 5 back to 0, while column 6 was left alone above.
    // With no current cell the row is -1, which qMax lifts to 0, so the walk starts at the first
    // cell.
    const int column = at.isValid() && at.column() < 5 ? at.column() + 1 : 0;
    DBGrid2->setCurrentIndex(orderLines->index(qMax(0, at.row()), column));
}

// --- the supplier

// A supplier looked up: its particulars, term and (kind 3 only) discount
// into the buffer, the reference emptied.
void Tmove_order::takeSupplier(const PartnerRecord &p)
{
    m_partner = p;
    // Zeroed before custDisc is copied from it: a register discount of 5 gives 5 for kind 3 and 0
    // for kind 4, in the partner and the header alike.
    if (m_kind == 4)
        m_partner.discount = 0;
    m_header.custCre = p.credit;
    m_header.custDisc = m_partner.discount;
    m_header.refOrder.clear();
    ComboBox1->setEditText(p.credit);
    UpdateDueDate();
    ShowHeader();
    salesBox->setFocus();
}

// Empties the partner so that a save passes a blank code to the header checks instead of the
// supplier found earlier.
void Tmove_order::missSupplier()
{
    m_partner = PartnerRecord{};
    refusePartyCode();
}

void Tmove_order::Edit2KeyPress()
{
    if (DocMode != kAdd)
        return;
    const QString code = custCodeBox->text();
    if (code.isEmpty()) {
        showPage(fine_cust_mobile);
        setChoice(custChoice, 1);
        Edit26->setFocus();
        return;
    }
    // A lone plus sign is not looked up, so it cannot end in missSupplier and clear the partner.
    if (code == QLatin1String("+"))
        return;
    PartnerRecord p;
    if (!readPartnerRow(Database1, QStringLiteral("supply"), QStringLiteral("cust_no = :value"), code, p)) {
        missSupplier();
        return;
    }
    takeSupplier(p);
}

void Tmove_order::RadioGroup2Click()
{
    Edit26->clear();
    Edit26->setFocus();
}

void Tmove_order::Edit26KeyPress()
{
    // Nothing found: the row the list stands on is taken.
    if (!locatePartner())
        partnerCellClick();
    Button7->setFocus();
}

void Tmove_order::DBGrid1CellClick() { partnerCellClick(); }

void Tmove_order::DBGrid1KeyPress() { Button7->setFocus(); }

void Tmove_order::Button7Click()
{
    // The main page comes back first, because both outcomes below act on its boxes.
    showMainPage();
    const auto [condition, value] = chosenPartner();
    PartnerRecord p;
    if (!readPartnerRow(Database1, QStringLiteral("supply"), condition, value, p)) {
        missSupplier();
        return;
    }
    takeSupplier(p);
}

void Tmove_order::Button3Click()
{
    showMainPage();
    custCodeBox->setFocus();
}

// --- the order search

void Tmove_order::SpeedButton5Click()
{
    if (DocMode != kNormal)
        return;
    showPage(Inv_Seek);
    // Listed anew at each opening, as Button6Click empties the model on leaving.
    RadioGroup3Click();
}

void Tmove_order::RadioGroup3Click()
{
    search->listWholeHead(Database1, QStringLiteral("tmpord"), DocumentNumbers::headOf(m_kind + 2, m_prefixes));
}

void Tmove_order::RadioGroup4Click() { RadioGroup3Click(); }

void Tmove_order::Edit15KeyPress()
{
    search->locate();
    search->Button6->setFocus();
}

void Tmove_order::DBGrid4CellClick() { search->cellClick(); }

void Tmove_order::Button6Click()
{
    QString number, room;
    const bool any = search->chosen(number, room);
    search->model->clear();
    showMainPage();
    if (!any)
        return;
    for (int row = 0; row < billCount(); ++row) {
        // Column 0 is inv_no from the ListSourceOrders query. Rows are sorted by it, so the first
        // number beginning with the chosen text wins. Without a match the current order stays.
        if (m_billList->index(row, 0).data().toString().startsWith(number)) {
            moveToRow(row);
            return;
        }
    }
}

// --- keys

bool Tmove_order::eventFilter(QObject *watched, QEvent *event)
{
    // The tests below compare box, not watched, because the filter also sits on the line edits
    // inside the combo boxes.
    QObject *box = headerBoxOf(watched);
    if (PartnerHeaderKeys(this, box, event, {[this] { ComboBox1KeyPress(); }, [] {}, [this] { DBEdit1Exit(); }}))
        return true;
    if (!isEnterKey(event))
        return ChildWindow::eventFilter(watched, event);
    if (box == DBGrid2) {
        DBGrid2KeyPress();
        return true;
    }
    // Enter is swallowed in both modes, but moves on only during an import; otherwise the save
    // button is disabled.
    if (box == DBEdit6) {
        if (DocMode == kAdd)
            Button88->setFocus();
        return true;
    }
    if (QWidget *next = nextHeaderBox(box)) {
        next->setFocus();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}
