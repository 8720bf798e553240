// The room picture of the document window in a data folder without its
// placeholder.
#include "documents/mobile_fixture.h"
#include "harness/typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

const QString kNoPlaceholder = QStringLiteral("ต้องมี แฟ้มรูปภาพ ชื่อ temp.jpg อยู่ใน  Folder Picture... ");

class RoomPictureTest : public MobileTest {};

TEST_F(RoomPictureTest, ANewDataFolderHasBothPlaceholders)
{
    for (const char *folder : {"picture/temp.jpg", "pict_card/temp.jpg"}) {
        QImage image;
        EXPECT_TRUE(image.load(dataFile(QLatin1String(folder)))) << folder;
        EXPECT_FALSE(image.isNull()) << folder;
    }
}

TEST_F(RoomPictureTest, ARoomChangeWarnsOfAMissingPlaceholderOnce)
{
    ASSERT_TRUE(QFile::remove(dataFile("picture/temp.jpg")));
    Tmobile *w = openFromMenu("0");
    ASSERT_NE(w, nullptr);
    main->show();
    QApplication::setActiveWindow(main.get());
    prompts.clear();

    // By keyboard: the room typed into the box, Enter.
    w->ComboBox2->setFocus();
    w->ComboBox2->lineEdit()->selectAll();
    typeText(w->ComboBox2, QStringLiteral("103"));
    QTest::keyClick(w->ComboBox2, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{kNoPlaceholder});

    // By the list: another room picked from it.
    prompts.clear();
    const int row = w->ComboBox2->findText(QStringLiteral("105"));
    ASSERT_GE(row, 0);
    w->ComboBox2->showPopup();
    QAbstractItemView *view = w->ComboBox2->view();
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{kNoPlaceholder});
}

}  // namespace
