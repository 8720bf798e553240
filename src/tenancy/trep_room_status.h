#pragma once
#include "tenancy/report_window_parts.h"

// The room usage history: one row per room line of the bills whose stay
// began in the pickers' range, listed and previewed as a printed report.
class Trep_room_status : public RoomPeriodReportWindow {
    Q_OBJECT
public:
    explicit Trep_room_status(QWidget *parent = nullptr);

    ChoiceGroup *RadioGroup1 = nullptr;   // account state
    QLabel *Label4 = nullptr;

public slots:
    void ListRoomUsage();
    void Button12Click() { ListRoomUsage(); }
    void Edit1KeyPress() { ListRoomUsage(); }
    void DBGrid2CellClick(const QModelIndex &index);
    void SpeedButton8Click();

protected:
    void FormActivate() override;
};
