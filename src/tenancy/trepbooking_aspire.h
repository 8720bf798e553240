#pragma once
#include "tenancy/report_window_parts.h"

// The rooms whose contract is about to end: the active contracts ending on
// or after the picker's date, listed and previewed as a printed report.
class Trepbooking_aspire : public ReportListWindow {
    Q_OBJECT
public:
    explicit Trepbooking_aspire(QWidget *parent = nullptr);

public slots:
    void ListExpiringContracts();
    void Button12Click() { ListExpiringContracts(); }
    void SpeedButton8Click();

protected:
    void FormActivate() override;
};
