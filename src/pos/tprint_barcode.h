#pragma once
#include "common/child_window.h"

#include <QPushButton>

class ChoiceGroup;
class LabelPositionPage;
class QLineEdit;
class QModelIndex;
class QTabWidget;
class QTableView;
class RecordTableModel;
namespace barcode { class BarcodeWidget; }

// Sticker sheets for one product code: the user picks a product, sees its
// code as EAN-13 and as Code 128, sets the options, ticks the positions of a
// sheet and prints it. A print button hands its choices to the sheet
// through the label values of App and previews the sheet. Reads the product
// list, writes nothing.
class Tprint_barcode : public ChildWindow {
    Q_OBJECT
public:
    explicit Tprint_barcode(QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;                // "ข้อมูลสินค้า    ": search and grid
    LabelPositionPage *TabSheet2 = nullptr;      // "พิมพ์ขนาด A4 "
    LabelPositionPage *TabSheet3 = nullptr;      // "พิมพ์ขนาด A9 "
    LabelPositionPage *TabSheet4 = nullptr;      // "พิมพ์ขนาด A10"

    QLineEdit *Edit1 = nullptr;                  // "รหัสสินค้า", read only
    QLineEdit *Edit4 = nullptr;                  // "ชื่อสินค้า", read only
    barcode::BarcodeWidget *Ean1 = nullptr;      // EAN-13 preview
    barcode::BarcodeWidget *Ean2 = nullptr;      // Code 128 preview
    ChoiceGroup *RadioGroup2 = nullptr;          // automatic 13th digit
    ChoiceGroup *RadioGroup1 = nullptr;          // frame lines
    ChoiceGroup *RadioGroup3 = nullptr;          // text line
    ChoiceGroup *RadioGroup4 = nullptr;          // text position
    QLineEdit *Edit2 = nullptr;                  // "ระยะกั้นบน (Top)"
    QLineEdit *Edit3 = nullptr;                  // "ระยะกั้นซ้าย (Left)"
    ChoiceGroup *RadioGroup6 = nullptr;          // search by code or name
    QLineEdit *Edit5 = nullptr;                  // "ต้องการค้นหา"
    QTableView *DBGrid1 = nullptr;               // "รหัส", "ชื่อ"

    QPushButton *Button1 = nullptr;              // "พิมพ์ A4 EAN13"
    QPushButton *Button6 = nullptr;              // "พิมพ์ A4 Code128"
    QPushButton *Button2 = nullptr;              // "พิมพ์ A9 EAN13"
    QPushButton *Button7 = nullptr;              // "พิมพ์ A9 Code128"
    QPushButton *Button3 = nullptr;              // "พิมพ์ A10 EAN13"
    QPushButton *Button4 = nullptr;              // "พิมพ์ A10 Code128"

    // The grid's model: pro_no and pro_name in the search mode's order.
    RecordTableModel *productList() const { return Query1; }

public slots:
    void RadioGroup6Click();
    void Edit5KeyPress();                        // Enter in the search box
    void DBGrid1CellClick(const QModelIndex &index);
    void Edit1Exit();
    void Button1Click();
    void Button6Click();
    void Button2Click();
    void Button7Click();
    void Button3Click();
    void Button4Click();

protected:
    void FormCreate() override;
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool searchByCode() const;
    void loadList();
    void chooseCurrentProduct();
    // The length rule of the sheet's barcode, the label values, then the
    // sheet's preview; returns when the preview has closed.
    template <class Sheet> void printSheet(const LabelPositionPage *page, bool ean13);
    bool writeLabelValues(const LabelPositionPage *page);

    RecordTableModel *Query1 = nullptr;
};
