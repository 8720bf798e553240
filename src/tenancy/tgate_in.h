#pragma once
#include "common/child_window.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

class EllipseShape;

// The gate terminal of one direction (the tag: 1 in, 0 out, from
// GateDirection at creation). A tenant types their code and gate password;
// an accepted pass is logged in in_out, the door relay of the direction
// opens and, at the entry gate, the pass sound plays.
class Tgate_in : public ChildWindow {
    Q_OBJECT
public:
    explicit Tgate_in(QWidget *parent = nullptr);

    EllipseShape *Shape1 = nullptr;
    QLabel *Label7 = nullptr;            // "IN" / "OUT"
    QToolButton *Image2 = nullptr;       // help picture
    QTimeEdit *DateTimePicker1 = nullptr;   // "เวลาปัจจุบัน"
    QLineEdit *Edit7 = nullptr;          // "รหัสลูกค้า"
    QLineEdit *Edit1 = nullptr;          // "Password"
    QLineEdit *Edit5 = nullptr;          // "ชื่อ"
    QLineEdit *Edit3 = nullptr;          // "เลขที่ห้อง"
    QLabel *Image1 = nullptr;            // the tenant's photo
    QLineEdit *Edit2 = nullptr;          // "เลขบัตรประชาชน" (hidden)
    QLineEdit *Edit4 = nullptr;          // "วัตถุประสงค์" (hidden)
    QFrame *Panel1 = nullptr;
    QLabel *Label9 = nullptr;            // "SOUND = ON" / "SOUND = OFF"
    QLabel *Label10 = nullptr;           // "CONTROL = ON" / "CONTROL = OFF"
    QPushButton *Button1 = nullptr;      // "ผ่านเข้า" (hidden)
    QPushButton *Button2 = nullptr;      // "เปิดประตู" (hidden)
    QPushButton *Button3 = nullptr;      // "ทดสอบเสียง" (hidden)
    QPushButton *Button4 = nullptr;      // "ปิดประตู" (hidden)
    QTimer *Timer1 = nullptr;            // screen reset after a pass
    QTimer *Timer2 = nullptr;            // clock

    int tag() const { return m_direction; }
    // The picture file shown in Image1; empty when none could be loaded.
    QString photoFile() const { return m_photoFile; }

    // The last pass, for the gate slip.
    QString GateMemberNo, GateRoomNo;
    QDateTime GateTime;

public slots:
    void ClearBoxes();
    void ShowMemberPhoto();
    void CheckMember();
    void LogPass();
    // False when the relay's port could not take the command (its message
    // has been shown).
    bool OpenDoor();
    void CloseDoor();
    void PlayPassSound();
    void PrintSlip();

    void Edit7Exit();
    void Edit1Exit();
    void Timer1Timer();
    void Timer2Timer();
    void Image2Click();
    void Button1Click() { OpenDoor(); }
    void Button2Click() { OpenDoor(); }
    void Button3Click() { PlayPassSound(); }
    void Button4Click() { CloseDoor(); }

protected:
    void FormCreate() override;
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window's connection, opened again after a pass closed it.
    const Db &connection();
    QString directionPort() const;
    void showPhotoOf(const QString &memberNo);
    void unlockBoxes();
    bool m_checking = false;
    int m_direction = 1;
    QString m_photoFile;
};
