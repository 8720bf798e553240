#pragma once
#include "common/child_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

class ChoiceGroup;
class ReportListModel;
class ThaiDateEdit;

// The contract report: the current (BookingReportMode not "0") or the
// ended contracts whose start falls in the pickers' range, listed and
// previewed as a printed report.
class Trepbooking_lock : public ChildWindow {
    Q_OBJECT
public:
    explicit Trepbooking_lock(QWidget *parent = nullptr);

    ChoiceGroup *RadioGroup5 = nullptr;   // "ทั้งหมด" / "เฉพาะหมายเลข"
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    ThaiDateEdit *DateTimePicker1 = nullptr;
    ThaiDateEdit *DateTimePicker2 = nullptr;
    ChoiceGroup *RadioGroup2 = nullptr;   // order
    QPushButton *Button12 = nullptr;      // "ประมวลผล"
    QPushButton *SpeedButton8 = nullptr;  // "พิมพ์"
    QPushButton *SpeedButton2 = nullptr;  // "เลิก"
    QTableView *DBGrid2 = nullptr;
    ReportListModel *Query2 = nullptr;
    QLabel *Label20 = nullptr;

    // Current contracts (true) or ended ones, as the window was opened for.
    bool listsActive() const { return m_active; }
    // Empty when no room has the code. Throws DbError.
    QString RoomNameOf(const QString &roomNo) const;

public slots:
    void ListContracts();
    void Button12Click() { ListContracts(); }
    void Edit1KeyPress() { ListContracts(); }
    void RadioGroup5Click();
    void SpeedButton8Click();
    void SpeedButton2Click() { closeWindow(); }

protected:
    void FormActivate() override;

private:
    void DataSource2DataChange();

    bool m_active = true;
};
