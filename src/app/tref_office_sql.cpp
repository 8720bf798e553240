#include "app/tref_office_sql.h"

#include "common/app_state.h"
#include "common/help_files.h"
#include "common/system_settings.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "registers/register_boxes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {
const QString kNormal = QStringLiteral("normal");
const QString kEdit = QStringLiteral("edit");
}

TRef_Office_Sql::TRef_Office_Sql(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("Ref_Office_Sql"));
    setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิง สถานประกอบการ"));
    buildForm();
}

void TRef_Office_Sql::buildForm()
{
    auto *outer = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    auto button = [this, bar](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    editButton = button("editButton", QStringLiteral("แ&ก้ไข"));
    refreshButton = button("refreshButton", QStringLiteral("Refresh"));
    cancelButton = button("cancelButton", QStringLiteral("&ยกเลิก"));
    saveButton = button("saveButton", QStringLiteral("&บันทึก"));
    closeButton = button("closeButton", QStringLiteral("เลิก"));
    bar->addStretch(1);
    helpPicture = HelpFiles::makePicture(this, QStringLiteral("helpPicture"));
    bar->addWidget(helpPicture);
    outer->addLayout(bar);

    auto *row = new QHBoxLayout;
    auto *form = new QFormLayout;
    auto box = [this](const char *name, int maxLength) { return makeRegisterBox(this, name, maxLength); };
    nameBox = box("nameBox", 80);
    taxIdBox = box("taxIdBox", 13);
    // The key is kept whole whatever its length: cutting it would make the
    // update miss the row.
    officeNoBox = box("officeNoBox", 0);
    officeNoBox->hide();
    address1Box = box("address1Box", 80);
    address2Box = box("address2Box", 80);
    provinceBox = box("provinceBox", 40);
    zipBox = box("zipBox", 5);
    telBox = box("telBox", 25);
    faxBox = box("faxBox", 25);
    emailBox = box("emailBox", 50);

    form->addRow(QStringLiteral("ชื่อสถานประกอบการ"), nameBox);
    form->addRow(QStringLiteral("เลขประจำตัวผู้เสียภาษี"), taxIdBox);
    form->addRow(QStringLiteral("ที่อยู่"), address1Box);
    form->addRow(QString(), address2Box);
    form->addRow(QStringLiteral("จังหวัด"), provinceBox);
    form->addRow(QStringLiteral("รหัสไปรษณีย์"), zipBox);
    form->addRow(QStringLiteral("โทร."), telBox);
    form->addRow(QStringLiteral("แฟกซ์"), faxBox);
    form->addRow(QStringLiteral("E-Mail"), emailBox);
    row->addLayout(form, 1);

    logoPicture = new QLabel(this);
    logoPicture->setObjectName(QStringLiteral("logoPicture"));
    logoPicture->setMinimumSize(120, 120);
    logoPicture->setAlignment(Qt::AlignCenter);
    logoPicture->setFrameShape(QFrame::StyledPanel);
    logoPicture->setToolTip(QStringLiteral("โลโก้ของสถานประกอบการ: เก็บรูปที่ต้องการไว้ในชื่อไฟล์ logo.bmp ในโฟลเดอร์ข้อมูล"));
    row->addWidget(logoPicture, 0, Qt::AlignTop);
    outer->addLayout(row, 1);

    m_enterOrder = {nameBox, taxIdBox, address1Box, address2Box, provinceBox, zipBox, telBox, faxBox, emailBox};
    for (QLineEdit *b : m_enterOrder)
        connect(b, &QLineEdit::returnPressed, this, [this, b] { focusNextBox(b); });

    connect(editButton, &QPushButton::clicked, this, &TRef_Office_Sql::editClick);
    connect(refreshButton, &QPushButton::clicked, this, &TRef_Office_Sql::refreshClick);
    connect(cancelButton, &QPushButton::clicked, this, &TRef_Office_Sql::cancelClick);
    connect(saveButton, &QPushButton::clicked, this, &TRef_Office_Sql::saveClick);
    connect(closeButton, &QPushButton::clicked, this, &TRef_Office_Sql::closeClick);
    connect(helpPicture, &QToolButton::clicked, this, &TRef_Office_Sql::helpClick);
}

void TRef_Office_Sql::FormCreate() { readRecord(); }

void TRef_Office_Sql::FormActivate()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(8, 8);
    setNormalState();
    loadLogo();
}

void TRef_Office_Sql::readRecord()
{
    SystemSettings s;
    try {
        s = SystemSettings::read(Database1);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    const std::pair<QLineEdit *, const char *> boxes[] = {
        {nameBox, "OF_NAME"}, {taxIdBox, "OF_TAXID"}, {officeNoBox, "OF_NO"}, {address1Box, "OF_ADD1"},
        {address2Box, "OF_ADD2"}, {provinceBox, "OF_ADD4"}, {zipBox, "OF_ZIP"}, {telBox, "OF_TEL"},
        {faxBox, "OF_FAX"}, {emailBox, "OF_EMAIL"}};
    for (const auto &[box, column] : boxes)
        setStoredText(box, s.text(QLatin1String(column)));
}

void TRef_Office_Sql::loadLogo()
{
    // Without the file the window works on with an empty picture.
    const QString file = Files::findCaseBlind(App.AppPath, QStringLiteral("logo.bmp"));
    QPixmap logo;
    if (logo.load(file))
        logoPicture->setPixmap(logo.scaled(logoPicture->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        logoPicture->clear();
}

void TRef_Office_Sql::setNormalState()
{
    Mode = kNormal;
    editButton->setEnabled(true);
    refreshButton->setEnabled(true);
    closeButton->setEnabled(true);
    cancelButton->setEnabled(false);
    saveButton->setEnabled(false);
    for (QLineEdit *b : m_enterOrder)
        b->setReadOnly(true);
}

void TRef_Office_Sql::setEditState()
{
    Mode = kEdit;
    editButton->setEnabled(false);
    closeButton->setEnabled(false);
    cancelButton->setEnabled(true);
    saveButton->setEnabled(true);
    for (QLineEdit *b : m_enterOrder)
        b->setReadOnly(false);
}

void TRef_Office_Sql::focusNextBox(QLineEdit *from)
{
    const qsizetype i = m_enterOrder.indexOf(from);
    if (i >= 0)
        m_enterOrder.at((i + 1) % m_enterOrder.size())->setFocus();
}

void TRef_Office_Sql::editClick()
{
    if (Mode == kEdit)
        return;
    m_oldOfficeNo = officeNoBox->text();
    setEditState();
    nameBox->setFocus();
}

void TRef_Office_Sql::refreshClick() { readRecord(); }

void TRef_Office_Sql::cancelClick() { setNormalState(); }

void TRef_Office_Sql::closeClick() { closeWindow(); }

void TRef_Office_Sql::helpClick()
{
    Shell::current().open(HelpFiles::video(QStringLiteral("ref_office.avi")));
}

void TRef_Office_Sql::saveClick()
{
    if (Mode != kEdit)
        return;
    // A name of blanks only is no name: the documents print it as their head.
    const QString name = nameBox->text().trimmed();
    if (name.isEmpty()) {
        prompts().warning(QStringLiteral("ไม่มีข้อมูลรหัส ... "));
        taxIdBox->setFocus();
        return;
    }
    int changed = 0;
    try {
        changed = Database1.execCount(
            QStringLiteral("UPDATE veldasys SET OF_NAME = :name, OF_NO = :no, OF_TAXID = :taxid, OF_ADD1 = :add1,"
                           " OF_ADD2 = :add2, OF_ADD4 = :add4, OF_ZIP = :zip, OF_TEL = :tel, OF_FAX = :fax,"
                           " OF_EMAIL = :email WHERE OF_NO = :oldno"),
            {{QStringLiteral(":name"), name},
             {QStringLiteral(":no"), officeNoBox->text()},
             {QStringLiteral(":taxid"), taxIdBox->text()},
             {QStringLiteral(":add1"), address1Box->text()},
             {QStringLiteral(":add2"), address2Box->text()},
             {QStringLiteral(":add4"), provinceBox->text()},
             {QStringLiteral(":zip"), zipBox->text()},
             {QStringLiteral(":tel"), telBox->text()},
             {QStringLiteral(":fax"), faxBox->text()},
             {QStringLiteral(":email"), emailBox->text()},
             {QStringLiteral(":oldno"), m_oldOfficeNo}});
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    if (changed != 1) {
        // Nothing matched the key: saying "saved" would lose the typing.
        prompts().error(QStringLiteral("ไม่พบข้อมูลสถานประกอบการรหัส %1 ที่จะบันทึก").arg(m_oldOfficeNo));
        return;
    }
    readRecord();
    setNormalState();
}
