#pragma once
#include "common/child_window.h"
#include "common/system_settings.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class SettingsChoiceGroup;

// The system settings: document number prefixes, printing, VAT, card layout,
// gate sound, copies, and the three device ports, which also live in small
// files of the data folder. A successful save ends the program, since the
// other windows and the start-up copies take the settings when they open.
class TRef_Sys_Sql : public ChildWindow {
    Q_OBJECT
public:
    explicit TRef_Sys_Sql(QWidget *parent = nullptr);

    // "normal" or "edit".
    QString Mode = QStringLiteral("normal");
    // The settings row's key and the prefixes, both as read at the first
    // activation.
    QString officeNo() const { return m_officeNo; }
    QStringList oldPrefixes() const { return m_oldPrefixes; }

    QPushButton *editButton = nullptr;      // "แ&ก้ไข"
    QPushButton *refreshButton = nullptr;   // "Refresh"
    QPushButton *cancelButton = nullptr;    // "&ยกเลิก"
    QPushButton *saveButton = nullptr;      // "บัน&ทึก"
    QPushButton *closeButton = nullptr;     // "เ&ลิก"
    QToolButton *helpPicture = nullptr;

    std::array<QLineEdit *, 4> prefixBoxes{};   // PREFIX1 to PREFIX4
    std::array<QLabel *, 4> prefixSamples{};    // "-1-000001" ...
    QLineEdit *drawerPortBox = nullptr;         // COM_PORT, "app_cash.txt"
    QLineEdit *gateInPortBox = nullptr;         // RELAY_PORT, "App_Gate_In.txt"
    QLineEdit *gateOutPortBox = nullptr;        // "App_Gate_Out.txt"
    QLineEdit *topMarginBox = nullptr;          // PRN_TOP
    QLineEdit *leftMarginBox = nullptr;         // PRN_LEFT
    // The controls that are never shown; a save writes back what they read.
    QWidget *hiddenControls = nullptr;
    QLineEdit *accessoryNameBox = nullptr;      // ACCESSORY_NAME

    // The radio group that edits a column ("LINE5", "PRINT_COPY" ...), or
    // nullptr.
    SettingsChoiceGroup *group(const QString &column) const;
    QStringList groupColumns() const { return m_groups.keys(); }

public slots:
    void editClick();
    void refreshClick();
    void cancelClick();
    void saveClick();
    void closeClick();
    void helpClick();

protected:
    void FormActivate() override;

private:
    void buildForm();
    bool fillControls();   // false when the row cannot be read (shown)
    void setNormalState();
    void setEditState();
    void setBoxesWritable(bool writable);
    bool checkInput(double &top, double &left);
    bool writeRecord(double top, double left, QString &cause);
    QStringList writePortFiles();
    QStringList storedPrefixes() const;   // of the row read last

    QMap<QString, SettingsChoiceGroup *> m_groups;
    SystemSettings m_record;
    QString m_officeNo;
    QStringList m_oldPrefixes;
};
