#pragma once
#include "common/price_level.h"
#include "documents/document_store.h"
#include "platform/record_table_model.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <initializer_list>

class Db;

// The line-entry panel the document windows share: the item's code (or
// name) box with its search choice and pick list, the name, quantity, unit,
// price, discount, detail and warranty boxes, the quantity available, the
// stock marker, the panel's buttons and the saved notice. Each window lays
// the boxes out on its own form and decides what a line may hold; the
// look-ups, the checks of "ตกลง" and the price level run here alike.
struct LineEntryBoxes {
    QGroupBox *Panel8 = nullptr;
    QGroupBox *RadioGroup1 = nullptr;     // "ค้นหาโดย": code (0) or name (1)
    QButtonGroup *searchByChoice = nullptr;
    QLabel *codeLabel = nullptr;
    QLineEdit *MaskEdit1 = nullptr;       // code box: the code, or the name when searching by name
    QTableView *DBGrid3 = nullptr;        // pick list
    RecordTableModel *list_part = nullptr;
    QLineEdit *Edit8 = nullptr;           // item name
    QLabel *qtyLabel = nullptr;
    QLineEdit *Edit5 = nullptr;           // quantity
    QLineEdit *Edit7 = nullptr;           // unit
    QLabel *priceLabel = nullptr;
    QLineEdit *Edit10 = nullptr;          // unit price
    QLineEdit *Edit6 = nullptr;           // discount percent
    QLineEdit *DBEdit17 = nullptr;        // detail
    QLineEdit *DBEdit19 = nullptr;        // warranty term
    QLineEdit *Edit1 = nullptr;           // quantity available
    QLabel *Label15 = nullptr;            // "คงเหลือ : "
    QFrame *Shape4 = nullptr;             // stock marker
    QPushButton *Button2 = nullptr;       // "ตกลง"
    QPushButton *Button1 = nullptr;       // "จบ/ย&กเลิก"
    QPushButton *Button11 = nullptr;      // "Refresh"
    QLabel *Panel19 = nullptr;            // saved notice
    QTimer *Timer2 = nullptr;
    // The second detail box and the labels of the two (makeDetailBoxes).
    QLineEdit *DBEdit18 = nullptr;        // "รายละเอียด 2"
    QLabel *serialLabel = nullptr;        // serial number
    QLabel *detail2Label = nullptr;       // "รายละเอียด 2"
    // The line commands above the lines grid, and the line mode marker.
    QWidget *lineCommands = nullptr;
    QFrame *Shape3 = nullptr;
    QPushButton *BitBtn1 = nullptr;       // "เพิ่&ม"
    QPushButton *BitBtn3 = nullptr;       // "แก้ไ&ข"
    QPushButton *BitBtn2 = nullptr;       // "ลบ"

    // The panel, hidden, inside parent; then its boxes and its buttons under
    // their component names, in the order Tab walks them (a window puts its
    // own widgets before, between or after them). The owner keeps the list
    // and the timer. Enter walks unit, price, discount, "ตกลง".
    void makeLinePanel(QWidget *parent);
    void makeLineEntryBoxes(QObject *owner);
    void makeLineEntryButtons(QObject *owner);
    // The second detail box and both labels, the first captioned
    // serialCaption; Tab and Enter walk the two detail boxes after the
    // available box and before the quantity.
    void makeDetailBoxes(const QString &serialCaption);

    // The first three rows of the panel on g: code, name, available, the
    // stock marker and its text stockText; the two details and the warranty
    // (captioned warrantyCaption); quantity, unit, price and discount. The
    // window adds its buttons and the pick list below.
    void layOutLineBoxes(QGridLayout *g, QWidget *stockText, const QString &warrantyCaption);
    // The row of line commands on page, captioned caption, the marker yellow.
    QWidget *makeLineCommands(QWidget *page, const QString &caption);
    template <class W> void connectLineCommands(W *w)
    {
        QObject::connect(BitBtn1, &QPushButton::clicked, w, &W::BitBtn1Click);
        QObject::connect(BitBtn3, &QPushButton::clicked, w, &W::BitBtn3Click);
        QObject::connect(BitBtn2, &QPushButton::clicked, w, &W::BitBtn2Click);
    }

    // The handlers both windows have under the same names.
    template <class W> void connectLineEntry(W *w)
    {
        QObject::connect(Button2, &QPushButton::clicked, w, &W::Button2Click);
        QObject::connect(Button1, &QPushButton::clicked, w, &W::Button1Click);
        QObject::connect(Button11, &QPushButton::clicked, w, &W::Button11Click);
        QObject::connect(Timer2, &QTimer::timeout, w, &W::Timer2Timer);
        QObject::connect(searchByChoice, &QButtonGroup::idClicked, w, [w](int) { w->RadioGroup1Click(); });
        QObject::connect(MaskEdit1, &QLineEdit::returnPressed, w, &W::MaskEdit1KeyPress);
        QObject::connect(Edit5, &QLineEdit::returnPressed, w, &W::Edit5KeyPress);
        for (QObject *o : {static_cast<QObject *>(MaskEdit1), static_cast<QObject *>(Edit5), static_cast<QObject *>(DBGrid3)})
            o->installEventFilter(w);
    }

    // The captions of kind: the sales kinds (1, 2, 7, 8) sell, the purchase
    // and order kinds (3 to 6) buy. Both detail boxes are entered for every
    // kind, so their labels show for every kind.
    void showLineCaptions(int kind);

    // The panel's share of a window's event filter: entering the code box
    // runs MaskEdit1Enter, leaving the quantity box Edit5Exit, and Enter on
    // the pick list DBGrid3KeyPress (the event then taken: true).
    template <class W> bool lineEntryEvent(W *w, QObject *watched, QEvent *event)
    {
        if (watched == MaskEdit1 && event->type() == QEvent::FocusIn) {
            w->MaskEdit1Enter();
        } else if (watched == Edit5 && event->type() == QEvent::FocusOut) {
            w->Edit5Exit();
        } else if (watched == DBGrid3 && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                w->DBGrid3KeyPress();
                return true;
            }
        }
        return false;
    }

    // --- the pick list

    bool searchByName() const;
    // The code box's label by the search choice.
    void showSearchCaption();
    // Another search choice: the label follows it, the window re-reads its
    // pick list (its Button11Click) and the code box takes the
    // focus.
    template <class W> void searchChoiceChanged(W *w)
    {
        showSearchCaption();
        w->Button11Click();
        MaskEdit1->setFocus();
    }
    // Reads the list whole (codes and names, select naming them pro_no and
    // pro_name), ordered by codeColumn or, when searching by name, by
    // nameColumn, and puts it on its first row. A failed read is shown
    // (false).
    bool readPickList(const Db &db, const QString &select, const QString &codeColumn, const QString &nameColumn);
    // The pick list of every product, by code or name as the choice says.
    bool readProductList(const Db &db);
    // Puts the list on the row of text: by code the code that matches
    // without regard to case, by name the first name that begins with it,
    // case counting. -1 (the list staying where it is) when none does.
    int locateInPickList(const QString &text);
    // The code of a row of the list; empty outside it.
    QString pickCode(int row) const;
    // What the code box shows of a row: its code, or its name when
    // searching by name.
    QString pickShown(int row) const;

    // --- the item

    // The first row of select, code bound as param, into item; false when
    // there is none or the read failed (shown).
    static bool readItemRow(const Db &db, const QString &select, const QString &param, const QString &code, QSqlRecord &item);
    // The product row of code.
    static bool readProductRow(const Db &db, const QString &code, QSqlRecord &product);

    // Blue for an item whose stock is tracked (its cut_stock not "0"), white
    // for one that is not.
    void showStockMarker(const QString &cutStock);
    void showAvailable(double qty);
    // The unit price of item for a quantity at the thresholds: empty below
    // the first threshold.
    static QString levelPrice(const QSqlRecord &item, const PriceThresholds &thresholds, const QString &qtyText);
    // The price box takes the level price of the quantity typed when applies
    // and the code box holds an item.
    void applyLevelPrice(const QSqlRecord &item, const PriceThresholds &thresholds, bool applies);

    // --- "ตกลง"

    // The checks before a save, in their order: the quantity is a number;
    // when stockTested, a tracked item's quantity is not above available
    // ("จำนวนไม่พอ..."); the quantity, available, discount and price boxes
    // pass IsNumberText (an empty available box passes when
    // emptyAvailablePasses); the code box is not empty (unless
    // emptyCodePasses, for a line of free text). The first that fails
    // stops, its box focused.
    bool lineChecksPass(bool stockTested, const QString &cutStock, double available, bool emptyAvailablePasses,
                        bool emptyCodePasses = false);
    // What the panel's boxes hold into line: the name, both details, the
    // quantity, unit, price and discount, and the warranty's end counted from
    // today by the term typed (empty when the term gives none).
    void readLineBoxes(DocumentStore::BillLine &line) const;
    // Runs save and tells its outcome: a lock or any other failure, or the
    // stock the store found short inside its transaction. On success the
    // saved notice shows until Timer2 hides it.
    bool lineSaved(const std::function<DocumentStore::LineResult()> &save, DocumentStore::LineResult &result);
    // Timer2: the notice hidden once and the code box emptied.
    void hideSavedNotice();

    // --- the lines grid

    // The titles of the first eleven columns of a line select (pro_no to
    // attrib in that order); the columns from the ninth on are hidden in
    // grids.
    static void showLineColumns(QSqlQueryModel *lines, std::initializer_list<QTableView *> grids);

    // --- delete

    // The grid's current line of lines (the first when none is current).
    static int selectedRow(const QTableView *grid, int rowCount);
    // "ไม่มีรายการลบ..." with no lines, else asks "ต้องการลบข้อมูลนี้ ?" and
    // on Yes runs remove: true when it ran, its outcome in result (a
    // failure shows the lock message).
    static bool lineDeleted(int lineCount, const std::function<DocumentStore::LineResult()> &remove,
                            DocumentStore::LineResult &result);
};
