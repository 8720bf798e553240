#include "documents/tmobile.h"

#include "common/kelufunc.h"
#include "documents/tmobile_parts.h"
#include "platform/clock.h"
#include "platform/record_table_model.h"
#include "platform/prompts.h"
#include "platform/scrolled_page.h"
#include "registers/navigator.h"
#include "registers/register_boxes.h"

#include <QKeyEvent>

// The lines of the bill shown: the entry panel, the item picked for a line,
// its price level and stock, and the line save and delete.

using namespace MobileParts;

namespace {

enum LineKind { kRoomLine = 0, kUtilityLine = 1, kGoodsLine = 2 };

} // namespace

int Tmobile::lineKind() const { return qBound(0, lineKindChoice->checkedId(), 2); }

// --- opening and closing the panel

void Tmobile::setLineCommandsEnabled(bool on)
{
    ToolBar1->setEnabled(on);
    lineCommands->setEnabled(on);
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox2, Button22, mainNavigator})
        w->setEnabled(on);
    Button23->setEnabled(on && m_entryMode == QLatin1String("1"));
    deleteBillButton->setEnabled(on && billCount() > 0);
}

void Tmobile::StartLineEntry()
{
    if (LineMode == kAdd) {
        setLineCommandsEnabled(false);
        Panel8->show();
    }
    m_line = DocumentStore::BillLine{};
    m_line.invNo = m_header.invNo;
    m_ownCode.clear();
    m_qtyBefore = 0;
}

void Tmobile::OpenLineEntry(const QString &mode)
{
    Panel8->show();
    scrollIntoView(Panel8);
    setLineCommandsEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Button2, codeLabel, MaskEdit1, Edit1})
        w->setEnabled(true);
    Edit1->setText(QStringLiteral("1"));
    DBGrid3->setEnabled(mode == kAdd);
    DBGrid3->show();
    RadioGroup5->setFocus();
    MaskEdit1->setReadOnly(false);
    if (mode != kAdd)
        return;

    const int kind = lineKind();
    showLinePage(kind);
    m_line.proType = kind;
    // Nothing of the line entered before stays in the boxes.
    for (QLineEdit *b : {MaskEdit1, Edit8, Edit7, DBEdit17, DBEdit19, Edit23, Edit24})
        b->clear();
    if (kind == kRoomLine) {
        setStoredText(MaskEdit1, m_header.accessoryNo);
        Edit8->setText(roomNameLabel->text());
        Edit10->setText(editText(m_header.accessoryPrice));
        Edit5->setText(QStringLiteral("1"));
        Edit7->setText(QStringLiteral("หน่วย"));
        Edit6->setText(QStringLiteral("0"));
        LineAvailableQty = 1;
    } else {
        rebuildPickList();
        for (QLineEdit *b : {Edit5, Edit6, Edit10})
            b->setText(QStringLiteral("0"));
    }
    m_line.timeBeg = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    showStockMarker(m_line.cutStock);
    if (kind == kRoomLine)
        DBEdit17->setFocus();
    else
        MaskEdit1->setFocus();
}

void Tmobile::closeLineEntry()
{
    LineMode = kNormal;
    Panel8->hide();
    setLineCommandsEnabled(true);
    DBGrid2->setFocus();
}

void Tmobile::Button1Click() { closeLineEntry(); }

void Tmobile::showLinePage(int kind)
{
    QWidget *pages[] = {tab_room, tab_pub, tab_etc};
    linePages->setCurrentWidget(pages[qBound(0, kind, 2)]);
}

// The kind group set from a stored line, without the switch's own steps.
void Tmobile::setLineKind(int kind)
{
    const QSignalBlocker quiet(lineKindChoice);
    setChoice(lineKindChoice, qBound(0, kind, 2));
    showLinePage(kind);
}

int Tmobile::selectedLine() const { return selectedRow(DBGrid2, Table4->rowCount()); }

// --- the picker list and the item

void Tmobile::rebuildPickList()
{
    static const char *const kSources[][3] = {
        {"SELECT accessory_no AS pro_no, accessory_name AS pro_name FROM accessory", "accessory_no", "accessory_name"},
        {"SELECT pro_no, pro_name FROM public", "pro_no", "pro_name"},
        {"SELECT pro_no, pro_name FROM product", "pro_no", "pro_name"},
    };
    const char *const *source = kSources[lineKind()];
    readPickList(Database1, QLatin1String(source[0]), QLatin1String(source[1]), QLatin1String(source[2]));
}

bool Tmobile::readItem(const QString &code)
{
    const QString table = lineKind() == kUtilityLine ? QStringLiteral("public") : QStringLiteral("product");
    return readItemRow(Database1, QStringLiteral("SELECT * FROM %1 WHERE pro_no = :no LIMIT 1").arg(table), QStringLiteral(":no"), code,
                       m_item);
}

// The item last read becomes the line's item. A stored line changed to its
// own item keeps its quantity; another item starts at 0 from the list, at 1
// from the code box.
void Tmobile::takeItem(bool fromList)
{
    const auto v = [this](const char *c) { return m_item.value(QLatin1String(c)); };
    m_line.proNo = v("pro_no").toString();
    m_line.proName = v("pro_name").toString();
    m_line.unit = v("pro_unit").toString();
    m_line.cutStock = v("cut_stock").toString();
    m_line.proType = lineKind();
    m_line.unitPrice = v("pro_sprice").toDouble();
    m_line.discount = 0;
    if (LineMode == kEdit)
        m_line.qty = m_line.proNo == m_ownCode ? m_qtyBefore : (fromList ? 0 : 1);
    else
        m_line.qty = 1;
    showStockMarker(m_line.cutStock);
    try {
        LineAvailableQty = DocumentStore::AvailableForLine(Database1, m_line.proType, m_line.proNo, m_line.cutStock,
                                                           LineMode == kEdit ? m_line.autoId : 0);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    showAvailable(LineAvailableQty);
    Edit8->setText(m_line.proName);
    Edit5->setText(editText(m_line.qty));
    setStoredText(Edit7, m_line.unit);
    Edit10->setText(editText(m_line.unitPrice));
    Edit6->setText(QStringLiteral("0"));
    setStoredText(MaskEdit1, searchByName() ? m_line.proName : m_line.proNo);
    setStoredText(DBEdit17, m_line.attrib);
    DBEdit19->setText(v("warn_term").toString());
}

void Tmobile::PickListItem()
{
    const int row = DBGrid3->currentIndex().row();
    if (lineKind() == kRoomLine || row < 0)
        return;
    if (readItem(pickCode(row)))
        takeItem(true);
}

void Tmobile::DBGrid3CellClick() { PickListItem(); }

void Tmobile::DBGrid3KeyPress()
{
    PickListItem();
    DBEdit17->setFocus();
}

void Tmobile::MaskEdit1KeyPress()
{
    const QString text = MaskEdit1->text();
    if (lineKind() == kRoomLine || text.isEmpty())
        return;
    // With no match the list's current row is taken.
    locateInPickList(text);
    const int row = DBGrid3->currentIndex().row();
    if (row < 0)
        return;
    setStoredText(MaskEdit1, pickShown(row));
    if (readItem(pickCode(row)))
        takeItem(false);
    Edit5->setFocus();
}

void Tmobile::MaskEdit1Enter()
{
    m_codeBoxVisited = true;
    Edit1->show();
    Label15->show();
    paint(Shape4, Qt::blue);
}

void Tmobile::RadioGroup1Click()
{
    showSearchCaption();
    rebuildPickList();
    MaskEdit1->setFocus();
}

void Tmobile::Button11Click() { rebuildPickList(); }

// --- price level

QString Tmobile::LevelPrice(const QString &qtyText) const { return levelPrice(m_item, m_thresholds, qtyText); }

void Tmobile::Edit5KeyPress()
{
    Edit5Exit();
    if (m_codeBoxVisited)
        Edit10->setFocus();
    else
        Edit7->setFocus();
}

void Tmobile::Edit5Exit() { applyLevelPrice(m_item, m_thresholds, lineKind() == kGoodsLine && (m_kind == 1 || m_kind == 2)); }

// --- add, change, save, delete

void Tmobile::BitBtn1Click()
{
    if (billCount() == 0 || !m_hasDoc) {
        prompts().info(QStringLiteral("ไม่มีรายการห้องพัก..."));
        return;
    }
    LineMode = kAdd;
    StartLineEntry();
    OpenLineEntry(kAdd);
}

void Tmobile::BitBtn3Click()
{
    if (!MayChangeDocs()) {
        showSupervisorPanel(QPoint(162, 3));
        return;
    }
    if (Table4->rowCount() == 0) {
        prompts().info(QStringLiteral("ไม่มีรายการแก้ไข..."));
        return;
    }
    LineMode = kEdit;
    m_line = DocumentStore::BillLine::fromRecord(Table4->record(selectedLine()));
    m_ownCode = m_line.proNo;
    m_qtyBefore = m_line.qty;
    OpenLineEntry(kEdit);
    setLineKind(m_line.proType);
    if (m_line.proType == kRoomLine) {
        LineAvailableQty = 1;
    } else {
        readItem(m_line.proNo);
        try {
            LineAvailableQty = DocumentStore::AvailableForLine(Database1, m_line.proType, m_line.proNo, m_line.cutStock, m_line.autoId);
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
    }
    showAvailable(LineAvailableQty);
    showStockMarker(m_line.cutStock);
    setStoredText(MaskEdit1, searchByName() && m_line.proType != kRoomLine ? m_line.proName : m_line.proNo);
    Edit8->setText(m_line.proName);
    Edit5->setText(editText(m_line.qty));
    setStoredText(Edit7, m_line.unit);
    Edit10->setText(editText(m_line.unitPrice));
    Edit6->setText(editText(m_line.discount));
    setStoredText(DBEdit17, m_line.attrib);
    const bool meters = m_line.proType == kUtilityLine;
    Edit23->setText(meters ? editText(m_line.countBeg) : QString());
    Edit24->setText(meters ? editText(m_line.countEnd) : QString());
    rebuildPickList();
    const QModelIndexList own = list_part->match(list_part->index(0, 0), Qt::DisplayRole, m_line.proNo, 1, Qt::MatchFixedString);
    if (!own.isEmpty())
        DBGrid3->setCurrentIndex(own.first());
    DBEdit19->setText(m_item.value(QStringLiteral("warn_term")).toString());
    if (m_line.proType == kRoomLine)
        DBEdit17->setFocus();
    else
        MaskEdit1->setFocus();
}

void Tmobile::Button2Click()
{
    if (lineKind() == kUtilityLine) {
        for (QLineEdit *box : {Edit23, Edit24}) {
            if (!IsNumberText(box->text())) {
                box->setFocus();
                return;
            }
        }
    }
    if (!lineChecksPass(true, m_line.cutStock, LineAvailableQty, false))
        return;
    // A refused or failed save keeps the panel open with the line typed.
    if (!SaveLine())
        return;
    ComputeTotals();
    openLines(m_header.invNo);
    closeLineEntry();
}

bool Tmobile::SaveLine()
{
    DocumentStore::BillLine l = m_line;
    const int kind = lineKind();
    l.proType = kind;
    l.accessoryNo = m_header.accessoryNo;
    // Searching by name shows the name in the code box; the line keeps the code.
    l.proNo = searchByName() && kind != kRoomLine ? m_line.proNo : MaskEdit1->text();
    l.proName = Edit8->text();
    l.qty = Edit5->text().trimmed().toDouble();
    l.unit = Edit7->text();
    l.unitPrice = Edit10->text().trimmed().toDouble();
    l.discount = Edit6->text().trimmed().toDouble();
    l.attrib = DBEdit17->text();
    l.countBeg = kind == kUtilityLine ? Edit23->text().trimmed().toDouble() : 0;
    l.countEnd = kind == kUtilityLine ? Edit24->text().trimmed().toDouble() : 0;
    l.warnDate.clear();
    TermEndDate(ThaiDateText(Clock::today()), DBEdit19->text(), l.warnDate);
    if (LineMode == kAdd) {
        l.autoId = 0;
        l.invNo = m_header.invNo;
        l.taxRate = kind == kRoomLine ? m_roomTax : m_item.value(QStringLiteral("tax_rate")).toDouble();
        if (kind == kRoomLine)
            l.cutStock = QStringLiteral("0");
    }
    DocumentStore::LineResult r;
    if (!lineSaved([&] { return DocumentStore::saveLine(Database1, l, m_kind, m_typeVat); }, r))
        return false;
    showSavedTotals(r.totals);
    return true;
}

void Tmobile::showSavedTotals(const DocumentTotals &t)
{
    m_header.setTotals(t);
    showAmounts(t.total, t.discount, t.tax, t.sumTotal);
}

void Tmobile::Timer2Timer() { hideSavedNotice(); }

void Tmobile::BitBtn2Click()
{
    if (!MayChangeDocs()) {
        showSupervisorPanel(QPoint(162, 3));
        return;
    }
    const qint64 autoId = Table4->rowCount() > 0 ? Table4->record(selectedLine()).value(QStringLiteral("auto")).toLongLong() : 0;
    DocumentStore::LineResult r;
    if (!lineDeleted(Table4->rowCount(), [&] { return DocumentStore::deleteLine(Database1, m_header.invNo, autoId, m_kind, m_typeVat); },
                     r))
        return;
    if (r.outcome == DocumentStore::Outcome::Done)
        showSavedTotals(r.totals);
    openLines(m_header.invNo);
    ComputeTotals();
}

// --- keys and focus of the panel

bool Tmobile::lineEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == MaskEdit1) {
        MaskEdit1Enter();
    } else if (event->type() == QEvent::FocusOut && LineMode != kNormal) {
        if (watched == Edit5)
            Edit5Exit();
        else if (watched == Edit23)
            Edit23Exit();
        else if (watched == Edit24)
            Edit24Exit();
    } else if (event->type() == QEvent::KeyPress && watched == DBGrid3) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGrid3KeyPress();
            return true;
        }
    }
    return false;
}
