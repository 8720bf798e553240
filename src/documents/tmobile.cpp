/*
 * Runs a document window in which a room's bills are browsed, entered, edited, saved and deleted.
 * DocMode (kNormal, kAdd, kEdit) governs it: the box handlers, the totals and the Enter chain all
 * ask it whether an entry is open. Button23Click or SpeedButton4Click opens an entry, m_header and
 * the boxes collect it, SaveHeader writes it, and leaveEntry returns to browsing. DocMode must be
 * set before SetMode, which paints the room box from it. After a save, a cancel or a delete the
 * room list is read again, so the window shows what is stored.
 */
#include "documents/tmobile.h"

#include "common/app_state.h"
#include "common/credit_terms.h"
#include "common/help_files.h"
#include "common/iso_date_text.h"
#include "common/kelufunc.h"
#include "common/plain_decimal.h"
#include "documents/document_delete.h"
#include "documents/header_checks.h"
#include "documents/header_save.h"
#include "documents/tmobile_parts.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"
#include "platform/shell.h"
#include "platform/thai_date_edit.h"
#include "platform/wait_cursor.h"
#include "registers/navigator.h"
#include "registers/register_boxes.h"
#include "registers/tref_cust_sql.h"
#include "tenancy/contract_store.h"

#include <QKeyEvent>

using namespace MobileParts;

namespace {


} // namespace

// --- creation, activation, close

void Tmobile::FormCreate() { hidePages(this); }

// The steps build on one another: SetMode reads the DocMode set just before it, and the settings
// are read before their texts are used. InitButtons turns SpeedButton4 off and a later line turns
// it on again for a document at hand, so the two must keep this order.
void Tmobile::FormActivate()
{
    WaitCursor wait;
    startOnMainPage(this);
    takeSessionDocument();
    // A supervisor's unlock from an earlier activation ends here, so it has to be given again.
    closeSupervisorPanel();
    LockHeaderBoxes();

    DocMode = kNormal;
    SetMode();
    LineMode = kNormal;
    Panel8->hide();
    m_codeBoxVisited = false;

    setStayDates(Clock::today(), Clock::today());
    contractNoLabel->clear();
    remarkBox->clear();

    readDocumentSettings(Database1);
    m_timeBeg = m_settings.text(QStringLiteral("TIME_BEG"));
    m_timeEnd = m_settings.text(QStringLiteral("TIME_END"));
    App.PrintCopy = m_settings.integer(QStringLiteral("PRINT_COPY"));

    roomLabel->setText(QStringLiteral("เลข") + App.AccessoryName);
    accountMark->setVisible(m_entryMode == QLatin1String("0"));
    accountMarkLabel->setVisible(m_entryMode == QLatin1String("0"));
    // "0" is the one text that opens the brand page; an empty setting opens the stay page as well.
    PageControl2->setCurrentWidget(m_settings.text(QStringLiteral("TIMMER")) != QLatin1String("0") ? stayPage : brandPage);

    takeVatKind();
    m_head = DocumentNumbers::headOf(m_kind == 1 ? 1 : 2, m_prefixes);

    App.MobileIsOpen = true;
    showBrandPicture(brandPicture);
    for (QLabel *logo : {lineLogo1, lineLogo2})
        showLogoPicture(logo);

    showKindCaptions();
    InitButtons();
    grandTotalPanel->show();
    ComboBox1->setEditText(QStringLiteral("    "));

    fillSalesBox();
    FillRoomList(roomFilter());

    contractNoLabel->clear();
    roomPriceLabel->clear();
    Button23->setEnabled(m_entryMode == QLatin1String("1"));
    deleteBillButton->setVisible(App.UserLevel <= 3);
    SpeedButton4->setEnabled(m_hasDoc);
    ComboBox1->setEditText(m_hasDoc ? m_header.custCre : QStringLiteral("    "));

    showLoadedPages();
    ComboBox2->setFocus();
}

void Tmobile::FormClose()
{
    App.MobileIsOpen = false;
    // Clearing a query model drops its query too, so these two lists keep no result set open after
    // the close.
    for (QSqlQueryModel *m : {m_billList, Table4})
        m->clear();
    search->model->clear();
}

void Tmobile::SpeedButton2Click() { closeWindow(); }

void Tmobile::showKindCaptions()
{
    struct Captions {
        const char *title, *code, *name, *invoice, *receipt, *set;
    };
    static const Captions kCaptions[] = {
        {" การเข้าพัก - บริการ ", "รหัสลูกค้า", "ชื่อลูกค้า", "ใบแจ้งหนี้", "ใบเสร็จ", "------"},
        {" การเข้าพัก - บริการ ", "รหัสลูกค้า", "ชื่อลูกค้า", "ใบแจ้งหนี้", "ใบเสร็จ/กำกับ", "เอกสารชุด"},
        {"ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------", "------"},
        {"ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------", "------"},
        {"ใบสั่งซื้อสินค้า", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------", "------"},
        {"ใบสั่งซื้อสินค้า", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "------", "------"},
        {"ใบเสนอราคา", "รหัสผู้ซื้อ", "ชื่อผู้ซื้อ", "ใบเสนอราคา", "------", "------"},
        {"ใบเสนอราคา", "รหัสผู้ซื้อ", "ชื่อผู้ซื้อ", "ใบเสนอราคา", "------", "------"},
    };
    // The bound keeps k - 1 inside the eight rows of the table: a kind of 0 is shown as 1, and a
    // kind of 12 as 8.
    const int k = qBound(1, m_kind, 8);
    const Captions &c = kCaptions[k - 1];
    setWindowTitle(QString::fromUtf8(c.title));
    showKindLabels(c.code, c.name, k);
    showPrintCaptions(c.invoice, c.receipt, c.set);

    // Kind 3 shows all three print buttons and the discount total, kind 4 none of these, and kind
    // 5 only SpeedButton9 and the discount total.
    const bool allPrints = k <= 3;
    SpeedButton9->setVisible(k != 4);
    SpeedButton10->setVisible(allPrints);
    SpeedButton7->setVisible(allPrints);
    showDiscountTotal(k % 2 == 1);
}

// The qualified name is needed: inside the class the plain name finds this member, which takes no
// arguments.
void Tmobile::fillSalesBox() { MobileParts::fillSalesBox(salesBox, Database1); }

QString Tmobile::roomFilter() const
{
    return m_entryMode == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("-");
}

void Tmobile::Image6Click()
{
    if (m_kind != 1 && m_kind != 2)
        return;
    Shell::current().open(HelpFiles::video(m_entryMode == QLatin1String("1") ? QStringLiteral("bill_new.mp4")
                                                                             : QStringLiteral("bill_edit.mp4")));
}

// --- modes and buttons

void Tmobile::SetButtons(int state)
{
    // setCommandStates answers whether state is an entry state, and the buttons below follow that
    // answer. Button10 works during an entry, while delete, Button12 and Button20 work outside
    // one.
    const bool entry = setCommandStates(state);
    Button10->setEnabled(entry);
    for (QPushButton *b : {deleteBillButton, Button12, Button20})
        b->setEnabled(!entry);
    // The line commands are hidden here but not shown again for the other states; leaveEntry does
    // that.
    if (entry)
        lineCommands->hide();
    setPrintStates(m_kind);
}

// The state before a document is at hand. It sets m_buttonState itself instead of going through
// SetButtons, and leaves it to FormActivate to enable SpeedButton4 afterwards.
void Tmobile::InitButtons()
{
    m_buttonState = 0;
    SpeedButton2->setEnabled(true);
    SpeedButton5->setEnabled(true);
    setPrintStates(m_kind);
    for (QPushButton *b : {SpeedButton6, Button88, Button10, deleteBillButton, SpeedButton4})
        b->setEnabled(false);
}

void Tmobile::SetMode()
{
    // White marks a new bill; browsing and editing both give yellow.
    paint(ComboBox2, DocMode == kAdd ? QColor(Qt::white) : QColor(Qt::yellow));
}

void Tmobile::LockHeaderBoxes() { lockHeaderBoxes(); }

void Tmobile::UnlockHeaderBoxes() { unlockHeaderBoxes(); }

void Tmobile::setStayDates(const QDate &begin, const QDate &end)
{
    // The flag is up while code, not the user, changes the pickers, and it must come down again
    // before the user can touch them.
    m_settingDates = true;
    startPicker->setDate(begin.isValid() ? begin : Clock::today());
    endPicker->setDate(end.isValid() ? end : Clock::today());
    // Read back from the pickers instead of the arguments, so an invalid date that became today is
    // remembered as today.
    m_beginRemembered = startPicker->date();
    m_endRemembered = endPicker->date();
    m_settingDates = false;
}

void Tmobile::SpeedButton4Click()
{
    // The check for a bill comes before the check of rights, so nobody is asked to log in when
    // there is nothing to edit.
    if (billCount() == 0 || !m_hasDoc) {
        prompts().info(QStringLiteral("ไม่มีรายการให้แก้ไข..."));
        return;
    }
    if (!mayChangeDocsOrAsk(QPoint(170, 298))) {
        ComboBox2->setFocus();
        return;
    }
    SetButtons(1);
    startPicker->setEnabled(true);
    endPicker->setEnabled(true);
    // Kept before the user can change the pickers; SpeedButton6Click puts these dates back when
    // the edit is abandoned.
    m_editBegin = startPicker->date();
    m_editEnd = endPicker->date();
    // Until ComboBox1Click raises this flag, SaveHeader asks the store to keep the stored paid
    // state.
    m_paidFlagChosen = false;
    DocMode = kEdit;
    SetMode();
    UnlockHeaderBoxes();
    // An edited bill stays in its room, so the room box is closed until leaveEntry opens it. The
    // read-only settings below come after UnlockHeaderBoxes so that they have the last word.
    ComboBox2->setEnabled(false);
    dateBox->setReadOnly(false);
    numberBox->setReadOnly(true);
    custCodeBox->setFocus();
}

void Tmobile::showSupervisorPanel(const QPoint &at) { placeSupervisorPanel(at); }

// Back to browsing after a save or an abandoned entry.
void Tmobile::leaveEntry()
{
    // Set first, because SetMode below paints from it. The command buttons are left to the
    // callers, which call SetButtons with their own state: 4 after a cancel, 5 after a save.
    DocMode = kNormal;
    LockHeaderBoxes();
    ComboBox2->setEnabled(true);
    Button10->setEnabled(false);
    lineCommands->show();
    SetMode();
    showMainPage();
}

void Tmobile::SpeedButton6Click()
{
    // Has to be read before leaveEntry, which sets DocMode back to kNormal.
    const bool wasEdit = DocMode == kEdit;
    leaveEntry();
    SetButtons(4);
    if (m_kind == 2)
        SpeedButton10->setEnabled(true);
    // Refilling the list can change the text of ComboBox2, so the room shown before is put back
    // after it, not before.
    FillRoomList(roomFilter());
    // The bill shown before the entry, as it is stored.
    if (m_hasDoc && !m_currentDocNo.isEmpty()) {
        ComboBox2->setEditText(m_shownRoom);
        ListRoomBillsAt(m_currentDocNo);
    } else {
        ShowHeader();
    }
    // An abandoned new bill has no remembered dates of its own; m_editBegin and m_editEnd belong
    // to an edit.
    if (wasEdit)
        setStayDates(m_editBegin, m_editEnd);
    ComboBox2->setFocus();
}

// --- rooms and contracts

void Tmobile::FillRoomList(const QString &useFlag)
{
    roomNameLabel->clear();
    fillPlaceBox(ComboBox2, Database1, QStringLiteral("accessory_no"), useFlag);
    // The data of an item holds the room's name, so the name of the first room needs no query of
    // its own.
    if (ComboBox2->count() > 0)
        roomNameLabel->setText(ComboBox2->itemData(0).toString());
}

// An unknown room gives an empty name. A failed read is thrown on, and the callers catch it so
// that their remaining work still gets done.
QString Tmobile::RoomName(const QString &roomNo) const
{
    const QVariant v = Database1.scalar(QStringLiteral("SELECT accessory_name FROM accessory WHERE accessory_no = :room"),
                                        {{QStringLiteral(":room"), roomNo}});
    return v.isNull() ? QString() : v.toString();
}

void Tmobile::Button22Click() { FillRoomList(roomFilter()); }

void Tmobile::ComboBox2Click()
{
    const QString room = ComboBox2->currentText().trimmed();
    try {
        roomNameLabel->setText(RoomName(room));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    ListRoomBills(room);
}

void Tmobile::clearCustomerBoxes() { clearPartyBoxes(); }

void Tmobile::Button23Click()
{
    const QString room = ComboBox2->currentText().trimmed();
    QVariantMap contract;
    try {
        // Read before anything is changed: if the read fails, the window is still browsing the
        // bill it showed.
        contract = DocumentStore::activeContract(Database1, room, Clock::today());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }

    DocMode = kAdd;
    SetMode();
    salesBox->setEditText(QString());
    UnlockHeaderBoxes();
    SetButtons(1);
    for (QLineEdit *b : {numberBox, dateBox, refBox, dueDateBox})
        b->clear();
    DBEdit6->setText(QStringLiteral("0"));
    Edit19->setText(QStringLiteral("0"));

    // A new bill starts from nothing of the bill shown before.
    m_header = DocumentStore::BillHeader{};
    m_header.accessoryNo = room;
    const auto c = [&contract](const char *column) { return contract.value(QLatin1String(column)).toString(); };
    // A room without a contract leaves the map empty, and the missing values then read as 0 or as
    // empty text. The bill is opened all the same, without a contract number or a room price.
    m_header.bookId = contract.value(QStringLiteral("book_id")).toLongLong();
    m_header.accessoryPrice = contract.value(QStringLiteral("room_price")).toDouble();
    m_fgBook = c("fg_book");
    m_roomTax = contract.value(QStringLiteral("room_tax")).toDouble();
    showContractParty(contract);
    contractNoLabel->setText(contract.isEmpty() ? QString() : c("book_id"));
    roomPriceLabel->setText(contract.isEmpty() ? QString() : editText(m_header.accessoryPrice));
    m_header.timeBegin = c("book_beg");
    m_header.timeEnd = c("book_end");
    startPicker->setEnabled(true);
    endPicker->setEnabled(true);

    m_header.fgTime = QStringLiteral("1");
    m_header.fgEnd = QStringLiteral("1");
    remarkBox->clear();
    showPayMark(m_header.fgEnd);

    // The new bill lives under a temporary number, which is in m_header.invNo as well as in the
    // box. ComputeTotals finds the lines through m_header.invNo; the number for the stored bill is
    // taken in SaveHeader.
    const QString temp = TempDocumentNumber();
    m_header.invDate = ThaiDateText(Clock::today());
    numberBox->setText(temp);
    dateBox->setText(m_header.invDate);
    salesBox->setEditText(App.WorkSaleName);

    openLines(temp);
    m_header.custDisc = 0;
    m_header.taxRate = m_kind == 2 ? 7 : 0;
    // Amounts on screen and in m_totals are both emptied, so that nothing of the previous bill's
    // sums reaches this one.
    clearAmounts();
    m_totals = DocumentTotals{};

    dateBox->setReadOnly(false);
    numberBox->setReadOnly(true);
    m_header.invNo = temp;
    m_header.invType = QString::number(m_kind);
    m_header.fgOk = 0;
    m_header.timer = m_settings.text(QStringLiteral("TIMMER"));
    SpeedButton10->setEnabled(false);
    ComboBox2->setFocus();
}

bool Tmobile::CheckRoomContract(const QString &roomNo)
{
    QVariantMap contract;
    try {
        contract = DocumentStore::activeContract(Database1, roomNo, Clock::today());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    if (contract.isEmpty()) {
        contractNoLabel->setText(QString::number(m_header.bookId));
        prompts().info(QStringLiteral("ห้องพักนี้ ยังไม่ได้ทำสัญญา..."));
        ComboBox2->setFocus();
        // Without this, Button18Click could put the contract of a room checked earlier on the
        // bill.
        m_checkedContract.clear();
        return false;
    }
    // Kept for Button18Click, which takes this contract as the bill's customer and dates without
    // reading it again.
    m_checkedContract = contract;
    const auto c = [&contract](const char *column) { return contract.value(QLatin1String(column)).toString(); };
    // Only a new bill takes the room's contract; a stored bill keeps its own.
    if (DocMode == kAdd) {
        m_header.bookId = contract.value(QStringLiteral("book_id")).toLongLong();
        m_header.accessoryPrice = contract.value(QStringLiteral("room_price")).toDouble();
        m_fgBook = c("fg_book");
        contractNoLabel->setText(c("book_id"));
        roomPriceLabel->setText(editText(m_header.accessoryPrice));
    }
    // The short date of a Thai desktop: day/month/Buddhist year.
    const auto shortDate = [&](const char *column) { return IsoDateThaiText(c(column)); };
    detailsMemo->clear();
    detailsMemo->setPlainText(QStringLiteral("ห้องพักนี้ถูกจอง ") + QStringLiteral(" ใบจองเลขที่ = ") + c("book_id") + QLatin1Char('\n')
                              + QStringLiteral("โดย รหัสลูกค้า : ") + c("mem_no") + QStringLiteral("  ชื่อลูกค้า : ") + c("mem_name")
                              + QStringLiteral("    ตั้งแต่วันที่ ") + shortDate("book_beg") + QStringLiteral(" ถึงวันที่ ")
                              + shortDate("book_end") + QStringLiteral("\n\n\n") + QStringLiteral("หมายเหตุ   ") + c("book_rem"));
    showPage(TabSheet3);
    return true;
}

// The tenant of a contract as the bill's customer, with the particulars of
// the tenant's customer row, the contract's term and period.
void Tmobile::showContractParty(const QVariantMap &contract)
{
    const auto c = [&contract](const char *column) { return contract.value(QLatin1String(column)).toString(); };
    setStoredText(custCodeBox, c("mem_no"));
    custNameBox->setText(c("mem_name"));
    add1Box->setText(c("mem_add1"));
    add2Box->setText(c("mem_add2"));
    provinceBox->setText(c("mem_add4"));
    zipBox->setText(c("mem_zip"));
    telBox->setText(c("mem_tel"));
    faxBox->setText(c("mem_fax"));
    ComboBox1->setEditText(c("mem_cre"));
    setStayDates(isoDate(c("book_beg")), isoDate(c("book_end")));
    MobileCustNo = c("mem_no");
    MobileCustName = c("mem_name");
    // Emptied before the tenant is read, so a failed read or an empty contract cannot leave the
    // previous customer's card, birth date and rate behind. SaveHeader copies these fields into
    // the bill.
    MobileCustCard.clear();
    MobileCustBirth.clear();
    MobileCustCom = 0;
    if (contract.isEmpty())
        return;
    try {
        const QVariantMap tenant = ContractStore::customer(Database1, MobileCustNo);
        MobileCustCard = tenant.value(QStringLiteral("cust_card")).toString();
        MobileCustBirth = tenant.value(QStringLiteral("cust_birth")).toString();
        MobileCustCom = tenant.value(QStringLiteral("cust_com")).toDouble();
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

void Tmobile::takeContractIntoHeader(const QVariantMap &contract)
{
    showContractParty(contract);
    DBEdit6->setText(QStringLiteral("0"));
    setStoredText(refBox, contract.value(QStringLiteral("book_id")).toString());
    // Comes last, once the contract's credit term is in ComboBox1.
    UpdateDueDate();
}

void Tmobile::Button18Click()
{
    showMainPage();
    // While browsing, the button just returns to the main page, so a contract looked at there
    // cannot overwrite the boxes of a stored bill.
    if ((DocMode == kAdd || DocMode == kEdit) && !m_checkedContract.isEmpty())
        takeContractIntoHeader(m_checkedContract);
}

void Tmobile::Button28Click()
{
    showMainPage();
    if (DocMode == kAdd || DocMode == kEdit) {
        clearCustomerBoxes();
        DBEdit6->setText(QStringLiteral("0"));
        ComboBox1->setEditText(CashTerm());
    }
}

void Tmobile::startPickerExit()
{
    // The end date follows the start: leaving the start picker on 5 March puts 5 March in the end
    // picker too. During an entry the change is flagged as made by code; while browsing the flag
    // stays down and the new end date is remembered.
    m_settingDates = DocMode != kNormal;
    endPicker->setDate(startPicker->date());
    m_settingDates = false;
    if (DocMode == kNormal)
        m_endRemembered = endPicker->date();
    endPicker->setFocus();
}

void Tmobile::endPickerExit()
{
    // Leaving the end date during an entry brings up the room's contract; while browsing, nothing
    // is checked.
    if (DocMode == kAdd || DocMode == kEdit)
        CheckRoomContract(ComboBox2->currentText().trimmed());
}

// --- the header save

void Tmobile::UpdateDueDate() { updateDueDate(m_header); }

void Tmobile::ComboBox1Click()
{
    if ((DocMode == kAdd || DocMode == kEdit) && !custCodeBox->text().isEmpty()) {
        UpdateDueDate();
        // A cash term gives "0" and a credit term "1", the value a new bill starts with. Without a
        // customer code the flag and the due date stay as they are.
        m_header.fgEnd = IsCashTerm(ComboBox1->currentText()) ? QStringLiteral("0") : QStringLiteral("1");
        // Tells SaveHeader to derive the paid state of a stored bill from the term, because the
        // user has now picked one.
        m_paidFlagChosen = true;
        showPayMark(m_header.fgEnd);
    }
    dueDateBox->setFocus();
}

void Tmobile::dateBoxExit() { takeDateBox(m_header, DocMode == kAdd || DocMode == kEdit); }

void Tmobile::salesChosen()
{
    m_header.saleName = salesBox->currentText();
    try {
        m_header.saleNo = SaleNoByName(m_header.saleName);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

QString Tmobile::SaleNoByName(const QString &name) const { return DocumentStore::saleNoByName(Database1, name); }

void Tmobile::Button88Click()
{
    // For a new bill this refreshes the contract number and room price in m_header from today's
    // contract just before they are saved. The save goes on whatever the check answers.
    CheckRoomContract(ComboBox2->currentText().trimmed());
    SaveHeader();
}

// The order is checks, number, amounts, totals, then a filled copy of the header and the write. A
// return before HeaderSaved succeeds leaves DocMode alone, so the entry stays open with the boxes
// as typed.
void Tmobile::SaveHeader()
{
    const QString room = ComboBox2->currentText().trimmed();
    if (!HeaderChecksPass(dateBox->text(), ComboBox1->currentText(), salesBox->currentText(), custCodeBox->text(),
                          [this] { showMainPage(); }, ComboBox1))
        return;

    // Remembered once, so that the choice of number, collection state and save routine all rest on
    // the same answer.
    const bool adding = DocMode == kAdd;
    if (adding) {
        TakeNewNumber();
        // Only the box gets the new number. m_header.invNo keeps the temporary one, under which
        // ComputeTotals still has to find the lines.
        numberBox->setText(m_newNumber);
    } else {
        m_numberValid = true;
    }
    for (QLineEdit *box : {DBEdit6, Edit19}) {
        if (!IsAmountText(box->text())) {
            box->setFocus();
            return;
        }
    }
    ComputeTotals();
    if (!m_numberValid) {
        prompts().info(kSaveRefused);
        return;
    }

    // The save fills a copy, so the totals and customer particulars of a refused save do not end
    // up in m_header.
    DocumentStore::BillHeader h = m_header;
    h.accessoryNo = room;
    if (!readHeaderBoxes(h, Database1))
        return;
    // These three have no box on the page; they come from the contract's tenant or from the
    // customer pick.
    h.custCard = MobileCustCard;
    h.custBirth = MobileCustBirth;
    h.custCom = MobileCustCom;
    // A stored bill under the term it was billed with keeps its collection
    // state (settled by its save, against what is stored); a new term starts
    // it again.
    if (adding)
        h.fgOk = IsCashTerm(ComboBox1->currentText()) ? 1 : 0;
    h.earn = Edit19->text().trimmed().toDouble();
    h.setTotals(m_totals);
    h.fgBill = 0;
    // The pickers decide the stay dates, replacing the contract's own term that Button23Click put
    // in the header.
    h.timeBegin = startPicker->date().toString(Qt::ISODate);
    h.timeEnd = endPicker->date().toString(Qt::ISODate);
    h.rem = remarkBox->toPlainText();
    takeDateBox(m_header, true);
    takeBillDates(h);

    // What follows the save goes by number, not by m_newNumber, since the save takes its number
    // from the counter itself.
    QString number = h.invNo;
    // The typed first number is passed on only when TakeNewNumber found that this is the first
    // one; otherwise the text is empty. Both lambdas just describe a write, and HeaderSaved gets
    // them together with adding to choose between them.
    const auto saveNew = [&] {
        return DocumentStore::saveNewBill(Database1, m_kind, DocumentNumbers::headOf(m_kind, m_prefixes), h,
                                          m_firstNumberFlag ? m_firstNumberText : QString());
    };
    const auto saveStored = [&] {
        return DocumentStore::saveBill(Database1, h.invNo, h, m_kind, m_typeVat,
                                       m_paidFlagChosen ? DocumentStore::PaidFlag::FromTerm : DocumentStore::PaidFlag::Kept);
    };
    if (!HeaderSaved(adding, saveNew, saveStored, kSaveLocked, number))
        return;

    SetButtons(5);
    // Comes after SetButtons, whose print states would otherwise have the last word on this
    // button.
    if (m_kind == 2)
        SpeedButton10->setEnabled(true);
    leaveEntry();
    numberBox->setFocus();
    m_currentDocNo = number;
    setQuietText(ComboBox2, room);
    ListRoomBillsAt(number);
    // The bill is already stored at this point, so a failed read of the name is shown and undoes
    // nothing.
    try {
        roomNameLabel->setText(RoomName(room));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

// Asked before the save's transaction, since it may show the first-number
// box; the save itself takes the number from the counter it reads.
void Tmobile::TakeNewNumber()
{
    // The parts are kept for later steps of the same save: m_numberValid can still stop it, and
    // the first-number text and flag go to saveNewBill.
    const DocumentNumbers::NewNumber n = DocumentNumbers::takeNewNumber(Database1, m_kind, m_prefixes);
    m_lastCounterText = n.lastCounterText;
    m_firstNumberText = n.firstNumberText;
    m_firstNumberFlag = n.firstNumber;
    m_newNumber = n.number;
    m_numberValid = n.valid;
}

void Tmobile::ComputeTotals()
{
    const bool entering = DocMode == kAdd || DocMode == kEdit;
    // During an entry the typed discount and deposit count; while browsing, the stored ones do.
    // With 50 typed over a stored 20, the totals use 50 until the entry is left.
    const double discount = entering ? DBEdit6->text().trimmed().toDouble() : m_header.custDisc;
    const double deposit = entering ? Edit19->text().trimmed().toDouble() : m_header.earn;
    try {
        m_totals = DocumentTotals::compute(DocumentStore::totalsLines(Database1, m_header.invNo), m_kind, m_typeVat, discount, deposit);
    } catch (const DbError &e) {
        prompts().error(e.message());
        // A failed read leaves m_totals and the amounts on screen as they were.
        return;
    }
    showBillAmounts(*this);
    Edit22->setText(PlainDecimalText(m_totals.sumTotal));
}

// --- the delete

void Tmobile::deleteBillClick() { DeleteDocument(); }

void Tmobile::DeleteDocument()
{
    if (billCount() == 0 || !m_hasDoc) {
        prompts().info(QStringLiteral("ไม่มีรายการให้ลบ..."));
        return;
    }
    if (!mayChangeDocsOrAsk(QPoint(170, 298)))
        return;
    // Number and room are copied out of m_header, because the reload after the delete can replace
    // it with another bill.
    const QString number = m_header.invNo;
    if (!DeleteConfirmed(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? "),
                         [&] { return DocumentStore::lineCount(Database1, number); }))
        return;
    const QString room = m_header.accessoryNo;
    if (!DeleteDone([&] { return DocumentStore::deleteBill(Database1, number, m_prefixes); }))
        return;
    SetButtons(4);
    FillRoomList(roomFilter());
    // The refill above can change the room box, so the deleted bill's room is set again before its
    // remaining bills are listed.
    setQuietText(ComboBox2, room);
    ListRoomBills(room);
}

// --- the customer pick

void Tmobile::Button10Click()
{
    salesBox->setFocus();
    TRef_Cust_Sql::pickFor(this);
}

void Tmobile::receiveCustomer(const PartnerRecord &p)
{
    // The same fields that showContractParty fills, so the save does not need to know whether the
    // customer came from a contract or from the pick.
    MobileCustNo = p.code;
    MobileCustName = p.name;
    MobileCustBirth = p.birth;
    MobileCustCard = p.card;
    MobileCustCom = p.commission;
    showParty(p);
    ComboBox1->setEditText(p.credit);
    // The picked partner brings a discount of its own, whereas a customer taken from a contract
    // starts with 0.
    DBEdit6->setText(editText(p.discount));
}

// --- keys

QWidget *Tmobile::nextInChain(QObject *from) const
{
    const bool entering = DocMode == kAdd || DocMode == kEdit;
    // The shared header chain is asked first, so the steps below cover just the boxes it does not
    // answer for.
    if (QWidget *next = nextHeaderBox(from))
        return next;
    if (from == custCodeBox)
        return custNameBox;
    if (from == startPicker)
        return endPicker;
    // During an entry the amounts lead to the save button; otherwise Enter returns to the discount
    // box. The cast is needed because a button and a line edit have no common pointer type in a
    // conditional expression.
    if (from == DBEdit6 || from == Edit19)
        return entering ? static_cast<QWidget *>(Button88) : DBEdit6;
    if (from == endPicker && DocMode == kAdd)
        return Button23;
    return nullptr;
}

// Events pass through in a fixed order: line keys, header keys, then Enter for the room box, the
// search list and the focus chain. The first one that takes the event ends it, so a new key must
// be placed with those before it in mind.
bool Tmobile::eventFilter(QObject *watched, QEvent *event)
{
    QObject *box = headerBoxOf(watched);
    // Keys typed in an editable combo box or a date picker arrive at its inner line edit, so they
    // are traced back to the control the handlers know.
    if (watched == ComboBox2->lineEdit())
        box = ComboBox2;
    else if (auto *w = qobject_cast<QWidget *>(watched); w && (w->parentWidget() == startPicker || w->parentWidget() == endPicker))
        box = w->parentWidget();

    if (lineEvent(watched, event))
        return true;
    if (headerEvent(box, event, DocMode == kNormal,
                    {[this] { ComboBox1Click(); }, [this] { salesChosen(); }, [this] { dateBoxExit(); }}))
        return true;
    if (isEnterKey(event)) {
        if (box == ComboBox2) {
            ComboBox2Click();
            return true;
        }
        if (search->listEnter(box))
            return true;
        // A null answer means the chain has no next box, and Enter then goes on to the base class.
        if (QWidget *next = nextInChain(box)) {
            next->setFocus();
            return true;
        }
        return ChildWindow::eventFilter(watched, event);
    }
    // Focus changes are acted on but not taken: the event still goes to the base class, so the
    // control can finish its own handling.
    if (event->type() == QEvent::FocusOut) {
        // box alone is not enough, as it also names the picker for events of its inner widgets.
        // Asking for watched too makes the exit run when the picker itself loses the focus.
        if (box == startPicker && watched == startPicker)
            startPickerExit();
        else if (box == endPicker && watched == endPicker)
            endPickerExit();
    }
    return ChildWindow::eventFilter(watched, event);
}
