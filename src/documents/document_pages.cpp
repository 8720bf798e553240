/*
 * Builds and switches the frame that document windows share: a tool bar, a loading notice and a
 * page control without visible tabs. buildPageFrame() must run first, because the other methods
 * use the widgets it creates. The window then goes from the notice alone, through activation, to
 * the loaded pages. The free functions at the end make and fill the brand and logo pictures, with
 * files looked up under App.AppPath.
 */
#include "documents/document_pages.h"

#include "common/app_state.h"
#include "documents/tmobile_parts.h"
#include "platform/files.h"
#include "platform/scrolled_page.h"

#include <QMdiSubWindow>
#include <QVBoxLayout>

using namespace MobileParts;

namespace {

// A window whose parent is no QMdiSubWindow, or that has no parent, stays where it is.
void placeFrame(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->move(2, 1);
}

} // namespace

void DocumentPages::buildPageFrame(QWidget *window, const std::function<void()> &buildToolBar)
{
    auto *outer = new QVBoxLayout(window);
    ToolBar1 = new QWidget(window);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    outer->addWidget(ToolBar1);
    // Called once ToolBar1 exists and is in the layout, so the callback can put its buttons into
    // it.
    buildToolBar();

    loadingPanel = makeLabel(QStringLiteral("กำลัง Load ข้อมูล ..."), QStringLiteral("loadingPanel"), window);
    outer->addWidget(loadingPanel);

    PageControl1 = makeHiddenTabs(QStringLiteral("PageControl1"), window);
    outer->addWidget(PageControl1, 1);
    addPage(TabSheet1, "TabSheet1");
    // The main page is taller than a laptop screen once the line panel is open.
    mainPage = makeScrolledPage(TabSheet1);
    addPage(TabSheet2, "TabSheet2");
}

// Writes the new page into the caller's own pointer, so TabSheet1 is set by the time
// makeScrolledPage() needs it.
void DocumentPages::addPage(QWidget *&page, const char *name)
{
    page = addNamedPage(PageControl1, QLatin1String(name));
}

void DocumentPages::hidePages(QWidget *window)
{
    placeFrame(window);
    ToolBar1->hide();
    PageControl1->hide();
}

void DocumentPages::startOnMainPage(QWidget *window)
{
    placeFrame(window);
    PageControl1->setCurrentWidget(TabSheet1);
    ToolBar1->show();
}

void DocumentPages::showLoadedPages()
{
    PageControl1->show();
    loadingPanel->hide();
}

void DocumentPages::showMainPage()
{
    PageControl1->setCurrentWidget(TabSheet1);
    ToolBar1->show();
}

void DocumentPages::showPage(QWidget *page)
{
    ToolBar1->hide();
    PageControl1->setCurrentWidget(page);
}

QLabel *addBrandPage(QTabWidget *tabs, QWidget *&page)
{
    page = addNamedPage(tabs, QStringLiteral("brandPage"));
    auto *v = new QVBoxLayout(page);
    QLabel *picture = makeLabel(QString(), QStringLiteral("brandPicture"), page);
    v->addWidget(picture);
    return picture;
}

void showBrandPicture(QLabel *picture) { picture->setPixmap(QPixmap(Files::join(App.AppPath, QStringLiteral("brand.jpg")))); }

QLabel *makeLogoPicture(const QString &name, QWidget *parent)
{
    QLabel *picture = makeLabel(QString(), name, parent);
    picture->setFixedSize(64, 40);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

void showLogoPicture(QLabel *picture)
{
    const QPixmap logo(Files::join(App.AppPath, QStringLiteral("logo.bmp")));
    // A missing file gives a null pixmap, which is set unscaled and empties the label. Otherwise
    // the logo is fitted into the label's 64 by 40: one of 128 by 40 becomes 64 by 20.
    picture->setPixmap(logo.isNull() ? logo : logo.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
