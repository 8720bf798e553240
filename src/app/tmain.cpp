/*
 * Runs the main window from start-up to exit. FormCreate finds the data folder, copies the
 * settings into the shared App state, offers a repair when the database file cannot be read, then
 * upgrades the file and locks the menu. Child windows reach the MDI area through showInMdi, which
 * the constructor hands to WindowHost and the destructor takes back. On exit the child windows are
 * closed first, and then a backup is offered.
 */
#include "app/tmain.h"

#include "app/exit_backup.h"
#include "app/main_menu.h"
#include "common/app_state.h"
#include "common/child_window.h"
#include "common/data_folder.h"
#include "common/port_files.h"
#include "common/schema.h"
#include "common/system_settings.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "platform/db_maintenance.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// File-wide because showInMdi is a plain function with no object of its own. The constructor sets
// it and the destructor clears it.
TMAIN *mainWindow = nullptr;

// The engine's result codes of a file it cannot read.
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;

void showInMdi(ChildWindow *w)
{
    // With no main window the child opens as a top-level window.
    if (!mainWindow) {
        w->show();
        return;
    }
    QMdiSubWindow *frame = mainWindow->mdiArea->addSubWindow(w);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The signal below reports later changes only, so the title the window already has is copied
    // first.
    frame->setWindowTitle(w->windowTitle());
    QObject::connect(w, &QWidget::windowTitleChanged, frame, &QWidget::setWindowTitle);
    // The frame goes when its window has gone, whichever closed first.
    QObject::connect(w, &QObject::destroyed, frame, [frame] { frame->close(); });
    frame->show();
    mainWindow->mdiArea->setActiveSubWindow(frame);
}
}

TMAIN::TMAIN(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_programFolder(programFolder.isEmpty() ? QDir::currentPath() : programFolder)
{
    setObjectName(QStringLiteral("TMAIN"));
    setWindowTitle(QStringLiteral("Roomvarn %1 โปรแกรมบริหารหอพัก-อพาร์ทเม้นท์").arg(QStringLiteral(ROOMVARN_VERSION)));
    setFont(Fonts::thai(QStringLiteral("AngsanaUPC"), 16));
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    MainMenu::build(this);
    mainWindow = this;
    WindowHost::setShow(&showInMdi);
}

TMAIN::~TMAIN()
{
    // A main window made later has taken over the pointer and the hook; destroying the older one
    // must not unhook it.
    if (mainWindow == this) {
        mainWindow = nullptr;
        WindowHost::setShow(nullptr);
    }
}

TMAIN *TMAIN::current() { return mainWindow; }

QMenu *TMAIN::menu(const QString &name) const { return findChild<QMenu *>(name); }

QAction *TMAIN::action(const QString &name) const
{
    // A menu is not an action itself; its menuAction() stands for it, so callers can use one
    // lookup for menus and commands.
    if (QMenu *m = menu(name))
        return m->menuAction();
    return findChild<QAction *>(name);
}

bool TMAIN::FormCreate()
{
    // Stays set for the whole start-up; each return below clears it.
    App.MainStarting = true;
    QString error;
    QString appPath;
    if (!DataFolder::readAppPath(m_programFolder, appPath, &error)) {
        prompts().error(error);
        App.MainStarting = false;
        return false;
    }
    App.AppPath = appPath;

    // Has to be set before takeSettings, offerRepair and upgradeDataFile, which all work on this
    // path.
    App.DbFileName = Files::join(App.AppPath, QStringLiteral("data.abs"));
    App.DbMaxConnections = 5;
    App.DbMultiUser = true;

    int failure = 0;
    // Code 11 or 26 leads to the repair offer and, once repaired, a second read; another code,
    // such as 0, only shows the message. A declined offer shows nothing more, since the question
    // already contained the error.
    bool ready = takeSettings(error, failure);
    if (!ready) {
        // A damaged file need not end the program: the repair exists for it.
        if (failure != kCorrupt && failure != kNotADatabase)
            prompts().error(error);
        else if (offerRepair(error) && !(ready = takeSettings(error, failure)))
            prompts().error(error);
    }
    if (!ready) {
        App.MainStarting = false;
        return false;
    }
    // Comes after the settings were read, so a damaged file has been repaired before its schema is
    // touched.
    upgradeDataFile();
    Panel1->hide();
    if (App.MainStarting)
        MainMenu::lockForNobody(this);
    App.MainStarting = false;
    return true;
}

void TMAIN::upgradeDataFile()
{
    // A file made by an older version lacks the indexes (and tables) added
    // since; without them every lookup scans. A file that cannot take them
    // now (read-only, held by another workstation) works on as it is.
    Db Database1;
    if (!Database1.open(App.DbFileName))
        return;
    try {
        addMissingSchema(Database1);
    } catch (const DbError &) {
    }
}

bool TMAIN::takeSettings(QString &error, int &failure)
{
    failure = 0;
    Db Database1;
    if (!Database1.open(App.DbFileName, &error)) {
        failure = Database1.openFailure();
        return false;
    }
    // The record is read before the settings copies below are assigned, so a failed read leaves
    // them as they were.
    SystemSettings s;
    try {
        s = SystemSettings::read(Database1);
    } catch (const DbError &e) {
        error = e.message();
        failure = e.code();
        return false;
    }
    Database1.close();
    App.OfName = s.text(QStringLiteral("OF_NAME"));
    App.OfAdd1 = s.text(QStringLiteral("OF_ADD1"));
    App.OfAdd2 = s.text(QStringLiteral("OF_ADD2"));
    App.OfAdd4 = s.text(QStringLiteral("OF_ADD4"));
    App.OfZip = s.text(QStringLiteral("OF_ZIP"));
    App.OfTel = s.text(QStringLiteral("OF_TEL"));
    App.HaveVat = s.text(QStringLiteral("HAVE_VAT"));
    App.TypeVat = s.text(QStringLiteral("TYPE_VAT"));
    App.AccessoryName = s.text(QStringLiteral("ACCESSORY_NAME"));
    App.RelayPort = s.text(QStringLiteral("RELAY_PORT"));
    App.UseSound = s.text(QStringLiteral("USE_SOUND"));
    App.PrintCopy = s.integer(QStringLiteral("PRINT_COPY"));

    // A settings save killed after its commit leaves the port files behind
    // the record; they follow it now. Only the settings window uses the
    // drawer port it shows, so a missing file leaves it empty.
    const QStringList fileErrors = PortFiles::bringInStep(App.AppPath, s);
    // Port file trouble is only a warning: the settings are loaded and start-up goes on.
    if (!fileErrors.isEmpty())
        prompts().warning(fileErrors.join(QLatin1Char('\n')));
    QString cash;
    if (PortFiles::read(App.AppPath, PortFiles::kCash, cash))
        App.CashDrawerPort = cash.trimmed();
    return true;
}

bool TMAIN::offerRepair(const QString &reason)
{
    if (!prompts().question(reason + QStringLiteral("\n\nต้องการซ่อมแซมฐานข้อมูลด้วย ตรวจสอบ/แก้ไข ฐานข้อมูล (Repair) ตอนนี้หรือไม่ ?")))
        return false;
    QString notice;
    QString failure;
    {
        WaitCursor wait;
        failure = DbMaintenance::repair(App.DbFileName, &notice);
    }
    if (!failure.isEmpty()) {
        prompts().error(failure);
        return false;
    }
    prompts().info(QStringLiteral("เสร็จแล้ว ..."));
    if (!notice.isEmpty())
        prompts().warning(notice);
    return true;
}

void TMAIN::EXIT1Click()
{
    close();
}

void TMAIN::closeEvent(QCloseEvent *e)
{
    // quit() may itself send close events to open windows; the flag keeps the backup question from
    // being asked twice.
    if (!m_closing) {
        m_closing = true;
        mdiArea->closeAllSubWindows();
        FormClose();
    }
    e->accept();
    QApplication::quit();
}

void TMAIN::FormClose()
{
    if (!prompts().question(ExitBackup::questionText(App.AppPath)))
        return;
    QString error;
    // A failed backup is reported but does not hold up the exit.
    if (!ExitBackup::run(App.DbFileName, App.AppPath, Clock::today(), &error))
        prompts().error(QStringLiteral("สำรองข้อมูลไม่สำเร็จ: %1").arg(error));
}
