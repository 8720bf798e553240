/*
 * Runs the supplier register as a form over one table and, when another window asked for a
 * supplier, hands it the current record on closing. Records travel from the row to the boxes
 * through showRecord, and from the boxes to named column values through insertValues, which serves
 * additions and changes alike. The pick lives in m_pick from the constructor until FormClose or
 * onCancelled ends it. App.SupplyPickMode is a shared text beside it, set before the window opens
 * and put back to "0" in both those places.
 */
#include "registers/tref_supply_sql.h"

#include "common/app_state.h"
#include "common/credit_terms.h"
#include "platform/db.h"
#include "platform/prompts.h"
#include "registers/envelope_layout.h"
#include "registers/register_boxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

TRef_Supply_Sql::TRef_Supply_Sql(ChildWindow *asker, QWidget *parent) : RegisterWindow(parent)
{
    setObjectName(QStringLiteral("TRef_Supply_Sql"));
    setWindowTitle(QStringLiteral(" ทะเบียนผู้ขาย"));
    // The asker is recorded before the window can be activated or closed, since the close caption
    // and the handover both depend on it. It is null by default.
    m_pick.start(asker);

    custNoEdit = makeRegisterBox(page, "custNoEdit", 7);
    nameEdit = makeRegisterBox(page, "nameEdit", 80);
    add1Edit = makeRegisterBox(page, "add1Edit", 80);
    add2Edit = makeRegisterBox(page, "add2Edit", 80);
    add4Edit = makeRegisterBox(page, "add4Edit", 80);
    zipEdit = makeRegisterBox(page, "zipEdit", 5);
    telEdit = makeRegisterBox(page, "telEdit", 25);
    faxEdit = makeRegisterBox(page, "faxEdit", 25);
    creditBox = new QComboBox(page);
    creditBox->setObjectName(QStringLiteral("creditBox"));
    creditBox->setEditable(true);
    // Typed text does not join the list; a term outside it stays in the box until checkBoxes
    // judges it.
    creditBox->setInsertPolicy(QComboBox::NoInsert);
    creditBox->addItems(CreditTermTexts());
    groupEdit = makeRegisterBox(page, "groupEdit", 1);
    discEdit = makeRegisterBox(page, "discEdit", 15);
    // The discount has no row and is left out of setBoxes, yet the hidden box carries CUST_DISC
    // from showRecord to insertValues, so a change writes back the stored discount.
    discEdit->hide();

    // The hint repeats the 7 given to makeRegisterBox above, as the grade's hint repeats its 1;
    // change each pair together.
    addRow(QStringLiteral("รหัสผู้ขาย"), custNoEdit, QStringLiteral("( ไม่เกิน 7 หลัก )"));
    addRow(QStringLiteral("ชื่อผู้ขาย"), nameEdit);
    addRow(QStringLiteral("ที่อยู่"), add1Edit);
    addRow(QString(), add2Edit);
    addRow(QStringLiteral("จังหวัด"), add4Edit);
    addRow(QStringLiteral("รหัสไปรษณีย์"), zipEdit);
    addRow(QStringLiteral("โทร."), telEdit);
    addRow(QStringLiteral("FAX"), faxEdit);
    addRow(QStringLiteral("เครดิต"), creditBox);
    addRow(QStringLiteral("เกรด"), groupEdit, QStringLiteral("( 1 หลัก )"));
    setBoxes({custNoEdit, nameEdit, add1Edit, add2Edit, add4Edit, zipEdit, telEdit, faxEdit, creditBox, groupEdit});

    envelopeButton = makeButton("envelopeButton", QStringLiteral("ซอง จม."), QStringLiteral("พิมพ์ซอง"));
    addCommand(envelopeButton);

    // activated fires only on the user's own choice, so showRecord and clearForAdd can set the
    // text without moving the focus.
    connect(creditBox, &QComboBox::activated, this, [this](int) { groupEdit->setFocus(); });
    connect(envelopeButton, &QPushButton::clicked, this, &TRef_Supply_Sql::envelopeClick);
}

TRef_Supply_Sql *TRef_Supply_Sql::pickFor(ChildWindow *asker)
{
    // Set before openChild, so the mode already reads "1" while the window is being constructed.
    App.SupplyPickMode = QStringLiteral("1");
    return openChild<TRef_Supply_Sql>(asker);
}

void TRef_Supply_Sql::FormActivate()
{
    // The caption follows this window's own pick, not a mode another window
    // may have left standing.
    closeButton->setText(m_pick.openedForPick() ? QStringLiteral("กลับใช้ข้อมูลนี้") : QStringLiteral("เลิก"));
    RegisterWindow::FormActivate();
}

void TRef_Supply_Sql::FormClose()
{
    // Only the window that asked gets the partner, and only while it is open
    // and the pick was not cancelled; the shared mode text may have been reset
    // by a register opened from the menu meanwhile.
    if (PartnerReceiver *receiver = m_pick.receiver()) {
        const QSqlRecord r = currentRecord();
        // With an empty record the asker gets neither call and keeps what it had.
        if (!r.isEmpty()) {
            receiver->receiveSupplier(PartnerRecord::fromRow(r));
            // Runs after receiveSupplier, so the asker already holds the new supplier when its due
            // date is worked out.
            receiver->UpdateDueDate();
        }
    }
    m_pick.end();
    App.SupplyPickMode = QStringLiteral("0");
    RegisterWindow::FormClose();
}

QWidget *TRef_Supply_Sql::firstBoxOnAdd() const { return custNoEdit; }

void TRef_Supply_Sql::showRecord(const QSqlRecord &r)
{
    auto text = [&r](const char *column) { return r.value(QLatin1String(column)).toString(); };
    setStoredText(custNoEdit, text("CUST_NO"));
    setStoredText(nameEdit, text("CUST_NAME"));
    setStoredText(add1Edit, text("CUST_ADD1"));
    setStoredText(add2Edit, text("CUST_ADD2"));
    setStoredText(add4Edit, text("CUST_ADD4"));
    setStoredText(zipEdit, text("CUST_ZIP"));
    setStoredText(telEdit, text("CUST_TEL"));
    setStoredText(faxEdit, text("CUST_FAX"));
    // The stored term is shown as it is, even one missing from the list; it must still pass
    // IsCreditTerm in checkBoxes.
    creditBox->setEditText(text("CUST_CRE"));
    setStoredText(groupEdit, text("CUST_GROUP"));
    setStoredNumber(discEdit, r.value(QStringLiteral("CUST_DISC")));
}

void TRef_Supply_Sql::clearForAdd()
{
    for (QLineEdit *e : {custNoEdit, nameEdit, add1Edit, add2Edit, add4Edit, zipEdit, telEdit, faxEdit, groupEdit})
        setStoredText(e, QString());
    // first() needs a list with at least one term.
    creditBox->setEditText(CreditTermTexts().first());
    setStoredText(discEdit, QStringLiteral("0"));
}

void TRef_Supply_Sql::updateCommands(bool editState) { envelopeButton->setEnabled(!editState); }

bool TRef_Supply_Sql::checkBoxes()
{
    if (custNoEdit->text().isEmpty()) {
        prompts().warning(QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... "));
        custNoEdit->setFocus();
        return false;
    }
    if (!IsCreditTerm(creditBox->currentText())) {
        prompts().warning(QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"));
        creditBox->setFocus();
        return false;
    }
    // insertValues turns this text into a number, so an empty box is filled with "0" first.
    if (discEdit->text().isEmpty())
        discEdit->setText(QStringLiteral("0"));
    return true;
}

// A discount that numberOf rejects returns false before values is touched. updateValues calls this
// too, so a column added here is also written on changes.
bool TRef_Supply_Sql::insertValues(RegisterValues &values)
{
    double discount = 0;
    if (!numberOf(discEdit->text(), discount))
        return false;
    values = {
        {QStringLiteral("CUST_NO"), custNoEdit->text()},
        {QStringLiteral("CUST_NAME"), nameEdit->text()},
        {QStringLiteral("CUST_ADD1"), add1Edit->text()},
        {QStringLiteral("CUST_ADD2"), add2Edit->text()},
        {QStringLiteral("CUST_ADD4"), add4Edit->text()},
        {QStringLiteral("CUST_ZIP"), zipEdit->text()},
        {QStringLiteral("CUST_TEL"), telEdit->text()},
        {QStringLiteral("CUST_FAX"), faxEdit->text()},
        {QStringLiteral("CUST_CRE"), creditBox->currentText()},
        {QStringLiteral("CUST_DISC"), discount},
        {QStringLiteral("CUST_GROUP"), groupEdit->text()},
    };
    return true;
}

void TRef_Supply_Sql::onCancelled()
{
    prompts().info(QStringLiteral("ข้อมูล ถูกยกเลิก... "));
    App.SupplyPickMode = QStringLiteral("0");
    // Once the pick has ended, a later FormClose finds no receiver and hands nothing over.
    m_pick.end();
}

void TRef_Supply_Sql::envelopeClick()
{
    // The button is off in the edit state, but the slot is public and can be called without it. A
    // row below 0 leaves no code to print for.
    if (isEditState() || currentRow() < 0)
        return;
    PreviewEnvelopeOfRow(Database1, QStringLiteral("supply"), QStringLiteral("CUST"), currentText(QStringLiteral("CUST_NO")));
}
