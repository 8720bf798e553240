// The pictures of the document window: the placeholders of a new data
// folder, the room picture without one, the office logo on the line panel.
#include "documents/mobile_fixture.h"
#include "harness/typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

const QString kNoPlaceholder = QStringLiteral("ต้องมี แฟ้มรูปภาพ ชื่อ temp.jpg อยู่ใน  Folder Picture... ");

class MobilePicturesTest : public MobileTest {};

TEST_F(MobilePicturesTest, ANewDataFolderHasBothPlaceholders)
{
    for (const char *folder : {"picture/temp.jpg", "pict_card/temp.jpg"}) {
        QImage image;
        EXPECT_TRUE(image.load(dataFile(QLatin1String(folder)))) << folder;
        EXPECT_FALSE(image.isNull()) << folder;
    }
}

TEST_F(MobilePicturesTest, ARoomChangeWarnsOfAMissingPlaceholderOnce)
{
    // SetUp has written this file, so it has to go before the window opens. Whatever opening
    // reports is dropped by the clear() below, and the count starts with the room change.
    ASSERT_TRUE(QFile::remove(dataFile("picture/temp.jpg")));
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    main->show();
    // Without an active window setFocus would not give the box the keyboard focus.
    QApplication::setActiveWindow(main.get());
    prompts.clear();

    // By keyboard: the room typed into the box, Enter.
    w->ComboBox2->setFocus();
    // The room shown is selected first so that the typed 103 replaces it instead of being added to
    // it.
    w->ComboBox2->lineEdit()->selectAll();
    typeText(w->ComboBox2, QStringLiteral("103"));
    QTest::keyClick(w->ComboBox2, Qt::Key_Return);
    // Comparing the whole list fails on a second warning as well as on none, so one Enter handled
    // twice would show.
    EXPECT_EQ(prompts.texts(), QStringList{kNoPlaceholder});

    // By the list: another room picked from it.
    prompts.clear();
    const int row = w->ComboBox2->findText(QStringLiteral("105"));
    ASSERT_GE(row, 0);
    w->ComboBox2->showPopup();
    QAbstractItemView *view = w->ComboBox2->view();
    // Moves the popup's highlight without choosing; the Return that follows makes the choice and
    // so the room change.
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{kNoPlaceholder});
}

}  // namespace

namespace {

TEST_F(MobilePicturesTest, TheLinePanelShowsTheOfficeLogoTwice)
{
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // BMP keeps colours exactly, so the blue can be compared for equality below.
    ASSERT_TRUE(logo.save(dataFile("logo.bmp"), "BMP"));
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    for (QLabel *picture : {w->lineLogo1, w->lineLogo2}) {
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->parentWidget(), w->Panel8) << "on the line panel";
        EXPECT_FALSE(picture->pixmap().isNull());
        // The centre stays clear of the edges, whatever size the picture is shown at.
        EXPECT_EQ(picture->pixmap().toImage().pixelColor(picture->pixmap().width() / 2, picture->pixmap().height() / 2),
                  QColor(Qt::blue));
    }
}

TEST_F(MobilePicturesTest, WithoutALogoTheLinePanelPicturesStayEmpty)
{
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    // A missing logo is no error: opening the window must leave the prompt list empty.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(w->lineLogo1->pixmap().isNull());
    EXPECT_TRUE(w->lineLogo2->pixmap().isNull());
}

}  // namespace
