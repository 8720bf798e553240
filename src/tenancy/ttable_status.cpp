/*
 * Fills the room status board from the accessory table and keeps it up to date. FormActivate turns
 * App.RoomStatusFilter into m_filter, which then decides the query, the print title and the help
 * video. Activation, the timer, the Refresh button and a change of sort order all end in
 * ShowRooms, which reads the rooms again and replaces the grid's rows when they differ or the grid
 * is empty. Printing takes its rows from the grid's model and reads nothing anew.
 */
#include "tenancy/ttable_status.h"

#include "common/app_state.h"
#include "common/help_files.h"
#include "platform/list_grid.h"
#include "platform/named_widget.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "platform/wait_cursor.h"
#include "tenancy/room_status_layout.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kRefreshMs = 3000;

// The text goes straight into the WHERE clause of ShowRooms, so it must stay a complete condition
// made of fixed text.
QString conditionOf(int filter)
{
    switch (filter) {
    case TTable_Status::FreeRooms: return QStringLiteral("fg_use = '0'");
    case TTable_Status::OccupiedRooms: return QStringLiteral("fg_use = '1'");
    // NULL <> '2' is not true in SQL, so without the IS NULL test a room with no flag would drop
    // out of the full list. Rooms flagged '2' appear under none of the three filters.
    default: return QStringLiteral("(fg_use IS NULL OR fg_use <> '2')");
    }
}

QString printTitleOf(int filter)
{
    switch (filter) {
    case TTable_Status::FreeRooms: return QStringLiteral("ห้องพักว่าง");
    case TTable_Status::OccupiedRooms: return QStringLiteral("ห้องพักใช้งาน");
    default: return QStringLiteral("ห้องพักทั้งหมด");
    }
}
}  // namespace

TTable_Status::TTable_Status(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("Table_Status"));
    auto *v = new QVBoxLayout(this);

    auto *choices = new QHBoxLayout;
    auto *sortGroup = new QGroupBox(QStringLiteral("  จัดเรียงโดย  "), this);
    auto *sl = new QHBoxLayout(sortGroup);
    sortChoice = named<QComboBox>("sortChoice", sortGroup);
    sortChoice->addItems({QStringLiteral("1 เลขที่ห้องพัก"), QStringLiteral("2 ชื่อห้องพัก")});
    sortChoice->setCurrentIndex(ByName);
    sl->addWidget(sortChoice);
    choices->addWidget(sortGroup);

    auto *refreshGroup = new QGroupBox(QStringLiteral(" Refresh ข้อมูล "), this);
    auto *rl = new QHBoxLayout(refreshGroup);
    refreshChoice = named<QComboBox>("refreshChoice", refreshGroup);
    refreshChoice->addItems({QStringLiteral("Refresh เอง"), QStringLiteral("อัตโนมัติ")});
    refreshChoice->setCurrentIndex(Automatic);
    rl->addWidget(refreshChoice);
    choices->addWidget(refreshGroup);
    choices->addStretch();
    Image1 = HelpFiles::makePicture(this, QStringLiteral("Image1"));
    choices->addWidget(Image1);
    v->addLayout(choices);

    // The order must follow the Column enum, by which the other methods address the cells. The
    // field names are those the SELECT in ShowRooms yields, with status as its alias.
    roomModel = new RecordTableModel({{QStringLiteral("acc_index"), QString(), {}},
                                      {QStringLiteral("accessory_no"), QStringLiteral("หมายเลข"), {}},
                                      {QStringLiteral("accessory_name"), QStringLiteral("ชื่อห้องพัก"), {}},
                                      {QStringLiteral("fg_use"), QString(), {}},
                                      {QStringLiteral("status"), QStringLiteral("สถานะห้องพัก"), {}}},
                                     this);
    DBGrid1 = makeListGrid(QStringLiteral("DBGrid1"), roomModel, this);
    // Wide enough for its three columns and a dozen rooms high, so that the
    // board is read without scrolling sideways.
    DBGrid1->setMinimumSize(3 * DBGrid1->horizontalHeader()->defaultSectionSize()
                                + DBGrid1->verticalScrollBar()->sizeHint().width() + 2 * DBGrid1->frameWidth(),
                            13 * DBGrid1->verticalHeader()->defaultSectionSize() + 2 * DBGrid1->frameWidth());
    v->addWidget(DBGrid1, 1);

    auto *commands = new QHBoxLayout;
    refreshButton = named<QPushButton>("refreshButton", QStringLiteral("Refresh"), this);
    printButton = named<QPushButton>("printButton", QStringLiteral("พิมพ์"), this);
    quitButton = named<QPushButton>("quitButton", QStringLiteral("เลิก"), this);
    commands->addWidget(refreshButton);
    commands->addWidget(printButton);
    commands->addStretch();
    commands->addWidget(quitButton);
    v->addLayout(commands);

    // The timer runs from the window's creation while the choice is automatic.
    Timer1 = named<QTimer>("Timer1", this);
    Timer1->setInterval(kRefreshMs);
    Timer1->start();

    // Connected last, after the choices have their first values: sortChanged and
    // refreshModeChanged use the buttons, the grid and the timer, which did not exist yet when
    // those values were set.
    connect(Timer1, &QTimer::timeout, this, &TTable_Status::Timer1Timer);
    connect(refreshButton, &QPushButton::clicked, this, &TTable_Status::refreshClick);
    connect(printButton, &QPushButton::clicked, this, &TTable_Status::printClick);
    connect(quitButton, &QPushButton::clicked, this, &TTable_Status::closeWindow);
    connect(sortChoice, &QComboBox::currentIndexChanged, this, &TTable_Status::sortChanged);
    connect(refreshChoice, &QComboBox::currentIndexChanged, this, &TTable_Status::refreshModeChanged);
    connect(Image1, &QToolButton::clicked, this, &TTable_Status::helpClick);
}

// App.RoomStatusFilter must be set before the window is activated: "0" lists the free rooms, "1"
// the occupied ones, and any other value all of them. m_filter has to be settled before ShowRooms
// runs, since the query is built from it.
void TTable_Status::FormActivate()
{
    // The cast gives null when the window does not sit directly in an MDI frame, and the move is
    // then skipped.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(197, 5);
    if (App.RoomStatusFilter == QLatin1String("0")) {
        setWindowTitle(QStringLiteral("รายชื่อห้องพักว่าง..."));
        m_filter = FreeRooms;
    } else if (App.RoomStatusFilter == QLatin1String("1")) {
        setWindowTitle(QStringLiteral("รายชื่อห้องพักที่ไม่ว่าง..."));
        m_filter = OccupiedRooms;
    } else {
        setWindowTitle(QStringLiteral("รายชื่อห้องพักทั้งหมด..."));
        m_filter = AllRooms;
    }
    setCommandsEnabled(false);
    ShowRooms();
    // Refresh and print are usable in manual mode only. The choice starts as automatic, so both
    // buttons are disabled when the board first appears.
    setCommandsEnabled(refreshChoice->currentIndex() == Manual);
}

// Reads the code column of the current row, whichever column the current cell is in.
QString TTable_Status::currentRoom() const
{
    const QModelIndex current = DBGrid1->currentIndex();
    return current.isValid() ? roomModel->index(current.row(), ColCode).data().toString() : QString();
}

// One query a rebuild. The current room and the scroll position survive it,
// so a long board can be read while it refreshes.
void TTable_Status::ShowRooms()
{
    WaitCursor wait;
    // Both are taken before the rows are replaced, because the reset loses them. The room is
    // remembered by its code and not its row: if 105 stands in row 4 of the free rooms and 103 is
    // let, 105 moves to row 3.
    const QString keptRoom = currentRoom();
    const int keptScroll = DBGrid1->verticalScrollBar()->value();

    DbRows rows;
    try {
        // The condition and the order are fixed texts put in with arg, while the two status words
        // are bound as values. Rooms of the same name are ordered by acc_index, so that equal
        // names do not change places between reads and pass for a change. The CASE gives any flag
        // other than '0' the second word, so a room without a flag reads ไม่ว่าง.
        rows = Database1.rows(
            QStringLiteral("SELECT acc_index, accessory_no, accessory_name, fg_use,"
                           " CASE WHEN fg_use = '0' THEN :free ELSE :taken END AS status"
                           " FROM accessory WHERE %1 ORDER BY %2")
                .arg(conditionOf(m_filter), sortChoice->currentIndex() == ByName
                                                ? QStringLiteral("accessory_name, acc_index")
                                                : QStringLiteral("acc_index")),
            {{QStringLiteral(":free"), QStringLiteral("ว่าง")}, {QStringLiteral(":taken"), QStringLiteral("ไม่ว่าง")}});
    } catch (const DbError &e) {
        // After a failed read the grid keeps the rows it had.
        prompts().error(e.message());
        return;
    }
    // Most ticks find nothing changed: the grid, its row and its position stay.
    if (rows == roomModel->rows() && roomModel->rowCount() > 0)
        return;
    // An empty result gets this far even when the grid is empty already, so the two columns are
    // hidden after a first read that finds no room.
    roomModel->setRows(std::move(rows));
    DBGrid1->setColumnHidden(ColIndex, true);
    DBGrid1->setColumnHidden(ColFlag, true);
    // The reset lays the grid out later; the kept position needs its range now.
    DBGrid1->doItemsLayout();

    // The kept room may have left the list, as when a free room has been let since the last read;
    // no row is then made current here.
    if (!keptRoom.isEmpty()) {
        const QModelIndexList found =
            roomModel->match(roomModel->index(0, ColCode), Qt::DisplayRole, keptRoom, 1, Qt::MatchExactly);
        if (!found.isEmpty())
            DBGrid1->selectionModel()->setCurrentIndex(found.first().siblingAtColumn(ColCode),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // This comes last because making a row current can scroll the grid to it. The scroll bar
    // limits the value to its range, so a list that has become shorter ends at its last position.
    DBGrid1->verticalScrollBar()->setValue(keptScroll);
}

void TTable_Status::Timer1Timer() { ShowRooms(); }

void TTable_Status::setCommandsEnabled(bool on)
{
    printButton->setEnabled(on);
    refreshButton->setEnabled(on);
}

// The buttons can be enabled again without asking for the mode, because Refresh can only be
// clicked while it is enabled, which means manual mode.
void TTable_Status::refreshClick()
{
    setCommandsEnabled(false);
    ShowRooms();
    setCommandsEnabled(true);
}

// The database does the sorting, so a new order needs a new read. Afterwards the buttons return to
// what the refresh mode allows.
void TTable_Status::sortChanged()
{
    setCommandsEnabled(false);
    ShowRooms();
    setCommandsEnabled(refreshChoice->currentIndex() == Manual);
}

// Switching to automatic does not read at once: the first read comes with the timer's first tick,
// 3000 ms later.
void TTable_Status::refreshModeChanged()
{
    const bool manual = refreshChoice->currentIndex() == Manual;
    setCommandsEnabled(manual);
    if (manual)
        Timer1->stop();
    else
        Timer1->start();
}

// Prints the rows as the grid holds them, in its order. The timer is stopped whenever the print
// button is enabled, so the list on paper is the one the user was looking at.
void TTable_Status::printClick()
{
    QList<QVariantMap> rows;
    rows.reserve(roomModel->rowCount());
    for (int row = 0; row < roomModel->rowCount(); ++row) {
        rows.append({{QStringLiteral("accessory_no"), roomModel->index(row, ColCode).data()},
                     {QStringLiteral("accessory_name"), roomModel->index(row, ColName).data()},
                     {QStringLiteral("status"), roomModel->index(row, ColStatus).data()}});
    }
    auto *layout = new TrRoomStatus(printTitleOf(m_filter), qApp);
    layout->setRows(rows);
    layout->preview();
}

void TTable_Status::helpClick()
{
    // Indexed by m_filter, so the names must stay in the order of the Filter enum: AllRooms is 2
    // and gives room_all.mp4.
    static const char *const videos[] = {"room_free.mp4", "room_used.mp4", "room_all.mp4"};
    Shell::current().open(HelpFiles::video(QLatin1String(videos[m_filter])));
}
