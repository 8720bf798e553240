/*
 * Runs the work bill window, from browsing the bills of a device to adding, editing, closing,
 * reopening and deleting them. FormActivate sets the window up for the session's kind and entry
 * mode, and DocMode then says whether the user is browsing (kNormal), adding or editing. The save
 * button and the account close both go through SaveHeader, which checks the entry, works the
 * totals out from the stored lines and hands a copy of the header to WorkStore. After a change the
 * device list and the bill list are read again, because the shown header and lines belong to the
 * last listing. Keys pass through eventFilter, which turns Enter into a handler call or a move to
 * the next box.
 */
#include "documents/twork.h"

#include "common/app_state.h"
#include "common/cash_drawer.h"
#include "common/credit_terms.h"
#include "common/kelufunc.h"
#include "documents/document_delete.h"
#include "documents/header_save.h"
#include "documents/kind_captions.h"
#include "documents/tmobile_parts.h"
#include "documents/work_store.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"
#include "platform/thai_date_edit.h"
#include "platform/wait_cursor.h"
#include "registers/navigator.h"
#include "registers/tref_cust_sql.h"

#include <QKeyEvent>

using namespace MobileParts;

namespace {

const QString kWorkSaveLocked = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ..");
const QString kLocked = QStringLiteral("ไม่สามารถดำเนินการในขณะนี้ได้ อาจมี USER อื่นกำลัง Lock ข้อมูลอยู่ กรุณาลองใหม่...");
const QString kInUse = QStringLiteral("มีการใช้งานอยู่ ไม่สามารถทำรายการได้...");

// The stored form of a work bill's start and end.
QString dateTimeText(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

} // namespace

// --- creation, activation, close

void Twork::FormCreate() { hidePages(this); }

// The order matters: the entry mode is tested after takeSessionDocument, TIMMER is looked up after
// readDocumentSettings, and the device list is filled before its current text is used to list
// bills.
void Twork::FormActivate()
{
    WaitCursor wait;
    startOnMainPage(this);
    takeSessionDocument();
    const bool newBills = m_entryMode == QLatin1String("1");
    closeSupervisorPanel();
    LockHeaderBoxes();

    SetMode(kNormal);

    readDocumentSettings(Database1);
    Label63->setText(QStringLiteral("เลข") + App.AccessoryName);

    // Any value other than "0" gives the timing caption and page, while SaveHeader stamps the
    // times at the save only when the setting is exactly "1".
    const bool timed = m_settings.text(QStringLiteral("TIMMER")) != QLatin1String("0");
    Button88->setText(timed ? QStringLiteral("บัน&ทึก/เริ่มจับเวลา") : QStringLiteral("บัน&ทึก"));
    PageControl2->setCurrentWidget(timed ? timingPage : brandPage);

    takeVatKind();
    // The kind is held within 1 to 8 here, so kind 0 takes the head of kind 1 and kind 9 that of
    // kind 8.
    m_head = DocumentNumbers::headOf(qBound(1, m_kind, 8), m_prefixes);

    App.WorkIsOpen = true;
    showBrandPicture(brandPicture);

    showKindCaptions();
    DBNavigator1->setVisible(!newBills);
    Button13->setEnabled(reopenOffered());
    SpeedButton3->setVisible(App.UserLevel >= 1 && App.UserLevel <= 3);
    InitButtons();
    grandTotalPanel->show();
    ComboBox1->setEditText(QStringLiteral("    "));

    fillSalesBox();
    FillDeviceList(newBills ? QStringLiteral("1") : QStringLiteral(" "));
    const QString device = ComboBox2->currentText().trimmed();
    ListDeviceBills(device, m_entryMode);
    // A failed lookup of the device name is only reported; the window still opens with its lists.
    try {
        Label48->setText(DeviceName(device));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }

    showLoadedPages();
    ComboBox2->setFocus();
}

void Twork::FormClose()
{
    App.WorkIsOpen = false;
    // Clearing a query model also releases its result, so a closed window holds none; the models
    // themselves stay for the next activation.
    for (QSqlQueryModel *m : {m_billList, Table4, custList})
        m->clear();
    search->model->clear();
}

void Twork::SpeedButton2Click() { closeWindow(); }

void Twork::showKindCaptions()
{
    // Its delivery note or invoice command, by kind.
    static const char *const kDelivery[] = {"ใบส่งของ", "ใบส่งสินค้า/กำกับ", "ใบสั่งซื้อ", "ใบสั่งซื้อ",
                                            "ใบสั่งซื้อ", "ใบสั่งซื้อ", "ใบเสนอราคา", "ใบเสนอราคา"};
    // The clamp also keeps the index into the eight delivery captions valid: k - 1 runs from 0 to
    // 7.
    const int k = qBound(1, m_kind, 8);
    const KindCaptions &c = kindCaptions(k);
    setWindowTitle(QString::fromUtf8(c.title));
    showKindLabels(c.code, c.name, k);
    showPrintCaptions(kDelivery[k - 1], c.receipt, c.set);
    refLabel->setText(QString::fromUtf8(c.ref));
    showDiscountTotal(k % 2 == 1);
    // Which print buttons the kind has; browsing shows them for existing bills only.
    m_printShown[0] = k != 4;
    // With the line above, kinds 1 to 3 have all three print buttons, kind 4 has none, and kinds 5
    // to 8 have only the first.
    m_printShown[1] = m_printShown[2] = k <= 3;
    // Visible does not mean usable: kinds 2 and 4 show the add button in other entry modes too,
    // but InitButtons and SetButtons enable it only in mode "1".
    SpeedButton1->setVisible(m_entryMode == QLatin1String("1") || k == 2 || k == 4);
    showTaxTotal(k <= 4);
}

void Twork::fillSalesBox() { MobileParts::fillSalesBox(salesBox, Database1); }

QString Twork::deviceFilter() const
{
    return m_entryMode == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral(" ");
}

// --- modes and buttons

void Twork::SetButtons(int state)
{
    // State 1 is passed when an add or an edit starts, 5 after a save, and 4 after a cancel, a
    // reopen or a delete. The answer tells whether the state is one of entry, and the buttons
    // below follow it.
    const bool entry = setCommandStates(state);
    Button10->setEnabled(entry);
    for (QPushButton *b : {SpeedButton3, Button12})
        b->setEnabled(!entry);
    SpeedButton1->setEnabled(!entry && m_entryMode == QLatin1String("1"));
    // A reopen in the middle of an entry would leave it on a stale header.
    Button13->setEnabled(!entry && reopenOffered());
    // Only hidden here; leaveEntry shows the line commands again, so a way out of an entry has to
    // go through it.
    if (entry)
        lineCommands->hide();
    setPrintStates(m_kind);
}

void Twork::InitButtons()
{
    // The opening state is set directly, without SetButtons: moving, editing and deleting are on,
    // saving and cancelling are off until an entry starts.
    m_buttonState = 0;
    for (QPushButton *b : {SpeedButton2, SpeedButton5, SpeedButton3, SpeedButton4})
        b->setEnabled(true);
    SpeedButton1->setEnabled(m_entryMode == QLatin1String("1"));
    setPrintStates(m_kind);
    for (QPushButton *b : {SpeedButton6, Button88, Button10})
        b->setEnabled(false);
}

// Changes the mode that the handlers test, along with its colours: blue for adding, green for
// editing, yellow for browsing. It does not touch the buttons or the header boxes, so callers pair
// it with SetButtons and the lock or unlock call.
void Twork::SetMode(const QString &mode)
{
    DocMode = mode;
    paint(Shape2, mode == kAdd ? QColor(Qt::blue) : mode == kEdit ? QColor(Qt::green) : QColor(Qt::yellow));
    paint(ComboBox2, mode == kAdd ? QColor(Qt::white) : QColor(Qt::yellow));
    // An edited bill keeps its own device.
    if (mode != kEdit && ComboBox2->count() > 0) {
        // Going back to the first device is not a choice by the user, so the box's signals are
        // held; callers list the bills themselves when they need them.
        const QSignalBlocker quiet(ComboBox2);
        ComboBox2->setCurrentIndex(0);
    }
}

void Twork::LockHeaderBoxes() { lockHeaderBoxes(); }

void Twork::UnlockHeaderBoxes() { unlockHeaderBoxes(); }

void Twork::SpeedButton1Click()
{
    SetMode(kAdd);
    salesBox->setEditText(QString());
    clearPartyBoxes();
    for (QLineEdit *b : {numberBox, dateBox, refBox, dueDateBox})
        b->clear();
    ComboBox1->setEditText(QString());
    DBEdit6->setText(QStringLiteral("0"));
    UnlockHeaderBoxes();
    SetButtons(1);

    // A new bill carries nothing of the bill shown before.
    m_header = DocumentStore::BillHeader{};
    m_customer = PartnerRecord{};
    const QString now = dateTimeText(Clock::now());
    m_header.timeBegin = now;
    m_header.timeEnd = now;
    m_header.fgTime = QStringLiteral("1");
    minutesUsedBox->clear();
    minutesLeftBox->clear();
    Table4->clear();

    // The lines of a bill being entered are kept under this temporary number, which openLines and
    // ComputeTotals use through the header. A real number is asked for only in SaveHeader, so an
    // entry abandoned before that takes none.
    const QString temp = TempDocumentNumber();
    numberBox->setText(temp);
    m_header.invNo = temp;

    FillDeviceList(QStringLiteral("0"));

    m_totals = DocumentTotals{};
    // Even kinds start at a rate of 7 and odd kinds at 0, so kind 2 gets 7 and kind 3 gets 0.
    m_header.taxRate = m_kind % 2 == 0 ? 7 : 0;
    m_header.invDate = ThaiDateText(Clock::today());
    dateBox->setText(m_header.invDate);
    salesBox->setEditText(App.WorkSaleName);
    openLines(temp);
    clearAmounts();
    dateBox->setReadOnly(false);
    numberBox->setReadOnly(true);

    m_header.invType = QString::number(m_kind);
    m_header.fgOk = 0;
    m_header.timer = m_settings.text(QStringLiteral("TIMMER"));
    SpeedButton10->setEnabled(false);
    ComboBox2->setFocus();
}

void Twork::SpeedButton4Click()
{
    if (!m_hasDoc) {
        prompts().info(QStringLiteral("ไม่มีรายการให้แก้ไข..."));
        return;
    }
    // Asked before the mode or any box changes, so a refusal leaves the window browsing.
    if (!mayChangeDocsOrAsk(QPoint(170, 298)))
        return;
    SetButtons(1);
    SetMode(kEdit);
    UnlockHeaderBoxes();
    // SetMode leaves the device box alone for an edit, so the bill's own device is put in here,
    // without setting off the box's handlers.
    setQuietText(ComboBox2, m_header.accessoryNo);
    dateBox->setReadOnly(false);
    numberBox->setReadOnly(true);
    ComboBox2->setFocus();
}

// Back to browsing after a save or an abandoned entry.
void Twork::leaveEntry()
{
    // Restores the boxes and the page only; DocMode and the button state are left to the callers.
    LockHeaderBoxes();
    ComboBox2->setEnabled(true);
    Button10->setEnabled(false);
    lineCommands->show();
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    showMainPage();
}

void Twork::SpeedButton6Click()
{
    // Copied before the lists are refilled. The number comes from m_currentDocNo and not from
    // m_header, whose number an add has replaced with the temporary one.
    const QString shownDevice = m_shownDevice;
    const QString shownNumber = m_hasDoc ? m_currentDocNo : QString();
    leaveEntry();
    SetMode(kNormal);
    SetButtons(4);
    if (m_kind == 2)
        SpeedButton10->setEnabled(true);
    FillDeviceList(deviceFilter());
    minutesUsedBox->clear();
    minutesLeftBox->clear();
    // The bill shown before the entry, as it is stored.
    if (!shownNumber.isEmpty()) {
        setQuietText(ComboBox2, shownDevice);
        ListDeviceBills(shownDevice, m_entryMode);
        moveToNumber(shownNumber);
    } else {
        ListDeviceBills(ComboBox2->currentText().trimmed(), m_entryMode);
    }
    // Overrides what SetButtons(4) left: with no bill listed there is nothing to edit.
    SpeedButton4->setEnabled(billCount() > 0);
    custCodeBox->setFocus();
}

// --- the header save

void Twork::UpdateDueDate() { updateDueDate(m_header); }

void Twork::ComboBox1Click()
{
    if ((DocMode == kAdd || DocMode == kEdit) && !custCodeBox->text().isEmpty())
        UpdateDueDate();
    dueDateBox->setFocus();
}

// Enter works the due date out whether or not a customer is entered yet.
void Twork::ComboBox1KeyPress()
{
    if (DocMode == kAdd || DocMode == kEdit)
        UpdateDueDate();
    dueDateBox->setFocus();
}

void Twork::dateBoxExit() { takeDateBox(m_header, DocMode == kAdd || DocMode == kEdit); }

void Twork::salesChosen()
{
    m_header.saleName = salesBox->currentText();
}

// SaveHeader only tells 0, the account close, from other values, so 1 and 2 take the same path
// there.
void Twork::Button88Click() { SaveHeader(m_entryMode == QLatin1String("0") ? 2 : 1); }

void Twork::Button12Click() { SaveHeader(0); }

// Saves a new bill, an edited one, or the close of the shown bill's account (how is 0). The mode
// changes only after HeaderSaved has answered true, so a refused save leaves the entry open for
// another try.
void Twork::SaveHeader(int how)
{
    const bool closing = how == 0;
    if (closing) {
        // An account is closed only from browsing, on a shown bill, so that half-entered changes
        // never go out with the close.
        if (!m_hasDoc || DocMode != kNormal)
            return;
        if (!prompts().question(QStringLiteral("ยืนยันการปิดบัญชี ?...")))
            return;
    }
    const bool adding = DocMode == kAdd;
    // An edit and an account close keep the bill's own device.
    const QString device = adding ? ComboBox2->currentText().trimmed() : m_header.accessoryNo;
    if (!headerChecksPass([this] { showMainPage(); }))
        return;
    if (adding && device.isEmpty()) {
        prompts().info(QStringLiteral("กรุณาเลือกอุปกรณ์ที่ว่าง..."));
        ComboBox2->setFocus();
        return;
    }

    // The number is taken after the checks above, so a bill they refuse does not ask for one.
    DocumentNumbers::NewNumber number;
    if (adding) {
        number = DocumentNumbers::takeNewNumber(Database1, m_kind, m_prefixes);
        if (!number.valid) {
            prompts().info(kSaveRefused);
            return;
        }
        numberBox->setText(number.number);
    }
    // For a new bill the lines are still read under the temporary number in m_header, although the
    // number box already shows the real one.
    ComputeTotals();

    // Totals, flags and cash go into a copy, so a failed save does not leave them in the shown
    // header.
    DocumentStore::BillHeader h = m_header;
    h.accessoryNo = device;
    if (!readHeaderBoxes(h, Database1))
        return;
    h.custCard = m_customer.card;
    h.custBirth = m_customer.birth;
    // A changed bill's collection state is settled by its save, against
    // what is stored (it holds while the bill stays cash, or on credit).
    if (adding)
        h.fgOk = IsCashTerm(ComboBox1->currentText()) ? 1 : 0;
    h.setTotals(m_totals);
    h.fgBill = 0;
    // Replaces the times set when the entry began, so typing is not counted: a bill started at
    // 10:00 and saved at 10:05 begins at 10:05.
    if (adding && m_settings.text(QStringLiteral("TIMMER")) == QLatin1String("1")) {
        const QString now = dateTimeText(Clock::now());
        h.timeBegin = now;
        h.timeEnd = now;
    }
    // Cash taken on the cash page counts only for the bill it was entered on. Otherwise a new bill
    // gets 0 and a stored one keeps its cash, and the pending sum waits for its own bill.
    const bool writeCash = m_cashPending && m_cashBill == m_header.invNo;
    h.cash = writeCash ? m_cash : adding ? 0 : m_header.cash;
    takeDateBox(m_header, DocMode != kNormal);
    takeBillDates(h);

    QString saved = h.invNo;
    const auto saveNew = [&] {
        return WorkStore::saveNewBill(Database1, m_kind, DocumentNumbers::headOf(m_kind, m_prefixes), h,
                                      number.firstNumber ? number.firstNumberText : QString());
    };
    // Only the stored save is told whether to write the cash; a new bill simply carries it in its
    // header.
    const auto saveStored = [&] { return WorkStore::saveBill(Database1, m_kind, h.invNo, h, closing, writeCash, m_typeVat); };
    if (!HeaderSaved(adding, saveNew, saveStored, kWorkSaveLocked, saved))
        return;
    // Dropped only once the save has succeeded, so a repeated try still carries the cash.
    if (writeCash)
        m_cashPending = false;

    m_currentDocNo = saved;
    // Set before the automatic print below, which follows only an account close in entry mode "1".
    App.PrintDocNo = saved;
    if (closing && m_entryMode == QLatin1String("1"))
        PrintOnSave(m_settings.text(QStringLiteral("POS_PRINT")));
    SetButtons(5);
    if (m_kind == 2)
        SpeedButton10->setEnabled(true);
    leaveEntry();
    if (closing) {
        minutesUsedBox->clear();
        minutesLeftBox->clear();
    }
    FillDeviceList(deviceFilter());
    // Comes after the refill, so the first device that SetMode selects is one from the fresh list;
    // the close branch below relies on that.
    SetMode(kNormal);
    // A saved bill stays in view; after an account close the window goes on
    // with the device the refilled list offers first.
    if (closing) {
        ListDeviceBills(ComboBox2->currentText(), m_entryMode);
    } else {
        // SetMode has just moved the box to the first device, so the saved bill's own device is
        // put back before its bills are listed.
        setQuietText(ComboBox2, device);
        ListDeviceBills(device, m_entryMode);
        moveToNumber(saved);
    }
    try {
        Label48->setText(DeviceName(ComboBox2->currentText()));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

void Twork::ComputeTotals()
{
    // While entering, the discount is what stands in the box, and an empty box counts as 0; an
    // account close uses the one in the header.
    const double discount = DocMode == kAdd || DocMode == kEdit ? DBEdit6->text().trimmed().toDouble() : m_header.custDisc;
    try {
        m_totals = DocumentTotals::compute(DocumentStore::totalsLines(Database1, m_header.invNo, WorkStore::lineTable(m_kind)), m_kind,
                                           m_typeVat, discount, 0);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    showBillAmounts(*this);
}

// --- reopen and delete

bool Twork::reopenOffered() const
{
    // Offered to user levels 1 to 3 outside entry mode "1"; both InitButtons' caller and
    // SetButtons ask here, so the rule stays in one place.
    return m_entryMode != QLatin1String("1") && App.UserLevel >= 1 && App.UserLevel <= 3;
}

void Twork::Button13Click()
{
    if (DocMode != kNormal)
        return;
    if (!m_hasDoc) {
        prompts().info(QStringLiteral("ไม่มีรายการให้ปรับสถานะ..."));
        return;
    }
    if (!mayChangeDocsOrAsk(QPoint(170, 298)))
        return;
    showPage(statusPage);
    // This flag is as old as the last listing. The store decides again when it reopens the bill
    // and may still answer InUse, which gives the same message.
    if (m_header.fgClear != QLatin1String("0")) {
        prompts().info(kInUse);
        return;
    }
    if (!prompts().question(QStringLiteral("ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ")))
        return;
    // Kept aside because the refills below work on the shown header, and the bill has to be found
    // again afterwards.
    const QString number = m_header.invNo;
    const QString device = m_header.accessoryNo;
    WorkStore::Reopen outcome;
    try {
        outcome = WorkStore::reopen(Database1, m_kind, number);
    } catch (const DbError &) {
        prompts().info(kLocked);
        return;
    }
    if (outcome == WorkStore::Reopen::InUse)
        prompts().info(kInUse);
    if (outcome != WorkStore::Reopen::Done)
        return;
    SetButtons(4);
    FillDeviceList(deviceFilter());
    setQuietText(ComboBox2, device);
    ListDeviceBills(device, m_entryMode);
    moveToNumber(number);
}

void Twork::Button24Click() { showMainPage(); }

// --- the supervisor's log-in

void Twork::Button16Click() { logInSupervisor(Database1); }

void Twork::Button17Click() { closeSupervisorPanel(); }

void Twork::Button15Click() { Button17Click(); }

void Twork::SpeedButton3Click() { DeleteDocument(); }

void Twork::DeleteDocument()
{
    if (!mayChangeDocsOrAsk(QPoint(170, 298)))
        return;
    const QString number = m_hasDoc ? m_header.invNo : QString();
    if (!DeleteConfirmed(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ?"),
                         [&] { return WorkStore::lineCount(Database1, m_kind, number); }))
        return;
    // The lists are read again only after a delete that went through; otherwise the window stays
    // as it was.
    if (!DeleteDone([&] { return WorkStore::deleteBill(Database1, m_kind, number, m_prefixes); }))
        return;
    ListBillsByAccount(m_entryMode == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"));
    SetButtons(4);
    FillDeviceList(deviceFilter());
}

// --- the customer

void Twork::Button10Click()
{
    // Opened as the menu opens it: a pick made there stays in the register.
    salesBox->setFocus();
    openChild<TRef_Cust_Sql>();
}

void Twork::Edit2KeyPress()
{
    if (DocMode == kNormal)
        return;
    const QString code = custCodeBox->text();
    if (code.isEmpty()) {
        openCustomerList();
        return;
    }
    if (code == QLatin1String("+"))
        return;
    if (!takeCustomer(QStringLiteral("cust_no = :value"), code)) {
        refusePartyCode();
        return;
    }
    Button88->setFocus();
}

// Reads the first partner matching condition as the bill's customer, with
// its credit term and the due date it gives.
bool Twork::takeCustomer(const QString &condition, const QString &value)
{
    // Kinds 3 to 6 deal with suppliers and read the supply table; kinds 1, 2, 7 and 8 read
    // customer.
    const bool supplier = m_kind >= 3 && m_kind <= 6;
    try {
        // The condition becomes part of the SQL text, so callers pass fixed text containing
        // :value, and what the user typed is bound to it.
        QSqlQuery q = Database1.exec(QStringLiteral("SELECT * FROM %1 WHERE %2 LIMIT 1")
                                         .arg(supplier ? QStringLiteral("supply") : QStringLiteral("customer"), condition),
                                     {{QStringLiteral(":value"), value}});
        // False stands for no match as well as for a failed read, which has by then shown its own
        // message; in both cases m_customer keeps its former value.
        if (!q.next())
            return false;
        m_customer = PartnerRecord::fromRow(q.record());
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    // The term goes into its box before the due date is worked out.
    ComboBox1->setEditText(m_customer.credit);
    UpdateDueDate();
    showParty(m_customer);
    return true;
}

// --- the cash page

void Twork::Button20Click()
{
    showPage(cash);
    Edit22->setText(QStringLiteral("0"));
    Edit21->setText(QStringLiteral("0"));
    changeLabel->setText(QStringLiteral("0"));
    Edit22->setFocus();
}

void Twork::Edit22KeyPress() { Edit21->setFocus(); }

// Both return to the main page; the cash page writes nothing.
void Twork::Button19Click() { showMainPage(); }
void Twork::Button18Click() { showMainPage(); }

void Twork::Edit21KeyPress()
{
    double amount = 0, received = 0;
    // Text that is not an amount and a payment below the sum due are both refused; an exact
    // payment passes with change 0.
    if (!AmountFromText(Edit22->text(), amount) || !AmountFromText(Edit21->text(), received) || received < amount) {
        prompts().info(QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง..."));
        Edit21->setText(QStringLiteral("0.00"));
        return;
    }
    // Kept for SaveHeader, nothing is stored yet: with 80 due and 100 received, 100 is kept and
    // the change shown is 20.
    m_cash = received;
    m_cashBill = m_header.invNo;
    m_cashPending = true;
    changeLabel->setText(MobileParts::amountText(received - amount));
    if (opensDrawer(App.UserLevel))
        CashDrawer::kickAfterPayment(m_settings.text(QStringLiteral("COM_PORT")));
    Button19->setFocus();
}

// --- keys

QWidget *Twork::nextInChain(QObject *from) const
{
    const bool entering = DocMode == kAdd || DocMode == kEdit;
    if (QWidget *next = nextHeaderBox(from))
        return next;
    const std::pair<QObject *, QWidget *> chain[] = {
        {DateTimePicker1, TimePicker1}, {TimePicker1, DateTimePicker2}, {DateTimePicker2, TimePicker2},
    };
    for (const auto &link : chain) {
        if (link.first == from)
            return link.second;
    }
    // When browsing, the box returns itself, so Enter is used up and the focus stays; when
    // entering it leads to the save button.
    if (from == DBEdit6)
        return entering ? static_cast<QWidget *>(Button88) : DBEdit6;
    if (from == TimePicker2)
        return entering ? static_cast<QWidget *>(Button88) : DateTimePicker1;
    // No successor: eventFilter then passes the key on to the base class.
    return nullptr;
}

bool Twork::eventFilter(QObject *watched, QEvent *event)
{
    if (lineEvent(watched, event))
        return true;
    // Keys arrive at the inner editors of the combo box and the date pickers, so the watched
    // object is first mapped to the control that the tables below know.
    QObject *box = headerBoxOf(watched);
    if (watched == ComboBox2->lineEdit())
        box = ComboBox2;
    else if (auto *w = qobject_cast<QWidget *>(watched); w && (w->parentWidget() == DateTimePicker1 || w->parentWidget() == DateTimePicker2))
        box = w->parentWidget();

    if (headerEvent(box, event, DocMode == kNormal,
                    {[this] { ComboBox1KeyPress(); }, [this] { salesChosen(); }, [this] { dateBoxExit(); }}))
        return true;
    // From here on only Enter is handled; other events go to the base class.
    if (!isEnterKey(event))
        return ChildWindow::eventFilter(watched, event);
    const std::pair<QObject *, void (Twork::*)()> enterKeys[] = {
        {ComboBox2, &Twork::ComboBox2KeyPress}, {custCodeBox, &Twork::Edit2KeyPress}, {Edit21, &Twork::Edit21KeyPress},
        {DBGrid1, &Twork::DBGrid1KeyPress},     {Edit22, &Twork::Edit22KeyPress},
    };
    for (const auto &[from, handler] : enterKeys) {
        if (box == from) {
            (this->*handler)();
            return true;
        }
    }
    if (search->listEnter(box))
        return true;
    if (box == DBGrid5 || box == DBGrid2) {
        // Enter walks the line grid's columns, from the sixth back to the first.
        const QModelIndex at = DBGrid2->currentIndex();
        // Columns 0 to 4 step one to the right and column 5 goes back to 0. With no current cell
        // the row is -1, which qMax turns into 0, so the walk starts at the first cell.
        const int column = at.isValid() && at.column() < 5 ? at.column() + 1 : 0;
        DBGrid2->setCurrentIndex(Table4->index(qMax(0, at.row()), column));
        return true;
    }
    if (QWidget *next = nextInChain(box)) {
        next->setFocus();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}
