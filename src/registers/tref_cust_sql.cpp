/*
 * Keeps the customer register, prints an envelope or a card for the current customer, and can hand
 * a customer back to the window that asked for one. The base window drives browsing, editing and
 * saving and calls the overrides here. A save needs beforeWrite() first, which sets the code and
 * clears m_newPassword, then insertValues() or updateValues(), which may generate a password, and
 * afterWrite() last to show it. A pick ends in FormClose(), which passes the current row to the
 * asker, or in onCancelled(), which passes nothing.
 */
#include "registers/tref_cust_sql.h"

#include "common/app_state.h"
#include "common/credit_terms.h"
#include "common/customer_code.h"
#include "common/system_settings.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/password_hash.h"
#include "platform/prompts.h"
#include "registers/envelope_layout.h"
#include "registers/register_boxes.h"
#include "registers/tenant_card_layout.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

// Stands in the code and password boxes during an add. In the password box it is also a command:
// addPassword() compares the text exactly and generates a password, on an edit as well as on an
// add.
const QString kAuto = QStringLiteral("AUTO");

QString pictureFolder() { return Files::join(App.AppPath, QStringLiteral("pict_card")); }
}

TRef_Cust_Sql::TRef_Cust_Sql(ChildWindow *asker, QWidget *parent) : RegisterWindow(parent)
{
    setObjectName(QStringLiteral("TRef_Cust_Sql"));
    setWindowTitle(QStringLiteral(" ทะเบียนลูกค้า"));
    // Notes the asker before FormActivate() chooses the caption of the close button by it.
    m_pick.start(asker);
    saveButton->setObjectName(QStringLiteral("Button8"));
    searchBack->setText(QStringLiteral("กลับ"));

    // The code is filled by the register itself and holds seven digits.
    custNoEdit = makeRegisterBox(page, "custNoEdit", 13);
    passEdit = makeRegisterBox(page, "passEdit", 7);
    passEdit->setEchoMode(QLineEdit::Password);
    nameEdit = makeRegisterBox(page, "nameEdit", 80);
    cardEdit = makeRegisterBox(page, "cardEdit", 13);
    add1Edit = makeRegisterBox(page, "add1Edit", 80);
    add2Edit = makeRegisterBox(page, "add2Edit", 80);
    add4Edit = makeRegisterBox(page, "add4Edit", 80);
    zipEdit = makeRegisterBox(page, "zipEdit", 5);
    telEdit = makeRegisterBox(page, "telEdit", 25);
    faxEdit = makeRegisterBox(page, "faxEdit", 25);
    emailEdit = makeRegisterBox(page, "emailEdit", 25);
    creditBox = new QComboBox(page);
    creditBox->setObjectName(QStringLiteral("creditBox"));
    creditBox->setEditable(true);
    // A typed term is not added to the list; checkBoxes() decides at save time whether it is
    // valid.
    creditBox->setInsertPolicy(QComboBox::NoInsert);
    creditBox->addItems(CreditTermTexts());
    groupEdit = makeRegisterBox(page, "groupEdit", 1);

    addRow(QStringLiteral("รหัสลูกค้า"), custNoEdit, QStringLiteral("( Auto 7 Digit)"));
    addRow(QStringLiteral("รหัสผ่าน"), passEdit, QStringLiteral("สูงสุด 7 หลัก"));
    addRow(QStringLiteral("ชื่อลูกค้า"), nameEdit);
    addRow(QStringLiteral("เลขประชาชน"), cardEdit);
    addRow(QStringLiteral("ที่อยู่"), add1Edit);
    addRow(QString(), add2Edit);
    addRow(QStringLiteral("จังหวัด"), add4Edit);
    addRow(QStringLiteral("รหัสไปรษณีย์"), zipEdit);
    addRow(QStringLiteral("โทร."), telEdit);
    addRow(QStringLiteral("FAX"), faxEdit);
    addRow(QStringLiteral("Email"), emailEdit);
    addRow(QStringLiteral("เครดิต"), creditBox);
    addRow(QStringLiteral("เกรด"), groupEdit, QStringLiteral("( 1 หลัก )"));
    setBoxes({custNoEdit, passEdit, nameEdit, cardEdit, add1Edit, add2Edit, add4Edit, zipEdit, telEdit, faxEdit,
              emailEdit, creditBox, groupEdit});

    auto *pictures = new QVBoxLayout;
    photo = new QLabel(page);
    photo->setObjectName(QStringLiteral("photo"));
    photo->setFixedSize(120, 140);
    photo->setScaledContents(true);
    photo->setFrameShape(QFrame::Box);
    photoName = new QLabel(page);
    photoName->setObjectName(QStringLiteral("photoName"));
    pictures->addWidget(photo);
    pictures->addWidget(photoName);
    pictures->addStretch(1);
    pageRow->addLayout(pictures);

    envelopeButton = makeButton("envelopeButton", QStringLiteral("ซอง จม."), QStringLiteral("พิมพ์ซอง"));
    cardButton = makeButton("cardButton", QStringLiteral("พิมพ์บัตร"), QStringLiteral("รายงาน"));
    addCommand(envelopeButton);
    addCommand(cardButton);

    // activated comes only from a choice by the user, so filling the box from showRecord() does
    // not move the focus.
    connect(creditBox, &QComboBox::activated, this, [this](int) { groupEdit->setFocus(); });
    // Cuts whatever the base window tied to this button. Button8Click() calls saveClick() itself,
    // so a connection left in place could save twice on one click.
    disconnect(saveButton, &QPushButton::clicked, nullptr, nullptr);
    connect(saveButton, &QPushButton::clicked, this, &TRef_Cust_Sql::Button8Click);
    connect(envelopeButton, &QPushButton::clicked, this, &TRef_Cust_Sql::envelopeClick);
    connect(cardButton, &QPushButton::clicked, this, &TRef_Cust_Sql::cardClick);
}

// The shared mode is set before the window opens, and FormClose() or onCancelled() puts it back to
// "0".
TRef_Cust_Sql *TRef_Cust_Sql::pickFor(ChildWindow *asker)
{
    App.CustPickMode = QStringLiteral("1");
    return openChild<TRef_Cust_Sql>(asker);
}

void TRef_Cust_Sql::FormActivate()
{
    // The caption follows this window's own pick, not a mode another window
    // may have left standing.
    closeButton->setText(m_pick.openedForPick() ? QStringLiteral("กลับใช้ข้อมูลนี้") : QStringLiteral("เลิก"));
    // A failed read is reported and the register still opens, with ofName and typeCard keeping
    // their earlier values.
    try {
        const SystemSettings s = SystemSettings::read(Database1);
        ofName = s.text(QStringLiteral("OF_NAME"));
        typeCard = s.text(QStringLiteral("TYPE_CARD"));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    RegisterWindow::FormActivate();
}

void TRef_Cust_Sql::FormClose()
{
    // Only the window that asked gets the partner, and only while it is open
    // and the pick was not cancelled; the shared mode text may have been reset
    // by a register opened from the menu meanwhile.
    if (PartnerReceiver *receiver = m_pick.receiver()) {
        const QSqlRecord r = currentRecord();
        // With no current customer the asker receives nothing and keeps what it had.
        if (!r.isEmpty()) {
            receiver->receiveCustomer(PartnerRecord::fromRow(r));
            receiver->UpdateDueDate();
        }
    }
    // Comes after the hand-over, which still needs the receiver.
    m_pick.end();
    App.CustPickMode = QStringLiteral("0");
    RegisterWindow::FormClose();
}

// The leading :: reaches the free function; without it the name would mean this member, which
// takes no argument.
QString TRef_Cust_Sql::NextCustomerCode() const { return ::NextCustomerCode(Database1); }

// Gives the room of the customer's flagged booking row with the lowest book_id: of rows 4 and 9 it
// takes 4. No such row, or a null room, gives the fixed text for a customer who is not staying. A
// database error leaves as DbError for the caller to catch.
QString TRef_Cust_Sql::TenantRoomText(const QString &custNo) const
{
    const QVariant room = Database1.scalar(
        QStringLiteral("SELECT room_no FROM h_booking_detail WHERE mem_no = :mem_no AND fg_book = '1' ORDER BY book_id LIMIT 1"),
        {{QStringLiteral(":mem_no"), custNo}});
    return room.isValid() && !room.isNull() ? room.toString() : QStringLiteral("---ไม่ได้เข้าพัก---");
}

// showRecord() reads these columns by name, and a name missing here shows as empty without an
// error. Leaving out cust_com would do harm: m_storedCom would become 0, and the next edit would
// write that back.
QString TRef_Cust_Sql::listSelect() const
{
    // What the boxes, the prints and a picking window take; the password
    // hashes stay in the table.
    return QStringLiteral("SELECT cust_no, cust_name, cust_card, cust_birth, cust_add1, cust_add2, cust_add4, cust_zip,"
                          " cust_tel, cust_fax, cust_email, cust_cre, cust_disc, cust_group, cust_com FROM customer");
}

// --- boxes

bool TRef_Cust_Sql::boxWritable(QWidget *b, bool editState) const
{
    if (b == custNoEdit)
        return false;
    if (b == passEdit || b == cardEdit)
        return true;
    return editState;
}

QWidget *TRef_Cust_Sql::firstBoxOnAdd() const { return nameEdit; }
QWidget *TRef_Cust_Sql::firstBoxOnEdit() const { return nameEdit; }

void TRef_Cust_Sql::ShowCustomer() { showRecord(currentRecord()); }

void TRef_Cust_Sql::showRecord(const QSqlRecord &r)
{
    auto text = [&r](const char *column) { return r.value(QLatin1String(column)).toString(); };
    setStoredText(custNoEdit, text("cust_no"));
    // The stored password is a hash and is not even read. The empty box means "keep it" when an
    // edit is saved.
    passEdit->clear();
    setStoredText(nameEdit, text("cust_name"));
    setStoredText(cardEdit, text("cust_card"));
    setStoredText(add1Edit, text("cust_add1"));
    setStoredText(add2Edit, text("cust_add2"));
    setStoredText(add4Edit, text("cust_add4"));
    setStoredText(zipEdit, text("cust_zip"));
    setStoredText(telEdit, text("cust_tel"));
    setStoredText(faxEdit, text("cust_fax"));
    setStoredText(emailEdit, text("cust_email"));
    creditBox->setEditText(text("cust_cre"));
    setStoredText(groupEdit, text("cust_group"));
    // The commission has no box, so it is held here for updateValues() to write back unchanged.
    m_storedCom = r.value(QStringLiteral("cust_com")).toDouble();
    // The picture is found by the customer code: "0000012" looks for "0000012.jpg".
    showPhoto(text("cust_no") + QStringLiteral(".jpg"));
}

void TRef_Cust_Sql::showPhoto(const QString &fileName)
{
    photoName->setText(fileName);
    const QString folder = pictureFolder();
    QPixmap picture;
    // The name comes from the code, so it must stay inside the folder.
    if (Files::isPlainName(fileName)) {
        const QString own = Files::findCaseBlind(folder, fileName);
        if (picture.load(own)) {
            m_photoFile = own;
            photo->setPixmap(picture);
            return;
        }
    }
    m_photoFile = Files::findCaseBlind(folder, QStringLiteral("temp.jpg"));
    if (picture.load(m_photoFile))
        photo->setPixmap(picture);
    else
        photo->clear();
}

// Empties the boxes through setStoredText(), so a limit widened for a long stored value returns to
// the box's own before new typing. The automatic texts are put in after that loop, which would
// wipe them.
void TRef_Cust_Sql::clearForAdd()
{
    for (QLineEdit *e : {custNoEdit, passEdit, nameEdit, cardEdit, add1Edit, add2Edit, add4Edit, zipEdit, telEdit, faxEdit,
                         emailEdit, groupEdit})
        setStoredText(e, QString());
    // Needs at least one credit term, as first() on an empty list is not allowed.
    creditBox->setEditText(CreditTermTexts().first());
    custNoEdit->setText(kAuto);
    passEdit->setText(kAuto);
    m_storedCom = 0;
    // Found despite the capital letter, since showPhoto() looks names up without regard to case.
    showPhoto(QStringLiteral("Temp.jpg"));
}

// The envelope prints the stored customer, so it is off during an edit, and envelopeClick() checks
// the same state again. The card button is left alone.
void TRef_Cust_Sql::updateCommands(bool editState) { envelopeButton->setEnabled(!editState); }

// --- save

void TRef_Cust_Sql::Button8Click() { saveClick(); }

bool TRef_Cust_Sql::checkBoxes()
{
    // A name of blanks alone counts as missing. The checks stop at the first failure and put the
    // focus in the box concerned.
    if (nameEdit->text().trimmed().isEmpty()) {
        prompts().warning(QStringLiteral("ไม่มีข้อมูลชื่อลูกค้า ... "));
        nameEdit->setFocus();
        return false;
    }
    if (!IsCreditTerm(creditBox->currentText())) {
        prompts().warning(QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"));
        creditBox->setFocus();
        return false;
    }
    return true;
}

bool TRef_Cust_Sql::beforeWrite()
{
    // Forgets a password left by a save that failed after generating it, so afterWrite() cannot
    // announce one that was not stored.
    m_newPassword.clear();
    // The real code replaces the automatic text at save time, before insertValues() reads the box.
    // An edit keeps the code it has.
    if (RegisterMode == QLatin1String("add"))
        custNoEdit->setText(NextCustomerCode());   // throws DbError: the save fails
    return true;
}

// Adds the cust_pass value to a save. The automatic text generates a password, other text is
// hashed as typed. An empty box depends on the caller: an add stores an empty value, while an edit
// leaves the column out so the stored hash survives.
void TRef_Cust_Sql::addPassword(RegisterValues &values, bool keepWhenEmpty)
{
    QString password = passEdit->text();
    if (password == kAuto) {
        // bounded() gives 0 to 9999999, padded with zeros to seven digits: 42 becomes "0000042".
        // That fits the seven characters the password box accepts. The system generator is used
        // because its numbers cannot be predicted from earlier ones.
        m_newPassword = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000000), 7, 10, QLatin1Char('0'));
        password = m_newPassword;
    }
    if (password.isEmpty()) {
        if (!keepWhenEmpty)
            values.append({QStringLiteral("cust_pass"), QString()});
        return;
    }
    const QString hash = PasswordHash::hash(password);
    // An empty hash would be stored just like no password at all, so the save is made to fail.
    if (hash.isEmpty())
        throw DbError(QStringLiteral("password hash failed"));
    values.append({QStringLiteral("cust_pass"), hash});
}

// The values an add and an edit write alike. The commission is a parameter because an add starts
// it at 0 while an edit passes m_storedCom.
RegisterValues TRef_Cust_Sql::commonValues(double commission) const
{
    return {
        {QStringLiteral("cust_add1"), add1Edit->text()},
        {QStringLiteral("cust_add2"), add2Edit->text()},
        {QStringLiteral("cust_add4"), add4Edit->text()},
        {QStringLiteral("cust_zip"), zipEdit->text()},
        {QStringLiteral("cust_tel"), telEdit->text()},
        {QStringLiteral("cust_fax"), faxEdit->text()},
        {QStringLiteral("cust_email"), emailEdit->text()},
        {QStringLiteral("cust_cre"), creditBox->currentText()},
        {QStringLiteral("cust_disc"), 0.0},
        {QStringLiteral("cust_group"), groupEdit->text()},
        {QStringLiteral("cust_com"), commission},
    };
}

bool TRef_Cust_Sql::insertValues(RegisterValues &values)
{
    values = {{QStringLiteral("cust_no"), custNoEdit->text()},
              {QStringLiteral("cust_card"), cardEdit->text()},
              {QStringLiteral("cust_name"), nameEdit->text()}};
    addPassword(values, false);
    values += commonValues(0.0);
    return true;
}

bool TRef_Cust_Sql::updateValues(RegisterValues &values)
{
    values = {{QStringLiteral("cust_no"), custNoEdit->text()},
              {QStringLiteral("cust_card"), cardEdit->text()},
              {QStringLiteral("cust_name"), nameEdit->text()}};
    // True keeps the stored password when the box was left empty, which is how showRecord() leaves
    // it.
    addPassword(values, true);
    values += commonValues(m_storedCom);
    return true;
}

// The one moment when a generated password can be read: the table holds only its hash. The plain
// text is dropped right after the message.
void TRef_Cust_Sql::afterWrite()
{
    if (!m_newPassword.isEmpty()) {
        prompts().info(QStringLiteral("รหัสผ่านของผู้เข้าพัก %1 คือ %2").arg(custNoEdit->text(), m_newPassword));
        m_newPassword.clear();
    }
}

void TRef_Cust_Sql::onCancelled()
{
    prompts().info(QStringLiteral("ข้อมูล ถูกยกเลิก... "));
    App.CustPickMode = QStringLiteral("0");
    // With the pick ended, closing the window later hands nothing to the asker.
    m_pick.end();
}

// --- prints

void TRef_Cust_Sql::envelopeClick()
{
    if (isEditState() || currentRow() < 0)
        return;
    EnvelopeAddressee to;
    to.name = currentText(QStringLiteral("cust_name"));
    try {
        // The address is read afresh from the table, while the name comes from the list row. If
        // the customer has been deleted meanwhile no row comes back, and the envelope carries the
        // name alone.
        QSqlQuery row = Database1.exec(QStringLiteral("SELECT * FROM customer WHERE cust_no = :mCust_No"),
                                           {{QStringLiteral(":mCust_No"), currentText(QStringLiteral("cust_no"))}});
        if (row.next()) {
            to.add1 = row.value(QStringLiteral("cust_add1")).toString();
            to.add2 = row.value(QStringLiteral("cust_add2")).toString();
            to.add4 = row.value(QStringLiteral("cust_add4")).toString();
            to.zip = row.value(QStringLiteral("cust_zip")).toString();
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    PreviewEnvelope(Database1, to);
}

// Gathers the card's data from the current list row and not from the boxes, so unsaved typing does
// not get printed. The photo is the file showPhoto() chose last.
void TRef_Cust_Sql::cardClick()
{
    if (currentRow() < 0)
        return;
    TenantCardData data;
    data.code = currentText(QStringLiteral("cust_no"));
    data.name = currentText(QStringLiteral("cust_name"));
    data.photoPath = m_photoFile;
    data.ofName = App.OfName;
    data.ofAdd1 = App.OfAdd1;
    data.ofAdd2 = App.OfAdd2;
    data.ofAdd4 = App.OfAdd4;
    data.ofZip = App.OfZip;
    data.ofTel = App.OfTel;
    try {
        // A failed lookup stops the print, so no card comes out with an empty room.
        data.room = TenantRoomText(data.code);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    // A typeCard other than "0", "1" or "2" gives no layout, and the click then does nothing.
    if (TenantCardLayout *card = MakeTenantCard(typeCard, data))
        card->preview();
}
