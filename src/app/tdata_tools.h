#pragma once
#include "common/child_window.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Repair and compaction of the database file. The window holds no
// connection of its own between operations: a repair that must rebuild the
// file needs sole use of it.
class Tdata_tools : public ChildWindow {
    Q_OBJECT
public:
    // programFolder holds app_path.txt (the current folder when empty).
    explicit Tdata_tools(const QString &programFolder = {}, QWidget *parent = nullptr);

    QPushButton *repairButton = nullptr;    // "Repair"
    QPushButton *compactButton = nullptr;   // "Compact"
    QPushButton *closeButton = nullptr;     // "เลิก"
    QLabel *repairLabel = nullptr;
    QLabel *compactLabel = nullptr;
    QLineEdit *officeNameBox = nullptr;     // of_name, read-only, beside "สถานประกอบการ"

public slots:
    void repairClick();
    void compactClick();
    void closeClick();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    enum class Operation { Repair, Compact };
    void run(Operation op);
    void showOfficeName();
    void setButtonsEnabled(bool enabled);

    QString m_programFolder;
};
