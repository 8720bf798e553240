/*
 * Creates the header boxes of a document window, locks and fills them, checks them and carries
 * their contents to and from a BillHeader. The two build methods run before the others, which use
 * the box pointers directly. During an entry the window's events pass through headerBoxOf and
 * headerEvent, the invoice and due dates go into the header as they change, and readHeaderBoxes
 * collects the other entered fields once headerChecksPass has accepted them.
 */
#include "documents/header_boxes.h"

#include "common/credit_terms.h"
#include "common/kelufunc.h"
#include "documents/header_checks.h"
#include "platform/db.h"
#include "platform/prompts.h"
#include "documents/tmobile_parts.h"
#include "registers/register_boxes.h"

#include <QEvent>

using namespace MobileParts;

namespace {

// row is taken by reference and moves on with each call, so both build methods can fill one grid
// in turn. Starting at 0, the document boxes take rows 0 to 6 and the party boxes then take 7 to
// 14. Column 2 is used only when extra is given.
void addRow(QGridLayout *grid, int &row, QWidget *label, QWidget *box, QWidget *extra = nullptr)
{
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    if (extra)
        grid->addWidget(extra, row, 2);
    ++row;
}

} // namespace

void HeaderBoxes::buildDocumentBoxes(QWidget *page, QGridLayout *grid, int &row)
{
    numberBox = makeBox(QStringLiteral("numberBox"), page);
    numberBox->setMaxLength(11);
    dateBox = makeBox(QStringLiteral("dateBox"), page);
    dateBox->setMaxLength(10);
    ComboBox1 = makeChoiceBox(QStringLiteral("ComboBox1"), page);
    ComboBox1->addItems(CreditTermTexts());
    dueDateBox = makeBox(QStringLiteral("dueDateBox"), page);
    // The due date is worked out by updateDueDate from the invoice date and the term, so it is not
    // typed, and unlockHeaderBoxes keeps it read-only too.
    dueDateBox->setReadOnly(true);
    employeeLabel = makeLabel(QStringLiteral("พนักงานขาย"), QStringLiteral("employeeLabel"), page);
    salesBox = makeChoiceBox(QStringLiteral("salesBox"), page);
    refLabel = makeLabel(QStringLiteral("อ้างถึง"), QStringLiteral("refLabel"), page);
    refBox = makeBox(QStringLiteral("refBox"), page);
    refBox->setMaxLength(40);
    discountLabel = makeLabel(QStringLiteral("ส่วนลดรวม (บาท)"), QStringLiteral("discountLabel"), page);
    DBEdit6 = makeBox(QStringLiteral("DBEdit6"), page);
    addRow(grid, row, makeLabel(QStringLiteral("เลขที่"), QString(), page), numberBox);
    addRow(grid, row, makeLabel(QStringLiteral("วันที่"), QString(), page), dateBox);
    addRow(grid, row, makeLabel(QStringLiteral("กำหนดชำระ"), QString(), page), ComboBox1);
    addRow(grid, row, makeLabel(QStringLiteral("ครบกำหนด"), QString(), page), dueDateBox);
    addRow(grid, row, employeeLabel, salesBox);
    addRow(grid, row, refLabel, refBox);
    addRow(grid, row, discountLabel, DBEdit6);
}

void HeaderBoxes::buildPartyBoxes(QWidget *page, QGridLayout *grid, int &row, const QString &codeBoxName)
{
    partyCodeLabel = makeLabel(QStringLiteral("รหัสลูกค้า"), QStringLiteral("partyCodeLabel"), page);
    partyNameLabel = makeLabel(QStringLiteral("ชื่อลูกค้า"), QStringLiteral("partyNameLabel"), page);
    custCodeBox = makeBox(codeBoxName, page);
    custCodeBox->setMaxLength(13);
    Button10 = makeButton(QStringLiteral("เพิ่ม"), QStringLiteral("Button10"), page);
    custNameBox = makeBox(QStringLiteral("custNameBox"), page);
    add1Box = makeBox(QStringLiteral("add1Box"), page);
    add2Box = makeBox(QStringLiteral("add2Box"), page);
    provinceBox = makeBox(QStringLiteral("provinceBox"), page);
    zipBox = makeBox(QStringLiteral("zipBox"), page);
    telBox = makeBox(QStringLiteral("telBox"), page);
    faxBox = makeBox(QStringLiteral("faxBox"), page);
    addRow(grid, row, partyCodeLabel, custCodeBox, Button10);
    addRow(grid, row, partyNameLabel, custNameBox);
    addRow(grid, row, makeLabel(QStringLiteral("ที่อยู่"), QString(), page), add1Box);
    addRow(grid, row, makeLabel(QString(), QString(), page), add2Box);
    addRow(grid, row, makeLabel(QStringLiteral("จังหวัด"), QString(), page), provinceBox);
    addRow(grid, row, makeLabel(QStringLiteral("รหัสไปรษณีย์"), QString(), page), zipBox);
    addRow(grid, row, makeLabel(QStringLiteral("โทร"), QString(), page), telBox);
    addRow(grid, row, makeLabel(QStringLiteral("แฟกซ์"), QString(), page), faxBox);
}

// Covers the line edits only. The term and salesperson choice boxes are not locked here;
// headerEvent moves the focus off them while browsing.
void HeaderBoxes::lockHeaderBoxes()
{
    for (QLineEdit *b : {custCodeBox, custNameBox, add1Box, add2Box, provinceBox, zipBox, telBox, faxBox, dateBox, numberBox,
                         refBox, dueDateBox, DBEdit6})
        b->setReadOnly(true);
}

// Opens only what is typed in an entry. The name, address and phone boxes keep the lock they had,
// as showParty fills them from the record of the chosen code.
void HeaderBoxes::unlockHeaderBoxes()
{
    for (QLineEdit *b : {custCodeBox, dateBox, refBox, DBEdit6})
        b->setReadOnly(false);
    numberBox->setReadOnly(true);
    dueDateBox->setReadOnly(true);
}

void HeaderBoxes::clearPartyBoxes()
{
    for (QLineEdit *b : {custCodeBox, custNameBox, add1Box, add2Box, provinceBox, zipBox, telBox, faxBox})
        b->clear();
}

void HeaderBoxes::showKindLabels(const char *codeLabel, const char *nameLabel, int kind)
{
    partyCodeLabel->setText(QString::fromUtf8(codeLabel));
    partyNameLabel->setText(QString::fromUtf8(nameLabel));
    employeeLabel->setText(kind <= 2 ? QStringLiteral("พนักงานขาย") : QStringLiteral("พนักงาน"));
    // Odd kinds show the discount: 1 and 3 do, 2 and 4 do not. Hiding the box leaves its text in
    // place, and headerChecksPass and readHeaderBoxes still use that text, so it must suit the
    // bill even when unseen.
    const bool discountShown = kind % 2 == 1;
    discountLabel->setVisible(discountShown);
    DBEdit6->setVisible(discountShown);
}

void HeaderBoxes::refusePartyCode()
{
    prompts().info(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
    custCodeBox->clear();
    custCodeBox->setFocus();
}

void HeaderBoxes::showParty(const PartnerRecord &p)
{
    setStoredText(custCodeBox, p.code);
    custNameBox->setText(p.name);
    add1Box->setText(p.add1);
    add2Box->setText(p.add2);
    provinceBox->setText(p.add4);
    zipBox->setText(p.zip);
    telBox->setText(p.tel);
    faxBox->setText(p.fax);
}

bool HeaderBoxes::headerChecksPass(const std::function<void()> &showMainPage) const
{
    if (!HeaderChecksPass(dateBox->text(), ComboBox1->currentText(), salesBox->currentText(), custCodeBox->text(),
                          showMainPage, ComboBox1))
        return false;
    if (!IsAmountText(DBEdit6->text())) {
        DBEdit6->setFocus();
        return false;
    }
    return true;
}

// Gives the box that follows from, or nullptr where the chain ends or has no link, as for
// custCodeBox, DBEdit6 and faxBox. The two choice boxes have no link of their own because
// headerEvent handles Enter in them.
QWidget *HeaderBoxes::nextHeaderBox(QObject *from) const
{
    const std::pair<QObject *, QWidget *> chain[] = {
        {numberBox, dateBox},   {dateBox, ComboBox1},     {dueDateBox, salesBox}, {refBox, DBEdit6},
        {custNameBox, add1Box}, {add1Box, add2Box},       {add2Box, provinceBox}, {provinceBox, zipBox},
        {zipBox, telBox},       {telBox, faxBox},
    };
    for (const auto &link : chain) {
        if (link.first == from)
            return link.second;
    }
    return nullptr;
}

// An editable combo box receives its keys and focus through its inner line edit. Mapping that back
// to the combo lets headerEvent compare against ComboBox1 and salesBox; other objects come back
// unchanged.
QObject *HeaderBoxes::headerBoxOf(QObject *watched) const
{
    if (watched == ComboBox1->lineEdit())
        return ComboBox1;
    if (watched == salesBox->lineEdit())
        return salesBox;
    return watched;
}

// Returns true only for an Enter it has used up in one of the choice boxes. Enter elsewhere and
// the focus events return false, so the caller still handles them. box must already have passed
// through headerBoxOf.
bool HeaderBoxes::headerEvent(QObject *box, QEvent *event, bool browsing, const HeaderHandlers &on)
{
    if (isEnterKey(event)) {
        if (box == ComboBox1) {
            on.termChosen();
            return true;
        }
        if (box == salesBox) {
            on.salesChosen();
            refBox->setFocus();
            return true;
        }
        return false;
    }
    // While browsing, focus entering a choice box goes straight on to the next box, so a shown
    // bill's term or salesperson is not changed by keyboard.
    if (event->type() == QEvent::FocusIn && browsing) {
        if (box == ComboBox1)
            dueDateBox->setFocus();
        else if (box == salesBox)
            refBox->setFocus();
    }
    if (event->type() == QEvent::FocusIn && !browsing && box == salesBox)
        paint(salesBox, Qt::yellow);
    // Runs while browsing too, so salesBox loses its yellow however it is left. The dateLeft
    // handler must therefore tell an entry from browsing, as takeDateBox does with entering.
    if (event->type() == QEvent::FocusOut) {
        if (box == salesBox)
            paint(salesBox, Qt::white);
        else if (box == dateBox)
            on.dateLeft();
    }
    return false;
}

// Works from header.invDate, not from the date box, so a newly typed date must be stored in the
// header first.
void HeaderBoxes::updateDueDate(DocumentStore::BillHeader &header)
{
    // Starts as the present due date, which therefore stands whenever CreditDueDate leaves its
    // argument unchanged.
    QString due = header.dueDate;
    CreditDueDate(header.invDate, ComboBox1->currentText(), due);
    header.dueDate = due;
    dueDateBox->setText(due);
}

void HeaderBoxes::takeDateBox(DocumentStore::BillHeader &header, bool entering)
{
    // Outside an entry the header holds a shown bill, whose dates must not be recalculated just
    // because the focus left the box.
    if (!entering)
        return;
    header.invDate = dateBox->text();
    updateDueDate(header);
}

// Leaves the party boxes and the discount alone. readHeaderBoxes reads them back, so the window
// must fill them for the same bill, or the previous bill's values would be taken.
void HeaderBoxes::showHeaderBoxes(const DocumentStore::BillHeader &header)
{
    setStoredText(numberBox, header.invNo);
    setStoredText(dateBox, header.invDate);
    ComboBox1->setEditText(header.custCre);
    setQuietText(salesBox, header.saleName);
    dueDateBox->setText(header.dueDate);
    setStoredText(refBox, header.refOrder);
}

// Does not read the number or the dates, which reach the header by other ways. On false the
// customer and salesperson name are already replaced while the later fields keep their old values,
// so the header must not be saved.
bool HeaderBoxes::readHeaderBoxes(DocumentStore::BillHeader &header, const Db &db)
{
    header.custNo = custCodeBox->text();
    header.custName = custNameBox->text();
    header.saleName = salesBox->currentText();
    try {
        header.saleNo = DocumentStore::saleNoByName(db, header.saleName);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    header.refOrder = refBox->text();
    // Text such as " 250 " gives 250, and an empty box gives 0.
    header.custDisc = DBEdit6->text().trimmed().toDouble();
    header.custCre = ComboBox1->currentText();
    return true;
}
