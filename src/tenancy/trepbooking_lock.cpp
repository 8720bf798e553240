/*
 * Lists contracts by period and, if wanted, by room, and previews them as a report. One class
 * serves two reports: FormActivate reads App.BookingReportMode into m_active, and ListContracts
 * hands that on to the query. FormActivate therefore has to run before the first listing, or
 * m_active still has its default, true.
 */
#include "tenancy/trepbooking_lock.h"

#include "common/app_state.h"
#include "common/choice_group.h"
#include "platform/list_grid.h"
#include "platform/thai_date_edit.h"
#include "tenancy/contract_report_layouts.h"
#include "platform/report_list_model.h"
#include "tenancy/report_window_parts.h"
#include "tenancy/tenancy_report_queries.h"

#include <QApplication>
#include <QGridLayout>

using namespace ReportWindowParts;

namespace {
// Positions in the result of contracts(). ColFlag, 8, is the "#" column that Label20 explains;
// ColEarn and ColClaim, 9 and 10, come after the last title and are hidden.
enum Column { ColBookId, ColRoom, ColMemNo, ColMemName, ColRoomName, ColPrice, ColBegin, ColEnd, ColFlag, ColEarn, ColClaim };
}

Trepbooking_lock::Trepbooking_lock(QWidget *parent) : RoomPeriodReportWindow(parent)
{
    setObjectName(QStringLiteral("repbooking_lock"));
    std::tie(RadioGroup5, Label1, Edit1) = roomNumberChoice(this);
    DateTimePicker1 = picker(QStringLiteral("DateTimePicker1"), this);
    DateTimePicker2 = picker(QStringLiteral("DateTimePicker2"), this);
    RadioGroup2 = choices(QStringLiteral("  จัดเรียงโดย   "),
                          {QStringLiteral("เลขจอง"), QStringLiteral("เลขห้อง"), QStringLiteral("วันที่จอง")},
                          QStringLiteral("RadioGroup2"), this);
    std::tie(Button12, SpeedButton8, SpeedButton2) = runPrintQuit(this);
    // contractTitles() has to supply exactly eight titles, 0 to 7, for the added "#" to fall on
    // ColFlag.
    Query2 = new ReportListModel(contractTitles() << QStringLiteral("#"), this);
    showPriceAndPeriod(Query2, ColPrice, ColBegin, ColEnd);
    DBGrid2 = makeListGrid(QStringLiteral("DBGrid2"), Query2, this);
    Label20 = label(QStringLiteral("หมายเหตุ  #   0 = เคยทำสัญญา    1 = ระหว่างทำสัญญา"), QStringLiteral("Label20"), this);

    auto *grid = new QGridLayout;
    addRoomNumberChoice(grid, RadioGroup5, Label1, Edit1);
    addPeriod(grid, 2, QStringLiteral("จองตั้งแต่วันที่"), DateTimePicker1, QStringLiteral("จองถึงวันที่"), DateTimePicker2,
              this);
    grid->addWidget(RadioGroup2, 0, 4, 2, 1);
    stack(this, grid, commandRow(Button12, SpeedButton8, SpeedButton2), DBGrid2, Label20);

    connect(Button12, &QPushButton::clicked, this, &Trepbooking_lock::Button12Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Trepbooking_lock::Edit1KeyPress);
    connect(RadioGroup5, &ChoiceGroup::chosen, this, &Trepbooking_lock::RadioGroup5Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Trepbooking_lock::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Trepbooking_lock::SpeedButton2Click);
}

void Trepbooking_lock::FormActivate()
{
    place(this, 0, 0);
    RadioGroup2->setIndex(2);
    showRoomNumber(false, Label1, Edit1);
    // Mode "0" lists the ended contracts and "1" the current ones, each with its own window title.
    // The mode is read here and not in the constructor, as it belongs to the opening of the
    // window.
    m_active = App.BookingReportMode != QLatin1String("0");
    setWindowTitle(App.BookingReportMode == QLatin1String("1") ? QStringLiteral(" รายงานการทำสัญญาห้องพัก")
                                                               : QStringLiteral(" รายงานห้องพักที่เคยทำสัญญา"));
}

void Trepbooking_lock::ListContracts()
{
    const TenancyReports::Statement st =
        TenancyReports::contracts(m_active, RadioGroup5->index() == 1, Edit1->text(), DateTimePicker1->date(),
                                  DateTimePicker2->date(), RadioGroup2->index());
    listInto(Query2, Database1, st);
    // The deposit and claim columns stay in Query2, where the printout can reach them, and are
    // hidden just in the grid.
    DBGrid2->setColumnHidden(ColEarn, true);
    DBGrid2->setColumnHidden(ColClaim, true);
    DataSource2DataChange();
}

void Trepbooking_lock::SpeedButton8Click()
{
    // qApp owns the layout, so it doesn't go when this window is deleted.
    auto *layout = new TrepBookingLockReport(qApp);
    previewList(layout, Query2);
}
