#pragma once
#include <QHBoxLayout>
#include <QPushButton>

// The commands the document windows' tool bars share: quit, search, edit,
// abandon and save, and the three print commands, which the button state
// and the window's kind enable.
struct DocumentToolBar {
    QPushButton *SpeedButton2 = nullptr;    // "เ&ลิก"
    QPushButton *SpeedButton5 = nullptr;    // "ค้นหา"
    QPushButton *SpeedButton4 = nullptr;    // edit
    QPushButton *SpeedButton6 = nullptr;    // "ไ&ม่บันทึก"
    QPushButton *Button88 = nullptr;        // save
    QPushButton *SpeedButton9 = nullptr;    // invoice, delivery note or order
    QPushButton *SpeedButton10 = nullptr;   // receipt
    QPushButton *SpeedButton7 = nullptr;    // document set
    // 0 as first activated, 1 entry, any other browsing.
    int m_buttonState = 0;

    // The bar's row on bar, beginning with quit and search.
    QHBoxLayout *beginToolBar(QWidget *bar);
    // Button state state: abandon and save enabled in an entry (1) only,
    // quit, search and edit outside one only. True for an entry.
    bool setCommandStates(int state);
    void setPrintStates(int kind);
    void showPrintCaptions(const char *invoice, const char *receipt, const char *set);

    // The commands to the window's handlers of the same names.
    template <class Window>
    void connectToolBar(Window *w)
    {
        QObject::connect(SpeedButton2, &QPushButton::clicked, w, &Window::SpeedButton2Click);
        QObject::connect(SpeedButton5, &QPushButton::clicked, w, &Window::SpeedButton5Click);
        QObject::connect(SpeedButton4, &QPushButton::clicked, w, &Window::SpeedButton4Click);
        QObject::connect(SpeedButton6, &QPushButton::clicked, w, &Window::SpeedButton6Click);
        QObject::connect(Button88, &QPushButton::clicked, w, &Window::Button88Click);
        QObject::connect(SpeedButton9, &QPushButton::clicked, w, &Window::SpeedButton9Click);
        QObject::connect(SpeedButton10, &QPushButton::clicked, w, &Window::SpeedButton10Click);
        QObject::connect(SpeedButton7, &QPushButton::clicked, w, &Window::SpeedButton7Click);
    }
};
