#pragma once
#include "registers/register_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace barcode { class BarcodeWidget; }

// The register of goods and services (table product): quantity on hand,
// copy-add, the thirteenth-digit choice for EAN-13 codes, the laundry lump
// price and the two label sheets of the product on display.
class TRef_Part_Sql : public RegisterWindow {
    Q_OBJECT
public:
    explicit TRef_Part_Sql(QWidget *parent = nullptr);

    // Boxes in Enter order.
    QLineEdit *proNoEdit = nullptr;      // "รหัสสินค้า", at most 13
    QLineEdit *proNameEdit = nullptr;    // "ชื่อสินค้า", at most 40
    QLineEdit *proUnitEdit = nullptr;    // "หน่วยนับ", at most 10
    QLineEdit *proGroupEdit = nullptr;   // "กลุ่มสินค้า", at most 5
    QLineEdit *taxRateEdit = nullptr;    // "อัตราภาษี %"
    QLineEdit *cutStockEdit = nullptr;   // "การตัด STOCK", one character
    QLineEdit *bPriceEdit = nullptr;     // "ราคาซื้อ"
    QLineEdit *sPriceEdit = nullptr;     // "ราคาขาย / บริการ"
    QLineEdit *rOrderEdit = nullptr;     // "จำนวนต่ำสุดที่ต้องสั่งซื้อ"
    QLabel *unitEcho = nullptr;          // repeats the unit beside the reorder level

    // Carried for the product on display; the level-2 box and its lump
    // caption are shown for laundry (group "9").
    QLineEdit *fVatEdit = nullptr;
    QLineEdit *sp2Edit = nullptr;
    QLineEdit *sp3Edit = nullptr;
    QLineEdit *sp4Edit = nullptr;
    QLineEdit *sp5Edit = nullptr;
    QLineEdit *warnTermEdit = nullptr;
    QLabel *lumpCaption = nullptr;       // "เหมา " + SCALE2 + " ชิ้น"
    QRadioButton *goodsChoice = nullptr;
    QRadioButton *laundryChoice = nullptr;

    QLabel *stockLabel = nullptr;        // quantity on hand
    barcode::BarcodeWidget *barcodeView = nullptr;

    // " กำหนดรหัสหลักที่ 13 อัตโนมัติ", shown while a row is typed.
    QGroupBox *digitChoice = nullptr;
    QRadioButton *digitOff = nullptr;    // "ไม่กำหนด"
    QRadioButton *digitOn = nullptr;     // "กำหนด"

    QPushButton *copyAddButton = nullptr;   // "เพิ่ม Copy ข้อมูล"
    QPushButton *ean13Button = nullptr;     // "พิมพ์บาร์โค๊ด Ean 13"
    QPushButton *code39Button = nullptr;    // "พิมพ์บาร์โค๊ด อื่น ๆ"

    // Received minus sold quantity of a product code.
    double StockMovement(const QString &proNo) const;

public slots:
    void Button8Click();     // save
    void copyAddClick();
    void ean13Click();
    void code39Click();
    void productSearchClick();
    void productSearchEnter();
    void productSearchConfirm();   // "ตกลง"

protected:
    QString tableName() const override { return QStringLiteral("product"); }
    QString codeColumn() const override { return QStringLiteral("pro_no"); }
    QString nameColumn() const override { return QStringLiteral("pro_name"); }
    QLineEdit *codeBox() const override { return proNoEdit; }
    QString helpVideo() const override { return QStringLiteral("ref_product.avi"); }
    bool startsAtLastRow() const override { return false; }
    bool cancelsToLastRow() const override { return false; }
    bool searchGridFollowsChoice() const override { return true; }
    bool searchEnterClosesPanel() const override { return false; }
    bool checkCodeOnLeave() const override { return true; }
    void showRecord(const QSqlRecord &record) override;
    void clearForAdd() override;
    bool checkBoxes() override;
    bool insertValues(RegisterValues &values) override;
    bool updateValues(RegisterValues &values) override;
    void updateCommands(bool editState) override;
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyGroup(const QString &group);
    void completeCode();
    bool values(RegisterValues &values);
    void printSheet(bool ean13);

    bool m_copying = false;
};
