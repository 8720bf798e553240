/*
 * Drives the purchase window through three modes: browsing, adding and editing. Activation fixes
 * the document kind, and captions, commands, partner register and tables follow from it. Entry
 * collects the header in m_header, the partner in m_partner and the InstockSupply fields, and the
 * rest in the boxes; Button88Click gathers them into one header and gives it to PurchaseStore.
 * After a save or delete the document list is read again. DocMode decides what keys and boxes do,
 * and SetButtons keeps the commands in step with it.
 */
#include "purchasing/tinstock.h"

#include "common/app_state.h"
#include "common/help_files.h"
#include "common/kelufunc.h"
#include "documents/document_delete.h"
#include "documents/header_save.h"
#include "documents/partner_header_keys.h"
#include "documents/kind_captions.h"
#include "documents/tmobile_parts.h"
#include "layouts/layout_factory.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"
#include "platform/shell.h"
#include "platform/wait_cursor.h"
#include "purchasing/purchase_kinds.h"
#include "purchasing/purchase_store.h"
#include "registers/navigator.h"
#include "registers/register_boxes.h"
#include "registers/tref_cust_sql.h"
#include "registers/tref_supply_sql.h"

#include <QMouseEvent>

// The purchase window: opening, modes, the header and its save, printing
// and the keys; its lists and its lines live beside.

using namespace MobileParts;

// --- creation, activation, close

void Tinstock::FormCreate() { hidePages(this); }

void Tinstock::FormActivate()
{
    WaitCursor wait;
    startOnMainPage(this);
    closeSupervisorPanel();
    Panel8->hide();
    lockHeaderBoxes();
    takeSessionDocument();
    SetMode(kNormal);
    readDocumentSettings(Database1);
    takeVatKind();
    // The range 1 to 8 must hold before the head is worked out and the captions are shown:
    // showKindCaptions indexes an eight-entry table with m_kind - 1.
    m_kind = qBound(1, m_kind, 8);
    m_head = DocumentNumbers::headOf(m_kind, m_prefixes);
    App.InstockIsOpen = true;
    // A missing picture leaves the box empty.
    businessPicture->setPixmap(QPixmap(Files::findCaseBlind(App.AppPath, QStringLiteral("business.jpg"))));

    showMainPage();
    showKindCaptions();
    SetButtons(0);
    ComboBox1->setEditText(QStringLiteral("    "));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fillSalesBox(salesBox, Database1);
    openPartnerList();
    OpenDocumentList();
    // Hiding the delete and edit commands is for the user's eyes; their handlers test the level
    // again, because the login can change while the window is open.
    const bool changes = PurchaseKinds::mayChange(App.UserLevel);
    SpeedButton3->setVisible(changes);
    SpeedButton4->setVisible(changes);
    showLoadedPages();
    numberBox->setFocus();
}

void Tinstock::FormClose()
{
    App.InstockIsOpen = false;
    // Clearing a query model releases its query, so the closed window holds no open read on the
    // database.
    for (QSqlQueryModel *m : {m_billList, Table4, custList})
        m->clear();
    search->model->clear();
}

void Tinstock::SpeedButton2Click() { closeWindow(); }

void Tinstock::showKindCaptions()
{
    // The print command by kind: goods received, purchase order, the others.
    static const char *const kPrint[] = {"ใบส่งของ", "ใบส่งสินค้า/กำกับ", "นำเข้า", "ใบนำเข้า",
                                         "ใบสั่งซื้อ", "ใบสั่งซื้อ", "ใบเสนอราคา", "ใบเสนอราคา"};
    const KindCaptions &c = kindCaptions(m_kind);
    setWindowTitle(QString::fromUtf8(c.title));
    showKindLabels(c.code, c.name, m_kind);
    refLabel->setText(QString::fromUtf8(c.ref));
    showPrintCaptions(kPrint[m_kind - 1], c.receipt, c.set);
    SpeedButton9->setVisible(m_kind != 4);
    SpeedButton10->setVisible(m_kind <= 2);
    SpeedButton7->setVisible(m_kind <= 2);
    SpeedButton1->show();
    // Kinds 6 and 8 show both the discount and the tax total, kinds 2 and 4 the tax alone, odd
    // kinds the discount alone.
    showDiscountTotal(m_kind != 2 && m_kind != 4);
    showTaxTotal(m_kind % 2 == 0);
    showLineCaptions(m_kind);
}

// --- modes and buttons

void Tinstock::SetMode(const QString &mode)
{
    // The key handlers and the save test DocMode; the colour just shows it: blue for adding, green
    // for editing, yellow for browsing.
    DocMode = mode;
    paint(Shape2, mode == kAdd ? QColor(Qt::blue) : mode == kEdit ? QColor(Qt::green) : QColor(Qt::yellow));
}

// 0 browse, 1 header editing, 2 after a save.
void Tinstock::SetButtons(int state)
{
    const bool entry = setCommandStates(state);
    // During entry these stay off, so that nothing moves to another document or deletes one under
    // the half-typed header.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton1, SpeedButton3, DBNavigator1, refreshButton, SpeedButton9})
        w->setEnabled(!entry);
    SpeedButton10->setEnabled(!entry && (state == 2 || m_kind <= 2));
    SpeedButton7->setEnabled(!entry && (state == 2 || m_kind == 2));
    Button10->setEnabled(entry);
    // This uses m_hasDoc as it stands now. A caller that loads a document after SetButtons has to
    // set SpeedButton4 again, as the cancel and the save do.
    SpeedButton4->setEnabled(!entry && m_hasDoc);
    lineCommands->setVisible(!entry);
}

// The level is read at the moment of asking, so a change of login counts at once.
bool Tinstock::mayWriteNow() const { return PurchaseKinds::mayWrite(m_kind, App.UserLevel); }

void Tinstock::SpeedButton1Click()
{
    SetMode(kAdd);
    salesBox->setEditText(QString());
    ComboBox1->setEditText(QString());
    unlockHeaderBoxes();
    SetButtons(1);
    clearPartyBoxes();
    for (QLineEdit *b : {numberBox, dateBox, refBox, dueDateBox})
        b->clear();
    Table4->clear();
    // Starting from newHeader drops what the document shown before had left in m_header.
    m_header = PurchaseKinds::newHeader(m_kind);
    // The entry runs under a temporary number. Button88Click asks for a real one, so a cancelled
    // entry uses up none.
    m_header.invNo = TempDocumentNumber();
    m_header.invDate = ThaiDateText(Clock::today());
    // An empty partner also empties the InstockSupply fields. The save copies card and birth from
    // them, so leftovers would end up in the new document.
    m_partner = PartnerRecord{};
    showPartnerValues(m_partner);
    numberBox->setText(m_header.invNo);
    dateBox->setText(m_header.invDate);
    DBEdit6->setText(QStringLiteral("0"));
    m_totals = DocumentTotals{};
    clearAmounts();
    custCodeBox->setFocus();
}

void Tinstock::SpeedButton4Click()
{
    // Tested here as well as on the button, since the level may have changed since the window was
    // activated.
    if (!m_hasDoc || !PurchaseKinds::mayChange(App.UserLevel))
        return;
    SetMode(kEdit);
    SetButtons(1);
    unlockHeaderBoxes();
    DBEdit6->setText(editText(m_header.custDisc));
    salesBox->setFocus();
}

// Back to browsing after a save or a cancel.
void Tinstock::leaveEntry()
{
    // The boxes are locked again and the line commands come back, as lines are worked on outside
    // header entry.
    lockHeaderBoxes();
    showMainPage();
    Button10->setEnabled(false);
    lineCommands->show();
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void Tinstock::SpeedButton6Click()
{
    // Nothing typed has reached the database, so a cancel needs no undo: the mode goes back and a
    // stored document is shown.
    SetMode(kNormal);
    leaveEntry();
    SetButtons(0);
    lastDocument();
    // Set again because SetButtons ran before lastDocument, when m_hasDoc could still be out of
    // date.
    SpeedButton4->setEnabled(m_hasDoc);
}

// --- the partner

void Tinstock::UpdateDueDate() { updateDueDate(m_header); }

void Tinstock::showPartnerValues(const PartnerRecord &p)
{
    // These fields feed the header save: card and birth are taken from here and not from boxes.
    InstockSupplyNo = p.code;
    InstockSupplyName = p.name;
    InstockSupplyCard = p.card;
    InstockSupplyBirth = p.birth;
}

// The register's hand-back: the partner's own discount, in baht.
void Tinstock::receiveSupplier(const PartnerRecord &p)
{
    m_partner = p;
    showPartnerValues(p);
    showParty(p);
    ComboBox1->setEditText(p.credit);
    DBEdit6->setText(editText(p.discount));
}

// Both registers hand back the same record, so one path serves suppliers and customers.
void Tinstock::receiveCustomer(const PartnerRecord &p) { receiveSupplier(p); }

void Tinstock::Button10Click()
{
    salesBox->setFocus();
    // The register must match the table readPartner searches; both follow from fromSupplier. The
    // choice comes back through receiveSupplier or receiveCustomer.
    if (PurchaseKinds::fromSupplier(m_kind))
        TRef_Supply_Sql::pickFor(this);
    else
        TRef_Cust_Sql::pickFor(this);
}

bool Tinstock::readPartner(const QString &condition, const QString &value, PartnerRecord &p)
{
    // The kind picks the table, so one condition text on cust_no works for suppliers and customers
    // alike.
    return readPartnerRow(Database1, PurchaseKinds::partnerTable(m_kind), condition, value, p);
}

// A partner found by code (or on the search page, pickPage) into the buffer
// and the boxes, with its term, discount and due date.
void Tinstock::takePartner(const PartnerRecord &p, bool pickPage)
{
    m_partner = p;
    showPartnerValues(p);
    ComboBox1->setEditText(p.credit);
    // A pick from the search page drops the discount for kinds 2 and 4, a typed code for each even
    // kind. For kind 6 the page thus brings the partner's discount and the typed code brings 0.
    const bool noDiscount = pickPage ? m_kind == 2 || m_kind == 4 : m_kind % 2 == 0;
    DBEdit6->setText(editText(noDiscount ? 0 : p.discount));
    // Comes after the new term is in its box, because the due date follows the credit term.
    UpdateDueDate();
    // A typed code during editing keeps the stored reference; a new document or a pick from the
    // page starts without one.
    if (pickPage || DocMode == kAdd)
        refBox->clear();
    else
        setStoredText(refBox, m_header.refOrder);
    showParty(p);
    salesBox->setFocus();
}

void Tinstock::Edit2KeyPress()
{
    if (DocMode == kNormal)
        return;
    const QString code = custCodeBox->text();
    // Enter on an empty code opens the partner search instead of reporting an unknown code.
    if (code.isEmpty()) {
        setChoice(custChoice, 1);
        openPartnerPage();
        return;
    }
    if (code == QLatin1String("+"))
        return;
    PartnerRecord p;
    // An unknown code is refused before takePartner runs, so the partner chosen earlier stays in
    // m_partner.
    if (!readPartner(QStringLiteral("cust_no = :value"), code, p)) {
        refusePartyCode();
        return;
    }
    takePartner(p, false);
}

// --- the header boxes

void Tinstock::ComboBox1Click()
{
    // While browsing, the header is left alone and just the focus moves on.
    if (DocMode == kAdd || DocMode == kEdit) {
        salesChosen();
        UpdateDueDate();
    }
    dueDateBox->setFocus();
}

void Tinstock::ComboBox1KeyPress() { ComboBox1Click(); }

void Tinstock::dateBoxExit() { takeDateBox(m_header, DocMode == kAdd || DocMode == kEdit); }

void Tinstock::salesChosen()
{
    m_header.saleName = salesBox->currentText();
    // The lookup can throw, and an exception must not leave a Qt event handler, so it ends here in
    // a message.
    try {
        m_header.saleNo = DocumentStore::saleNoByName(Database1, m_header.saleName);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

// --- the header save

void Tinstock::NewDocumentNumber() { m_newNumber = DocumentNumbers::takeNewNumber(Database1, m_kind, m_prefixes); }

// Saves the header in stages: checks and rights, a number to show, the boxes into a header, the
// values derived from them, the store's transaction, then the list and the saved row. The
// temporary number is kept aside so that a failed save can put it back.
void Tinstock::Button88Click()
{
    const bool adding = DocMode == kAdd;
    if (DocMode == kNormal)
        return;
    if (!headerChecksPass([this] { showMainPage(); }))
        return;
    // A window left open under another login writes nothing.
    if (!mayWriteNow() || (!adding && !PurchaseKinds::mayChange(App.UserLevel))) {
        prompts().info(kSaveRefused);
        return;
    }
    const QString temp = m_header.invNo;
    if (adding) {
        // This number is for display and to learn whether a first number is needed. The one stored
        // is taken inside saveNewDocument's transaction and may differ when another workstation
        // saves in between.
        NewDocumentNumber();
        if (!m_newNumber.valid) {
            prompts().info(kSaveRefused);
            return;
        }
        numberBox->setText(m_newNumber.number);
    }

    // Reading into a copy leaves m_header as it was when readHeaderBoxes refuses.
    DocumentStore::BillHeader h = m_header;
    if (!readHeaderBoxes(h, Database1))
        return;
    h.custCard = InstockSupplyCard;
    h.custBirth = InstockSupplyBirth;
    // Derived from the term as for a new document. For a stored one whose term is unchanged,
    // saveDocument puts the stored state back.
    h.fgOk = PurchaseKinds::collectionStateOf(h.custCre);
    h.fgBill = 0;
    takeDateBox(m_header, true);
    takeBillDates(h);
    // Must follow takeBillDates, because the billing key is built from the due date.
    h.pBill = PurchaseKinds::billingKeyOf(h.dueDate, h.custNo);

    // Used below to find the saved row in the list.
    QString saved = h.invNo;
    const auto saveNew = [&] {
        // The typed first number goes along when one was asked for; otherwise the text is empty
        // and the counter decides.
        return PurchaseStore::saveNewDocument(Database1, m_kind, m_head, h, m_typeVat,
                                              m_newNumber.firstNumber ? m_newNumber.firstNumberText : QString());
    };
    const auto saveStored = [&] { return PurchaseStore::saveDocument(Database1, m_kind, h.invNo, h, m_typeVat); };
    if (!HeaderSaved(adding, saveNew, saveStored, kSaveLocked, saved)) {
        // The entry stays as typed, under its temporary number.
        if (adding)
            numberBox->setText(temp);
        return;
    }
    SetButtons(2);
    leaveEntry();
    // Browsing mode is restored before the list is read again, so loading a row is not taken for
    // entry.
    SetMode(kNormal);
    OpenDocumentList();
    const int row = rowOfNumber(saved);
    // The document is stored even when the fresh list does not show it; the user gets a message
    // and no row is selected.
    if (row < 0) {
        prompts().info(QStringLiteral("ไม่พบข้อมูล"));
        return;
    }
    moveToRow(row);
    // The row was loaded after SetButtons(2), so the edit command is set from the new m_hasDoc.
    SpeedButton4->setEnabled(m_hasDoc);
}

// --- delete, print, help

void Tinstock::SpeedButton3Click()
{
    if (!m_hasDoc || !PurchaseKinds::mayChange(App.UserLevel) || !mayWriteNow())
        return;
    // Copied first, so the question, the line count and the delete all concern the same document.
    const QString number = m_header.invNo;
    // The line count here serves the question; deleteDocument counts again inside its transaction.
    if (!DeleteConfirmed(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? "),
                         [&] { return PurchaseStore::lineCount(Database1, m_kind, number); }))
        return;
    if (!DeleteDone([&] { return PurchaseStore::deleteDocument(Database1, m_kind, number); }))
        return;
    OpenDocumentList();
    SetButtons(0);
}

void Tinstock::SpeedButton9Click()
{
    if (m_kind < 3 || m_kind > 6)
        return;
    // Kinds 3 and 4 print on the goods-received layout, 5 and 6 on the purchase order layout.
    const QString layout = m_kind <= 4 ? QStringLiteral("TPrnINSTOCK8") : QStringLiteral("TPrnORD3");
    LayoutFactory::run(layout, printRequest(m_kind, 1, PrintActionFor(m_settings.text(QStringLiteral("VIEW1")))));
}

void Tinstock::SpeedButton10Click() {}

void Tinstock::SpeedButton7Click() {}

void Tinstock::businessPictureClick()
{
    if (m_kind == 3 || m_kind == 4)
        Shell::current().open(HelpFiles::video(QStringLiteral("purchase.mp4")));
}

// --- the supervisor unlock

void Tinstock::Button16Click()
{
    logInSupervisor(Database1);
    // The unlock is tied to the login it was made under; mayChangeLines compares both values
    // before honouring it.
    if (m_supervisorUnlock) {
        m_unlockLevel = App.UserLevel;
        m_unlockSaleNo = App.LoginSaleNo;
    }
}

void Tinstock::Button17Click() { closeSupervisorPanel(); }

void Tinstock::Button15Click() { closeSupervisorPanel(); }

// Lines are changed by levels 1 to 3, or under a supervisor's unlock made
// during the same login; otherwise the unlock panel opens.
bool Tinstock::mayChangeLines()
{
    // If another person logs in after the unlock, level or sale number differs and the unlock is
    // closed first. The question that follows then judges the new login alone.
    if (m_supervisorUnlock && (m_unlockLevel != App.UserLevel || m_unlockSaleNo != App.LoginSaleNo))
        closeSupervisorPanel();
    return mayChangeDocsOrAsk(QPoint(162, 3));
}

// --- keys

QWidget *Tinstock::nextInChain(QObject *from) const
{
    if (QWidget *next = nextHeaderBox(from))
        return next;
    // Enter in the last box goes to the save button during entry and stays put while browsing. A
    // null result means the box is not in the chain, and the event filter passes the key on.
    if (from == DBEdit6)
        return DocMode == kNormal ? static_cast<QWidget *>(DBEdit6) : Button88;
    return nullptr;
}

bool Tinstock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == businessPicture && event->type() == QEvent::MouseButtonPress) {
        businessPictureClick();
        return true;
    }
    // The order of the tests matters: line events come first, then the partner keys with their own
    // actions, and what is left of Enter walks the boxes.
    if (lineEvent(watched, event))
        return true;
    QObject *box = headerBoxOf(watched);
    if (PartnerHeaderKeys(this, box, event,
                          {[this] { ComboBox1KeyPress(); }, [this] { salesChosen(); }, [this] { dateBoxExit(); }}))
        return true;
    if (!isEnterKey(event))
        return ChildWindow::eventFilter(watched, event);
    if (box == DBGrid2) {
        // Enter walks the first six columns, the sixth wrapping to the first.
        const QModelIndex at = DBGrid2->currentIndex();
        // From column 2 it goes to 3; from column 5, or with no current cell, to 0.
        const int column = at.isValid() && at.column() < 5 ? at.column() + 1 : 0;
        // With no current cell the row is -1, which qMax lifts to the first row.
        DBGrid2->setCurrentIndex(Table4->index(qMax(0, at.row()), column));
        return true;
    }
    if (QWidget *next = nextInChain(box)) {
        next->setFocus();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}
