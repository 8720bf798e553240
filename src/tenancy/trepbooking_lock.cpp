#include "tenancy/trepbooking_lock.h"

#include "common/app_state.h"
#include "common/choice_group.h"
#include "platform/list_grid.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "tenancy/contract_store.h"
#include "tenancy/contract_report_layouts.h"
#include "tenancy/report_list.h"
#include "tenancy/report_window_parts.h"
#include "tenancy/tenancy_report_queries.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ReportWindowParts;

namespace {
enum Column { ColBookId, ColRoom, ColMemNo, ColMemName, ColRoomName, ColPrice, ColBegin, ColEnd, ColFlag, ColEarn, ColClaim };
}

Trepbooking_lock::Trepbooking_lock(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("repbooking_lock"));
    RadioGroup5 = new ChoiceGroup(QStringLiteral("  แสดง  "), {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะหมายเลข")}, this);
    RadioGroup5->setObjectName(QStringLiteral("RadioGroup5"));
    RadioGroup5->setIndex(0);
    Label1 = label(QStringLiteral("หมายเลขที่ต้องการค้นหา"), QStringLiteral("Label1"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    DateTimePicker1 = picker(QStringLiteral("DateTimePicker1"), this);
    DateTimePicker2 = picker(QStringLiteral("DateTimePicker2"), this);
    RadioGroup2 = new ChoiceGroup(QStringLiteral("  จัดเรียงโดย   "),
                                  {QStringLiteral("เลขจอง"), QStringLiteral("เลขห้อง"), QStringLiteral("วันที่จอง")}, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    Button12 = button(QStringLiteral("ประมวลผล"), QStringLiteral("Button12"), this);
    SpeedButton8 = button(QStringLiteral("พิมพ์"), QStringLiteral("SpeedButton8"), this);
    SpeedButton2 = button(QStringLiteral("เลิก"), QStringLiteral("SpeedButton2"), this);
    Query2 = new ReportListModel({QStringLiteral("เลขที่จอง"), QStringLiteral("เลขที่ห้อง"), QStringLiteral("รหัสลูกค้า"),
        QStringLiteral("ชื่อลูกค้า"), QStringLiteral("ชื่อห้อง"), QStringLiteral("ราคา"),
        QStringLiteral("เริ่ม"), QStringLiteral("สิ้นสุด"), QStringLiteral("#")}, this);
    Query2->setShow(ColPrice, ReportListModel::Show::Amount);
    Query2->setShow(ColBegin, ReportListModel::Show::StoredDate);
    Query2->setShow(ColEnd, ReportListModel::Show::StoredDate);
    DBGrid2 = makeListGrid(QStringLiteral("DBGrid2"), Query2, this);
    Label20 = label(QStringLiteral("หมายเหตุ  #   0 = เคยทำสัญญา    1 = ระหว่างทำสัญญา"), QStringLiteral("Label20"), this);

    auto *choices = new QGridLayout;
    choices->addWidget(RadioGroup5, 0, 0, 2, 1);
    choices->addWidget(Label1, 0, 1);
    choices->addWidget(Edit1, 1, 1);
    choices->addWidget(label(QStringLiteral("จองตั้งแต่วันที่"), QStringLiteral("fromLabel"), this), 0, 2);
    choices->addWidget(DateTimePicker1, 0, 3);
    choices->addWidget(label(QStringLiteral("จองถึงวันที่"), QStringLiteral("toLabel"), this), 1, 2);
    choices->addWidget(DateTimePicker2, 1, 3);
    choices->addWidget(RadioGroup2, 0, 4, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button12);
    buttons->addWidget(SpeedButton8);
    buttons->addStretch();
    buttons->addWidget(SpeedButton2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(choices);
    v->addLayout(buttons);
    v->addWidget(DBGrid2, 1);
    v->addWidget(Label20);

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
    Label1->hide();
    Edit1->hide();
    m_active = App.BookingReportMode != QLatin1String("0");
    setWindowTitle(App.BookingReportMode == QLatin1String("1") ? QStringLiteral(" รายงานการทำสัญญาห้องพัก")
                                                               : QStringLiteral(" รายงานห้องพักที่เคยทำสัญญา"));
}

QString Trepbooking_lock::RoomNameOf(const QString &roomNo) const { return ContractStore::roomName(Database1, roomNo); }

void Trepbooking_lock::RadioGroup5Click()
{
    const bool oneRoom = RadioGroup5->index() == 1;
    Label1->setVisible(oneRoom);
    Edit1->setVisible(oneRoom);
    if (oneRoom)
        Edit1->setFocus();
}

void Trepbooking_lock::ListContracts()
{
    const TenancyReports::Statement st =
        TenancyReports::contracts(m_active, RadioGroup5->index() == 1, Edit1->text(), DateTimePicker1->date(),
                                  DateTimePicker2->date(), RadioGroup2->index());
    try {
        Query2->load(Database1, st.sql, st.params);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    DBGrid2->setColumnHidden(ColEarn, true);
    DBGrid2->setColumnHidden(ColClaim, true);
    DataSource2DataChange();
}

void Trepbooking_lock::DataSource2DataChange() { SpeedButton8->setEnabled(Query2->rowCount() > 0); }

void Trepbooking_lock::SpeedButton8Click()
{
    auto *layout = new TrepBookingLockReport(qApp);
    layout->setRows(Query2->printRows());
    layout->preview();
}
