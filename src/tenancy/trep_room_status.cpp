/*
 * Lists the room lines that match the filters on the window and previews them as a report. The
 * filters are read at the moment ListRoomUsage runs, and both the button and Enter in the room box
 * lead there. Query2 keeps the rows for the grid and for SpeedButton8Click, so the printout holds
 * the rows of the last listing. A click on a row can bring its room number back into the filter
 * box.
 */
#include "tenancy/trep_room_status.h"

#include "common/choice_group.h"
#include "platform/list_grid.h"
#include "platform/thai_date_edit.h"
#include "platform/report_list_model.h"
#include "tenancy/report_window_parts.h"
#include "tenancy/room_report_layouts.h"
#include "tenancy/tenancy_report_queries.h"

#include <QApplication>
#include <QGridLayout>

using namespace ReportWindowParts;

namespace {
// Positions in the result of roomUsage, in the order of the titles given to Query2. ColRoom, 4, is
// the value a click on the grid copies; ColPrice, ColBegin and ColEnd, 6 to 8, are passed to
// showPriceAndPeriod.
enum Column { ColInvNo, ColDate, ColCustNo, ColCustName, ColRoom, ColRoomName, ColPrice, ColBegin, ColEnd, ColState };
}

Trep_room_status::Trep_room_status(QWidget *parent) : RoomPeriodReportWindow(parent)
{
    setObjectName(QStringLiteral("rep_room_status"));
    setWindowTitle(QStringLiteral(" ประวัติการใช้งานห้องพัก"));
    std::tie(RadioGroup5, Label1, Edit1) = roomNumberChoice(this);
    RadioGroup1 = choices(QStringLiteral("  สถานะ  "),
                          {QStringLiteral("ปิดบัญชีแล้ว"), QStringLiteral("กำลังใช้งาน"), QStringLiteral("ทั้งหมด")},
                          QStringLiteral("RadioGroup1"), this);
    // Set here and not in FormActivate, so the state the user chose is kept when FormActivate runs
    // again, while the sort order goes back to the start date.
    RadioGroup1->setIndex(1);
    DateTimePicker1 = picker(QStringLiteral("DateTimePicker1"), this);
    DateTimePicker2 = picker(QStringLiteral("DateTimePicker2"), this);
    RadioGroup2 = choices(QStringLiteral("  จัดเรียงโดย   "),
                          {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("เลขห้องพัก"), QStringLiteral("วันที่เริ่มต้น")},
                          QStringLiteral("RadioGroup2"), this);
    std::tie(Button12, SpeedButton8, SpeedButton2) = runPrintQuit(this);
    Query2 = new ReportListModel({QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("รหัสลูกค้า"),
        QStringLiteral("ชื่อลูกค้า"), QStringLiteral("เลขที่ห้อง"), QStringLiteral("ชื่อห้อง"),
        QStringLiteral("ราคา"), QStringLiteral("เริ่ม"), QStringLiteral("สิ้นสุด"), QStringLiteral("สถานะ")}, this);
    showPriceAndPeriod(Query2, ColPrice, ColBegin, ColEnd);
    DBGrid2 = makeListGrid(QStringLiteral("DBGrid2"), Query2, this);
    Label4 = label(QStringLiteral("*** สถานะ 0 = ว่าง     1 = ใช้งาน"), QStringLiteral("Label4"), this);

    auto *grid = new QGridLayout;
    addRoomNumberChoice(grid, RadioGroup5, Label1, Edit1);
    grid->addWidget(RadioGroup1, 0, 2, 2, 1);
    addPeriod(grid, 3, QStringLiteral("ตั้งแต่วันที่"), DateTimePicker1, QStringLiteral("ถึงวันที่"), DateTimePicker2, this);
    grid->addWidget(RadioGroup2, 0, 5, 2, 1);
    stack(this, grid, commandRow(Button12, SpeedButton8, SpeedButton2), DBGrid2, Label4);

    connect(Button12, &QPushButton::clicked, this, &Trep_room_status::Button12Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &Trep_room_status::Edit1KeyPress);
    connect(RadioGroup5, &ChoiceGroup::chosen, this, &Trep_room_status::RadioGroup5Click);
    connect(DBGrid2, &QTableView::clicked, this, &Trep_room_status::DBGrid2CellClick);
    connect(SpeedButton8, &QPushButton::clicked, this, &Trep_room_status::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Trep_room_status::SpeedButton2Click);
}

void Trep_room_status::FormActivate()
{
    place(this, 0, 0);
    RadioGroup2->setIndex(2);
    showRoomNumber(false, Label1, Edit1);
}

void Trep_room_status::DBGrid2CellClick(const QModelIndex &index)
{
    // Index 1 of RadioGroup5 asks for one room, and just then the clicked room's number goes into
    // the box; otherwise the box is emptied. Setting the text lists nothing: that waits for the
    // button or Enter.
    Edit1->setText(RadioGroup5->index() == 1 ? Query2->stored(index.row(), ColRoom).toString() : QString());
}

void Trep_room_status::ListRoomUsage()
{
    // The room text is passed in both cases; the flag before it tells the query whether one room
    // is wanted.
    const TenancyReports::Statement st =
        TenancyReports::roomUsage(RadioGroup5->index() == 1, Edit1->text(), RadioGroup1->index(), DateTimePicker1->date(),
                                  DateTimePicker2->date(), RadioGroup2->index());
    listInto(Query2, Database1, st);
    DataSource2DataChange();
}

void Trep_room_status::SpeedButton8Click()
{
    // Owned by qApp, so the layout isn't deleted along with this window.
    auto *layout = new TrepRoomUsageReport(DateTimePicker1->thaiText(), DateTimePicker2->thaiText(), qApp);
    previewList(layout, Query2);
}
