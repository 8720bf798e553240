/*
 * Finds bills and puts one of them on the window. Each listing query goes through setBillList into
 * the shared bill list, moveToBill takes a row of it, and Data_MasterDataChange reads that bill
 * into m_header and fills the lines, customer, totals and boxes from it. Device picks, the
 * navigator and the search page all end in that path. m_kind picks the tables, m_entryMode narrows
 * a device's listing, and DocMode decides whether a move may replace what is shown. The customer
 * page hands its choice to takeCustomer instead.
 */
#include "documents/twork.h"

#include "common/app_state.h"
#include "common/document_numbers.h"
#include "documents/tmobile_parts.h"
#include "documents/work_store.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "registers/navigator.h"
#include "registers/register_boxes.h"


// The devices, their bills, the bill shown, the search and customer pages.

using namespace MobileParts;

// --- devices

void Twork::FillDeviceList(const QString &filter)
{
    fillPlaceBox(ComboBox2, Database1, QStringLiteral("acc_index"), filter);
}

QString Twork::DeviceName(const QString &device) const { return WorkStore::deviceName(Database1, device); }

// While a bill is changed the device box stays open to the keyboard, but the
// bill keeps its device (the save writes it back): a pick or an Enter there
// shows it again and moves on instead of listing another device's bills
// under the entry.
bool Twork::keepsDeviceOfChangedBill()
{
    // In other modes the caller goes on to list the device's bills; outside kNormal that listing
    // does not reload m_header, because Data_MasterDataChange returns at once.
    if (DocMode != kEdit)
        return false;
    setQuietText(ComboBox2, m_header.accessoryNo);
    custCodeBox->setFocus();
    return true;
}

void Twork::ComboBox2Click()
{
    if (keepsDeviceOfChangedBill())
        return;
    // The text is copied before the listing runs: for a device without bills Data_MasterDataChange
    // empties the box, and the name lookup below still needs the code.
    const QString device = ComboBox2->currentText();
    ListDeviceBills(device.trimmed(), m_entryMode);
    try {
        // Data_MasterDataChange sets this label only when it finds a bill, so a device with none
        // gets its name here.
        Label48->setText(DeviceName(device.trimmed()));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

void Twork::ComboBox2KeyPress()
{
    if (!keepsDeviceOfChangedBill())
        ListDeviceBills(ComboBox2->currentText().trimmed(), m_entryMode);
}

// --- bill lists

void Twork::setBillList(QSqlQuery &&q)
{
    if (!showWholeQuery(m_billList, std::move(q)))
        return;
    // The listings sort by inv_no, so this opens the highest number: five bills give row 4. An
    // empty list passes -1, and Data_MasterDataChange then shows an empty header.
    moveToBill(billCount() - 1);
}

void Twork::ListDeviceBills(const QString &device, const QString &filter)
{
    QSqlQuery q(Database1.handle());
    // Filter "1" lists only bills with fg_clear '1'; any other value lists everything but '2', so
    // '0' and '1' come together. The four texts go in through one arg call, matched by number and
    // not by their order in the SQL.
    q.prepare(QStringLiteral("SELECT inv_no, inv_date, cust_name FROM %1 WHERE %4 AND %2"
                             " AND accessory_no = :device AND %3 ORDER BY inv_no")
                  .arg(WorkStore::headerTable(m_kind),
                       filter == QLatin1String("1") ? QStringLiteral("fg_clear = '1'") : QStringLiteral("fg_clear <> '2'"),
                       WorkStore::workBillsOnly(), DocumentNumbers::headCondition()));
    // Values are bound after prepare, since the named placeholders exist only from then on.
    DocumentNumbers::bindHead(q, m_head);
    q.bindValue(QStringLiteral(":device"), device);
    setBillList(std::move(q));
}

// Lists across all devices. Unlike ListDeviceBills, filter "0" means fg_clear '0' alone, and every
// other value means '1'.
void Twork::ListBillsByAccount(const QString &filter)
{
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT inv_no, inv_date, cust_name FROM %1 WHERE %3 AND fg_clear = :state"
                             " AND %2 ORDER BY inv_no")
                  .arg(WorkStore::headerTable(m_kind), WorkStore::workBillsOnly(), DocumentNumbers::headCondition()));
    DocumentNumbers::bindHead(q, m_head);
    q.bindValue(QStringLiteral(":state"), filter == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"));
    setBillList(std::move(q));
}

// Replaces the list with the picked number, so the navigator counts just that bill until another
// listing runs.
void Twork::ShowPickedBill(const QString &docNo)
{
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT inv_no, inv_date, cust_name FROM invoice WHERE inv_no = :no ORDER BY inv_no"));
    q.bindValue(QStringLiteral(":no"), docNo);
    setBillList(std::move(q));
}

// The row may come in as -1 or one past the end from priorBill and nextBill. The navigator is
// therefore given m_billRow as takeBillRow left it, not the argument.
void Twork::moveToBill(int row)
{
    takeBillRow(row);
    DBNavigator1->setPosition(m_billRow, billCount());
    Data_MasterDataChange();
}

void Twork::moveToNumber(const QString &docNo)
{
    // A number already on show is not read again, so this cannot serve to refresh the current
    // bill.
    if (const int row = rowOfNumber(docNo); row >= 0 && row != m_billRow)
        moveToBill(row);
}

void Twork::priorBill() { moveToBill(m_billRow - 1); }
void Twork::nextBill() { moveToBill(m_billRow + 1); }

void Twork::openLines(const QString &docNo)
{
    QSqlQuery q(Database1.handle());
    // setLineColumns picks columns by position, so the field order matters: one more field in
    // front of pro_no would turn column 8 from warn_date into price.
    q.prepare(QStringLiteral("SELECT pro_no, pro_name, cut_stock, pro_qty, pro_unit, unit_price, discount, price, warn_date, attrib2,"
                             " attrib, auto, inv_no, earn, v_status, s_price, fg_bill, p_bill, tax_rate, stk_post"
                             " FROM %1 WHERE inv_no = :no ORDER BY auto")
                  .arg(WorkStore::lineTable(m_kind)));
    q.bindValue(QStringLiteral(":no"), docNo);
    if (!showWholeQuery(Table4, std::move(q)))
        return;
    showLineColumns(Table4, {DBGrid5, DBGrid2});
}

// --- the bill shown

void Twork::showAccountMark(const QString &clearFlag)
{
    paint(Shape6, clearFlag == QLatin1String("0") ? QColor(Qt::green) : clearFlag == QLatin1String("1") ? QColor(Qt::red) : QColor(Qt::white));
}

void Twork::Data_MasterDataChange()
{
    // During an entry m_header holds the bill being worked on, and a move in the list must not
    // overwrite it.
    if (DocMode != kNormal)
        return;
    const bool any = billCount() > 0;
    const QString number = shownRowNumber();
    bool found = false;
    try {
        m_header = any ? WorkStore::bill(Database1, m_kind, number, &found) : DocumentStore::BillHeader{};
    } catch (const DbError &e) {
        prompts().error(e.message());
        // A failed read leaves m_header with the bill shown before; clearing it keeps that bill
        // from appearing under the new list position. found is still false, so the steps below
        // treat the window as empty.
        m_header = DocumentStore::BillHeader{};
    }
    m_hasDoc = found;
    setStoredText(numberBox, m_header.invNo);
    openLines(m_header.invNo);
    showAccountMark(m_header.fgClear);
    const bool existing = m_entryMode == QLatin1String("0");
    SpeedButton9->setVisible(existing && m_printShown[0]);
    SpeedButton10->setVisible(existing && m_printShown[1]);
    SpeedButton7->setVisible(existing && m_printShown[2]);
    Button12->setEnabled(m_hasDoc && m_buttonState != 1);
    if (!m_hasDoc) {
        Button3->setEnabled(false);
        setQuietText(ComboBox2, QString());
    } else {
        Button3->setEnabled(true);
    }

    // The bill keeps its own customer; the register gives the particulars
    // stored with the code now.
    m_customer = PartnerRecord{};
    // These copies stand when the register has no row for the code, so the bill still shows its
    // customer.
    m_customer.code = m_header.custNo;
    m_customer.name = m_header.custName;
    m_customer.card = m_header.custCard;
    m_customer.birth = m_header.custBirth;
    if (m_hasDoc) {
        const bool supplier = m_kind >= 3 && m_kind <= 6;
        try {
            DocumentStore::refreshSalesperson(Database1, m_header);
            QSqlQuery c = Database1.exec(QStringLiteral("SELECT * FROM %1 WHERE cust_no = :no LIMIT 1")
                                             .arg(supplier ? QStringLiteral("supply") : QStringLiteral("customer")),
                                         {{QStringLiteral(":no"), m_header.custNo}});
            if (c.next()) {
                m_customer = PartnerRecord::fromRow(c.record());
                // fromRow replaces the whole record, name included. A bill saved under one name
                // keeps it after the register is renamed, while the other particulars are the
                // register's.
                m_customer.name = m_header.custName;
            }
            Label48->setText(DeviceName(m_header.accessoryNo));
            m_shownDevice = m_header.accessoryNo;
        } catch (const DbError &e) {
            // The display goes on after a failed lookup, with m_customer as far as it was filled.
            prompts().error(e.message());
        }
    }
    ComputeTotals();
    ShowHeader();
    const bool vat = m_kind % 2 == 0;
    // Even kinds carry VAT, but the tax total shows only up to kind 4: kinds 2 and 4 have it, 1, 3
    // and 6 do not.
    showTaxTotal(vat && m_kind <= 4);
    showAmountsOf(m_header);
    m_currentDocNo = m_header.invNo;
    App.PrintDocNo = m_currentDocNo;
}

void Twork::showMinutes()
{
    const QDateTime now = Clock::now();
    const auto minutes = [&now](const QString &stored) {
        const QDateTime t = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The sign is dropped and part minutes are cut: 179 seconds give 2. Under a minute, or a
        // time that does not parse, leaves the box empty.
        const qint64 m = t.isValid() ? qAbs(t.secsTo(now)) / 60 : 0;
        return m == 0 ? QString() : QLocale(QLocale::English).toString(m);
    };
    minutesUsedBox->setText(minutes(m_header.timeBegin));
    minutesLeftBox->setText(minutes(m_header.timeEnd));
}

void Twork::ShowHeader()
{
    showPlaceOfBill(ComboBox2);
    if (m_hasDoc)
        showMinutes();
    showHeaderBoxes(m_header);
    showParty(m_customer);
    // During an entry the discount box may hold typed text, so it is filled from the header only
    // in kNormal.
    if (DocMode == kNormal)
        DBEdit6->setText(editText(m_header.custDisc));
}

// --- the search page

void Twork::SpeedButton5Click()
{
    showPage(TabSheet2);
    search->start(m_entryMode == QLatin1String("1"));
    RadioGroup3Click();
}

void Twork::RadioGroup3Click() { search->refresh(Database1, WorkStore::headerTable(m_kind), m_head, WorkStore::workBillsOnly()); }

void Twork::RadioGroup4Click() { RadioGroup3Click(); }

void Twork::Edit15KeyPress() { search->locate(); }

void Twork::DBGrid4CellClick() { search->cellClick(); }

void Twork::Button6Click()
{
    QString number, device;
    // Without a choice the window just returns to the main page and keeps the bill it had.
    const bool any = search->takeChosen(number, device);
    showMainPage();
    if (any) {
        setQuietText(ComboBox2, device);
        ShowPickedBill(number);
    }
}

// --- the customer list page

void Twork::openCustomerList()
{
    showPage(list_cust);
    readPartnerList(Database1, QStringLiteral("customer"), partnerByName() ? QStringLiteral("cust_name") : QStringLiteral("cust_no"));
    Edit26->setFocus();
}

void Twork::RadioGroup2Click() { restartPartnerSearch(); }

void Twork::Edit26KeyPress() { partnerSearchEntered(); }

void Twork::DBGrid1KeyPress() { Button7->setFocus(); }

void Twork::DBGrid1CellClick() { partnerCellClick(); }

void Twork::Button7Click()
{
    showMainPage();
    const auto [condition, value] = chosenPartner();
    // A refusal returns before the reference box is cleared, so its text survives.
    if (!takeCustomer(condition, value)) {
        refusePartyCode();
        return;
    }
    refBox->clear();
    Button88->setFocus();
}

void Twork::Button3Click()
{
    showMainPage();
    custCodeBox->setFocus();
}
