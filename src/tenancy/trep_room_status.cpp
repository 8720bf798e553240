#include "tenancy/trep_room_status.h"

#include "common/choice_group.h"
#include "platform/list_grid.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "tenancy/contract_store.h"
#include "tenancy/report_list.h"
#include "tenancy/report_window_parts.h"
#include "tenancy/room_report_layouts.h"
#include "tenancy/tenancy_report_queries.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ReportWindowParts;

namespace {
enum Column { ColInvNo, ColDate, ColCustNo, ColCustName, ColRoom, ColRoomName, ColPrice, ColBegin, ColEnd, ColState };
}

Trep_room_status::Trep_room_status(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("rep_room_status"));
    setWindowTitle(QStringLiteral(" ประวัติการใช้งานห้องพัก"));
    RadioGroup5 = new ChoiceGroup(QStringLiteral("  แสดง  "), {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะหมายเลข")}, this);
    RadioGroup5->setObjectName(QStringLiteral("RadioGroup5"));
    RadioGroup5->setIndex(0);
    Label1 = label(QStringLiteral("หมายเลขที่ต้องการค้นหา"), QStringLiteral("Label1"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RadioGroup1 = new ChoiceGroup(QStringLiteral("  สถานะ  "),
                                  {QStringLiteral("ปิดบัญชีแล้ว"), QStringLiteral("กำลังใช้งาน"), QStringLiteral("ทั้งหมด")}, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setIndex(1);
    DateTimePicker1 = picker(QStringLiteral("DateTimePicker1"), this);
    DateTimePicker2 = picker(QStringLiteral("DateTimePicker2"), this);
    RadioGroup2 = new ChoiceGroup(QStringLiteral("  จัดเรียงโดย   "),
                                  {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("เลขห้องพัก"), QStringLiteral("วันที่เริ่มต้น")},
                                  this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    Button12 = button(QStringLiteral("ประมวลผล"), QStringLiteral("Button12"), this);
    SpeedButton8 = button(QStringLiteral("พิมพ์"), QStringLiteral("SpeedButton8"), this);
    SpeedButton2 = button(QStringLiteral("เลิก"), QStringLiteral("SpeedButton2"), this);
    Query2 = new ReportListModel({QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("รหัสลูกค้า"),
        QStringLiteral("ชื่อลูกค้า"), QStringLiteral("เลขที่ห้อง"), QStringLiteral("ชื่อห้อง"),
        QStringLiteral("ราคา"), QStringLiteral("เริ่ม"), QStringLiteral("สิ้นสุด"), QStringLiteral("สถานะ")}, this);
    Query2->setShow(ColPrice, ReportListModel::Show::Amount);
    Query2->setShow(ColBegin, ReportListModel::Show::StoredDate);
    Query2->setShow(ColEnd, ReportListModel::Show::StoredDate);
    DBGrid2 = makeListGrid(QStringLiteral("DBGrid2"), Query2, this);
    Label4 = label(QStringLiteral("*** สถานะ 0 = ว่าง     1 = ใช้งาน"), QStringLiteral("Label4"), this);

    auto *choices = new QGridLayout;
    choices->addWidget(RadioGroup5, 0, 0, 2, 1);
    choices->addWidget(Label1, 0, 1);
    choices->addWidget(Edit1, 1, 1);
    choices->addWidget(RadioGroup1, 0, 2, 2, 1);
    choices->addWidget(label(QStringLiteral("ตั้งแต่วันที่"), QStringLiteral("fromLabel"), this), 0, 3);
    choices->addWidget(DateTimePicker1, 0, 4);
    choices->addWidget(label(QStringLiteral("ถึงวันที่"), QStringLiteral("toLabel"), this), 1, 3);
    choices->addWidget(DateTimePicker2, 1, 4);
    choices->addWidget(RadioGroup2, 0, 5, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button12);
    buttons->addWidget(SpeedButton8);
    buttons->addStretch();
    buttons->addWidget(SpeedButton2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(choices);
    v->addLayout(buttons);
    v->addWidget(DBGrid2, 1);
    v->addWidget(Label4);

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
    Label1->hide();
    Edit1->hide();
}

QString Trep_room_status::RoomNameOf(const QString &roomNo) const { return ContractStore::roomName(Database1, roomNo); }

void Trep_room_status::RadioGroup5Click()
{
    const bool oneRoom = RadioGroup5->index() == 1;
    Label1->setVisible(oneRoom);
    Edit1->setVisible(oneRoom);
    if (oneRoom)
        Edit1->setFocus();
}

void Trep_room_status::DBGrid2CellClick(const QModelIndex &index)
{
    Edit1->setText(RadioGroup5->index() == 1 ? Query2->stored(index.row(), ColRoom).toString() : QString());
}

void Trep_room_status::ListRoomUsage()
{
    const TenancyReports::Statement st =
        TenancyReports::roomUsage(RadioGroup5->index() == 1, Edit1->text(), RadioGroup1->index(), DateTimePicker1->date(),
                                  DateTimePicker2->date(), RadioGroup2->index());
    try {
        Query2->load(Database1, st.sql, st.params);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    DataSource2DataChange();
}

void Trep_room_status::DataSource2DataChange() { SpeedButton8->setEnabled(Query2->rowCount() > 0); }

void Trep_room_status::SpeedButton8Click()
{
    auto *layout = new TrepRoomUsageReport(DateTimePicker1->thaiText(), DateTimePicker2->thaiText(), qApp);
    layout->setRows(Query2->printRows());
    layout->preview();
}
