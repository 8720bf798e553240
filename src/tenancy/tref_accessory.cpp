/*
 * Edits the rooms of the accessory table on top of RegisterWindow, with two pages over the same
 * list: a form with a photo and a table with four boxes of its own. ShowRoom fills the boxes of
 * both pages from one record. The form boxes are the ones that count when saving: checkBoxes,
 * stateRefusal and updateValues read only them, so text typed on the table page must be copied
 * across before saveClick runs. CodeExists warns early about a duplicate code, while stateRefusal
 * blocks changing a code that is still in use.
 */
#include "tenancy/tref_accessory.h"

#include "common/app_state.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "registers/register_boxes.h"
#include "registers/register_list.h"
#include "platform/list_grid.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Follows the column order of listSelect and must change with it. ColFirstHidden comes out as 6,
// so listRead hides columns 6 to 10: fg_use and acc_price2 to acc_price5.
enum RoomColumn { ColIndex, ColCode, ColName, ColPrice, ColTax, ColPhotoFile, ColFirstHidden, ColCount = 11 };

} // namespace

TRef_Accessory::TRef_Accessory(QWidget *parent) : RegisterWindow(parent)
{
    setObjectName(QStringLiteral("Ref_Accessory"));
    setWindowTitle(QStringLiteral(" ห้องพัก"));

    // No add, no delete; "Refresh" and the frame's own search command have
    // no place here.
    for (QWidget *w : std::initializer_list<QWidget *>{addButton, deleteButton, refreshButton, searchButton})
        w->hide();
    editButton->setObjectName(QStringLiteral("SpeedButton3"));
    saveButton->setObjectName(QStringLiteral("Button8"));
    // Drops whatever connections these buttons' clicked signals have to this window, so that one
    // click does not also run an inherited handler. It has to come before the connects below,
    // which it would otherwise undo.
    disconnect(editButton, &QPushButton::clicked, this, nullptr);
    disconnect(saveButton, &QPushButton::clicked, this, nullptr);
    connect(editButton, &QPushButton::clicked, this, &TRef_Accessory::SpeedButton3Click);
    connect(saveButton, &QPushButton::clicked, this, &TRef_Accessory::Button8Click);

    layoutButton = makeButton("layoutButton", QStringLiteral("รูปแบบตาราง"));
    addCommand(layoutButton);
    connect(layoutButton, &QPushButton::clicked, this, &TRef_Accessory::switchLayout);

    // Form page.
    codeEdit = makeRegisterBox(page, "codeEdit", 5);
    nameEdit = makeRegisterBox(page, "nameEdit", 40);
    priceEdit = makeRegisterBox(page, "priceEdit");
    taxEdit = makeRegisterBox(page, "taxEdit");
    indexLabel = new QLabel(page);
    indexLabel->setObjectName(QStringLiteral("indexLabel"));
    addRow(QStringLiteral("ลำดับที่"), indexLabel);
    addRow(QStringLiteral("รหัสห้องพัก (ไม่เกิน 5 หลัก) "), codeEdit);
    addRow(QStringLiteral("ชื่อห้องพัก"), nameEdit);
    addRow(QStringLiteral("ราคา"), priceEdit);
    addRow(QStringLiteral("อัตราภาษี %"), taxEdit);
    findButton = makeButton("findButton", QStringLiteral("ค้นหา"));
    form->addRow(QString(), findButton);
    connect(findButton, &QPushButton::clicked, this, &TRef_Accessory::showSearch);

    auto *photoBox = new QVBoxLayout;
    photo = new QLabel(page);
    photo->setObjectName(QStringLiteral("photo"));
    photo->setFixedSize(240, 180);
    photo->setScaledContents(true);
    photoLabel = new QLabel(page);
    photoLabel->setObjectName(QStringLiteral("photoLabel"));
    photoBox->addWidget(photo);
    photoBox->addWidget(photoLabel);
    photoBox->addStretch();
    pageRow->addLayout(photoBox);
    // Only the form boxes are handed to the base class. The table boxes are looked after here:
    // updateCommands locks and unlocks them, and eventFilter handles their Enter key and loss of
    // focus.
    setBoxes({codeEdit, nameEdit, priceEdit, taxEdit});

    // Table page: every room, with its own four boxes.
    tablePage = new QWidget(stack);
    tablePage->setObjectName(QStringLiteral("tablePage"));
    auto *tv = new QVBoxLayout(tablePage);
    tableGrid = makeListGrid(QStringLiteral("tableGrid"), listModel(), tablePage);
    tv->addWidget(tableGrid, 1);
    auto *tableForm = new QFormLayout;
    tableCodeEdit = makeRegisterBox(tablePage, "tableCodeEdit", 5);
    tableNameEdit = makeRegisterBox(tablePage, "tableNameEdit", 40);
    tablePriceEdit = makeRegisterBox(tablePage, "tablePriceEdit");
    tableTaxEdit = makeRegisterBox(tablePage, "tableTaxEdit");
    tableForm->addRow(QStringLiteral("รหัสห้องพัก"), tableCodeEdit);
    tableForm->addRow(QStringLiteral("ชื่อห้องพัก"), tableNameEdit);
    tableForm->addRow(QStringLiteral("ราคา"), tablePriceEdit);
    tableForm->addRow(QStringLiteral("อัตราภาษี"), tableTaxEdit);
    tv->addLayout(tableForm);
    stack->addWidget(tablePage);
    for (QLineEdit *box : {tableCodeEdit, tableNameEdit, tablePriceEdit, tableTaxEdit}) {
        box->installEventFilter(this);
        box->setReadOnly(true);
    }
    // Needed for the duplicate check, which eventFilter starts when the code box loses focus.
    codeEdit->installEventFilter(this);
    connect(tableGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        // Clicks are ignored during an edit, so the current room cannot change under half-typed
        // values.
        if (!isEditState() && index.isValid())
            setCurrentRow(index.row());
    });

    // The search panel is a bare grid; a click makes the room current.
    searchBy->hide();
    searchLabel->hide();
    searchText->hide();
    searchBack->setText(QStringLiteral("กลับ"));
    connect(searchGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        // The two grids need not share an order, so the row number clicked is of no use in the
        // list. The code in column 0 of the search query identifies the room, and a code not found
        // leaves the current room as it is.
        const int row = findRow(codeColumn(), searchGrid->model()->index(index.row(), 0).data().toString(), false);
        if (row >= 0)
            setCurrentRow(row);
    });
}

bool TRef_Accessory::isTableShown() const { return stack->currentWidget() == tablePage; }

void TRef_Accessory::FormActivate()
{
    RegisterWindow::FormActivate();
    stack->setCurrentWidget(page);
}

// The photo name is put together in SQL, so room "101" lists "101.jpg" whether or not such a file
// exists.
QString TRef_Accessory::listSelect() const
{
    return QStringLiteral("SELECT acc_index, accessory_no, accessory_name, acc_price1, tax_rate,"
                          " accessory_no || '.jpg' AS photo_file, fg_use, acc_price2, acc_price3, acc_price4,"
                          " acc_price5 FROM accessory");
}

void TRef_Accessory::listRead()
{
    RegisterList *m = listModel();
    const QStringList titles{QStringLiteral("ลำดับที่"), QStringLiteral("รหัสห้องพัก"), QStringLiteral("ชื่อห้องพัก"),
                             QStringLiteral("ราคา"), QStringLiteral("อัตราภาษี"), QStringLiteral("แฟ้มรูปห้องพัก")};
    for (int i = 0; i < titles.size(); ++i)
        m->setHeaderData(i, Qt::Horizontal, titles.at(i));
    for (int c = ColFirstHidden; c < ColCount; ++c)
        tableGrid->setColumnHidden(c, true);
}

void TRef_Accessory::showRecord(const QSqlRecord &record)
{
    ShowRoom(record);
}

// Fills both pages at once, so switching pages while browsing needs no reload. A record without
// fields yields empty code and name texts.
void TRef_Accessory::ShowRoom(const QSqlRecord &record)
{
    const QString code = record.value(QStringLiteral("accessory_no")).toString();
    const QString name = record.value(QStringLiteral("accessory_name")).toString();
    const QString price = storedNumberText(record.value(QStringLiteral("acc_price1")));
    const QString tax = storedNumberText(record.value(QStringLiteral("tax_rate")));
    for (QLineEdit *box : {codeEdit, tableCodeEdit})
        setStoredText(box, code);
    for (QLineEdit *box : {nameEdit, tableNameEdit})
        setStoredText(box, name);
    for (QLineEdit *box : {priceEdit, tablePriceEdit})
        setStoredText(box, price);
    for (QLineEdit *box : {taxEdit, tableTaxEdit})
        setStoredText(box, tax);
    indexLabel->setText(record.value(QStringLiteral("acc_index")).toString());
    // Keeps the table's highlighted row in step with the current room; a negative row means there
    // is none to highlight.
    if (currentRow() >= 0)
        tableGrid->setCurrentIndex(listModel()->index(currentRow(), ColCode));
    // Without a record there is no code, so the photo is cleared here instead of searching for a
    // file named just ".jpg".
    if (record.isEmpty()) {
        photoLabel->clear();
        photo->clear();
        return;
    }
    showPhoto(code);
}

void TRef_Accessory::showPhoto(const QString &code)
{
    const QString file = code + QStringLiteral(".jpg");
    photoLabel->setText(file);
    QImage image;
    // A code is joined onto the folder only when it names a plain file.
    // Photos copied from elsewhere may be spelled "101.JPG".
    const QString folder = Files::findCaseBlind(App.AppPath, QStringLiteral("picture"));
    // The name test comes first and stops the load from being tried with a code that is not a
    // plain file name. Either failure shows the not-found text and falls back to temp.jpg; if that
    // cannot be loaded either, the image is null and the photo area stays blank.
    if (!Files::isPlainName(file) || !image.load(Files::findCaseBlind(folder, file))) {
        photoLabel->setText(QStringLiteral("ไม่พบรูป ..."));
        image.load(Files::findCaseBlind(folder, QStringLiteral("temp.jpg")));
    }
    photo->setPixmap(QPixmap::fromImage(image));
}

void TRef_Accessory::showSearch()
{
    searchClick();
}

void TRef_Accessory::readSearchGrid()
{
    // The same rows as the list, in the order of their numbers.
    readGrid(QStringLiteral("SELECT accessory_no, accessory_name FROM accessory ORDER BY acc_index"));
}

void TRef_Accessory::SpeedButton3Click()
{
    // The edit goes on in the page on display: the table page has boxes of
    // its own.
    const bool table = isTableShown();
    editClick();
    if (table && isEditState()) {
        stack->setCurrentWidget(tablePage);
        tableNameEdit->setFocus();
    }
}

void TRef_Accessory::copyTableBoxes()
{
    setStoredText(codeEdit, tableCodeEdit->text());
    setStoredText(nameEdit, tableNameEdit->text());
    setStoredText(priceEdit, tablePriceEdit->text());
    setStoredText(taxEdit, tableTaxEdit->text());
}

void TRef_Accessory::Button8Click()
{
    if (!isEditState())
        return;
    // eventFilter copies a table box only when it loses focus, and the last one typed in may still
    // have it when the save is triggered. Copying all four here makes sure that text is saved too.
    if (isTableShown())
        copyTableBoxes();
    saveClick();
    // Still being in edit state means the save did not go through, so the focus stays where the
    // refusal put it.
    if (!isEditState())
        codeEdit->setFocus();
}

void TRef_Accessory::cancelRoomEdit()
{
    cancelClick();
}

bool TRef_Accessory::checkBoxes()
{
    if (codeEdit->text().isEmpty()) {
        prompts().info(QStringLiteral("ข้อมูลไม่ครบ ...."));
        codeEdit->setFocus();
        return false;
    }
    return true;
}

QString TRef_Accessory::stateRefusal()
{
    // Contracts, bills and gate passes keep the code they were made with, so
    // a code they still use must stay. Asked inside the save's transaction:
    // a contract saved on another workstation after a test made apart from
    // the write would point at a room that no longer exists.
    if (codeEdit->text() == oldCode())
        return {};
    const QVariantMap old{{QStringLiteral(":old"), oldCode()}};
    // Adds up the uses in three tables with one query. One contract line, 12 invoices and 30
    // passes give 43, and anything above 0 refuses the change. An empty text means the new code is
    // allowed.
    const int uses = Database1.scalar(QStringLiteral("SELECT (SELECT count(*) FROM h_booking_detail WHERE room_no = :old)"
                                                     " + (SELECT count(*) FROM invoice WHERE accessory_no = :old)"
                                                     " + (SELECT count(*) FROM in_out WHERE room_no = :old)"),
                                      old)
                         .toInt();
    return uses > 0 ? QStringLiteral("มีสัญญาหรือบิลที่ใช้รหัสห้องนี้อยู่ ไม่สามารถเปลี่ยนรหัสห้องได้ ...") : QString();
}

void TRef_Accessory::showRefusal(const QString &message)
{
    prompts().info(message);
    // Only the code is put back; a name, price or tax already typed stays in its form box.
    setStoredText(codeEdit, oldCode());
    codeEdit->setFocus();
}

bool TRef_Accessory::updateValues(RegisterValues &values)
{
    double price = 0;
    double tax = 0;
    // Both numbers must parse before values is assigned, so a false return leaves the caller's
    // values untouched.
    if (!numberOf(priceEdit->text(), price) || !numberOf(taxEdit->text(), tax))
        return false;
    // Only the columns the boxes edit: the use flag and the other prices
    // belong to the contract and document windows.
    values = {{QStringLiteral("accessory_no"), codeEdit->text()},
              {QStringLiteral("accessory_name"), nameEdit->text()},
              {QStringLiteral("tax_rate"), tax},
              {QStringLiteral("acc_price1"), price}};
    return true;
}

QWidget *TRef_Accessory::firstBoxOnEdit() const
{
    return isTableShown() ? tableNameEdit : nameEdit;
}

void TRef_Accessory::updateCommands(bool editState)
{
    // Search is closed during an edit because a click in its grid would make another room current.
    findButton->setEnabled(!editState);
    for (QLineEdit *box : {tableCodeEdit, tableNameEdit, tablePriceEdit, tableTaxEdit})
        box->setReadOnly(!editState);
}

void TRef_Accessory::switchLayout()
{
    if (isTableShown()) {
        stack->setCurrentWidget(page);
        layoutButton->setText(QStringLiteral("รูปแบบตาราง"));
    } else {
        stack->setCurrentWidget(tablePage);
        layoutButton->setText(QStringLiteral("รูปแบบปกติ"));
    }
}

void TRef_Accessory::CodeExists()
{
    // The flag stops a second run while the first is still busy: the warning and the setFocus
    // after it move the focus, which can send another FocusOut to the code box and lead back here.
    if (m_checkingCode || RegisterMode != QLatin1String("edit"))
        return;
    m_checkingCode = true;
    const bool fromTable = isTableShown();
    const QString code = fromTable ? tableCodeEdit->text() : codeEdit->text();
    bool taken = false;
    try {
        // The room's own code is always in the table, so it is ruled out before asking. With old
        // code "101", leaving "101" runs no query, while "102" is looked up.
        taken = code != oldCode() && codeTaken(code);
    } catch (const DbError &e) {
        // After a failed query taken stays false: the error is shown, but no duplicate is reported
        // and the focus is not moved.
        prompts().error(e.message());
    }
    if (taken) {
        prompts().warning(duplicateMessage());
        (fromTable ? tableNameEdit : nameEdit)->setFocus();
    }
    m_checkingCode = false;
}

bool TRef_Accessory::eventFilter(QObject *watched, QEvent *event)
{
    const QList<QLineEdit *> tableBoxes{tableCodeEdit, tableNameEdit, tablePriceEdit, tableTaxEdit};
    const QList<QLineEdit *> formBoxes{codeEdit, nameEdit, priceEdit, taxEdit};
    // Position of the watched box among the table boxes, or -1 for any other object.
    const int t = tableBoxes.indexOf(qobject_cast<QLineEdit *>(watched));
    if (event->type() == QEvent::KeyPress && t >= 0) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter walks through code, name, price and tax, then on to the save button if an edit is
        // open. The key is consumed even when the focus has nowhere to go.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (t + 1 < tableBoxes.size())
                tableBoxes[t + 1]->setFocus();
            else if (isEditState())
                saveButton->setFocus();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && isEditState()) {
        // Pairs the boxes by position, so both lists must keep the same order: index 2 copies
        // tablePriceEdit into priceEdit.
        if (t >= 0)
            setStoredText(formBoxes[t], tableBoxes[t]->text());
        if (watched == codeEdit || watched == tableCodeEdit)
            CodeExists();
    }
    // FocusOut is passed on as well, after the copy and the check, so the base class still sees
    // it.
    return RegisterWindow::eventFilter(watched, event);
}
