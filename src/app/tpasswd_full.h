#pragma once
#include "common/child_window.h"

#include <QList>
#include <QString>
#include <array>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSqlQueryModel;
class QTableView;
class QToolButton;

// The login window: logs a user in by name and password, sets the login
// values and unlocks the menu by the user's level; sets the working
// employee, logs out, and for an administrator keeps the user register.
class Tpasswd_full : public ChildWindow {
    Q_OBJECT
public:
    explicit Tpasswd_full(QWidget *parent = nullptr);
    ~Tpasswd_full() override;

    static constexpr int kWidth = 720;
    static constexpr int kHeight = 337;
    static constexpr int kSearchHeight = 513;

    // Login
    QLineEdit *Edit1 = nullptr;      // "Login Name"
    QLineEdit *Edit2 = nullptr;      // "Password"
    QPushButton *Button1 = nullptr;  // "Login"
    QPushButton *Button2 = nullptr;  // "เข้าที่ทำงาน"
    QPushButton *Button3 = nullptr;  // "Logout"
    QLabel *Label9 = nullptr;        // greeting
    QLabel *Label14 = nullptr;       // employee
    QToolButton *Image1 = nullptr;   // help picture

    // User register, for administrators
    QFrame *Panel2 = nullptr;
    QLineEdit *Edit7 = nullptr;      // employee code, read-only
    QPushButton *searchButton = nullptr;   // "ค้น"
    QLineEdit *Edit9 = nullptr;      // employee name, read-only
    QLineEdit *Edit4 = nullptr;      // "User Name"
    QLineEdit *Edit5 = nullptr;      // "Password"
    QLineEdit *Edit6 = nullptr;      // "Password (อีกครั้ง)"
    QButtonGroup *levelGroup = nullptr;
    std::array<QRadioButton *, 5> levelButtons{};   // "1" to "5"
    QToolButton *priorButton = nullptr;
    QToolButton *nextButton = nullptr;
    QPushButton *addButton = nullptr;      // "เพิ่ม"
    QPushButton *editButton = nullptr;     // "แก้ไข"
    QPushButton *saveButton = nullptr;     // "บันทึก"
    QPushButton *cancelButton = nullptr;   // "ยกเลิก"

    // Employee search
    QFrame *Panel4 = nullptr;
    QRadioButton *searchByCode = nullptr;  // "รหัส"
    QRadioButton *searchByName = nullptr;  // "ชื่อ"
    QLineEdit *Edit8 = nullptr;
    QTableView *employeeList = nullptr;
    QPushButton *closeSearchButton = nullptr;   // "ปิด"

    // "normal", "add" or "edit".
    QString RegisterMode = QStringLiteral("normal");

    // The register's rows and the one shown.
    int userCount() const { return int(m_users.size()); }
    int currentUser() const { return m_row; }
    // The level the level buttons show, 0 when none is chosen.
    int chosenLevel() const;
    void chooseLevel(int level);

public slots:
    void Button1Click();   // login
    void Button2Click();   // working employee
    void Button3Click();   // logout
    void Image1Click();

    void Edit1Enter();
    void Edit2Enter();
    void Edit9Enter();
    void Edit4Enter();
    void Edit5Enter();
    void Edit6Enter();

    void priorClick();
    void nextClick();
    void addClick();
    void editClick();
    void saveClick();
    void cancelClick();

    void searchClick();
    void searchChoiceChanged();
    void Edit8Enter();
    void closeSearchClick();

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    struct User {
        qint64 rowId = 0;
        QString userName, passwordHash, name, employeeCode;
        int level = 0;
    };

    void setWindowHeight(int h);
    bool loadUsers();
    void locateUser(qint64 rowId);
    void showUser();
    void setBrowsing();
    void setEditing();
    void setBoxesWritable(bool writable);
    QString employeeName(const QString &code) const;
    void endEdit();
    void dropEmployeeList();

    QList<User> m_users;
    int m_row = -1;
    QString m_editName;          // NAME of the row being typed
    int m_loginLevel = 0;        // of the last successful login in this window
    qint64 m_loginRowId = 0;
    QString m_loginEmployee;
    bool m_loggedIn = false;
    QSqlQueryModel *m_employees = nullptr;
};
