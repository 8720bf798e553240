#include "registers/tref_part_sql.h"

#include "common/ean13.h"
#include "common/plain_decimal.h"
#include "common/stock_on_hand.h"
#include "platform/barcode/barcode_widget.h"
#include "registers/register_boxes.h"
#include "platform/model_search.h"
#include "platform/prompts.h"
#include "registers/product_labels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QString numberText(const QVariant &v) { return storedNumberText(v, QStringLiteral("0")); }
}

TRef_Part_Sql::TRef_Part_Sql(QWidget *parent) : RegisterWindow(parent)
{
    setObjectName(QStringLiteral("TRef_Part_Sql"));
    setWindowTitle(QStringLiteral(" ทะเบียน สินค้า และบริการ"));

    proNoEdit = makeRegisterBox(page, "proNoEdit", 13);
    proNameEdit = makeRegisterBox(page, "proNameEdit", 40);
    proUnitEdit = makeRegisterBox(page, "proUnitEdit", 10);
    proGroupEdit = makeRegisterBox(page, "proGroupEdit", 5);
    taxRateEdit = makeRegisterBox(page, "taxRateEdit");
    cutStockEdit = makeRegisterBox(page, "cutStockEdit", 1);
    bPriceEdit = makeRegisterBox(page, "bPriceEdit");
    sPriceEdit = makeRegisterBox(page, "sPriceEdit");
    rOrderEdit = makeRegisterBox(page, "rOrderEdit");
    unitEcho = new QLabel(page);
    unitEcho->setObjectName(QStringLiteral("unitEcho"));

    fVatEdit = makeRegisterBox(page, "fVatEdit");
    sp2Edit = makeRegisterBox(page, "sp2Edit");
    sp3Edit = makeRegisterBox(page, "sp3Edit");
    sp4Edit = makeRegisterBox(page, "sp4Edit");
    sp5Edit = makeRegisterBox(page, "sp5Edit");
    warnTermEdit = makeRegisterBox(page, "warnTermEdit");
    for (QLineEdit *hidden : {fVatEdit, sp3Edit, sp4Edit, sp5Edit, warnTermEdit})
        hidden->hide();
    lumpCaption = new QLabel(page);
    lumpCaption->setObjectName(QStringLiteral("lumpCaption"));
    auto *lumpRow = new QHBoxLayout;
    lumpRow->addWidget(lumpCaption);
    lumpRow->addWidget(sp2Edit, 1);

    auto *kind = new QWidget(page);
    auto *kindRow = new QHBoxLayout(kind);
    kindRow->setContentsMargins(0, 0, 0, 0);
    goodsChoice = new QRadioButton(QStringLiteral("สินค้า"), kind);
    goodsChoice->setObjectName(QStringLiteral("goodsChoice"));
    laundryChoice = new QRadioButton(QStringLiteral("ซัก-รีด"), kind);
    laundryChoice->setObjectName(QStringLiteral("laundryChoice"));
    goodsChoice->setChecked(true);
    kindRow->addWidget(goodsChoice);
    kindRow->addWidget(laundryChoice);
    kind->hide();

    addRow(QStringLiteral("รหัสสินค้า"), proNoEdit, QStringLiteral("( ไม่เกิน 13 หลัก )"));
    addRow(QStringLiteral("ชื่อสินค้า"), proNameEdit);
    addRow(QStringLiteral("หน่วยนับ"), proUnitEdit);
    addRow(QStringLiteral("กลุ่มสินค้า"), proGroupEdit);
    addRow(QStringLiteral("อัตราภาษี %"), taxRateEdit);
    addRow(QStringLiteral("การตัด STOCK"), cutStockEdit, QStringLiteral("0 = ไม่ตัด   1 = ตัด"));
    addRow(QStringLiteral("ราคาซื้อ"), bPriceEdit);
    addRow(QStringLiteral("ราคาขาย / บริการ"), sPriceEdit);
    form->addRow(lumpRow);
    auto *reorderRow = new QHBoxLayout;
    reorderRow->addWidget(rOrderEdit, 1);
    reorderRow->addWidget(unitEcho);
    form->addRow(QStringLiteral("จำนวนต่ำสุดที่ต้องสั่งซื้อ"), reorderRow);

    stockLabel = new QLabel(page);
    stockLabel->setObjectName(QStringLiteral("stockLabel"));
    form->addRow(QStringLiteral("จำนวนคงเหลือ"), stockLabel);

    digitChoice = new QGroupBox(QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"), page);
    digitChoice->setObjectName(QStringLiteral("digitChoice"));
    auto *digitRow = new QHBoxLayout(digitChoice);
    digitOff = new QRadioButton(QStringLiteral("ไม่กำหนด"), digitChoice);
    digitOff->setObjectName(QStringLiteral("digitOff"));
    digitOn = new QRadioButton(QStringLiteral("กำหนด"), digitChoice);
    digitOn->setObjectName(QStringLiteral("digitOn"));
    digitOff->setChecked(true);
    digitRow->addWidget(digitOff);
    digitRow->addWidget(digitOn);

    barcodeView = new barcode::BarcodeWidget(page);
    barcodeView->setObjectName(QStringLiteral("barcodeView"));
    barcodeView->setSymbology(barcode::Symbology::Ean13);

    auto *side = new QVBoxLayout;
    side->addWidget(digitChoice);
    side->addWidget(barcodeView);
    side->addWidget(kind);
    for (QWidget *hidden : std::initializer_list<QWidget *>{fVatEdit, sp3Edit, sp4Edit, sp5Edit, warnTermEdit})
        side->addWidget(hidden);
    side->addStretch(1);
    pageRow->addLayout(side);

    setBoxes({proNoEdit, proNameEdit, proUnitEdit, proGroupEdit, taxRateEdit, cutStockEdit, bPriceEdit, sPriceEdit,
              rOrderEdit});
    sp2Edit->installEventFilter(this);

    copyAddButton = makeButton("copyAddButton", QStringLiteral("เพิ่ม Copy ข้อมูล"));
    ean13Button = makeButton("ean13Button", QStringLiteral("พิมพ์บาร์โค๊ด Ean 13"));
    code39Button = makeButton("code39Button", QStringLiteral("พิมพ์บาร์โค๊ด อื่น ๆ"));
    addCommand(copyAddButton);
    addCommand(ean13Button);
    addCommand(code39Button);
    connect(copyAddButton, &QPushButton::clicked, this, &TRef_Part_Sql::copyAddClick);
    connect(ean13Button, &QPushButton::clicked, this, &TRef_Part_Sql::ean13Click);
    connect(code39Button, &QPushButton::clicked, this, &TRef_Part_Sql::code39Click);

    // Save goes through this register's handler; Refresh has no effect here.
    disconnect(saveButton, &QPushButton::clicked, nullptr, nullptr);
    connect(saveButton, &QPushButton::clicked, this, &TRef_Part_Sql::Button8Click);
    disconnect(refreshButton, &QPushButton::clicked, nullptr, nullptr);

    // The search panel of this register: by code first, its own Enter.
    disconnect(searchButton, &QPushButton::clicked, nullptr, nullptr);
    connect(searchButton, &QPushButton::clicked, this, &TRef_Part_Sql::productSearchClick);
    disconnect(searchText, &QLineEdit::returnPressed, nullptr, nullptr);
    connect(searchText, &QLineEdit::returnPressed, this, &TRef_Part_Sql::productSearchEnter);
    disconnect(searchBack, &QPushButton::clicked, nullptr, nullptr);
    connect(searchBack, &QPushButton::clicked, this, &TRef_Part_Sql::productSearchConfirm);
    searchBy->setTitle(QStringLiteral("ค้นหาโดย"));
    searchBack->setText(QStringLiteral("ตกลง"));
    searchText->setMaxLength(40);
    connect(searchByCode, &QRadioButton::toggled, this,
            [this] { searchLabel->setText(QStringLiteral("พิมพ์รายการที่ค้นหา")); });

    connect(proUnitEdit, &QLineEdit::textChanged, unitEcho, &QLabel::setText);
}

void TRef_Part_Sql::FormActivate()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(20, 5);
    RegisterWindow::FormActivate();
    digitOff->setChecked(true);
    stack->setCurrentWidget(page);
    QVariant lump;
    try {
        lump = Database1.scalar(QStringLiteral("select SCALE2 from scale order by AUTO"));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    lumpCaption->setText(QStringLiteral("เหมา ") + numberText(lump) + QStringLiteral(" ชิ้น"));
}

double TRef_Part_Sql::StockMovement(const QString &proNo) const
{
    return ::StockMovement(Database1, proNo);
}

void TRef_Part_Sql::applyGroup(const QString &group)
{
    const bool laundry = group == QLatin1String("9");
    laundryChoice->setChecked(laundry);
    goodsChoice->setChecked(!laundry);
    lumpCaption->setVisible(laundry);
    sp2Edit->setVisible(laundry);
}

void TRef_Part_Sql::showRecord(const QSqlRecord &r)
{
    const auto text = [&r](const char *column) { return r.value(QLatin1String(column)).toString(); };
    const auto number = [&r](const char *column) { return numberText(r.value(QLatin1String(column))); };
    setStoredText(proNoEdit, text("pro_no"));
    setStoredText(proNameEdit, text("pro_name"));
    setStoredText(proUnitEdit, text("pro_unit"));
    setStoredText(proGroupEdit, text("pro_group"));
    setStoredText(taxRateEdit, number("tax_rate"));
    setStoredText(cutStockEdit, text("cut_stock"));
    setStoredText(fVatEdit, text("F_VAT"));
    setStoredText(bPriceEdit, number("pro_bprice"));
    setStoredText(sPriceEdit, number("pro_sprice"));
    setStoredText(sp2Edit, number("pro_sp2"));
    setStoredText(sp3Edit, number("pro_sp3"));
    setStoredText(sp4Edit, number("pro_sp4"));
    setStoredText(sp5Edit, number("pro_sp5"));
    setStoredText(rOrderEdit, number("pro_rorder"));
    setStoredText(warnTermEdit, text("warn_term"));
    applyGroup(proGroupEdit->text());
    barcodeView->setValue(proNoEdit->text());

    if (r.isEmpty()) {
        stockLabel->clear();
        return;
    }
    try {
        const double onHand = StockOnHand(Database1, proNoEdit->text(), r.value(QStringLiteral("pro_total")).toDouble(),
                                          cutStockEdit->text());
        stockLabel->setText(PlainDecimalText(onHand));
    } catch (const DbError &e) {
        stockLabel->clear();
        prompts().error(e.message());
    }
}

void TRef_Part_Sql::clearForAdd()
{
    const QSqlRecord r = currentRecord();
    if (m_copying && !r.isEmpty()) {
        // The boxes still show the current product; only the stock figure
        // belongs to the stored row alone.
        stockLabel->clear();
        return;
    }
    for (QLineEdit *e : {proNoEdit, proNameEdit, proUnitEdit, proGroupEdit})
        setStoredText(e, QString());
    taxRateEdit->setText(QStringLiteral("7"));
    for (QLineEdit *e : {bPriceEdit, sPriceEdit, sp2Edit, sp3Edit, sp4Edit, sp5Edit, rOrderEdit})
        e->setText(QStringLiteral("0"));
    applyGroup(QString());
    stockLabel->clear();
}

void TRef_Part_Sql::copyAddClick()
{
    if (isEditState())
        return;
    // A copy of the product on display: the current row is shown again so
    // the copy starts from its stored values, not from anything left over.
    showCurrent();
    m_copying = true;
    addClick();
    m_copying = false;
}

void TRef_Part_Sql::updateCommands(bool editState)
{
    for (QPushButton *b : {copyAddButton, ean13Button, code39Button})
        b->setEnabled(!editState);
    digitChoice->setVisible(editState);
    sp2Edit->setReadOnly(!editState);
}

void TRef_Part_Sql::completeCode()
{
    // Only a code being typed: the code box of the row on display is what
    // the label sheets print.
    if (isEditState() && digitOn->isChecked())
        proNoEdit->setText(Ean13Completed(proNoEdit->text()));
}

bool TRef_Part_Sql::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == proNoEdit) {
                completeCode();
                barcodeView->setValue(proNoEdit->text());
                // The duplicate check of an add runs here at once; a taken
                // code keeps the focus in the box.
                if (RegisterMode == QLatin1String("add")) {
                    codeBoxLeft();
                    if (!saveButton->isEnabled())
                        return true;
                }
                proNameEdit->setFocus();
                return true;
            }
            if (watched == proGroupEdit) {
                applyGroup(proGroupEdit->text());
                taxRateEdit->setFocus();
                return true;
            }
            if (watched == sPriceEdit) {
                if (RegisterMode == QLatin1String("add") && !sPriceEdit->text().isEmpty()) {
                    for (QLineEdit *e : {sp2Edit, sp3Edit, sp4Edit, sp5Edit})
                        e->setText(sPriceEdit->text());
                }
                if (laundryChoice->isChecked())
                    saveButton->setFocus();
                else
                    rOrderEdit->setFocus();
                return true;
            }
            if (watched == sp2Edit) {
                rOrderEdit->setFocus();
                return true;
            }
        }
    }
    // A code left by a click is completed too before it is checked.
    if (event->type() == QEvent::FocusOut && watched == proNoEdit && RegisterMode == QLatin1String("add"))
        completeCode();
    return RegisterWindow::eventFilter(watched, event);
}

bool TRef_Part_Sql::checkBoxes()
{
    const QString tax = taxRateEdit->text();
    if (tax != QLatin1String("0") && tax != QLatin1String("7")) {
        prompts().warning(QStringLiteral("อัตราภาษี = 0 หรือ 7 เท่านั้น ..."));
        taxRateEdit->setFocus();
        return false;
    }
    completeCode();
    const QString flag = cutStockEdit->text();
    if (proNoEdit->text().isEmpty() || (flag != QLatin1String("0") && flag != QLatin1String("1"))) {
        prompts().warning(QStringLiteral("ข้อมูล STOCK ไม่ครบ หรือไม่ถูกต้อง ...."));
        proNoEdit->setFocus();
        return false;
    }
    return true;
}

bool TRef_Part_Sql::values(RegisterValues &v)
{
    double tax = 0, bPrice = 0, sPrice = 0, rOrder = 0;
    if (!numberOf(taxRateEdit->text(), tax) || !numberOf(bPriceEdit->text(), bPrice)
        || !numberOf(sPriceEdit->text(), sPrice) || !numberOf(rOrderEdit->text(), rOrder))
        return false;

    // Price levels 2 to 5. A new product takes its sale price at every
    // level. A changed product keeps levels set apart from the sale price
    // (imported ones) and moves those that equalled the old sale price. A
    // laundry product's level 2 is its lump price, typed in its own box.
    std::array<double, 4> levels{};
    const bool adding = RegisterMode == QLatin1String("add");
    const QSqlRecord old = currentRecord();
    const double oldSale = old.value(QStringLiteral("pro_sprice")).toDouble();
    for (int i = 0; i < 4; ++i) {
        if (adding) {
            levels[i] = sPrice;
        } else {
            const QVariant stored = old.value(QStringLiteral("pro_sp%1").arg(i + 2));
            levels[i] = stored.isNull() || stored.toDouble() == oldSale ? sPrice : stored.toDouble();
        }
    }
    // Only a lump box the user could see counts: a group typed as "9"
    // without Enter leaves it hidden, holding nothing the user typed.
    if (proGroupEdit->text() == QLatin1String("9") && !sp2Edit->isHidden() && !numberOf(sp2Edit->text(), levels[0]))
        return false;

    v = {{QStringLiteral("pro_no"), proNoEdit->text()},
         {QStringLiteral("pro_name"), proNameEdit->text()},
         {QStringLiteral("pro_unit"), proUnitEdit->text()},
         {QStringLiteral("pro_group"), proGroupEdit->text()},
         {QStringLiteral("tax_rate"), tax},
         {QStringLiteral("cut_stock"), cutStockEdit->text()},
         {QStringLiteral("pro_bprice"), bPrice},
         {QStringLiteral("pro_sprice"), sPrice},
         {QStringLiteral("pro_sp2"), levels[0]},
         {QStringLiteral("pro_sp3"), levels[1]},
         {QStringLiteral("pro_sp4"), levels[2]},
         {QStringLiteral("pro_sp5"), levels[3]},
         {QStringLiteral("pro_rorder"), rOrder},
         {QStringLiteral("warn_term"), warnTermEdit->text()}};
    return true;
}

bool TRef_Part_Sql::insertValues(RegisterValues &v) { return values(v); }

bool TRef_Part_Sql::updateValues(RegisterValues &v) { return values(v); }

void TRef_Part_Sql::Button8Click()
{
    saveClick();
}

void TRef_Part_Sql::productSearchClick()
{
    if (isEditState())
        return;
    searchClick();
    searchByCode->setChecked(true);   // re-reads the grid in code order
    searchLabel->setText(QStringLiteral("พิมพ์รายการที่ค้นหา"));
    searchText->clear();
    searchText->setFocus();
}

void TRef_Part_Sql::productSearchEnter()
{
    const bool byCode = searchByCode->isChecked();
    if (QAbstractItemModel *grid = searchGrid->model()) {
        const int column = byCode ? 0 : 1;
        const int row = FirstRowStartingWith(grid, column, searchText->text());
        if (row >= 0) {
            searchText->setText(grid->index(row, column).data().toString());
            searchGrid->selectRow(row);
        }
    }
    searchBack->setFocus();
}

void TRef_Part_Sql::productSearchConfirm()
{
    const bool byCode = searchByCode->isChecked();
    const int found = findRow(byCode ? codeColumn() : nameColumn(), searchText->text(), true);
    if (found >= 0)
        setCurrentRow(found);
    stack->setCurrentWidget(page);
}

void TRef_Part_Sql::printSheet(bool ean13)
{
    if (isEditState() || currentRow() < 0)
        return;
    const int remembered = currentRow();
    double price = 0;
    numberOf(sPriceEdit->text(), price);
    report::Layout *sheet = nullptr;
    if (ean13)
        sheet = new Tpbarcode13(proNoEdit->text(), proNameEdit->text(), price, QCoreApplication::instance());
    else
        sheet = new Tpbarcode128(proNoEdit->text(), proNameEdit->text(), price, QCoreApplication::instance());
    sheet->preview();
    setCurrentRow(remembered);
}

void TRef_Part_Sql::ean13Click()
{
    if (!IsEan13Code(proNoEdit->text())) {
        prompts().warning(QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น"));
        return;
    }
    printSheet(true);
}

void TRef_Part_Sql::code39Click()
{
    printSheet(false);
}
