#pragma once
#include "common/child_window.h"
#include "platform/record_table_model.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

// The room status board: the free, the occupied or all rooms, read again
// every 3000 ms while its refresh choice is automatic, so that it follows
// contracts made and ended on every workstation.
class TTable_Status : public ChildWindow {
    Q_OBJECT
public:
    enum Filter { FreeRooms = 0, OccupiedRooms = 1, AllRooms = 2 };
    enum SortChoice { ByIndex = 0, ByName = 1 };
    enum RefreshChoice { Manual = 0, Automatic = 1 };
    // Grid columns; the order number and the flag stay out of sight.
    enum Column { ColIndex, ColCode, ColName, ColFlag, ColStatus };

    explicit TTable_Status(QWidget *parent = nullptr);

    QComboBox *sortChoice = nullptr;      // "1 เลขที่ห้องพัก" / "2 ชื่อห้องพัก"
    QComboBox *refreshChoice = nullptr;   // "Refresh เอง" / "อัตโนมัติ"
    QPushButton *refreshButton = nullptr; // "Refresh"
    QPushButton *printButton = nullptr;   // "พิมพ์"
    QPushButton *quitButton = nullptr;    // "เลิก"
    QToolButton *Image1 = nullptr;        // help picture
    QTableView *DBGrid1 = nullptr;
    RecordTableModel *roomModel = nullptr;
    QTimer *Timer1 = nullptr;

    // The board's filter (the window's tag), set at the first activation.
    int tag() const { return m_filter; }
    // The room code of the current grid row; empty without one.
    QString currentRoom() const;

public slots:
    void ShowRooms();
    void Timer1Timer();
    void refreshClick();
    void printClick();
    void sortChanged();
    void refreshModeChanged();
    void helpClick();

protected:
    void FormActivate() override;

private:
    void setCommandsEnabled(bool on);
    int m_filter = AllRooms;
};
