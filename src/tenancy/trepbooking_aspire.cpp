/*
 * Runs the expiring-contract query for one date and one sort order, shows the rows and previews
 * them in print. ListExpiringContracts fills Query2 from the picker and RadioGroup2, and
 * SpeedButton8Click prints the rows Query2 then holds, without asking the database again.
 */
#include "tenancy/trepbooking_aspire.h"

#include "common/choice_group.h"
#include "platform/list_grid.h"
#include "platform/thai_date_edit.h"
#include "tenancy/contract_report_layouts.h"
#include "platform/report_list_model.h"
#include "tenancy/report_window_parts.h"
#include "tenancy/tenancy_report_queries.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

using namespace ReportWindowParts;

namespace {
// Positions in the result of expiringContracts; contractTitles() must follow the same order.
// ColPrice, ColBegin and ColEnd, 5 to 7, are the ones passed to showPriceAndPeriod.
enum Column { ColBookId, ColRoom, ColMemNo, ColMemName, ColRoomName, ColPrice, ColBegin, ColEnd };
}

Trepbooking_aspire::Trepbooking_aspire(QWidget *parent) : ReportListWindow(parent)
{
    setObjectName(QStringLiteral("repbooking_aspire"));
    setWindowTitle(QStringLiteral(" รายงานห้องพักที่กำลังจะสิ้นสุดสัญญา"));
    DateTimePicker1 = picker(QStringLiteral("DateTimePicker1"), this);
    RadioGroup2 = choices(QStringLiteral("  จัดเรียงโดย   "),
                          {QStringLiteral("เลขจอง"), QStringLiteral("เลขห้อง"), QStringLiteral("วันที่จอง"),
                           QStringLiteral("วันที่หมดสัญญา")},
                          QStringLiteral("RadioGroup2"), this);
    std::tie(Button12, SpeedButton8, SpeedButton2) = runPrintQuit(this);
    Query2 = new ReportListModel(contractTitles(), this);
    showPriceAndPeriod(Query2, ColPrice, ColBegin, ColEnd);
    DBGrid2 = makeListGrid(QStringLiteral("DBGrid2"), Query2, this);

    auto *top = new QHBoxLayout;
    top->addWidget(label(QStringLiteral("จะหมดสัญญาตั้งแต่วันที่"), QStringLiteral("fromLabel"), this));
    top->addWidget(DateTimePicker1);
    top->addWidget(RadioGroup2);
    top->addStretch();
    stack(this, top, commandRow(Button12, SpeedButton8, SpeedButton2), DBGrid2);

    connect(Button12, &QPushButton::clicked, this, &Trepbooking_aspire::Button12Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Trepbooking_aspire::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Trepbooking_aspire::SpeedButton2Click);
}

void Trepbooking_aspire::FormActivate()
{
    place(this, 0, 0);
    // Puts the sort order back to the booking date, index 2, and leaves the date in the picker
    // alone.
    RadioGroup2->setIndex(2);
}

void Trepbooking_aspire::ListExpiringContracts()
{
    // The sort order travels as a bare index, so the entries of RadioGroup2 must stay in the order
    // the query expects; 3 is the contract's end date.
    const TenancyReports::Statement st = TenancyReports::expiringContracts(DateTimePicker1->date(), RadioGroup2->index());
    listInto(Query2, Database1, st);
    DataSource2DataChange();
}

void Trepbooking_aspire::SpeedButton8Click()
{
    auto *layout = new TrepBookingAspireReport(qApp);
    previewList(layout, Query2);
}
