#pragma once
#include "common/partner_pick.h"
#include "registers/register_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The register of customers and tenants (table customer). Opened from the
// menu to keep the register, or by a document window to pick a customer:
// closing it then hands the current customer back to that window.
class TRef_Cust_Sql : public RegisterWindow {
    Q_OBJECT
public:
    // asker: the window that picks a customer, nullptr from the menu.
    explicit TRef_Cust_Sql(ChildWindow *asker = nullptr, QWidget *parent = nullptr);

    // Opens the register to pick a customer for asker (CustPickMode "1").
    static TRef_Cust_Sql *pickFor(ChildWindow *asker);

    QLineEdit *custNoEdit = nullptr;   // read-only, the register makes the codes
    QLineEdit *passEdit = nullptr;     // masked; a stored password is never shown
    QLineEdit *nameEdit = nullptr;
    QLineEdit *cardEdit = nullptr;
    QLineEdit *add1Edit = nullptr;
    QLineEdit *add2Edit = nullptr;
    QLineEdit *add4Edit = nullptr;
    QLineEdit *zipEdit = nullptr;
    QLineEdit *telEdit = nullptr;
    QLineEdit *faxEdit = nullptr;
    QLineEdit *emailEdit = nullptr;
    QComboBox *creditBox = nullptr;
    QLineEdit *groupEdit = nullptr;
    QLabel *photo = nullptr;
    QLabel *photoName = nullptr;
    QPushButton *envelopeButton = nullptr;   // "ซอง จม."
    QPushButton *cardButton = nullptr;       // "พิมพ์บัตร"

    // Read at the first activation.
    QString typeCard;
    QString ofName;

    // The code of a new customer.
    QString NextCustomerCode() const;
    // The room of the tenant's active contract (the first one found), or
    // "---ไม่ได้เข้าพัก---".
    QString TenantRoomText(const QString &custNo) const;
    // The photo file the current row shows: its own, else the stand-in.
    QString photoFile() const { return m_photoFile; }

public slots:
    void ShowCustomer();
    void Button8Click();     // save
    void envelopeClick();
    void cardClick();

protected:
    QString tableName() const override { return QStringLiteral("customer"); }
    QString codeColumn() const override { return QStringLiteral("cust_no"); }
    QString nameColumn() const override { return QStringLiteral("cust_name"); }
    QString listSelect() const override;
    QLineEdit *codeBox() const override { return custNoEdit; }
    QString codeCaption() const override { return QStringLiteral("รหัสลูกค้า"); }
    QString nameCaption() const override { return QStringLiteral("ชื่อลูกค้า"); }
    QString helpVideo() const override { return QStringLiteral("ref_cust.avi"); }
    bool searchGridFollowsChoice() const override { return true; }
    bool searchEnterClosesPanel() const override { return false; }
    QWidget *firstBoxOnAdd() const override;
    QWidget *firstBoxOnEdit() const override;
    bool boxWritable(QWidget *box, bool editState) const override;
    void showRecord(const QSqlRecord &record) override;
    void clearForAdd() override;
    bool checkBoxes() override;
    bool beforeWrite() override;
    bool insertValues(RegisterValues &values) override;
    bool updateValues(RegisterValues &values) override;
    void afterWrite() override;
    void onCancelled() override;
    void updateCommands(bool editState) override;

    void FormActivate() override;
    void FormClose() override;

private:
    void showPhoto(const QString &fileName);
    // The password to store for the password box, into values; empty
    // optional: keep the stored one.
    void addPassword(RegisterValues &values, bool keepWhenEmpty);
    RegisterValues commonValues(double commission) const;

    PartnerPick m_pick;
    double m_storedCom = 0;
    QString m_photoFile;
    QString m_newPassword;   // made at this save, shown once after it
};
