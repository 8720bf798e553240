/*
 * Opens the about window on a temporary folder, with and without a licence file in it, and checks
 * its texts, its links and how it closes. The folder passed on opening is where the window looks
 * for the licence text, so a test that wants one writes the file first.
 */
#include "app/taboutme.h"
#include "app/tmain.h"
#include "harness/window_test.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class AboutTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    QTemporaryDir folder;
};

TEST_F(AboutTest, ShowsTheLicenceTermsReadOnlyAndTheProductIdentity)
{
    QFile f(folder.path() + QStringLiteral("/RoomvarnLC.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("ข้อตกลงการใช้งาน\nบรรทัดที่สอง").toUtf8());
    f.close();
    auto *w = openWindow<TAboutMe>(folder.path());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("ข้อตกลงการใช้งาน\nบรรทัดที่สอง"));
    EXPECT_TRUE(w->Memo1->isReadOnly());
    EXPECT_EQ(w->descriptionLabel->text(), QStringLiteral("โปรแกรมบริหารหอพัก-อพาร์ทเม้นท์"));
    EXPECT_EQ(w->versionLabel->text(), QStringLiteral("VER 3.06"));
    EXPECT_EQ(w->closePicture->toolTip(), QStringLiteral("เลิก... ครับ"));
    // Showing the window must leave just one connection open on the data file.
    EXPECT_EQ(Db::openCount(App.DbFileName), 1);
}

TEST_F(AboutTest, WithoutTheLicenceFileTheMemoIsEmptyAndTheRestWorks)
{
    auto *w = openWindow<TAboutMe>(folder.path());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(w->productLabel->text(), QStringLiteral("Roomvarn"));
    EXPECT_EQ(w->versionLabel->text(), QStringLiteral("VER 3.06"));

    w->webLabelClick();
    w->rightsLabelClick();
    // The links are recorded instead of opened, and the list also fixes their order.
    EXPECT_EQ(shell.opened, (QStringList{TAboutMe::kWebPage, TAboutMe::kRightsPage}));

    bool closed = false;
    QObject::connect(w, &ChildWindow::windowClosed, [&closed] { closed = true; });
    w->closePicture->click();
    EXPECT_TRUE(closed);
    EXPECT_EQ(WindowHost::find<TAboutMe>(), nullptr);
}

TEST_F(AboutTest, InTheMainWindowItHasNoSystemButtons)
{
    // The main window has to exist before the about window is opened, so that the latter is placed
    // in its MDI area and gets a frame.
    TMAIN main(folder.path());
    auto *w = openWindow<TAboutMe>(folder.path());
    ASSERT_NE(w, nullptr);
    auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinMaxButtonsHint);
    w->closePicture->click();
    // No event loop runs here, so the deferred deletion is carried out by hand before the list is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
}

} // namespace
