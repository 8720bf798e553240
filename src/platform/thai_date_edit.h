#pragma once
#include <QDateEdit>

// A date picker that shows and takes Buddhist-era years ("dd/mm/yyyy" with
// the year + 543), since Qt's calendars have no Buddhist era.
class ThaiDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit ThaiDateEdit(QWidget *parent = nullptr);
    explicit ThaiDateEdit(const QDate &date, QWidget *parent = nullptr);

    // The date as the program's date text.
    QString thaiText() const;
    // Sets the date from a date text; false (date unchanged) when it is not one.
    bool setThaiText(const QString &text);

signals:
    // The drop-down calendar closed, whether a day was picked or not.
    void calendarClosed();
    // The box was double-clicked.
    void doubleClicked();
    // The box was clicked.
    void clicked();

protected:
    QString textFromDateTime(const QDateTime &dateTime) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
