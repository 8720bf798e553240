/*
 * Runs the unpaid-bill query, adds up the bills and shows the lines of one bill below the list.
 * SpeedButton3Click fills Query1, sums it into m_total and moves the cursor to the last bill; a
 * click on another bill goes straight to showLines. The printout runs no query of its own: it
 * takes its rows from Query1 and its sum from m_total, so both come from the last listing.
 */
#include "tenancy/trep_no_paid.h"

#include "common/choice_group.h"
#include "platform/list_grid.h"
#include "platform/report_list_model.h"
#include "tenancy/report_window_parts.h"
#include "tenancy/room_report_layouts.h"
#include "tenancy/tenancy_report_queries.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ReportWindowParts;

namespace {
// Positions in the result of unpaidBills, which also follow the titles given to Query1; a change
// in one place needs the same change in the others.
enum BillColumn { ColRoom, ColInvNo, ColDate, ColSum };
// lineQuery has five titles, for columns 0 to 4. LineQty, 5, lies past them, so showLines hides
// it.
enum LineColumn { LineTotal = 4, LineQty = 5 };
}

Trep_no_paid::Trep_no_paid(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("rep_no_paid"));
    setWindowTitle(QStringLiteral(" ห้องพักที่ยังไม่ชำระเงิน"));
    RadioGroup1 = new ChoiceGroup(QStringLiteral("  จัดเรียงลำดับโดย  "),
                                  {QStringLiteral("เลขห้องพัก"), QStringLiteral("เลขใบสำคัญ")}, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setIndex(0);
    SpeedButton3 = button(QStringLiteral("ประมวลผล"), QStringLiteral("SpeedButton3"), this);
    SpeedButton2 = button(QStringLiteral("รายงาน"), QStringLiteral("SpeedButton2"), this);
    SpeedButton1 = button(QStringLiteral("เลิก"), QStringLiteral("SpeedButton1"), this);
    Query1 = new ReportListModel({QStringLiteral("เลขที่ห้องพัก"), QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("วันที่"),
        QStringLiteral("จำนวนเงิน")}, this);
    Query1->setShow(ColSum, ReportListModel::amount());
    DBGrid1 = makeListGrid(QStringLiteral("DBGrid1"), Query1, this);
    linesLabel = label(QStringLiteral("รายการ"), QStringLiteral("linesLabel"), this);
    lineQuery = new ReportListModel({QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("หน่วยนับ"),
        QStringLiteral("รายละเอียด"), QStringLiteral("เป็นเงิน")}, this);
    lineQuery->setShow(LineTotal, ReportListModel::amount());
    lineGrid = makeListGrid(QStringLiteral("lineGrid"), lineQuery, this);

    auto *top = new QHBoxLayout;
    top->addWidget(RadioGroup1);
    top->addWidget(SpeedButton3);
    top->addWidget(SpeedButton2);
    top->addStretch();
    top->addWidget(SpeedButton1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(DBGrid1, 2);
    v->addWidget(linesLabel);
    v->addWidget(lineGrid, 1);

    connect(SpeedButton3, &QPushButton::clicked, this, &Trep_no_paid::SpeedButton3Click);
    connect(DBGrid1, &QTableView::clicked, this, &Trep_no_paid::DBGrid1CellClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &Trep_no_paid::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Trep_no_paid::SpeedButton1Click);
}

void Trep_no_paid::FormActivate() { place(this, 2, 5); }

void Trep_no_paid::SpeedButton3Click()
{
    const TenancyReports::Statement st = TenancyReports::unpaidBills(RadioGroup1->index());
    listInto(Query1, Database1, st);
    // Starts again from 0, or a second run would add to the total of the first. The loop sums the
    // stored values and not the formatted text: 1500 and 2300.5 give 3800.5.
    m_total = 0;
    for (int r = 0; r < Query1->rowCount(); ++r)
        m_total += Query1->stored(r, ColSum).toDouble();
    // The summing walked the list to its end; the cursor stays there.
    const int last = Query1->rowCount() - 1;
    // With no bills last is -1: no row becomes current, and showLines(-1) empties the lines left
    // from the run before.
    if (last >= 0)
        DBGrid1->setCurrentIndex(Query1->index(last, 0));
    showLines(last);
}

void Trep_no_paid::DBGrid1CellClick(const QModelIndex &index) { showLines(index.row()); }

void Trep_no_paid::showLines(int billRow)
{
    m_shownBill = Query1->stored(billRow, ColInvNo).toString();
    if (billRow < 0) {
        lineQuery->clearRows();
        return;
    }
    const TenancyReports::Statement st = TenancyReports::billLines(m_shownBill);
    listInto(lineQuery, Database1, st);
    lineGrid->setColumnHidden(LineQty, true);
}

void Trep_no_paid::SpeedButton2Click()
{
    // The layout belongs to qApp and not to this window, so closing the window doesn't delete it.
    auto *layout = new TrepNoPaidReport(m_total, qApp);
    previewList(layout, Query1);
}
