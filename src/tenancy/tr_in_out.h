#pragma once
#include "common/child_window.h"
#include "tenancy/gate_log.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

class ThaiDateEdit;

// The gate log report: the passes of one direction between 00:00:00 of the
// first day and 23:59:59 of the last, previewed as a report or exported to
// "Report_In.csv" or "Report_Out.csv" in the data folder.
class Tr_in_out : public ChildWindow {
    Q_OBJECT
public:
    explicit Tr_in_out(QWidget *parent = nullptr);

    ThaiDateEdit *Picker1 = nullptr;       // "ตั้งแต่วันที่"
    ThaiDateEdit *Picker2 = nullptr;       // "ถึงวันที่"
    QGroupBox *RadioGroup1 = nullptr;      // "  การเข้า - ออก  "
    QRadioButton *inButton = nullptr;      // "เข้า"
    QRadioButton *outButton = nullptr;     // "ออก"
    QPushButton *SpeedButton3 = nullptr;   // "&ประมวลผล"
    QPushButton *SpeedButton4 = nullptr;   // "รายงาน"
    QPushButton *SpeedButton8 = nullptr;   // "Export"
    QPushButton *SpeedButton1 = nullptr;   // "เ&ลิก"
    QPushButton *SpeedButton2 = nullptr;   // "เ&ลิก"
    QTableView *DBGrid1 = nullptr;
    GatePassModel *passModel = nullptr;
    QGroupBox *Panel3 = nullptr;
    QPushButton *backButton = nullptr;     // "กลับ"

    // The pickers' range: 00:00:00 of the first date, 23:59:59 of the second.
    QDateTime rangeBegin() const;
    QDateTime rangeEnd() const;

public slots:
    void SetDirectionTitles();
    void ListPasses();
    void SpeedButton3Click() { ListPasses(); }
    void RadioGroup1Click() { SetDirectionTitles(); }
    void SpeedButton4Click();
    void SpeedButton8Click();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    QString dateTitle() const;
    QString timeTitle() const;
    bool m_listedIn = true;   // the direction the list was made with
};
