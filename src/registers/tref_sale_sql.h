/*
 * Describes the employee window to RegisterWindow through overrides: the table, its code and name
 * columns, the captions, and the hooks that move a record into the boxes and back. The box
 * pointers are null until the constructor has filled them.
 */
#pragma once
#include "registers/register_window.h"

class QLineEdit;
class QPushButton;

// The register of employees (table sale): the salespersons of documents and
// the persons behind the user logins.
class TRef_Sale_Sql : public RegisterWindow {
    Q_OBJECT
public:
    explicit TRef_Sale_Sql(QWidget *parent = nullptr);

    QLineEdit *saleNoEdit = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLineEdit *add1Edit = nullptr;
    QLineEdit *add2Edit = nullptr;
    QLineEdit *add4Edit = nullptr;
    QLineEdit *zipEdit = nullptr;
    QLineEdit *telEdit = nullptr;
    QLineEdit *salaryEdit = nullptr;
    QLineEdit *comEdit = nullptr;          // "อัตราคอมมิสชั่น %", not shown
    QPushButton *envelopeButton = nullptr; // "ซอง จม."

public slots:
    void envelopeClick();

protected:
    QString tableName() const override { return QStringLiteral("sale"); }
    // This column and the name column below must stay among those written by insertValues() and
    // read by showRecord().
    QString codeColumn() const override { return QStringLiteral("SALE_NO"); }
    QString nameColumn() const override { return QStringLiteral("SALE_NAME"); }
    QLineEdit *codeBox() const override { return saleNoEdit; }
    QString codeCaption() const override { return QStringLiteral("รหัสพนักงาน"); }
    QString nameCaption() const override { return QStringLiteral("ชื่อพนักงาน"); }
    QString helpVideo() const override { return QStringLiteral("ref_sale.avi"); }
    bool startsAtLastRow() const override { return false; }
    bool checkCodeOnLeave() const override { return true; }
    QWidget *firstBoxOnAdd() const override;
    QWidget *firstBoxOnEdit() const override { return nullptr; }
    void showRecord(const QSqlRecord &record) override;
    void clearForAdd() override;
    bool checkBoxes() override;
    bool insertValues(RegisterValues &values) override;
    // An update writes the same columns as an insert, the code included, so editing can change an
    // employee's code. A column added for inserts is updated too.
    bool updateValues(RegisterValues &values) override { return insertValues(values); }
    void onCancelled() override;
    void updateCommands(bool editState) override;
};
