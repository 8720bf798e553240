#pragma once
#include <QGroupBox>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>

class Db;

// The supervisor log-in panel of the document windows: it floats over the
// window where a guarded command places it, and a user of level 1 to 3
// logging in there unlocks the window's changes until the panel is closed.
struct SupervisorPanel {
    QGroupBox *Panel20 = nullptr;
    QLineEdit *Edit16 = nullptr;      // user
    QLineEdit *Edit20 = nullptr;      // password
    QPushButton *Button16 = nullptr;  // "เข้าใช้งาน"
    QPushButton *Button17 = nullptr;  // "เลิก"
    QPushButton *Button15 = nullptr;  // revoke

    void makeSupervisorPanel(QWidget *owner);
    // Shows the panel at at with empty boxes, the user box focused.
    void placeSupervisorPanel(const QPoint &at);
    // "เข้าใช้งาน": true when a supervisor logged in (the revoke button then
    // shows); otherwise "ไม่พบข้อมูลผู้มีอำนาจนี้...".
    bool supervisorLogIn(const Db &db);

    // A supervisor's log-in at the panel, standing until the panel is closed.
    bool m_supervisorUnlock = false;
    // Edit and delete of bills and lines: levels 1 to 3, or a supervisor's
    // unlock still standing.
    bool MayChangeDocs() const;
    void setSupervisorUnlock(bool on) { m_supervisorUnlock = on; }
    // MayChangeDocs, the panel placed at at when it is false.
    bool mayChangeDocsOrAsk(const QPoint &at);
    // "เข้าใช้งาน" unlocks when a supervisor logs in; "เลิก" and the revoke
    // button lock again and hide the panel.
    void logInSupervisor(const Db &db);
    void closeSupervisorPanel();

    // The panel on the window, its buttons to the window's handlers of the
    // same names.
    template <class Window>
    void makeSupervisorPanelFor(Window *w)
    {
        makeSupervisorPanel(w);
        QObject::connect(Button16, &QPushButton::clicked, w, &Window::Button16Click);
        QObject::connect(Button17, &QPushButton::clicked, w, &Window::Button17Click);
        QObject::connect(Button15, &QPushButton::clicked, w, &Window::Button15Click);
    }
};
