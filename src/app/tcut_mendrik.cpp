/*
 * Lets the user close a trading period: it lists the stock to be carried, takes a new prefix and
 * runs PeriodClose::close with a progress display. FormCreate fills the grid and keeps the VAT
 * setting, which later decides both the kind digit shown and the number built. A click on the cut
 * button checks the prefix, then that no other connection in the program is open, and only then
 * starts the close. Refusals leave the window ready for another try, while an attempted close ends
 * its work and leaves only the quit button enabled.
 */
#include "app/tcut_mendrik.h"

#include "app/period_close_store.h"
#include "common/kelufunc.h"
#include "common/system_settings.h"
#include "platform/clock.h"
#include "platform/db_maintenance.h"
#include "platform/list_grid.h"
#include "platform/prompts.h"
#include "platform/record_table_model.h"
#include "platform/wait_cursor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

namespace {
// Limits the input box and is checked again before the close. The refusal text spells out the 4
// itself, so both must change together.
constexpr int kPrefixLength = 4;
}

TCut_Mendrik::TCut_Mendrik(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("Cut_Mendrik"));
    setWindowTitle(QStringLiteral("Cut_Mendrik"));

    auto *outer = new QVBoxLayout(this);
    for (const QString &warning : {QStringLiteral("ต้องทำรายงานซื้อ-ขาย และสำรองข้อมูลเก็บไว้ในที่ปลอดภัย   ก่อนที่จะทำการตัดข้อมูล"),
                                   QStringLiteral("เพื่อดูรายงานย้อนหลัง  และหากเกิดข้อผิดพลาดจะได้นำกลับมาใช้ได้"),
                                   QStringLiteral("การตัดข้อมูลต้องทำหลังจบการขาย และต้องทำก่อนวันที่จะเริ่มใช้ข้อมูลใหม่ 1 วัน เท่านั้น")}) {
        auto *label = new QLabel(warning, this);
        label->setStyleSheet(QStringLiteral("color: red"));
        outer->addWidget(label);
    }

    auto *number = new QGridLayout;
    number->addWidget(new QLabel(QStringLiteral("หมวดนำหน้าใหม่"), this), 0, 0, 1, 3);
    prefixBox = new QLineEdit(QStringLiteral("MOUI"), this);
    prefixBox->setObjectName(QStringLiteral("prefixBox"));
    prefixBox->setMaxLength(kPrefixLength);
    kindBox = new QLineEdit(this);
    kindBox->setObjectName(QStringLiteral("kindBox"));
    kindBox->setReadOnly(true);
    // For display only: openingNumber() appends its own "000001", and the two have to stay in
    // step.
    counterBox = new QLineEdit(QStringLiteral("000001"), this);
    counterBox->setObjectName(QStringLiteral("counterBox"));
    counterBox->setReadOnly(true);
    number->addWidget(prefixBox, 1, 0);
    number->addWidget(kindBox, 1, 1);
    number->addWidget(counterBox, 1, 2);
    number->setColumnStretch(3, 1);
    outer->addLayout(number);

    // The field names are the columns that carriedProducts() selects.
    productModel = new RecordTableModel({{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
                                         {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}},
                                         {QStringLiteral("carry"), QStringLiteral("จำนวนคงเหลือ"), {}}},
                                        this);
    productGrid = makeListGrid(QStringLiteral("productGrid"), productModel, this);
    outer->addWidget(productGrid, 1);

    countLabel = new QLabel(QStringLiteral(" จำนวนสินค้าทั้งสิ้น = "), this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    progressLabel = new QLabel(this);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    auto *status = new QHBoxLayout;
    status->addWidget(countLabel);
    status->addStretch();
    status->addWidget(progressLabel);
    outer->addLayout(status);

    auto *buttons = new QHBoxLayout;
    cutButton = new QPushButton(QStringLiteral("ตัดข้อมูล"), this);
    cutButton->setObjectName(QStringLiteral("cutButton"));
    quitButton = new QPushButton(QStringLiteral("เลิก"), this);
    quitButton->setObjectName(QStringLiteral("quitButton"));
    buttons->addStretch();
    buttons->addWidget(cutButton);
    buttons->addWidget(quitButton);
    outer->addLayout(buttons);

    connect(cutButton, &QPushButton::clicked, this, &TCut_Mendrik::cutClick);
    connect(quitButton, &QPushButton::clicked, this, &TCut_Mendrik::quitClick);
}

void TCut_Mendrik::FormCreate()
{
    // The two buttons change places in cutClick() once a close has been attempted.
    cutButton->setEnabled(true);
    quitButton->setEnabled(false);
    try {
        productModel->setRows(PeriodClose::carriedProducts(Database1));
        countLabel->setText(QStringLiteral(" จำนวนสินค้าทั้งสิ้น = ") + QString::number(productModel->rowCount()));
        // Kept for cutClick(), so that the digit shown in kindBox is the one that goes into the
        // number.
        m_haveVat = SystemSettings::read(Database1).text(QStringLiteral("HAVE_VAT"));
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    kindBox->setText(PeriodClose::kindDigit(m_haveVat));
}

QString TCut_Mendrik::prefixRefusal(const QString &prefix, const SystemSettings &settings) const
{
    // The box caps the length but accepts less, so short and empty prefixes are caught here.
    // size() counts UTF-16 units, which means that a Thai vowel sign or tone mark above a letter
    // counts as a character of its own.
    if (prefix.size() != kPrefixLength || ContainsControlCharacters(prefix))
        return QStringLiteral("หมวดนำหน้าใหม่ต้องมี 4 ตัวอักษร กรุณาแก้ไข");
    // Only the prefix of the matching purchase kind is compared: a VAT setting of "1" gives digit
    // 4 and so the setting PREFIX4.
    const int kind = PeriodClose::kindDigit(m_haveVat).toInt();
    if (prefix == settings.text(QStringLiteral("PREFIX%1").arg(kind)))
        return QStringLiteral("หมวดนำหน้าใหม่ซ้ำกับหมวดนำหน้าของใบซื้อสินค้า กรุณาใช้หมวดอื่น");
    return {};
}

void TCut_Mendrik::cutClick()
{
    const QString prefix = prefixBox->text();
    PeriodClose::Request request;
    try {
        // Read anew at each click, so the prefix comparison and the VAT pricing follow the
        // settings as stored now and not as they were when the window opened.
        const SystemSettings settings = SystemSettings::read(Database1);
        if (const QString refusal = prefixRefusal(prefix, settings); !refusal.isEmpty()) {
            prompts().warning(refusal);
            prefixBox->setFocus();
            return;
        }
        // Other workstations cannot be seen from here: the warnings ask the
        // user to close them, and the write lock keeps them waiting meanwhile.
        if (Db::openCount(Database1.fileName()) > 1) {
            prompts().warning(DbMaintenance::inUseText());
            return;
        }
        request.haveVat = m_haveVat;
        request.vatPricing = settings.text(QStringLiteral("TYPE_VAT"));
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    request.number = PeriodClose::openingNumber(prefix, m_haveVat);
    request.today = ThaiDateText(Clock::today());

    // Stays empty when the close throws, which sets a failure apart from the two regular outcomes
    // once the wait cursor is gone.
    std::optional<PeriodClose::Outcome> outcome;
    {
        WaitCursor wait;
        try {
            // The close blocks the event loop, so setText() alone would only schedule painting for
            // later. repaint() draws the number at once and handles no clicks, so a second close
            // cannot start in the middle of the first.
            outcome = PeriodClose::close(Database1, request, [this](int place) {
                progressLabel->setText(QString::number(place));
                progressLabel->repaint();
            });
        } catch (const DbError &) {
        }
    }
    // Done after a failure or an empty product table too: another attempt needs the window to be
    // opened again.
    cutButton->setEnabled(false);
    quitButton->setEnabled(true);
    if (!outcome)
        prompts().error(QStringLiteral("ไม่สามารถทำรายการได้..."));
    else if (*outcome == PeriodClose::Outcome::NoProducts)
        prompts().info(QStringLiteral("ไม่มีข้อมูลสินค้า จึงไม่ได้ตัดข้อมูล"));
    else
        prompts().info(QStringLiteral("ปรับฐานข้อมูลเรียบร้อยแล้วแล้ว ..."));
}

void TCut_Mendrik::quitClick() { closeWindow(); }
