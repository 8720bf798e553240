#pragma once
#include "registers/register_window.h"

class QLabel;
class QSqlQueryModel;
class QTableView;

// The product import: shows the other program's item list and, when the
// user starts and confirms, replaces every product by it. The register
// frame is reduced to start, cancel, run and close.
class Tmove_part : public RegisterWindow {
    Q_OBJECT
public:
    explicit Tmove_part(QWidget *parent = nullptr);
    ~Tmove_part() override;

    // The other program's file, opened read-only.
    Db Database2;

    QLabel *titleLabel = nullptr;     // "ข้อมูลที่ต้องการ Import เข้ามา"
    QLabel *warningLabel = nullptr;   // shown only while editing
    QTableView *DBGrid1 = nullptr;    // m_food

    QPushButton *startButton() const { return addButton; }   // "เริ่ม"

public slots:
    void startClick();
    void runClick();
    void stopClick();

protected:
    QString tableName() const override { return QStringLiteral("m_food"); }
    QString codeColumn() const override { return QStringLiteral("accessory_no"); }
    QString nameColumn() const override { return QStringLiteral("accessory_name"); }
    QLineEdit *codeBox() const override { return nullptr; }
    void showRecord(const QSqlRecord &) override {}
    void clearForAdd() override {}
    bool checkBoxes() override { return true; }
    bool insertValues(RegisterValues &) override { return false; }
    bool updateValues(RegisterValues &) override { return false; }

    void FormActivate() override;
    void FormClose() override;

private:
    void readFoodList(bool loud);
    void showBrowse();

    QSqlQueryModel *m_food = nullptr;
    bool m_released = false;
};
