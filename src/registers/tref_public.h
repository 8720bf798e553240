#pragma once
#include "registers/register_window.h"

#include <QVariant>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QSqlQueryModel;
class QTableView;

// The register of utilities (table public): water, electricity and the
// like, billed to rooms by unit. Rows are kept by their number (PRO_AUTO),
// so saves and deletes address the one row on display.
class TRef_Public : public RegisterWindow {
    Q_OBJECT
public:
    explicit TRef_Public(QWidget *parent = nullptr);
    ~TRef_Public() override;

    QLineEdit *proNoEdit = nullptr;     // "รหัส", at most 5
    QLineEdit *proNameEdit = nullptr;   // "ชื่อ"
    QLineEdit *proUnitEdit = nullptr;   // "หน่วยนับ"
    QLineEdit *priceEdit = nullptr;     // "ราคาต่อหน่วย"
    QLineEdit *taxRateEdit = nullptr;   // "อัตราภาษี"

    QPushButton *findButton = nullptr;  // "ค้นหา"
    QWidget *listPanel = nullptr;       // the ordered list of utilities
    QGroupBox *orderBy = nullptr;       // "   จัดเรียงโดย  "
    QRadioButton *orderByCode = nullptr;
    QRadioButton *orderByName = nullptr;
    QTableView *listGrid = nullptr;
    QPushButton *listBack = nullptr;    // "กลับ"
    bool isListShown() const;

public slots:
    void saveClick();
    void deleteClick();
    void findClick();
    void orderChanged();
    void listGridClicked(const QModelIndex &index);
    void listBackClick();

protected:
    QString tableName() const override { return QStringLiteral("public"); }
    QString codeColumn() const override { return QStringLiteral("PRO_NO"); }
    QString nameColumn() const override { return QStringLiteral("PRO_NAME"); }
    QLineEdit *codeBox() const override { return proNoEdit; }
    QString helpVideo() const override { return QStringLiteral("ref_public.avi"); }
    QString listOrder() const override;
    bool startsAtLastRow() const override { return false; }
    bool cancelsToLastRow() const override { return false; }
    QWidget *firstBoxOnAdd() const override;
    QWidget *firstBoxOnEdit() const override;
    bool boxWritable(QWidget *box, bool editState) const override;
    void showRecord(const QSqlRecord &record) override;
    void clearForAdd() override;
    bool checkBoxes() override;
    bool insertValues(RegisterValues &values) override;
    bool updateValues(RegisterValues &values) override;
    void updateCommands(bool editState) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormClose() override;

private:
    void releaseGrid();
    bool values(RegisterValues &values);
    int rowOfAuto(const QVariant &autoNo) const;
    void readListGrid();
    bool codeHeldElsewhere(const QString &code) const;

    QSqlQueryModel *m_gridList = nullptr;
    QVariant m_addedFrom;   // PRO_AUTO of the row current when add began
    bool m_gridReleased = false;
};
