#pragma once
#include "common/child_window.h"

#include <QPushButton>

// Opens the cash drawer on demand.
class TPoke : public ChildWindow {
    Q_OBJECT
public:
    explicit TPoke(QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;   // "เปิดลิ้นชัก"

    // The drawer port (COM_PORT) as read when the window was made; a
    // setting changed later counts in a newly opened window only.
    int ComPort = 0;

public slots:
    void Button1Click();

protected:
    void FormCreate() override;
};

// The road of the menu commands mmcash and N21: a new window each time.
TPoke *openTPoke();
