#pragma once
#include <QCalendarWidget>

class QComboBox;
class QSpinBox;
class QToolButton;

// Buddhist-era years are the Gregorian year plus this.
constexpr int kBuddhistEraOffset = 543;

// The month calendar of the date pickers, in Thai: month and day names from
// the Thai locale and the year of its navigation in the Buddhist era. Qt's
// calendars have no Buddhist era, so the widget's own navigation bar gives
// way to one that shows and takes the year + 543.
class ThaiCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit ThaiCalendar(QWidget *parent = nullptr);

    QToolButton *priorMonth = nullptr;
    QComboBox *monthBox = nullptr;
    QSpinBox *yearBox = nullptr;   // Buddhist era
    QToolButton *nextMonth = nullptr;

    // Qt's calendar counts its own navigation bar, not the one in its
    // place: without it the pop-up cuts the last weeks and the month names.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize withNavigation(QSize days) const;
    QWidget *m_navigation = nullptr;
    void showPage(int year, int month);
    void turnTo(int buddhistYear, int month);
};
