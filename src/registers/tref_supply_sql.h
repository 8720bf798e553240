#pragma once
#include "common/partner_pick.h"
#include "registers/register_window.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The register of suppliers (table supply). Opened from the menu, or by the
// purchase window to pick a supplier: closing it then hands the current
// supplier back to that window.
class TRef_Supply_Sql : public RegisterWindow {
    Q_OBJECT
public:
    explicit TRef_Supply_Sql(ChildWindow *asker = nullptr, QWidget *parent = nullptr);

    // Opens the register to pick a supplier for asker (SupplyPickMode "1").
    static TRef_Supply_Sql *pickFor(ChildWindow *asker);

    QLineEdit *custNoEdit = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLineEdit *add1Edit = nullptr;
    QLineEdit *add2Edit = nullptr;
    QLineEdit *add4Edit = nullptr;
    QLineEdit *zipEdit = nullptr;
    QLineEdit *telEdit = nullptr;
    QLineEdit *faxEdit = nullptr;
    QComboBox *creditBox = nullptr;
    QLineEdit *groupEdit = nullptr;
    QLineEdit *discEdit = nullptr;         // "ส่วนลดรวม %", not shown
    QPushButton *envelopeButton = nullptr; // "ซอง จม."

public slots:
    void envelopeClick();

protected:
    QString tableName() const override { return QStringLiteral("supply"); }
    QString codeColumn() const override { return QStringLiteral("CUST_NO"); }
    QString nameColumn() const override { return QStringLiteral("CUST_NAME"); }
    QLineEdit *codeBox() const override { return custNoEdit; }
    QString codeCaption() const override { return QStringLiteral("รหัสผู้ขาย"); }
    QString nameCaption() const override { return QStringLiteral("ชื่อผู้ขาย"); }
    QString helpVideo() const override { return QStringLiteral("ref_supply.avi"); }
    bool startsAtLastRow() const override { return false; }
    bool checkCodeOnLeave() const override { return true; }
    QWidget *firstBoxOnAdd() const override;
    QWidget *firstBoxOnEdit() const override { return nullptr; }
    void showRecord(const QSqlRecord &record) override;
    void clearForAdd() override;
    bool checkBoxes() override;
    bool insertValues(RegisterValues &values) override;
    bool updateValues(RegisterValues &values) override { return insertValues(values); }
    void onCancelled() override;
    void updateCommands(bool editState) override;

    void FormActivate() override;
    void FormClose() override;

private:
    PartnerPick m_pick;
};
