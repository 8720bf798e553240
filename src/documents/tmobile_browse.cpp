/*
 * Moves the window from bill to bill. The bills of a room are queried into one list model, a row
 * of it becomes the current bill, and Data_MasterDataChange then reloads header, lines, customer,
 * contract, totals and button states from the database. The navigator slots, the room listing and
 * the choice on the search page reach that reload through moveToBill. Browsing belongs to the
 * normal mode: while a bill is being entered or changed, the reload returns at once.
 */
#include "documents/tmobile.h"

#include "common/app_state.h"
#include "common/document_numbers.h"
#include "documents/tmobile_parts.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "registers/navigator.h"
#include "registers/register_boxes.h"
#include "tenancy/contract_store.h"


// The room's bill list, the bill shown and the search page.

using namespace MobileParts;

// --- the bill list and the bill shown

void Tmobile::ListRoomBills(const QString &roomNo)
{
    // The head condition is put into the text by arg before prepare, because its own placeholders
    // are bound by bindHead afterwards; the room is bound as a value.
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT inv_no, inv_date, cust_name, fg_end FROM invoice"
                             " WHERE accessory_no = :room AND %1 ORDER BY inv_no")
                  .arg(DocumentNumbers::headCondition()));
    q.bindValue(QStringLiteral(":room"), roomNo);
    DocumentNumbers::bindHead(q, m_head);
    // On failure nothing below runs, so picture, focus and the bill shown stay as they were.
    if (!showWholeQuery(m_billList, std::move(q)))
        return;
    const int count = billCount();
    showRoomPicture(roomNo, count > 0);
    if (count == 0)
        ComboBox2->setFocus();
    else
        custCodeBox->setFocus();
    // The list is ordered by inv_no, so 3 bills open row 2, the last number. An empty room passes
    // -1, and the call is still needed: it makes the reload blank the previous room's bill.
    moveToBill(count - 1);
}

// The listing first lands on the room's last bill; the second move happens only if docNo is in the
// list, otherwise that last bill stays shown. The room comes from ComboBox2, so callers set the
// box beforehand.
void Tmobile::ListRoomBillsAt(const QString &docNoText)
{
    const QString docNo = docNoText;   // listing moves the current number
    const QString room = ComboBox2->currentText().trimmed();
    ListRoomBills(room);
    if (const int row = rowOfNumber(docNo); row >= 0)
        moveToBill(row);
}

void Tmobile::showRoomPicture(const QString &roomNo, bool anyBill)
{
    const QString folder = Files::join(App.AppPath, QStringLiteral("picture"));
    const QString file = roomNo + QStringLiteral(".jpg");
    QPixmap picture;
    // A room code is joined onto the folder only when it names a plain file.
    if (anyBill && Files::isPlainName(file))
        picture.load(Files::join(folder, file));
    // The order of the tests matters: temp.jpg is loaded as a side effect whenever the room has no
    // picture of its own, even if it has bills. The warning needs both loads to have failed and no
    // bills, so a room with bills goes without a picture silently.
    const bool missing = picture.isNull() && !picture.load(Files::join(folder, QStringLiteral("temp.jpg"))) && !anyBill;
    // The room box lists a typed room again when the edit of its text ends
    // (the list opened after it): one room change, one warning.
    if (missing && m_placeholderWarnedFor != roomNo)
        prompts().info(QStringLiteral("ต้องมี แฟ้มรูปภาพ ชื่อ temp.jpg อยู่ใน  Folder Picture... "));
    m_placeholderWarnedFor = missing ? roomNo : QString();
    roomPicture->setPixmap(picture);
}

// The navigators are told m_billRow as takeBillRow left it, not the row asked for; priorBill on
// the first bill asks for -1.
void Tmobile::moveToBill(int row)
{
    takeBillRow(row);
    for (Navigator *n : {toolNavigator, mainNavigator})
        n->setPosition(m_billRow, billCount());
    Data_MasterDataChange();
}

void Tmobile::firstBill() { moveToBill(0); }
void Tmobile::priorBill() { moveToBill(m_billRow - 1); }
void Tmobile::nextBill() { moveToBill(m_billRow + 1); }
void Tmobile::lastBill() { moveToBill(billCount() - 1); }

void Tmobile::openLines(const QString &docNo)
{
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT * FROM invoice1 WHERE inv_no = :no ORDER BY pro_type, auto"));
    q.bindValue(QStringLiteral(":no"), docNo);
    if (!showWholeQuery(Table4, std::move(q)))
        return;
    // SELECT * takes its columns from the table, so the grid is configured after each load, once
    // the model has them.
    configureLineGrid();
    if (Table4->rowCount() > 0)
        DBGrid2->setCurrentIndex(Table4->index(0, 0));
}

// Flag "0" means paid and "1" unpaid; an empty or other value gets the white, unspecified mark.
// showAccountMark reads its flag the same way.
void Tmobile::showPayMark(const QString &paidFlag)
{
    if (paidFlag == QLatin1String("0")) {
        paint(payMark, Qt::green);
        payMarkLabel->setText(QStringLiteral("ชำระเงินแล้ว"));
    } else if (paidFlag == QLatin1String("1")) {
        paint(payMark, Qt::red);
        payMarkLabel->setText(QStringLiteral("ยังไม่ชำระเงิน"));
    } else {
        paint(payMark, Qt::white);
        payMarkLabel->setText(QStringLiteral("ยังไม่ระบุ"));
    }
}

void Tmobile::showAccountMark(const QString &clearFlag)
{
    if (clearFlag == QLatin1String("0")) {
        paint(accountMark, Qt::green);
        accountMarkLabel->setText(QStringLiteral("ปิดบัญชีแล้ว"));
    } else if (clearFlag == QLatin1String("1")) {
        paint(accountMark, Qt::red);
        accountMarkLabel->setText(QStringLiteral("ยังไม่ปิดบัญชี"));
    } else {
        paint(accountMark, Qt::white);
        accountMarkLabel->setText(QStringLiteral("ไม่ระบุ"));
    }
}

void Tmobile::Data_MasterDataChange()
{
    // During an entry the boxes hold the user's input, which a reload would overwrite.
    if (DocMode != kNormal)
        return;
    const bool any = billCount() > 0;
    deleteBillButton->setEnabled(any);
    SpeedButton4->setEnabled(any);

    const QString number = shownRowNumber();
    bool found = false;
    try {
        // The list model holds four columns only, so the full header is read again by number. An
        // empty list gives a blank header and leaves found false.
        m_header = any ? DocumentStore::bill(Database1, number, &found) : DocumentStore::BillHeader{};
    } catch (const DbError &e) {
        prompts().error(e.message());
        m_header = DocumentStore::BillHeader{};
    }
    m_hasDoc = found;
    toolNavigator->setVisible(m_entryMode == QLatin1String("0") && m_hasDoc);
    setStoredText(numberBox, m_header.invNo);
    showPayMark(m_header.fgEnd);
    showAccountMark(m_header.fgClear);
    // The number is taken from the box, so the box must be filled first.
    openLines(numberBox->text());
    // openLines selected the first line; in mode "1" the selection moves to the last one.
    if (m_entryMode == QLatin1String("1") && Table4->rowCount() > 0)
        DBGrid2->setCurrentIndex(Table4->index(Table4->rowCount() - 1, 0));

    // The bill keeps its own customer and contract; the registers give the
    // particulars stored with them now.
    clearCustomerBoxes();
    MobileCustNo = m_header.custNo;
    MobileCustName = m_header.custName;
    MobileCustCard = m_header.custCard;
    MobileCustBirth = m_header.custBirth;
    MobileCustCom = m_header.custCom;
    m_fgBook.clear();
    m_roomTax = 0;
    contractNoLabel->clear();
    roomPriceLabel->clear();
    if (m_hasDoc) {
        try {
            DocumentStore::refreshSalesperson(Database1, m_header);
            // A customer not in the register gives an empty map: card and birth stored with the
            // bill then stay, and the address boxes become empty.
            const QVariantMap cust = ContractStore::customer(Database1, m_header.custNo);
            if (!cust.isEmpty()) {
                MobileCustCard = cust.value(QStringLiteral("cust_card")).toString();
                MobileCustBirth = cust.value(QStringLiteral("cust_birth")).toString();
            }
            setStoredText(custCodeBox, m_header.custNo);
            custNameBox->setText(m_header.custName);
            add1Box->setText(cust.value(QStringLiteral("cust_add1")).toString());
            add2Box->setText(cust.value(QStringLiteral("cust_add2")).toString());
            provinceBox->setText(cust.value(QStringLiteral("cust_add4")).toString());
            zipBox->setText(cust.value(QStringLiteral("cust_zip")).toString());
            telBox->setText(cust.value(QStringLiteral("cust_tel")).toString());
            faxBox->setText(cust.value(QStringLiteral("cust_fax")).toString());
            const QVariantMap contract = ContractStore::contract(Database1, m_header.bookId);
            m_fgBook = contract.value(QStringLiteral("fg_book")).toString();
            m_roomTax = contract.value(QStringLiteral("room_tax")).toDouble();
            roomNameLabel->setText(RoomName(m_header.accessoryNo));
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
        contractNoLabel->setText(QString::number(m_header.bookId));
        roomPriceLabel->setText(editText(m_header.accessoryPrice));
        m_shownRoom = m_header.accessoryNo;
    }
    ComputeTotals();
    ShowHeader();

    const bool vat = KindCarriesVat(m_kind);
    showTaxTotal(vat);
    showAmountsOf(m_header);

    m_currentDocNo = m_header.invNo;
    App.PrintDocNo = m_currentDocNo;
    // Receipts and document sets are printed for paid bills only.
    const bool paid = m_header.fgEnd == QLatin1String("0");
    // The states by kind are set first, then narrowed by the paid flag. Without that fresh start,
    // buttons disabled for an unpaid bill would stay disabled on the next paid one.
    setPrintStates(m_kind);
    SpeedButton10->setEnabled(paid && SpeedButton10->isEnabled());
    SpeedButton7->setEnabled(paid && SpeedButton7->isEnabled());
}

void Tmobile::ShowHeader()
{
    showPlaceOfBill(ComboBox2);
    showHeaderBoxes(m_header);
    DBEdit6->setText(editText(m_header.custDisc));
    Edit19->setText(editText(m_header.earn));
    // Without a bill the stay dates are left alone, while the other boxes take the blank header.
    if (m_hasDoc)
        setStayDates(isoDate(m_header.timeBegin), isoDate(m_header.timeEnd));
    remarkBox->setPlainText(m_header.rem);
}

// --- the search page

void Tmobile::SpeedButton5Click()
{
    showPage(TabSheet2);
    search->start(m_entryMode == QLatin1String("1"));
    RefreshSearchList();
}

void Tmobile::RadioGroup3Click() { RefreshSearchList(); }

void Tmobile::RadioGroup4Click() { RefreshSearchList(); }

void Tmobile::RefreshSearchList() { search->refresh(Database1, QStringLiteral("invoice"), m_head); }

void Tmobile::Edit15KeyPress() { search->locate(); }

void Tmobile::DBGrid4CellClick() { search->cellClick(); }

void Tmobile::Button6Click()
{
    QString number, room;
    const bool any = search->takeChosen(number, room);
    showMainPage();
    if (any) {
        // The room goes into the box first because ListRoomBillsAt reads it from there. With
        // nothing chosen, the main page just returns with its bill unchanged.
        setQuietText(ComboBox2, room);
        ListRoomBillsAt(number);
    }
}
