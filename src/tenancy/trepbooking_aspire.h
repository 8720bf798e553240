#pragma once
#include "common/child_window.h"

#include <QPushButton>
#include <QTableView>

class ChoiceGroup;
class ReportListModel;
class ThaiDateEdit;

// The rooms whose contract is about to end: the active contracts ending on
// or after the picker's date, listed and previewed as a printed report.
class Trepbooking_aspire : public ChildWindow {
    Q_OBJECT
public:
    explicit Trepbooking_aspire(QWidget *parent = nullptr);

    ThaiDateEdit *DateTimePicker1 = nullptr;   // "จะหมดสัญญาตั้งแต่วันที่"
    ChoiceGroup *RadioGroup2 = nullptr;        // order
    QPushButton *Button12 = nullptr;           // "ประมวลผล"
    QPushButton *SpeedButton8 = nullptr;       // "พิมพ์"
    QPushButton *SpeedButton2 = nullptr;       // "เลิก"
    QTableView *DBGrid2 = nullptr;
    ReportListModel *Query2 = nullptr;

    // Empty when no room has the code. Throws DbError.
    QString RoomNameOf(const QString &roomNo) const;

public slots:
    void ListExpiringContracts();
    void Button12Click() { ListExpiringContracts(); }
    void SpeedButton8Click();
    void SpeedButton2Click() { closeWindow(); }

protected:
    void FormActivate() override;

private:
    void DataSource2DataChange();
};
