#pragma once
#include "tenancy/report_window_parts.h"

// The contract report: the current (BookingReportMode not "0") or the
// ended contracts whose start falls in the pickers' range, listed and
// previewed as a printed report.
class Trepbooking_lock : public RoomPeriodReportWindow {
    Q_OBJECT
public:
    explicit Trepbooking_lock(QWidget *parent = nullptr);

    QLabel *Label20 = nullptr;

    // Current contracts (true) or ended ones, as the window was opened for.
    bool listsActive() const { return m_active; }

public slots:
    void ListContracts();
    void Button12Click() { ListContracts(); }
    void Edit1KeyPress() { ListContracts(); }
    void SpeedButton8Click();

protected:
    void FormActivate() override;

private:
    bool m_active = true;
};
