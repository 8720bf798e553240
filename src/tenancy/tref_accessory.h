#pragma once
#include "registers/register_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// The room register: browse the rooms and edit a room's code, name, first
// price and tax rate, on a form page or a table page with mirrored boxes.
// Rooms come with the database; the register neither adds nor deletes them.
class TRef_Accessory : public RegisterWindow {
    Q_OBJECT
public:
    explicit TRef_Accessory(QWidget *parent = nullptr);

    // Form page.
    QLineEdit *codeEdit = nullptr;    // "รหัสห้องพัก (ไม่เกิน 5 หลัก) "
    QLineEdit *nameEdit = nullptr;
    QLineEdit *priceEdit = nullptr;   // "ราคา"
    QLineEdit *taxEdit = nullptr;     // "อัตราภาษี %"
    QLabel *indexLabel = nullptr;     // acc_index
    QLabel *photoLabel = nullptr;     // the photo's file name, or "ไม่พบรูป ..."
    QLabel *photo = nullptr;
    QPushButton *findButton = nullptr;      // "ค้นหา"
    QPushButton *layoutButton = nullptr;    // "รูปแบบตาราง" / "รูปแบบปกติ"

    // Table page.
    QWidget *tablePage = nullptr;
    QTableView *tableGrid = nullptr;
    QLineEdit *tableCodeEdit = nullptr;
    QLineEdit *tableNameEdit = nullptr;
    QLineEdit *tablePriceEdit = nullptr;
    QLineEdit *tableTaxEdit = nullptr;

    bool isTableShown() const;

public slots:
    void SpeedButton3Click();   // edit
    void Button8Click();        // save
    void cancelRoomEdit();
    void switchLayout();
    void CodeExists();          // the focus left a code box
    void showSearch();          // "ค้นหา"

protected:
    QString tableName() const override { return QStringLiteral("accessory"); }
    QString codeColumn() const override { return QStringLiteral("accessory_no"); }
    QString nameColumn() const override { return QStringLiteral("accessory_name"); }
    QLineEdit *codeBox() const override { return codeEdit; }
    void showRecord(const QSqlRecord &record) override;
    void clearForAdd() override {}
    bool checkBoxes() override;
    QString stateRefusal() override;
    void showRefusal(const QString &message) override;
    bool insertValues(RegisterValues &) override { return false; }
    bool updateValues(RegisterValues &values) override;
    QString helpVideo() const override { return QStringLiteral("room_register.avi"); }
    QString duplicateMessage() const override { return QStringLiteral("รหัสข้อมูลซ้ำ..."); }
    QString listOrder() const override { return QStringLiteral("acc_index"); }
    QString listSelect() const override;
    void listRead() override;
    void readSearchGrid() override;
    bool startsAtLastRow() const override { return false; }
    bool cancelsToLastRow() const override { return false; }
    QWidget *firstBoxOnEdit() const override;
    void updateCommands(bool editState) override;
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The room of the current row into the boxes of both pages, its number
    // and its photo.
    void ShowRoom(const QSqlRecord &record);
    void showPhoto(const QString &code);
    void copyTableBoxes();

    bool m_checkingCode = false;   // a warning box moves the focus again
};
