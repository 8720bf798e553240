/*
 * Runs the counter window from opening to the point where lines can be entered. Activation loads
 * the settings and resets the screen; then a customer is typed into Edit1 or picked from the list,
 * and both ways meet in takeCustomer(). A Yes there leads to SaveHeader(), which stores the header
 * and opens the line entry, while a No or a failed save goes back through closeCustomerStep().
 * eventFilter() sends the keys of the boxes and grids to their handlers. The customer, sale
 * number, totals and cash discount are members shared by all these steps.
 */
#include "pos/tpos_sql.h"

#include "common/app_state.h"
#include "common/billing_key.h"
#include "common/kelufunc.h"
#include "documents/header_save.h"
#include "documents/tmobile_parts.h"
#include "pos/pos_store.h"
#include "registers/register_boxes.h"
#include "platform/clock.h"
#include "platform/model_search.h"
#include "platform/prompts.h"
#include "platform/wait_cursor.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QRandomGenerator>

using namespace MobileParts;

namespace {

const QString kAskSave = QStringLiteral("ต้องการบันทึกข้อมูลนี้ ?");
const QString kNumberFailed =
    QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
const QString kNotLoggedIn = QStringLiteral("กรุณา Login เข้าสู่ระบบก่อนทำรายการขาย");

// The counter stands at the top left corner of the main window's area.
void placeAtCorner(QWidget *window)
{
    // The cast gives null when the window does not sit in an MDI frame, and then nothing moves.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->move(1, 1);
}

} // namespace

Tpos_sql::Tpos_sql(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("Tpos_sql"));
    buildPageFrame(this, [this] { buildHeader(); });
    buildMainPage();
    buildProductPage();
    buildCustomerPage();
    buildPrintPage();
    buildCashPage();
    buildStatusBar();
    // Comes last, when the pages and their widgets have been built.
    connectHandlers();
}

void Tpos_sql::FormCreate()
{
    // The flag is raised in FormActivate() and dropped again in FormClose().
    App.PosIsOpen = false;
    hidePages(this);
    placeAtCorner(this);
    // Both stay hidden until FormActivate() has finished loading.
    productBar->hide();
    Panel8->hide();
}

void Tpos_sql::FormActivate()
{
    Edit4->setText(App.PosStartCode);
    {
        // The inner block ends the wait cursor before the two bars are shown.
        WaitCursor wait;
        App.PosIsOpen = true;
        takeSessionDocument();
        m_cashIn = m_change = 0;
        startOnMainPage(this);
        placeAtCorner(this);
        setQuickButtonsEnabled(false);
        ResetScreen();
        Edit9->setText(App.LoginSaleName);
        readDocumentSettings(Database1);
        LoadQuickButtons();
        m_officeName = m_settings.text(QStringLiteral("OF_NAME")).trimmed();
        m_printAction = m_settings.integer(QStringLiteral("VIEW1"));
        m_checkStock = m_settings.text(QStringLiteral("POS_CHK_STK"));
        m_drawerPort = m_settings.integer(QStringLiteral("COM_PORT"));
        takeVatKind();
        // The title contains m_officeName, so this has to follow the line that takes it.
        showKind();
        lines->clear();
        showLoadedPages();
    }
    productBar->show();
    Panel8->show();
}

void Tpos_sql::FormClose()
{
    App.PosIsOpen = false;
    CloseSaleData();
}

// Kind 1 is the flat-rate sale, the only one that offers the cash discount button; any other kind
// shows as a VAT sale in red.
void Tpos_sql::showKind()
{
    const bool flatRate = m_kind == 1;
    paint(Panel2, flatRate ? QColor(Qt::yellow) : QColor(Qt::red));
    Button7->setVisible(flatRate);
    cashDiscountLabel->setVisible(flatRate);
    const QString mode = flatRate ? QStringLiteral("ขายโดยภาษีเหมาจ่าย") : QStringLiteral("ขายโดยภาษีมูลค่าเพิ่ม");
    setWindowTitle(QStringList{mode, m_officeName, m_settings.text(QStringLiteral("OF_ADD1")).trimmed(),
                               m_settings.text(QStringLiteral("OF_ADD2")).trimmed()}
                       .join(QLatin1Char(' ')));
}

// Levels 1 to 5 may sell. The warning is shown here, so callers only have to stop.
bool Tpos_sql::loggedIn() const
{
    if (App.UserLevel >= 1 && App.UserLevel <= 5)
        return true;
    prompts().warning(kNotLoggedIn);
    return false;
}

// --- the customer step

void Tpos_sql::Edit1KeyPress()
{
    // An empty box means the user wants to choose, so the list opens with the focus in its grid. A
    // code that cannot be taken clears the step and keeps the focus here.
    const QString code = Edit1->text();
    if (code.isEmpty()) {
        openCustomerList();
        DBGrid3->setFocus();
        return;
    }
    if (!takeCustomer(code)) {
        clearCustomer();
        Edit1->setFocus();
    }
}

// Reached by the Copy shortcut in Edit1, which eventFilter() consumes, so nothing is copied there.
void Tpos_sql::Edit1CtrlC()
{
    employeeLabel->show();
    Edit9->setEnabled(true);
    Edit9->setFocus();
}

void Tpos_sql::clearCustomer()
{
    setStoredText(Edit1, QString());
    for (QLineEdit *box : {Edit2, Edit3, Edit8, Edit4})
        box->clear();
    m_customer = {};
    m_dueDate.clear();
    dueDateLabel->clear();
    creditLabel->clear();
}

// True means the customer was found, not that a sale was stored: it is also returned after a No
// and after SaveHeader() has failed. False, for an unknown code or a database error, comes before
// any member or box is changed.
bool Tpos_sql::takeCustomer(const QString &code)
{
    QSqlRecord row;
    try {
        row = PosStore::customer(Database1, code);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    if (row.isEmpty())
        return false;
    m_lineCount = 0;
    Label17->setText(QStringLiteral("# 0"));
    // A temporary number stands in until SaveHeader() replaces it with the stored one.
    m_saleNo = DocumentNumbers::tempNumber(*QRandomGenerator::global());
    lines->clear();
    m_saleDate = ThaiDateText(Clock::today());
    m_totals = {};
    m_customer = PartnerRecord::fromRow(row);
    setStoredText(Edit1, m_customer.code);
    Edit2->setText(m_customer.name);
    Edit3->setText(m_customer.add1.trimmed() + QLatin1Char(' ') + m_customer.add2.trimmed());
    // Phone and fax are added only when present: an add4 of Bangkok with the phone 123 and no fax
    // reads "Bangkok Tel 123".
    QString second = m_customer.add4.trimmed();
    if (!m_customer.tel.isEmpty())
        second += QStringLiteral(" Tel ") + m_customer.tel;
    if (!m_customer.fax.isEmpty())
        second += QStringLiteral(" fax ") + m_customer.fax;
    Edit8->setText(second);
    // Starts from the sale date, which stands if CreditDueDate() leaves it alone.
    m_dueDate = m_saleDate;
    CreditDueDate(m_saleDate, m_customer.credit, m_dueDate);
    creditLabel->setText(m_customer.credit);
    dueDateLabel->setText(m_dueDate);
    // Locks the customer while the question is open and during the sale; closeCustomerStep() and
    // ResetScreen() unlock it.
    for (QLineEdit *box : {Edit1, Edit2, Edit3, Edit8})
        box->setReadOnly(true);
    Edit1->setEnabled(false);
    Button4->setEnabled(false);
    Edit4->setEnabled(true);
    Button8->setEnabled(true);
    Edit4->setText(App.PosStartCode);
    if (prompts().question(kAskSave)) {
        SaveHeader();
        return true;
    }
    closeCustomerStep();
    return true;
}

// Back to the customer step as after No: nothing of the customer stays.
void Tpos_sql::closeCustomerStep()
{
    setQuickButtonsEnabled(false);
    Edit4->setEnabled(false);
    Button8->setEnabled(false);
    clearCustomer();
    for (QLineEdit *box : {Edit1, Edit2, Edit3, Edit8})
        box->setReadOnly(false);
    // Enabled before the focus call, because a disabled widget does not accept focus in Qt.
    Edit1->setEnabled(true);
    Button4->setEnabled(true);
    Edit1->setFocus();
}

void Tpos_sql::Button4Click()
{
    openCustomerList();
    Edit10->setFocus();
}

void Tpos_sql::openCustomerList()
{
    showPage(find_cust);
    const bool byName = custChoice->checkedId() == 1;
    try {
        // A column name cannot be a bound parameter, so the order is picked from two fixed names.
        // It matches the column that Edit10 searches.
        custList->setRows(Database1.rows(QStringLiteral("SELECT cust_no, cust_name FROM customer ORDER BY %1")
                                             .arg(byName ? QStringLiteral("cust_name") : QStringLiteral("cust_no"))));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    if (custList->rowCount() > 0)
        DBGrid3->selectRow(0);
}

// Loads the list again so that its order follows the new search column.
void Tpos_sql::RadioGroup2Click()
{
    openCustomerList();
    custSearchLabel->setText(custChoice->checkedId() == 1 ? QStringLiteral("ค้นหาโดยชื่อลูกค้า") : QStringLiteral("ค้นหาโดยรหัสลูกค้า"));
    Edit10->setFocus();
}

void Tpos_sql::Edit10KeyPress()
{
    locate(DBGrid3, custChoice->checkedId() == 1 ? 1 : 0, Edit10);
}

// Selects the first row whose cell starts with the typed text and completes the box from it:
// typing Ab may become Abacus. Without a match the result is negative, and both the selection and
// the box stay as they were.
int Tpos_sql::locate(QTableView *grid, int column, QLineEdit *box)
{
    const int row = FirstRowStartingWith(grid->model(), column, box->text());
    if (row >= 0) {
        grid->selectRow(row);
        box->setText(grid->model()->index(row, column).data().toString());
    }
    return row;
}

// The reverse of locate(): the chosen row fills the search box, from the name or the code column
// as the choice stands.
void Tpos_sql::DBGrid3CellClick()
{
    const QModelIndex at = DBGrid3->currentIndex();
    if (at.isValid())
        Edit10->setText(custList->index(at.row(), custChoice->checkedId() == 1 ? 1 : 0).data().toString());
}

// Enter only moves on to Button9; the customer is not taken until that button is used.
void Tpos_sql::DBGrid3KeyPress()
{
    DBGrid3CellClick();
    Button9->setFocus();
}

void Tpos_sql::Button9Click()
{
    showMainPage();
    const QModelIndex at = DBGrid3->currentIndex();
    // Column 0 is the code, whichever column the search uses. With no row selected the code is
    // empty and the not-found message follows.
    const QString code = at.isValid() ? custList->index(at.row(), 0).data().toString() : QString();
    // A code longer than the box types is taken whole.
    setStoredText(Edit1, code);
    if (code.isEmpty() || !takeCustomer(code)) {
        prompts().info(QStringLiteral("ไม่พบลูกค้านี้"));
        Edit1->setFocus();
    }
}

// --- the header save

QString Tpos_sql::NextSaleNumber(bool &ok)
{
    // The returned text is empty unless this is a first number, so an empty result is normal; only
    // ok tells whether to go on.
    const DocumentNumbers::NewNumber n = DocumentNumbers::takeNewNumber(Database1, m_kind, m_prefixes);
    ok = n.valid;
    return n.firstNumber ? n.firstNumberText : QString();
}

// Login and number are checked before the header is built. Each failure on the way closes the
// customer step, so no half-started sale stays on screen.
void Tpos_sql::SaveHeader()
{
    if (!loggedIn()) {
        closeCustomerStep();
        return;
    }
    bool ok = false;
    const QString firstNumber = NextSaleNumber(ok);
    if (!ok) {
        closeCustomerStep();
        return;
    }
    DocumentStore::BillHeader h;
    h.invType = QString::number(m_kind);
    h.invDate = ThaiDateText(Clock::today());
    h.invTime = DocumentStore::timeOfSave();
    h.custNo = m_customer.code;
    h.custName = m_customer.name;
    h.custCard = m_customer.card;
    h.custBirth = m_customer.birth;
    h.custCre = m_customer.credit;
    h.custDisc = m_customer.discount;
    // Worked out again from the date of the save, since the question may have stayed open past
    // midnight since takeCustomer() set it.
    m_dueDate = h.invDate;
    CreditDueDate(h.invDate, h.custCre, m_dueDate);
    h.dueDate = m_dueDate;
    // Built from the due date and the customer number, so both have to be set first.
    h.pBill = BillingKey(h.dueDate, h.custNo);
    h.saleNo = App.LoginSaleNo;
    h.saleName = App.LoginSaleName;
    h.taxRate = 7;
    h.earn = 0;
    DocumentStore::SaveResult r;
    try {
        r = PosStore::saveHeader(Database1, m_kind, DocumentNumbers::headOf(m_kind, m_prefixes), h, firstNumber);
    } catch (const DbError &e) {
        prompts().info(SaveFailureText(e, kSaveLocked));
        closeCustomerStep();
        return;
    }
    // A refusal without an exception is a numbering failure and gets its own message; database
    // errors were handled above.
    if (r.outcome != DocumentStore::Outcome::Done) {
        prompts().warning(kNumberFailed);
        closeCustomerStep();
        return;
    }
    // Set only once the header is stored, so a failed save leaves the previous document number in
    // App.
    App.PrintDocNo = r.number;
    m_saleNo = r.number;
    m_saleDate = h.invDate;
    // A discount from an earlier sale must not carry over into this one.
    m_cashDiscount = 0;
    dueDateLabel->setText(m_dueDate);
    refreshLines();
    Button1->setEnabled(false);
    setQuickButtonsEnabled(true);
    Edit4->setFocus();
}

// --- the reset between sales

void Tpos_sql::CloseSaleData()
{
    // Empties the lists and the current product but leaves the entry boxes alone; those belong to
    // ResetScreen(), which also shows Label17 again.
    m_lineCount = 0;
    Label17->hide();
    printList->clear();
    lines->clear();
    custList->clear();
    productList->clear();
    m_product = {};
}

void Tpos_sql::ResetScreen()
{
    Button10->setEnabled(false);
    Label17->setText(QStringLiteral("# 0"));
    Label17->show();
    // Totals and discount are reset before showTotals() so that it has the new values to display.
    // The line list is not cleared here; FormActivate() does that itself.
    m_totals = {};
    m_cashDiscount = 0;
    showTotals();
    Label25->hide();
    clearCustomer();
    Edit5->setText(QStringLiteral("1"));
    Edit7->setText(QStringLiteral("0"));
    Edit7->hide();
    discountLabel->hide();
    for (QLineEdit *box : {Edit1, Edit2, Edit3, Edit8})
        box->setReadOnly(false);
    Edit1->setEnabled(true);
    Button4->setEnabled(true);
    Edit4->setEnabled(false);
    Button8->setEnabled(false);
    DBEdit1->setText(QStringLiteral("0"));
    Panel6->hide();
    Edit1->setFocus();
}

// --- keys

bool Tpos_sql::eventFilter(QObject *watched, QEvent *event)
{
    // Focus changes only adjust the display and then pass on to the base class. Label25 shows
    // while Edit4 has the focus.
    if (event->type() == QEvent::FocusIn && watched == Edit4)
        Label25->show();
    else if (event->type() == QEvent::FocusOut && watched == Edit4)
        Label25->hide();
    else if (event->type() == QEvent::FocusIn && watched == Edit1)
        Edit9->setEnabled(true);
    if (event->type() != QEvent::KeyPress)
        return ChildWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = isEnterKey(event);
    if (watched == Edit1 && key->matches(QKeySequence::Copy)) {
        Edit1CtrlC();
        return true;
    }
    if (watched == Edit4) {
        if (enter) {
            Edit4KeyPress(QLatin1Char('\r'));
            return true;
        }
        const QString typed = key->text();
        // The four operator keys act at once and still go on to the box, unlike Enter, which is
        // consumed. The size test skips keys without text, such as the arrows.
        if (typed.size() == 1 && QStringLiteral("*/-+").contains(typed.at(0)))
            Edit4KeyPress(typed.at(0));
        // The key lands in the box after its action.
        return ChildWindow::eventFilter(watched, event);
    }
    if (watched == DBGrid1) {
        // The grid consumes Enter and every key that carries text; arrow keys have none and reach
        // the grid for moving about.
        if (enter || !key->text().isEmpty()) {
            DBGrid1KeyPress(enter ? QLatin1Char('\r') : key->text().at(0));
            return true;
        }
        return ChildWindow::eventFilter(watched, event);
    }
    if (!enter)
        return ChildWindow::eventFilter(watched, event);
    // From here on only Enter matters. Another box gets an Enter action by a row in this table,
    // provided this filter is installed on it.
    const std::pair<QObject *, void (Tpos_sql::*)()> enterKeys[] = {
        {Edit1, &Tpos_sql::Edit1KeyPress},     {Edit5, &Tpos_sql::Edit5KeyPress},  {Edit7, &Tpos_sql::Edit7KeyPress},
        {Edit6, &Tpos_sql::Edit6KeyPress},     {DBEdit1, &Tpos_sql::DBEdit1KeyPress}, {Edit10, &Tpos_sql::Edit10KeyPress},
        {DBGrid3, &Tpos_sql::DBGrid3KeyPress}, {MaskEdit1, &Tpos_sql::MaskEdit1KeyPress}, {DBGrid5, &Tpos_sql::DBGrid5KeyPress},
    };
    for (const auto &[from, handler] : enterKeys) {
        if (watched == from) {
            (this->*handler)();
            return true;
        }
    }
    // Enter in a widget outside the table keeps its usual behaviour.
    return ChildWindow::eventFilter(watched, event);
}
