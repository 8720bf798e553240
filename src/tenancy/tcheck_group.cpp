/*
 * Builds the window for one customer staying in several rooms and fills its room box from the
 * accessory table. The constructor creates the widgets from top to bottom and connects the buttons
 * that show or hide the two panels or close the window. Activation then hides both panels and
 * reloads the rooms through FillRooms, so the panels start closed and the list is read again at
 * that point.
 */
#include "tenancy/tcheck_group.h"

#include "common/app_state.h"
#include "platform/named_widget.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSqlError>
#include <QVBoxLayout>

namespace {
// Returns the new button so that the caller can keep it in a member. The row only positions it;
// parent is the widget it is created under.
QPushButton *addButtonTo(QBoxLayout *row, const char *name, const QString &caption, QWidget *parent)
{
    auto *b = named<QPushButton>(name, caption, parent);
    row->addWidget(b);
    return b;
}
}  // namespace

Tcheck_group::Tcheck_group(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("check_group"));
    setWindowTitle(QStringLiteral(" การเข้าพักแบบหลายห้อง"));
    auto *v = new QVBoxLayout(this);

    auto *customer = new QGroupBox(this);
    auto *form = new QFormLayout(customer);
    auto *codeRow = new QHBoxLayout;
    custNoBox = named<QLineEdit>("custNoBox", customer);
    custNoBox->setToolTip(QStringLiteral(
        "ใส่รหัสลูกค้าที่ทราบ หรือ Enter (ว่าง)  สำหรับค้นหา   หรือ กด + เพิ่มข้อมูลลูกค้าใหม่"));
    codeRow->addWidget(custNoBox);
    searchButton = addButtonTo(codeRow, "searchButton", QStringLiteral("ค้นหา"), customer);
    addButton3 = addButtonTo(codeRow, "addButton3", QStringLiteral("เพิ่ม"), customer);
    quitButton2 = addButtonTo(codeRow, "quitButton2", QStringLiteral("เลิก"), customer);
    form->addRow(QStringLiteral("รหัสลูกค้า"), codeRow);
    custNameBox = named<QLineEdit>("custNameBox", customer);
    addressBox = named<QLineEdit>("addressBox", customer);
    provinceBox = named<QLineEdit>("provinceBox", customer);
    zipBox = named<QLineEdit>("zipBox", customer);
    telBox = named<QLineEdit>("telBox", customer);
    cardBox = named<QLineEdit>("cardBox", customer);
    form->addRow(QStringLiteral("ชื่อลูกค้า "), custNameBox);
    form->addRow(QStringLiteral("ที่อยู่"), addressBox);
    form->addRow(QStringLiteral("จังหวัด"), provinceBox);
    form->addRow(QStringLiteral("รหัสไปรษณีย์"), zipBox);
    form->addRow(QStringLiteral("โทร."), telBox);
    form->addRow(QStringLiteral("เลขบัตรประชาชน"), cardBox);
    auto *period = new QHBoxLayout;
    fromDate = named<ThaiDateEdit>("fromDate", customer);
    toDate = named<ThaiDateEdit>("toDate", customer);
    period->addWidget(fromDate);
    period->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), customer));
    period->addWidget(toDate);
    quitButton3 = addButtonTo(period, "quitButton3", QStringLiteral("เลิก"), customer);
    form->addRow(QStringLiteral("ตั้งแต่วันที่"), period);
    v->addWidget(customer);

    auto *gridBar = new QHBoxLayout;
    addButton1 = addButtonTo(gridBar, "addButton1", QStringLiteral("เพิ่ม"), this);
    addButton2 = addButtonTo(gridBar, "addButton2", QStringLiteral("เพิ่ม"), this);
    startButton = addButtonTo(gridBar, "startButton", QStringLiteral("เริ่มดำเนินการ"), this);
    quitButton4 = addButtonTo(gridBar, "quitButton4", QStringLiteral("เลิก"), this);
    gridBar->addStretch();
    v->addLayout(gridBar);
    roomGrid = named<QTableView>("roomGrid", this);
    // The stretch factor of 1 gives the grid the spare height, so the panels below keep their
    // natural size.
    v->addWidget(roomGrid, 1);

    // A panel of one box and its two commands.
    auto panel = [this, v](QGroupBox *box, QWidget *input, QPushButton *&ok, QPushButton *&cancel, const char *okName,
                           const char *cancelName) {
        // ok and cancel are references to the window's pointer members, so this call is what sets
        // them. The box and its input are passed as plain pointers and must exist before the call.
        auto *row = new QHBoxLayout(box);
        row->addWidget(input, 1);
        ok = addButtonTo(row, okName, QStringLiteral("ตกลง"), box);
        cancel = addButtonTo(row, cancelName, QStringLiteral("ยกเลิก"), box);
        v->addWidget(box);
    };
    roomPanel = named<QGroupBox>("roomPanel", QStringLiteral("ห้องที่ใช้ได้"), this);
    roomBox = named<QComboBox>("roomBox", roomPanel);
    panel(roomPanel, roomBox, roomOkButton, roomCancelButton, "roomOkButton", "roomCancelButton");
    searchPanel = named<QGroupBox>("searchPanel", this);
    searchBox = named<QLineEdit>("searchBox", searchPanel);
    panel(searchPanel, searchBox, searchOkButton, searchCancelButton, "searchOkButton", "searchCancelButton");

    commandPanel = named<QGroupBox>("commandPanel", this);
    auto *cl = new QHBoxLayout(commandPanel);
    quitButton1 = addButtonTo(cl, "quitButton1", QStringLiteral("เลิก"), commandPanel);
    printButton = addButtonTo(cl, "printButton", QStringLiteral("พิมพ์ใบนำเข้าแบบหลายห้องพัก"), commandPanel);
    cl->addStretch();
    v->addWidget(commandPanel);

    statusBar = named<QStatusBar>("statusBar", this);
    v->addWidget(statusBar);

    // The connections come last because the button members stay null until the code above has set
    // them. Either add button opens the room panel, and either of the panel's own buttons hides it
    // again.
    for (QPushButton *b : {addButton1, addButton2})
        connect(b, &QPushButton::clicked, roomPanel, &QWidget::show);
    for (QPushButton *b : {roomOkButton, roomCancelButton})
        connect(b, &QPushButton::clicked, roomPanel, &QWidget::hide);
    connect(searchButton, &QPushButton::clicked, searchPanel, &QWidget::show);
    for (QPushButton *b : {searchOkButton, searchCancelButton})
        connect(b, &QPushButton::clicked, searchPanel, &QWidget::hide);
    connect(quitButton1, &QPushButton::clicked, this, &Tcheck_group::closeWindow);
}

// Each run refills the room box, so a room picked earlier gives way to the first one in the list.
// When HaveVat is "0", the tag and the shared App.PrintDocKind both become 1; with another value
// both keep what they had.
void Tcheck_group::FormActivate()
{
    roomPanel->hide();
    searchPanel->hide();
    FillRooms(QStringLiteral("0"));
    if (App.HaveVat == QLatin1String("0")) {
        m_tag = 1;
        App.PrintDocKind = 1;
    }
}

void Tcheck_group::FillRooms(const QString &filter)
{
    // Only "0" and "1" are compared with fg_use directly. Other text picks the fixed condition and
    // does not itself reach the statement: "5" lists rooms whose fg_use is NULL, "0" or "1", but
    // not "2". The IS NULL test is needed because NULL <> '2' is not true in SQL and would drop
    // those rooms.
    const bool oneFlag = filter == QLatin1String("0") || filter == QLatin1String("1");
    QSqlQuery q(Database1.handle());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT acc_index FROM accessory WHERE %1 ORDER BY acc_index")
                  .arg(oneFlag ? QStringLiteral("fg_use = :flag") : QStringLiteral("(fg_use IS NULL OR fg_use <> '2')")));
    // The :flag placeholder exists only in the one-flag form of the statement, so it is bound only
    // there.
    if (oneFlag)
        q.bindValue(QStringLiteral(":flag"), filter);
    // Cleared before the query runs, so after a failure the box is empty and does not offer rooms
    // from an earlier filter.
    roomBox->clear();
    if (!q.exec()) {
        prompts().error(q.lastError().text());
        return;
    }
    QStringList rooms;
    while (q.next())
        rooms << q.value(0).toString();
    roomBox->addItems(rooms);
    // With no rows the box stays empty and has no current room, so code that reads it must allow
    // for an index of -1.
    if (!rooms.isEmpty())
        roomBox->setCurrentIndex(0);
}
