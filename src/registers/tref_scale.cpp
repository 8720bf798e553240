/*
 * Edits the price level quantities kept in the table scale, treated as a single row. readRow()
 * fills the two boxes and keeps the row's key in m_auto, which saveClick() needs to address the
 * row again. The window is either browsing or editing, and that state lives in three places that
 * must change together: RegisterMode, the read-only flags of the boxes, and the enabled buttons.
 */
#include "registers/tref_scale.h"

#include "common/kelufunc.h"
#include "platform/db_failure.h"

#include "platform/prompts.h"
#include "registers/register_boxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {
// The content of value counts only when this returns true.
bool numberOf(const QString &text, double &value) { return NumberFromText(text, value); }
}

Tref_scale::Tref_scale(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("Tref_scale"));
    setWindowTitle(QStringLiteral(" ระดับราคาสินค้า"));

    auto *bar = new QHBoxLayout;
    // Takes the member pointer by reference and fills it, so the buttons must be made before the
    // connects below. The order of the calls is their order in the bar.
    auto makeButton = [&](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        bar->addWidget(b);
    };
    makeButton(editButton, "editButton", QStringLiteral("แ&ก้ไข "));
    makeButton(cancelButton, "cancelButton", QStringLiteral("&ยกเลิก"));
    makeButton(saveButton, "saveButton", QStringLiteral("บัน&ทึก"));
    makeButton(refreshButton, "refreshButton", QStringLiteral("Refresh"));
    makeButton(closeButton, "closeButton", QStringLiteral("เลิก"));
    bar->addStretch();

    levelOneBox = new QLineEdit(this);
    levelOneBox->setObjectName(QStringLiteral("levelOneBox"));
    levelTwoBox = new QLineEdit(this);
    levelTwoBox->setObjectName(QStringLiteral("levelTwoBox"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("ระดับที่"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("จำนวนหน่วย"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("1"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("รายชิ้น ต่อ"), this), 1, 1);
    grid->addWidget(levelOneBox, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("หน่วย"), this), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("2"), this), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("เหมา"), this), 2, 1);
    grid->addWidget(levelTwoBox, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("หน่วย"), this), 2, 3);

    note = new QPlainTextEdit(this);
    note->setObjectName(QStringLiteral("note"));
    note->setReadOnly(true);
    note->setPlainText(QStringLiteral(
        "ราคาสินค้ามี 2 ระดับ ระดับที่ 1 เป็นราคาต่อหน่วย ระดับที่ 2 เป็นราคาเหมา"
        " สำหรับจำนวนหน่วยที่กำหนด เช่น 100 หน่วย ใช้กับงานซัก-รีด"
        " จำนวนหน่วยนี้ใช้ในทะเบียนสินค้าและบริการ"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(grid);
    layout->addWidget(note);

    connect(editButton, &QPushButton::clicked, this, &Tref_scale::editClick);
    connect(cancelButton, &QPushButton::clicked, this, &Tref_scale::cancelClick);
    connect(saveButton, &QPushButton::clicked, this, &Tref_scale::saveClick);
    connect(refreshButton, &QPushButton::clicked, this, &Tref_scale::refreshClick);
    connect(closeButton, &QPushButton::clicked, this, &Tref_scale::closeClick);
    connect(levelOneBox, &QLineEdit::returnPressed, this, [this] { levelTwoBox->setFocus(); });
}

// Loads the row and locks both boxes. Focus goes to the note so that the cursor does not stand in
// a box that takes no typing.
void Tref_scale::FormActivate()
{
    readRow();
    levelOneBox->setReadOnly(true);
    levelTwoBox->setReadOnly(true);
    note->setFocus();
}

// Uses the first row of the result only. Without a row, m_auto becomes null and the boxes are
// emptied, which saveClick() refuses to store. If the query fails, the exception comes before any
// assignment, so the boxes and m_auto keep what they held.
void Tref_scale::readRow()
{
    try {
        QSqlQuery q = Database1.exec(QStringLiteral("select * from scale"));
        if (q.next()) {
            m_auto = q.value(QStringLiteral("AUTO"));
            setStoredNumber(levelOneBox, q.value(QStringLiteral("SCALE1")));
            setStoredNumber(levelTwoBox, q.value(QStringLiteral("SCALE2")));
        } else {
            m_auto = QVariant();
            levelOneBox->clear();
            levelTwoBox->clear();
        }
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

// Sets the buttons only; callers change RegisterMode and the read-only flags themselves. Its
// counterpart enterEditState() sets each of the five the other way round, so a new button belongs
// in both.
void Tref_scale::enterBrowseState()
{
    closeButton->setEnabled(true);
    editButton->setEnabled(true);
    refreshButton->setEnabled(true);
    cancelButton->setEnabled(false);
    saveButton->setEnabled(false);
}

void Tref_scale::enterEditState()
{
    closeButton->setEnabled(false);
    editButton->setEnabled(false);
    refreshButton->setEnabled(false);
    cancelButton->setEnabled(true);
    saveButton->setEnabled(true);
}

// Opens level 2 alone. Level 1 remains read-only, and its displayed value is written back
// unchanged by the save.
void Tref_scale::editClick()
{
    levelTwoBox->setFocus();
    RegisterMode = QStringLiteral("edit");
    levelTwoBox->setReadOnly(false);
    enterEditState();
}

// Empty boxes are reported before the mode is looked at. The window returns to browsing only after
// a successful update; on failure it stays in edit mode with the typed text in place, ready for
// another try.
void Tref_scale::saveClick()
{
    if (levelOneBox->text().isEmpty() || levelTwoBox->text().isEmpty()) {
        prompts().warning(QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"));
        return;
    }
    if (RegisterMode != QLatin1String("edit"))
        return;

    double scale1 = 0;
    double scale2 = 0;
    // With "1" and "100" in the boxes, scale1 is 1 and scale2 is 100. If either text is not a
    // number, saved is false and the database is not touched.
    bool saved = numberOf(levelOneBox->text(), scale1) && numberOf(levelTwoBox->text(), scale2);
    QString cause;
    if (saved) {
        try {
            // Levels 3 to 5 are not kept by this window: 0 marks them unused.
            saved = Database1.execCount(
                        QStringLiteral("update scale set SCALE1 = :pSCALE1, SCALE2 = :pSCALE2,"
                                       " SCALE3 = 0, SCALE4 = 0, SCALE5 = 0 where AUTO = :pAUTO"),
                        {{QStringLiteral(":pSCALE1"), scale1},
                         {QStringLiteral(":pSCALE2"), scale2},
                         {QStringLiteral(":pAUTO"), m_auto}}) > 0;
        } catch (const DbError &e) {
            // Here cause gets its text. When a number was refused, or no row matched m_auto, it
            // stays empty and the message below is given without one.
            saved = false;
            cause = e.lastingCause();
        }
    }
    if (!saved) {
        prompts().error(DbFailure::withCause(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), cause));
        return;
    }
    RegisterMode = QStringLiteral("normal");
    levelOneBox->setReadOnly(true);
    levelTwoBox->setReadOnly(true);
    enterBrowseState();
    note->setFocus();
}

void Tref_scale::cancelClick()
{
    RegisterMode = QStringLiteral("normal");
    levelOneBox->setReadOnly(true);
    levelTwoBox->setReadOnly(true);
    enterBrowseState();
    note->setFocus();
}

// Reads the stored row again, replacing what the boxes show. The button is disabled during
// editing, so typed text is not overwritten.
void Tref_scale::refreshClick()
{
    readRow();
}

void Tref_scale::closeClick()
{
    closeWindow();
}
