/*
 * Lists gate passes for a date range and one direction, then offers the listed rows as a report
 * preview or a CSV file. The constructor builds the widgets, FormCreate sets both dates to today
 * and FormActivate puts the commands in their nothing-listed state. ListPasses is the one place
 * that reads the log: it fills passModel, and the preview and the export both take their rows from
 * that model. A change of direction alters only the column headings until the next listing.
 */
#include "tenancy/tr_in_out.h"

#include "common/app_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/named_widget.h"
#include "platform/prompts.h"
#include "platform/thai_date_edit.h"
#include "platform/wait_cursor.h"
#include "tenancy/gate_log_layout.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {
constexpr int kDirectionColumnWidth = 91;
}

Tr_in_out::Tr_in_out(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("r_in_out"));
    setWindowTitle(QStringLiteral("  รายงานการผ่านเข้า - ออก"));
    auto *v = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่"), this));
    Picker1 = named<ThaiDateEdit>("Picker1", this);
    top->addWidget(Picker1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this));
    Picker2 = named<ThaiDateEdit>("Picker2", this);
    top->addWidget(Picker2);
    RadioGroup1 = named<QGroupBox>("RadioGroup1", QStringLiteral("  การเข้า - ออก  "), this);
    auto *rl = new QHBoxLayout(RadioGroup1);
    inButton = named<QRadioButton>("inButton", QStringLiteral("เข้า"), RadioGroup1);
    outButton = named<QRadioButton>("outButton", QStringLiteral("ออก"), RadioGroup1);
    auto *group = new QButtonGroup(RadioGroup1);
    // The ids are not used further: RadioGroup1Click takes no argument, and the direction is read
    // from inButton.
    group->addButton(inButton, 0);
    group->addButton(outButton, 1);
    inButton->setChecked(true);
    rl->addWidget(inButton);
    rl->addWidget(outButton);
    top->addWidget(RadioGroup1);
    top->addStretch();
    v->addLayout(top);

    auto *commands = new QHBoxLayout;
    SpeedButton3 = named<QPushButton>("SpeedButton3", QStringLiteral("&ประมวลผล"), this);
    SpeedButton4 = named<QPushButton>("SpeedButton4", QStringLiteral("รายงาน"), this);
    SpeedButton8 = named<QPushButton>("SpeedButton8", QStringLiteral("Export"), this);
    SpeedButton1 = named<QPushButton>("SpeedButton1", QStringLiteral("เ&ลิก"), this);
    SpeedButton2 = named<QPushButton>("SpeedButton2", QStringLiteral("เ&ลิก"), this);
    // SpeedButton2 is left out because it goes into Panel3's layout below, which makes Panel3 its
    // parent; hiding the panel then hides the button too.
    for (QPushButton *b : {SpeedButton3, SpeedButton4, SpeedButton8, SpeedButton1})
        commands->addWidget(b);
    commands->addStretch();
    v->addLayout(commands);

    passModel = new GatePassModel(this);
    DBGrid1 = named<QTableView>("DBGrid1", this);
    DBGrid1->setModel(passModel);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    // Must follow setModel, since the header has no sections to hide before the model supplies its
    // columns.
    DBGrid1->setColumnHidden(GatePassModel::ColGate, true);
    v->addWidget(DBGrid1, 1);

    Panel3 = named<QGroupBox>("Panel3", this);
    auto *pl = new QHBoxLayout(Panel3);
    pl->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่"), Panel3));
    pl->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), Panel3));
    backButton = named<QPushButton>("backButton", QStringLiteral("กลับ"), Panel3);
    pl->addWidget(backButton);
    pl->addWidget(SpeedButton2);
    v->addWidget(Panel3);

    connect(SpeedButton3, &QPushButton::clicked, this, &Tr_in_out::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tr_in_out::SpeedButton4Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Tr_in_out::SpeedButton8Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tr_in_out::closeWindow);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tr_in_out::closeWindow);
    connect(backButton, &QPushButton::clicked, Panel3, &QWidget::hide);
    connect(group, &QButtonGroup::idClicked, this, &Tr_in_out::RadioGroup1Click);
}

void Tr_in_out::FormCreate()
{
    Picker1->setDate(Clock::today());
    Picker2->setDate(Clock::today());
}

void Tr_in_out::FormActivate()
{
    // The parent is a QMdiSubWindow only when the window sits in an MDI area; otherwise the
    // position is left alone.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(1, 1);
    SetDirectionTitles();
    Panel3->hide();
    // Report and export stay out of reach until ListPasses has found at least one row.
    SpeedButton4->hide();
    SpeedButton8->setEnabled(false);
}

// Together with rangeEnd this covers whole days: the same date in both pickers, as FormCreate
// leaves them, gives that one day from 00:00:00 to 23:59:59.
QDateTime Tr_in_out::rangeBegin() const { return QDateTime(Picker1->date(), QTime(0, 0, 0)); }

QDateTime Tr_in_out::rangeEnd() const { return QDateTime(Picker2->date(), QTime(23, 59, 59)); }

QString Tr_in_out::dateTitle() const
{
    return inButton->isChecked() ? QStringLiteral("วันที่เข้า") : QStringLiteral("วันที่ออก");
}

QString Tr_in_out::timeTitle() const
{
    return inButton->isChecked() ? QStringLiteral("เวลาเข้า") : QStringLiteral("เวลาออก");
}

void Tr_in_out::SetDirectionTitles()
{
    passModel->setDirectionTitles(dateTitle(), timeTitle());
    DBGrid1->setColumnWidth(GatePassModel::ColDate, kDirectionColumnWidth);
    DBGrid1->setColumnWidth(GatePassModel::ColTime, kDirectionColumnWidth);
}

void Tr_in_out::ListPasses()
{
    WaitCursor wait;
    // Read once, so the direction queried and the one kept in m_listedIn are the same.
    const bool in = inButton->isChecked();
    try {
        passModel->setRows(GateLog::passRows(Database1, rangeBegin(), rangeEnd(), in));
    } catch (const DbError &e) {
        // When the query fails, setRows has not run: the former rows, m_listedIn and the state of
        // the commands all stay as they were and still belong together.
        prompts().error(e.message());
        return;
    }
    m_listedIn = in;
    const bool any = passModel->rowCount() > 0;
    SpeedButton4->setVisible(any);
    SpeedButton8->setEnabled(any);
    SetDirectionTitles();
}

// Works from the rows already listed, without a new query, so passes logged since the listing do
// not appear in the preview.
void Tr_in_out::SpeedButton4Click()
{
    QList<QVariantMap> rows;
    rows.reserve(passModel->rowCount());
    // The const local list lets the loop read the passes without detaching Qt's shared data.
    const QList<GateLog::Pass> passes = passModel->passes();
    for (const GateLog::Pass &p : passes) {
        rows.append({{QStringLiteral("room_no"), p.roomNo},
                     {QStringLiteral("cust_no"), p.custNo},
                     {QStringLiteral("cust_name"), p.custName},
                     {QStringLiteral("mdate"), p.mdate},
                     {QStringLiteral("mtime_out"), p.mtimeOut},
                     {QStringLiteral("fg_in_out"), p.fgInOut}});
    }
    // Owned by the application and not by this window, so closing the window does not destroy the
    // layout while its preview may still be open.
    auto *layout = new TrInOut(dateTitle(), timeTitle(), qApp);
    layout->setRows(rows);
    layout->preview();
}

// The file and its report line follow the direction the list was made with,
// so a later change of the choice cannot file passes in as passes out.
void Tr_in_out::SpeedButton8Click()
{
    const QString name = GateLog::exportFileName(m_listedIn);
    QString error;
    // A failed write puts its reason in error, and the success message below is then skipped.
    if (!CsvExport::write(Files::join(App.AppPath, name), GateLog::exportSheet(passModel->passes(), m_listedIn), &error)) {
        prompts().error(error);
        return;
    }
    prompts().info(QStringLiteral("Export ข้อมูล TO : %1 เรียบร้อยแล้ว...").arg(name));
}
