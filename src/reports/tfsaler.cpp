#include "reports/tfsaler.h"

#include "common/billing_key.h"
#include "common/choice_group.h"
#include "platform/db.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "reports/product_list_layout.h"
#include "reports/report_totals.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

const QString kFirstAll = QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้.");

}  // namespace

TfSaleR::TfSaleR(QWidget *parent) : ReportWindow(nullptr, parent)
{
    setObjectName(QStringLiteral("fSaleR"));
    setWindowTitle(QStringLiteral("ผลงานพนักงานขาย"));
    Label_from->setText(QStringLiteral("วันที่บริการตั้งแต่"));
    Label_to->setText(QStringLiteral("ถึงวันที่"));
    periodOfThisMonth();
    followMonthEnd();
    // Here a click on the start date moves the end date as well.
    connect(Picker1, &ThaiDateEdit::clicked, this, &ReportWindow::endAtMonthEnd);
    RadioGroup2 = new ChoiceGroup(QStringLiteral(" เลือกตาม"),
                                  {QStringLiteral("ว.ด.ป.ที่บริการ"), QStringLiteral("ว.ด.ป.ที่ครบชำระ")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup1 = new ChoiceGroup(QStringLiteral(" แสดง "), {QStringLiteral("0. ทั้งหมด"), QStringLiteral("1. เฉพาะราย")}, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    GroupBox1 = new QGroupBox(QStringLiteral(" ชื่อพนักงานต้องการให้แสดง "), this);
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    (new QVBoxLayout(GroupBox1))->addWidget(ComboBox1);
    SpeedButton3 = makeButton(QStringLiteral("SpeedButton3"), QStringLiteral("&ประมวลผล"));
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), QStringLiteral("&รายงาน"));
    SpeedButton1 = makeButton(QStringLiteral("SpeedButton1"), QStringLiteral("เ&ลิก"));

    const QString amount = QStringLiteral("##,###,##0.00");
    makeList({
        {QStringLiteral("INV_NO"), QStringLiteral("เลขใบสำคัญ")},
        {QStringLiteral("INV_DATE"), QStringLiteral("วันที่บริการ")},
        {QStringLiteral("DUE_DATE"), QStringLiteral("วันครบชำระ")},
        {QStringLiteral("SALE_NAME"), QStringLiteral(" ชื่อพนักงานขาย")},
        {QStringLiteral("TOTAL"), QStringLiteral("จำนวนเงิน"), true, amount},
        {QStringLiteral("SALE_COM"), QStringLiteral("อัตราคอมฯ")},
        {QStringLiteral("value_com"), QStringLiteral("เงินค่าคอมฯ"), true, amount},
        {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า")},
        {QStringLiteral("SALE_NO"), QStringLiteral("รหัสพนักงานขาย")},
    });
    // A bill without its salesperson in the register has no rate.
    Query1->addCalculated(QStringLiteral("value_com"), {QStringLiteral("TOTAL"), QStringLiteral("SALE_COM")},
                          [](const double *in) { return Money::fromDouble(in[0] * in[1] / 100).toDouble(); });
    Panel_total = new ReportTotals(this);
    Panel_total->add(QStringLiteral("Label_sales"), QStringLiteral("รวมเงินที่ขายสินค้า"));
    Panel_total->add(QStringLiteral("Label_com"), QStringLiteral("รวมเงินค่าคอมมิสชั่น"));

    arrange({periodGrid(), RadioGroup2, RadioGroup1, GroupBox1, SpeedButton3, SpeedButton2}, SpeedButton1, Panel_total);

    connect(SpeedButton3, &QPushButton::clicked, this, &TfSaleR::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfSaleR::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TfSaleR::SpeedButton1Click);
    connect(RadioGroup2, &ChoiceGroup::chosen, this, &TfSaleR::basisChosen);
    connect(RadioGroup1, &ChoiceGroup::chosen, this, &TfSaleR::scopeChosen);
    connect(ComboBox1, &QComboBox::activated, this, &TfSaleR::RunCommission);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &index) {
        const QString no = Query1->value(index.row(), u"INV_NO").toString();
        if (!no.isEmpty())
            prompts().info(QStringLiteral("หมายเลขใบสำคัญ = ") + no);
    });
}

void TfSaleR::firstActivation()
{
    RadioGroup1->setIndex(0);
    RadioGroup2->setIndex(ByServiceDate);
    Label_from->setText(basisCaption());
    GroupBox1->hide();
    showTotals();
}

QString TfSaleR::basisCaption() const
{
    return RadioGroup2->index() == ByDueDate ? QStringLiteral("วันที่ครบชำระตั้งแต่") : QStringLiteral("วันที่บริการตั้งแต่");
}

QString TfSaleR::dateKey() const
{
    return QLatin1String(RadioGroup2->index() == ByDueDate ? kDueDateSortableSql : kInvDateSortableSql);
}

ReportQuery TfSaleR::billsQuery(bool oneEmployee) const
{
    ReportQuery q{QStringLiteral("SELECT h.*, s.SALE_COM FROM invoice h LEFT JOIN sale s ON s.SALE_NO = h.sale_no"
                                 " WHERE (%1) BETWEEN :from AND :to")
                      .arg(dateKey()),
                  periodParams()};
    if (oneEmployee) {
        q.sql += QStringLiteral(" AND h.sale_name = :name");
        q.params.insert(QStringLiteral(":name"), ComboBox1->currentText());
    }
    q.sql += QStringLiteral(" ORDER BY h.inv_no");
    return q;
}

void TfSaleR::SpeedButton3Click()
{
    m_unprocessed = false;
    RadioGroup1->setIndex(0);
    GroupBox1->hide();
    RunCommission();
}

void TfSaleR::basisChosen()
{
    RadioGroup1->setIndex(0);
    GroupBox1->hide();
    Label_from->setText(basisCaption());
    RunCommission();
}

void TfSaleR::scopeChosen(int i)
{
    if (i == 1 && m_found) {
        GroupBox1->show();
    } else {
        GroupBox1->hide();
        if (i == 1) {
            ComboBox1->clear();
            prompts().info(kFirstAll);
            RadioGroup1->setIndex(0);
        } else {
            ComboBox1->clear();
        }
    }
    RunCommission();
}

void TfSaleR::RunCommission()
{
    if (m_unprocessed) {
        showTotals();
        return;
    }
    const bool one = RadioGroup1->index() == 1;
    if (!runList(billsQuery(one))) {
        m_sales = m_commission = Money();
        showTotals();
        return;
    }
    if (!one) {
        m_found = Query1->rowCount() > 0;
        try {
            const DbRows names = Database1.rows(
                QStringLiteral("SELECT DISTINCT h.sale_name FROM invoice h WHERE (%1) BETWEEN :from AND :to"
                               " AND h.sale_name <> '' ORDER BY h.sale_name")
                    .arg(dateKey()),
                periodParams());
            ComboBox1->clear();
            for (qsizetype r = 0; r < names.size(); ++r)
                ComboBox1->addItem(names.value(r, 0).toString());
            ComboBox1->setCurrentIndex(names.isEmpty() ? -1 : 0);
        } catch (const DbError &e) {
            prompts().error(e.message());
        }
    }
    m_sales = listSum(u"TOTAL");
    m_commission = listSum(u"value_com");
    showTotals();
}

void TfSaleR::showTotals()
{
    Panel_total->set(Sales, m_sales);
    Panel_total->set(Commission, m_commission);
}

void TfSaleR::SpeedButton2Click()
{
    ProductList::Design d{QStringLiteral("ผลงานพนักงานขาย"),
                          (RadioGroup2->index() == ByDueDate ? QStringLiteral("วันที่ครบชำระ ตั้งแต่วันที่ ")
                                                              : QStringLiteral("วันที่บริการ ตั้งแต่วันที่ "))
                              + Picker1->thaiText() + QStringLiteral(" ถึงวันที่  ") + Picker2->thaiText()};
    d.pageNumberInHeader = true;
    const QString mask = QStringLiteral("##,###,##0.00");
    d.columns = {
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), 0, 26},
        {QStringLiteral("sale_name"), QStringLiteral("ชื่อพนักงานขาย"), 0, 45},
        {QStringLiteral("total"), QStringLiteral("จำนวนเงิน"), 0, 28, mask, Qt::AlignRight},
        {QStringLiteral("sale_com"), QStringLiteral("อัตราคอมฯ"), 0, 20, mask, Qt::AlignRight},
        {QStringLiteral("value_com"), QStringLiteral("เงินค่าคอมฯ"), 0, 26, mask, Qt::AlignRight},
        {QStringLiteral("note"), QStringLiteral("หมายเหตุ"), 0, 50.9, {}, Qt::AlignLeft,
         QStringLiteral("____________________________________")},
    };
    ProductList::placeInRow(d.columns);
    d.footerTotals = {
        {QStringLiteral("f_sales"), QStringLiteral("รวมเงินที่ขายสินค้า"), m_sales.grouped(), 60, 40, 0, 60, 2},
        {QStringLiteral("f_commission"), QStringLiteral("รวมเงินค่าคอมมิสชั่น"), m_commission.grouped(), 60, 40, 0, 60, 8},
    };
    previewList(new ProductList::Layout(d));
}
