#pragma once
#include "common/child_window.h"

#include <QVariant>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The price-level window: the quantity of level 1 (shown only) and the lump
// quantity of level 2, kept in the one row of table scale.
class Tref_scale : public ChildWindow {
    Q_OBJECT
public:
    explicit Tref_scale(QWidget *parent = nullptr);

    QString RegisterMode = QStringLiteral("normal");

    QLineEdit *levelOneBox = nullptr;    // SCALE1, "รายชิ้น ต่อ"
    QLineEdit *levelTwoBox = nullptr;    // SCALE2, "เหมา"
    QPlainTextEdit *note = nullptr;

    QPushButton *editButton = nullptr;     // "แ&ก้ไข "
    QPushButton *cancelButton = nullptr;   // "&ยกเลิก"
    QPushButton *saveButton = nullptr;     // "บัน&ทึก"
    QPushButton *refreshButton = nullptr;  // "Refresh"
    QPushButton *closeButton = nullptr;    // "เลิก"

public slots:
    void editClick();
    void cancelClick();
    void saveClick();
    void refreshClick();
    void closeClick();

protected:
    void FormActivate() override;

private:
    void readRow();
    void enterBrowseState();
    void enterEditState();

    QVariant m_auto;   // AUTO of the row on display
};
