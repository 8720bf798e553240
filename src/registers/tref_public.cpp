/*
 * Browses, edits and lists the rows of the table public on top of RegisterWindow. Two models hold
 * the rows: the frame's own list, which the navigator walks, and m_gridList behind the list panel.
 * Both are sorted by listOrder(), and PRO_AUTO is the key that carries a row from one to the
 * other. Row positions hold only until the next readList(), so methods that reread the list take
 * PRO_AUTO first and look the position up again afterwards. The query in m_gridList uses the
 * window's connection and has to be cleared while that is still open.
 */
#include "registers/tref_public.h"

#include "platform/db_failure.h"
#include "platform/prompts.h"
#include "registers/register_boxes.h"
#include "registers/register_list.h"
#include "platform/list_grid.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

TRef_Public::TRef_Public(QWidget *parent) : RegisterWindow(parent)
{
    setObjectName(QStringLiteral("TRef_Public"));
    setWindowTitle(QStringLiteral(" สาธารณูปโภค  "));

    proNoEdit = makeRegisterBox(page, "proNoEdit", 5);
    proNameEdit = makeRegisterBox(page, "proNameEdit", 50);
    proUnitEdit = makeRegisterBox(page, "proUnitEdit", 10);
    priceEdit = makeRegisterBox(page, "priceEdit");
    taxRateEdit = makeRegisterBox(page, "taxRateEdit");
    addRow(QStringLiteral("รหัส"), proNoEdit);
    addRow(QStringLiteral("ชื่อ"), proNameEdit);
    addRow(QStringLiteral("หน่วยนับ"), proUnitEdit);
    addRow(QStringLiteral("ราคาต่อหน่วย"), priceEdit);
    addRow(QStringLiteral("อัตราภาษี"), taxRateEdit);
    setBoxes({proNoEdit, proNameEdit, proUnitEdit, priceEdit, taxRateEdit});

    // The list panel takes the place of the frame's search.
    searchButton->hide();
    findButton = makeButton("findButton", QStringLiteral("ค้นหา"));
    addCommand(findButton);

    m_gridList = new QSqlQueryModel(this);
    listPanel = new QWidget(stack);
    listPanel->setObjectName(QStringLiteral("listPanel"));
    auto *v = new QVBoxLayout(listPanel);
    orderBy = new QGroupBox(QStringLiteral("   จัดเรียงโดย  "), listPanel);
    orderBy->setObjectName(QStringLiteral("orderBy"));
    auto *choice = new QHBoxLayout(orderBy);
    orderByCode = new QRadioButton(QStringLiteral("รหัส"), orderBy);
    orderByCode->setObjectName(QStringLiteral("orderByCode"));
    orderByName = new QRadioButton(QStringLiteral("ชื่อ"), orderBy);
    orderByName->setObjectName(QStringLiteral("orderByName"));
    // Set before toggled is connected below, so building the window does not run orderChanged()
    // and its queries.
    orderByCode->setChecked(true);
    choice->addWidget(orderByCode);
    choice->addWidget(orderByName);
    v->addWidget(orderBy);
    listGrid = new QTableView(listPanel);
    listGrid->setObjectName(QStringLiteral("listGrid"));
    listGrid->setModel(m_gridList);
    listGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    listGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    listGrid->horizontalHeader()->setStretchLastSection(true);
    listCells(listGrid);
    v->addWidget(listGrid, 1);
    listBack = makeButton("listBack", QStringLiteral("กลับ"));
    listBack->setParent(listPanel);
    v->addWidget(listBack, 0, Qt::AlignRight);
    stack->addWidget(listPanel);

    connect(findButton, &QPushButton::clicked, this, &TRef_Public::findClick);
    // The two radio buttons share a parent and exclude each other, so one change of order toggles
    // both. Connecting just this one makes orderChanged() run once per change.
    connect(orderByCode, &QRadioButton::toggled, this, [this](bool) { orderChanged(); });
    connect(listGrid, &QTableView::clicked, this, &TRef_Public::listGridClicked);
    connect(listBack, &QPushButton::clicked, this, &TRef_Public::listBackClick);

    // Saves and deletes address the row by its number; Refresh does nothing.
    disconnect(saveButton, &QPushButton::clicked, nullptr, nullptr);
    // The disconnect above drops every receiver of clicked, so a press runs this save alone and
    // not a second one beside it.
    connect(saveButton, &QPushButton::clicked, this, &TRef_Public::saveClick);
    disconnect(deleteButton, &QPushButton::clicked, nullptr, nullptr);
    connect(deleteButton, &QPushButton::clicked, this, &TRef_Public::deleteClick);
    disconnect(refreshButton, &QPushButton::clicked, nullptr, nullptr);
}

TRef_Public::~TRef_Public() { releaseGrid(); }

// Reached from both FormClose() and the destructor; the flag lets the second call return at once.
// In the destructor body m_gridList is still alive, because QObject deletes children later.
void TRef_Public::releaseGrid()
{
    // The grid's query must go before the window's connection closes.
    if (m_gridReleased)
        return;
    m_gridReleased = true;
    m_gridList->clear();
}

// The grid goes first, then the base class closes.
void TRef_Public::FormClose()
{
    releaseGrid();
    RegisterWindow::FormClose();
}

QWidget *TRef_Public::firstBoxOnAdd() const { return proNoEdit; }

QWidget *TRef_Public::firstBoxOnEdit() const { return proNameEdit; }

bool TRef_Public::boxWritable(QWidget *box, bool editState) const
{
    // Unit and tax rate take typing at all times; only a save stores it.
    if (box == proUnitEdit || box == taxRateEdit)
        return true;
    return editState;
}

void TRef_Public::showRecord(const QSqlRecord &r)
{
    setStoredText(proNoEdit, r.value(QStringLiteral("PRO_NO")).toString());
    setStoredText(proNameEdit, r.value(QStringLiteral("PRO_NAME")).toString());
    setStoredText(proUnitEdit, r.value(QStringLiteral("PRO_UNIT")).toString());
    setStoredNumber(priceEdit, r.value(QStringLiteral("PRO_SPRICE")));
    setStoredNumber(taxRateEdit, r.value(QStringLiteral("TAX_RATE")));
}

// Remembers the row being left, since saveClick() returns to it after an insert. Unit and tax rate
// are not cleared: the new row starts with those of the row last shown. A price of 0 gives
// values() a number to read even if the user types none.
void TRef_Public::clearForAdd()
{
    m_addedFrom = currentRecord().value(QStringLiteral("PRO_AUTO"));
    setStoredText(proNoEdit, QString());
    setStoredText(proNameEdit, QString());
    priceEdit->setText(QStringLiteral("0"));
}

bool TRef_Public::checkBoxes()
{
    if (proNoEdit->text().isEmpty()) {
        prompts().warning(QStringLiteral("ข้อมูลไม่ครบ ...."));
        proNoEdit->setFocus();
        return false;
    }
    return true;
}

// Collects the columns for both insert and update. Returns false, with v untouched, when price or
// tax rate does not read as a number; saveClick() then reports a failed save. CUT_STOCK does not
// come from a box: every save from this window writes "0".
bool TRef_Public::values(RegisterValues &v)
{
    double price = 0, tax = 0;
    if (!numberOf(priceEdit->text(), price) || !numberOf(taxRateEdit->text(), tax))
        return false;
    v = {{QStringLiteral("PRO_NO"), proNoEdit->text()},
         {QStringLiteral("PRO_NAME"), proNameEdit->text()},
         {QStringLiteral("PRO_UNIT"), proUnitEdit->text()},
         {QStringLiteral("PRO_SPRICE"), price},
         {QStringLiteral("TAX_RATE"), tax},
         {QStringLiteral("CUT_STOCK"), QStringLiteral("0")}};
    return true;
}

bool TRef_Public::insertValues(RegisterValues &v) { return values(v); }

bool TRef_Public::updateValues(RegisterValues &v) { return values(v); }

void TRef_Public::updateCommands(bool editState)
{
    findButton->setEnabled(!editState);
}

// Linear search for a row number in the frame's list, giving its position or -1. A null number, as
// after an add begun with no current row, gives -1, and so does a list without the PRO_AUTO
// column, because the loop condition then fails at once.
int TRef_Public::rowOfAuto(const QVariant &autoNo) const
{
    if (autoNo.isNull())
        return -1;
    const int column = listModel()->columnOf(QStringLiteral("PRO_AUTO"));
    for (int i = 0; column >= 0 && i < rowCount(); ++i) {
        if (listModel()->value(i, column) == autoNo)
            return i;
    }
    return -1;
}

// Codes are compared without regard to the case of ASCII letters, so "a1" clashes with a stored
// "A1". In edit mode the row itself is left out of the count; changing its own code from "a1" to
// "A1" therefore passes. Throws DbError on a database failure, which callers must catch.
bool TRef_Public::codeHeldElsewhere(const QString &code) const
{
    QString sql = QStringLiteral("SELECT count(*) FROM public WHERE PRO_NO = :pPRO_NO COLLATE NOCASE");
    QVariantMap params{{QStringLiteral(":pPRO_NO"), code}};
    if (RegisterMode == QLatin1String("edit")) {
        sql += QStringLiteral(" AND PRO_AUTO <> :pPRO_AUTO");
        params.insert(QStringLiteral(":pPRO_AUTO"), currentRecord().value(QStringLiteral("PRO_AUTO")));
    }
    return Database1.scalar(sql, params).toInt() > 0;
}

// Checks, writes, then rereads and finds the row again. The outcome is collected in written,
// duplicate and cause, and messages are shown after the try block, so no dialog waits for the user
// while the transaction is open.
void TRef_Public::saveClick()
{
    if (!isEditState() || !checkBoxes())
        return;
    const bool adding = RegisterMode == QLatin1String("add");
    // Taken before the write and the reread, since afterwards the current record may be another
    // row.
    const QVariant editedAuto = currentRecord().value(QStringLiteral("PRO_AUTO"));
    const QString code = proNoEdit->text();

    if (refusesControlCharacters(proNoEdit))
        return;

    bool written = false;
    bool duplicate = false;
    QString cause;
    try {
        // The duplicate test and the write in one transaction: a code saved
        // meanwhile on another workstation is seen.
        Transaction t(Database1);
        RegisterValues values;
        // An edit that leaves the code as it was skips the test, so a row whose code already
        // occurs twice can still have its name or price changed.
        if ((adding || code != oldCode()) && codeHeldElsewhere(code)) {
            duplicate = true;
        } else if (adding ? insertValues(values) : updateValues(values)) {
            // Placeholder names are built as ":p" plus the column name, PRO_NO becoming :pPRO_NO.
            // A column added to values() must appear under that name in both statements below.
            QVariantMap params;
            for (const auto &[column, value] : values)
                params.insert(QStringLiteral(":p") + column, value);
            if (adding) {
                Database1.exec(QStringLiteral("INSERT INTO public (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, TAX_RATE, CUT_STOCK)"
                                              " VALUES (:pPRO_NO, :pPRO_NAME, :pPRO_UNIT, :pPRO_SPRICE, :pTAX_RATE, :pCUT_STOCK)"),
                               params);
                written = true;
            } else {
                params.insert(QStringLiteral(":pPRO_AUTO"), editedAuto);
                // Exactly one row must change. If the row has been deleted meanwhile the count is
                // 0, nothing is committed and the user gets the failure message.
                written = Database1.execCount(QStringLiteral(
                              "UPDATE public SET PRO_NO = :pPRO_NO, PRO_NAME = :pPRO_NAME, PRO_UNIT = :pPRO_UNIT,"
                              " PRO_SPRICE = :pPRO_SPRICE, TAX_RATE = :pTAX_RATE, CUT_STOCK = :pCUT_STOCK"
                              " WHERE PRO_AUTO = :pPRO_AUTO"),
                              params) == 1;
            }
            if (written)
                t.commit();
        }
    } catch (const DbError &e) {
        // An insert sets written before commit() runs, so a commit that throws must take it back.
        written = false;
        cause = e.lastingCause();
    }
    if (duplicate) {
        prompts().warning(duplicateMessage());
        proNoEdit->setFocus();
        return;
    }
    if (!written) {
        // The typed values stay so that the user can correct them.
        prompts().error(DbFailure::withCause(failureMessage(), cause));
        return;
    }

    readList();
    // After an add the display returns to the row that was current before it, not to the new one;
    // after an edit it stays on the edited row, wherever a changed code or name has moved it. If
    // neither is found, the first row is shown.
    const int row = rowOfAuto(adding ? m_addedFrom : editedAuto);
    RegisterMode = QStringLiteral("normal");
    setCurrentRow(row >= 0 ? row : 0);
    setBoxesWritable(false);
    enterBrowseState();
}

// Deletes by PRO_AUTO, so other rows with the same code remain. The list then moves to its last
// row; when the only row was deleted, that is 0 - 1 = -1, the value the guard at the top treats as
// no row.
void TRef_Public::deleteClick()
{
    if (isEditState() || currentRow() < 0)
        return;
    if (!prompts().question(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    try {
        Database1.exec(QStringLiteral("DELETE FROM public WHERE PRO_AUTO = :pPRO_AUTO"),
                       {{QStringLiteral(":pPRO_AUTO"), currentRecord().value(QStringLiteral("PRO_AUTO"))}});
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    readList();
    setCurrentRow(rowCount() - 1);
}

// Handles Enter in the code and tax rate boxes and leaves everything else to the base class.
// Returning true swallows the key, so the base class does not also act on it.
bool TRef_Public::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == proNoEdit) {
                if (RegisterMode == QLatin1String("add")) {
                    bool taken = false;
                    try {
                        taken = codeHeldElsewhere(proNoEdit->text());
                    } catch (const DbError &e) {
                        prompts().error(e.message());
                        return true;
                    }
                    // An early answer for the user only: focus stays on a taken code. saveClick()
                    // repeats the test inside its transaction, and that one decides.
                    if (taken)
                        prompts().warning(duplicateMessage());
                    else
                        proNameEdit->setFocus();
                }
                return true;
            }
            // The last box leads to the save button while editing, and back to the code box while
            // browsing.
            if (watched == taxRateEdit) {
                if (isEditState())
                    saveButton->setFocus();
                else
                    proNoEdit->setFocus();
                return true;
            }
        }
    }
    return RegisterWindow::eventFilter(watched, event);
}

// --- the ordered list

void TRef_Public::readListGrid()
{
    QSqlQuery q(Database1.handle());
    q.prepare(QStringLiteral("SELECT PRO_AUTO, PRO_NO, PRO_NAME FROM public ORDER BY ") + listOrder());
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return;
    }
    m_gridList->setQuery(std::move(q));
    // With a driver that does not report the result size, the model loads rows in blocks. Fetching
    // to the end puts the whole list in the grid.
    while (m_gridList->canFetchMore())
        m_gridList->fetchMore();
    m_gridList->setHeaderData(1, Qt::Horizontal, QStringLiteral("รหัส"));
    m_gridList->setHeaderData(2, Qt::Horizontal, QStringLiteral("ชื่อ"));
    // The row number is hidden but stays in the model, where listGridClicked() reads it as column
    // 0.
    listGrid->setColumnHidden(0, true);
}

void TRef_Public::findClick()
{
    if (isEditState())
        return;
    readListGrid();
    stack->setCurrentWidget(listPanel);
    listGrid->setFocus();
}

QString TRef_Public::listOrder() const
{
    // Codes may repeat, so the row number keeps the order stable.
    return orderByName->isChecked() ? QStringLiteral("PRO_NAME, PRO_AUTO") : QStringLiteral("PRO_NO, PRO_AUTO");
}

// The row number is taken before readList(), as the new order gives the same row another position.
// The grid is read last, so both lists end in the same order.
void TRef_Public::orderChanged()
{
    // The register's own list takes the chosen order too, so the navigator
    // walks the rows as the panel shows them; the row on display stays.
    const QVariant shown = currentRecord().value(QStringLiteral("PRO_AUTO"));
    readList();
    const int row = rowOfAuto(shown);
    setCurrentRow(row >= 0 ? row : 0);
    readListGrid();
}

// Goes by the row number and not by the clicked position, because the two lists are read
// separately. A row the frame's list does not hold is ignored. The panel stays open until the back
// button is pressed.
void TRef_Public::listGridClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int row = rowOfAuto(m_gridList->record(index.row()).value(0));
    if (row >= 0)
        setCurrentRow(row);
}

bool TRef_Public::isListShown() const { return stack->currentWidget() == listPanel; }

void TRef_Public::listBackClick()
{
    stack->setCurrentWidget(page);
}
