/*
 * Runs the panel where one line of a bill is added or changed. BitBtn1Click or BitBtn3Click sets
 * LineMode, and for a change m_line too, before openLinePanel fills the boxes. Picking a product
 * reads its row into m_product, and takeProduct copies that into m_line and the boxes.
 * Button2Click checks the line, saves it through WorkStore, then opens the panel again for the
 * next new line or closes it after a change. m_line, m_product, m_onHand, m_productPicked and
 * m_deviceLine carry the state from one handler to the next.
 */
#include "documents/twork.h"

#include "common/stock_on_hand.h"
#include "documents/tmobile_parts.h"
#include "documents/work_store.h"
#include "common/app_state.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/record_table_model.h"
#include "platform/prompts.h"
#include "platform/scrolled_page.h"
#include "registers/register_boxes.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

// The line panel: products only, the device line, and the line save.

using namespace MobileParts;

namespace {

// The cutStock value of a line that moves no stock; showStockState takes any other value, even an
// empty one, as tracked.
const QString kUntracked = QStringLiteral("0");

// Chooses the price a picked product starts with: kinds 1, 2 and from 7 up take pro_sprice, kinds
// 3 to 6 take pro_bprice.
bool salesKind(int kind) { return kind <= 2 || kind >= 7; }

} // namespace

// Widgets are made first, then placed, then connected, because the layout and the connections work
// on the pointers set before them.
void Twork::buildLinePanel()
{
    makeLinePanel(TabSheet1);
    makeLineEntryBoxes(this);
    auto *g = new QGridLayout(Panel8);
    Edit1->setReadOnly(true);
    // Tab walks the panel's rows: the two detail boxes come before the quantity.
    makeDetailBoxes(QStringLiteral("หมายเลข / SN"));
    stockLabel = makeLabel(QString(), QStringLiteral("stockLabel"), Panel8);
    Button21 = makeButton(QStringLiteral("ห้องพัก"), QStringLiteral("Button21"), Panel8);
    Button14 = makeButton(QStringLiteral("ดู"), QStringLiteral("Button14"), Panel8);
    makeLineEntryButtons(this);

    layOutLineBoxes(g, stockLabel, QStringLiteral("รับประกัน"));
    g->addWidget(Button21, 3, 0);
    g->addWidget(Button2, 3, 1);
    g->addWidget(Button1, 3, 2);
    g->addWidget(Button14, 3, 3);
    g->addWidget(Panel19, 3, 4, 1, 3);
    g->addWidget(Button11, 3, 7);
    postingMarker = makeShape(QStringLiteral("postingMarker"), Panel8);
    postingLabel = makeLabel(QString(), QStringLiteral("postingLabel"), Panel8);
    auto *posting = new QHBoxLayout;
    posting->addWidget(postingMarker);
    posting->addWidget(postingLabel, 1);
    g->addLayout(posting, 3, 8);
    g->addWidget(RadioGroup1, 4, 0);
    g->addWidget(DBGrid3, 4, 1, 1, 8);

    presetPanel = new QGroupBox(Panel8);
    presetPanel->setObjectName(QStringLiteral("presetPanel"));
    auto *pg = new QGridLayout(presetPanel);
    QLineEdit **presets[] = {&Edit24, &Edit25, &Edit27, &Edit28, &Edit29};
    // The numbering skips 26: i = 1 names Edit25 and i = 2 names Edit27, in step with the pointers
    // in presets. The starting texts run from 100 to 500.
    for (int i = 0; i < 5; ++i) {
        *presets[i] = makeBox(QStringLiteral("Edit%1").arg(i < 2 ? 24 + i : 25 + i), presetPanel);
        (*presets[i])->setText(QString::number(100 * (i + 1)));
        (*presets[i])->installEventFilter(this);
        pg->addWidget(makeLabel(i < 4 ? QStringLiteral("ระดับที่ %1 ").arg(i + 1) : QStringLiteral("ระดับที่ 5"), QString(), presetPanel), i, 0);
        pg->addWidget(*presets[i], i, 1);
    }
    Button22 = makeButton(QStringLiteral("กลับ"), QStringLiteral("Button22"), presetPanel);
    pg->addWidget(Button22, 5, 1);
    // Stays hidden until Button14 or Button21 shows it; Button22 or choosing a preset hides it
    // again.
    presetPanel->hide();
    g->addWidget(presetPanel, 0, 9, 4, 1);
    productPicture = new QLabel(Panel8);
    productPicture->setObjectName(QStringLiteral("productPicture"));
    productPictureLabel = makeLabel(QString(), QStringLiteral("productPictureLabel"), Panel8);
    g->addWidget(productPicture, 0, 10, 4, 1);
    g->addWidget(productPictureLabel, 4, 10);
    mainPage->addWidget(Panel8);

    connectLineEntry(this);
    connect(Button14, &QPushButton::clicked, this, &Twork::Button14Click);
    connect(Button22, &QPushButton::clicked, this, &Twork::Button22Click);
    connect(Button21, &QPushButton::clicked, this, &Twork::Button21Click);
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid3CellClick(i.row()); });
    Edit8->installEventFilter(this);
}

// Expects LineMode to be set, and m_line to hold the stored line when it is not kAdd. The toolbar
// and line commands stay disabled until closeLinePanel, so another line cannot be started from
// them meanwhile.
void Twork::openLinePanel()
{
    showLineCaptions(m_kind);
    Panel8->show();
    scrollIntoView(Panel8);
    ToolBar1->setEnabled(false);
    lineCommands->setEnabled(false);
    m_productPicked = false;
    m_deviceLine = false;
    // Read once; "Refresh" brings in what other workstations added.
    if (!m_productListRead)
        Button11Click();
    if (LineMode == kAdd) {
        m_line = DocumentStore::BillLine{};
        m_line.invNo = m_header.invNo;
        m_line.stkPost = 0;
        m_ownCode.clear();
        m_qtyBefore = 0;
        m_ownPosted = false;
        for (QLineEdit *b : {MaskEdit1, Edit8, DBEdit17, DBEdit18, Edit7, DBEdit19, Edit1})
            b->clear();
        Edit5->setText(QStringLiteral("1"));
        Edit10->setText(QStringLiteral("0"));
        Edit6->setText(QStringLiteral("0"));
        m_onHand = 0;
    } else {
        m_deviceLine = WorkStore::savedAsDeviceLine(m_line);
        // The stored code, quantity and posting are kept apart from m_line because takeProduct
        // overwrites it, and has to tell whether the line's own product was picked again.
        m_ownCode = m_line.proNo;
        m_qtyBefore = m_line.qty;
        m_ownPosted = m_line.stkPost == 1;
        setStoredText(MaskEdit1, searchByName() ? m_line.proName : m_line.proNo);
        Edit8->setText(m_line.proName);
        setStoredText(DBEdit17, m_line.attrib);
        setStoredText(DBEdit18, m_line.attrib2);
        Edit5->setText(editText(m_line.qty));
        setStoredText(Edit7, m_line.unit);
        Edit10->setText(editText(m_line.unitPrice));
        Edit6->setText(editText(m_line.discount));
        // Fills m_product without setting m_productPicked: Edit5Exit and Button21Click get a
        // product to work with, while applyPosting still leaves the line's stored tax rate alone.
        readProduct(m_line.proNo);
        try {
            m_onHand = DocumentStore::AvailableForLine(Database1, 2, m_line.proNo, m_line.cutStock, m_line.autoId,
                                                       WorkStore::lineTable(m_kind));
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
        showAvailable(m_onHand);
    }
    showStockState(LineMode == kAdd ? QStringLiteral("1") : m_line.cutStock);
    MaskEdit1->setFocus();
    // Called directly because saveLine depends on PostingMode, which must suit the kind whether or
    // not the focus change brings an event.
    MaskEdit1Enter();
}

// Also the way to cancel: Button1Click comes straight here, so what was typed is dropped and
// nothing is written.
void Twork::closeLinePanel()
{
    LineMode = kNormal;
    paint(Shape3, Qt::yellow);
    Panel8->hide();
    ToolBar1->setEnabled(true);
    lineCommands->setEnabled(true);
    DBGrid2->setFocus();
}

void Twork::Button1Click() { closeLinePanel(); }

void Twork::BitBtn1Click()
{
    if (!m_hasDoc)
        return;
    LineMode = kAdd;
    paint(Shape3, Qt::blue);
    openLinePanel();
}

void Twork::BitBtn3Click()
{
    if (!MayChangeDocs()) {
        placeSupervisorPanel(QPoint(162, 3));
        return;
    }
    if (Table4->rowCount() == 0) {
        prompts().info(QStringLiteral("ไม่มีรายการแก้ไข..."));
        return;
    }
    m_line = DocumentStore::BillLine::fromRecord(Table4->record(selectedRow(DBGrid2, Table4->rowCount())));
    LineMode = kEdit;
    paint(Shape3, Qt::green);
    openLinePanel();
}

// Sets whether the line is to post: kinds up to 4 do, kind 5 does not. Higher kinds leave
// PostingMode and its marker as they stand.
void Twork::MaskEdit1Enter()
{
    if (m_kind <= 4) {
        PostingMode = QStringLiteral("1");
        postingLabel->setText(QStringLiteral(" ปรับ Stock สินค้า"));
        paint(postingMarker, Qt::blue);
    } else if (m_kind == 5) {
        PostingMode = QStringLiteral("0");
        postingLabel->setText(QStringLiteral(" ยังไม่ปรับ Stock สินค้า"));
        paint(postingMarker, Qt::green);
    }
}

bool Twork::readProduct(const QString &code) { return readProductRow(Database1, code, m_product); }

void Twork::showStockState(const QString &cutStock)
{
    showStockMarker(cutStock);
    stockLabel->setText(cutStock != kUntracked ? QStringLiteral("  ปรับ Stock สินค้า") : QStringLiteral("  ไม่ปรับ Stock สินค้า"));
}

// The product read last becomes the line's; a device line bills the device
// under that product's code and never moves its stock.
void Twork::takeProduct(bool deviceLine)
{
    const auto v = [this](const char *c) { return m_product.value(QLatin1String(c)); };
    m_productPicked = true;
    m_deviceLine = deviceLine;
    m_line.proNo = v("pro_no").toString();
    m_line.proName = deviceLine ? DeviceName(ComboBox2->currentText()) : v("pro_name").toString();
    m_line.cutStock = deviceLine ? kUntracked : v("cut_stock").toString();
    m_line.unit = v("pro_unit").toString();
    m_line.unitPrice = v(salesKind(m_kind) ? "pro_sprice" : "pro_bprice").toDouble();
    // A new line starts at 1. On a change, picking the line's own product again restores its
    // stored quantity, say 4, while a different product starts at 0 and needs a quantity typed.
    m_line.qty = LineMode == kAdd ? 1 : (m_line.proNo == m_ownCode ? m_qtyBefore : 0);
    showStockState(m_line.cutStock);
    m_onHand = StockOnHand(Database1, m_line.proNo);
    // The stored sale has already taken its quantity out of stock, so that is added back before
    // the new quantity is tested. With 3 on hand and a stored line of 2, up to 5 are available.
    // Another product, or a line that had not posted, gets no such credit.
    if (LineMode == kEdit && m_kind <= 2 && m_line.proNo == m_ownCode && m_ownPosted)
        m_onHand += m_qtyBefore;
    showAvailable(m_onHand);
    setStoredText(MaskEdit1, searchByName() ? v("pro_name").toString() : m_line.proNo);
    Edit8->setText(m_line.proName);
    Edit5->setText(editText(m_line.qty));
    setStoredText(Edit7, m_line.unit);
    Edit10->setText(editText(m_line.unitPrice));
    Edit6->setText(QStringLiteral("0"));
    DBEdit19->setText(v("warn_term").toString());
    showProductPicture(m_line.proNo);
}

// The product list holds every product: what is typed is found there, and
// nothing is taken when it is not.
void Twork::MaskEdit1KeyPress()
{
    if (MaskEdit1->text().isEmpty())
        return;
    const int row = locateInPickList(MaskEdit1->text());
    // The row is tested first, so pickCode is not asked about a negative row; a failed product
    // read also leaves m_line untouched.
    if (row < 0 || !readProduct(pickCode(row)))
        return;
    takeProduct(false);
    DBEdit17->setFocus();
}

// Loads the product's picture from the picture folder. When that gives nothing, temp.jpg is shown
// with a message beside it.
void Twork::showProductPicture(const QString &code)
{
    const QString folder = Files::join(App.AppPath, QStringLiteral("picture"));
    const QString file = code + QStringLiteral(".jpg");
    QPixmap picture;
    // A product code is joined onto the folder only when it names a plain file.
    if (Files::isPlainName(file))
        picture.load(Files::findCaseBlind(folder, file));
    // Cleared on each call, so the message of a product without a picture does not stay beside the
    // next one.
    productPictureLabel->clear();
    if (picture.isNull()) {
        productPictureLabel->setText(QStringLiteral("ไม่พบรูป ..."));
        picture.load(Files::findCaseBlind(folder, QStringLiteral("temp.jpg")));
    }
    productPicture->setPixmap(picture);
}

// The result decides whether openLinePanel reads the list again: while it is false, the next
// opening tries once more.
void Twork::Button11Click() { m_productListRead = readProductList(Database1); }

void Twork::RadioGroup1Click() { searchChoiceChanged(this); }

void Twork::DBGrid3CellClick(int row)
{
    const QString code = pickCode(row);
    if (code.isEmpty() || !readProduct(code))
        return;
    takeProduct(false);
    DBEdit17->setFocus();
}

void Twork::DBGrid3KeyPress() { DBGrid3CellClick(DBGrid3->currentIndex().row()); }

// Turns the product last read into a device line, so one must have been read. Its price is still
// to be settled, hence the focus on the price box and the open presets.
void Twork::Button21Click()
{
    if (m_product.isEmpty())
        return;
    takeProduct(true);
    Edit10->setFocus();
    presetPanel->show();
}

void Twork::Button14Click() { presetPanel->show(); }
void Twork::Button22Click() { presetPanel->hide(); }

// Serves all five preset boxes: the text is copied as it stands, so a preset the user has retyped
// gives its new value.
void Twork::Edit24Click(QLineEdit *preset)
{
    Edit10->setText(preset->text());
    presetPanel->hide();
    Edit10->setFocus();
}

// A device line keeps the price typed or preset for it.
void Twork::Edit5Exit() { applyLevelPrice(m_product, m_thresholds, m_kind <= 2 && !m_deviceLine && !m_product.isEmpty()); }

// Typing a name by hand starts from an empty price, warranty and on-hand box. Only the boxes are
// emptied: m_line and m_onHand keep their values.
void Twork::Edit8Enter()
{
    for (QLineEdit *b : {Edit1, DBEdit19, Edit10})
        b->clear();
}

// Works out the level price before the focus moves on, so a posting line arrives at the price box
// with that price already in it; a line that does not post goes to the unit box.
void Twork::Edit5KeyPress()
{
    Edit5Exit();
    if (PostingMode == QLatin1String("1"))
        Edit10->setFocus();
    else
        Edit7->setFocus();
}

void Twork::Button2Click()
{
    // Entering the name box empties the read-only on-hand box; the figure
    // the stock is tested against stays.
    if (!lineChecksPass(m_kind <= 2, m_line.cutStock, m_onHand, true))
        return;
    // A code that found no product leaves a new line without one.
    if (LineMode == kAdd && m_line.proNo.isEmpty())
        return;
    // A refused or failed save keeps the panel with the line typed.
    if (!saveLine())
        return;
    ComputeTotals();
    openLines(m_header.invNo);
    // LineMode is still kAdd, so opening again blanks the boxes and several lines can be entered
    // in a row.
    if (LineMode == kAdd) {
        openLinePanel();
    } else {
        paint(Shape3, Qt::yellow);
        closeLinePanel();
    }
}

// Builds the row to store from m_line, the boxes and the posting rules, in that order, so the
// boxes win over m_line and a device line's posting wins over both.
bool Twork::saveLine()
{
    // Work is done on a copy, so a refused save leaves m_line as it was for another try.
    DocumentStore::BillLine l = m_line;
    l.accessoryNo = m_header.accessoryNo;
    readLineBoxes(l);
    if (LineMode == kAdd) {
        // An autoId of 0 makes the store insert a line; a changed line keeps the autoId it was
        // read with.
        l.autoId = 0;
        l.invNo = m_header.invNo;
        l.earn = 1;
        l.sPrice = 0;
        l.fgBill = 0;
        l.pBill.clear();
    }
    WorkStore::applyPosting(l, m_kind, PostingMode, m_productPicked, m_product.value(QStringLiteral("tax_rate")).toDouble(),
                            m_deviceLine);
    DocumentStore::LineResult r;
    if (!lineSaved([&] { return WorkStore::saveLine(Database1, m_kind, l, m_typeVat); }, r))
        return false;
    // Takes the totals worked out in the same transaction as the line, so the header held here
    // agrees with what was stored.
    m_header.setTotals(r.totals);
    return true;
}

void Twork::Timer2Timer() { hideSavedNotice(); }

// The line panel's own keys and focus; true when the event was taken.
bool Twork::lineEvent(QObject *watched, QEvent *event)
{
    // The event is not consumed here: the box still has to receive its focus.
    if (watched == Edit8 && event->type() == QEvent::FocusIn)
        Edit8Enter();
    if (lineEntryEvent(this, watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        // Returning false lets the press reach the preset box as well, after its price has been
        // copied.
        for (QLineEdit *preset : {Edit24, Edit25, Edit27, Edit28, Edit29}) {
            if (watched == preset) {
                Edit24Click(preset);
                return false;
            }
        }
    }
    return false;
}
