/*
 * Gives the sales lists their shared screen, query, totals and print design, and leaves the filter
 * itself to derived classes. A derived constructor first gets its widgets made here and then calls
 * build(), which needs the derived gridColumns(). After that the radio choice decides whether the
 * search boxes show, and RunReport() joins the period's condition with the derived condition(),
 * fills the list and sums it. The sums pass through the App.RepSum fields, from which showTotals()
 * fills the panel. A click on a row goes the other way, back into the search boxes through
 * takeFromRow().
 */
#include "reports/sales_filter_window.h"

#include "platform/thai_date_edit.h"
#include "reports/report_totals.h"

#include <QGridLayout>
#include <QHBoxLayout>

// Makes and connects the widgets but places none of them; build() does that later. gridColumns()
// is virtual, and a call from this constructor would reach this class's version even where a
// derived class has its own.
SalesFilterWindow::SalesFilterWindow(QString AppState::*handOverValue, const Filter &filter, QWidget *parent)
    : PeriodWindow(handOverValue, parent), m_filter(filter)
{
    makeControls({{QStringLiteral("Label_total"), QStringLiteral("รวม")},
                  {QStringLiteral("Label_discount"), QStringLiteral("ส่วนลด")},
                  {QStringLiteral("Label_after"), QStringLiteral("หลังหักส่วนลด")},
                  {QStringLiteral("Label_vat"), QStringLiteral("ภาษี")},
                  {QStringLiteral("Label_net"), QStringLiteral("รวมสุทธิ")}},
                 filter.layout2);
    // Discount and AfterDiscount are positions in the caption list above, so the Amount enum and
    // that list must keep the same order. RunReport() leaves both of these sums at 0.
    Panel_total->setShown(Discount, false);
    Panel_total->setShown(AfterDiscount, false);
    RadioGroup1 = new ChoiceGroup(QStringLiteral("  โดย  "), filter.items, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    Label1 = new QLabel(filter.boxCaption, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // An empty second caption leaves Label2 and Edit2 null, which is why the code below tests the
    // pointers before it connects, places, shows or clears them.
    if (!filter.secondBoxCaption.isEmpty()) {
        Label2 = new QLabel(filter.secondBoxCaption, this);
        Label2->setObjectName(QStringLiteral("Label2"));
        Edit2 = new QLineEdit(this);
        Edit2->setObjectName(QStringLiteral("Edit2"));
    }
    connect(RadioGroup1, &ChoiceGroup::chosen, this, &SalesFilterWindow::RadioGroup1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &SalesFilterWindow::Edit1KeyPress);
    if (Edit2)
        connect(Edit2, &QLineEdit::returnPressed, this, &SalesFilterWindow::Edit1KeyPress);
    connect(Picker1, &ThaiDateEdit::calendarClosed, this, &SalesFilterWindow::Picker1CloseUp);
    connect(Picker2, &ThaiDateEdit::calendarClosed, this, &SalesFilterWindow::Picker2CloseUp);
}

// Has to run from the derived constructor, where the derived gridColumns() is already in force.
// The click is connected after layOut(), since the list is made during this step and not in the
// base constructor.
void SalesFilterWindow::build()
{
    auto *own = new QHBoxLayout;
    own->addWidget(RadioGroup1);
    auto *boxes = new QGridLayout;
    boxes->addWidget(Label1, 0, 0);
    boxes->addWidget(Edit1, 1, 0);
    if (Edit2) {
        boxes->addWidget(Label2, 0, 1);
        boxes->addWidget(Edit2, 1, 1);
    }
    own->addLayout(boxes);
    layOut(gridColumns(), own, nullptr, nullptr);
    connect(DBGrid1, &QTableView::clicked, this, &SalesFilterWindow::DBGrid1CellClick);
}

// Starts on the last item, "all", so the window opens without search boxes. RadioGroup1Click() is
// called directly, so the boxes are set right whether or not setIndex() announces the change.
void SalesFilterWindow::firstActivation()
{
    placeAt(10, 5);
    setWindowTitle(m_filter.title);
    RadioGroup1->setIndex(RadioGroup1->count() - 1);
    RadioGroup1Click();
    resetButtons();
}

QList<ReportListColumn> SalesFilterWindow::gridColumns() const
{
    // One mask for the four money columns: a 0 forces a digit and a # does not, so 0 shows as 0.00
    // and 1234.5 as 1,234.50.
    const QString amount = QStringLiteral("###,###,##0.00");
    return {
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ")},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่")},
        {QStringLiteral("inv_time"), QStringLiteral("เวลา")},
        {QStringLiteral("cust_no"), QStringLiteral("ลูกค้า"), false},
        {QStringLiteral("sale_no"), QStringLiteral("พนักงาน")},
        {QStringLiteral("pro_name"), QStringLiteral("รายการสินค้า")},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวน")},
        {QStringLiteral("pro_unit"), QStringLiteral("หน่วยนับ"), false},
        {QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), true, amount},
        {QStringLiteral("discount"), QStringLiteral("ลด%")},
        {QStringLiteral("total_price"), QStringLiteral("รวม"), true, amount},
        {QStringLiteral("total_rate_vat"), QStringLiteral("ภาษี"), true, amount},
        {QStringLiteral("total_vat"), QStringLiteral("รวมสุทธิ"), true, amount, {}, Qt::white, Qt::gray},
    };
}

// Runs no query; the list keeps its rows until Enter is pressed or a calendar closes. With four
// items, indexes 0 to 2 show the boxes and index 3 hides them.
void SalesFilterWindow::RadioGroup1Click()
{
    const bool shown = needsBoxes();
    // The casts give the braced list a single element type; a mix of QLabel and QLineEdit pointers
    // would not compile.
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Edit1),
                       static_cast<QWidget *>(Label2), static_cast<QWidget *>(Edit2)}) {
        if (w)
            w->setVisible(shown);
    }
    if (!shown)
        return;
    // Reached only when the boxes are shown, so choosing "all" keeps the old text in the hidden
    // boxes. A condition() for the last item must therefore not rely on them being empty.
    Edit1->clear();
    if (Edit2)
        Edit2->clear();
    Edit1->setFocus();
}

void SalesFilterWindow::RunReport()
{
    // Nothing of the last run stays beside a new list, a failed one
    // included: the list is read anew or left empty.
    App.RepSumTotal = App.RepSumDiscount = App.RepSumAfterDiscount = App.RepSumVat = App.RepSumSpare = App.RepSumNet = 0;
    showTotals();

    // condition() adds its own values to this map while the SQL text is being built, so the map
    // must exist before the statement and go to runList() after it.
    QVariantMap params = periodParams();
    // The three texts are put in by one arg() call, so a percent sign inside a condition is not
    // taken for another place marker. %1 and %2 touch, so the texts themselves must keep their
    // words apart. The inner join lists one row for each line of a document, and a document with
    // no lines does not appear.
    const QString sql =
        QStringLiteral("SELECT h.inv_no, h.inv_date, h.inv_time, h.cust_no, h.cust_disc, h.sale_no, h.sale_name, %3"
                       " FROM invoice h JOIN invoice1 l ON l.inv_no = h.inv_no WHERE %1%2"
                       " ORDER BY h.inv_no, l.auto")
            .arg(periodCondition(), condition(RadioGroup1->index(), params), QLatin1String(kLineColumns));
    // On failure the zeros shown above stay in the App fields and on the panel.
    if (!runList(sql, params))
        return;
    // Each value becomes Money before it is added, so the sum is kept in Money and not in double.
    // Two rows with total_vat 107 and 214 and total_rate_vat 7 and 14 give a total of 321 and a
    // VAT of 21.
    Money total, vat;
    // The positions are looked up once, before the loop, because they are the same for every row.
    const int net = Query1->fieldIndex(u"total_vat"), tax = Query1->fieldIndex(u"total_rate_vat");
    for (int r = 0; r < Query1->rowCount(); ++r) {
        total += Money::fromDouble(Query1->fieldValue(r, net).toDouble());
        vat += Money::fromDouble(Query1->fieldValue(r, tax).toDouble());
    }
    App.RepSumTotal = total.toDouble();
    App.RepSumVat = vat.toDouble();
    // The total is summed from total_vat, the column headed as the net amount, so the net figure
    // is the same number and VAT must not be added again.
    App.RepSumNet = App.RepSumTotal;
    showTotals();
}

// Reads only the App fields, so a caller has to set them first. RunReport() calls it twice: with
// zeros before the query and with the sums after it.
void SalesFilterWindow::showTotals()
{
    Panel_total->set(Total, Money::fromDouble(App.RepSumTotal));
    Panel_total->set(Discount, Money::fromDouble(App.RepSumDiscount));
    Panel_total->set(AfterDiscount, Money::fromDouble(App.RepSumAfterDiscount));
    Panel_total->set(Vat, Money::fromDouble(App.RepSumVat));
    Panel_total->set(Net, Money::fromDouble(App.RepSumNet));
}

// Only the row counts; a click on any column of it hands the same row to takeFromRow().
void SalesFilterWindow::DBGrid1CellClick(const QModelIndex &index)
{
    if (index.isValid())
        takeFromRow(index.row());
}

// Layout 1 is the narrower page and any other number gives the landscape one. In both, the two
// numbers after a caption are the column's left edge and width, and each column starts where the
// one before it ends.
PeriodList::Design SalesFilterWindow::design(int layout, bool summary) const
{
    PeriodList::Design d;
    d.title = m_filter.layoutTitle;
    d.summaryTitle = m_filter.summaryTitle;
    d.periodTotals = false;
    d.footerInDetailMode = false;
    const QString filter = m_filter.column;
    const QString filterCaption = m_filter.columnCaption;
    if (layout == 1) {
        // The "attrib" filter gets a wide column after the product name; other filters get a
        // narrow one before it.
        const bool detailColumn = filter == QLatin1String("attrib");
        d.ttPriceSumInSummaryMode = false;
        d.footerKeys = {{filterCaption, filter}, {QStringLiteral("วันที่"), QStringLiteral("inv_date")}};
        QList<PeriodList::Column> c = {
            {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), 0, 22, false, false, false},
            {QStringLiteral("inv_date"), QStringLiteral("วันที่"), 22, 18, false, false, false},
        };
        if (!detailColumn)
            c << PeriodList::Column{filter, filterCaption, 40, 16, false, false, false};
        // Both arrangements fill the space from 40 to 102. With "attrib" the name takes 40 to 70
        // and the filter 70 to 102; otherwise the filter takes 40 to 56 and the name 56 to 102.
        // The fixed columns from 102 on depend on this.
        c << PeriodList::Column{QStringLiteral("pro_name"), QStringLiteral("รายการ"), detailColumn ? 40.0 : 56.0,
                                detailColumn ? 30.0 : 46.0, false, false, false};
        if (detailColumn)
            c << PeriodList::Column{filter, filterCaption, 70, 32, false, false, false};
        c << PeriodList::Column{QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), 102, 14, true, false, false}
          << PeriodList::Column{QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), 116, 18, true, true, false}
          << PeriodList::Column{QStringLiteral("discount"), QStringLiteral("ลด %"), 134, 10, true, false, false}
          << PeriodList::Column{QStringLiteral("total_price"), QStringLiteral("รวม"), 144, 18, true, true}
          << PeriodList::Column{QStringLiteral("total_rate_vat"), QStringLiteral("ภาษี"), 162, 15, true, true}
          << PeriodList::Column{QStringLiteral("total_vat"), QStringLiteral("รวมสุทธิ"), 177, 18.9, true, true};
        d.columns = c;
        return d;
    }
    (void)summary;
    d.landscape = true;
    d.captionsInSummaryMode = false;
    d.footerKeys = {{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("inv_no")},
                    {QStringLiteral("วันที่"), QStringLiteral("inv_date")},
                    {filterCaption, filter}};
    // The widths add up to 259.4, so widening one column means moving those after it and taking
    // the space from another.
    d.columns = {
        {QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ"), 0, 24, false, false, false},
        {QStringLiteral("inv_date"), QStringLiteral("วันที่"), 24, 20, false, false, false},
        {QStringLiteral("inv_time"), QStringLiteral("เวลา"), 44, 18, false, false, false},
        {QStringLiteral("sale_no"), QStringLiteral("พนักงาน"), 62, 20, false, false, false},
        {QStringLiteral("pro_name"), QStringLiteral("รายการ"), 82, 62, false, false, false},
        {QStringLiteral("pro_qty"), QStringLiteral("จำนวน"), 144, 16, true, false, false},
        {QStringLiteral("tt_price"), QStringLiteral("เป็นเงิน"), 160, 22, true, true},
        {QStringLiteral("discount"), QStringLiteral("ลด %"), 182, 12, true, false, false},
        {QStringLiteral("total_price"), QStringLiteral("รวม"), 194, 22, true, true},
        {QStringLiteral("total_rate_vat"), QStringLiteral("ภาษี"), 216, 20, true, true},
        {QStringLiteral("total_vat"), QStringLiteral("รวมสุทธิ"), 236, 23.4, true, true},
    };
    return d;
}

