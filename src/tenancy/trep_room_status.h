#pragma once
#include "common/child_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

class ChoiceGroup;
class ReportListModel;
class ThaiDateEdit;

// The room usage history: one row per room line of the bills whose stay
// began in the pickers' range, listed and previewed as a printed report.
class Trep_room_status : public ChildWindow {
    Q_OBJECT
public:
    explicit Trep_room_status(QWidget *parent = nullptr);

    ChoiceGroup *RadioGroup5 = nullptr;   // "ทั้งหมด" / "เฉพาะหมายเลข"
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    ChoiceGroup *RadioGroup1 = nullptr;   // account state
    ThaiDateEdit *DateTimePicker1 = nullptr;
    ThaiDateEdit *DateTimePicker2 = nullptr;
    ChoiceGroup *RadioGroup2 = nullptr;   // order
    QPushButton *Button12 = nullptr;      // "ประมวลผล"
    QPushButton *SpeedButton8 = nullptr;  // "พิมพ์"
    QPushButton *SpeedButton2 = nullptr;  // "เลิก"
    QTableView *DBGrid2 = nullptr;
    ReportListModel *Query2 = nullptr;
    QLabel *Label4 = nullptr;

    // Empty when no room has the code. Throws DbError.
    QString RoomNameOf(const QString &roomNo) const;

public slots:
    void ListRoomUsage();
    void Button12Click() { ListRoomUsage(); }
    void Edit1KeyPress() { ListRoomUsage(); }
    void RadioGroup5Click();
    void DBGrid2CellClick(const QModelIndex &index);
    void SpeedButton8Click();
    void SpeedButton2Click() { closeWindow(); }

protected:
    void FormActivate() override;

private:
    void DataSource2DataChange();
};
