/*
 * Runs a window that edits one table: a list in memory, a page of boxes for its current row and a
 * search panel. RegisterMode tells browsing ("normal") from "add" and "edit". FormActivate reads
 * the list, and setCurrentRow then brings boxes and navigator in line with a row. addClick and
 * editClick remember the row and its code, which saveClick and cancelClick rely on; saveClick
 * writes in one transaction and afterwards lets placeSavedRow bring the list up to date. Table,
 * columns and messages come from functions such as tableName and codeColumn.
 */
#include "registers/register_window.h"

#include "common/help_files.h"
#include "common/kelufunc.h"
#include "platform/db.h"
#include "platform/db_failure.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "registers/navigator.h"
#include "registers/register_list.h"
#include "platform/list_grid.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

RegisterWindow::RegisterWindow(QWidget *parent) : ChildWindow(parent)
{
    // Both lists are children of the window, so Qt deletes them with it. They stay empty until
    // something reads them: m_list in FormActivate, m_searchList when the search panel opens.
    m_list = new RegisterList(this);
    m_searchList = new RegisterList(this);

    auto *outer = new QVBoxLayout(this);
    m_bar = new QHBoxLayout;
    outer->addLayout(m_bar);
    buildCommandBar(m_bar);

    stack = new QStackedWidget(this);
    outer->addWidget(stack, 1);

    page = new QWidget(stack);
    page->setObjectName(QStringLiteral("page"));
    pageRow = new QHBoxLayout(page);
    form = new QFormLayout;
    pageRow->addLayout(form, 1);
    stack->addWidget(page);

    // Needs stack and m_searchList, both made above.
    buildSearchPanel();
    stack->setCurrentWidget(page);
}

// The lists are child objects and still exist here; Qt deletes children only after this body has
// run.
RegisterWindow::~RegisterWindow() { releaseQueries(); }

QPushButton *RegisterWindow::makeButton(const char *name, const QString &caption, const QString &hint)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    // In a dialog Qt makes push buttons auto-default, and Enter in a box could then press one.
    // Here Enter moves between the boxes.
    b->setAutoDefault(false);
    return b;
}

void RegisterWindow::buildCommandBar(QHBoxLayout *bar)
{
    addButton = makeButton("addButton", QStringLiteral("เ&พิ่ม"), QStringLiteral("เพิ่มข้อมูล"));
    editButton = makeButton("editButton", QStringLiteral("แ&ก้ไข"), QStringLiteral("แก้ไข"));
    deleteButton = makeButton("deleteButton", QStringLiteral("ล&บ"), QStringLiteral("ลบ"));
    refreshButton = makeButton("refreshButton", QStringLiteral("Refresh"), QStringLiteral("Refresh"));
    navigator = new Navigator(this);
    navigator->setObjectName(QStringLiteral("navigator"));
    cancelButton = makeButton("cancelButton", QStringLiteral("&ยกเลิก"), QStringLiteral("ยกเลิก"));
    saveButton = makeButton("saveButton", QStringLiteral("บัน&ทึก"));
    closeButton = makeButton("closeButton", QStringLiteral("เ&ลิก"), QStringLiteral("เลิกการทำงาน"));
    searchButton = makeButton("searchButton", QStringLiteral("?"));
    helpPicture = HelpFiles::makePicture(this, QStringLiteral("helpPicture"));

    for (QWidget *w : std::initializer_list<QWidget *>{addButton, editButton, deleteButton, refreshButton, navigator,
                                                        cancelButton, saveButton, closeButton, searchButton})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(helpPicture);

    connect(addButton, &QPushButton::clicked, this, &RegisterWindow::addClick);
    connect(editButton, &QPushButton::clicked, this, &RegisterWindow::editClick);
    connect(deleteButton, &QPushButton::clicked, this, &RegisterWindow::deleteClick);
    connect(refreshButton, &QPushButton::clicked, this, &RegisterWindow::refreshClick);
    connect(cancelButton, &QPushButton::clicked, this, &RegisterWindow::cancelClick);
    connect(saveButton, &QPushButton::clicked, this, &RegisterWindow::saveClick);
    connect(closeButton, &QPushButton::clicked, this, &RegisterWindow::closeClick);
    connect(searchButton, &QPushButton::clicked, this, &RegisterWindow::searchClick);
    connect(helpPicture, &QToolButton::clicked, this, &RegisterWindow::helpClick);
    connect(navigator, &Navigator::first, this, &RegisterWindow::firstRow);
    connect(navigator, &Navigator::prior, this, &RegisterWindow::priorRow);
    connect(navigator, &Navigator::next, this, &RegisterWindow::nextRow);
    connect(navigator, &Navigator::last, this, &RegisterWindow::lastRow);
}

void RegisterWindow::buildSearchPanel()
{
    searchPanel = new QWidget(stack);
    searchPanel->setObjectName(QStringLiteral("searchPanel"));
    auto *v = new QVBoxLayout(searchPanel);

    searchBy = new QGroupBox(QStringLiteral("  ค้นหาโดย  "), searchPanel);
    searchBy->setObjectName(QStringLiteral("searchBy"));
    auto *choice = new QHBoxLayout(searchBy);
    searchByCode = new QRadioButton(QStringLiteral("รหัส"), searchBy);
    searchByCode->setObjectName(QStringLiteral("searchByCode"));
    searchByName = new QRadioButton(QStringLiteral("ชื่อ"), searchBy);
    searchByName->setObjectName(QStringLiteral("searchByName"));
    // Checked before the connection to searchChoiceChanged is made below, so building the window
    // does not query the database.
    searchByName->setChecked(true);
    choice->addWidget(searchByCode);
    choice->addWidget(searchByName);
    v->addWidget(searchBy);

    searchLabel = new QLabel(QStringLiteral("ชื่อที่ต้องการค้นหา"), searchPanel);
    searchLabel->setObjectName(QStringLiteral("searchLabel"));
    searchText = new QLineEdit(searchPanel);
    searchText->setObjectName(QStringLiteral("searchText"));
    auto *textRow = new QHBoxLayout;
    textRow->addWidget(searchLabel);
    textRow->addWidget(searchText, 1);
    v->addLayout(textRow);

    searchGrid = new QTableView(searchPanel);
    searchGrid->setObjectName(QStringLiteral("searchGrid"));
    // The grid has its own list with its own order. Its row numbers say nothing about rows of
    // m_list.
    searchGrid->setModel(m_searchList);
    searchGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    searchGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    searchGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    searchGrid->horizontalHeader()->setStretchLastSection(true);
    listCells(searchGrid);
    v->addWidget(searchGrid, 1);

    searchBack = new QPushButton(QStringLiteral("OK"), searchPanel);
    searchBack->setObjectName(QStringLiteral("searchBack"));
    searchBack->setAutoDefault(false);
    v->addWidget(searchBack, 0, Qt::AlignRight);
    stack->addWidget(searchPanel);

    // One connection is enough: the two buttons exclude each other, so each change of choice
    // toggles searchByCode exactly once.
    connect(searchByCode, &QRadioButton::toggled, this, [this](bool) { searchChoiceChanged(); });
    connect(searchText, &QLineEdit::returnPressed, this, &RegisterWindow::searchConfirm);
    connect(searchBack, &QPushButton::clicked, this, &RegisterWindow::searchBackClick);
    connect(searchGrid, &QTableView::clicked, this, &RegisterWindow::searchGridClicked);
}

void RegisterWindow::setBoxes(const QList<QWidget *> &enterOrder)
{
    // This order decides where Enter goes next and which box gets the focus first on add and edit.
    m_boxes = enterOrder;
    for (QWidget *box : m_boxes) {
        box->installEventFilter(this);
        if (auto *combo = qobject_cast<QComboBox *>(box)) {
            // In an editable combo box the keys go to its inner line edit, so that one needs the
            // filter as well.
            if (combo->lineEdit())
                combo->lineEdit()->installEventFilter(this);
        }
    }
}

void RegisterWindow::addRow(const QString &caption, QWidget *box, const QString &note)
{
    if (note.isEmpty()) {
        form->addRow(caption, box);
        return;
    }
    auto *row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(new QLabel(note, page));
    form->addRow(caption, row);
}

void RegisterWindow::addCommand(QPushButton *button)
{
    // Extra commands line up before the close button in the order they are added.
    m_bar->insertWidget(m_bar->indexOf(closeButton), button);
}

bool RegisterWindow::numberOf(const QString &text, double &value) { return NumberFromText(text, value); }

bool RegisterWindow::refusesControlCharacters(QLineEdit *box)
{
    if (!ContainsControlCharacters(box->text()))
        return false;
    // The box gets the focus only after the message has been answered, so the user returns
    // straight to the code.
    prompts().warning(QStringLiteral("รหัสมีอักขระที่ใช้ไม่ได้ (เช่น ขึ้นบรรทัดใหม่) กรุณาแก้ไข"));
    box->setFocus();
    return true;
}

void RegisterWindow::showRefusal(const QString &message) { prompts().warning(message); }

QWidget *RegisterWindow::firstBoxOnAdd() const
{
    for (QWidget *box : m_boxes) {
        // Asks what would be writable in an edit state, whatever the state is now, so it can be
        // called before the boxes are switched.
        if (boxWritable(box, true))
            return box;
    }
    return nullptr;
}

QWidget *RegisterWindow::firstBoxOnEdit() const { return firstBoxOnAdd(); }

// The plain rule: each box takes input during add and edit and none while browsing. The box itself
// is not looked at here.
bool RegisterWindow::boxWritable(QWidget *, bool editState) const { return editState; }

// --- the list

int RegisterWindow::rowCount() const { return m_list->rowCount(); }

QSqlRecord RegisterWindow::currentRecord() const
{
    // An empty list has m_row -1 and gives an empty record. showRecord receives it and has to cope
    // with it.
    if (m_row < 0 || m_row >= m_list->rowCount())
        return {};
    return m_list->record(m_row);
}

QString RegisterWindow::currentText(const QString &column) const
{
    const int c = m_list->columnOf(column);
    // No current row, an unknown column and a NULL all come back as empty text; callers cannot
    // tell them apart.
    if (m_row < 0 || m_row >= m_list->rowCount() || c < 0)
        return {};
    return m_list->value(m_row, c).toString();
}

QString RegisterWindow::listSelect() const { return QStringLiteral("SELECT * FROM ") + tableName(); }

bool RegisterWindow::readList(bool loud)
{
    try {
        // The query runs before the list is touched, so a DbError leaves the old rows in place.
        // m_row is not adjusted here; callers follow up with setCurrentRow.
        m_list->read(Database1.rows(listSelect() + QStringLiteral(" ORDER BY ") + listOrder()));
    } catch (const DbError &e) {
        if (loud)
            prompts().error(e.message());
        return false;
    }
    listRead();
    return true;
}

// Returns the row where the saved record now stands, moving just that one row where possible. The
// record is read back from the file, so the list shows what was really stored. Whatever cannot be
// settled this way ends in a full readList.
int RegisterWindow::placeSavedRow(const QString &code, bool adding)
{
    const int codeCol = m_list->columnOf(codeColumn());
    // A list ordered by several columns is read again whole.
    const int orderCol = m_list->columnOf(listOrder());
    RegisterList::Values values;
    bool read = false;
    if (codeCol >= 0 && orderCol >= 0) {
        try {
            const DbRows row = Database1.rows(listSelect() + QStringLiteral(" WHERE %1 = :p%1").arg(codeColumn()),
                                              {{QStringLiteral(":p") + codeColumn(), code}});
            // The values are placed by column number, so their count has to match the list's
            // columns.
            read = RegisterList::valuesOf(row, values) && values.size() == m_list->columnCount();
        } catch (const DbError &) {
            read = false;
        }
    }
    if (read && !adding) {
        const int old = m_rememberedRow;
        // The remembered row is trusted only if it still holds the old code; otherwise another
        // record would be overwritten in the list.
        if (old < 0 || old >= m_list->rowCount() || m_list->value(old, codeCol).toString() != m_oldCode) {
            read = false;
        } else if (RegisterList::compareStored(m_list->value(old, orderCol), values.at(orderCol)) == 0) {
            m_list->replaceRow(old, values);
            return old;
        } else {
            // The sort key has changed, so the row leaves before its new place is sought. With
            // A01, A02, A03 and A02 renamed to A09, the list becomes A01, A03 and placeFor gives
            // 2.
            m_list->removeRowAt(old);
        }
    }
    const int at = read ? m_list->placeFor(orderCol, values.at(orderCol)) : -1;
    if (at < 0) {
        // The database orders rows with equal keys its own way: it says
        // where the row stands.
        readList();
        const int found = findRow(codeColumn(), code, false);
        // If the code is not found even now, an added record falls back to the last row and an
        // edited one to where it stood.
        return found >= 0 ? found : (adding ? m_list->rowCount() - 1 : m_rememberedRow);
    }
    m_list->insertRowAt(at, values);
    return at;
}

void RegisterWindow::setCurrentRow(int row)
{
    const int count = m_list->rowCount();
    // Callers may pass a row outside the list. With 3 rows, -1 becomes 0 and 3 becomes 2, which is
    // why priorRow and nextRow need no test of their own. An empty list gives -1.
    m_row = count == 0 ? -1 : std::clamp(row, 0, count - 1);
    showCurrent();
}

void RegisterWindow::showCurrent()
{
    showRecord(currentRecord());
    navigator->setPosition(m_row, m_list->rowCount());
}

int RegisterWindow::findRow(const QString &column, const QString &text, bool prefix) const
{
    // Halving is allowed only when the list is ordered by this very column and nothing else.
    const bool sorted = column.compare(listOrder(), Qt::CaseInsensitive) == 0;
    const int col = m_list->columnOf(column);
    if (prefix && !sorted) {
        // A beginning many rows share is found near the top; a rare one is
        // asked of the column's index rather than looked for row by row.
        const int near = m_list->find(col, text, true, false, kRowsLookedThrough);
        if (near >= 0)
            return near;
        const int found = findByBeginning(column, text);
        // -1 is a full answer here: the file has no such value. Only kNotAsked, meaning the
        // question could not be put or settled, leads on to the scan of the whole list.
        if (found != kNotAsked)
            return found;
    }
    return m_list->find(col, text, prefix, sorted);
}

int RegisterWindow::findByBeginning(const QString &column, const QString &text) const
{
    // The values beginning with text are the range [text, text with its
    // last character one higher) of the column's index; the first of their
    // rows in the list's order is asked of the file and found in the list by
    // its code. A row the list does not hold yet is looked for in the list.
    const int col = m_list->columnOf(column);
    const char16_t last = text.isEmpty() ? 0 : text.back().unicode();
    // ORDER BY code with LIMIT 1 gives the list's first match only if the list is ordered by code.
    // An empty text has no last character to raise, and those from U+D800 up, surrogates among
    // them, are left to the scan.
    if (col < 0 || listOrder().compare(codeColumn(), Qt::CaseInsensitive) != 0 || last == 0 || last >= 0xD800)
        return kNotAsked;
    QString above = text;
    // "AB" gives the range from "AB" up to but not including "AC", so "ABZ" is in it and "AC" is
    // not.
    above.back() = QChar(char16_t(last + 1));
    QVariant code;
    try {
        code = Database1.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= :lo AND %3 < :hi ORDER BY %1 LIMIT 1")
                                    .arg(codeColumn(), tableName(), column),
                                {{QStringLiteral(":lo"), text}, {QStringLiteral(":hi"), above}});
    } catch (const DbError &) {
        return kNotAsked;
    }
    if (!code.isValid() || code.isNull())
        return -1;
    // An exact search, so findRow does not come back into this method.
    const int row = findRow(codeColumn(), code.toString(), false);
    // The list may be older than the file. Its row counts only if the value shown there begins
    // with the text too.
    if (row >= 0 && m_list->value(row, col).toString().startsWith(text, Qt::CaseSensitive))
        return row;
    return kNotAsked;
}

bool RegisterWindow::codeTaken(const QString &code) const
{
    // NOCASE makes "a01" clash with "A01"; SQLite folds only the ASCII letters this way. A DbError
    // is left to the caller.
    QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = :p%2 COLLATE NOCASE").arg(tableName(), codeColumn());
    QVariantMap params{{QStringLiteral(":p") + codeColumn(), code}};
    // The edited record must not clash with itself, so a change from "A01" to "a01" is allowed.
    if (RegisterMode == QLatin1String("edit")) {
        sql += QStringLiteral(" AND %1 <> :po%1").arg(codeColumn());
        params.insert(QStringLiteral(":po") + codeColumn(), m_oldCode);
    }
    return Database1.scalar(sql, params).toInt() > 0;
}

void RegisterWindow::firstRow() { setCurrentRow(0); }
void RegisterWindow::priorRow() { setCurrentRow(m_row - 1); }
void RegisterWindow::nextRow() { setCurrentRow(m_row + 1); }
// On an empty list this passes -1, and setCurrentRow keeps it.
void RegisterWindow::lastRow() { setCurrentRow(m_list->rowCount() - 1); }

// --- states

void RegisterWindow::enterBrowseState()
{
    for (QWidget *w : std::initializer_list<QWidget *>{addButton, editButton, deleteButton, refreshButton, closeButton, searchButton})
        w->setEnabled(true);
    cancelButton->setEnabled(false);
    saveButton->setEnabled(false);
    navigator->setEnabled(true);
    updateCommands(false);
}

void RegisterWindow::enterEditState()
{
    for (QWidget *w : std::initializer_list<QWidget *>{addButton, editButton, deleteButton, refreshButton, closeButton, searchButton})
        w->setEnabled(false);
    cancelButton->setEnabled(true);
    saveButton->setEnabled(true);
    // The current row must not move during an edit: the boxes hold typed values that showing
    // another row would overwrite.
    navigator->setEnabled(false);
    updateCommands(true);
}

void RegisterWindow::setBoxesWritable(bool editState)
{
    for (QWidget *box : m_boxes) {
        const bool writable = boxWritable(box, editState);
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->setReadOnly(!writable);
        else
            box->setEnabled(writable);
    }
}

void RegisterWindow::FormActivate()
{
    enterBrowseState();
    RegisterMode = QStringLiteral("normal");
    setBoxesWritable(false);
    // Comes before setCurrentRow, which clamps to the rows just read.
    readList();
    setCurrentRow(startsAtLastRow() ? m_list->rowCount() - 1 : 0);
}

void RegisterWindow::releaseQueries()
{
    // The rows go when the window closes (its close and its destruction).
    if (m_released)
        return;
    // Set at the first call, so a close followed by the destruction clears the lists once.
    m_released = true;
    m_list->clear();
    m_searchList->clear();
}

void RegisterWindow::FormClose() { releaseQueries(); }

// --- commands

void RegisterWindow::addClick()
{
    if (isEditState())
        return;
    leaveSearchPanel();
    enterEditState();
    RegisterMode = QStringLiteral("add");
    // cancelClick returns here. m_row itself is left alone while a new record is typed.
    m_rememberedRow = m_row;
    // A new record has no earlier code; an old one left from a previous edit must not remain.
    m_oldCode.clear();
    setBoxesWritable(true);
    // Runs after the mode is set and the boxes are writable, so it finds the window already in the
    // add state.
    clearForAdd();
    if (QWidget *box = firstBoxOnAdd())
        box->setFocus();
}

void RegisterWindow::editClick()
{
    // Without a current row there is no record to edit.
    if (isEditState() || m_row < 0)
        return;
    // The edit starts from the stored row, whatever was typed into a box
    // that takes typing while browsing.
    showCurrent();
    leaveSearchPanel();
    enterEditState();
    RegisterMode = QStringLiteral("edit");
    m_rememberedRow = m_row;
    // Taken from the list, not from the box. The UPDATE finds its row by this code even when the
    // user types a new one, and codeTaken uses it to leave the own row out.
    m_oldCode = currentText(codeColumn());
    setBoxesWritable(true);
    if (QWidget *box = firstBoxOnEdit())
        box->setFocus();
}

void RegisterWindow::saveClick()
{
    if (!isEditState())
        return;
    // A failed check leaves mode, boxes and typed values as they are.
    if (!checkBoxes())
        return;
    // Enabled early; each way out of this method from here on that does not save disables it
    // again.
    navigator->setEnabled(true);

    if (refusesControlCharacters(codeBox())) {
        navigator->setEnabled(false);
        return;
    }

    const bool adding = RegisterMode == QLatin1String("add");
    enum class Outcome { Written, Duplicate, Refused, Failed };
    // Also the result when beforeWrite, insertValues or updateValues returns false: nothing is
    // written and the failure message is shown without a cause.
    Outcome outcome = Outcome::Failed;
    QString refusal;
    QString cause;
    try {
        // A generated code, the duplicate test and the register's own test
        // of the rows it depends on are read inside the write's transaction,
        // so no other workstation can change what they found before the
        // write.
        Transaction t(Database1);
        RegisterValues values;
        if (beforeWrite() && (adding ? insertValues(values) : updateValues(values))) {
            const QString code = codeBox()->text();
            // An unchanged code in an edit skips the test. An added one is always tested, whatever
            // codeBoxLeft found earlier.
            if ((adding || code != m_oldCode) && codeTaken(code)) {
                outcome = Outcome::Duplicate;
            } else if (refusal = stateRefusal(); !refusal.isEmpty()) {
                outcome = Outcome::Refused;
            } else {
                QStringList columns, names, sets;
                QVariantMap params;
                for (const auto &[column, value] : values) {
                    const QString name = QStringLiteral(":p") + column;
                    columns << column;
                    names << name;
                    // Column PRO_NAME gives "PRO_NAME = :pPRO_NAME" for the update; the insert
                    // uses the same placeholder names.
                    sets << column + QStringLiteral(" = ") + name;
                    params.insert(name, value);
                }
                if (adding) {
                    Database1.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(tableName(), columns.join(QStringLiteral(", ")), names.join(QStringLiteral(", "))),
                                   params);
                } else {
                    // The old code needs its own placeholder, as the SET part may bind a new value
                    // for the same column under ":p".
                    const QString key = QStringLiteral(":po") + codeColumn();
                    params.insert(key, m_oldCode);
                    // A row deleted by another workstation meanwhile takes no
                    // update: that is a failed save, not a saved one.
                    const int changed = Database1.execCount(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4")
                                                                .arg(tableName(), sets.join(QStringLiteral(", ")), codeColumn(), key),
                                                            params);
                    if (changed < 1)
                        throw DbError(QStringLiteral("no row under the old code"));
                }
                t.commit();
                // Set only after the commit; if that throws, the outcome stays Failed.
                outcome = Outcome::Written;
            }
        }
    } catch (const DbError &e) {
        cause = e.lastingCause();
        outcome = Outcome::Failed;
    }
    // The messages wait until the transaction has ended: a box left open
    // must not hold up the other workstations' writes. The typed values stay
    // so that the user can correct them.
    if (outcome != Outcome::Written)
        navigator->setEnabled(false);
    if (outcome == Outcome::Duplicate) {
        prompts().warning(duplicateMessage());
        codeBox()->setFocus();
        return;
    }
    if (outcome == Outcome::Refused) {
        showRefusal(refusal);
        return;
    }
    if (outcome == Outcome::Failed) {
        prompts().error(DbFailure::withCause(failureMessage(), cause));
        return;
    }

    // Taken before afterWrite runs, so the row is looked up under the code that was written
    // whatever happens to the box there.
    const QString savedCode = codeBox()->text();
    afterWrite();
    // The row is stored; a list that cannot be read again now does not
    // undo that.
    setCurrentRow(placeSavedRow(savedCode, adding));
    RegisterMode = QStringLiteral("normal");
    setBoxesWritable(false);
    enterBrowseState();
}

void RegisterWindow::cancelClick()
{
    if (!isEditState())
        return;
    navigator->setEnabled(true);
    RegisterMode = QStringLiteral("normal");
    setBoxesWritable(false);
    enterBrowseState();
    // An add started on an empty list remembered -1 and goes to the last row, which setCurrentRow
    // turns into -1 if there is still none. Showing the stored row also replaces what was typed.
    setCurrentRow(cancelsToLastRow() || m_rememberedRow < 0 ? m_list->rowCount() - 1 : m_rememberedRow);
    onCancelled();
}

void RegisterWindow::deleteClick()
{
    if (isEditState())
        return;
    // The row on display goes, under the code it was read with: the box may
    // show something else (typed while browsing, or a value another row
    // holds).
    const QString code = currentText(codeColumn());
    // A record whose code is NULL or empty is not deleted, since the statement finds its row by
    // code.
    if (m_row < 0 || code.isEmpty())
        return;
    if (!prompts().question(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    try {
        Database1.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :p%2").arg(tableName(), codeColumn()),
                       {{QStringLiteral(":p") + codeColumn(), code}});
    } catch (const DbError &e) {
        prompts().error(e.message());
        // After a failed delete the list and the current row stay as they were.
        return;
    }
    readList();
    setCurrentRow(m_list->rowCount() - 1);
}

void RegisterWindow::refreshClick()
{
    if (isEditState())
        return;
    // Remembered by code, because the row's number may shift when other workstations have added or
    // deleted records.
    const QString code = currentText(codeColumn());
    readList();
    const int found = findRow(codeColumn(), code, false);
    // If the record is gone, the same row number is kept, clamped to the new list.
    setCurrentRow(found >= 0 ? found : m_row);
}

void RegisterWindow::closeClick() { closeWindow(); }

void RegisterWindow::helpClick()
{
    const QString video = helpVideo();
    if (video.isEmpty())
        return;
    Shell::current().open(HelpFiles::video(video));
}

// --- search

bool RegisterWindow::isSearchShown() const { return stack->currentWidget() == searchPanel; }

void RegisterWindow::leaveSearchPanel()
{
    // The boxes are about to be typed into, so a panel left open over them
    // gives way; other pages of a register stay as they are.
    if (isSearchShown())
        stack->setCurrentWidget(page);
}

void RegisterWindow::searchClick()
{
    if (isEditState())
        return;
    {
        // Choosing the name unticks searchByCode, whose signal would run searchChoiceChanged. The
        // grid is read once below instead.
        const QSignalBlocker block(searchByCode);
        searchByName->setChecked(true);
    }
    searchText->clear();
    searchLabel->setText(QStringLiteral("ชื่อที่ต้องการค้นหา"));
    readSearchGrid();
    stack->setCurrentWidget(searchPanel);
    searchText->setFocus();
}

void RegisterWindow::readSearchGrid()
{
    const bool byName = searchGridFollowsChoice() && searchByName->isChecked();
    // Code in column 0 and name in column 1: the captions and searchGridClicked count on this
    // order.
    readGrid(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4")
                 .arg(codeColumn(), nameColumn(), tableName(), byName ? nameColumn() : codeColumn()));
}

void RegisterWindow::readGrid(const QString &sql)
{
    try {
        m_searchList->read(Database1.rows(sql));
    } catch (const DbError &e) {
        prompts().error(e.message());
        // The grid keeps its earlier rows when the query fails.
        return;
    }
    m_searchList->setHeaderData(0, Qt::Horizontal, codeCaption());
    m_searchList->setHeaderData(1, Qt::Horizontal, nameCaption());
}

void RegisterWindow::searchChoiceChanged()
{
    searchLabel->setText(searchByCode->isChecked() ? QStringLiteral("รหัสที่ต้องการค้นหา") : QStringLiteral("ชื่อที่ต้องการค้นหา"));
    if (searchGridFollowsChoice())
        readSearchGrid();
    searchText->setFocus();
}

void RegisterWindow::locateSearchText()
{
    const bool byCode = searchByCode->isChecked();
    // A code has to match whole, without regard to case; a name only has to begin with the text,
    // with regard to case. When nothing is found the current row stays.
    const int found = findRow(byCode ? codeColumn() : nameColumn(), searchText->text(), !byCode);
    if (found >= 0)
        setCurrentRow(found);
}

void RegisterWindow::searchConfirm()
{
    locateSearchText();
    if (searchEnterClosesPanel()) {
        stack->setCurrentWidget(page);
        return;
    }
    // With the panel left open, the focus moves on to the OK button for a code and to the grid for
    // a name.
    if (searchByCode->isChecked())
        searchBack->setFocus();
    else
        searchGrid->setFocus();
}

void RegisterWindow::searchBackClick()
{
    // OK searches again, so a text picked in the grid takes effect without Enter.
    locateSearchText();
    stack->setCurrentWidget(page);
}

void RegisterWindow::searchGridClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (index.row() >= m_searchList->rowCount() || m_searchList->columnCount() < 2)
        return;
    // A click only fills in the text. The register's own row moves later, through searchConfirm or
    // searchBackClick.
    searchText->setText(m_searchList->value(index.row(), searchByCode->isChecked() ? 0 : 1).toString());
}

// --- keys and focus

void RegisterWindow::moveFocusAfter(QWidget *box)
{
    const int i = m_boxes.indexOf(box);
    if (i < 0)
        return;
    for (int j = i + 1; j < m_boxes.size(); ++j) {
        QWidget *next = m_boxes[j];
        // Disabled boxes are passed over, but a read-only line edit is still a stop.
        if (next->isEnabled() && next->focusPolicy() != Qt::NoFocus) {
            next->setFocus();
            return;
        }
    }
    // After the last box Enter leads to saving during an edit; while browsing the focus stays
    // where it is.
    if (isEditState())
        saveButton->setFocus();
}

bool RegisterWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget *box = w;
            // The key came from the inner line edit of a combo box; the entry in m_boxes is its
            // parent.
            if (!m_boxes.contains(box) && qobject_cast<QComboBox *>(w->parentWidget()))
                box = w->parentWidget();
            if (m_boxes.contains(box)) {
                moveFocusAfter(box);
                // The key is consumed, so the box does not act on Enter as well.
                return true;
            }
        }
    }
    // Only a look at the event: it still goes on to the base class, so the box loses its focus
    // normally.
    if (event->type() == QEvent::FocusOut && watched == codeBox() && checkCodeOnLeave())
        codeBoxLeft();
    return ChildWindow::eventFilter(watched, event);
}

void RegisterWindow::codeBoxLeft()
{
    // The warning and the return of the focus can make the code box lose its focus again; the flag
    // keeps that from starting a second test inside the first.
    if (m_checkingCode || RegisterMode != QLatin1String("add"))
        return;
    m_checkingCode = true;
    bool taken = false;
    try {
        taken = codeTaken(codeBox()->text());
    } catch (const DbError &e) {
        // The user is told, taken stays false and saving remains possible, since saveClick repeats
        // the test inside its transaction.
        prompts().error(e.message());
    }
    if (taken) {
        // Saving stays off until the code box is left again with a code that is free.
        saveButton->setEnabled(false);
        prompts().warning(duplicateMessage());
        codeBox()->setFocus();
    } else {
        saveButton->setEnabled(true);
    }
    m_checkingCode = false;
}
