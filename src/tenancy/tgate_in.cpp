/*
 * Runs a gate screen that checks a member's code and password, logs the pass and opens the door.
 * FormCreate fixes the direction and starts the clock; after that, leaving either entry box starts
 * the check once both are filled. An accepted check locks the boxes, starts Timer1 and calls
 * LogPass, which writes the pass before it works the door, the sound and the slip. Timer1 then
 * resets the screen for the next person. The database is opened on demand and closed after a
 * completed pass.
 */
#include "tenancy/tgate_in.h"

#include "common/app_state.h"
#include "common/help_files.h"
#include "platform/clock.h"
#include "platform/ellipse_shape.h"
#include "platform/files.h"
#include "platform/named_widget.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "tenancy/gate_relay.h"
#include "tenancy/gate_start.h"
#include "tenancy/gate_store.h"
#include "tenancy/tprint_slip3.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const QString kPlaceholder = QStringLiteral("temp.jpg");
const QString kCannotSave = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ หรือข้อมูลซ้ำ .... ");

// The type is tested before the cast, since other events are not QKeyEvent objects. Qt reports the
// main key as Key_Return and the keypad one as Key_Enter, so both are accepted.
bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

Tgate_in::Tgate_in(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("gate_in"));
    auto *v = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    Shape1 = named<EllipseShape>("Shape1", this);
    Shape1->setFixedSize(120, 60);
    auto *sl = new QHBoxLayout(Shape1);
    Label7 = named<QLabel>("Label7", Shape1);
    Label7->setAlignment(Qt::AlignCenter);
    QFont big = Label7->font();
    big.setPointSize(20);
    big.setBold(true);
    Label7->setFont(big);
    sl->addWidget(Label7);
    top->addWidget(Shape1);
    top->addStretch();
    Image2 = HelpFiles::makePicture(this, QStringLiteral("Image2"));
    top->addWidget(Image2);
    v->addLayout(top);

    auto *middle = new QHBoxLayout;
    auto *form = new QFormLayout;
    DateTimePicker1 = named<QTimeEdit>("DateTimePicker1", this);
    DateTimePicker1->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    DateTimePicker1->setReadOnly(true);
    DateTimePicker1->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Without a focus policy the clock cannot take the keyboard from the entry boxes, where losing
    // focus starts a check.
    DateTimePicker1->setFocusPolicy(Qt::NoFocus);
    form->addRow(QStringLiteral("เวลาปัจจุบัน"), DateTimePicker1);
    Edit7 = named<QLineEdit>("Edit7", this);
    Edit7->setMaxLength(7);
    form->addRow(QStringLiteral("รหัสลูกค้า"), Edit7);
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(7);
    Edit1->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password"), Edit1);
    Edit5 = named<QLineEdit>("Edit5", this);
    Edit5->setReadOnly(true);
    Edit5->setMaxLength(50);
    form->addRow(QStringLiteral("ชื่อ"), Edit5);
    Edit3 = named<QLineEdit>("Edit3", this);
    Edit3->setReadOnly(true);
    form->addRow(QStringLiteral("เลขที่ห้อง"), Edit3);
    // Edit2 and Edit4 are in no layout and stay hidden. Edit2 still receives the member's card
    // value in CheckMember.
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(13);
    Edit2->hide();
    Edit4 = named<QLineEdit>("Edit4", this);
    Edit4->hide();
    middle->addLayout(form, 1);
    Image1 = named<QLabel>("Image1", this);
    Image1->setFixedSize(160, 200);
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    middle->addWidget(Image1);
    v->addLayout(middle);

    Panel1 = named<QFrame>("Panel1", this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *pl = new QHBoxLayout(Panel1);
    Label9 = named<QLabel>("Label9", Panel1);
    Label10 = named<QLabel>("Label10", Panel1);
    pl->addWidget(Label9);
    pl->addStretch();
    pl->addWidget(Label10);
    v->addWidget(Panel1);

    auto *buttons = new QHBoxLayout;
    Button1 = named<QPushButton>("Button1", QStringLiteral("ผ่านเข้า"), this);
    Button2 = named<QPushButton>("Button2", QStringLiteral("เปิดประตู"), this);
    Button3 = named<QPushButton>("Button3", QStringLiteral("ทดสอบเสียง"), this);
    Button4 = named<QPushButton>("Button4", QStringLiteral("ปิดประตู"), this);
    for (QPushButton *b : {Button1, Button2, Button3, Button4}) {
        buttons->addWidget(b);
        b->hide();
    }
    v->addLayout(buttons);

    // Only the intervals are set here. Timer2 starts in FormCreate and ticks the clock, while
    // Timer1 starts after an accepted check and leaves the result on screen for about a second.
    Timer1 = named<QTimer>("Timer1", this);
    Timer1->setInterval(1000);
    Timer2 = named<QTimer>("Timer2", this);
    Timer2->setInterval(1000);

    for (QWidget *w : {static_cast<QWidget *>(Edit7), static_cast<QWidget *>(Edit1)})
        w->installEventFilter(this);
    connect(Timer1, &QTimer::timeout, this, &Tgate_in::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &Tgate_in::Timer2Timer);
    connect(Image2, &QToolButton::clicked, this, &Tgate_in::Image2Click);
    connect(Button1, &QPushButton::clicked, this, &Tgate_in::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tgate_in::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tgate_in::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tgate_in::Button4Click);
}

void Tgate_in::FormCreate()
{
    // A GateDirection other than 1 counts as out. The window keeps its own copy, so the check, the
    // log entry and the port go by the direction it was created with, even if App changes later.
    m_direction = App.GateDirection == 1 ? 1 : 0;
    const bool in = m_direction == 1;
    setWindowTitle(in ? QStringLiteral("ผ่านเข้า") : QStringLiteral("ผ่านออก"));
    Label7->setText(in ? QStringLiteral("IN") : QStringLiteral("OUT"));
    Shape1->setFill(in ? QColor(Qt::green) : QColor(Qt::yellow));

    ClearBoxes();
    const QString port = GateStart::run(m_direction);
    showPhotoOf({});
    Label10->setText(GateStart::controlLabel(port));
    Label9->setText(GateStart::soundLabel());

    // Called once directly so that the clock is right at once and not only after the first
    // one-second tick.
    Timer2Timer();
    Timer2->start();
}

void Tgate_in::FormActivate()
{
    // The position applies only when the window sits in an MDI frame; otherwise the cast gives
    // null and the window is left where it is.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(120, 20);
    Edit7->setFocus();
}

bool Tgate_in::eventFilter(QObject *watched, QEvent *event)
{
    // Enter is consumed and turned into a focus move. That move sends FocusOut to the box being
    // left, which is what starts the check, so Enter and a mouse click elsewhere take the same
    // path. FocusOut itself goes on to the base class so that the line edit still handles it.
    if (watched == Edit7) {
        if (isEnter(event)) {
            if (!Edit7->text().isEmpty())
                ShowMemberPhoto();
            Edit1->setFocus();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            Edit7Exit();
    } else if (watched == Edit1) {
        if (isEnter(event)) {
            Edit5->setFocus();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            Edit1Exit();
    }
    return ChildWindow::eventFilter(watched, event);
}

// LogPass closes the database after a completed pass, so it may be closed on entry and is then
// reopened here. A failed open throws DbError, so callers must make this call inside their try
// block.
const Db &Tgate_in::connection()
{
    if (!Database1.isOpen()) {
        QString error;
        if (!Database1.open(App.DbFileName, &error))
            throw DbError(error);
    }
    return Database1;
}

void Tgate_in::ClearBoxes()
{
    for (QLineEdit *box : {Edit7, Edit1, Edit5, Edit2, Edit3, Edit4})
        box->clear();
}

// Tries the member's picture first, so "M0012" looks for M0012.jpg in pict_card, whatever the case
// of the file name. An empty number, a name that is not plain or a picture that does not load
// leads to the placeholder. If that fails too, m_photoFile stays empty and the picture goes blank.
void Tgate_in::showPhotoOf(const QString &memberNo)
{
    const QString folder = Files::join(App.AppPath, QStringLiteral("pict_card"));
    const QString name = memberNo + QStringLiteral(".jpg");
    QPixmap photo;
    m_photoFile.clear();
    if (!memberNo.isEmpty() && Files::isPlainName(name)) {
        const QString file = Files::findCaseBlind(folder, name);
        if (photo.load(file))
            m_photoFile = file;
    }
    if (m_photoFile.isEmpty()) {
        const QString file = Files::findCaseBlind(folder, kPlaceholder);
        if (photo.load(file))
            m_photoFile = file;
    }
    Image1->setPixmap(photo);
}

// A preview before the password is checked: it changes the picture and the two Gate fields but
// logs nothing. When no contract is found, those fields keep their earlier values.
void Tgate_in::ShowMemberPhoto()
{
    try {
        const GateStore::Contract c = GateStore::activeContract(connection(), Edit7->text());
        if (!c.found) {
            showPhotoOf({});
            return;
        }
        GateRoomNo = c.roomNo;
        GateMemberNo = c.memNo;
        showPhotoOf(c.memNo);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
}

// Both boxes must hold text, so it does not matter which is filled first; leaving the second one
// starts the check. Cleared boxes start nothing.
void Tgate_in::Edit7Exit()
{
    if (!Edit7->text().isEmpty() && !Edit1->text().isEmpty())
        CheckMember();
}

void Tgate_in::Edit1Exit() { Edit7Exit(); }

// The boxes are locked from an accepted check until the screen resets, and
// a check that is running is not started again by the focus it moves.
void Tgate_in::CheckMember()
{
    // The Timer1 test matters after a failed pass: unlockBoxes enables the boxes while the timer
    // still runs, and this keeps the same entry from being checked again before the reset.
    if (m_checking || !Edit7->isEnabled() || Timer1->isActive())
        return;
    // Every return below has to clear this flag, or the window would ignore all later checks.
    m_checking = true;
    const QString code = Edit7->text();
    std::optional<GateStore::Member> member;
    try {
        const GateStore::Contract c = GateStore::activeContract(connection(), code);
        GateRoomNo = c.roomNo;
        GateMemberNo = c.memNo;
        showPhotoOf(c.memNo);
        // Filled before the member is accepted because LogPass takes the room number from this
        // box.
        Edit3->setText(GateRoomNo);
        member = GateStore::checkMember(connection(), code, Edit1->text(), m_direction == 1);
    } catch (const DbError &e) {
        prompts().error(e.message());
        m_checking = false;
        return;
    }
    if (!member) {
        showPhotoOf({});
        // The message can move the focus while both boxes still hold text; m_checking is still set
        // here, so that does not start a second check.
        prompts().info(QStringLiteral("ไม่พบ"));
        ClearBoxes();
        Edit7->setFocus();
        m_checking = false;
        return;
    }
    GateMemberNo = member->custNo;
    Edit5->setText(member->custName);
    Edit2->setText(member->custCard);
    Edit7->setEnabled(false);
    Edit1->setEnabled(false);
    // Started before LogPass, so the screen also resets when the write or the door fails.
    Timer1->start();
    LogPass();
    m_checking = false;
}

// Enables the boxes but keeps their text; Timer1, if running, clears it at its next tick.
void Tgate_in::unlockBoxes()
{
    for (QLineEdit *box : {Edit7, Edit1, Edit5, Edit2, Edit3})
        box->setEnabled(true);
    Edit7->setFocus();
}

// The pass is written first; the door, the sound and the slip follow it, and
// a device that fails after the write leaves the pass logged.
void Tgate_in::LogPass()
{
    // One time is taken for both the log entry and the slip, so they agree. The member and room
    // are copied from the boxes because the slip reads these fields, which a later ClearBoxes does
    // not touch.
    GateTime = Clock::now();
    GateMemberNo = Edit7->text();
    GateRoomNo = Edit3->text();
    if (Edit7->text().isEmpty() || Edit1->text().isEmpty()) {
        prompts().info(QStringLiteral("ข้อมูลไม่ถูกต้อง"));
        unlockBoxes();
        return;
    }
    try {
        // A failed open and a failed write end in the same message, and neither the door nor the
        // slip is reached.
        GateStore::logPass(connection(), {Edit7->text(), Edit5->text(), Edit3->text(), GateTime, m_direction == 1});
    } catch (const DbError &) {
        prompts().error(kCannotSave);
        unlockBoxes();
        return;
    }
    Shape1->setOutline(Qt::white);
    // A door that does not answer ends the pass before the sound, the slip and the close below.
    // The connection then stays open, and connection() reuses it.
    if (!OpenDoor()) {
        unlockBoxes();
        return;
    }
    if (App.UseSound == QLatin1String("1") && m_direction == 1)
        PlayPassSound();
    if (App.GateSlipOn == QLatin1String("1"))
        PrintSlip();
    Database1.close();
}

QString Tgate_in::directionPort() const { return m_direction == 1 ? App.GateInPort : App.GateOutPort; }

// GateRelayOn is set before the command is sent, even if sending fails. CloseDoor reads it later,
// and "0" there means that no close command is sent.
bool Tgate_in::OpenDoor()
{
    App.GateRelayOn = App.RelayPort;
    QString error;
    if (!GateRelay::send(directionPort(), GateRelay::kOpenCommand, &error)) {
        prompts().error(error);
        return false;
    }
    return true;
}

void Tgate_in::CloseDoor()
{
    if (App.GateRelayOn == QLatin1String("0")) {
        prompts().info(QStringLiteral("ไม่ใช้ระบบเปิด/ปิด อัตโนมัติ"));
        return;
    }
    QString error;
    if (!GateRelay::send(directionPort(), GateRelay::kCloseCommand, &error))
        prompts().error(error);
}

void Tgate_in::PlayPassSound() { Sound::current().play(Files::findCaseBlind(App.AppPath, QStringLiteral("gate_in.wav"))); }

void Tgate_in::PrintSlip()
{
    if (App.GateSlipSkip)
        return;
    // Modes other than "0" (preview) and "1" (print) are turned away before the slip is created,
    // so no unused object is left behind.
    if (App.GateSlipMode != QLatin1String("0") && App.GateSlipMode != QLatin1String("1"))
        return;
    // The slip is handed qApp and not this window, so closing the window does not delete it.
    auto *slip = new tPrint_Slip3(GateMemberNo, GateRoomNo, GateTime, qApp);
    if (App.GateSlipMode == QLatin1String("0"))
        slip->preview(false);
    else
        slip->print();
}

// The boxes are emptied first, so the focus change below finds no text and starts no check. They
// are enabled before setFocus because a disabled widget cannot take the focus. The timer repeats
// by default, so it has to be stopped here, which also lets CheckMember run again.
void Tgate_in::Timer1Timer()
{
    ClearBoxes();
    Edit7->setEnabled(true);
    Edit1->setEnabled(true);
    Edit7->setFocus();
    showPhotoOf({});
    Timer1->stop();
}

void Tgate_in::Timer2Timer() { DateTimePicker1->setTime(Clock::now().time()); }

void Tgate_in::Image2Click()
{
    Shell::current().open(GateStart::helpVideo());
}
