#pragma once
// The frame every register window is built on: one master table kept
// through a read-only list whose current row is copied into plain boxes.
//
// How a register uses it:
//   - derive from RegisterWindow, build the boxes in the constructor into
//     `form` (addRow) and hand the frame their Enter order with setBoxes();
//   - tell the frame the table and its code and name columns
//     (tableName/codeColumn/nameColumn) and fill in the hooks:
//       showRecord()      copy a list row into the boxes (an empty record
//                         when the list has no row)
//       clearForAdd()     empty the boxes and put the defaults in
//       checkBoxes()      the register's save checks, in order; each failing
//                         check shows its message, focuses its box and
//                         returns false
//       insertValues() / updateValues()
//                         the columns and values of the one statement the
//                         save writes; false when a box cannot be
//                         converted (the save then fails with
//                         failureMessage())
//   - optionally: startsAtLastRow(), firstBoxOnAdd()/firstBoxOnEdit(),
//     boxWritable(), beforeWrite()/afterWrite(), onCancelled(),
//     searchGridFollowsChoice(), searchEnterClosesPanel(), checkCodeOnLeave()
//     and extra commands through addCommand().
//
// Every value travels as a named parameter: ":p" + column, the old code as
// ":po" + code column. An update is keyed by the code the row had when the
// edit began, so a register whose code box is writable lets a row's code
// change. A new or changed code that another row holds already is refused at
// save with duplicateMessage().
#include "common/child_window.h"
#include "registers/register_list.h"

#include <QList>
#include <QPair>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Navigator;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class QHBoxLayout;

// The column values of one insert or update, in statement order.
using RegisterValues = QList<QPair<QString, QVariant>>;

class RegisterWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit RegisterWindow(QWidget *parent = nullptr);
    ~RegisterWindow() override;

    // "normal" while browsing, "add" or "edit" while a row is typed.
    QString RegisterMode = QStringLiteral("normal");

    // Command bar.
    QPushButton *addButton = nullptr;       // "เ&พิ่ม"
    QPushButton *editButton = nullptr;      // "แ&ก้ไข"
    QPushButton *deleteButton = nullptr;    // "ล&บ"
    QPushButton *refreshButton = nullptr;   // "Refresh"
    Navigator *navigator = nullptr;
    QPushButton *cancelButton = nullptr;    // "&ยกเลิก"
    QPushButton *saveButton = nullptr;      // "บัน&ทึก"
    QPushButton *closeButton = nullptr;     // "เ&ลิก"
    QPushButton *searchButton = nullptr;    // "?"
    QToolButton *helpPicture = nullptr;

    // Search panel.
    QWidget *searchPanel = nullptr;
    QGroupBox *searchBy = nullptr;
    QRadioButton *searchByCode = nullptr;   // "รหัส"
    QRadioButton *searchByName = nullptr;   // "ชื่อ"
    QLabel *searchLabel = nullptr;
    QLineEdit *searchText = nullptr;
    QTableView *searchGrid = nullptr;
    QPushButton *searchBack = nullptr;

    // The list and its current row.
    RegisterList *listModel() const { return m_list; }
    int rowCount() const;
    int currentRow() const { return m_row; }
    QSqlRecord currentRecord() const;
    QString currentText(const QString &column) const;
    // Makes row current (clamped to the list) and shows it.
    void setCurrentRow(int row);
    // The first row whose column equals text without regard to case (the
    // row holding exactly text first), or (prefix) begins with text with
    // regard to case. -1 when none.
    int findRow(const QString &column, const QString &text, bool prefix) const;
    bool isEditState() const { return RegisterMode != QLatin1String("normal"); }
    bool isSearchShown() const;

    // The code the row had when the edit began.
    QString oldCode() const { return m_oldCode; }

public slots:
    void addClick();
    void editClick();
    void deleteClick();
    void refreshClick();
    void cancelClick();
    void saveClick();
    void closeClick();
    void searchClick();
    void helpClick();
    void searchChoiceChanged();
    void searchConfirm();     // Enter in the search text
    void searchBackClick();   // the panel's button
    void searchGridClicked(const QModelIndex &index);
    // The focus left the code box (the duplicate check of an add).
    void codeBoxLeft();
    void firstRow();
    void priorRow();
    void nextRow();
    void lastRow();

protected:
    // --- what the register tells the frame
    virtual QString tableName() const = 0;
    virtual QString codeColumn() const = 0;
    virtual QString nameColumn() const = 0;
    virtual QLineEdit *codeBox() const = 0;
    virtual void showRecord(const QSqlRecord &record) = 0;
    virtual void clearForAdd() = 0;
    virtual bool checkBoxes() = 0;
    virtual bool insertValues(RegisterValues &values) = 0;
    virtual bool updateValues(RegisterValues &values) = 0;

    // The caption of the code and name columns in the search grid.
    virtual QString codeCaption() const { return QStringLiteral("รหัส"); }
    virtual QString nameCaption() const { return QStringLiteral("ชื่อ"); }
    // The help video's file name in the help-video folder.
    virtual QString helpVideo() const { return {}; }
    virtual QString failureMessage() const { return QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "); }
    virtual QString duplicateMessage() const { return QStringLiteral("รหัสข้อมูลซ้ำ ..."); }
    // The list's order (the code column unless the register orders it
    // otherwise).
    virtual QString listOrder() const { return codeColumn(); }
    // The list's statement without its order ("SELECT * FROM" the table
    // unless the register reads other columns); a saved row is read back
    // through it.
    virtual QString listSelect() const;
    // After every read of the whole list (captions of a grid over it).
    virtual void listRead() {}
    // The row on display after the first activation: last, else first.
    virtual bool startsAtLastRow() const { return true; }
    // Where the focus goes when add or edit begins (nullptr: it stays).
    virtual QWidget *firstBoxOnAdd() const;
    virtual QWidget *firstBoxOnEdit() const;
    // Whether box takes typing in the given state (edit state or browse).
    virtual bool boxWritable(QWidget *box, bool editState) const;
    // Runs after the checks, before the write (a generated code); false
    // fails the save with failureMessage(). It runs inside the write's
    // transaction, as do insertValues()/updateValues() and stateRefusal():
    // none of them may show a box, which would hold the other workstations'
    // writes up.
    virtual bool beforeWrite() { return true; }
    // The register's test of the rows its write depends on, after the
    // duplicate test: the message that refuses the save, or an empty text
    // to write.
    virtual QString stateRefusal() { return {}; }
    // Shows a refusal once the transaction has ended.
    virtual void showRefusal(const QString &message);
    // After a good write, before the saved row takes its place in the list.
    virtual void afterWrite() {}
    // The row cancel puts on display: the last, else the remembered one.
    virtual bool cancelsToLastRow() const { return true; }
    // After cancel has returned to browsing.
    virtual void onCancelled() {}
    // Extra commands enabled or disabled with the state.
    virtual void updateCommands(bool /*editState*/) {}
    // Search: does the grid follow the chosen column's order, and does
    // Enter in the text close the panel?
    virtual bool searchGridFollowsChoice() const { return false; }
    virtual bool searchEnterClosesPanel() const { return true; }
    // Check a typed code for duplicates when the focus leaves the code box
    // during an add (save stays disabled while it is taken).
    virtual bool checkCodeOnLeave() const { return false; }

    // --- building blocks for the register
    // The boxes in their Enter order; the last one leads to save.
    void setBoxes(const QList<QWidget *> &enterOrder);
    const QList<QWidget *> &boxes() const { return m_boxes; }
    // A labelled row of the page; note is shown right of the box.
    void addRow(const QString &caption, QWidget *box, const QString &note = {});
    // A command placed before the close command.
    void addCommand(QPushButton *button);
    QPushButton *makeButton(const char *name, const QString &caption, const QString &hint = {});
    // A code box holding a control character (a NUL, a line break): shows
    // the message, focuses the box and returns true.
    bool refusesControlCharacters(QLineEdit *box);
    // The box text as a finite number; false when it is not one (empty,
    // "nan" and "inf" included).
    static bool numberOf(const QString &text, double &value);

    // Re-reads the list; false (after the engine's message when loud) on a
    // failure.
    bool readList(bool loud = true);
    // Fills the search grid (codes and names in the chosen order) through
    // readGrid, which reads sql's rows under the code and name captions.
    virtual void readSearchGrid();
    void readGrid(const QString &sql);
    // Is code held by a row other than the one being edited?
    bool codeTaken(const QString &code) const;
    void enterBrowseState();
    void enterEditState();
    void setBoxesWritable(bool editState);
    void showCurrent();

    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *page = nullptr;         // the boxes
    QFormLayout *form = nullptr;
    QHBoxLayout *pageRow = nullptr;  // form at the left; pictures may follow
    QStackedWidget *stack = nullptr;

private:
    void buildCommandBar(QHBoxLayout *bar);
    void buildSearchPanel();
    void locateSearchText();
    void leaveSearchPanel();
    void releaseQueries();
    void moveFocusAfter(QWidget *box);
    // The saved row read back and put in its place in the list; its row.
    int placeSavedRow(const QString &code, bool adding);
    // The first row whose column (not the list's order) begins with text,
    // through the column's index; kNotAsked when the list must be looked
    // through instead.
    static constexpr int kNotAsked = -2;
    static constexpr int kRowsLookedThrough = 512;
    int findByBeginning(const QString &column, const QString &text) const;

    RegisterList *m_list = nullptr;
    RegisterList *m_searchList = nullptr;
    QList<QWidget *> m_boxes;
    QHBoxLayout *m_bar = nullptr;
    int m_row = -1;
    QString m_oldCode;
    int m_rememberedRow = -1;
    bool m_checkingCode = false;
    bool m_released = false;
};
