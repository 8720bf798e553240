/*
 * Carries one line from the grid or an empty form into m_line, through the boxes, and back to the
 * database. BitBtn1Click and BitBtn3Click set LineMode and then open the panel; picking a product
 * fills m_product and copies it into m_line, while an empty code switches to free text.
 * Button2Click checks and saves, after which lines and totals are read again and the panel closes.
 * A line counts as free text when m_line.proNo is empty and Edit8 is editable, so these two must
 * change together.
 */
#include "purchasing/tinstock.h"

#include "common/app_state.h"
#include "common/kelufunc.h"
#include "documents/tmobile_parts.h"
#include "platform/db.h"
#include "platform/prompts.h"
#include "platform/scrolled_page.h"
#include "purchasing/purchase_kinds.h"
#include "purchasing/purchase_store.h"
#include "registers/register_boxes.h"

#include <QKeyEvent>

// The line panel: products and free text, the on-hand figure, the line
// save and delete with the header's totals.

using namespace MobileParts;

namespace {

// The value of cut_stock for lines that leave stock alone. Code here compares against it with !=,
// so any other value, even an empty one, counts as stock-tracked.
const QString kUntracked = QStringLiteral("0");
// No product has this code: reading it gives the free-text line.
const QString kFreeTextProductCode = QStringLiteral("z4qj27895");

} // namespace

void Tinstock::showStockMark(const QString &cutStock)
{
    showStockMarker(cutStock);
    stockLabel->setText(cutStock != kUntracked ? QStringLiteral("  ปรับ Stock สินค้า") : QStringLiteral("  ไม่ปรับ Stock สินค้า"));
}

bool Tinstock::readProduct(const QString &code) { return readProductRow(Database1, code, m_product); }

// LineMode must be set before this call, and for an edit m_line must already hold the stored line.
void Tinstock::openLinePanel()
{
    showLineCaptions(m_kind);
    Panel8->show();
    scrollIntoView(Panel8);
    // The tool bar and line commands stay off while the panel is open, so no other document or
    // line can be chosen under it. closeLinePanel turns them on again.
    ToolBar1->setEnabled(false);
    lineCommands->setEnabled(false);
    Button2->setEnabled(true);
    DBGrid3->setEnabled(true);
    Edit8->setReadOnly(true);
    paint(Edit8, palette().color(QPalette::Base));
    // Read once; "Refresh" brings in what other workstations added.
    if (!m_productListRead)
        Button11Click();
    // Forgets the product of the previous line; MaskEdit1Enter and Edit5Exit test whether
    // m_product is empty.
    m_product = QSqlRecord();
    if (LineMode == kAdd) {
        m_line = DocumentStore::BillLine{};
        m_line.invNo = m_header.invNo;
        m_line.earn = 1;
        m_line.stkPost = 0;
        for (QLineEdit *b : {MaskEdit1, Edit8, DBEdit17, DBEdit18})
            b->clear();
        Edit5->setText(QStringLiteral("1"));
        Edit10->setText(QStringLiteral("0"));
        Edit6->setText(QStringLiteral("0"));
        // The list's current product, until one is picked.
        QSqlRecord current;
        // This is a preview only. The product is read into a local record, so m_product and
        // m_line.proNo stay empty and saving without a real pick adds nothing.
        const QString code = pickCode(DBGrid3->currentIndex().row());
        if (!code.isEmpty() && readProductRow(Database1, code, current)) {
            setStoredText(Edit7, current.value(QStringLiteral("pro_unit")).toString());
            DBEdit19->setText(current.value(QStringLiteral("warn_term")).toString());
        }
        m_onHand = code.isEmpty() ? 0 : PurchaseStore::OnHand(Database1, code);
    } else {
        // The code box holds a name or a code, depending on the search choice, so the stored line
        // is shown in the same form.
        setStoredText(MaskEdit1, searchByName() ? m_line.proName : m_line.proNo);
        Edit8->setText(m_line.proName);
        setStoredText(DBEdit17, m_line.attrib);
        setStoredText(DBEdit18, m_line.attrib2);
        Edit5->setText(editText(m_line.qty));
        setStoredText(Edit7, m_line.unit);
        Edit10->setText(editText(m_line.unitPrice));
        Edit6->setText(editText(m_line.discount));
        locateInPickList(m_line.proNo);
        DBEdit19->clear();
        if (!m_line.proNo.isEmpty() && readProduct(m_line.proNo))
            DBEdit19->setText(m_product.value(QStringLiteral("warn_term")).toString());
        // A line of free text keeps its name editable.
        if (m_line.proNo.isEmpty()) {
            Edit8->setReadOnly(false);
            paint(Edit8, Qt::white);
        }
        // For an untracked line the stock is not queried and the figure is 0.
        m_onHand = m_line.cutStock != kUntracked ? PurchaseStore::OnHand(Database1, m_line.proNo) : 0;
    }
    showAvailable(m_onHand);
    showStockMark(LineMode == kAdd ? QStringLiteral("1") : m_line.cutStock);
    MaskEdit1->setFocus();
    // Called directly as well, because setFocus sends no focus event when the box already has the
    // focus. It must follow showStockMark, whose text it may replace.
    MaskEdit1Enter();
}

// Both cancelling and a successful save end here. Values left in m_line do no harm, since the next
// opening command fills it anew.
void Tinstock::closeLinePanel()
{
    LineMode = kNormal;
    paint(Shape3, Qt::yellow);
    Panel8->hide();
    ToolBar1->setEnabled(true);
    lineCommands->setEnabled(true);
    SetButtons(0);
    DBGrid2->setFocus();
}

void Tinstock::Button1Click() { closeLinePanel(); }

void Tinstock::BitBtn1Click()
{
    // A line belongs to a stored document, so there must be one, and its header must not be in
    // entry.
    if (!m_hasDoc || DocMode != kNormal)
        return;
    LineMode = kAdd;
    paint(Shape3, Qt::blue);
    openLinePanel();
}

void Tinstock::BitBtn3Click()
{
    if (!mayChangeLines())
        return;
    if (Table4->rowCount() == 0) {
        prompts().info(QStringLiteral("ไม่มีรายการแก้ไข..."));
        return;
    }
    // m_line becomes a copy of the selected row; the grid's model is not changed by editing.
    m_line = DocumentStore::BillLine::fromRecord(Table4->record(selectedRow(DBGrid2, Table4->rowCount())));
    LineMode = kEdit;
    paint(Shape3, Qt::green);
    openLinePanel();
}

void Tinstock::BitBtn2Click()
{
    if (!mayChangeLines())
        return;
    const int lines = m_hasDoc ? Table4->rowCount() : 0;
    // With no lines the id stays 0, and lineDeleted is given the count of 0 along with the delete
    // action.
    const qint64 autoId = lines > 0 ? Table4->record(selectedRow(DBGrid2, lines)).value(QStringLiteral("auto")).toLongLong() : 0;
    if (!mayWriteNow()) {
        prompts().info(kSaveRefused);
        return;
    }
    DocumentStore::LineResult r;
    // The delete is passed as a function, so lineDeleted decides whether and when it runs.
    const auto remove = [&] { return PurchaseStore::deleteLine(Database1, m_kind, m_header.invNo, autoId, m_typeVat); };
    if (!lineDeleted(lines, remove, r))
        return;
    // Only a completed delete brings new totals for the header. The lines are read again in either
    // case.
    if (r.outcome == DocumentStore::Outcome::Done)
        m_header.setTotals(r.totals);
    openLines(m_header.invNo);
    RecalcTotals();
}

// Entering the code box: the list and the figures of a product.
void Tinstock::MaskEdit1Enter()
{
    Edit1->show();
    Label15->show();
    DBEdit19->show();
    DBGrid3->setEnabled(true);
    // In a new line of kind 5 with no product picked yet, the mark says that stock is not adjusted
    // yet.
    if (m_kind == 5 && m_product.isEmpty() && LineMode == kAdd) {
        paint(Shape4, Qt::green);
        stockLabel->setText(QStringLiteral(" ยังไม่ปรับ Stock สินค้า"));
    }
}

// The product read last becomes the line's.
void Tinstock::takeProduct()
{
    const auto v = [this](const char *c) { return m_product.value(QLatin1String(c)); };
    // Must be worked out before m_line.proNo is overwritten below, as it compares the picked
    // product with the line's present one.
    const bool own = LineMode == kEdit && v("pro_no").toString() == m_line.proNo && !m_line.proNo.isEmpty();
    const double storedQty = m_line.qty;
    m_line.proNo = v("pro_no").toString();
    m_line.proName = v("pro_name").toString();
    m_line.cutStock = v("cut_stock").toString();
    m_line.unit = v("pro_unit").toString();
    // The column name is a temporary byte array, which lives until the end of this statement and
    // so outlasts the call that reads it.
    m_line.unitPrice = v(PurchaseKinds::priceColumn(m_kind).toLatin1().constData()).toDouble();
    // For sales kinds 1 and 2, the edited line's own quantity is added back to the stock. With 5
    // of product A on the line and 10 on hand, picking A again shows 15 available and quantity 5;
    // picking B instead adds nothing and shows quantity 0. A new line starts at 1 and adds
    // nothing.
    const double qty = LineMode == kAdd ? 1 : (own ? storedQty : 0);
    m_onHand = PurchaseStore::OnHand(Database1, m_line.proNo);
    if (m_kind <= 2 && LineMode == kEdit)
        m_onHand += qty;
    showStockMark(m_line.cutStock);
    showAvailable(m_onHand);
    setStoredText(MaskEdit1, searchByName() ? m_line.proName : m_line.proNo);
    Edit8->setText(m_line.proName);
    Edit5->setText(editText(qty));
    setStoredText(Edit7, m_line.unit);
    Edit10->setText(editText(m_line.unitPrice));
    Edit6->setText(QStringLiteral("0"));
    DBEdit19->setText(v("warn_term").toString());
}

void Tinstock::takeFreeTextLine()
{
    // Without a product record, the level price and the product's tax rate no longer apply to the
    // line.
    m_product = QSqlRecord();
    m_line.proNo.clear();
    m_line.cutStock = kUntracked;
    DBGrid3->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Label15, DBEdit19})
        w->hide();
    Edit8->clear();
    // An editable Edit8 is what Button2Click and the Edit8 handlers recognise as free text. The
    // unit is opened too, since no product supplies it.
    Edit8->setReadOnly(false);
    paint(Edit8, Qt::white);
    Edit7->clear();
    Edit7->setReadOnly(false);
    Edit1->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    paint(Shape4, Qt::red);
    stockLabel->setText(QStringLiteral(" ไม่ปรับ Stock สินค้า"));
    Edit8->setFocus();
}

void Tinstock::MaskEdit1KeyPress()
{
    if (MaskEdit1->text().isEmpty()) {
        // The read is expected to fail, and that failure is what opens the free-text line.
        if (!readProduct(kFreeTextProductCode))
            takeFreeTextLine();
        return;
    }
    const int row = locateInPickList(MaskEdit1->text());
    // An entry that matches nothing in the list is ignored, and the line keeps what it held.
    if (row < 0 || !readProduct(pickCode(row)))
        return;
    takeProduct();
    DBEdit17->setFocus();
}

void Tinstock::Edit8KeyPress()
{
    // A read-only name belongs to a product, so Enter must not reset the quantity and price.
    if (Edit8->isReadOnly())
        return;
    DBEdit19->clear();
    Edit1->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("1"));
    // Stores the name before the focus moves. The FocusOut that follows runs it again with the
    // same result.
    Edit8Exit();
    Edit5->setFocus();
}

void Tinstock::Edit8Exit()
{
    if (Edit8->isReadOnly())
        return;
    m_line.proName = Edit8->text();
    m_line.cutStock = kUntracked;
}

// The flag follows the result, so after a failed read the next opening of the panel tries again.
void Tinstock::Button11Click() { m_productListRead = readProductList(Database1); }

void Tinstock::RadioGroup1Click() { searchChoiceChanged(this); }

void Tinstock::DBGrid3CellClick(int row)
{
    const QString code = pickCode(row);
    if (code.isEmpty() || !readProduct(code))
        return;
    takeProduct();
    DBEdit17->setFocus();
}

void Tinstock::DBGrid3KeyPress() { DBGrid3CellClick(DBGrid3->currentIndex().row()); }

// The last argument limits level prices to kinds 1 and 2, and only once a product has been read.
void Tinstock::Edit5Exit() { applyLevelPrice(m_product, m_thresholds, m_kind <= 2 && !m_product.isEmpty()); }

void Tinstock::Edit5KeyPress()
{
    // Runs the price step first, so Edit10 is up to date when it gets the focus. Untracked lines
    // go to the unit box instead.
    Edit5Exit();
    if (m_line.cutStock != kUntracked)
        Edit10->setFocus();
    else
        Edit7->setFocus();
}

void Tinstock::Button2Click()
{
    // Taken before the checks, because free text has no product code and must not be refused for
    // that reason.
    const bool freeText = m_line.proNo.isEmpty() && !Edit8->isReadOnly();
    if (!lineChecksPass(false, m_line.cutStock, m_onHand, true, freeText))
        return;
    // A discount is a percent of the line.
    const double discount = Edit6->text().trimmed().toDouble();
    // Both ends are allowed: 0 and 100 pass, 100.5 is refused. An empty box reads as 0.
    if (discount < 0 || discount > 100) {
        ShowNumberRefused();
        Edit6->setFocus();
        return;
    }
    // A code that found no product leaves a new line without one.
    if (LineMode == kAdd && m_line.proNo.isEmpty() && !freeText)
        return;
    // A window left open under another login writes nothing.
    if (!mayWriteNow() || (LineMode == kEdit && !MayChangeDocs())) {
        prompts().info(kSaveRefused);
        return;
    }
    // On failure the panel stays open with the entries, so the user can try again.
    if (!saveLine())
        return;
    openLines(m_header.invNo);
    RecalcTotals();
    closeLinePanel();
}

bool Tinstock::saveLine()
{
    // Works on a copy, so a failed save leaves m_line as it was for the next attempt.
    DocumentStore::BillLine l = m_line;
    readLineBoxes(l);
    if (LineMode == kAdd) {
        // A new line carries no id of an earlier one and is tied to the document on show.
        l.autoId = 0;
        l.invNo = m_header.invNo;
    }
    // Comes after the boxes are read, so it works on the typed values. With an empty m_product the
    // tax rate passed is 0.
    PurchaseKinds::applyLineValues(l, m_kind, m_typeVat, m_product.value(QStringLiteral("tax_rate")).toDouble());
    DocumentStore::LineResult r;
    if (!lineSaved([&] { return PurchaseStore::saveLine(Database1, m_kind, l, m_typeVat); }, r))
        return false;
    // The store returns the totals with the saved line, which keeps m_header in step without
    // reading the document again.
    m_header.setTotals(r.totals);
    return true;
}

void Tinstock::Timer2Timer() { hideSavedNotice(); }

// The line panel's own keys and focus; true when the event was taken.
bool Tinstock::lineEvent(QObject *watched, QEvent *event)
{
    // The event is not consumed here; it still goes on to the shared handling below.
    if (watched == Edit8 && event->type() == QEvent::FocusOut)
        Edit8Exit();
    return lineEntryEvent(this, watched, event);
}
