#include "tenancy/trepbooking_aspire.h"

#include "common/choice_group.h"
#include "platform/list_grid.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "tenancy/contract_report_layouts.h"
#include "tenancy/contract_store.h"
#include "tenancy/report_list.h"
#include "tenancy/report_window_parts.h"
#include "tenancy/tenancy_report_queries.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ReportWindowParts;

namespace {
enum Column { ColBookId, ColRoom, ColMemNo, ColMemName, ColRoomName, ColPrice, ColBegin, ColEnd };
}

Trepbooking_aspire::Trepbooking_aspire(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("repbooking_aspire"));
    setWindowTitle(QStringLiteral(" รายงานห้องพักที่กำลังจะสิ้นสุดสัญญา"));
    DateTimePicker1 = picker(QStringLiteral("DateTimePicker1"), this);
    RadioGroup2 = new ChoiceGroup(QStringLiteral("  จัดเรียงโดย   "),
                                  {QStringLiteral("เลขจอง"), QStringLiteral("เลขห้อง"), QStringLiteral("วันที่จอง"),
                                   QStringLiteral("วันที่หมดสัญญา")},
                                  this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    Button12 = button(QStringLiteral("ประมวลผล"), QStringLiteral("Button12"), this);
    SpeedButton8 = button(QStringLiteral("พิมพ์"), QStringLiteral("SpeedButton8"), this);
    SpeedButton2 = button(QStringLiteral("เลิก"), QStringLiteral("SpeedButton2"), this);
    Query2 = new ReportListModel({QStringLiteral("เลขที่จอง"), QStringLiteral("เลขที่ห้อง"), QStringLiteral("รหัสลูกค้า"),
        QStringLiteral("ชื่อลูกค้า"), QStringLiteral("ชื่อห้อง"), QStringLiteral("ราคา"),
        QStringLiteral("เริ่ม"), QStringLiteral("สิ้นสุด")}, this);
    Query2->setShow(ColPrice, ReportListModel::Show::Amount);
    Query2->setShow(ColBegin, ReportListModel::Show::StoredDate);
    Query2->setShow(ColEnd, ReportListModel::Show::StoredDate);
    DBGrid2 = makeListGrid(QStringLiteral("DBGrid2"), Query2, this);

    auto *top = new QHBoxLayout;
    top->addWidget(label(QStringLiteral("จะหมดสัญญาตั้งแต่วันที่"), QStringLiteral("fromLabel"), this));
    top->addWidget(DateTimePicker1);
    top->addWidget(RadioGroup2);
    top->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button12);
    buttons->addWidget(SpeedButton8);
    buttons->addStretch();
    buttons->addWidget(SpeedButton2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(buttons);
    v->addWidget(DBGrid2, 1);

    connect(Button12, &QPushButton::clicked, this, &Trepbooking_aspire::Button12Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Trepbooking_aspire::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Trepbooking_aspire::SpeedButton2Click);
}

void Trepbooking_aspire::FormActivate()
{
    place(this, 0, 0);
    RadioGroup2->setIndex(2);
}

QString Trepbooking_aspire::RoomNameOf(const QString &roomNo) const { return ContractStore::roomName(Database1, roomNo); }

void Trepbooking_aspire::ListExpiringContracts()
{
    const TenancyReports::Statement st = TenancyReports::expiringContracts(DateTimePicker1->date(), RadioGroup2->index());
    try {
        Query2->load(Database1, st.sql, st.params);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    DataSource2DataChange();
}

void Trepbooking_aspire::DataSource2DataChange() { SpeedButton8->setEnabled(Query2->rowCount() > 0); }

void Trepbooking_aspire::SpeedButton8Click()
{
    auto *layout = new TrepBookingAspireReport(qApp);
    layout->setRows(Query2->printRows());
    layout->preview();
}
