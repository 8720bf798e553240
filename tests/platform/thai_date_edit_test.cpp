/*
 * Drives ThaiDateEdit and its ThaiCalendar with key and mouse events and compares the stored date
 * with the text shown. The date is held as a Gregorian QDate, while text and navigation use
 * Buddhist years, 543 higher: 2024 is shown as 2567. Key tests need the box shown, active and
 * focused first, since the digits go to the selected section.
 */
#include "platform/thai_calendar.h"
#include "platform/thai_date_edit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// A box shown and focused as a user meets it, the day part selected.
struct FocusedDateEdit {
    explicit FocusedDateEdit(const QDate &date) : edit(date)
    {
        edit.show();
        QApplication::setActiveWindow(&edit);
        // Focus that arrives by Tab selects the first section, so the next digits replace the day.
        // The box must be shown and active before this.
        edit.setFocus(Qt::TabFocusReason);
    }
    QString text() const { return edit.findChild<QLineEdit *>()->text(); }
    ThaiDateEdit edit;
};
}

TEST(ThaiDateEdit, ShowsAndTakesBuddhistYears)
{
    ThaiDateEdit edit(QDate(2024, 2, 29));
    EXPECT_EQ(edit.thaiText(), QStringLiteral("29/02/2567"));
    EXPECT_EQ(edit.findChild<QLineEdit *>()->text(), QStringLiteral("29/02/2567"));

    EXPECT_TRUE(edit.setThaiText(QStringLiteral("05/01/2568")));
    EXPECT_EQ(edit.date(), QDate(2025, 1, 5));
    // April has 30 days, so the text is refused and the date set just before stays.
    EXPECT_FALSE(edit.setThaiText(QStringLiteral("31/04/2568")));
    EXPECT_EQ(edit.date(), QDate(2025, 1, 5));

    // Typing a whole date text is taken as a Buddhist-era date.
    QLineEdit *line = edit.findChild<QLineEdit *>();
    // With everything selected, the typed text replaces the whole date instead of one section.
    // interpretText() then commits it: 2566 - 543 = 2023.
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("15/08/2566"));
    edit.interpretText();
    EXPECT_EQ(edit.date(), QDate(2023, 8, 15));
}

TEST(ThaiDateEdit, TakesADateTypedDigitByDigitAndRefusesOneThatDoesNotExist)
{
    FocusedDateEdit box(QDate(2025, 1, 5));
    // No separators are typed: a full section passes the input on, so 29, 02 and 2567 fill day,
    // month and year.
    QTest::keyClicks(&box.edit, QStringLiteral("29022567"));
    EXPECT_EQ(box.edit.date(), QDate(2024, 2, 29)) << "the Buddhist year typed is taken";
    EXPECT_EQ(box.text(), QStringLiteral("29/02/2567"));

    // Back to the day and type 29 February of a year without it.
    QTest::keyClick(&box.edit, Qt::Key_Backtab);
    // Typing ended in the year, so two steps back pass the month and reach the day.
    QTest::keyClick(&box.edit, Qt::Key_Backtab);
    EXPECT_EQ(box.edit.currentSection(), QDateTimeEdit::DaySection);
    // 2566 is 2023, which is not a leap year, so the whole entry has no date to stand for.
    QTest::keyClicks(&box.edit, QStringLiteral("29022566"));
    EXPECT_EQ(box.edit.date(), QDate(2024, 2, 29)) << "refused";
    QTest::keyClick(&box.edit, Qt::Key_Return);
    EXPECT_EQ(box.edit.date(), QDate(2024, 2, 29));
    EXPECT_EQ(box.text(), QStringLiteral("29/02/2567")) << "the box shows its date again";
    EXPECT_EQ(box.edit.thaiText(), QStringLiteral("29/02/2567"));

    // A day left half typed changes nothing either.
    QTest::keyClick(&box.edit, Qt::Key_Backtab);
    QTest::keyClick(&box.edit, Qt::Key_Backtab);
    QTest::keyClicks(&box.edit, QStringLiteral("3"));
    EXPECT_EQ(box.text(), QStringLiteral("3/02/2567"));
    // "3" could pass for the third of the month, yet Return brings back the 29th.
    QTest::keyClick(&box.edit, Qt::Key_Return);
    EXPECT_EQ(box.edit.date(), QDate(2024, 2, 29));
    EXPECT_EQ(box.text(), QStringLiteral("29/02/2567"));
}

TEST(ThaiDateEdit, ItsCalendarIsThaiWithBuddhistYears)
{
    FocusedDateEdit box(QDate(2026, 12, 31));
    auto *calendar = qobject_cast<ThaiCalendar *>(box.edit.calendarWidget());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->monthBox->currentText(), QStringLiteral("ธันวาคม"));
    EXPECT_EQ(calendar->monthBox->itemText(0), QStringLiteral("มกราคม"));
    EXPECT_EQ(calendar->yearBox->text(), QStringLiteral("2569"));
    // Qt numbers weekdays from 1 for Monday, so this is Monday's short name.
    EXPECT_EQ(calendar->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("จ."));

    // One step on from December 2569 has to wrap the month and raise the year as well.
    QTest::mouseClick(calendar->nextMonth, Qt::LeftButton);
    EXPECT_EQ(calendar->monthBox->currentText(), QStringLiteral("มกราคม"));
    EXPECT_EQ(calendar->yearBox->text(), QStringLiteral("2570"));

    // A Buddhist year typed into the navigation turns to that year.
    calendar->yearBox->selectAll();
    QTest::keyClicks(calendar->yearBox, QStringLiteral("2567"));
    QTest::keyClick(calendar->yearBox, Qt::Key_Return);
    // yearShown() is Gregorian: 2567 - 543 = 2024. The month stays at January.
    EXPECT_EQ(calendar->yearShown(), 2024);
    EXPECT_EQ(calendar->monthShown(), 1);

    // The day picked in the calendar is the day the box then shows.
    calendar->setSelectedDate(QDate(2024, 1, 14));
    auto *days = calendar->findChild<QTableView *>();
    ASSERT_NE(days, nullptr);
    // Right moves the selection from the 14th to the 15th and Return picks it, which is when the
    // box takes the date.
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(box.edit.date(), QDate(2024, 1, 15));
    EXPECT_EQ(box.text(), QStringLiteral("15/01/2567"));
}

TEST(ThaiDateEdit, ItsCalendarShowsEveryWeekAndWholeMonthNames)
{
    // February 2569 (four weeks from a Sunday) and August 2569 (six weeks).
    for (const QDate &date : {QDate(2026, 2, 10), QDate(2026, 8, 10)}) {
        ThaiDateEdit edit(date);
        edit.resize(120, edit.sizeHint().height());
        edit.show();
        QApplication::setActiveWindow(&edit);
        // Six pixels in from the right edge, at half height, hits the drop-down button and not the
        // text.
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 6, edit.height() / 2));
        auto *calendar = qobject_cast<ThaiCalendar *>(edit.calendarWidget());
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(calendar->isVisible()) << "the pop-up is open";
        auto *days = calendar->findChild<QTableView *>();
        ASSERT_NE(days, nullptr);
        const int rows = days->model()->rowCount();
        // The day names are a row of the same table, so six weeks give 1 + 6 = 7 rows.
        ASSERT_EQ(rows, 7) << "the day names and six weeks";
        // Bottom edge of the last week in viewport coordinates. A value above the viewport height
        // would mean a clipped row.
        const int last = days->rowViewportPosition(rows - 1) + days->rowHeight(rows - 1);
        EXPECT_LE(last, days->viewport()->height()) << date.toString(Qt::ISODate).toStdString() << ": the last week whole";

        QStyleOptionComboBox option;
        option.initFrom(calendar->monthBox);
        // The edit field is what the style leaves for text beside the arrow, so a name wider than
        // this would be cut.
        const QRect field = calendar->monthBox->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                        QStyle::SC_ComboBoxEditField, calendar->monthBox);
        for (int m = 0; m < 12; ++m) {
            const QString name = calendar->monthBox->itemText(m);
            EXPECT_LE(calendar->monthBox->fontMetrics().horizontalAdvance(name), field.width()) << m;
        }
        calendar->window()->hide();
    }
}

namespace {

// The report windows act when a picker's calendar closes or its box is
// double-clicked.
TEST(ThaiDateEdit, SaysWhenItsCalendarClosesAndWhenItIsDoubleClicked)
{
    ThaiDateEdit edit(QDate(2024, 2, 29));
    edit.show();
    QSignalSpy closed(&edit, &ThaiDateEdit::calendarClosed);
    QSignalSpy doubled(&edit, &ThaiDateEdit::doubleClicked);
    QWidget *popup = edit.calendarWidget()->window();
    // The pop-up must be a window of its own, or hiding it would hide the box too.
    ASSERT_NE(popup, edit.window());
    popup->show();
    // Opening the calendar emits nothing; the signal belongs to the hiding.
    EXPECT_EQ(closed.count(), 0);
    popup->hide();
    EXPECT_EQ(closed.count(), 1);
    // The click lands on the inner line edit, and the outer box has to report it.
    QTest::mouseDClick(edit.findChild<QLineEdit *>(), Qt::LeftButton);
    EXPECT_EQ(doubled.count(), 1);
    // A double click must not count as a closing of the calendar.
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
