#include "app/tmain.h"

#include "app/exit_backup.h"
#include "app/main_menu.h"
#include "common/app_state.h"
#include "common/child_window.h"
#include "common/data_folder.h"
#include "common/system_settings.h"
#include "platform/clock.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/prompts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
TMAIN *mainWindow = nullptr;

void showInMdi(ChildWindow *w)
{
    if (!mainWindow) {
        w->show();
        return;
    }
    QMdiSubWindow *frame = mainWindow->mdiArea->addSubWindow(w);
    frame->setAttribute(Qt::WA_DeleteOnClose);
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
    if (mainWindow == this) {
        mainWindow = nullptr;
        WindowHost::setShow(nullptr);
    }
}

TMAIN *TMAIN::current() { return mainWindow; }

QMenu *TMAIN::menu(const QString &name) const { return findChild<QMenu *>(name); }

QAction *TMAIN::action(const QString &name) const
{
    if (QMenu *m = menu(name))
        return m->menuAction();
    return findChild<QAction *>(name);
}

bool TMAIN::FormCreate()
{
    App.MainStarting = true;
    QString error;
    QString appPath;
    if (!DataFolder::readAppPath(m_programFolder, appPath, &error)) {
        prompts().error(error);
        App.MainStarting = false;
        return false;
    }
    App.AppPath = appPath;

    // Only the settings window uses the drawer port it shows; a missing file
    // leaves it empty.
    QByteArray cash;
    if (Files::readAll(Files::findCaseBlind(App.AppPath, QStringLiteral("App_Cash.txt")), cash))
        App.CashDrawerPort = QString::fromUtf8(cash).trimmed();

    App.DbFileName = Files::join(App.AppPath, QStringLiteral("data.abs"));
    App.DbMaxConnections = 5;
    App.DbMultiUser = true;

    Db Database1;
    if (!Database1.open(App.DbFileName, &error)) {
        prompts().error(error);
        App.MainStarting = false;
        return false;
    }
    try {
        const SystemSettings s = SystemSettings::read(Database1);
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
    } catch (const DbError &e) {
        prompts().error(e.message());
        App.MainStarting = false;
        return false;
    }
    Panel1->hide();
    if (App.MainStarting)
        MainMenu::lockForNobody(this);
    Database1.close();
    App.MainStarting = false;
    return true;
}

void TMAIN::EXIT1Click()
{
    close();
}

void TMAIN::closeEvent(QCloseEvent *e)
{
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
    if (!ExitBackup::run(App.DbFileName, App.AppPath, Clock::today(), &error))
        prompts().error(QStringLiteral("สำรองข้อมูลไม่สำเร็จ: %1").arg(error));
}
