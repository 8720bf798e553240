#include "app/tref_sys_sql.h"

#include "app/settings_choice_group.h"
#include "common/app_state.h"
#include "common/help_files.h"
#include "common/port_files.h"
#include "common/program_end.h"
#include "common/settings_values.h"
#include "common/system_settings.h"
#include "platform/db_failure.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "registers/register_boxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kNormal = QStringLiteral("normal");
const QString kEdit = QStringLiteral("edit");

const QString kDrawerCaption = QStringLiteral("ลิ้นชักเก็บเงินต่อที่ COMPORT");
const QString kGateInCaption = QStringLiteral("Gate IN ต่อที่ COMPORT");
const QString kGateOutCaption = QStringLiteral("Gate OUT ต่อที่ COMPORT");
const QString kPortHint = QStringLiteral("0-8   0=ไม่ใช้");
const QString kTopCaption = QStringLiteral("ตั้งระยะพิมพ์กั้นบน  ( 0.00-50.00 )");
const QString kLeftCaption = QStringLiteral("ตั้งระยะพิมพ์กั้นซ้าย ( 0.00-30.00 )");

// The window writes the drawer file as "app_cash.txt" when there is none.
const QString kCashFile = QStringLiteral("app_cash.txt");

// The shown groups in screen order, then the ones no user sees.
const char *const kShownGroups[] = {"LINE5", "LINE1", "VIEW1", "LINE4", "TYPE_VAT", "HAVE_VAT", "TYPE_CARD", "USE_SOUND", "PRINT_COPY"};
const char *const kHiddenGroups[] = {"POS_CHK_STK", "LINE6", "POS_PRINT", "HIDE_DATE", "FG_CONTROL", "TIMMER"};

// A gate file holds its port up to the first line break, as the gate
// terminal reads it; a missing file means no relay.
QString readPortFile(const QString &name)
{
    QString line;
    return PortFiles::read(App.AppPath, name, line) ? line : QStringLiteral("0");
}

} // namespace

TRef_Sys_Sql::TRef_Sys_Sql(QWidget *parent) : ChildWindow(parent)
{
    setObjectName(QStringLiteral("Ref_Sys_Sql"));
    setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิง ระบบ / สถานประกอบการ"));
    buildForm();
}

SettingsChoiceGroup *TRef_Sys_Sql::group(const QString &column) const { return m_groups.value(column.toUpper()); }

void TRef_Sys_Sql::buildForm()
{
    auto *outer = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    auto button = [this, bar](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    editButton = button("editButton", QStringLiteral("แ&ก้ไข"));
    refreshButton = button("refreshButton", QStringLiteral("Refresh"));
    cancelButton = button("cancelButton", QStringLiteral("&ยกเลิก"));
    saveButton = button("saveButton", QStringLiteral("บัน&ทึก"));
    closeButton = button("closeButton", QStringLiteral("เ&ลิก"));
    bar->addStretch(1);
    helpPicture = HelpFiles::makePicture(this, QStringLiteral("helpPicture"));
    bar->addWidget(helpPicture);
    outer->addLayout(bar);

    auto *page = new QGridLayout;
    outer->addLayout(page, 1);

    // Left column: prefixes, ports and margins.
    auto *left = new QVBoxLayout;
    auto *prefixGroup = new QGroupBox(QStringLiteral("[ หมวดนำหน้าใบสำคัญ  ]"), this);
    prefixGroup->setObjectName(QStringLiteral("prefixGroup"));
    auto *prefixGrid = new QGridLayout(prefixGroup);
    const QString prefixCaptions[4] = {QStringLiteral("ขายโดยใบส่งของ"), QStringLiteral("ขายโดยใบกำกับภาษี"),
                                       QStringLiteral("ซื้อโดยใบส่งของ"), QStringLiteral("ซื้อโดยใบกำกับภาษี")};
    for (int i = 0; i < 4; ++i) {
        prefixBoxes[size_t(i)] = makeRegisterBox(prefixGroup, QStringLiteral("PREFIX%1").arg(i + 1).toLatin1().constData());
        prefixSamples[size_t(i)] = new QLabel(QStringLiteral("-%1-000001").arg(i + 1), prefixGroup);
        prefixGrid->addWidget(new QLabel(prefixCaptions[i], prefixGroup), i, 0);
        prefixGrid->addWidget(prefixBoxes[size_t(i)], i, 1);
        prefixGrid->addWidget(prefixSamples[size_t(i)], i, 2);
    }
    left->addWidget(prefixGroup);

    auto *ports = new QGridLayout;
    auto portRow = [this, ports](int row, const char *name, const QString &caption) {
        QLineEdit *box = makeRegisterBox(this, name, 1);
        box->setToolTip(kPortHint);
        box->setMaximumWidth(40);
        ports->addWidget(new QLabel(caption, this), row, 0);
        ports->addWidget(box, row, 1);
        ports->addWidget(new QLabel(kPortHint, this), row, 2);
        return box;
    };
    drawerPortBox = portRow(0, "drawerPortBox", kDrawerCaption);
    gateInPortBox = portRow(1, "gateInPortBox", kGateInCaption);
    gateOutPortBox = portRow(2, "gateOutPortBox", kGateOutCaption);
    topMarginBox = makeRegisterBox(this, "topMarginBox");
    leftMarginBox = makeRegisterBox(this, "leftMarginBox");
    ports->addWidget(new QLabel(kTopCaption, this), 3, 0);
    ports->addWidget(topMarginBox, 3, 1, 1, 2);
    ports->addWidget(new QLabel(kLeftCaption, this), 4, 0);
    ports->addWidget(leftMarginBox, 4, 1, 1, 2);
    left->addLayout(ports);
    left->addStretch(1);
    page->addLayout(left, 0, 0, 2, 1);

    // The document layout choice, then the small groups.
    m_groups.insert(QStringLiteral("LINE5"),
                    new SettingsChoiceGroup(QStringLiteral(" รูปแบบใบสำคัญ  "), documentLayoutCaptions(), this));
    m_groups.insert(QStringLiteral("LINE6"),
                    new SettingsChoiceGroup(QStringLiteral("  รูปแบบใบสำคัญ POS  "), posLayoutCaptions(), this));
    for (const SettingsValueSet &set : settingsValueSets())
        m_groups.insert(set.column, new SettingsChoiceGroup(set.groupCaption, set.items, this));
    for (auto it = m_groups.constBegin(); it != m_groups.constEnd(); ++it)
        it.value()->setObjectName(it.key());

    page->addWidget(group(QStringLiteral("LINE5")), 0, 1, 2, 1);
    auto *small = new QGridLayout;
    int at = 0;
    for (const char *column : kShownGroups) {
        if (qstrcmp(column, "LINE5") == 0)
            continue;
        small->addWidget(group(QLatin1String(column)), at / 2, at % 2);
        ++at;
    }
    page->addLayout(small, 0, 2, 2, 1);

    hiddenControls = new QWidget(this);
    hiddenControls->setObjectName(QStringLiteral("hiddenControls"));
    auto *hidden = new QVBoxLayout(hiddenControls);
    for (const char *column : kHiddenGroups) {
        SettingsChoiceGroup *g = group(QLatin1String(column));
        g->setParent(hiddenControls);
        hidden->addWidget(g);
    }
    // Nobody types here: a limit could only cut the stored word on the way
    // back.
    accessoryNameBox = makeRegisterBox(hiddenControls, "accessoryNameBox");
    hidden->addWidget(accessoryNameBox);
    hiddenControls->hide();
    outer->addWidget(hiddenControls);

    connect(editButton, &QPushButton::clicked, this, &TRef_Sys_Sql::editClick);
    connect(refreshButton, &QPushButton::clicked, this, &TRef_Sys_Sql::refreshClick);
    connect(cancelButton, &QPushButton::clicked, this, &TRef_Sys_Sql::cancelClick);
    connect(saveButton, &QPushButton::clicked, this, &TRef_Sys_Sql::saveClick);
    connect(closeButton, &QPushButton::clicked, this, &TRef_Sys_Sql::closeClick);
    connect(helpPicture, &QToolButton::clicked, this, &TRef_Sys_Sql::helpClick);
}

void TRef_Sys_Sql::FormActivate()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->move(0, 0);
    setNormalState();
    if (!fillControls())
        return;
    m_officeNo = m_record.text(QStringLiteral("OF_NO"));
    m_oldPrefixes = storedPrefixes();
}

QStringList TRef_Sys_Sql::storedPrefixes() const
{
    QStringList prefixes;
    for (int i = 1; i <= 4; ++i)
        prefixes << m_record.text(QStringLiteral("PREFIX%1").arg(i));
    return prefixes;
}

bool TRef_Sys_Sql::fillControls()
{
    try {
        m_record = SystemSettings::read(Database1);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return false;
    }
    const SystemSettings &s = m_record;
    for (int i = 0; i < 4; ++i)
        setStoredText(prefixBoxes[size_t(i)], s.text(QStringLiteral("PREFIX%1").arg(i + 1)));
    setStoredNumber(topMarginBox, s.number(QStringLiteral("PRN_TOP")));
    setStoredNumber(leftMarginBox, s.number(QStringLiteral("PRN_LEFT")));
    setStoredText(accessoryNameBox, s.text(QStringLiteral("ACCESSORY_NAME")));
    setStoredText(drawerPortBox, App.CashDrawerPort);
    App.GateInPort = readPortFile(PortFiles::kGateIn);
    setStoredText(gateInPortBox, App.GateInPort);
    App.GateOutPort = readPortFile(PortFiles::kGateOut);
    setStoredText(gateOutPortBox, App.GateOutPort);

    // A value that is not a number is shown on the first item and named, so
    // that a save does not write it back unseen.
    QStringList unreadable;
    for (auto it = m_groups.constBegin(); it != m_groups.constEnd(); ++it) {
        bool ok = false;
        int index = s.text(it.key()).trimmed().toInt(&ok);
        if (!ok) {
            unreadable << it.key();
            index = 0;
        } else if (it.key() == QLatin1String("PRINT_COPY")) {
            index -= 1;
        }
        it.value()->setIndex(index);
    }
    if (!unreadable.isEmpty())
        prompts().warning(QStringLiteral("ข้อมูลอ้างอิงไม่ใช่ตัวเลข: %1\nแสดงเป็นตัวเลือกแรกแทน").arg(unreadable.join(QStringLiteral(", "))));
    return true;
}

void TRef_Sys_Sql::setBoxesWritable(bool writable)
{
    for (QLineEdit *box : prefixBoxes)
        box->setReadOnly(!writable);
    topMarginBox->setReadOnly(!writable);
    leftMarginBox->setReadOnly(!writable);
}

void TRef_Sys_Sql::setNormalState()
{
    Mode = kNormal;
    editButton->setEnabled(true);
    refreshButton->setEnabled(true);
    closeButton->setEnabled(true);
    cancelButton->setEnabled(false);
    saveButton->setEnabled(false);
    setBoxesWritable(false);
}

void TRef_Sys_Sql::setEditState()
{
    Mode = kEdit;
    editButton->setEnabled(false);
    closeButton->setEnabled(false);
    cancelButton->setEnabled(true);
    saveButton->setEnabled(true);
    setBoxesWritable(true);
}

void TRef_Sys_Sql::editClick()
{
    if (Mode == kEdit)
        return;
    fillControls();
    setEditState();
    prefixBoxes[0]->setFocus();
}

void TRef_Sys_Sql::refreshClick() { fillControls(); }

void TRef_Sys_Sql::cancelClick()
{
    fillControls();
    setNormalState();
}

void TRef_Sys_Sql::closeClick() { closeWindow(); }

void TRef_Sys_Sql::helpClick()
{
    Shell::current().open(HelpFiles::video(QStringLiteral("ref_sys.avi")));
}

bool TRef_Sys_Sql::checkInput(double &top, double &left)
{
    for (QLineEdit *box : prefixBoxes) {
        if (box->text().size() != 4) {
            prompts().warning(QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก"));
            box->setFocus();
            return false;
        }
    }
    const std::pair<QLineEdit *, QString> ports[] = {
        {drawerPortBox, kDrawerCaption}, {gateInPortBox, kGateInCaption}, {gateOutPortBox, kGateOutCaption}};
    for (const auto &[box, caption] : ports) {
        if (!PortFiles::isPort(box->text())) {
            prompts().warning(QStringLiteral("%1 ต้องเป็นตัวเลข %2").arg(caption, kPortHint));
            box->setFocus();
            return false;
        }
    }
    struct Margin {
        QLineEdit *box;
        double max;
        const char *caption;
        double *value;
    };
    const Margin margins[] = {{topMarginBox, 50.0, "ตั้งระยะพิมพ์กั้นบน", &top},
                              {leftMarginBox, 30.0, "ตั้งระยะพิมพ์กั้นซ้าย", &left}};
    for (const Margin &m : margins) {
        bool ok = false;
        const double v = QLocale::c().toDouble(m.box->text().trimmed(), &ok);
        if (!ok || !std::isfinite(v) || v < 0.0 || v > m.max) {
            prompts().warning(QStringLiteral("%1 ต้องเป็นตัวเลขตั้งแต่ 0.00 ถึง %2")
                                  .arg(QString::fromUtf8(m.caption), QString::number(m.max, 'f', 2)));
            m.box->setFocus();
            return false;
        }
        *m.value = v;
    }
    return true;
}

bool TRef_Sys_Sql::writeRecord(double top, double left, QString &cause)
{
    QVariantMap p{
        {QStringLiteral(":key"), m_officeNo},
        {QStringLiteral(":ACCESSORY_NAME"), accessoryNameBox->text()},
        {QStringLiteral(":PRN_TOP"), top},
        {QStringLiteral(":PRN_LEFT"), left},
        {QStringLiteral(":COM_PORT"), drawerPortBox->text()},
        {QStringLiteral(":RELAY_PORT"), gateInPortBox->text()},
        {QStringLiteral(":PRINT_COPY"), group(QStringLiteral("PRINT_COPY"))->index() + 1},
    };
    for (int i = 0; i < 4; ++i)
        p.insert(QStringLiteral(":PREFIX%1").arg(i + 1), prefixBoxes[size_t(i)]->text());
    for (auto it = m_groups.constBegin(); it != m_groups.constEnd(); ++it) {
        if (it.key() != QLatin1String("PRINT_COPY"))
            p.insert(QLatin1Char(':') + it.key(), it.value()->value());
    }
    try {
        Transaction t(Database1);
        const int changed = Database1.execCount(
            QStringLiteral("UPDATE veldasys SET ACCESSORY_NAME = :ACCESSORY_NAME,"
                           " PREFIX1 = :PREFIX1, PREFIX2 = :PREFIX2, PREFIX3 = :PREFIX3, PREFIX4 = :PREFIX4,"
                           " LINE1 = :LINE1, LINE4 = :LINE4, LINE5 = :LINE5, LINE6 = :LINE6, VIEW1 = :VIEW1,"
                           " PRN_TOP = :PRN_TOP, PRN_LEFT = :PRN_LEFT, COM_PORT = :COM_PORT, TYPE_VAT = :TYPE_VAT,"
                           " POS_CHK_STK = :POS_CHK_STK, POS_PRINT = :POS_PRINT, HAVE_VAT = :HAVE_VAT,"
                           " HIDE_DATE = :HIDE_DATE, FG_CONTROL = :FG_CONTROL, TIMMER = :TIMMER,"
                           " RELAY_PORT = :RELAY_PORT, TYPE_CARD = :TYPE_CARD, USE_SOUND = :USE_SOUND,"
                           " PRINT_COPY = :PRINT_COPY"
                           " WHERE OF_NO = :key"),
            p);
        // A row that is gone is a failed save, not a saved one.
        if (changed != 1)
            return false;
        t.commit();
    } catch (const DbError &e) {
        cause = e.lastingCause();
        return false;
    }
    return true;
}

QStringList TRef_Sys_Sql::writePortFiles()
{
    QStringList errors;
    const std::pair<QString, QLineEdit *> files[] = {
        {PortFiles::kGateIn, gateInPortBox}, {PortFiles::kGateOut, gateOutPortBox}, {kCashFile, drawerPortBox}};
    for (const auto &[name, box] : files) {
        // The start-up reads "App_Cash.txt": names compare without regard to
        // case, so an existing file of any spelling is the one rewritten.
        QString error;
        if (!PortFiles::write(App.AppPath, name, box->text(), &error))
            errors << error;
    }
    App.CashDrawerPort = drawerPortBox->text();
    return errors;
}

void TRef_Sys_Sql::saveClick()
{
    if (Mode != kEdit)
        return;
    double top = 0, left = 0;
    if (!checkInput(top, left))
        return;

    // The port files follow the record only once it is stored, so a failed
    // save leaves both as they were. The typing stays for another try (the
    // record is often only locked for a moment by another workstation).
    QString cause;
    if (!writeRecord(top, left, cause)) {
        prompts().error(DbFailure::withCause(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้ในขณะนี้..."), cause));
        return;
    }
    const QStringList fileErrors = writePortFiles();
    if (!fileErrors.isEmpty())
        prompts().error(QStringLiteral("บันทึกข้อมูลแล้ว แต่เขียนไฟล์ไม่ได้\n%1").arg(fileErrors.join(QLatin1Char('\n'))));
    prompts().info(QStringLiteral("โปรแกรมจะปิดตัวเองโดยอัตโนมัติ..."));

    Mode = kNormal;
    if (fillControls() && storedPrefixes() != m_oldPrefixes)
        prompts().info(QStringLiteral("ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... "));
    setNormalState();
    ProgramEnd::request();
}
