#include "platform/thai_date_edit.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(ThaiDateEdit, ShowsAndTakesBuddhistYears)
{
    ThaiDateEdit edit(QDate(2024, 2, 29));
    EXPECT_EQ(edit.thaiText(), QStringLiteral("29/02/2567"));
    EXPECT_EQ(edit.findChild<QLineEdit *>()->text(), QStringLiteral("29/02/2567"));

    EXPECT_TRUE(edit.setThaiText(QStringLiteral("05/01/2568")));
    EXPECT_EQ(edit.date(), QDate(2025, 1, 5));
    EXPECT_FALSE(edit.setThaiText(QStringLiteral("31/04/2568")));
    EXPECT_EQ(edit.date(), QDate(2025, 1, 5));

    // Typing a whole date text is taken as a Buddhist-era date.
    QLineEdit *line = edit.findChild<QLineEdit *>();
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("15/08/2566"));
    edit.interpretText();
    EXPECT_EQ(edit.date(), QDate(2023, 8, 15));
}
