/*
 * Builds the line-entry panel, fills its pick list, and checks, reads and saves a document line
 * through functions the window supplies. The panel comes first, then the entry boxes, then the
 * detail boxes and buttons, because later steps use pointers that earlier ones set; captions and
 * layout follow. The search choice steers the list's sort order, its look-ups and what the code
 * box shows, so a changed choice needs a fresh read. On a save lineChecksPass goes before
 * readLineBoxes, and lineSaved ends by starting the timer that leads to hideSavedNotice.
 */
#include "documents/line_entry_boxes.h"

#include "common/kelufunc.h"
#include "common/plain_decimal.h"
#include "documents/header_save.h"
#include "documents/tmobile_parts.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "platform/list_grid.h"
#include "platform/model_search.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"

#include <QHBoxLayout>

using namespace MobileParts;

namespace {

const QString kNotEnough = QStringLiteral("จำนวนไม่พอ...");

} // namespace

void LineEntryBoxes::makeLinePanel(QWidget *parent)
{
    Panel8 = new QGroupBox(parent);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->hide();
}

// Panel8 must already exist, as it becomes the parent of these widgets. Qt's Tab order starts out
// as the order of creation, so moving a line here also moves its box in the Tab walk.
void LineEntryBoxes::makeLineEntryBoxes(QObject *owner)
{
    RadioGroup1 = makeRadioGroup(QStringLiteral("ค้นหาโดย"), QStringLiteral("RadioGroup1"),
                                 {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")}, searchByChoice, Panel8);
    setChoice(searchByChoice, 0);
    Shape4 = new QFrame(Panel8);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setFixedSize(16, 16);
    Shape4->setFrameShape(QFrame::Box);
    paint(Shape4, Qt::white);
    codeLabel = makeLabel(QStringLiteral("รหัสสินค้า "), QStringLiteral("codeLabel"), Panel8);
    MaskEdit1 = makeBox(QStringLiteral("MaskEdit1"), Panel8);
    Edit8 = makeBox(QStringLiteral("Edit8"), Panel8);
    Label15 = makeLabel(QStringLiteral("คงเหลือ : "), QStringLiteral("Label15"), Panel8);
    Edit1 = makeBox(QStringLiteral("Edit1"), Panel8);
    qtyLabel = makeLabel(QStringLiteral("จำนวนขาย"), QStringLiteral("qtyLabel"), Panel8);
    Edit5 = makeBox(QStringLiteral("Edit5"), Panel8);
    Edit7 = makeBox(QStringLiteral("Edit7"), Panel8);
    Edit7->setMaxLength(10);
    priceLabel = makeLabel(QStringLiteral("ราคาขาย"), QStringLiteral("priceLabel"), Panel8);
    Edit10 = makeBox(QStringLiteral("Edit10"), Panel8);
    Edit6 = makeBox(QStringLiteral("Edit6"), Panel8);
    DBEdit17 = makeBox(QStringLiteral("DBEdit17"), Panel8);
    DBEdit17->setMaxLength(40);
    DBEdit19 = makeBox(QStringLiteral("DBEdit19"), Panel8);
    list_part = new RecordTableModel({{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
                                      {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}}},
                                     owner);
    DBGrid3 = makeListGrid(QStringLiteral("DBGrid3"), list_part, Panel8);
    showRowsAtLeast(DBGrid3);
}

void LineEntryBoxes::makeDetailBoxes(const QString &serialCaption)
{
    serialLabel = makeLabel(serialCaption, QStringLiteral("serialLabel"), Panel8);
    detail2Label = makeLabel(QStringLiteral("รายละเอียด 2"), QStringLiteral("detail2Label"), Panel8);
    DBEdit18 = makeBox(QStringLiteral("DBEdit18"), Panel8);
    DBEdit18->setMaxLength(40);
    // Each call puts its second box right after its first, so the calls run in walking order.
    // Together they bring DBEdit17, created after Edit6, ahead of the quantity: Edit1, DBEdit17,
    // DBEdit18, Edit5.
    QWidget::setTabOrder(Edit1, DBEdit17);
    QWidget::setTabOrder(DBEdit17, DBEdit18);
    QWidget::setTabOrder(DBEdit18, Edit5);
    // The lambdas read the pointers through this when Enter is pressed, so the LineEntryBoxes
    // object must stay where it is for as long as its boxes live.
    QObject::connect(DBEdit17, &QLineEdit::returnPressed, DBEdit18, [this] { DBEdit18->setFocus(); });
    QObject::connect(DBEdit18, &QLineEdit::returnPressed, Edit5, [this] { Edit5->setFocus(); });
}

void LineEntryBoxes::makeLineEntryButtons(QObject *owner)
{
    Button2 = makeButton(QStringLiteral("ตกลง"), QStringLiteral("Button2"), Panel8);
    Button1 = makeButton(QStringLiteral("จบ/ย&กเลิก"), QStringLiteral("Button1"), Panel8);
    Button11 = makeButton(QStringLiteral("Refresh"), QStringLiteral("Button11"), Panel8);
    Panel19 = makeLabel(QStringLiteral("บันทึกข้อมูลเสร็จแล้ว..."), QStringLiteral("Panel19"), Panel8);
    Panel19->hide();
    Timer2 = new QTimer(owner);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    // Single shot, because one notice needs one timeout: lineSaved starts the timer again for the
    // next saved line.
    Timer2->setSingleShot(true);

    // Edit5 is left out because connectLineEntry sends its Enter to the window's own handler. The
    // chain ends at Button2, so it can be wired only once that button exists.
    const std::pair<QLineEdit *, QWidget *> chain[] = {{Edit7, Edit10}, {Edit10, Edit6}, {Edit6, Button2}};
    // The init-capture copies the pointer: C++17 does not let a lambda capture a structured
    // binding by name, and chain itself is gone when the function returns.
    for (const auto &[from, to] : chain)
        QObject::connect(from, &QLineEdit::returnPressed, to, [to = to] { to->setFocus(); });
}

void LineEntryBoxes::showLineCaptions(int kind)
{
    // Kinds 2 and 7 still sell, 3 and 6 buy. A kind outside 1 to 8 gets the selling captions, in
    // line with kindCaptions, which counts it as kind 1.
    const bool sells = kind <= 2 || kind >= 7;
    qtyLabel->setText(sells ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ"));
    priceLabel->setText(sells ? QStringLiteral("ราคาขาย") : QStringLiteral("ราคาซื้อ"));
    serialLabel->show();
    detail2Label->show();
}

// Needs makeDetailBoxes to have run, for the two detail labels and DBEdit18. The warranty, unit
// and discount labels are created during the call, so a second call would add them again.
void LineEntryBoxes::layOutLineBoxes(QGridLayout *g, QWidget *stockText, const QString &warrantyCaption)
{
    g->addWidget(codeLabel, 0, 0);
    g->addWidget(MaskEdit1, 0, 1);
    g->addWidget(Edit8, 0, 2, 1, 3);
    g->addWidget(Label15, 0, 5);
    g->addWidget(Edit1, 0, 6);
    g->addWidget(Shape4, 0, 7);
    g->addWidget(stockText, 0, 8);
    g->addWidget(serialLabel, 1, 0);
    g->addWidget(DBEdit17, 1, 1, 1, 2);
    g->addWidget(detail2Label, 1, 3);
    g->addWidget(DBEdit18, 1, 4, 1, 2);
    g->addWidget(makeLabel(warrantyCaption, QStringLiteral("warrantyLabel"), Panel8), 1, 6);
    g->addWidget(DBEdit19, 1, 7);
    g->addWidget(qtyLabel, 2, 0);
    g->addWidget(Edit5, 2, 1);
    g->addWidget(makeLabel(QStringLiteral("หน่วยนับ"), QString(), Panel8), 2, 2);
    g->addWidget(Edit7, 2, 3);
    g->addWidget(priceLabel, 2, 4);
    g->addWidget(Edit10, 2, 5);
    g->addWidget(makeLabel(QStringLiteral("ลด %"), QString(), Panel8), 2, 6);
    g->addWidget(Edit6, 2, 7);
}

QWidget *LineEntryBoxes::makeLineCommands(QWidget *page, const QString &caption)
{
    // This widget parents the marker and the buttons, so the caller has only the returned row to
    // place. The button pointers are set here, which is why connectLineCommands has to come later.
    lineCommands = new QWidget(page);
    lineCommands->setObjectName(QStringLiteral("lineCommands"));
    auto *row = new QHBoxLayout(lineCommands);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeLabel(caption, QString(), lineCommands));
    Shape3 = new QFrame(lineCommands);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setFixedSize(16, 16);
    Shape3->setFrameShape(QFrame::Box);
    BitBtn1 = makeButton(QStringLiteral("เพิ่&ม"), QStringLiteral("BitBtn1"), lineCommands);
    BitBtn3 = makeButton(QStringLiteral("แก้ไ&ข"), QStringLiteral("BitBtn3"), lineCommands);
    BitBtn2 = makeButton(QStringLiteral("ลบ"), QStringLiteral("BitBtn2"), lineCommands);
    for (QWidget *w : std::initializer_list<QWidget *>{Shape3, BitBtn1, BitBtn3, BitBtn2})
        row->addWidget(w);
    row->addStretch();
    paint(Shape3, Qt::yellow);
    return lineCommands;
}

// --- the pick list

bool LineEntryBoxes::searchByName() const { return searchByChoice->checkedId() == 1; }

void LineEntryBoxes::showSearchCaption()
{
    codeLabel->setText(searchByName() ? QStringLiteral("ชื่อสินค้า ") : QStringLiteral("รหัสสินค้า "));
}

// The ORDER BY is appended, so select must end where one may follow. The select and the column
// names enter the SQL as they stand and must therefore come from the program, not from typed text.
bool LineEntryBoxes::readPickList(const Db &db, const QString &select, const QString &codeColumn, const QString &nameColumn)
{
    try {
        // The query runs before setRows is entered, so a read that throws leaves the earlier rows
        // in the list.
        list_part->setRows(db.rows(select + QStringLiteral(" ORDER BY ") + (searchByName() ? nameColumn : codeColumn)));
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    // An empty table still counts as a successful read; there is just no row to make current.
    if (list_part->rowCount() > 0)
        DBGrid3->setCurrentIndex(list_part->index(0, 0));
    return true;
}

bool LineEntryBoxes::readProductList(const Db &db)
{
    return readPickList(db, QStringLiteral("SELECT pro_no, pro_name FROM product"), QStringLiteral("pro_no"), QStringLiteral("pro_name"));
}

// The two searches differ in reach. By code the whole text must match: "a10" finds "A10" but not
// "A100". By name a beginning is enough: in "Cable", "Case", "Cord" the text "Cas" gives row 1,
// and "Ca" gives row 0, the first hit in the list's order.
int LineEntryBoxes::locateInPickList(const QString &text)
{
    int row = -1;
    if (searchByName()) {
        row = FirstRowStartingWith(list_part, 1, text);
    } else {
        const QModelIndexList hits = list_part->match(list_part->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchFixedString);
        row = hits.isEmpty() ? -1 : hits.first().row();
    }
    if (row >= 0)
        DBGrid3->setCurrentIndex(list_part->index(row, searchByName() ? 1 : 0));
    return row;
}

// The result of locateInPickList can be passed on unchecked: its -1 gives an empty text.
QString LineEntryBoxes::pickCode(int row) const
{
    return row >= 0 && row < list_part->rowCount() ? list_part->index(row, 0).data().toString() : QString();
}

QString LineEntryBoxes::pickShown(int row) const
{
    return row >= 0 && row < list_part->rowCount() ? list_part->index(row, searchByName() ? 1 : 0).data().toString() : QString();
}

// --- the item

bool LineEntryBoxes::readItemRow(const Db &db, const QString &select, const QString &param, const QString &code, QSqlRecord &item)
{
    try {
        QSqlQuery q = db.exec(select, {{param, code}});
        if (!q.next())
            return false;
        // The record is a copy that outlives the query. It is assigned only when a row was found,
        // so on false item still holds what the caller had in it; false without a message means
        // that no row has the code.
        item = q.record();
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    return true;
}

bool LineEntryBoxes::readProductRow(const Db &db, const QString &code, QSqlRecord &product)
{
    return readItemRow(db, QStringLiteral("SELECT * FROM product WHERE pro_no = :code"), QStringLiteral(":code"), code, product);
}

// Only the exact text "0" means untracked, so a blank value is painted blue as well.
// lineChecksPass uses the same test, and the two must agree for the marker to tell the user
// whether stock will be checked.
void LineEntryBoxes::showStockMarker(const QString &cutStock)
{
    paint(Shape4, cutStock != QLatin1String("0") ? QColor(Qt::blue) : QColor(Qt::white));
}

// Edit1 is for display: the stock test compares with the available value handed to lineChecksPass,
// not with this text.
void LineEntryBoxes::showAvailable(double qty)
{
    Edit1->setText(PlainDecimalText(qty));
    Label15->setText(QStringLiteral("คงเหลือ : ") + PlainDecimalText(qty));
}

// A quantity text that is no number counts as 0. A missing price becomes empty text, so it can't
// be mistaken for a price of 0.
QString LineEntryBoxes::levelPrice(const QSqlRecord &item, const PriceThresholds &thresholds, const QString &qtyText)
{
    const std::optional<double> p = PriceLevel(LevelPrices::fromRecord(item), thresholds, qtyText.trimmed().toDouble());
    return p ? editText(*p) : QString();
}

void LineEntryBoxes::applyLevelPrice(const QSqlRecord &item, const PriceThresholds &thresholds, bool applies)
{
    // When the conditions hold, the price box is overwritten even if no level applies: a typed
    // price then gives way to an empty box. Otherwise a typed price stays.
    if (applies && !MaskEdit1->text().isEmpty())
        Edit10->setText(levelPrice(item, thresholds, Edit5->text()));
}

// --- "ตกลง"

bool LineEntryBoxes::lineChecksPass(bool stockTested, const QString &cutStock, double available, bool emptyAvailablePasses,
                                    bool emptyCodePasses)
{
    double qty = 0;
    if (!AmountFromText(Edit5->text(), qty)) {
        ShowNumberRefused();
        Edit5->setFocus();
        return false;
    }
    // With 5 available, a tracked item passes at 5 and is refused at 6. This is an early test on a
    // figure read before; the store may still report NotEnoughStock in lineSaved.
    if (stockTested && cutStock != QLatin1String("0") && qty > available) {
        prompts().info(kNotEnough);
        return false;
    }
    for (QLineEdit *box : {Edit5, Edit1, Edit6, Edit10}) {
        // Only the available box may be skipped, and only when blank; text in it is still checked.
        if (box == Edit1 && emptyAvailablePasses && box->text().trimmed().isEmpty())
            continue;
        if (!IsAmountText(box->text())) {
            box->setFocus();
            return false;
        }
    }
    // An empty code fails without a message, so the window gets just false.
    return emptyCodePasses || !MaskEdit1->text().isEmpty();
}

void LineEntryBoxes::readLineBoxes(DocumentStore::BillLine &line) const
{
    line.proName = Edit8->text();
    line.attrib = DBEdit17->text();
    line.attrib2 = DBEdit18->text();
    line.qty = Edit5->text().trimmed().toDouble();
    line.unit = Edit7->text();
    line.unitPrice = Edit10->text().trimmed().toDouble();
    line.discount = Edit6->text().trimmed().toDouble();
    // Cleared first because the result of TermEndDate is ignored: an end date from an earlier use
    // of line can't remain if the term yields none.
    line.warnDate.clear();
    TermEndDate(ThaiDateText(Clock::today()), DBEdit19->text(), line.warnDate);
}

bool LineEntryBoxes::lineSaved(const std::function<DocumentStore::LineResult()> &save, DocumentStore::LineResult &result)
{
    try {
        result = save();
    } catch (const DbError &e) {
        prompts().info(SaveFailureText(e, kSaveLocked));
        return false;
    }
    // Handled ahead of ShowSaveRefusal, which would show the lock message for a stock shortage.
    if (result.outcome == DocumentStore::Outcome::NotEnoughStock) {
        prompts().info(kNotEnough);
        return false;
    }
    if (result.outcome != DocumentStore::Outcome::Done) {
        ShowSaveRefusal(result.outcome, kSaveLocked);
        return false;
    }
    Panel19->show();
    Timer2->start();
    return true;
}

// Clearing the code box also keeps applyLevelPrice from changing the price until another item is
// entered.
void LineEntryBoxes::hideSavedNotice()
{
    Timer2->stop();
    Panel19->hide();
    MaskEdit1->clear();
}

// --- delete

void LineEntryBoxes::showLineColumns(QSqlQueryModel *lines, std::initializer_list<QTableView *> grids)
{
    static const char *const kTitles[] = {"รหัสสินค้า", "ชื่อสินค้า", "S",          "จำนวน",        "หน่วยนับ",      "ราคา/หน่วย",
                                          "ลด%",       "เป็นเงิน",  "ระยะประกัน", "รายละเอียด 2", "รายละเอียด / SN"};
    // QSqlQueryModel accepts a title only for a column it already has, so the query must be set
    // before this call.
    for (int i = 0; i < 11; ++i)
        lines->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(kTitles[i]));
    for (QTableView *grid : grids) {
        // Index 8 is the ninth column, so the warranty and both details stay in the model for
        // reading while the grids leave them out. The grids must show lines, whose column count
        // bounds the loop.
        for (int column = 8; column < lines->columnCount(); ++column)
            grid->setColumnHidden(column, true);
    }
}

// A grid without a current cell reports row -1, which becomes 0, as does row 5 of 3 lines. With no
// lines the result is 0 too, so test for an empty grid before using it as a row.
int LineEntryBoxes::selectedRow(const QTableView *grid, int rowCount)
{
    const int row = grid->currentIndex().row();
    return row >= 0 && row < rowCount ? row : 0;
}

bool LineEntryBoxes::lineDeleted(int lineCount, const std::function<DocumentStore::LineResult()> &remove,
                                 DocumentStore::LineResult &result)
{
    if (lineCount == 0) {
        prompts().info(QStringLiteral("ไม่มีรายการลบ..."));
        return false;
    }
    if (!prompts().question(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return false;
    try {
        result = remove();
    } catch (const DbError &e) {
        // A thrown error still returns true because remove was started. The outcome is set to
        // Missing so that a caller testing for Done doesn't take the line as deleted; callers must
        // look at result, not just at the return value.
        result.outcome = DocumentStore::Outcome::Missing;
        prompts().info(SaveFailureText(e, kSaveLocked));
        return true;
    }
    if (result.outcome != DocumentStore::Outcome::Done)
        ShowSaveRefusal(result.outcome, kSaveLocked);
    return true;
}
