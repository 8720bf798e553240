/*
 * Fills in the RegisterWindow frame for the table sale: it builds the boxes, moves a record into
 * them, and turns them back into column values for saving. Unlike the boxes, the envelope command
 * works on the stored record, so it is available only while browsing. The commission has a box
 * that is never shown, yet it travels with the record from showRecord() to insertValues().
 */
#include "registers/tref_sale_sql.h"

#include "platform/db.h"
#include "platform/prompts.h"
#include "registers/envelope_layout.h"
#include "registers/register_boxes.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

TRef_Sale_Sql::TRef_Sale_Sql(QWidget *parent) : RegisterWindow(parent)
{
    setObjectName(QStringLiteral("TRef_Sale_Sql"));
    setWindowTitle(QStringLiteral(" ทะเบียนพนักงาน"));
    saveButton->setText(QStringLiteral("บันทึก"));
    searchBy->setTitle(QStringLiteral(" ค้นหาโดย "));

    saleNoEdit = makeRegisterBox(page, "saleNoEdit", 5);
    nameEdit = makeRegisterBox(page, "nameEdit", 80);
    add1Edit = makeRegisterBox(page, "add1Edit", 80);
    add2Edit = makeRegisterBox(page, "add2Edit", 80);
    add4Edit = makeRegisterBox(page, "add4Edit", 80);
    zipEdit = makeRegisterBox(page, "zipEdit", 5);
    telEdit = makeRegisterBox(page, "telEdit", 25);
    salaryEdit = makeRegisterBox(page, "salaryEdit", 15);
    comEdit = makeRegisterBox(page, "comEdit", 15);
    // The box is hidden and given neither a row nor a place in setBoxes(), so the user cannot
    // reach it. It must still exist: showRecord() stores the commission here, and saving an edit
    // writes it back.
    comEdit->hide();

    addRow(QStringLiteral("รหัสพนักงาน"), saleNoEdit, QStringLiteral("( ไม่เกิน 5 หลัก )"));
    addRow(QStringLiteral("ชื่อพนักงาน"), nameEdit);
    addRow(QStringLiteral("ที่อยู่"), add1Edit);
    addRow(QString(), add2Edit);
    addRow(QStringLiteral("จังหวัด"), add4Edit);
    addRow(QStringLiteral("รหัสไปรษณีย์"), zipEdit);
    addRow(QStringLiteral("โทร."), telEdit);
    addRow(QStringLiteral("เงินเดือน"), salaryEdit);
    setBoxes({saleNoEdit, nameEdit, add1Edit, add2Edit, add4Edit, zipEdit, telEdit, salaryEdit});

    envelopeButton = makeButton("envelopeButton", QStringLiteral("ซอง จม."), QStringLiteral("พิมพ์ซอง"));
    addCommand(envelopeButton);
    connect(envelopeButton, &QPushButton::clicked, this, &TRef_Sale_Sql::envelopeClick);
}

QWidget *TRef_Sale_Sql::firstBoxOnAdd() const { return saleNoEdit; }

void TRef_Sale_Sql::showRecord(const QSqlRecord &r)
{
    auto text = [&r](const char *column) { return r.value(QLatin1String(column)).toString(); };
    setStoredText(saleNoEdit, text("SALE_NO"));
    setStoredText(nameEdit, text("SALE_NAME"));
    setStoredText(add1Edit, text("SALE_ADD1"));
    setStoredText(add2Edit, text("SALE_ADD2"));
    setStoredText(add4Edit, text("SALE_ADD4"));
    setStoredText(zipEdit, text("SALE_ZIP"));
    setStoredText(telEdit, text("SALE_TEL"));
    setStoredNumber(salaryEdit, r.value(QStringLiteral("SALARY")));
    setStoredNumber(comEdit, r.value(QStringLiteral("SALE_COM")));
}

// Salary and commission start at "0" and not empty, so that an added row has numbers to store even
// if the user skips them.
void TRef_Sale_Sql::clearForAdd()
{
    for (QLineEdit *e : {saleNoEdit, nameEdit, add1Edit, add2Edit, add4Edit, zipEdit, telEdit})
        setStoredText(e, QString());
    setStoredText(salaryEdit, QStringLiteral("0"));
    setStoredText(comEdit, QStringLiteral("0"));
}

void TRef_Sale_Sql::updateCommands(bool editState) { envelopeButton->setEnabled(!editState); }

bool TRef_Sale_Sql::checkBoxes()
{
    if (saleNoEdit->text().isEmpty()) {
        prompts().warning(QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... "));
        saleNoEdit->setFocus();
        return false;
    }
    return true;
}

// Serves updates as well, through updateValues(). Both numbers are parsed before values is
// assigned, so a refused number returns false and leaves values as it was. With salary "12000" and
// an empty commission box the row gets SALARY 12000 and SALE_COM 0; a row stored without a
// commission thus gains a 0 at its next save.
bool TRef_Sale_Sql::insertValues(RegisterValues &values)
{
    double salary = 0, commission = 0;
    // An empty commission box is a row stored without one.
    const QString com = comEdit->text().isEmpty() ? QStringLiteral("0") : comEdit->text();
    if (!numberOf(salaryEdit->text(), salary) || !numberOf(com, commission))
        return false;
    values = {
        {QStringLiteral("SALE_NO"), saleNoEdit->text()},
        {QStringLiteral("SALE_NAME"), nameEdit->text()},
        {QStringLiteral("SALE_ADD1"), add1Edit->text()},
        {QStringLiteral("SALE_ADD2"), add2Edit->text()},
        {QStringLiteral("SALE_ADD4"), add4Edit->text()},
        {QStringLiteral("SALE_ZIP"), zipEdit->text()},
        {QStringLiteral("SALE_TEL"), telEdit->text()},
        {QStringLiteral("SALARY"), salary},
        {QStringLiteral("SALE_COM"), commission},
    };
    return true;
}

void TRef_Sale_Sql::onCancelled() { prompts().info(QStringLiteral("ข้อมูล ถูกยกเลิก... ")); }

// Takes the employee code from the current record, not from the box. The guard repeats the
// button's disabled state because this is a public slot, and also covers an empty register, where
// no row is current.
void TRef_Sale_Sql::envelopeClick()
{
    if (isEditState() || currentRow() < 0)
        return;
    PreviewEnvelopeOfRow(Database1, QStringLiteral("sale"), QStringLiteral("SALE"), currentText(QStringLiteral("SALE_NO")));
}
