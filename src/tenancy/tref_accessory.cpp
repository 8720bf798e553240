#include "tenancy/tref_accessory.h"

#include "common/app_state.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/prompts.h"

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

enum RoomColumn { ColIndex, ColCode, ColName, ColPrice, ColTax, ColPhotoFile, ColFirstHidden, ColCount = 11 };

QString shortNumber(const QVariant &v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15); }

QLineEdit *makeBox(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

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
    disconnect(editButton, &QPushButton::clicked, this, nullptr);
    disconnect(saveButton, &QPushButton::clicked, this, nullptr);
    connect(editButton, &QPushButton::clicked, this, &TRef_Accessory::SpeedButton3Click);
    connect(saveButton, &QPushButton::clicked, this, &TRef_Accessory::Button8Click);

    layoutButton = makeButton("layoutButton", QStringLiteral("รูปแบบตาราง"));
    addCommand(layoutButton);
    connect(layoutButton, &QPushButton::clicked, this, &TRef_Accessory::switchLayout);

    // Form page.
    codeEdit = makeBox("codeEdit", page);
    codeEdit->setMaxLength(5);
    nameEdit = makeBox("nameEdit", page);
    nameEdit->setMaxLength(40);
    priceEdit = makeBox("priceEdit", page);
    taxEdit = makeBox("taxEdit", page);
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
    setBoxes({codeEdit, nameEdit, priceEdit, taxEdit});

    // Table page: every room, with its own four boxes.
    tablePage = new QWidget(stack);
    tablePage->setObjectName(QStringLiteral("tablePage"));
    auto *tv = new QVBoxLayout(tablePage);
    tableGrid = new QTableView(tablePage);
    tableGrid->setObjectName(QStringLiteral("tableGrid"));
    tableGrid->setModel(listModel());
    tableGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    tableGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableGrid->verticalHeader()->hide();
    tv->addWidget(tableGrid, 1);
    auto *tableForm = new QFormLayout;
    tableCodeEdit = makeBox("tableCodeEdit", tablePage);
    tableCodeEdit->setMaxLength(5);
    tableNameEdit = makeBox("tableNameEdit", tablePage);
    tableNameEdit->setMaxLength(40);
    tablePriceEdit = makeBox("tablePriceEdit", tablePage);
    tableTaxEdit = makeBox("tableTaxEdit", tablePage);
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
    codeEdit->installEventFilter(this);
    connect(tableGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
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
    readRoomsInOrder({});
    setCurrentRow(0);
}

void TRef_Accessory::readRoomsInOrder(const QString &keepCode)
{
    QSqlQuery q(Database1.handle());
    if (!q.exec(QStringLiteral("SELECT acc_index, accessory_no, accessory_name, acc_price1, tax_rate,"
                               " accessory_no || '.jpg' AS photo_file, fg_use, acc_price2, acc_price3, acc_price4,"
                               " acc_price5 FROM accessory ORDER BY acc_index"))) {
        prompts().error(q.lastError().text());
        return;
    }
    QSqlQueryModel *m = listModel();
    m->setQuery(std::move(q));
    while (m->canFetchMore())
        m->fetchMore();
    const QStringList titles{QStringLiteral("ลำดับที่"), QStringLiteral("รหัสห้องพัก"), QStringLiteral("ชื่อห้องพัก"),
                             QStringLiteral("ราคา"), QStringLiteral("อัตราภาษี"), QStringLiteral("แฟ้มรูปห้องพัก")};
    for (int i = 0; i < titles.size(); ++i)
        m->setHeaderData(i, Qt::Horizontal, titles.at(i));
    for (int c = ColFirstHidden; c < ColCount; ++c)
        tableGrid->setColumnHidden(c, true);
    if (!keepCode.isNull()) {
        const int row = findRow(codeColumn(), keepCode, false);
        if (row >= 0)
            setCurrentRow(row);
    }
}

void TRef_Accessory::showRecord(const QSqlRecord &record)
{
    ShowRoom(record);
}

void TRef_Accessory::ShowRoom(const QSqlRecord &record)
{
    const QString code = record.value(QStringLiteral("accessory_no")).toString();
    const QString name = record.value(QStringLiteral("accessory_name")).toString();
    const QString price = shortNumber(record.value(QStringLiteral("acc_price1")));
    const QString tax = shortNumber(record.value(QStringLiteral("tax_rate")));
    codeEdit->setText(code);
    nameEdit->setText(name);
    priceEdit->setText(price);
    taxEdit->setText(tax);
    tableCodeEdit->setText(code);
    tableNameEdit->setText(name);
    tablePriceEdit->setText(price);
    tableTaxEdit->setText(tax);
    indexLabel->setText(record.value(QStringLiteral("acc_index")).toString());
    if (currentRow() >= 0)
        tableGrid->setCurrentIndex(listModel()->index(currentRow(), ColCode));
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
    if (!Files::isPlainName(file) || !image.load(Files::join(App.AppPath, QStringLiteral("picture"), file))) {
        photoLabel->setText(QStringLiteral("ไม่พบรูป ..."));
        image.load(Files::join(App.AppPath, QStringLiteral("picture"), QStringLiteral("temp.jpg")));
    }
    photo->setPixmap(QPixmap::fromImage(image));
}

void TRef_Accessory::showSearch()
{
    searchClick();
    if (!isSearchShown())
        return;
    // The same rows as the list, in the order of their numbers.
    auto *model = qobject_cast<QSqlQueryModel *>(searchGrid->model());
    if (!model)
        return;
    QSqlQuery q(Database1.handle());
    if (!q.exec(QStringLiteral("SELECT accessory_no, accessory_name FROM accessory ORDER BY acc_index"))) {
        prompts().error(q.lastError().text());
        return;
    }
    model->setQuery(std::move(q));
    while (model->canFetchMore())
        model->fetchMore();
    model->setHeaderData(0, Qt::Horizontal, codeCaption());
    model->setHeaderData(1, Qt::Horizontal, nameCaption());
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
    codeEdit->setText(tableCodeEdit->text());
    nameEdit->setText(tableNameEdit->text());
    priceEdit->setText(tablePriceEdit->text());
    taxEdit->setText(tableTaxEdit->text());
}

void TRef_Accessory::Button8Click()
{
    if (!isEditState())
        return;
    if (isTableShown())
        copyTableBoxes();
    saveClick();
    if (!isEditState()) {
        readRoomsInOrder(codeEdit->text());
        codeEdit->setFocus();
    }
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
    codeEdit->setText(oldCode());
    codeEdit->setFocus();
}

bool TRef_Accessory::updateValues(RegisterValues &values)
{
    double price = 0;
    double tax = 0;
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
    if (m_checkingCode || RegisterMode != QLatin1String("edit"))
        return;
    m_checkingCode = true;
    const bool fromTable = isTableShown();
    const QString code = fromTable ? tableCodeEdit->text() : codeEdit->text();
    bool taken = false;
    try {
        taken = code != oldCode() && codeTaken(code);
    } catch (const DbError &e) {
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
    const int t = tableBoxes.indexOf(qobject_cast<QLineEdit *>(watched));
    if (event->type() == QEvent::KeyPress && t >= 0) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (t + 1 < tableBoxes.size())
                tableBoxes[t + 1]->setFocus();
            else if (isEditState())
                saveButton->setFocus();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && isEditState()) {
        if (t >= 0)
            formBoxes[t]->setText(tableBoxes[t]->text());
        if (watched == codeEdit || watched == tableCodeEdit)
            CodeExists();
    }
    return RegisterWindow::eventFilter(watched, event);
}
