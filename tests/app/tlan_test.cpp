/*
 * Opens the window with the network instructions and checks its text, its read-only state and its
 * scroll bars, without any database work by the window.
 */
#include "app/tlan.h"
#include "harness/window_test.h"

#include <QPlainTextEdit>

namespace {

using LanTest = WindowTest;

TEST_F(LanTest, TheLanInstructionsKeepTheirSectionsAndClosingLine)
{
    auto *w = openWindow<TLan>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" การตั้งค่าระบบ LAN"));
    const QString text = w->Memo1->toPlainText();
    qsizetype at = -1;
    // Each title must stand after the one before it. A missing title gives -1, which is not
    // greater than the starting value of -1 either, so it fails even in first place.
    for (const QString &title : {QStringLiteral("ที่เครื่องแม่"), QStringLiteral("ที่เครื่องลูก"), QStringLiteral("การเลือกฐานข้อมูล")}) {
        const qsizetype found = text.indexOf(title);
        EXPECT_GT(found, at) << title.toStdString() << " in its place";
        at = found;
    }
    EXPECT_TRUE(text.contains("app_path.txt"));
    // Trimming first keeps blank lines at the end from counting as the last line.
    const QString last = text.trimmed().section('\n', -1);
    EXPECT_TRUE(last.contains(QStringLiteral("จบ")));
    EXPECT_TRUE(last.startsWith(QStringLiteral("-----")));
    EXPECT_TRUE(w->Memo1->isReadOnly());
    EXPECT_EQ(w->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Db::openCount(App.DbFileName), 1) << "only the test's connection: the window needs none";
}

} // namespace
