#pragma once
#include "common/child_window.h"

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The establishment's identity in the settings record: name, tax number,
// address, postal code, telephone, fax and e-mail, and the office logo
// "logo.bmp" of the data folder (shown, never written).
class TRef_Office_Sql : public ChildWindow {
    Q_OBJECT
public:
    explicit TRef_Office_Sql(QWidget *parent = nullptr);

    // "normal" or "edit".
    QString Mode = QStringLiteral("normal");
    // The key of the update: the OF_NO shown when the edit began.
    QString oldOfficeNo() const { return m_oldOfficeNo; }

    QPushButton *editButton = nullptr;      // "แ&ก้ไข"
    QPushButton *refreshButton = nullptr;   // "Refresh"
    QPushButton *cancelButton = nullptr;    // "&ยกเลิก"
    QPushButton *saveButton = nullptr;      // "&บันทึก"
    QPushButton *closeButton = nullptr;     // "เลิก"
    QToolButton *helpPicture = nullptr;

    QLineEdit *nameBox = nullptr;       // OF_NAME
    QLineEdit *taxIdBox = nullptr;      // OF_TAXID
    QLineEdit *officeNoBox = nullptr;   // OF_NO, not shown; written back as read
    QLineEdit *address1Box = nullptr;   // OF_ADD1
    QLineEdit *address2Box = nullptr;   // OF_ADD2
    QLineEdit *provinceBox = nullptr;   // OF_ADD4
    QLineEdit *zipBox = nullptr;        // OF_ZIP
    QLineEdit *telBox = nullptr;        // OF_TEL
    QLineEdit *faxBox = nullptr;        // OF_FAX
    QLineEdit *emailBox = nullptr;      // OF_EMAIL
    QLabel *logoPicture = nullptr;

    // The boxes in their Enter order; the last leads back to the first.
    QList<QLineEdit *> enterOrder() const { return m_enterOrder; }

public slots:
    void editClick();
    void refreshClick();
    void cancelClick();
    void saveClick();
    void closeClick();
    void helpClick();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void buildForm();
    void readRecord();
    void loadLogo();
    void setNormalState();
    void setEditState();
    void focusNextBox(QLineEdit *from);

    QList<QLineEdit *> m_enterOrder;
    QString m_oldOfficeNo;
};
