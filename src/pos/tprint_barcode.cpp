/*
 * Lets the user pick a product, previews its code as EAN-13 and Code 128, and prints sheets of
 * barcode labels. The product list fills the read-only code and name boxes, and those boxes, not
 * the list, are what gets printed. Each print button checks the code against its symbology, copies
 * margins, options and ticked positions into the shared App fields, and then opens the sheet's
 * preview. Because the values pass through App, they must be written before the sheet is created.
 */
#include "pos/tprint_barcode.h"

#include "common/app_state.h"
#include "common/choice_group.h"
#include "common/ean13.h"
#include "common/kelufunc.h"
#include "platform/barcode/barcode_widget.h"
#include "platform/list_grid.h"
#include "platform/model_search.h"
#include "platform/named_widget.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"
#include "pos/tbarcode_sheets.h"
#include "pos/tprint_barcode_positions.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString kEan13Only = QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...");
// Names the same lengths that fitsCode128Sheet accepts, so the two have to change together.
const QString kEvenLengthsOnly =
    QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ...");

// These positions follow the column order given to Query1 in the constructor. Reordering the
// columns there without changing these would swap code and name in the boxes and in the search.
constexpr int kCodeColumn = 0;
constexpr int kNameColumn = 1;

// Code 128 codes the sticker stock takes: an even number of characters, at
// most 12.
bool fitsCode128Sheet(const QString &code)
{
    // The lower bound is needed because an empty code has length 0, which is even. "12345678"
    // passes with 8 characters; 7 or 14 characters do not.
    const qsizetype n = code.size();
    return n >= 2 && n <= 12 && n % 2 == 0;
}

// Stacks a caption above the box. Adding the box to the layout makes the new container its parent,
// whatever parent it was created with, so the container then owns it.
QWidget *labelled(const QString &caption, QWidget *box, QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(caption, w));
    v->addWidget(box);
    return w;
}
}  // namespace

// Builds the side panel first, then the pages, and connects the signals last. Setting the initial
// choices therefore cannot trigger a handler that loads from the database or touches a widget not
// yet created.
Tprint_barcode::Tprint_barcode(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("print_barcode"));
    auto *outer = new QHBoxLayout(this);

    // --- beside the pages, visible on every page
    auto *side = new QVBoxLayout;
    Edit1 = named<QLineEdit>("Edit1", this);
    // The code comes from the product list or from check digit completion, not from typing.
    Edit1->setReadOnly(true);
    Edit4 = named<QLineEdit>("Edit4", this);
    Edit4->setReadOnly(true);
    side->addWidget(labelled(QStringLiteral("รหัสสินค้า"), Edit1, this));
    side->addWidget(labelled(QStringLiteral("ชื่อสินค้า"), Edit4, this));

    barcode::Options preview;
    preview.keepAspect = true;
    Ean1 = named<barcode::BarcodeWidget>("Ean1", this);
    Ean1->setSymbology(barcode::Symbology::Ean13);
    Ean1->setOptions(preview);
    Ean2 = named<barcode::BarcodeWidget>("Ean2", this);
    Ean2->setSymbology(barcode::Symbology::Code128);
    Ean2->setOptions(preview);
    for (barcode::BarcodeWidget *b : {Ean1, Ean2})
        b->setFixedSize(180, 90);
    auto *previews = new QHBoxLayout;
    previews->addWidget(labelled(QStringLiteral("Ean13"), Ean1, this));
    previews->addWidget(labelled(QStringLiteral("Code128"), Ean2, this));
    side->addLayout(previews);

    // Index 1 turns on the completion of the thirteenth digit; chooseCurrentProduct and Edit1Exit
    // both test for it.
    RadioGroup2 = named<ChoiceGroup>("RadioGroup2", QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"),
                                     QStringList{QStringLiteral("ไม่กำหนด"), QStringLiteral("กำหนด")}, this);
    RadioGroup2->setIndex(0);
    // The indexes of RadioGroup1, RadioGroup3 and RadioGroup4 go into App as plain numbers, so the
    // order of the captions carries meaning: 0 is off and 1 is on for the first two, and 0, 1, 2
    // are left, centre and right for the last.
    RadioGroup1 = named<ChoiceGroup>("RadioGroup1", QStringLiteral("  พิมพ์เส้น  "),
                                     QStringList{QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, this);
    RadioGroup1->setIndex(0);
    RadioGroup3 = named<ChoiceGroup>("RadioGroup3", QStringLiteral("  พิมพ์ชื่อสินค้า  "),
                                     QStringList{QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, this);
    RadioGroup3->setIndex(0);
    RadioGroup4 = named<ChoiceGroup>(
        "RadioGroup4", QStringLiteral("  ตำแหน่งพิมพ์  "),
        QStringList{QStringLiteral("ชิดซ้าย"), QStringLiteral("ตรงกลาง"), QStringLiteral("ชิดขวา")}, this);
    RadioGroup4->setIndex(1);
    side->addWidget(RadioGroup2);
    auto *options = new QHBoxLayout;
    options->addWidget(RadioGroup1);
    options->addWidget(RadioGroup3);
    options->addWidget(RadioGroup4);
    side->addLayout(options);

    auto *printer = new QGroupBox(QStringLiteral("  การตั้งค่าเครื่องพิมพ์  "), this);
    auto *margins = new QFormLayout(printer);
    // Starting margins, kept as text until printing. Three characters leave room for "2.5" but not
    // for "12.5".
    Edit2 = named<QLineEdit>("Edit2", QStringLiteral("2"), printer);
    Edit3 = named<QLineEdit>("Edit3", QStringLiteral("6"), printer);
    for (QLineEdit *e : {Edit2, Edit3})
        e->setMaxLength(3);
    margins->addRow(QStringLiteral("ระยะกั้นบน (Top)"), Edit2);
    margins->addRow(QStringLiteral("ระยะกั้นซ้าย (Left)"), Edit3);
    side->addWidget(printer);
    side->addStretch();
    outer->addLayout(side);

    // --- the pages
    PageControl1 = named<QTabWidget>("PageControl1", this);
    TabSheet1 = named<QWidget>("TabSheet1", PageControl1);
    auto *productPage = new QVBoxLayout(TabSheet1);
    RadioGroup6 = named<ChoiceGroup>("RadioGroup6", QStringLiteral("  ค้นหาโดย  "),
                                     QStringList{QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, TabSheet1);
    // Starts with the search by name; searchByCode treats index 0 as the search by code.
    RadioGroup6->setIndex(1);
    Edit5 = named<QLineEdit>("Edit5", TabSheet1);
    auto *search = new QHBoxLayout;
    search->addWidget(RadioGroup6);
    search->addWidget(labelled(QStringLiteral("ต้องการค้นหา"), Edit5, TabSheet1), 1);
    productPage->addLayout(search);
    // The keys match the column names selected in loadList.
    Query1 = new RecordTableModel({{QStringLiteral("pro_no"), QStringLiteral("รหัส"), {}},
                                   {QStringLiteral("pro_name"), QStringLiteral("ชื่อ"), {}}},
                                  this);
    DBGrid1 = makeListGrid(QStringLiteral("DBGrid1"), Query1, TabSheet1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    productPage->addWidget(DBGrid1, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("ข้อมูลสินค้า    "));

    Button1 = named<QPushButton>("Button1", QStringLiteral("พิมพ์ A4 EAN13"));
    Button6 = named<QPushButton>("Button6", QStringLiteral("พิมพ์ A4 Code128"));
    Button2 = named<QPushButton>("Button2", QStringLiteral("พิมพ์ A9 EAN13"));
    Button7 = named<QPushButton>("Button7", QStringLiteral("พิมพ์ A9 Code128"));
    Button3 = named<QPushButton>("Button3", QStringLiteral("พิมพ์ A10 EAN13"));
    Button4 = named<QPushButton>("Button4", QStringLiteral("พิมพ์ A10 Code128"));
    // Each position page serves two buttons, one per symbology, so both print from the same set of
    // ticks.
    TabSheet2 = new LabelPositionPage(QStringLiteral("กระดาษหรือสติกเกอร์แผ่น ขนาด A4 "), 30,
                                      QStringLiteral("a4Position"), Button1, Button6, PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new LabelPositionPage(QStringLiteral("ป้ายสติกเกอร์อเนกประสงค์ ขนาด A4 / A9"), 30,
                                      QStringLiteral("a9Position"), Button2, Button7, PageControl1);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    TabSheet4 = new LabelPositionPage(QStringLiteral("ป้ายสติกเกอร์อเนกประสงค์ ขนาด A10"), 24,
                                      QStringLiteral("a10Position"), Button3, Button4, PageControl1);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(TabSheet2, QStringLiteral("พิมพ์ขนาด A4 "));
    PageControl1->addTab(TabSheet3, QStringLiteral("พิมพ์ขนาด A9 "));
    PageControl1->addTab(TabSheet4, QStringLiteral("พิมพ์ขนาด A10"));
    // Every page's tab in sight.
    PageControl1->tabBar()->setUsesScrollButtons(false);
    outer->addWidget(PageControl1, 1);

    // QLineEdit has no signal for losing focus regardless of cause that also covers the key
    // handling wanted here, so eventFilter watches the box.
    Edit1->installEventFilter(this);
    connect(RadioGroup6, &ChoiceGroup::chosen, this, &Tprint_barcode::RadioGroup6Click);
    connect(Edit5, &QLineEdit::returnPressed, this, &Tprint_barcode::Edit5KeyPress);
    connect(DBGrid1, &QTableView::clicked, this, &Tprint_barcode::DBGrid1CellClick);
    connect(Button1, &QPushButton::clicked, this, &Tprint_barcode::Button1Click);
    connect(Button6, &QPushButton::clicked, this, &Tprint_barcode::Button6Click);
    connect(Button2, &QPushButton::clicked, this, &Tprint_barcode::Button2Click);
    connect(Button7, &QPushButton::clicked, this, &Tprint_barcode::Button7Click);
    connect(Button3, &QPushButton::clicked, this, &Tprint_barcode::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tprint_barcode::Button4Click);
}

void Tprint_barcode::FormCreate()
{
    setWindowTitle(QStringLiteral(" สร้างรหัสบาร์โค๊ดเอง"));
}

// Puts the window back to its starting state: product page in front, positions ticked again on all
// three sheet pages, and the list read afresh. Positions unticked earlier are not kept.
void Tprint_barcode::FormActivate()
{
    // The frame exists once the window is shown.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(1, 1);
    PageControl1->setCurrentWidget(TabSheet1);
    for (LabelPositionPage *page : {TabSheet2, TabSheet3, TabSheet4})
        page->tickAll();
    loadList();
    Edit5->setFocus();
}

// Handles leaving Edit1 and pressing Enter in it. The focus event is passed on so the box still
// does its own work, while Enter is consumed by returning true.
bool Tprint_barcode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1) {
        if (event->type() == QEvent::FocusOut) {
            Edit1Exit();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The search box is on the product page.
                PageControl1->setCurrentWidget(TabSheet1);
                // Moving the focus away also raises FocusOut on Edit1, so Enter runs Edit1Exit as
                // well.
                Edit5->setFocus();
                return true;
            }
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

bool Tprint_barcode::searchByCode() const { return RadioGroup6->index() == 0; }

// Reads the products in the order of the column being searched. Equal names are ordered by code,
// so their rows keep a fixed order between loads.
void Tprint_barcode::loadList()
{
    try {
        Query1->setRows(Database1.rows(
            searchByCode() ? QStringLiteral("SELECT pro_no, pro_name FROM product ORDER BY pro_no")
                           : QStringLiteral("SELECT pro_no, pro_name FROM product ORDER BY pro_name, pro_no")));
    } catch (const DbError &e) {
        // An emptied list keeps rows of an earlier load from being chosen after a failed read.
        Query1->clear();
        prompts().error(e.message());
    }
    if (Query1->rowCount() > 0)
        DBGrid1->setCurrentIndex(Query1->index(0, kCodeColumn));
    Edit1->setText(Query1->index(0, kCodeColumn).data().toString());
    Edit4->setText(Query1->index(0, kNameColumn).data().toString());
}

void Tprint_barcode::RadioGroup6Click()
{
    // The sort order depends on the search column, so switching it needs a new read and not only
    // another search.
    loadList();
    Edit5->setFocus();
}

// Looks for the first row whose code or name starts with the typed text. With no match the current
// row stays, and chooseCurrentProduct takes that product again.
void Tprint_barcode::Edit5KeyPress()
{
    const int found = FirstRowStartingWith(Query1, searchByCode() ? kCodeColumn : kNameColumn, Edit5->text());
    if (found >= 0)
        DBGrid1->setCurrentIndex(Query1->index(found, kCodeColumn));
    chooseCurrentProduct();
}

void Tprint_barcode::DBGrid1CellClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The row clicked is the product chosen, whatever other rows share its
    // name or its code in another letter case.
    DBGrid1->setCurrentIndex(Query1->index(index.row(), kCodeColumn));
    // Shows the clicked row's value in the search box. Setting the text in code does not emit
    // returnPressed, so no search runs that could jump to another row with the same beginning.
    Edit5->setText(Query1->index(index.row(), searchByCode() ? kCodeColumn : kNameColumn).data().toString());
    chooseCurrentProduct();
}

// Shared end of search and click: copies the current row into the boxes and previews.
void Tprint_barcode::chooseCurrentProduct()
{
    // The row is -1 when the grid has no current cell, for instance with an empty list.
    const int row = DBGrid1->currentIndex().row();
    if (row < 0 || row >= Query1->rowCount())
        return;
    Edit1->setText(Query1->index(row, kCodeColumn).data().toString());
    Edit4->setText(Query1->index(row, kNameColumn).data().toString());
    // The previews are set before the completion below, so they receive the code as it stands in
    // the list; only Edit1 receives the completed one.
    Ean1->setValue(Edit1->text());
    Ean2->setValue(Edit1->text());
    if (RadioGroup2->index() == 1)
        Edit1->setText(Ean13Completed(Edit1->text()));
}

// Redraws the EAN-13 preview from the box, which by then may hold a completed code, and applies
// the completion if it is switched on.
void Tprint_barcode::Edit1Exit()
{
    Ean1->setValue(Edit1->text());
    if (RadioGroup2->index() == 1)
        Edit1->setText(Ean13Completed(Edit1->text()));
}

// Hands the sheet everything it needs through App. Returns false when a margin is not a number,
// with the focus on that box; printSheet then stops.
bool Tprint_barcode::writeLabelValues(const LabelPositionPage *page)
{
    // Both margins are read before anything is handed over, so a bad one
    // leaves the last print's values as they were.
    double top = 0, left = 0;
    // Each pair ties a box to the variable it fills, top before left. With "2" and "x", top is
    // read, Edit3 gets the focus, and App is left untouched.
    for (auto [box, value] : {std::pair{Edit2, &top}, std::pair{Edit3, &left}}) {
        if (!IsNumberText(box->text())) {
            box->setFocus();
            return false;
        }
        NumberFromText(box->text(), *value);
    }
    App.LabelTopMargin = top;
    App.LabelLeftMargin = left;
    App.LabelPrintLines = RadioGroup1->index();
    App.LabelPrintName = RadioGroup3->index();
    App.LabelAlign = RadioGroup4->index();
    App.LabelCode = Edit1->text();
    App.LabelText = Edit4->text();
    // Only the ticks of the page passed in are copied, so the caller must pass the page that
    // belongs to the sheet.
    page->copyTicks(App.LabelPosOn);
    return true;
}

// Common path of the six print buttons. Sheet must be constructible from the application object
// and offer preview(). The code is checked before the margins, and App is written only once the
// code has passed.
template <class Sheet> void Tprint_barcode::printSheet(const LabelPositionPage *page, bool ean13)
{
    // An EAN-13 sheet takes only a code whose last digit is its check digit:
    // any other would print the symbol of another code than the one shown.
    if (ean13 && !IsEan13Code(Edit1->text())) {
        prompts().info(kEan13Only);
        return;
    }
    if (!ean13 && !fitsCode128Sheet(Edit1->text())) {
        prompts().info(kEvenLengthsOnly);
        return;
    }
    if (!writeLabelValues(page))
        return;
    // Owned by the application and not by this window, so closing the window does not destroy a
    // preview that is still open.
    auto *sheet = new Sheet(QCoreApplication::instance());   // released when its preview closes
    sheet->preview();
}

// In these six handlers the flag has to agree with the sheet class: true goes with an ean13 sheet,
// false with a 128 sheet. A mismatch would compile, but would test the code against the wrong
// rule.
void Tprint_barcode::Button1Click() { printSheet<Tbarcode_a4_ean13>(TabSheet2, true); }
void Tprint_barcode::Button6Click() { printSheet<Tbarcode_a4_128>(TabSheet2, false); }
void Tprint_barcode::Button2Click() { printSheet<Tbarcode_a9_ean13>(TabSheet3, true); }
void Tprint_barcode::Button7Click() { printSheet<Tbarcode_a9_128>(TabSheet3, false); }
void Tprint_barcode::Button3Click() { printSheet<Tbarcode_a10_ean13>(TabSheet4, true); }
void Tprint_barcode::Button4Click() { printSheet<Tbarcode_a10_128>(TabSheet4, false); }
