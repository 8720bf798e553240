/*
 * Shows the items of a second database and, after a start and a confirmation, imports them into
 * the main one. The window borrows the register frame but ties its add, cancel and save buttons to
 * startClick(), stopClick() and runClick(), which move it between browse and edit state. The run
 * is refused outside the edit state, so start has to come first. The source is opened for the list
 * and asked for again by the run, and closing the window releases it.
 */
#include "registers/tmove_part.h"

#include "common/app_state.h"
#include "platform/db_failure.h"
#include "platform/list_grid.h"
#include "platform/prompts.h"
#include "registers/navigator.h"
#include "registers/product_import.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

Tmove_part::Tmove_part(QWidget *parent) : RegisterWindow(parent)
{
    setObjectName(QStringLiteral("Tmove_part"));
    setWindowTitle(QStringLiteral(" ทะเบียน สินค้า อะไหล่ และค่าบริการ"));

    // Only start, cancel, run and close belong to this window.
    for (QWidget *w : std::initializer_list<QWidget *>{editButton, deleteButton, refreshButton, navigator,
                                                        searchButton, helpPicture})
        w->hide();
    addButton->setText(QStringLiteral("เริ่ม"));
    addButton->setToolTip({});
    for (QPushButton *b : {addButton, cancelButton, saveButton})
        disconnect(b, &QPushButton::clicked, this, nullptr);
    connect(addButton, &QPushButton::clicked, this, &Tmove_part::startClick);
    connect(cancelButton, &QPushButton::clicked, this, &Tmove_part::stopClick);
    connect(saveButton, &QPushButton::clicked, this, &Tmove_part::runClick);

    m_food = new QSqlQueryModel(this);
    auto *column = new QVBoxLayout;
    titleLabel = new QLabel(QStringLiteral("ข้อมูลที่ต้องการ Import เข้ามา"), page);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    DBGrid1 = new QTableView(page);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The view keeps this model for good; readFoodList() only puts a new query into it.
    DBGrid1->setModel(m_food);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    listCells(DBGrid1);
    warningLabel = new QLabel(
        QStringLiteral("จะลบข้อมูลในอ้างอิง / ทะเบียนสินค้าออกทั้งหมด  ถ้าต้องการ กดบันทึก ถ้าไม่ต้องการ ทกด ยกเลิก"), page);
    warningLabel->setObjectName(QStringLiteral("warningLabel"));
    warningLabel->setStyleSheet(QStringLiteral("color: red"));
    column->addWidget(titleLabel);
    column->addWidget(DBGrid1, 1);
    column->addWidget(warningLabel);
    pageRow->addLayout(column, 1);
}

// A virtual call in a destructor resolves to this class's own FormClose(). The m_released flag
// keeps the model and the connection from being released twice.
Tmove_part::~Tmove_part() { FormClose(); }

void Tmove_part::FormActivate()
{
    showBrowse();
    readFoodList(true);
}

void Tmove_part::FormClose()
{
    if (!m_released) {
        m_released = true;
        // The model's query reads from Database2, so it is dropped before that connection closes.
        m_food->clear();
        Database2.close();
    }
    RegisterWindow::FormClose();
}

// With loud false a failure is silent and leaves the list as it was. The opening of the window
// reads loudly, the reread after an import quietly.
void Tmove_part::readFoodList(bool loud)
{
    QString reason;
    if (!ProductImport::openSource(Database2, &reason)) {
        if (loud)
            prompts().warning(reason);
        return;
    }
    QSqlQuery q(Database2.handle());
    if (!q.exec(QStringLiteral(" select * from m_food ") + QStringLiteral(" order by accessory_no "))) {
        if (loud)
            prompts().warning(ProductImport::readFailure(DbFailure::code(q.lastError()), DbFailure::engineText(q.lastError())));
        return;
    }
    m_food->setQuery(std::move(q));
    // Loads the remaining batches, so the grid and rowCount() cover the whole item list.
    while (m_food->canFetchMore())
        m_food->fetchMore();
    // Only five of the fifteen columns are of interest here.
    const struct { const char *column, *caption; } shown[] = {
        {"accessory_no", "รหัสสินค้า"}, {"accessory_name", "ชื่อสินค้า"}, {"b_price", "ราคาซื้อ"},
        {"std_price", "ราคาขาย"},      {"tax_rate", "ภาษี"},
    };
    const QSqlRecord r = m_food->record();
    // Hides everything first, so a column not named above stays out of sight whatever the source
    // table holds.
    for (int i = 0; i < r.count(); ++i)
        DBGrid1->setColumnHidden(i, true);
    for (const auto &s : shown) {
        // Looked up by name, since select * leaves the order to the source table. A column missing
        // there is passed over.
        const int i = r.indexOf(QLatin1String(s.column));
        if (i < 0)
            continue;
        DBGrid1->setColumnHidden(i, false);
        m_food->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(s.caption));
        // moveSection() works with visual positions, so the column's present one is looked up
        // first. The target is the entry's place in the list above: b_price is the third entry and
        // moves to position 2. This needs s to be a reference into the array.
        DBGrid1->horizontalHeader()->moveSection(DBGrid1->horizontalHeader()->visualIndex(i), int(&s - shown));
    }
    if (m_food->rowCount() > 0)
        DBGrid1->selectRow(0);
}

void Tmove_part::showBrowse()
{
    RegisterMode = QStringLiteral("normal");
    enterBrowseState();
    warningLabel->hide();
}

void Tmove_part::startClick()
{
    // A second start while already editing would do nothing new, so it is ignored.
    if (isEditState())
        return;
    RegisterMode = QStringLiteral("add");
    enterEditState();
    warningLabel->show();
}

void Tmove_part::stopClick()
{
    if (!isEditState())
        return;
    showBrowse();
}

// Checks the state and the user level, then imports. A refusal or a failure returns without
// leaving the edit state, so the user can run again or cancel; a finished import goes back to
// browsing.
void Tmove_part::runClick()
{
    if (!isEditState())
        return;
    warningLabel->hide();
    // The menu offers the import to level 1 alone; the run asks again, since
    // the login may have changed while the window stood open.
    if (App.UserLevel != 1) {
        prompts().warning(QStringLiteral("การนำเข้าข้อมูลสินค้าทำได้เฉพาะผู้ใช้ระดับ 1 กรุณา Login ก่อน"));
        return;
    }
    QString reason;
    ProductImport::Outcome out;
    if (ProductImport::openSource(Database2, &reason))
        out = ProductImport::run(Database1, Database2);
    else
        out.reason = reason;
    if (!out.done) {
        prompts().error(out.reason);
        return;
    }
    // Quiet, so a failed reread does not put a warning before the message that the import has
    // finished.
    readFoodList(false);
    RegisterMode = QStringLiteral("normal");
    prompts().info(QStringLiteral("เสร็จสิ้นการทำงานแล้ว..."));
    showBrowse();
}
