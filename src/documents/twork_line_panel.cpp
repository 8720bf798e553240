#include "documents/twork.h"

#include "common/kelufunc.h"
#include "common/stock_on_hand.h"
#include "documents/tmobile_parts.h"
#include "documents/work_store.h"
#include "platform/clock.h"
#include "common/app_state.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/list_grid.h"
#include "platform/record_table_model.h"
#include "platform/prompts.h"
#include "registers/register_boxes.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

// The line panel: products only, the device line, and the line save.

using namespace MobileParts;

namespace {

const QString kNotEnough = QStringLiteral("จำนวนไม่พอ...");
const QString kUntracked = QStringLiteral("0");

bool salesKind(int kind) { return kind <= 2 || kind >= 7; }

} // namespace

void Twork::buildLinePanel()
{
    Panel8 = new QGroupBox(TabSheet1);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto *g = new QGridLayout(Panel8);
    MaskEdit1 = makeBox(QStringLiteral("MaskEdit1"), Panel8);
    Edit8 = makeBox(QStringLiteral("Edit8"), Panel8);
    Edit1 = makeBox(QStringLiteral("Edit1"), Panel8);
    Edit1->setReadOnly(true);
    Label15 = makeLabel(QStringLiteral("คงเหลือ : "), QStringLiteral("Label15"), Panel8);
    DBEdit17 = makeBox(QStringLiteral("DBEdit17"), Panel8);
    DBEdit18 = makeBox(QStringLiteral("DBEdit18"), Panel8);
    Edit5 = makeBox(QStringLiteral("Edit5"), Panel8);
    Edit7 = makeBox(QStringLiteral("Edit7"), Panel8);
    Edit10 = makeBox(QStringLiteral("Edit10"), Panel8);
    Edit6 = makeBox(QStringLiteral("Edit6"), Panel8);
    DBEdit19 = makeBox(QStringLiteral("DBEdit19"), Panel8);
    Shape4 = new QFrame(Panel8);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setFixedSize(16, 16);
    Shape4->setFrameShape(QFrame::Box);
    stockLabel = makeLabel(QString(), QStringLiteral("stockLabel"), Panel8);
    Button2 = makeButton(QStringLiteral("ตกลง"), QStringLiteral("Button2"), Panel8);
    Button1 = makeButton(QStringLiteral("จบ/ย&กเลิก"), QStringLiteral("Button1"), Panel8);
    Button21 = makeButton(QStringLiteral("ห้องพัก"), QStringLiteral("Button21"), Panel8);

    g->addWidget(makeLabel(QStringLiteral("รหัสสินค้า "), QString(), Panel8), 0, 0);
    g->addWidget(MaskEdit1, 0, 1);
    g->addWidget(Edit8, 0, 2, 1, 3);
    g->addWidget(Label15, 0, 5);
    g->addWidget(Edit1, 0, 6);
    g->addWidget(Shape4, 0, 7);
    g->addWidget(stockLabel, 0, 8);
    g->addWidget(makeLabel(QStringLiteral("หมายเลข / SN"), QString(), Panel8), 1, 0);
    g->addWidget(DBEdit17, 1, 1, 1, 2);
    g->addWidget(makeLabel(QStringLiteral("รายละเอียด 2"), QString(), Panel8), 1, 3);
    g->addWidget(DBEdit18, 1, 4, 1, 2);
    g->addWidget(makeLabel(QStringLiteral("จำนวนขาย"), QString(), Panel8), 2, 0);
    g->addWidget(Edit5, 2, 1);
    g->addWidget(makeLabel(QStringLiteral("หน่วยนับ"), QString(), Panel8), 2, 2);
    g->addWidget(Edit7, 2, 3);
    g->addWidget(makeLabel(QStringLiteral("ราคาขาย"), QString(), Panel8), 2, 4);
    g->addWidget(Edit10, 2, 5);
    g->addWidget(makeLabel(QStringLiteral("ลด %"), QString(), Panel8), 2, 6);
    g->addWidget(Edit6, 2, 7);
    g->addWidget(DBEdit19, 2, 8);
    g->addWidget(Button21, 3, 0);
    g->addWidget(Button2, 3, 1);
    g->addWidget(Button1, 3, 2);
    Button14 = makeButton(QStringLiteral("ดู"), QStringLiteral("Button14"), Panel8);
    g->addWidget(Button14, 3, 3);
    presetPanel = new QGroupBox(Panel8);
    presetPanel->setObjectName(QStringLiteral("presetPanel"));
    auto *pg = new QGridLayout(presetPanel);
    QLineEdit **presets[] = {&Edit24, &Edit25, &Edit27, &Edit28, &Edit29};
    for (int i = 0; i < 5; ++i) {
        *presets[i] = makeBox(QStringLiteral("Edit%1").arg(i < 2 ? 24 + i : 25 + i), presetPanel);
        (*presets[i])->setText(QString::number(100 * (i + 1)));
        (*presets[i])->installEventFilter(this);
        pg->addWidget(makeLabel(i < 4 ? QStringLiteral("ระดับที่ %1 ").arg(i + 1) : QStringLiteral("ระดับที่ 5"), QString(), presetPanel), i, 0);
        pg->addWidget(*presets[i], i, 1);
    }
    Button22 = makeButton(QStringLiteral("กลับ"), QStringLiteral("Button22"), presetPanel);
    pg->addWidget(Button22, 5, 1);
    presetPanel->hide();
    g->addWidget(presetPanel, 0, 9, 4, 1);
    Panel19 = makeLabel(QStringLiteral("บันทึกข้อมูลเสร็จแล้ว..."), QStringLiteral("Panel19"), Panel8);
    Panel19->hide();
    g->addWidget(Panel19, 3, 4, 1, 3);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, &Twork::Timer2Timer);
    connect(Button14, &QPushButton::clicked, this, &Twork::Button14Click);
    connect(Button22, &QPushButton::clicked, this, &Twork::Button22Click);
    productModel = new RecordTableModel({{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
                                         {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}}},
                                        this);
    DBGrid3 = makeListGrid(QStringLiteral("DBGrid3"), productModel, Panel8);
    DBGrid3->installEventFilter(this);
    g->addWidget(DBGrid3, 4, 0, 1, 9);
    Button11 = makeButton(QStringLiteral("Refresh"), QStringLiteral("Button11"), Panel8);
    g->addWidget(Button11, 3, 7);
    productPicture = new QLabel(Panel8);
    productPicture->setObjectName(QStringLiteral("productPicture"));
    productPictureLabel = makeLabel(QString(), QStringLiteral("productPictureLabel"), Panel8);
    g->addWidget(productPicture, 0, 10, 4, 1);
    g->addWidget(productPictureLabel, 4, 10);
    connect(Button11, &QPushButton::clicked, this, &Twork::Button11Click);
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid3CellClick(i.row()); });
    Panel8->hide();
    if (auto *page = qobject_cast<QVBoxLayout *>(TabSheet1->layout()))
        page->addWidget(Panel8);

    connect(Button2, &QPushButton::clicked, this, &Twork::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Twork::Button1Click);
    connect(Button21, &QPushButton::clicked, this, &Twork::Button21Click);
    connect(MaskEdit1, &QLineEdit::returnPressed, this, &Twork::MaskEdit1KeyPress);
    connect(Edit5, &QLineEdit::returnPressed, this, &Twork::Edit5KeyPress);
    Edit5->installEventFilter(this);
    Edit8->installEventFilter(this);
    connect(DBEdit17, &QLineEdit::returnPressed, DBEdit18, [this] { DBEdit18->setFocus(); });
    connect(DBEdit18, &QLineEdit::returnPressed, Edit5, [this] { Edit5->setFocus(); });
}

void Twork::openLinePanel()
{
    Panel8->show();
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
        for (QLineEdit *b : {MaskEdit1, Edit8, DBEdit17, DBEdit18, Edit7, DBEdit19, Edit1})
            b->clear();
        Edit5->setText(QStringLiteral("1"));
        Edit10->setText(QStringLiteral("0"));
        Edit6->setText(QStringLiteral("0"));
        m_onHand = 0;
    } else {
        m_ownCode = m_line.proNo;
        m_qtyBefore = m_line.qty;
        setStoredText(MaskEdit1, m_line.proNo);
        Edit8->setText(m_line.proName);
        setStoredText(DBEdit17, m_line.attrib);
        setStoredText(DBEdit18, m_line.attrib2);
        Edit5->setText(editText(m_line.qty));
        setStoredText(Edit7, m_line.unit);
        Edit10->setText(editText(m_line.unitPrice));
        Edit6->setText(editText(m_line.discount));
        readProduct(m_line.proNo);
        try {
            m_onHand = DocumentStore::AvailableForLine(Database1, 2, m_line.proNo, m_line.cutStock, m_line.autoId,
                                                       WorkStore::lineTable(m_kind));
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
        Edit1->setText(editText(m_onHand));
    }
    showStockMarker(LineMode == kAdd ? QStringLiteral("1") : m_line.cutStock);
    MaskEdit1->setFocus();
    MaskEdit1Enter();
}

void Twork::closeLinePanel()
{
    LineMode = kNormal;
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
    const int row = DBGrid2->currentIndex().row();
    m_line = DocumentStore::BillLine::fromRecord(Table4->record(row >= 0 && row < Table4->rowCount() ? row : 0));
    LineMode = kEdit;
    paint(Shape3, Qt::green);
    openLinePanel();
}

void Twork::MaskEdit1Enter()
{
    if (m_kind <= 4)
        PostingMode = QStringLiteral("1");
    else if (m_kind == 5)
        PostingMode = QStringLiteral("0");
}

bool Twork::readProduct(const QString &code)
{
    try {
        QSqlQuery q = Database1.exec(QStringLiteral("SELECT * FROM product WHERE pro_no = :mmpro_no"),
                                     {{QStringLiteral(":mmpro_no"), code}});
        if (!q.next())
            return false;
        m_product = q.record();
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    return true;
}

void Twork::showStockMarker(const QString &cutStock)
{
    const bool tracked = cutStock != kUntracked;
    paint(Shape4, tracked ? QColor(Qt::blue) : QColor(Qt::white));
    stockLabel->setText(tracked ? QStringLiteral("  ปรับ Stock สินค้า") : QStringLiteral("  ไม่ปรับ Stock สินค้า"));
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
    m_line.qty = LineMode == kAdd ? 1 : (m_line.proNo == m_ownCode ? m_qtyBefore : 0);
    showStockMarker(m_line.cutStock);
    m_onHand = StockOnHand(Database1, m_line.proNo);
    if (LineMode == kEdit && m_kind <= 2 && m_line.proNo == m_ownCode)
        m_onHand += m_qtyBefore;
    Edit1->setText(editText(m_onHand));
    Label15->setText(QStringLiteral("คงเหลือ : ") + editText(m_onHand));
    setStoredText(MaskEdit1, m_line.proNo);
    Edit8->setText(m_line.proName);
    Edit5->setText(editText(m_line.qty));
    setStoredText(Edit7, m_line.unit);
    Edit10->setText(editText(m_line.unitPrice));
    Edit6->setText(QStringLiteral("0"));
    DBEdit19->setText(v("warn_term").toString());
    showProductPicture(m_line.proNo);
}

void Twork::MaskEdit1KeyPress()
{
    if (MaskEdit1->text().isEmpty() || !readProduct(MaskEdit1->text()))
        return;
    takeProduct(false);
    DBEdit17->setFocus();
}

void Twork::showProductPicture(const QString &code)
{
    const QString folder = Files::join(App.AppPath, QStringLiteral("picture"));
    const QString file = code + QStringLiteral(".jpg");
    QPixmap picture;
    // A product code is joined onto the folder only when it names a plain file.
    if (Files::isPlainName(file))
        picture.load(Files::findCaseBlind(folder, file));
    productPictureLabel->clear();
    if (picture.isNull()) {
        productPictureLabel->setText(QStringLiteral("ไม่พบรูป ..."));
        picture.load(Files::findCaseBlind(folder, QStringLiteral("temp.jpg")));
    }
    productPicture->setPixmap(picture);
}

void Twork::Button11Click()
{
    try {
        productModel->setRows(Database1.rows(QStringLiteral("SELECT pro_no, pro_name FROM product ORDER BY pro_no")));
        m_productListRead = true;
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

void Twork::DBGrid3CellClick(int row)
{
    if (row < 0 || row >= productModel->rowCount())
        return;
    if (!readProduct(productModel->row(row).value(u"pro_no").toString()))
        return;
    takeProduct(false);
    DBEdit17->setFocus();
}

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

void Twork::Edit24Click(QLineEdit *preset)
{
    Edit10->setText(preset->text());
    presetPanel->hide();
    Edit10->setFocus();
}

void Twork::Edit5Exit()
{
    if (m_kind <= 2 && !MaskEdit1->text().isEmpty() && !m_deviceLine && !m_product.isEmpty()) {
        const std::optional<double> p =
            PriceLevel(LevelPrices::fromRecord(m_product), m_thresholds, Edit5->text().trimmed().toDouble());
        if (p)
            Edit10->setText(editText(*p));
    }
}

void Twork::Edit8Enter()
{
    for (QLineEdit *b : {Edit1, DBEdit19, Edit10})
        b->clear();
}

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
    for (QLineEdit *box : {Edit5, Edit1, Edit6, Edit10}) {
        if (!box->text().trimmed().isEmpty() && !IsNumberText(box->text())) {
            box->setFocus();
            return;
        }
    }
    if (m_kind <= 2 && m_line.cutStock != kUntracked && Edit5->text().trimmed().toDouble() > m_onHand) {
        prompts().info(kNotEnough);
        return;
    }
    if (MaskEdit1->text().isEmpty())
        return;
    // A refused or failed save keeps the panel with the line typed.
    if (!saveLine())
        return;
    ComputeTotals();
    openLines(m_header.invNo);
    if (LineMode == kAdd) {
        openLinePanel();
    } else {
        paint(Shape3, Qt::yellow);
        closeLinePanel();
    }
}

bool Twork::saveLine()
{
    DocumentStore::BillLine l = m_line;
    l.accessoryNo = m_header.accessoryNo;
    l.proName = Edit8->text();
    l.attrib = DBEdit17->text();
    l.attrib2 = DBEdit18->text();
    l.qty = Edit5->text().trimmed().toDouble();
    l.unit = Edit7->text();
    l.unitPrice = Edit10->text().trimmed().toDouble();
    l.discount = Edit6->text().trimmed().toDouble();
    l.warnDate.clear();
    TermEndDate(ThaiDateText(Clock::today()), DBEdit19->text(), l.warnDate);
    if (LineMode == kAdd) {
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
    try {
        r = WorkStore::saveLine(Database1, m_kind, l, m_typeVat);
    } catch (const DbError &) {
        prompts().info(kSaveLocked);
        return false;
    }
    if (r.outcome == DocumentStore::Outcome::NotEnoughStock) {
        prompts().info(kNotEnough);
        return false;
    }
    if (r.outcome != DocumentStore::Outcome::Done) {
        prompts().info(kSaveLocked);
        return false;
    }
    m_header.setTotals(r.totals);
    Panel19->show();
    Timer2->start();
    return true;
}

void Twork::Timer2Timer()
{
    Timer2->stop();
    Panel19->hide();
}

// The line panel's own keys and focus; true when the event was taken.
bool Twork::lineEvent(QObject *watched, QEvent *event)
{
    if (watched == Edit5 && event->type() == QEvent::FocusOut)
        Edit5Exit();
    else if (watched == Edit8 && event->type() == QEvent::FocusIn)
        Edit8Enter();
    else if (watched == DBGrid3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGrid3CellClick(DBGrid3->currentIndex().row());
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (QLineEdit *preset : {Edit24, Edit25, Edit27, Edit28, Edit29}) {
            if (watched == preset) {
                Edit24Click(preset);
                return false;
            }
        }
    }
    return false;
}
