/*
 * Builds the monthly VAT report for sales and for purchases from one window, whose differences are
 * held in a Side value. The month and year boxes supply the text for monthQuery(); RunTax() reads
 * the list and sums it, and showSums() fills the panel. Nothing is read until SpeedButton2Click()
 * has run once; after that a change in either box reads the month again. The printed copy takes
 * its totals from the panel's texts, so it shows the figures of the last run.
 */
#include "reports/tax_window.h"

#include "common/billing_key.h"
#include "common/kelufunc.h"
#include "common/system_settings.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "reports/product_list_layout.h"
#include "reports/report_totals.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// The box accepts typed text, so a year outside the list can be used too. NoInsert keeps such text
// from being added to the list when Enter is pressed.
QComboBox *monthOrYear(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

}  // namespace

// The Side is copied into m_side because the derived constructors pass a temporary, while the
// queries and the printout need it later.
TaxWindow::TaxWindow(const Side &side, QWidget *parent) : ReportWindow(nullptr, parent), m_side(side)
{
    setWindowTitle(side.caption);
    // The month and the year stand for the period.
    withoutPeriod();
    ComboBox1 = monthOrYear(QStringLiteral("ComboBox1"), this);
    // Pads to two digits, so 3 becomes "03". The query compares this text with two characters of
    // the date, and a plain "3" would match no month.
    for (int m = 1; m <= 12; ++m)
        ComboBox1->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    ComboBox2 = monthOrYear(QStringLiteral("ComboBox2"), this);
    for (int y = 2539; y <= 2555; ++y)
        ComboBox2->addItem(QString::number(y));
    const QString today = ThaiDateText(Clock::today());
    // Adding the first item has made it current, so the index is cleared before the text is set.
    // The order matters, because clearing the index also empties the text. A current year that is
    // not in the list is still shown.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(today.mid(3, 2));
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(today.mid(6, 4));
    auto *monthCaption = new QLabel(side.monthCaption, this);
    auto *yearCaption = new QLabel(QStringLiteral("พ.ศ."), this);
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("ประมวลผล"));
    BitBtn4 = makeButton(QStringLiteral("BitBtn4"), QStringLiteral("รายงาน"));
    BitBtn4->setEnabled(false);
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("เลิก"));

    const QString amount = QStringLiteral("###,###,##0.00");
    makeList({
        {QStringLiteral("inv_date"), side.firstColumn},
        {QStringLiteral("inv_no"), QStringLiteral("เลขที่")},
        {QStringLiteral("cust_name"), QStringLiteral("รายการ")},
        {QStringLiteral("total"), QStringLiteral("มูลค่าสินค้า/บริการ"), true, amount},
        {QStringLiteral("tax"), QStringLiteral("ภาษีมูลค่าเพิ่ม"), true, amount},
    });
    // The lines must be added in the order of the Sum enum, Grand, Total, Tax, because showSums()
    // and the printout address them by those numbers.
    Panel_total = new ReportTotals(this);
    Panel_total->add(QStringLiteral("Label_grand"), QStringLiteral("ยอดรวมทั้งหมด"));
    Panel_total->add(QStringLiteral("Label_total"), QStringLiteral("รวม"));
    Panel_total->add(QStringLiteral("Label_tax"), QString());
    // At least two digits before the point once processed: 00.00, 05.50.
    Panel_total->setMask(QStringLiteral("##,###,#00.00"));

    arrange({monthCaption, ComboBox1, yearCaption, ComboBox2, SpeedButton2, BitBtn4}, SpeedButton1, Panel_total);

    connect(SpeedButton2, &QPushButton::clicked, this, &TaxWindow::SpeedButton2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TaxWindow::BitBtn4Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TaxWindow::SpeedButton1Click);
    // activated covers a pick from the list and editingFinished covers typed text. Both may fire
    // for one change, which only reads the same month again. lineEdit() exists because
    // monthOrYear() makes the boxes editable.
    for (QComboBox *box : {ComboBox1, ComboBox2}) {
        connect(box, &QComboBox::activated, this, &TaxWindow::RunTax);
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, &TaxWindow::RunTax);
    }
}

// The boxes' texts are used as they stand, so a month or year that matches no date simply gives an
// empty list.
ReportQuery TaxWindow::monthQuery() const
{
    const QString year = ComboBox2->currentText();
    const QString month = ComboBox1->currentText();
    // A date of the month has a key of the year and the month and at most
    // two characters more: the range lets the date-key index find them, the
    // two texts decide.
    const QString key = QStringLiteral("(%1)").arg(QLatin1String(kInvDateSortableSql));
    // For year 2545 and month 03 the range runs from "254503" to that text followed by two of the
    // highest code points, so a key such as "25450315" falls inside. SQL's substr counts from 1:
    // characters 4 and 5 of the date are the month and 7 to 10 the year. The table name comes from
    // the Side and goes into the text; the values are bound.
    return {QStringLiteral("SELECT inv_date, inv_no, cust_name, total, tax FROM %1 WHERE %2 BETWEEN :low AND :high"
                           " AND substr(inv_date, 7, 4) = :year AND substr(inv_date, 4, 2) = :month"
                           " AND substr(inv_no, 5, 1) = :kind ORDER BY inv_no")
                .arg(m_side.headers, key),
            {{QStringLiteral(":low"), year + month},
             {QStringLiteral(":high"), year + month + QString::fromUcs4(U"\U0010FFFF\U0010FFFF", 2)},
             {QStringLiteral(":year"), year},
             {QStringLiteral(":month"), month},
             {QStringLiteral(":kind"), m_side.kind}}};
}

// The flag has to be set before RunTax(), which returns at once while it is false.
void TaxWindow::SpeedButton2Click()
{
    BitBtn4->setEnabled(true);
    m_processedOnce = true;
    RunTax();
}

// Also called by the boxes' signals, which do nothing before the first processing. The sums are
// taken from the loaded list, so runList() has to come first.
void TaxWindow::RunTax()
{
    if (!m_processedOnce)
        return;
    runList(monthQuery());
    m_total = listSum(u"total");
    m_tax = listSum(u"tax");
    showSums();
}

// The grand total is added from the two sums at this moment: 1,000.00 and 70.00 show as 1,070.00.
void TaxWindow::showSums()
{
    Panel_total->set(Grand, grandTotal());
    Panel_total->set(Total, m_total);
    Panel_total->set(Tax, m_tax);
}

void TaxWindow::BitBtn4Click()
{
    ProductList::Design d{m_side.reportTitle, QStringLiteral("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)")};
    // The office name and tax number are read afresh for each printout. If that fails, the message
    // is shown and no preview opens.
    try {
        const SystemSettings settings = SystemSettings::read(Database1);
        d.headLines = {{QStringLiteral("ชื่อสถานประกอบการ"), settings.text(QStringLiteral("OF_NAME"))},
                       {QStringLiteral("เลขประจำตัวผู้เสียภาษี"), settings.text(QStringLiteral("OF_TAXID"))}};
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    d.pageNumberInHeader = true;
    const QString mask = QStringLiteral("##,###,##0.00");
    d.columns = {
        {QStringLiteral("inv_date"), QStringLiteral("วัน/เดือน/ปี"), 0, 24},
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), 0, 28},
        {QStringLiteral("cust_name"), QStringLiteral("รายการ"), 0, 83.9},
        {QStringLiteral("total"), QStringLiteral("มูลค่าสินค้า/บริการ"), 0, 32, mask, Qt::AlignRight},
        {QStringLiteral("tax"), QStringLiteral("ภาษีมูลค่าเพิ่ม"), 0, 28, mask, Qt::AlignRight},
    };
    // The columns are entered with position 0 and get their places here from their widths, which
    // add up to 195.9. This must come before totalUnder(), which puts each sum under its column.
    // The sums are the panel's texts and keep its mask, so 5.50 prints as 05.50 in the footer but
    // 5.50 in a row. The grand total also loses any spaces, so that it reads as one number within
    // its sentence.
    ProductList::placeInRow(d.columns);
    // The month's totals, the same on every page.
    d.footerTotals = {
        ProductList::totalUnder(d.columns, QStringLiteral("total"), QStringLiteral("f_total"), Panel_total->text(Total),
                                QStringLiteral("รวม")),
        ProductList::totalUnder(d.columns, QStringLiteral("tax"), QStringLiteral("f_tax"), Panel_total->text(Tax)),
        {QStringLiteral("f_grand"), {},
         QStringLiteral("ยอดรวมทั้งสิ้น : ") + Panel_total->text(Grand).remove(QLatin1Char(' ')) + QStringLiteral(" บาท"), 0,
         80, 0, 0, 2},
    };
    previewList(new ProductList::Layout(d));
}

// The six texts are matched to Side by position: caption, month caption, table, kind, first column
// heading and report title. Swapping the table and the kind would still compile.
TsTax::TsTax(QWidget *parent)
    : TaxWindow({QStringLiteral(" รายงานภาษีขาย"), QStringLiteral("ภาษีขายเดือน"), QStringLiteral("invoice"),
                 QStringLiteral("2"), QStringLiteral("วีนที่"), QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีขาย")},
                parent)
{
    setObjectName(QStringLiteral("sTax"));
}

// Differs from the sales side only in these texts and the object name; the query and the sums are
// the same code.
TbTax::TbTax(QWidget *parent)
    : TaxWindow({QStringLiteral(" รายงานภาษีซื้อ"), QStringLiteral("ภาษีซื้อเดือน"), QStringLiteral("order0"),
                 QStringLiteral("4"), QStringLiteral("วันที่"), QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ")},
                parent)
{
    setObjectName(QStringLiteral("bTax"));
}
