#pragma once
#include "common/child_window.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordTableModel;
class SystemSettings;

// The period close: carries every product's stock into one opening
// purchase document and removes the period's purchases and bills. It needs
// sole use of the file, so no other window of the program may be open, and
// runs once per opening.
class TCut_Mendrik : public ChildWindow {
    Q_OBJECT
public:
    explicit TCut_Mendrik(QWidget *parent = nullptr);

    QLineEdit *prefixBox = nullptr;    // the new prefix, under "หมวดนำหน้าใหม่"
    QLineEdit *kindBox = nullptr;      // the kind digit, read-only
    QLineEdit *counterBox = nullptr;   // "000001", read-only
    QTableView *productGrid = nullptr;
    RecordTableModel *productModel = nullptr;
    QLabel *countLabel = nullptr;      // " จำนวนสินค้าทั้งสิ้น = " and the number of products
    QLabel *progressLabel = nullptr;   // the place of the opening line being written
    QPushButton *cutButton = nullptr;  // "ตัดข้อมูล"
    QPushButton *quitButton = nullptr; // "เลิก"

public slots:
    void cutClick();
    void quitClick();

protected:
    void FormCreate() override;

private:
    // The refusal of a prefix that cannot head the opening document; empty
    // for a good one.
    QString prefixRefusal(const QString &prefix, const SystemSettings &settings) const;

    QString m_haveVat;
};
