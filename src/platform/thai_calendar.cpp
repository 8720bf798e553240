/*
 * Builds a QCalendarWidget whose own navigation bar is hidden and replaced by arrows, a month box
 * and a year box in the Buddhist era. User input goes through turnTo(), which converts the year
 * and sets the calendar's page; the resulting currentPageChanged brings showPage(), which writes
 * the page back into the boxes. The calendar thus holds the current page and the boxes only mirror
 * it.
 */
#include "platform/thai_calendar.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>

ThaiCalendar::ThaiCalendar(QWidget *parent) : QCalendarWidget(parent)
{
    const QLocale thai(QLocale::Thai, QLocale::Thailand);
    setLocale(thai);
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    auto *bar = m_navigation = new QWidget(this);
    bar->setObjectName(QStringLiteral("thaiNavigation"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);

    priorMonth = new QToolButton(bar);
    priorMonth->setObjectName(QStringLiteral("priorMonth"));
    priorMonth->setArrowType(Qt::LeftArrow);
    priorMonth->setAutoRaise(true);
    monthBox = new QComboBox(bar);
    monthBox->setObjectName(QStringLiteral("monthBox"));
    for (int m = 1; m <= 12; ++m)
        monthBox->addItem(thai.standaloneMonthName(m, QLocale::LongFormat));
    monthBox->setMinimumWidth(monthBox->sizeHint().width());   // the longest name whole
    yearBox = new QSpinBox(bar);
    yearBox->setObjectName(QStringLiteral("yearBox"));
    yearBox->setLocale(thai);
    yearBox->setGroupSeparatorShown(false);
    // A year is taken when its typing ends, not at each digit on the way.
    yearBox->setKeyboardTracking(false);
    nextMonth = new QToolButton(bar);
    nextMonth->setObjectName(QStringLiteral("nextMonth"));
    nextMonth->setArrowType(Qt::RightArrow);
    nextMonth->setAutoRaise(true);

    row->addWidget(priorMonth);
    row->addStretch(1);
    row->addWidget(monthBox);
    row->addWidget(yearBox);
    row->addStretch(1);
    row->addWidget(nextMonth);
    // Index 0 puts the bar above the day grid in the layout QCalendarWidget made for itself.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertWidget(0, bar);

    connect(priorMonth, &QToolButton::clicked, this, &QCalendarWidget::showPreviousMonth);
    connect(nextMonth, &QToolButton::clicked, this, &QCalendarWidget::showNextMonth);
    // activated fires only for a user's choice, while the year box's valueChanged also fires when
    // code sets the value. Item index 0 is January, hence the + 1.
    connect(monthBox, &QComboBox::activated, this, [this](int index) { turnTo(yearBox->value(), index + 1); });
    connect(yearBox, &QSpinBox::valueChanged, this,
            [this](int year) { turnTo(year, monthBox->currentIndex() + 1); });
    connect(this, &QCalendarWidget::currentPageChanged, this, &ThaiCalendar::showPage);
    // No page change has been signalled yet, so the boxes are filled by hand for the first page.
    showPage(yearShown(), monthShown());
}

QSize ThaiCalendar::withNavigation(QSize days) const
{
    const QSize bar = m_navigation->sizeHint();
    return {qMax(days.width(), bar.width()), days.height() + bar.height()};
}

QSize ThaiCalendar::sizeHint() const { return withNavigation(QCalendarWidget::sizeHint()); }

QSize ThaiCalendar::minimumSizeHint() const { return withNavigation(QCalendarWidget::minimumSizeHint()); }

void ThaiCalendar::showPage(int year, int month)
{
    // Without the blockers, setRange() or setValue() could emit valueChanged and turn the calendar
    // while only one box is up to date.
    const QSignalBlocker monthQuiet(monthBox);
    const QSignalBlocker yearQuiet(yearBox);
    // The range comes before the value: a spin box clamps to its range, and its initial 0 to 99
    // would cut 2567 down to 99.
    yearBox->setRange(minimumDate().year() + kBuddhistEraOffset, maximumDate().year() + kBuddhistEraOffset);
    yearBox->setValue(year + kBuddhistEraOffset);
    monthBox->setCurrentIndex(month - 1);
}

// Year 2567 and month 2 turn to February 2024.
void ThaiCalendar::turnTo(int buddhistYear, int month) { setCurrentPage(buddhistYear - kBuddhistEraOffset, month); }
